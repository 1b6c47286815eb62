#!/usr/bin/python3
"""A loopback stand-in for the maker's report service.

Answers POST /report/problem_tarnwell.php with a fresh, valid receipt and records every request
(method, path, headers, raw body). Replies can be switched through /__control/. Prints the port
it listens on as the first line of standard output. See README.md in this folder.
"""

import json
import secrets
import sys
import threading
import time

from fake_common import (QuietHandler, Server, serve, service_arguments, take_queued, wait_for_client_to_leave,
                         watch_parent)

CONTROL = "/__control/"

REPORT_PATH = "/report/problem_tarnwell.php"
FORUM_ID = 7
LONGEST_SILENCE_S = 120


class State:
    """What the control interface sees and changes; one lock over all of it."""

    def __init__(self):
        self.lock = threading.Lock()
        self.reset()

    def reset(self):
        self.requests = []
        self.replies = []
        self.last_topic = 0

    def next_receipt(self):
        self.last_topic += 1
        report_id = time.strftime("%Y%m%d%H%M%S", time.gmtime()) + "-" + secrets.token_hex(16)
        return {"status": 200, "report_id": report_id, "forum_id": FORUM_ID, "topic_id": self.last_topic}

    def take_reply(self):
        """The switched reply for the next report, or {} for a normal receipt."""
        return take_queued(self.replies) or {}


def answer_for(receipt, switch):
    """Status and body bytes: the receipt, changed as the switched reply says."""
    receipt.update(switch.get("receipt", {}))
    for key in switch.get("drop", []):
        receipt.pop(key, None)
    body = switch["body"].encode("utf-8") if "body" in switch else json.dumps(receipt).encode("utf-8")
    return switch.get("status", 200), body


# (method, command) under /__control/ -> what it does to the state and answers.
CONTROL_COMMANDS = {
    ("POST", "reset"): lambda state, spec: state.reset() or {"ok": True},
    ("POST", "reply"): lambda state, spec: state.replies.append(spec) or {"ok": True},
    ("GET", "requests"): lambda state, spec: state.requests,
}


class Handler(QuietHandler):
    server_version = "fake-report-service"

    def send_json(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length else b""

    def request_record(self, body):
        return {
            "method": self.command,
            "client_port": self.client_address[1],
            "path": self.path,
            "headers": [[n, v] for (n, v) in self.headers.items()],
            "body": body.decode("utf-8", "replace"),
        }

    def handle_any(self):
        body = self.read_body()
        path = self.path.split("?", 1)[0]
        if path.startswith(CONTROL):
            self.control(path[len(CONTROL):], json.loads(body) if body else {})
        else:
            self.answer(path, body)

    do_GET = do_POST = do_PUT = do_DELETE = do_PATCH = do_HEAD = do_OPTIONS = handle_any

    def answer(self, path, body):
        state = self.server.state
        with state.lock:
            state.requests.append(self.request_record(body))
            if path != REPORT_PATH or self.command != "POST":
                switch, receipt = {"status": 404, "body": '{"status":404}'}, {}
            else:
                switch, receipt = dict(state.take_reply()), state.next_receipt()
        if switch.get("silent"):
            wait_for_client_to_leave(self.connection, min(switch.get("silent_ms", LONGEST_SILENCE_S * 1000) / 1000,
                                                          LONGEST_SILENCE_S))
            self.close_connection = True
            return
        self.send_json(*answer_for(receipt, switch))

    def control(self, command, spec):
        state = self.server.state
        run = CONTROL_COMMANDS.get((self.command, command))
        if run is None:
            self.send_json(404, b'{"error": "unknown control command"}')
            return
        with state.lock:
            result = json.dumps(run(state, spec)).encode("utf-8")
        self.send_json(200, result)


def main():
    args = service_arguments(__doc__.splitlines()[0]).parse_args()
    if args.exit_with_parent:
        watch_parent()
    server = Server((args.host, args.port), Handler)
    server.state = State()
    print(server.server_address[1], flush=True)
    serve(server)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""A loopback stand-in for the route-calculation service.

Answers GET /sp/calc?iid=…&rid=… with the routes of a data file (or a reply set through
/__control/), records every request, and lets the page's own origin read the answers (CORS).
Prints the port it listens on as the first line of standard output. See README.md in this folder.
"""

import json
import sys
import threading
from urllib.parse import parse_qs, urlsplit

from fake_common import (QuietHandler, Server, serve, service_arguments, take_queued, wait_for_client_to_leave,
                         watch_parent)

CONTROL = "/__control/"
CALC_PATH = "/sp/calc"
LONGEST_SILENCE_S = 120


def load_routes(path):
    """{"<iid>/<rid>": [route, …], "*": [route, …]} from a JSON file; no file: no routes anywhere."""
    if not path:
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class State:
    def __init__(self, routes_file):
        self.lock = threading.Lock()
        self.routes_file = routes_file
        self.reset()

    def reset(self):
        self.routes = load_routes(self.routes_file)
        self.replies = []
        self.requests = []

    def take_reply(self):
        """The next reply set through the control interface, or None for the routes of the file."""
        return take_queued(self.replies)


class Handler(QuietHandler):
    server_version = "fake-route-service"

    def send(self, status, body, content_type="application/json"):
        self.send_response(status)
        # The page runs on the program's own scheme and fetches cross-origin: let it read the answer.
        self.send_header("Access-Control-Allow-Origin", "*")
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def send_json(self, value, status=200):
        self.send(status, json.dumps(value).encode("utf-8"))

    def do_GET(self):
        url = urlsplit(self.path)
        if url.path.startswith(CONTROL):
            return self.control(url.path[len(CONTROL):], None)
        if url.path != CALC_PATH:
            return self.send(404, b"not found", "text/plain")
        state = self.server.state
        query = parse_qs(url.query, keep_blank_values=True)
        key = "/".join(query.get(name, [""])[0] for name in ("iid", "rid"))
        with state.lock:
            state.requests.append({
                "path": self.path,
                "query": [[name, value] for name, values in query.items() for value in values],
                "headers": [[n, v] for (n, v) in self.headers.items()],
            })
            reply = state.take_reply()
            routes = state.routes.get(key, state.routes.get("*", []))
        if reply is None:
            return self.send_json({"status": 200, "pathes": routes})
        if reply.get("silent"):
            wait_for_client_to_leave(self.connection, LONGEST_SILENCE_S)
            self.close_connection = True
            return None
        if "json" in reply:
            return self.send_json(reply["json"], reply.get("http_status", 200))
        self.send(reply.get("http_status", 200), reply.get("body", "").encode("utf-8"),
                  reply.get("content_type", "text/plain"))

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        url = urlsplit(self.path)
        if not url.path.startswith(CONTROL):
            return self.send(404, b"not found", "text/plain")
        self.control(url.path[len(CONTROL):], json.loads(body) if body else {})

    def control(self, command, spec):
        state = self.server.state
        with state.lock:
            if command == "reset" and spec is not None:
                state.reset()
                result = {"ok": True}
            elif command == "routes" and spec is not None:
                state.routes[spec["key"]] = spec["pathes"]
                result = {"ok": True}
            elif command == "reply" and spec is not None:
                state.replies.append(spec)
                result = {"ok": True}
            elif command == "requests" and spec is None:
                result = state.requests
            else:
                result = None
        if result is None:
            self.send_json({"error": "unknown control command"}, 404)
        else:
            self.send_json(result)


def main():
    parser = service_arguments(__doc__.splitlines()[0])
    parser.add_argument("--routes", help='JSON file of {"<iid>/<rid>": [route, ...]}')
    args = parser.parse_args()
    if args.exit_with_parent:
        watch_parent()
    server = Server((args.host, args.port), Handler)
    server.state = State(args.routes)
    print(server.server_address[1], flush=True)
    serve(server)


if __name__ == "__main__":
    sys.exit(main())

"""What the loopback fakes share."""

import json
import os
import select
import socket
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

# However long a fake is told to stay silent, it gives up after this.
LONGEST_SILENCE_S = 120
CONTROL = "/__control/"


def watch_parent():
    """Ends this process once its parent has gone (a test that crashed leaves no fake behind)."""
    parent = os.getppid()

    def watch():
        while os.getppid() == parent:
            time.sleep(0.2)
        os._exit(0)

    threading.Thread(target=watch, daemon=True).start()


def parse_arguments(parser):
    """The fake's arguments, with `--exit-with-parent` (which it obeys at once) added."""
    parser.add_argument("--exit-with-parent", action="store_true",
                        help="stop when the process that started this one ends")
    args = parser.parse_args()
    if args.exit_with_parent:
        watch_parent()
    return args


def serve_until_stopped(server, ports):
    """Tells the ports on the first line of standard output, then serves until SIGTERM/SIGINT."""
    print(" ".join(str(p) for p in ports), flush=True)
    try:
        server.serve_forever(poll_interval=0.1)
    except KeyboardInterrupt:
        pass


class QuietHandler(BaseHTTPRequestHandler):
    """Keep-alive HTTP/1.1 without log lines. A fake's handler gives `control(command, spec)` for
    the JSON requests under /__control/ and `answer(path, body)` for everything else."""

    protocol_version = "HTTP/1.1"
    sys_version = ""

    def handle_any(self):
        body = self.read_body()
        path = self.path.split("?", 1)[0]
        if path.startswith(CONTROL):
            self.control(path[len(CONTROL):], json.loads(body) if body else {})
        else:
            self.answer(path, body)

    do_GET = do_POST = do_PUT = do_DELETE = do_PATCH = do_HEAD = do_OPTIONS = handle_any

    def log_message(self, format, *args):  # keep test output quiet
        pass

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length else b""

    def request_record(self, body):
        """One request as a fake's control interface lists it."""
        return {
            "method": self.command,
            "client_port": self.client_address[1],
            "path": self.path,
            "headers": [[n, v] for (n, v) in self.headers.items()],
            "body": body.decode("utf-8", "replace"),
        }

    def stay_silent(self, silent_ms=None):
        """Never answers: waits until the client gives up (or a long bound passes)."""
        wait_s = LONGEST_SILENCE_S if silent_ms is None else min(silent_ms / 1000, LONGEST_SILENCE_S)
        limit = time.monotonic() + wait_s
        while time.monotonic() < limit:
            readable, _, _ = select.select([self.connection], [], [], 0.05)
            if readable and not self.connection.recv(4096, socket.MSG_PEEK):
                break
        self.close_connection = True


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        pass  # a client that goes away mid-answer is part of the tests

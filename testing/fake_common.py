"""What the loopback fakes share."""

import argparse
import os
import select
import socket
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def watch_parent():
    """Ends this process once its parent has gone (a test that crashed leaves no fake behind)."""
    parent = os.getppid()

    def watch():
        while os.getppid() == parent:
            time.sleep(0.2)
        os._exit(0)

    threading.Thread(target=watch, daemon=True).start()


class QuietHandler(BaseHTTPRequestHandler):
    """Keep-alive HTTP/1.1 that writes no log lines (test output stays quiet)."""

    protocol_version = "HTTP/1.1"
    sys_version = ""

    def log_message(self, format, *args):
        pass


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        pass  # a client that goes away mid-answer is part of the tests


def take_queued(queue):
    """The first of the queued replies, or None; one with `times` leaves the queue when used up."""
    if not queue:
        return None
    reply = queue[0]
    if "times" in reply:
        reply["times"] -= 1
        if reply["times"] <= 0:
            queue.pop(0)
    return reply


def wait_for_client_to_leave(connection, limit_s):
    """Answers nothing: returns once the client has closed its end, or after `limit_s`."""
    limit = time.monotonic() + limit_s
    while time.monotonic() < limit:
        readable, _, _ = select.select([connection], [], [], 0.05)
        if readable and not connection.recv(4096, socket.MSG_PEEK):
            break


def service_arguments(description):
    """The options every loopback service takes; the caller adds its own."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port")
    parser.add_argument("--exit-with-parent", action="store_true",
                        help="stop when the process that started this one ends")
    return parser


def serve(server):
    """Answers requests until the process is stopped."""
    try:
        server.serve_forever(poll_interval=0.1)
    except KeyboardInterrupt:
        pass

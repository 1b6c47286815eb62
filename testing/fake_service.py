#!/usr/bin/python3
"""A loopback stand-in for the product's web service.

Serves /static/<name> from a data folder (with entity tags and 304 answers), records every body
POSTed to /api/rtt_update, and takes switchable faults through /__control/. Prints the port it
listens on as the first line of standard output (with HTTPS, followed by the plain-HTTP port of
the control interface). See README.md in this folder.
"""

import base64
import hashlib
import json
import os
import ssl
import sys
import threading
import time

from fake_common import (QuietHandler, Server, serve, service_arguments, take_queued, wait_for_client_to_leave,
                         watch_parent)

CONTROL = "/__control/"
UPLOAD_PATH = "/api/rtt_update"
STATIC_PREFIX = "/static/"
DEFAULT_UPLOAD_REPLY = b'{"status":200}'
LONGEST_SILENCE_S = 120


def auto_etag(content):
    return '"' + hashlib.sha256(content).hexdigest()[:16] + '"'


def content_type_for(name):
    if name.endswith(".json"):
        return "application/json"
    return "application/octet-stream"


class StaticFile:
    def __init__(self, content, etag="auto", content_type=None):
        self.content = content
        # "auto": derived from the content; None: the answer carries no ETag header.
        self.etag = auto_etag(content) if etag == "auto" else etag
        self.content_type = content_type


class State:
    """Everything the control interface can see and change; one lock over all of it."""

    def __init__(self, data_dir):
        self.lock = threading.Lock()
        self.data_dir = data_dir
        self.reset()

    def reset(self):
        self.files = {}
        if self.data_dir:
            for name in sorted(os.listdir(self.data_dir)):
                path = os.path.join(self.data_dir, name)
                if os.path.isfile(path):
                    with open(path, "rb") as f:
                        self.files[name] = StaticFile(f.read())
        self.faults = {}
        self.requests = []
        self.uploads = []

    def take_fault(self, path):
        return take_queued(self.faults.get(path)) or {}


class Reply:
    def __init__(self, status, headers=None, body=b""):
        self.status = status
        self.reason = None
        self.headers = list(headers or [])
        self.body = body

    def set_header(self, name, value):
        self.headers = [(n, v) for (n, v) in self.headers if n.lower() != name.lower()]
        if value is not None:
            self.headers.append((name, value))


def decode_body_field(spec):
    if "body_base64" in spec:
        return base64.b64decode(spec["body_base64"])
    if "body" in spec:
        return spec["body"].encode("utf-8")
    return None


def header_pairs(spec):
    """Headers as [[name, value], ...] or as {name: value}."""
    return list(spec.items()) if isinstance(spec, dict) else [tuple(pair) for pair in spec]


def apply_fault(reply, fault):
    """Overrides parts of the normal reply with what the fault names."""
    body = decode_body_field(fault)
    if body is not None:
        reply.body = body
    if "pad_to" in fault:
        reply.body = reply.body + b" " * max(0, fault["pad_to"] - len(reply.body))
    if "encoding" in fault:
        reply.body = reply.body.decode("utf-8").encode(fault["encoding"])
    if fault.get("bom"):
        boms = {"utf-8": b"\xef\xbb\xbf", "utf-16-le": b"\xff\xfe", "utf-16-be": b"\xfe\xff"}
        reply.body = boms[fault.get("encoding", "utf-8")] + reply.body
    if "status" in fault:
        reply.status = fault["status"]
    if "reason" in fault:
        reply.reason = fault["reason"]
    if "content_type" in fault:
        reply.set_header("Content-Type", fault["content_type"])
    if "etag" in fault:
        reply.set_header("ETag", fault["etag"])
    for name, value in header_pairs(fault.get("headers", [])):
        reply.set_header(name, value)
    for name, value in header_pairs(fault.get("raw_headers", [])):
        reply.headers.append((name, value))
    return reply


class Handler(QuietHandler):
    server_version = "fake-service"

    # --- plumbing -------------------------------------------------------------------------

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length else b""

    def send_reply(self, reply, fault=None):
        fault = fault or {}
        if fault.get("delay_ms"):
            time.sleep(fault["delay_ms"] / 1000)
        # Raw status line and headers, so that faults may send any bytes in header values.
        reason = reply.reason if reply.reason is not None else self.responses.get(reply.status, ("",))[0]
        head = ("HTTP/1.1 %d %s\r\n" % (reply.status, reason)).encode("latin-1")
        chunks = fault.get("chunks")
        headers = list(reply.headers)
        if chunks is None and reply.status != 304 and not (100 <= reply.status < 200 or reply.status == 204):
            headers.append(("Content-Length", str(len(reply.body))))
        if chunks is not None:
            headers.append(("Transfer-Encoding", "chunked"))
        for name, value in headers:
            raw = value.encode("latin-1") if isinstance(value, str) else bytes(value)
            head += name.encode("latin-1") + b": " + raw + b"\r\n"
        head += b"\r\n"
        if "raw_head" in fault:
            head = fault["raw_head"].encode("latin-1")
        self.wfile.write(head)
        self.wfile.flush()
        if fault.get("stall_body_ms"):
            time.sleep(fault["stall_body_ms"] / 1000)
        if chunks is not None:
            for piece in chunks:
                data = piece.encode("utf-8")
                self.wfile.write(b"%x\r\n" % len(data) + data + b"\r\n")
                self.wfile.flush()
                if fault.get("chunk_delay_ms"):
                    time.sleep(fault["chunk_delay_ms"] / 1000)
            self.wfile.write(b"0\r\n\r\n")
        elif reply.status != 304 and self.command != "HEAD":
            self.wfile.write(reply.body)
        self.wfile.flush()

    def stay_silent(self, fault):
        """Never answers: waits until the client gives up (or a long bound passes)."""
        wait_for_client_to_leave(self.connection,
                                 min(fault.get("silent_ms", LONGEST_SILENCE_S * 1000) / 1000, LONGEST_SILENCE_S))
        self.close_connection = True

    def json_reply(self, value, status=200):
        self.send_reply(Reply(status, [("Content-Type", "application/json")], json.dumps(value).encode()))

    # --- requests -------------------------------------------------------------------------

    def handle_any(self):
        body = self.read_body()
        path = self.path.split("?", 1)[0]
        if path.startswith(CONTROL):
            self.control(path[len(CONTROL):], body)
            return
        state = self.server.state
        with state.lock:
            state.requests.append({
                "method": self.command,
                "client_port": self.client_address[1],
                "path": self.path,
                "headers": [[n, v] for (n, v) in self.headers.items()],
                "body": body.decode("utf-8", "replace"),
            })
            if path == UPLOAD_PATH and self.command == "POST":
                state.uploads.append(body.decode("utf-8", "replace"))
            fault = dict(state.take_fault(path))
            reply = self.normal_reply(path)
        if fault.get("silent"):
            self.stay_silent(fault)
            return
        self.send_reply(apply_fault(reply, fault), fault)

    def normal_reply(self, path):
        state = self.server.state
        if path == UPLOAD_PATH and self.command == "POST":
            return Reply(200, [("Content-Type", "application/json")], DEFAULT_UPLOAD_REPLY)
        if path.startswith(STATIC_PREFIX) and self.command in ("GET", "HEAD"):
            found = state.files.get(path[len(STATIC_PREFIX):])
            if found is None:
                return Reply(404, [("Content-Type", "text/plain")], b"not found")
            headers = [("Content-Type", found.content_type or content_type_for(path))]
            if found.etag is not None:
                headers.append(("ETag", found.etag))
                if self.headers.get("If-None-Match") == found.etag:
                    return Reply(304, [("ETag", found.etag)])
            return Reply(200, headers, found.content)
        return Reply(404, [("Content-Type", "text/plain")], b"not found")

    def control(self, command, body):
        state = self.server.state
        spec = json.loads(body) if body else {}
        with state.lock:
            if command == "reset" and self.command == "POST":
                state.reset()
                result = {"ok": True}
            elif command == "file" and self.command == "POST":
                content = decode_body_field(spec) or b""
                state.files[spec["name"]] = StaticFile(content, spec.get("etag", "auto"), spec.get("content_type"))
                result = {"ok": True, "etag": state.files[spec["name"]].etag}
            elif command == "fault" and self.command == "POST":
                state.faults.setdefault(spec.pop("path"), []).append(spec)
                result = {"ok": True}
            elif command == "requests" and self.command == "GET":
                result = state.requests
            elif command == "uploads" and self.command == "GET":
                result = state.uploads
            else:
                result = None
        if result is None:
            self.json_reply({"error": "unknown control command"}, 404)
        else:
            self.json_reply(result)

    do_GET = do_POST = do_PUT = do_DELETE = do_PATCH = do_HEAD = do_OPTIONS = handle_any


def main():
    parser = service_arguments(__doc__.splitlines()[0])
    parser.add_argument("--data", help="folder of files served under /static/")
    parser.add_argument("--tls-cert", help="serve HTTPS with this certificate chain (PEM)")
    parser.add_argument("--tls-key", help="the certificate's private key (PEM)")
    args = parser.parse_args()
    if args.exit_with_parent:
        watch_parent()

    server = Server((args.host, args.port), Handler)
    server.state = State(args.data)
    ports = [server.server_address[1]]
    if args.tls_cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.tls_cert, args.tls_key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
        # The control interface stays reachable over plain HTTP, on a port of its own.
        control = Server((args.host, 0), Handler)
        control.state = server.state
        threading.Thread(target=control.serve_forever, args=(0.1,), daemon=True).start()
        ports.append(control.server_address[1])
    print(" ".join(str(p) for p in ports), flush=True)
    serve(server)


if __name__ == "__main__":
    sys.exit(main())

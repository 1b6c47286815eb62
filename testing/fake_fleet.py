#!/usr/bin/python3
"""A loopback stand-in for a fleet of relay nodes.

Each node is given as KIND:ADDRESS[:from=N] and binds ADDRESS on the probe port (10007 unless
--port says otherwise):
  udp     answers every "ping" datagram with a short datagram ("pong"); with from=N only the N-th
          datagram and later ones are answered (earlier ones go unanswered)
  tcp     accepts TCP connections and closes them; no UDP socket, so UDP probes are refused
  silent  takes UDP datagrams without answering, and lets TCP connection attempts time out
Prints the port once every node is bound, then serves until stopped. See README.md.
"""

import argparse
import selectors
import socket
import sys

from fake_common import watch_parent

REPLY = b"pong"


def parse_node(text):
    parts = text.split(":")
    if len(parts) < 2 or parts[0] not in ("udp", "tcp", "silent"):
        raise argparse.ArgumentTypeError("node must be udp|tcp|silent:ADDRESS[:from=N]: " + text)
    answer_from = 1
    for option in parts[2:]:
        key, _, value = option.partition("=")
        if key != "from":
            raise argparse.ArgumentTypeError("unknown node option: " + option)
        answer_from = int(value)
    return parts[0], parts[1], answer_from


class UdpNode:
    def __init__(self, address, port, answer_from, answers):
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.sock.bind((address, port))
        self.sock.setblocking(False)
        self.answer_from = answer_from
        self.answers = answers
        self.received = 0

    def ready(self):
        try:
            _, peer = self.sock.recvfrom(2048)
        except BlockingIOError:
            return
        self.received += 1
        if self.answers and self.received >= self.answer_from:
            self.sock.sendto(REPLY, peer)


class TcpNode:
    def __init__(self, address, port):
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.sock.bind((address, port))
        self.sock.listen(64)
        self.sock.setblocking(False)

    def ready(self):
        try:
            conn, _ = self.sock.accept()
        except BlockingIOError:
            return
        conn.close()


class SilentTcpNode:
    """A listener whose accept queue is kept full, so that further handshakes never complete."""

    def __init__(self, address, port):
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.sock.bind((address, port))
        self.sock.listen(0)
        self.fillers = []
        for _ in range(2):
            filler = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            filler.setblocking(False)
            filler.connect_ex((address, port))
            self.fillers.append(filler)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=10007)
    parser.add_argument("nodes", nargs="+", type=parse_node)
    parser.add_argument("--exit-with-parent", action="store_true",
                        help="stop when the process that started this one ends")
    args = parser.parse_args()
    if args.exit_with_parent:
        watch_parent()

    selector = selectors.DefaultSelector()
    keep = []
    for kind, address, answer_from in args.nodes:
        if kind == "udp":
            node = UdpNode(address, args.port, answer_from, answers=True)
            selector.register(node.sock, selectors.EVENT_READ, node)
        elif kind == "tcp":
            node = TcpNode(address, args.port)
            selector.register(node.sock, selectors.EVENT_READ, node)
        else:
            node = UdpNode(address, args.port, answer_from, answers=False)
            selector.register(node.sock, selectors.EVENT_READ, node)
            keep.append(SilentTcpNode(address, args.port))
        keep.append(node)
    print(args.port, flush=True)
    try:
        while True:
            for key, _ in selector.select(timeout=1.0):
                key.data.ready()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())

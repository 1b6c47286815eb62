"""Writes an Apple icon file from PNG renderings: write_icns.py OUTPUT FOLDER.

FOLDER holds icns-<size>.png for each size below. The file is the "icns" magic and total
length, then one element per image: its four-letter type, its length (header included) and the
PNG data, all lengths big-endian.
"""
import struct
import sys
from pathlib import Path

# Element type for each pixel size (the @2x types reuse the larger renderings).
ELEMENTS = [
    ("icp4", 16),
    ("icp5", 32),
    ("ic11", 32),
    ("ic12", 64),
    ("ic07", 128),
    ("ic13", 256),
    ("ic08", 256),
    ("ic14", 512),
    ("ic09", 512),
    ("ic10", 1024),
]


def main(output: str, folder: str) -> None:
    body = b""
    for kind, size in ELEMENTS:
        data = (Path(folder) / f"icns-{size}.png").read_bytes()
        body += kind.encode("ascii") + struct.pack(">I", len(data) + 8) + data
    Path(output).write_bytes(b"icns" + struct.pack(">I", len(body) + 8) + body)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

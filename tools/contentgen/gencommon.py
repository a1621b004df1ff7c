"""What the generators share: the repository root they write under, their
command line ([--out ROOT]) and silent placeholder clips.

Every generator has `write(out_root)`, which writes its files under
out_root and returns their paths relative to it; check_content.py runs each
into a temporary folder and compares with the repository's."""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def out_root(args, usage=""):
    """The root to write under: ROOT, or the one after --out."""
    if len(args) == 2 and args[0] == "--out":
        return args[1]
    if args:
        sys.exit(f"usage: {os.path.basename(sys.argv[0])} {usage}[--out ROOT]")
    return ROOT


def run(write):
    out = out_root(sys.argv[1:])
    print(f"wrote {len(write(out))} files under {out}")


def wav(path, seconds, rate=8000):
    frames = int(seconds * rate)
    body = b"\x00\x00" * frames  # 16-bit mono silence
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    data = (b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(body)) + b"WAVE" +
            b"fmt " + struct.pack("<I", len(fmt)) + fmt +
            b"data" + struct.pack("<I", len(body)) + body)
    with open(path, "wb") as f:
        f.write(data)

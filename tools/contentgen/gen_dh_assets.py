#!/usr/bin/python3
"""Writes the first city's placeholder art and sounds:
content/sprites/DH/*.png (the pictures listed in dh_art.py, drawn by
placeholders.py) and content/audio/DH/*.wav (silent clips under the keys the
city plays). Real art and sound replace them later under the same keys. The
build never runs this: run it, commit the output.

    /usr/bin/python3 tools/contentgen/gen_dh_assets.py [--out ROOT]

Run it with Debian's python3 (it needs python3-pil, which scripts/deps
installs). --out writes under another root folder instead of the
repository's (the art check compares such a copy with content/).
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import dh_art  # noqa: E402
import placeholders  # noqa: E402

# key -> seconds of silence
SOUNDS = {
    "BGM_DH": 2.0,              # the level's music (AudioDataSource_DH.clip_bg)
    "Audio_QingLuan_DH": 1.0,   # the bird's flight
}


def wav(path, seconds, rate=8000):
    frames = int(seconds * rate)
    body = b"\x00\x00" * frames  # 16-bit mono silence
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    data = (b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(body)) + b"WAVE" +
            b"fmt " + struct.pack("<I", len(fmt)) + fmt +
            b"data" + struct.pack("<I", len(body)) + body)
    with open(path, "wb") as f:
        f.write(data)


def write(out_root):
    """Writes the city's files under out_root; returns their paths relative to it."""
    sprites = os.path.join("content", "sprites", "DH")
    sounds = os.path.join("content", "audio", "DH")
    keys = placeholders.write_all(dh_art.pictures(dh_art.default_localization(ROOT)),
                                  os.path.join(out_root, sprites))
    os.makedirs(os.path.join(out_root, sounds), exist_ok=True)
    for key, seconds in sorted(SOUNDS.items()):
        wav(os.path.join(out_root, sounds, key + ".wav"), seconds)
    return ([os.path.join(sprites, k + ".png") for k in keys] +
            [os.path.join(sounds, k + ".wav") for k in sorted(SOUNDS)])


if __name__ == "__main__":
    placeholders.run(write, ROOT)

#!/usr/bin/env python3
"""Writes the first city's placeholder art and sounds:
content/sprites/DH/*.png (small solid-colour pictures, one per kind of
object; a node's scale sizes them) and content/audio/DH/*.wav (silent clips
under the keys the city plays). Real art and sound replace them later under
the same keys. The build never runs this: run it, commit the output.

    python3 tools/contentgen/gen_dh_assets.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

SIZE = 100  # pixels; 100 pixels make one world unit

# key -> (r, g, b, shape); shapes: "rect", "disc", "ring"
SPRITES = {
    "DH_Bg": (222, 190, 140, "rect"),         # the desert behind everything
    "DH_Giver": (200, 90, 60, "rect"),        # task givers
    "DH_Passerby": (170, 120, 90, "rect"),    # people who only chat
    "DH_Item": (80, 150, 200, "rect"),        # findable task items
    "DH_Flyer": (120, 200, 230, "rect"),      # items that fly through the scene
    "DH_Souvenir": (250, 210, 60, "disc"),    # souvenirs
    "DH_Product": (120, 180, 90, "disc"),     # hidden special products
    "DH_Tent": (180, 60, 60, "rect"),
    "DH_Grotto": (150, 110, 80, "rect"),
    "DH_Pagoda": (170, 140, 100, "rect"),
    "DH_Chest": (130, 80, 40, "rect"),
    "DH_Panel": (245, 235, 210, "rect"),      # mini-game panel backgrounds
    "DH_Gecko": (90, 140, 60, "rect"),
    "DH_Hole": (60, 45, 35, "disc"),
    "DH_Bird": (60, 170, 160, "rect"),
    "DH_Ring": (255, 240, 200, "ring"),       # the pulsing rings
    "DH_Spinner": (230, 160, 60, "disc"),
    "DH_Lamp": (255, 200, 120, "disc"),       # the lamps laid out on a circle
}

# key -> seconds of silence
SOUNDS = {
    "BGM_DH": 2.0,              # the level's music (AudioDataSource_DH.clip_bg)
    "Audio_QingLuan_DH": 1.0,   # the bird's flight
}


def png(path, rgb, shape):
    r, g, b = rgb
    rows = []
    c = (SIZE - 1) / 2
    for y in range(SIZE):
        row = bytearray([0])  # filter: none
        for x in range(SIZE):
            d = math.hypot(x - c, y - c) / (SIZE / 2)
            inside = {"rect": True, "disc": d <= 1.0, "ring": 0.8 <= d <= 1.0}[shape]
            row += bytes((r, g, b, 255 if inside else 0))
        rows.append(bytes(row))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    data = (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def wav(path, seconds, rate=8000):
    frames = int(seconds * rate)
    body = b"\x00\x00" * frames  # 16-bit mono silence
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    data = (b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(body)) + b"WAVE" +
            b"fmt " + struct.pack("<I", len(fmt)) + fmt +
            b"data" + struct.pack("<I", len(body)) + body)
    with open(path, "wb") as f:
        f.write(data)


def main():
    sprites = os.path.join(ROOT, "content", "sprites", "DH")
    sounds = os.path.join(ROOT, "content", "audio", "DH")
    os.makedirs(sprites, exist_ok=True)
    os.makedirs(sounds, exist_ok=True)
    for key, (r, g, b, shape) in sorted(SPRITES.items()):
        png(os.path.join(sprites, key + ".png"), (r, g, b), shape)
    for key, seconds in sorted(SOUNDS.items()):
        wav(os.path.join(sounds, key + ".wav"), seconds)
    print(f"wrote {len(SPRITES)} sprites to {sprites}, {len(SOUNDS)} sounds to {sounds}")


if __name__ == "__main__":
    main()

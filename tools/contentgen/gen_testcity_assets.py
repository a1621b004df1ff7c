#!/usr/bin/python3
"""Writes the test city's placeholder pictures (tests/level/content/sprites,
laid over the game's content by the level tests and scripted runs), drawn
by placeholders.py with the names of the test city's own texts. The test
city's scene (tests/level/content/scenes/DH.json) is written by hand and
names these keys. The build never runs this: run it, commit the output.

    /usr/bin/python3 tools/contentgen/gen_testcity_assets.py [--out ROOT]

Run it with Debian's python3 (it needs python3-pil, which scripts/deps
installs). --out writes under another root folder instead of the
repository's.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing left behind in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import placeholders as art  # noqa: E402
from gencommon import ROOT, run  # noqa: E402

CODE = "TestCity"
FOLDER = os.path.join("tests", "level", "content")
SIZE = (100, 100)  # each element's 1-unit box
TASKS = 5
# The task items' found names, by text id.
ITEM_TEXT_IDS = [40001, 40002, 40003, 40004]
# The givers of the five tasks (the texts name none).
GIVER_NAMES = ["驼夫", "镜匠", "绣娘", "沙弥", "乐师"]


def pictures():
    names = art.Names(os.path.join(ROOT, FOLDER, "config", "LocalLizationData.json"), 0)
    P = art.Picture
    out = art.city_pictures(CODE, names, souvenirs=TASKS, size=SIZE)
    out += [P("item", art.item_key(CODE, t), names.text(t), SIZE, index=i)
            for i, t in enumerate(ITEM_TEXT_IDS)]
    for slot, name in enumerate(GIVER_NAMES):
        out.append(P("giver", art.giver_key(CODE, slot), name, SIZE, index=slot))
        out.append(P("head", art.head_key(CODE, slot), name, SIZE, index=slot))
    out.append(P("passerby", CODE + "_Passerby", None, SIZE))
    return out


def write(out_root):
    """Writes the pictures under out_root; returns their paths relative to it."""
    sprites = os.path.join(FOLDER, "sprites")
    keys = art.write_all(pictures(), os.path.join(out_root, sprites))
    return [os.path.join(sprites, k + ".png") for k in keys]


if __name__ == "__main__":
    run(write)

#!/usr/bin/python3
"""Writes the new-player guide's root, content/templates/NewGuide.json: the
overlay, the skip offer and every nav's steps (guidegen/navs.py and the
tutorial's guidegen/tutorial_navs.py). The start-up scene makes it. The
build never runs this: run it, commit the output.

    /usr/bin/python3 tools/contentgen/gen_guide.py [--out ROOT]
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing left behind in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenegen  # noqa: E402
from gencommon import run  # noqa: E402
from guidegen import navs, root  # noqa: E402

KEY = "NewGuide"
PATH = os.path.join("content", "templates", KEY + ".json")


def write(out):
    text = scenegen.dumps_template(root.template(scenegen.Ctx(), navs.navs()))
    os.makedirs(os.path.join(out, os.path.dirname(PATH)), exist_ok=True)
    with open(os.path.join(out, PATH), "w", encoding="utf-8") as f:
        f.write(text)
    return [PATH]


if __name__ == "__main__":
    run(write)

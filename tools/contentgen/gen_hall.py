#!/usr/bin/python3
"""Writes the hall's generated content from the package hall/ beside this
script: the scene content/scenes/HallRoom.json, the templates of its windows
and of the city map's tile (content/templates/HallRoom_*.json), its
placeholder pictures content/sprites/HallRoom/*.png, the theater atlas
content/atlases/HallRoom_Theater.json, and the newer hall the update test
serves (tests/e2e/update/scenes/HallRoom.json, another office title). City and theater pictures are named
from the texts, so it runs gen_config.py first. The build never runs this:
edit the package, run it, commit the output.

    /usr/bin/python3 tools/contentgen/gen_hall.py [--out ROOT]

Run it with Debian's python3 (python3-pil and opencc, which scripts/deps
installs).
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing left behind in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gen_config  # noqa: E402
import placeholders  # noqa: E402
import scenegen  # noqa: E402
from gencommon import out_root  # noqa: E402
from guidegen.targets import apply, target  # noqa: E402
from hall import art, scene, windows  # noqa: E402

SCENE = os.path.join("content", "scenes", "HallRoom.json")
TEMPLATES = os.path.join("content", "templates")
SPRITES = os.path.join("content", "sprites", art.CODE)
ATLASES = os.path.join("content", "atlases")
# The newer hall the update test's server offers: the hall with another title.
UPDATE_SCENE = os.path.join("tests", "e2e", "update", "scenes", "HallRoom.json")
UPDATE_TITLE = scene.OFFICE_TITLE + "（已更新）"


def _write_text(out, rel, text):
    os.makedirs(os.path.join(out, os.path.dirname(rel)), exist_ok=True)
    with open(os.path.join(out, rel), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return rel


ECONOMIC = "Canvas/PageView/PageStrip/Page_Economic/EconomicArea/"
# What the guide points at in the hall scene (names as GuideNavNodeName);
# the windows carry theirs in their templates.
GUIDE_TARGETS = [
    (ECONOMIC + "Desk_WareHouse", target(1200)),            # HALL_WAREHOUSE
    (ECONOMIC + "Desk_Order", target(1201)),                # HALL_ORDER
    (ECONOMIC + "Desk_Purchasing", target(1212)),           # HALL_DAIGOU
    (ECONOMIC + "Desk_Recruitment", target(1214)),          # HALL_ZHAOMU_BUTTON
    (ECONOMIC + "Desk_Delegation", target(1226)),           # HALL_DELEGATION
    ("Canvas/PageButtons/btn_Map", target(1206)),           # HALL_SWITCH_CHOOSE
    ("Canvas/PageButtons/btn_Economic", target(1223)),      # HALL_SWITCH_ROOM
    ("Canvas/PageView/PageStrip/Page_Map/btn_GoToTheater", target(1230)),  # HALL_SWITCHTOTHEATER
]


def write(out):
    """The hall's files under `out`, the pictures named from the texts
    already written there; returns their paths relative to it."""
    docs, factory_fields = windows.templates()
    made = [_write_text(out, os.path.join(TEMPLATES, k + ".json"), doc) for k, doc in docs]
    for rel, title in ((SCENE, scene.OFFICE_TITLE), (UPDATE_SCENE, UPDATE_TITLE)):
        roots = apply(scene.nodes(scenegen.Ctx(), factory_fields, title), GUIDE_TARGETS)
        made.append(_write_text(out, rel, scenegen.dumps(roots)))
    localization = os.path.join(out, gen_config.LOCALIZATION)
    keys = placeholders.write_all(art.pictures(localization), os.path.join(out, SPRITES))
    made += [os.path.join(SPRITES, k + ".png") for k in keys]
    made += [os.path.join(ATLASES, f) for f in placeholders.write_atlas(
        art.theater_pictures(localization), os.path.join(out, ATLASES), art.THEATER_ATLAS)]
    return made


def main():
    out = out_root(sys.argv[1:])
    made = gen_config.write(out) + write(out)
    print(f"wrote {len(made)} files under {out}")


if __name__ == "__main__":
    main()

"""Hong Kong's framework objects: camera, chat layers, the level manager
(with its clock), the task manager, the hidden items, the audio source and
the panel canvas that holds every module's panels.

Names given to the other modules: "camera", "mgr", "atMgr", "panelMgr",
"panels"; the task manager's slots are the modules' "task_<slot>"; the
level manager reads the clock "clock" (clock.py)."""
import citylayout

from . import art

SLOTS = 15
# One hiding place per special product, the last with two, clear of the
# tasks' places.
HIDING = [
    ((-14.2, -4.5),),
    ((-3.0, -4.5),),
    ((6.9, -4.5),),
    ((-9.0, 6.6),),
    ((-4.0, 6.6),),
    ((4.0, 7.0),),
    ((13.8, -4.5),),
    ((-15.5, 4.0), (0.5, -4.5)),
]
BOUNDARY_MIN, BOUNDARY_MAX = citylayout.BOUNDARY_MIN, citylayout.BOUNDARY_MAX


def nodes(ctx):
    roots = citylayout.framework(ctx, art, "ATBaseMananger", "AudioDataSource", HIDING,
                                 BOUNDARY_MIN, BOUNDARY_MAX, SLOTS, "LevelSceneManager_HK")
    for root in roots:
        for comp in root.get("components", []):
            if comp.get("type") == "LevelSceneManager_HK":
                comp["fields"]["time"] = ctx.ref("clock")
    return roots


def audio_source_fields():
    """Fields of the level's AudioDataSource (on the level manager's node)."""
    return {"clip_bg": "BGM_HK"}

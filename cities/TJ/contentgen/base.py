"""Tianjin's framework objects: camera, chat layers, the level manager,
the task manager, the hidden items, the audio source and the panel canvas
that holds every module's panels.

Names given to the other modules: "camera", "mgr", "atMgr", "panelMgr",
"panels"; the task manager's slots are the modules' "task_<slot>"."""
import citylayout

from . import art

SLOTS = 15
# One hiding place per special product, the last with two, clear of the
# place's stages and rows.
HIDING = [
    ((-14.4, -2.4),),
    ((-12, 5.2),),
    ((2.6, -4.2),),
    ((13.2, 1.6),),
    ((-10.4, 5.2),),
    ((11.8, -3.6),),
    ((4.2, 1.4),),
    ((13.8, -2.4), (-13.2, 5.2)),
]
BOUNDARY_MIN, BOUNDARY_MAX = citylayout.BOUNDARY_MIN, citylayout.BOUNDARY_MAX


def nodes(ctx):
    return citylayout.framework(ctx, art, "ATBaseMananger_TJ", "AudioDataSource", HIDING,
                                BOUNDARY_MIN, BOUNDARY_MAX, SLOTS, "LevelSceneMananger_TJ")


def audio_source_fields():
    """Fields of the level's AudioDataSource (on the level manager's node)."""
    return {"clip_bg": "BGM_TJ"}

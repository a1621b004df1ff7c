"""Harbin's framework objects: camera, chat layers, the level manager,
the task manager, the hidden items, the audio source and the panel canvas
that holds every module's panels.

Names given to the other modules: "camera", "mgr", "atMgr", "panelMgr",
"panels"; the task manager's slots are the modules' "task_<slot>"."""
import citylayout

from . import art

SLOTS = 15
# One hiding place per special product, the last with two; all in view and
# clear of the tap targets of the tasks.
HIDING = [
    ((-13.1, -4.5),),
    ((-5.6, 2.2),),
    ((1.9, -4.5),),
    ((9.4, 2.2),),
    ((-9.4, 5.8),),
    ((13.1, -4.5),),
    ((-1.9, 5.8),),
    ((5.6, 5.8), (-13.1, 2.2)),
]
BOUNDARY_MIN, BOUNDARY_MAX = (-22, -15), (22, 15)


def nodes(ctx):
    return citylayout.framework(ctx, art, "ATBaseMananger", "AudioDataSource_HRB", HIDING,
                                BOUNDARY_MIN, BOUNDARY_MAX, SLOTS, "LevelSceneMananger_HRB")


def audio_source_fields():
    """Fields of the level's AudioDataSource_HRB (on the level manager's node)."""
    return {"clip_bg": "BGM_HRB", "clip_Gezi": "clip_Gezi"}

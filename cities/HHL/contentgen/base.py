"""The Yellow Crane tower's framework objects: camera, chat layers, the level
manager, the task manager, the hidden items, the audio source and the panel
canvas that holds every module's panels.

Names given to the other modules: "camera", "mgr", "atMgr", "panelMgr",
"panels"; the task manager's slots are the modules' "task_<slot>"."""
import citylayout

from . import art

SLOTS = 15
# One hiding place per special product, the last with two, clear of the
# tasks' places.
HIDING = [
    ((-14.2, -4.5),),
    ((-3.6, -4.5),),
    ((6.9, -4.5),),
    ((-9.0, 6.8),),
    ((-7.0, 0.8),),
    ((10.0, 5.5),),
    ((13.8, -4.5),),
    ((-12.0, 6.8), (0.6, -4.5)),
]
BOUNDARY_MIN, BOUNDARY_MAX = citylayout.BOUNDARY_MIN, citylayout.BOUNDARY_MAX


def nodes(ctx):
    return citylayout.framework(ctx, art, "ATBaseMananger", "AudioDataSource_HHL", HIDING,
                                BOUNDARY_MIN, BOUNDARY_MAX, SLOTS, "LevelSceneMananger_HHL")


def audio_source_fields():
    """Fields of the level's AudioDataSource_HHL (on the level manager's node)."""
    return {"clip_bg": "BGM_HHL", "Audio_QiaoZhong": "Audio_QiaoZhong"}

"""Laojun mountain's framework objects: camera, chat layers, the level manager (the
base one), the task manager (the place's own), the hidden items, the audio source and the
panel canvas that holds every module's panels.

Names given to the other modules: "camera", "mgr", "atMgr", "panelMgr",
"panels"; the task manager's slots are the modules' "task_<slot>"."""
import citylayout

from . import art

SLOTS = 15
# One hiding place per special product, the last with two.
HIDING = [
    ((-14.0, -3.0),), ((-5.5, -4.2),), ((4.5, -1.5),), ((11.0, 3.5),), ((-17.0, 4.5),),
    ((16.0, -2.5),), ((-2.0, 6.0),), ((13.0, -5.5), (-9.5, 2.5)),
]
BOUNDARY_MIN, BOUNDARY_MAX = (-22, -15), (22, 15)


# Its own task manager keeps slots 10 and 11 out of one visit together.
def nodes(ctx):
    return citylayout.framework(ctx, art, "ATBaseManager_LJS", "AudioDataSource", HIDING,
                                BOUNDARY_MIN, BOUNDARY_MAX, SLOTS)


def audio_source_fields():
    """Fields of the level's AudioDataSource (on the level manager's node)."""
    return {"clip_bg": "BGM_LJS"}

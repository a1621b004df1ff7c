"""Sanya's framework objects: camera, chat layers, the level manager (the
base one), the task manager ATMananger_SY, the hidden items, the audio
source and the panel canvas that holds every module's panels.

Names given to the other modules: "camera", "mgr", "atMgr", "panelMgr",
"panels"; the task manager's slots are the modules' "task_<slot>"."""
import citylayout

from . import art

SLOTS = 15
# One hiding place per special product, the last with two.
HIDING = [
    ((-13.0, -3.5),), ((-4.5, -3.8),), ((3.5, -1.0),), ((10.0, 4.0),), ((-16.0, 5.0),),
    ((17.0, -3.0),), ((-3.0, 5.5),), ((12.0, -5.0), (-10.5, 3.0)),
]
BOUNDARY_MIN, BOUNDARY_MAX = (-22, -15), (22, 15)


def nodes(ctx):
    return citylayout.framework(ctx, art, "ATMananger_SY", "AudioDataSource_SY", HIDING,
                                BOUNDARY_MIN, BOUNDARY_MAX, SLOTS)


def audio_source_fields():
    """Fields of the level's AudioDataSource_SY (on the level manager's node)."""
    return {"clip_bg": "BGM_SY", "Audio_HaiOu_SY": "Audio_HaiOu_SY"}

"""Guangdong's framework objects: camera, chat layers, the level manager,
the task manager, the hidden items, the audio source and the panel canvas
that holds every module's panels.

Names given to the other modules: "camera", "mgr", "atMgr", "panelMgr",
"panels"; the task manager's slots are the modules' "task_<slot>"."""
import citylayout

from . import art

SLOTS = 15
# One hiding place per special product, the last with two, clear of the
# place's rows.
HIDING = [
    ((-13, 1.2),),
    ((-10.5, 1.2),),
    ((-2, 1.2),),
    ((1, 1.2),),
    ((4, 1.2),),
    ((7, 1.2),),
    ((14, 1.2),),
    ((10, -4.3), (-12, -4.3)),
]
BOUNDARY_MIN, BOUNDARY_MAX = citylayout.BOUNDARY_MIN, citylayout.BOUNDARY_MAX


def nodes(ctx):
    return citylayout.framework(ctx, art, "ATBaseMananger_GD", "AudioDataSource_GD", HIDING,
                                BOUNDARY_MIN, BOUNDARY_MAX, SLOTS)


def audio_source_fields():
    """Fields of the level's AudioDataSource_GD (on the level manager's node)."""
    fields = {"clip_bg": "BGM_GD", "clip_ShouYingJiZong": "GD_ShouYingJiZong"}
    fields.update({f"clip_ShouYingJi{k}": f"GD_ShouYingJi{k}" for k in range(1, 6)})
    return fields

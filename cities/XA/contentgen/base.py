"""Xi'an's framework objects: camera, chat layers, the level manager
(LevelMananger_XA, which holds the other panels back while the colour grid
prepares), the task manager, the hidden items, the sound source and the
panel canvas that holds every module's panels.

Names given to the other modules: "camera", "mgr", "atMgr", "panelMgr",
"panels"; the task manager's slots are the modules' "task_<slot>"."""
import citylayout

from . import art

SLOTS = 15
HIDING = citylayout.HIDING
BOUNDARY_MIN, BOUNDARY_MAX = citylayout.BOUNDARY_MIN, citylayout.BOUNDARY_MAX


def nodes(ctx):
    return citylayout.framework(ctx, art, "ATBaseMananger", "AudioDataSource", HIDING,
                                BOUNDARY_MIN, BOUNDARY_MAX, SLOTS, level_manager="LevelMananger_XA")


def audio_source_fields():
    """Fields of the level's AudioDataSource (on the level manager's node)."""
    return {"clip_bg": "BGM_XA"}

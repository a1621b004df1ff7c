"""Suzhou's framework objects: camera, chat layers, the level manager, the
task manager, the hidden items, the audio source and the panel canvas that
holds every module's panels.

Names given to the other modules: "camera", "mgr", "atMgr", "panelMgr",
"panels"; the task manager's slots are the modules' "task_<slot>"."""
import citylayout

from . import art

SLOTS = 15
HIDING = citylayout.HIDING
BOUNDARY_MIN, BOUNDARY_MAX = citylayout.BOUNDARY_MIN, citylayout.BOUNDARY_MAX


def nodes(ctx):
    return citylayout.framework(ctx, art, "ATBaseMananger_SZ", "AudioDataSource", HIDING,
                                BOUNDARY_MIN, BOUNDARY_MAX, SLOTS, "LevelSceneMananger_SZ")


def audio_source_fields():
    """Fields of the level's AudioDataSource (on the level manager's node)."""
    return {"clip_bg": "BGM_SZ"}

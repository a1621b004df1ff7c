"""Chongqing's framework objects: camera, chat layers, the level manager
(LevelSceneMananger_CQ, which keeps the wandering figure's finds), the task
manager, the hidden items, the sound source and the panel canvas that holds
every module's panels.

Names given to the other modules: "camera", "mgr", "atMgr", "panelMgr",
"panels"; the task manager's slots are the modules' "task_<slot>"."""
import citylayout

from . import art

SLOTS = 15
HIDING = citylayout.HIDING
BOUNDARY_MIN, BOUNDARY_MAX = citylayout.BOUNDARY_MIN, citylayout.BOUNDARY_MAX


def nodes(ctx):
    return citylayout.framework(ctx, art, "ATBaseMananger_CQ", "AudioDataSource_CQ", HIDING,
                                BOUNDARY_MIN, BOUNDARY_MAX, SLOTS,
                                level_manager="LevelSceneMananger_CQ")


def audio_source_fields():
    """Fields of the level's AudioDataSource_CQ (on the level manager's node)."""
    return {"clip_bg": "BGM_CQ", "JGGG": "Audio_JGGG_CQ", "JCP": "Audio_JCP_CQ"}

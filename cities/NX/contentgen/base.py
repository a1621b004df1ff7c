"""Ningxia's framework objects (citylayout.framework) on its task manager
ATBaseManager_NX, whose chufa are the two alternative givers (slots 0 and
13), both hidden until the manager shows one."""
import citykit
import citylayout

from . import art
from .sounds import SOUNDS

SLOTS = 15
HIDING = citylayout.HIDING
BOUNDARY_MIN, BOUNDARY_MAX = citylayout.BOUNDARY_MIN, citylayout.BOUNDARY_MAX
TASK_MANAGER = "ATBaseManager_NX"


def nodes(ctx):
    out = citylayout.framework(ctx, art, TASK_MANAGER, "AudioDataSource_NX", HIDING,
                               BOUNDARY_MIN, BOUNDARY_MAX, SLOTS)
    manager = next(n for n in out if n.get("name") == TASK_MANAGER)
    manager["components"][0]["fields"]["chufa"] = [ctx.ref("giver_0#node"),
                                                   ctx.ref("giver_13#node")]
    return out


def audio_source_fields():
    return citykit.audio_fields("NX", SOUNDS)

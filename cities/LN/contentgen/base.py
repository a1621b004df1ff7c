"""Liaoning's framework objects (citylayout.framework) on the frame's own
task manager; the level's sound component holds the music alone: the bird
shooting's hit sound is a field of its panel."""
import citylayout

from . import art

SLOTS = 15
HIDING = citylayout.HIDING
BOUNDARY_MIN, BOUNDARY_MAX = citylayout.BOUNDARY_MIN, citylayout.BOUNDARY_MAX


def nodes(ctx):
    return citylayout.framework(ctx, art, "ATBaseMananger", "AudioDataSource_LN", HIDING,
                                BOUNDARY_MIN, BOUNDARY_MAX, SLOTS)


def audio_source_fields():
    """Fields of the level's AudioDataSource_LN (on the level manager's node)."""
    return {"clip_bg": "BGM_LN"}

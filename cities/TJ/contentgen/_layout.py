"""The shared city layout bound to Tianjin's art and item texts, and the
shared builders its areas use."""
import citylayout

from . import art, config
from .config import item_fields

LAYOUT = citylayout.Layout(art, item_fields)
_v = citylayout._v
content_ids = citylayout.content_ids
world_canvas = citylayout.world_canvas
item = LAYOUT.task_item


def task(ctx, slot, type_, items, extra, giver=True):
    """The task object task_<slot> of `type_` over `items` (names of nodes)."""
    return citylayout.task_node(ctx, slot, config.AT_CONFIG[slot]["atName"], type_, items, extra,
                                giver)

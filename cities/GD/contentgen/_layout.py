"""The shared city layout bound to Guangdong's art and item texts, and the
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


def giver_x(slot):
    """The givers stand along y -6, 2.1 apart, in slot order."""
    order = [s for s in range(15) if s != 3]
    return round(-14.7 + 2.1 * order.index(slot), 2)


def giver_at(slot):
    return (giver_x(slot), -6)

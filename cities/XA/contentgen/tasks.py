"""Xi'an's plain giver find tasks and its passers-by.

A slot that no area has taken holds a plain giver find task: PLAIN gives
its item name, two item places and the giver's place.

Taps (object names; all scene roots):
  giver_<slot>/main/content            the givers
  item_<slot>_<i>/main/content         task items
  passerby_<id>/main/content           the passers-by
"""
import citylayout

from . import config
from ._layout import LAYOUT

_v = citylayout._v

# Givers stand along y -6, slot s at x -15.5 + 2.2 s; items lie on the free
# places of the field above (clear of the hidden products and the areas).
PLAIN = {
    8: ("铜铃", [(-12.0, 7.2), (4.5, 2.5)], (2.1, -6)),
    9: ("旗子", [(-8.5, 1.8), (7.0, -0.8)], (4.3, -6)),
    11: ("兵马俑", [(-5.0, 4.2), (10.0, 5.5)], (8.7, -6)),
    12: ("风铃", [(-2.5, 7.0), (13.5, 1.0)], (10.9, -6)),
    13: ("皮影人", [(-14.5, 3.0), (6.0, -3.3)], (13.1, -6)),
}

PASSERBY = [(1, _v(0, 7.5)), (2, _v(3.75, 7.5)), (3, _v(7.5, 7.5)), (4, _v(11.25, 7.5)),
            (5, _v(15, 7.5))]


def nodes(ctx):
    return LAYOUT.plain_finds(ctx, PLAIN, config.AT_CONFIG) + LAYOUT.passersby(ctx, PASSERBY)


def panel_nodes(ctx):
    return []

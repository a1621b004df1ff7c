"""Yuchang tulou's plain giver find tasks and its passers-by.

A slot that no area has taken holds a plain giver find task: PLAIN below
gives its item name, two item places and the giver's place. An area that
takes a slot removes it from PLAIN.

Taps (object names; all scene roots):
  giver_<slot>/main/content            the givers
  item_<slot>_<i>/main/content         task items
  passerby_<id>/main/content           the passers-by
"""
import citylayout

from . import config
from ._layout import LAYOUT

_v = citylayout._v

# slot: (item name, item places, giver place). Items on a grid of x -15 to 15
# by y -3 to 7.5 and givers along y -6, where the camera brings each into
# view clear of the edges and the bar.
PLAIN = {
    12: ("夯土锤", [(-3.75, 0.5), (-15, 7.5)], (10.8, -6)),
    14: ("水桶", [(3.75, 0.5), (-7.5, 7.5)], (15.1, -6)),
}

PASSERBY = [(1, _v(-3.75, 7.5)), (2, _v(0, 7.5)), (3, _v(3.75, 7.5)), (4, _v(7.5, 7.5)), (5, _v(11.25, 7.5)), (6, _v(15, 7.5))]


def nodes(ctx):
    return LAYOUT.plain_finds(ctx, PLAIN, config.AT_CONFIG) + LAYOUT.passersby(ctx, PASSERBY)


def panel_nodes(ctx):
    return []

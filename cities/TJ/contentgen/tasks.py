"""Tianjin's plain giver find tasks and its passers-by.

Taps (object names; all scene roots):
  giver_<slot>/main/content            the givers of slots 10, 12 and 13
  item_<slot>_<i>/main/content         their items
  passerby_<id>/main/content           the passers-by
"""
import citylayout

from . import config
from ._layout import LAYOUT

_v = citylayout._v

# slot: (item name, item places, giver place).
PLAIN = {
    10: ("麻花", [(-15, 6.5), (11, 6.5)], (4.8, -6)),
    12: ("风筝", [(-1.5, 5.2), (14, 1.2)], (12, -6)),
    13: ("炸糕", [(-9, 1.2), (8.5, 5.2)], (14.4, -6)),
}

PASSERBY = [(1, _v(3.6, -4.2)), (2, _v(14.6, -3.8)), (3, _v(-3.6, -4.2))]


def nodes(ctx):
    return LAYOUT.plain_finds(ctx, PLAIN, config.AT_CONFIG) + LAYOUT.passersby(ctx, PASSERBY)

"""Guangdong's plain giver find tasks and its passers-by.

Taps (object names; all scene roots):
  giver_<slot>/main/content            the givers of slots 7 to 11, 13 and 14
  item_<slot>_<i>/main/content         their items
  passerby_<id>/main/content           the passers-by
"""
import citylayout

from . import config
from ._layout import LAYOUT, giver_at

_v = citylayout._v

# slot: (item name, item places).
PLAIN = {
    7: ("虾饺", [(-12, 6.3), (3, 4.6)]),
    8: ("绣球", [(-9, 6.3), (14, 4.6)]),
    9: ("凉茶", [(-6, 6.3), (-13.5, 4.6)]),
    10: ("扇子", [(-3, 6.3), (-10.5, 4.6)]),
    11: ("木棉花", [(0, 6.3), (7.5, 4.6)]),
    13: ("船桨", [(3, 6.3), (-1.5, 4.6)]),
    14: ("灯笼", [(6, 6.3), (1.5, 4.6)]),
}

PASSERBY = [(1, _v(-3.8, -4.3)), (2, _v(4, -4.3)), (3, _v(13.5, -4.3))]


def nodes(ctx):
    plain = {slot: (name, places, giver_at(slot)) for slot, (name, places) in PLAIN.items()}
    return LAYOUT.plain_finds(ctx, plain, config.AT_CONFIG) + LAYOUT.passersby(ctx, PASSERBY)

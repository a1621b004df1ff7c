"""Hong Kong's plain giver find tasks (slots 9, 10, 11 and 13, the frame's
task classes) and its passers-by.

Taps (object names; all scene roots; "X" means X/main/content):
  giver_<slot>                   the givers along y -6
  item_<slot>_<i>                their two items each, at y -3.2 and -1.2
  passerby_<id>                  the passers-by along the top
"""
import citylayout

from . import config
from ._layout import LAYOUT

_v = citylayout._v

# slot: (item name, item places, giver place).
PLAIN = {
    9: ("电车票", [(3.6, -3.2), (3.2, -1.2)], (4.29, -6)),
    10: ("报纸", [(5.8, -3.2), (5.6, -1.2)], (6.43, -6)),
    11: ("雨伞", [(8.0, -3.2), (7.6, -1.2)], (8.57, -6)),
    13: ("信", [(12.3, -3.2), (11.8, -1.2)], (12.86, -6)),
}

PASSERBY = [(1, _v(-6.5, 7.3)), (2, _v(2.2, 7.3)), (3, _v(11.0, 7.3))]


def nodes(ctx):
    return LAYOUT.plain_finds(ctx, PLAIN, config.AT_CONFIG) + LAYOUT.passersby(ctx, PASSERBY)


def panel_nodes(ctx):
    return []

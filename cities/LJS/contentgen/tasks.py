"""Laojun mountain's tasks that play out in the scene, and its passers-by.

Until a slot has its own task it holds a plain giver find task: PLAIN below
gives its item name, two item places and the giver's place.

Tap targets, by object name (all scene roots unless noted):
  giver_<slot>/main/content            the givers
  item_<slot>_<i>/main/content         task items
"""
import citylayout

from . import art, config
from ._layout import LAYOUT

_v = citylayout._v

# slot: (item name, item places, giver place)
PLAIN = {
    0: ("铜铃", [(-18, -2), (-12, 4)], (-19, -6)),
    2: ("绣花鞋", [(-11, -2.5), (-3, 5)], (-14, -6)),
    3: ("草鞋", [(-7, 1.5), (2, 6)], (-11.5, -6)),
    4: ("拂尘", [(-4, -3), (6, 4.5)], (-9, -6)),
    5: ("松果", [(-1, 2), (9, 6)], (-6.5, -6)),
    6: ("葫芦", [(2, -2.5), (12, 4)], (-4, -6)),
    7: ("绳梯", [(5, 1), (15, 6)], (-1.5, -6)),
    12: ("马鞍", [(19, -4), (0, 9)], (11, -6)),
    14: ("云朵", [(-13, -4), (10, 9)], (16, -6)),
}

PASSERBY = [(1, _v(-17, 0)), (2, _v(-9, 3.5)), (3, _v(0, -1)), (4, _v(7, 7)), (5, _v(13, 0.5)),
            (6, _v(18, 7.5))]


def plain_finds(ctx):
    out = []
    for slot, (name, places, giver) in sorted(PLAIN.items()):
        out += LAYOUT.issue_task(ctx, slot, config.AT_CONFIG[slot]["atName"],
                                 [(name, _v(*p)) for p in places], _v(*giver))
    return out


def passersby(ctx):
    return [{"name": "layer1_Chat_15-25", "children": [
        citylayout.element(ctx, f"passerby_{eid}", "ChatElement", pos,
                           {"chatStr": "……", "elementID": eid}, art.PASSER, (0.9, 1.4))
        for eid, pos in PASSERBY]}]


def nodes(ctx):
    return plain_finds(ctx) + passersby(ctx)


def panel_nodes(ctx):
    return []

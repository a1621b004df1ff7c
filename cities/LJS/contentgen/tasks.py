"""Laojun mountain's tasks that play out in the scene, its passers-by and
the two views of which one shows per visit.

Until a slot has its own task it holds a plain giver find task: PLAIN below
gives its item name, two item places and the giver's place. Slots 10 and 11
are offered one per visit: their task objects hold their givers, items and
souvenirs, so the manager hides each as a whole.

Taps (object names; all scene roots unless noted):
  giver_<slot>/main/content            the givers (task_10/giver_10 and
                                       task_11/giver_11 for the alternatives)
  item_<slot>_<i>/main/content         task items
"""
import citylayout

from . import art, config
from ._layout import LAYOUT

_v = citylayout._v

# slot: (item name, item places, giver place)
PLAIN = {
    0: ("铜铃", [(-18, -2), (-12, 4)], (-19, -6)),
    1: ("密码纸", [(-15, 1), (-8, 6)], (-16.5, -6)),
    2: ("绣花鞋", [(-11, -2.5), (-3, 5)], (-14, -6)),
    3: ("草鞋", [(-7, 1.5), (2, 6)], (-11.5, -6)),
    4: ("拂尘", [(-4, -3), (6, 4.5)], (-9, -6)),
    5: ("松果", [(-1, 2), (9, 6)], (-6.5, -6)),
    6: ("葫芦", [(2, -2.5), (12, 4)], (-4, -6)),
    7: ("绳梯", [(5, 1), (15, 6)], (-1.5, -6)),
    8: ("望远镜", [(8, -3), (18, 3)], (1, -6)),
    9: ("丹炉", [(11, 2), (-16, 7)], (3.5, -6)),
    10: ("棋子", [(14, -2), (-10, 8)], (6, -6)),
    11: ("毛笔", [(17, 0.5), (-5, 8.5)], (8.5, -6)),
    12: ("马鞍", [(19, -4), (0, 9)], (11, -6)),
    13: ("钥匙", [(-19, 2), (5, 9)], (13.5, -6)),
    14: ("云朵", [(-13, -4), (10, 9)], (16, -6)),
}
# Offered one per visit; hidden as a whole.
ALTERNATIVES = (10, 11)

PASSERBY = [(1, _v(-17, 0)), (2, _v(-9, 3.5)), (3, _v(0, -1)), (4, _v(7, 7)), (5, _v(13, 0.5)),
            (6, _v(18, 7.5))]

VIEWS_AT = (15, 11.5)


def _held_by_task(nodes):
    """The task object (the last node) parents the others."""
    task = nodes[-1]
    task["children"] = nodes[:-1]
    return [task]


def plain_finds(ctx):
    out = []
    for slot, (name, places, giver) in sorted(PLAIN.items()):
        nodes = LAYOUT.issue_task(ctx, slot, config.AT_CONFIG[slot]["atName"],
                                  [(name, _v(*p)) for p in places], _v(*giver))
        out += _held_by_task(nodes) if slot in ALTERNATIVES else nodes
    return out


def views(ctx):
    shown = [citylayout.sprite_node(ctx, f"view_{i}", key, key, (1, 1, 1, 1), VIEWS_AT, order=2)
             for i, key in enumerate(art.VIEWS)]
    return [{"name": "LJS_TenAndEleven", "components": [
        {"type": "AT_TenAndEleven_LJS",
         "fields": {"tenAndeleven": [ctx.ref(f"view_{i}") for i in range(len(shown))]}}],
        "children": shown}]


def passersby(ctx):
    return [{"name": "layer1_Chat_15-25", "children": [
        citylayout.element(ctx, f"passerby_{eid}", "ChatElement", pos,
                           {"chatStr": "……", "elementID": eid}, art.PASSER, (0.9, 1.4))
        for eid, pos in PASSERBY]}]


def nodes(ctx):
    return plain_finds(ctx) + views(ctx) + passersby(ctx)


def panel_nodes(ctx):
    return []

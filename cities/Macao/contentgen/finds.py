"""Macao's find tasks of their own: the speaking egg tarts (slot 0), the
dealers among look-alikes (2), the curry's ingredients (3) and the dragon's
heads and tails (5); each giver gives its task.

Taps (object names; all scene roots): giver_<slot>/main/content, the items
item_<slot>_<i>/main/content.
  egg tarts: each found tart first says the next line (1.5 s), then counts.
  dealers: items 0 to 5 are dealers, six finds win; items 6 and 7 are
    look-alikes: a tap fails the task with the look-alike's line.
  curry: items 0 and 1 chicken, 2 potato, 3 onion, 4 curry salt; the
    bubble counts each kind.
  dragon: items 0 and 1 heads, 2 and 3 tails.
"""
import citylayout

from . import cells as C
from ._layout import LAYOUT, task

_v = citylayout._v

TART_LINES = ["我是刚出炉的蛋挞！", "外酥里嫩，快来尝尝！", "澳门的蛋挞最有名啦！"]
TARTS = [C.A[0], C.C[3], C.E[5]]
DEALERS = [C.A[2], C.B[1], C.C[5], C.D[0], C.E[0], C.A[7]]
LOOK_ALIKES = [C.B[6], C.C[1]]
# (kind name, places); the items run kind by kind
CURRY = [("鸡", [C.A[3], C.B[2]]), ("土豆", [C.C[6]]), ("洋葱", [C.D[1]]), ("咖喱盐", [C.E[1]])]
DRAGON = [("龙头", [C.A[5], C.B[4]]), ("龙尾", [C.C[0], C.E[2]])]


def _find(ctx, slot, type_, items, fields=None):
    """Giver, items [(name, pos)], souvenir and the task of `type_`."""
    nodes = [LAYOUT.giver(ctx, slot, _v(*C.giver(slot)))]
    nodes += [LAYOUT.task_item(ctx, slot, i, pos, name) for i, (name, pos) in enumerate(items)]
    nodes += [LAYOUT.souvenir(ctx, slot, _v(*C.giver(slot))),
              task(ctx, slot, type_, fields=fields, items=len(items))]
    return nodes


def _kinds(table):
    items = [(name, pos) for name, places in table for pos in places]
    return items, [len(places) for _, places in table]


def nodes(ctx):
    curry, curry_need = _kinds(CURRY)
    dragon, dragon_need = _kinds(DRAGON)
    return (_find(ctx, 0, "At_00_Macao", [("蛋挞", p) for p in TARTS],
                  {"_itemChats": TART_LINES})
            + _find(ctx, 2, "At_02_Macao", [("荷官", p) for p in DEALERS + LOOK_ALIKES],
                    {"_confuseIDs": list(range(len(DEALERS), len(DEALERS) + len(LOOK_ALIKES)))})
            + _find(ctx, 3, "At_03_Macao", curry, {"_itemNeedCount": curry_need})
            + _find(ctx, 5, "At_05_Macao", dragon, {"_itemNeedCount": dragon_need}))

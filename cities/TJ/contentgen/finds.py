"""Tianjin's finds: the paper-cutting (slot 0), the crosstalk audience
(slot 2) and the pairs (slot 3).

Taps (object names; "X" means X/main/content):
  paper-cutting (slot 0): giver_0 at (-14.4, -6); scissors item_0_0 ..
    item_0_3 and red paper item_0_4 .. item_0_7, in any order; the request
    counts each kind. Then giver_0 and souvenir_0.
  audience (slot 2): giver_2 at (-9.6, -6); the seven listeners item_2_0 ..
    item_2_6 in any order; each group's seat sign (item_2_7 .. item_2_12)
    leaves once its listeners are found (listeners 3 and 4 share sign 10).
    Then giver_2 and souvenir_2.
  pairs (slot 3): giver_3 at (-7.2, -6); pairs item_3_0 + item_3_1 (茶杯,
    茶壶), item_3_2 + item_3_3 (鞋子, 袜子), item_3_4 + item_3_5 (筷子, 碗),
    each pair's two one after the other; the last find opens the success
    pop-up. Another item after the first of a pair fails (text 2040).
"""
import citylayout

from ._layout import LAYOUT, task

_v = citylayout._v

JZ_GIVER_AT = (-14.4, -6)
JZ_ITEMS = ([("剪刀", p) for p in [(-15, 1.2), (-12, 6.5), (0, 6.5), (12.5, 1.2)]]
            + [("红纸", p) for p in [(-7.5, 6.5), (1.5, 5.2), (9.5, 1.2), (8, 6.5)]])

XLB_GIVER_AT = (-9.6, -6)
XLB_PEOPLE = [(-10.5, 6.5), (-3, 6.5), (0, 5.2), (-1, 1.2), (0.5, 1.2), (6.5, 1.2), (11.5, 5.2)]
XLB_SIGNS = [(-9, 6.5), (-1.5, 6.5), (1.5, 6.5), (2, 1.2), (8, 1.2), (10, 5.2)]
XLB_SIGN_LINES = ["一号座", "二号座", "三号座", "四号座", "五号座", "六号座"]

SJJQ_GIVER_AT = (-7.2, -6)
SJJQ_ITEMS = [("茶杯", (-15, 5.2)), ("茶壶", (-7.5, 5.2)), ("鞋子", (-6, 5.2)),
              ("袜子", (-3, 5.2)), ("筷子", (-4.5, 6.5)), ("碗", (11, 1.2))]


def paper_nodes(ctx):
    items = [LAYOUT.task_item(ctx, 0, i, p, n) for i, (n, p) in enumerate(JZ_ITEMS)]
    t = task(ctx, 0, "AT_IssueTask_JZ_TJ", items=len(JZ_ITEMS))
    return ([LAYOUT.giver(ctx, 0, _v(*JZ_GIVER_AT))] + items
            + [LAYOUT.souvenir(ctx, 0, _v(*JZ_GIVER_AT)), t])


def audience_nodes(ctx):
    people = [LAYOUT.task_item(ctx, 2, i, p, "听众") for i, p in enumerate(XLB_PEOPLE)]
    signs = [LAYOUT.task_item(ctx, 2, len(XLB_PEOPLE) + g, p, "座位牌", XLB_SIGN_LINES[g])
             for g, p in enumerate(XLB_SIGNS)]
    n = len(XLB_PEOPLE) + len(XLB_SIGNS)
    t = task(ctx, 2, "AT_IssueTask_XLB_TJ", items=n)
    return ([LAYOUT.giver(ctx, 2, _v(*XLB_GIVER_AT))] + people + signs
            + [LAYOUT.souvenir(ctx, 2, _v(*XLB_GIVER_AT)), t])


def pair_nodes(ctx):
    items = [LAYOUT.task_item(ctx, 3, i, p, n) for i, (n, p) in enumerate(SJJQ_ITEMS)]
    t = task(ctx, 3, "AT_IssueTask_SJJQ_TJ", items=len(SJJQ_ITEMS))
    return ([LAYOUT.giver(ctx, 3, _v(*SJJQ_GIVER_AT))] + items
            + [LAYOUT.souvenir(ctx, 3, _v(*SJJQ_GIVER_AT)), t])


def nodes(ctx):
    return paper_nodes(ctx) + audience_nodes(ctx) + pair_nodes(ctx)

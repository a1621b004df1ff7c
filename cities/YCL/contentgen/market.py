"""Yuchang tulou's market: the jade list (slot 5), the item lists (6, 7, 8),
the sliding pieces (9), the chain of secrets (10) and the patient ask (11).

Taps (object names; all scene roots; taps on ELEMENT/main/content):
  jade list (5): giver_5, then item_5_0 to item_5_3 in any order (jade mat,
    seat cushion, pillow, slippers), then giver_5 and souvenir_5.
  stationery (6): giver_6, then item_6_0 to item_6_2 (paper, brush, ink),
    giver_6, souvenir_6.
  banquet (7): giver_7, then item_7_0 to item_7_7 (chairs 0-2, tables 3-4,
    stools 5-7), giver_7, souvenir_7.
  tools (8): giver_8, then item_8_0 to item_8_6 (chisels 0-1, hammers 2-4,
    drill rods 5-6), giver_8, souvenir_8.
  sliding pieces (9): giver_9, then each of item_9_0 to item_9_3 exactly ten
    times (any order; an eleventh tap on a piece starts it back home, and it
    then needs ten more to return and ten to come back), giver_9, souvenir_9.
    Each piece's end mark is mark_9_<i>.
  chain of secrets (10): giver_10, then item_10_0, item_10_1, item_10_2 in
    that order (a person not yet pointed at only says their own line); the
    task completes 2 s after the third; then giver_10 and souvenir_10.
  patient ask (11): giver_11, wait for the bubble (about 2.5 s), then giver_11
    four more times, each after its bubble has played (about 2.5 s; taps
    while it plays are ignored); the fourth completes; giver_11, souvenir_11.
"""
import citylayout

from . import config
from . import market_art as ma
from ._layout import LAYOUT, task

_v = citylayout._v

JADE_GIVER = (-4.25, -6)
JADE = [("玉凉席", (2.9, -2.6)), ("玉座垫", (4.6, -2.6)), ("玉枕", (2.9, -3.4)),
        ("玉拖鞋", (4.6, -3.4))]
STUDY_GIVER = (-2.1, -6)
STUDY = [("宣纸", (6.65, -2.6)), ("毛笔", (8.35, -2.6)), ("黑墨", (7.5, -3.4))]
BANQUET_GIVER = (0.05, -6)
BANQUET = [("木椅", (10.4, -2.6)), ("木椅", (12.1, -2.6)), ("木椅", (-0.85, 3.6)),
           ("木桌", (10.4, -3.4)), ("木桌", (12.1, -3.4)),
           ("木凳", (0.85, 3.6)), ("木凳", (-0.85, 4.4)), ("木凳", (0.85, 4.4))]
TOOLS_GIVER = (2.2, -6)
TOOLS = [("凿子", (14.2, -2.6)), ("凿子", (15.4, -2.6)),
         ("锤子", (14.8, -3.4)), ("锤子", (2.9, 3.6)), ("锤子", (4.6, 3.6)),
         ("钎子", (2.9, 4.4)), ("钎子", (4.6, 4.4))]
SLIDE_GIVER = (4.35, -6)
# Each piece slides from its start to its mark in SLIDE_STEPS equal steps.
SLIDE_STEPS = 10
SLIDES = [((-14.8, y), (-9.4, y)) for y in (1.2, 0.5, -0.2, -0.9)]
SECRETS_GIVER = (6.5, -6)
# The chain's people in its order, each with their own line.
PEOPLE = [((-7.5, 0.5), "我最喜欢绣花边了。"), ((11.25, 4), "年纪大了，腰上系根红绳图个吉利。"),
          ((15, 4), "这土楼的茶最香。")]
ASK_GIVER = (8.65, -6)


def _task(ctx, slot, type_, items, giver, extra=None):
    """A giver with the task items `items` (nodes named item_<slot>_<i>)."""
    giver_node, souvenir = LAYOUT.giver_and_souvenir(ctx, slot, giver)
    return [giver_node] + items + [souvenir, task(ctx, slot, type_, extra, len(items))]


def _list_task(ctx, slot, type_, goods, giver):
    items = [LAYOUT.item(ctx, slot, i, _v(*p), name) for i, (name, p) in enumerate(goods)]
    return _task(ctx, slot, type_, items, giver)


def slide_nodes(ctx):
    pieces = [citylayout.element(ctx, f"item_9_{i}", "AT_TaskItem", _v(*start),
                                 config.item_fields("木块"), ma.PIECE, (0.9, 0.5))
              for i, (start, _) in enumerate(SLIDES)]
    marks = [citylayout.sprite_node(ctx, f"mark_9_{i}", f"mark_9_{i}", ma.PIECE_MARK,
                                    (1, 1, 1, 0.6), end, order=9)
             for i, (_, end) in enumerate(SLIDES)]
    return _task(ctx, 9, "AT_IssueTask_XMZX_YCL", pieces, SLIDE_GIVER, {
        "endPos": [ctx.ref(f"mark_9_{i}") for i in range(len(SLIDES))],
        "moveAllCount": SLIDE_STEPS}) + marks


def secret_nodes(ctx):
    people = [citylayout.element(ctx, f"item_10_{i}", "AT_TaskItem_YCQL_YCL", _v(*pos),
                                 config.item_fields(name, line), key, (0.9, 1.4))
              for i, ((pos, line), (key, name)) in enumerate(zip(PEOPLE, ma.PERSONS))]
    return _task(ctx, 10, "AT_IssueTask_YCQL_YCL", people, SECRETS_GIVER)


def nodes(ctx):
    return (_list_task(ctx, 5, "AT_issueTask_HAY_YCL", JADE, JADE_GIVER)
            + _list_task(ctx, 6, "AT_IssueTask_LCY_YCL", STUDY, STUDY_GIVER)
            + _list_task(ctx, 7, "AT_IssueTask_TTQQ_YCL", BANQUET, BANQUET_GIVER)
            + _list_task(ctx, 8, "AT_IssueTask_HASD_YCL", TOOLS, TOOLS_GIVER)
            + slide_nodes(ctx)
            + secret_nodes(ctx)
            + _task(ctx, 11, "AT_IssueTask_RMH_YCL", [], ASK_GIVER))


def panel_nodes(ctx):
    return []

"""Hebei's finds without panels: the lighting figures (slot 1), the ordered
find (3), the chain of persons (7) and the five-visit find (14).

Taps (object names; scene roots; "X" means X/main/content):
  slot 1: giver_1 gives the task; once its bubble has gone, the figures
    item_1_0..3 light up one by one: tap each lit one (ten in all), never
    an unlit one, within 1.5 s of a light-up or 1 s of the last right tap.
  slot 3: giver_3 asks for item_3_0..7 in the groups [0, 1], [2], [3], [4],
    [5, 6], [7]; an item of a later group loses (retry or give up).
  slot 7: giver_7, then item_7_0, item_7_1, item_7_2 in turn; the task
    completes 2 s after the third.
  slot 14: giver_14 shows item_14_0 at its first grant; each later visit
    shows the next item and starts the task by itself; the fifth find
    completes it (or, untaken, the next visit's start does).
"""
import citylayout

from . import config
from . import finds_art as fa
from . import places
from ._layout import LAYOUT, task

_v = citylayout._v

FIGURE_LINES = ["我是一号人偶。", "我是二号人偶。", "我是三号人偶。", "我是四号人偶。"]
ORDERED = ["折扇", "团扇", "瓷瓶", "砚台", "玉佩", "铜镜", "木梳", "香囊"]
PERSON_LINES = ["走路要挺胸抬头。", "学费可不便宜。", "我们邯郸人走路最好看。"]
FIVE_FINDS = ["金锁", "银镯", "玉簪", "铜钱", "宝珠"]


def _giver_and_souvenir(ctx, slot):
    return LAYOUT.giver_and_souvenir(ctx, slot, places.giver(slot))


def _figure(ctx, slot, k, pos, name, sprite, line, type_="AT_TaskItem"):
    key = f"item_{slot}_{k}"
    fields = dict(config.item_fields(name, line), isShowTipsEffect=False)
    node = citylayout.element(ctx, key, type_, _v(*pos), fields, sprite, (0.9, 1.4))
    return citylayout.content_ids(ctx, node, key)


def lighting_nodes(ctx):
    figures = [_figure(ctx, 1, k, pos, "人偶", fa.FIGURE_UNLIT, FIGURE_LINES[k])
               for k, pos in enumerate(places.FIGURES)]
    return _giver_and_souvenir(ctx, 1) + figures + [task(ctx, 1, "AT_IssueTask_LHDG_HB", {
        "playerSpis": [fa.FIGURE_LIT, fa.FIGURE_UNLIT],
        "players": [ctx.ref(f"item_1_{k}/sr") for k in range(len(figures))]}, len(figures))]


def ordered_nodes(ctx):
    items = [LAYOUT.task_item(ctx, 3, i, pos, name, extra={"isShowTipsEffect": False})
             for i, (name, pos) in enumerate(zip(ORDERED, places.ORDERED))]
    return _giver_and_souvenir(ctx, 3) + items + [task(ctx, 3, "AT_IssueTask_TJQHZ_HB",
                                                       items=len(items))]


def chain_nodes(ctx):
    persons = [_figure(ctx, 7, k, pos, name,
                       fa.PERSONS[k], PERSON_LINES[k], "AT_TaskItem_HPDX_HB")
               for k, (name, pos) in enumerate(zip(fa.PERSON_NAMES, places.PERSONS))]
    return _giver_and_souvenir(ctx, 7) + persons + [task(ctx, 7, "AT_IssueTask_HPDX_HB",
                                                         items=len(persons))]


def five_visit_nodes(ctx):
    items = []
    for i, (name, pos) in enumerate(zip(FIVE_FINDS, places.FIVE_FINDS)):
        node = LAYOUT.task_item(ctx, 14, i, pos, name, extra={"isShowTipsEffect": False})
        node["active"] = False  # shown one a visit by the task
        items.append(node)
    return _giver_and_souvenir(ctx, 14) + items + [task(
        ctx, 14, "AT_IssueTask_ZZNL_HB", {"aT_IssueTask_NJSHT_HB": ctx.ref("task_5")},
        len(items))]


def nodes(ctx):
    return lighting_nodes(ctx) + ordered_nodes(ctx) + chain_nodes(ctx) + five_visit_nodes(ctx)

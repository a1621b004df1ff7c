"""Yunnan's place tasks: the homework chat (slot 4), the banquet's
ingredients (5), the sliders (6), pick the right one (7), the mushrooms
among decoys (8) and the clay pots (13).

Taps (object names; scene roots unless said; "X" means X/main/content):
  homework (slot 4): giver_4 gives the task; the children item_4_0 ..
    item_4_2 then say their lines 0.1, 3.5 and 6.9 s after the request;
    giver_4 again pops up yn_answer, whose answer_2 (小红) wins; answer_0
    and answer_1 fail the task.
  banquet (slot 5): giver_5, then the items item_5_0 .. item_5_10 in any
    order (黄糯米 0, 1; 鸡 2, 3; 鸭 4, 5, 6; 鱼 7, 8; 猪肉 9, 10).
  sliders (slot 6): the sliders item_6_0 .. item_6_3 move a stop a tap
    (0.3 s) on every visit; from 2, 1, 3, 4 the targets 0, 2, 5, 7 take
    12, 1, 2 and 3 taps. Given by giver_6, the position is judged.
  pick (slot 7): giver_7, then one of item_7_0 .. item_7_2 (drawn when the
    task is given) wins; another fails with a retry.
  mushrooms (slot 8): giver_8, then the twelve 松茸 item_8_0 .. item_8_11;
    the 毒蘑菇 item_8_12 .. item_8_14 fail the task.
  pots (slot 13): giver_13, then the clay item_13_0 .. item_13_3; each
    find shows the next pot yn_pot_<k>.
"""
import citylayout

from . import config
from . import finds_art as fa
from . import places
from ._layout import LAYOUT

_v = citylayout._v

CHILD_LINES = ["我在写作业呢。", "这题好难啊！", "我先写完了！"]


def _task(ctx, slot, type_, items, fields=None):
    return citylayout.task_node(ctx, slot, config.AT_CONFIG[slot]["atName"], type_,
                                [f"item_{slot}_{i}" for i in range(items)], fields or {})


def _giver_and_souvenir(ctx, slot):
    pos = _v(*places.giver(slot))
    return [LAYOUT.giver(ctx, slot, pos), LAYOUT.souvenir(ctx, slot, pos)]


def homework_nodes(ctx):
    children = [LAYOUT.task_item(ctx, 4, i, p, "孩子", CHILD_LINES[i], "AT_TaskItem_FYY_YN")
                for i, p in enumerate(places.CHILDREN)]
    answers = [citylayout.world_element(ctx, f"yn_answer_{k}", f"answer_{k}", fa.ANSWERS[k],
                                        (x, 0), (0.8, 0.6))
               for k, x in enumerate(places.ANSWER_XS)]
    back = citylayout.sprite_node(ctx, "yn_answer/back", "back", fa.ANSWER_BUBBLE,
                                  [1, 1, 1, 1], order=9, scale=(1, 1))
    bubble = {"name": "yn_answer", "id": ctx.id("yn_answer#node"), "position": _v(0, -0.4),
              "scale": [0, 0, 0], "children": [back] + answers}
    anchor = {"name": "yn_answer_at", "position": _v(*places.ANSWER_BUBBLE), "children": [bubble]}
    t = _task(ctx, 4, "AT_IssueTask_FYY_YN", 3, {
        "paopao": ctx.ref("yn_answer#node"),
        "answers": [ctx.ref(f"yn_answer_{k}/content") for k in range(3)]})
    return _giver_and_souvenir(ctx, 4) + children + [anchor, t]


# Item i of the banquet, by the kinds of the request.
BANQUET_ITEMS = ["黄糯米"] * 2 + ["鸡"] * 2 + ["鸭"] * 3 + ["鱼"] * 2 + ["猪肉"] * 2


def banquet_nodes(ctx):
    items = [LAYOUT.task_item(ctx, 5, i, p, BANQUET_ITEMS[i]) for i, p in enumerate(places.BANQUET)]
    return _giver_and_souvenir(ctx, 5) + items + [_task(ctx, 5, "AT_IssueTask_YQ_YN", 11)]


def slider_nodes(ctx):
    stops, fields = [], {}
    for track in range(4):
        names = [f"yn_stop_{track}_{k}" for k in range(8)]
        stops += [citylayout.sprite_node(ctx, n, n, fa.STOP, [1, 1, 1, 1], places.stop(track, k),
                                         order=9) for k, n in enumerate(names)]
        fields[f"pos{track + 1}"] = [ctx.ref(n) for n in names]
    sliders = [LAYOUT.task_item(ctx, 6, i, places.stop(i, places.SLIDER_START[i]), "滑块")
               for i in range(4)]
    return (_giver_and_souvenir(ctx, 6) + [{"name": "yn_tracks", "children": stops}] + sliders
            + [_task(ctx, 6, "AT_IssueTask_LHHLS_YN", 4, fields)])


def pick_nodes(ctx):
    items = [LAYOUT.task_item(ctx, 7, i, p, "银镯") for i, p in enumerate(places.BRACELETS)]
    return _giver_and_souvenir(ctx, 7) + items + [_task(ctx, 7, "AT_IssueTask_JCZB_YN", 3)]


def forest_nodes(ctx):
    items = [LAYOUT.task_item(ctx, 8, i, p, "松茸" if i < 12 else "毒蘑菇")
             for i, p in enumerate(places.FOREST)]
    return _giver_and_souvenir(ctx, 8) + items + [_task(ctx, 8, "AT_IssueTask_SL_YN", 15)]


def pot_nodes(ctx):
    items = [LAYOUT.task_item(ctx, 13, i, p, "陶土") for i, p in enumerate(places.CLAY)]
    pots = [citylayout.sprite_node(ctx, f"yn_pot_{k}", f"yn_pot_{k}", fa.POT, [1, 1, 1, 1], p,
                                   active=False) for k, p in enumerate(places.POTS)]
    t = _task(ctx, 13, "AT_IssueTask_DYTT_YN", 4,
              {"shaguo": [ctx.ref(f"yn_pot_{k}") for k in range(4)]})
    return _giver_and_souvenir(ctx, 13) + items + pots + [t]


def nodes(ctx):
    return (homework_nodes(ctx) + banquet_nodes(ctx) + slider_nodes(ctx) + pick_nodes(ctx)
            + forest_nodes(ctx) + pot_nodes(ctx))

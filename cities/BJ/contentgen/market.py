"""Beijing's market: the chef's item list (slot 6), the scissors with their
knock-offs (slot 8) and the painter's one-stroke drawing (slot 3, panel
tc_5, gameID 5) and the young man's chain of five persons (slot 7).

Taps (object names; all scene roots):
  item list: giver_6; the dishes item_6_<i> (i = 0 douzhi, 1 roast duck,
    2 candied haws, 3 noodles), any order; then giver_6 for the reward
    bubble and souvenir_6.
  scissors: giver_8; the true scissors item_8_0 and item_8_1; the
    knock-offs decoy_8_0 and decoy_8_1 say their line and fail the attempt
    (the try-again ad resumes the search); then giver_8 and souvenir_8.
  one-stroke drawing: giver_3 brings out the easel bjzt_easel (main/content),
    which opens tc_5. In it press TC_Game3_BJZT_BJ/main/node_<n> in the
    order of WIN_PATH (17 taps; each step removes the line it runs along,
    the sixteenth removal wins); the panel closes after the success pop-up
    and giver_3 holds the souvenir: tap it, then souvenir_3. A step with
    no line left between the two nodes fails; main/btn_Skip skips by ad.
  chain of persons: giver_7; then item_7_0 .. item_7_4 in this order (each
    says who to ask next, the glow moves on; a person tapped out of turn
    only speaks, tapping the last one reached again repeats the step); the
    fifth, the shoe shop item_7_4, completes the task 1 s later; then
    giver_7 for the reward bubble and souvenir_7.
"""
import math

import citylayout
from citylayout import at, image, text, ui

from . import config
from . import market_art as mart
from ._layout import LAYOUT, task

_v = citylayout._v
ART = LAYOUT.art

# ---- the item list (slot 6) ------------------------------------------------------------

LIST_GIVER = (-2.1, -6)
# Item i in the order of the task's counters (the request names 1, 0, 3, 2).
DISHES = [("豆汁", (-9.4, -1.25)), ("烤鸭", (7.5, -3)), ("糖葫芦", (-3.75, 4)),
          ("炸酱面", (-15, 4))]

# ---- the scissors (slot 8) ---------------------------------------------------------------

SCISSORS_GIVER = (2.2, -6)
SCISSORS = [("王麻子剪刀", (15, -3)), ("王麻子剪刀", (3.75, 4))]
KNOCK_OFFS = [((13.1, -1.25), "我是汪麻子，不是王麻子！"), ((5.6, 2.2), "看清楚，我是王麻了剪刀。")]
KNOCK_OFF_NAME = "汪麻子剪刀"

# ---- the one-stroke drawing (slot 3) -------------------------------------------------------

PAINTER = (-8.55, -6)
EASEL_AT = (-3.75, -3)
# Panel pixels of the ten nodes, and the sixteen lines (id = index) between
# them: nodes 6 and 8 are the two of odd degree, so a stroke runs from one
# to the other.
NODES = [(-240, 200), (0, 240), (240, 200), (-240, 40), (-80, 60), (80, 60), (240, 40),
         (-240, -150), (0, -190), (240, -150)]
LINES = [(0, 1), (1, 2), (0, 3), (2, 6), (3, 7), (6, 9), (7, 8), (8, 9), (1, 4), (1, 5), (4, 5),
         (3, 4), (5, 6), (4, 8), (5, 8), (3, 8)]
WIN_PATH = [6, 2, 1, 0, 3, 7, 8, 9, 6, 5, 1, 4, 5, 8, 4, 3, 8]
NODE_SCALE = 1.1  # the game's resting scale


def _check_graph():
    """Ten nodes, sixteen lines, and WIN_PATH runs along every line once."""
    assert len(NODES) == 10 and len(LINES) == 16
    steps = sorted(tuple(sorted(p)) for p in zip(WIN_PATH, WIN_PATH[1:]))
    assert steps == sorted(tuple(sorted(line)) for line in LINES), "WIN_PATH is no one-stroke path"


# ---- the chain of five persons (slot 7) ----------------------------------------------------

CHAIN_GIVER = (0.05, -6)
# The persons in the chain's order, with their own lines; the last is the shop.
CHAIN_PERSONS = [("晨练大叔", (11.25, -3), "早上打打太极，身子骨硬朗。"),
                 ("李大爷", (-11.25, 4), "我这画眉鸟叫得可好听了。"),
                 ("蜘蛛人", (11.25, 0.5), "擦玻璃得系好安全绳。"),
                 ("广场舞大妈", (0, 4), "跳起来，动起来，身体好！"),
                 ("布鞋店", (1.9, 5.8), "百年老店，手工纳的千层底。")]
PERSON_BOX = (0.9, 1.4)  # a person's tap box, in world units
SHOP_BOX = (1.2, 0.9)


def _task(ctx, slot, type_, items, extra=None):
    return task(ctx, slot, type_, extra, items)


def item_list_nodes(ctx):
    items = [LAYOUT.item(ctx, 6, i, _v(*pos), name) for i, (name, pos) in enumerate(DISHES)]
    names = [f"item_6_{i}" for i in range(len(DISHES))]
    return (LAYOUT.giver_and_souvenir(ctx, 6, LIST_GIVER) + items +
            [_task(ctx, 6, "AT_IssueTask_BJMRL_BJ", names)])


def scissors_nodes(ctx):
    items = [LAYOUT.item(ctx, 8, i, _v(*pos), name) for i, (name, pos) in enumerate(SCISSORS)]
    decoys = []
    for k, (pos, line) in enumerate(KNOCK_OFFS):
        decoys.append(citylayout.element(ctx, f"decoy_8_{k}", "AT_TaskItem", _v(*pos),
                                         config.item_fields(KNOCK_OFF_NAME, line),
                                         ART.item(KNOCK_OFF_NAME), (0.6, 0.6), scale=0.9,
                                         box=(0.4, 0.4)))
    return (LAYOUT.giver_and_souvenir(ctx, 8, SCISSORS_GIVER) + items + decoys +
            [_task(ctx, 8, "AT_IssueTask_WMZJD_BJ", [f"item_8_{i}" for i in range(len(SCISSORS))],
                   {"fadeScissor": [ctx.ref(f"decoy_8_{k}") for k in range(len(KNOCK_OFFS))]})])


def drawing_nodes(ctx):
    easel = citylayout.world_element(ctx, "bjzt_easel", "bjzt_easel", mart.EASEL, EASEL_AT,
                                     (1.2, 1.3))
    # Hidden until the painter gives the task.
    easel["children"][0]["children"][0]["active"] = False
    return (LAYOUT.giver_and_souvenir(ctx, 3, PAINTER) + [easel] +
            [_task(ctx, 3, "AT_IssueTask_BJZT_BJ", [], {
                "elementContent": ctx.ref("bjzt_easel/content"),
                "tC_Game3_BJZT_BJ": ctx.ref("tc_5")})])


def drawing_panel(ctx):
    _check_graph()
    key = "tc_5"
    lines = []
    for k, (a, b) in enumerate(LINES):
        (xa, ya), (xb, yb) = NODES[a], NODES[b]
        length = ((xb - xa) ** 2 + (yb - ya) ** 2) ** 0.5
        line = ui(f"line_{k}", [image([0.35, 0.25, 0.2, 1])],
                  rect=at((xa + xb) / 2, (ya + yb) / 2, round(length, 1), 10),
                  node_id=ctx.id(f"{key}/line{k}"))
        line["rotation"] = [0, 0, round(math.degrees(math.atan2(yb - ya, xb - xa)), 2)]
        lines.append(line)
    nodes = []
    for n, (x, y) in enumerate(NODES):
        had = [k for k, line in enumerate(LINES) if n in line]
        node = ui(f"node_{n}", [image([1, 1, 1, 1], True, mart.NODE), {"type": "Button"},
                                {"type": "BJZT_Sup_BJ", "id": ctx.id(f"{key}/sup{n}"),
                                 "fields": {"hadLines": had}}],
                  [ui("Text", [text(str(n + 1), 26, (0.3, 0.2, 0.15, 1))])], at(x, y, 70, 70),
                  node_id=ctx.id(f"{key}/node{n}"))
        node["scale"] = [NODE_SCALE, NODE_SCALE, 1]
        nodes.append(node)
    kids = [citylayout.title("一笔画", 320, 36, width=400, height=50)]
    kids += lines + nodes
    kids.append(citylayout.skip_button(ctx, key, x=0, y=-300, size=(220, 70)))
    fields = {"gameID": 5, "aT_IssueTask_BJZT_BJ": ctx.ref("task_3"),
              "mianhua": [ctx.ref(f"{key}/node{n}") for n in range(len(NODES))],
              "bJZT_Sup_BJs": [ctx.ref(f"{key}/sup{n}") for n in range(len(NODES))],
              "xian": [ctx.ref(f"{key}/line{k}") for k in range(len(LINES))],
              "skipButton": ctx.ref(key + "/skip")}
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_BJZT_BJ", fields, kids)


def chain_nodes(ctx):
    persons = []
    for i, (name, pos, line) in enumerate(CHAIN_PERSONS):
        shop = i == len(CHAIN_PERSONS) - 1
        size = SHOP_BOX if shop else PERSON_BOX
        # The hint glow starts on no one: the chain moves it along.
        fields = dict(config.item_fields(name, line), isShowTipsEffect=False)
        persons.append(citylayout.element(ctx, f"item_7_{i}", "AT_TaskItem_LBJBX_BJ", _v(*pos),
                                          fields, mart.PERSONS[name], size))
    return (LAYOUT.giver_and_souvenir(ctx, 7, CHAIN_GIVER) + persons +
            [_task(ctx, 7, "AT_IssueTask_LBJBX_BJ",
                   [f"item_7_{i}" for i in range(len(CHAIN_PERSONS))])])


def nodes(ctx):
    return item_list_nodes(ctx) + scissors_nodes(ctx) + drawing_nodes(ctx) + chain_nodes(ctx)


def panel_nodes(ctx):
    return [drawing_panel(ctx)]

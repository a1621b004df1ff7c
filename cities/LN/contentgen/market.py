"""Liaoning's market: the shopping sum (slot 3), the dice walk (slot 4) and
the herb list (slot 5).

Taps (object names; scene roots; "X" means X/main/content):
  shopping (slot 3): giver_3 gives the task; after its bubble and the
    count-down pop-up the goods item_3_<k> can be picked for 30 s (prices
    by k: 12.5, 8, 10.5, 19, 6.5, 13; 12.5 and 19 make 31.5); the labels
    stand in lsdlb_canvas (timer, sum, price); lsdlb_canvas/btn_Skip
    skips by ad.
  dice walk (slot 4): giver_4 (the child) gives the task and stands on
    square cm_pos_<p> ("pos" in the city's record); item_4_0 is the die:
    each tap throws it once the task is given.
  herbs (slot 5): giver_5 gives the task; item_5_<i> is a specimen of herb
    i / 2 (ginseng, asarum, schisandra, gastrodia, hawthorn, lantern).
"""
import citylayout
from citylayout import at, button, text, ui

from . import market_art as ma
from . import places
from ._layout import LAYOUT, task

DARK = (0.25, 0.2, 0.15, 1)
SKIP = [0.93, 0.55, 0.2, 1]

GOODS = ["白菜", "土豆", "萝卜", "黄瓜", "茄子", "大葱"]
PRICES = [12.5, 8, 10.5, 19, 6.5, 13]
HERBS = ["人参", "细辛", "五味子", "天麻", "山楂", "锦灯笼"]


def _task(ctx, slot, type_, items, extra=None, giver_pos=None):
    return (LAYOUT.giver_and_souvenir(ctx, slot, giver_pos or places.giver(slot))
            + [task(ctx, slot, type_, extra, items)])


def _label(ctx, name, y, size=30):
    return ui(name, [{"type": "Text", "id": ctx.id(f"lsdlb_{name}"), "fields": {
        "text": "", "fontSize": size, "alignment": 4, "color": list(DARK),
        "raycastTarget": False}}], rect=at(0, y, 300, 50), node_id=ctx.id(f"lsdlb_{name}#node"))


def shopping_nodes(ctx):
    items = []
    for k, (name, pos) in enumerate(zip(GOODS, places.GOODS)):
        items.append(LAYOUT.task_item(ctx, 3, k, pos, name, type_="AT_TaskItem_LSDLB_LN",
                                      extra={"price": PRICES[k]}))
    skip = button("btn_Skip", at(260, 0, 200, 60), SKIP, ctx.ref("task_3"), "OnClickSkipButton",
                  "看广告跳过", node_id=ctx.id("lsdlb_skip"), active=False)
    labels = [ui("caption", [text("合计", 24, DARK)], rect=at(-120, 0, 80, 40)),
              _label(ctx, "sum", 0), _label(ctx, "timer", 60), _label(ctx, "price", 140), skip]
    canvas = citylayout.world_canvas(ctx, "lsdlb_canvas", places.GOODS_CANVAS, labels)
    return _task(ctx, 3, "AT_IsuueTask_LSDLB_LN", [f"item_3_{k}" for k in range(6)], {
        "timer": ctx.ref("lsdlb_timer"), "price": ctx.ref("lsdlb_price"),
        "sum": ctx.ref("lsdlb_sum"), "skipBtn": ctx.ref("lsdlb_skip")}) + items + [canvas]


def dice_nodes(ctx):
    squares = [citylayout.sprite_node(ctx, f"cm_pos_{p}", f"cm_pos_{p}",
                                      ma.LAST_SQUARE if p == 9 else ma.SQUARE, (1, 1, 1, 1),
                                      pos, order=4) for p, pos in enumerate(places.SQUARES)]
    die = LAYOUT.task_item(ctx, 4, 0, places.DIE, "骰子")
    # The die's face is its own picture.
    die_face = ctx.ref("item_4_0/sr")
    task = _task(ctx, 4, "AT_IssueTask_CM_LN", ["item_4_0"], {
        "pos": [ctx.ref(f"cm_pos_{p}") for p in range(10)], "dot": list(ma.FACES),
        "spriteRenderer": die_face, "player": ma.WALKING, "startPlayer": ma.ARRIVED},
        giver_pos=places.SQUARES[0])
    return task + [die] + squares


def herb_nodes(ctx):
    items = [LAYOUT.task_item(ctx, 5, i, pos, HERBS[i // 2])
             for i, pos in enumerate(places.HERBS)]
    return _task(ctx, 5, "AT_IssueTask_XYYD_LN", [f"item_5_{i}" for i in range(12)]) + items


def nodes(ctx):
    return shopping_nodes(ctx) + dice_nodes(ctx) + herb_nodes(ctx)

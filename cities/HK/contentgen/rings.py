"""Hong Kong's rings of numbered balls (slot 1, AT01_JXJ_HK; panel tc_6,
TC6_AT1_HK, gameID 6).

Tap guide: giver_1 (-12.86, -6) gives the task; then rings_box_1
(-12.86, -3.2) shows and opens tc_6. In it main/btn_Left turns the left
ring one step (leftArray: position i takes the ball of i + 1), main/btn_Right
the right ring, and a tap on either ball at the meeting point
(main/left/qiu_L_5 or main/right/qiu_R_5) swaps those two. From the start
the moves S L L S R S L S L R R S R R S L S R R S R S L S R R (L left, R
right, S swap), each after the last has ended (0.25 s), put 2 6 5 10 7 on
the left and 4 1 8 9 3 on the right: the success pop-up, the panel closes,
and giver_1 holds the souvenir. main/btn_Skip skips by ad.
"""
import math

import citylayout
from citylayout import WHITE, at, button, image, label, prop, skip_button, text_comp, ui

from . import props_art as pa
from ._layout import LAYOUT, task

GIVER_AT = (-12.86, -6)
BOX_AT = (-12.86, -3.2)
KEY = "tc_6"
LEFT0 = [2, 1, 0, 3, 4, 5]
RIGHT0 = [6, 7, 8, 11, 10, 9]
TARGETS_L = [2, 6, 5, 10, 7]
TARGETS_R = [4, 1, 8, 9, 3]
RING_X, RADIUS, BALL = 125, 100, 50
# The moves that solve the start, for the tap guide and the tests.
SOLUTION = "SLLSRSLSLRRSRRSLSRRSRSLSRR"


def _angle(side, i):
    """Where position i of a ring stands (degrees): a left turn of -60 carries
    position i + 1 onto i, a right turn of +60 likewise; position 5 of each
    faces the other ring."""
    return 60 + 60 * i if side == "L" else 120 - 60 * i


def _ball(ctx, side, i, value):
    name = f"qiu_{side}_{i}"
    a = math.radians(_angle(side, i))
    x, y = round(RADIUS * math.cos(a), 1), round(RADIUS * math.sin(a), 1)
    return _ball_node(ctx, name, x, y, value)


def _ball_node(ctx, name, x, y, value, active=True):
    img = ui("img_Qiu", [image(WHITE, True, pa.BALLS[value])], rect=at(0, 0, BALL, BALL))
    comps = [{"type": "Button", "id": ctx.id(f"{KEY}/{name}/btn")},
             {"type": "TC6_AT1_Qiu_HK", "id": ctx.id(f"{KEY}/{name}"),
              "fields": {"btn_Click": ctx.ref(f"{KEY}/{name}/btn"), "index": value}}]
    return ui(name, comps, [img], rect=at(x, y, BALL, BALL), active=active)


def nodes(ctx):
    box = prop(ctx, "rings_box_1", BOX_AT, pa.RING_BOX, (1, 1))
    box["children"][0]["children"][0]["active"] = False  # shown once the task runs
    t = task(ctx, 1, "AT01_JXJ_HK", {"eleTc": ctx.ref("rings_box_1/content"),
                                     "tc": ctx.ref(KEY)})
    return LAYOUT.giver_and_souvenir(ctx, 1, GIVER_AT) + [box, t]


def panel_nodes(ctx):
    targets = []
    for row, (name, values, y) in enumerate((("左", TARGETS_L, 240), ("右", TARGETS_R, 190))):
        targets.append(label(f"target_label_{row}", name + "：", -230, y, 80, 44))
        for i, v in enumerate(values):
            k = row * 5 + i
            targets.append(citylayout.ui(f"target_{k}", [text_comp(ctx, f"{KEY}/target_{k}", str(v),
                                                                   28)],
                                         rect=at(-150 + 70 * i, y, 60, 44)))
    rings = []
    for side, values, x in (("L", LEFT0, -RING_X), ("R", RIGHT0, RING_X)):
        back = ui("back", [image([0.8, 0.75, 0.6, 1], sprite=pa.RING)],
                  rect=at(0, 0, 2 * RADIUS + 20, 2 * RADIUS + 20))
        balls = [_ball(ctx, side, i, v) for i, v in enumerate(values)]
        rings.append(ui("left" if side == "L" else "right", None, [back] + balls,
                        rect=at(x, -10, 2 * RADIUS, 2 * RADIUS),
                        node_id=ctx.id(f"{KEY}/ring_{side}")))
    # The stand-ins of a swap, over the two meeting balls.
    meet = RING_X - RADIUS
    mid = ui("mid", None, [_ball_node(ctx, "qiu_M_0", -meet, 0, 0, active=False),
                           _ball_node(ctx, "qiu_M_1", meet, 0, 0, active=False)],
             rect=at(0, -10, 2 * meet, BALL), node_id=ctx.id(f"{KEY}/ring_M"))
    kids = [citylayout.ui("title", [citylayout.text("转动两圈球，排成上面的数字", 30,
                                                   (0.2, 0.2, 0.25, 1))],
                          rect=at(0, 310, 620, 56))]
    kids += targets + rings + [
        mid,
        button("btn_Left", at(-125, -190, 150, 64), [0.3, 0.5, 0.8, 1], ctx.ref(KEY), "Z_ClickLeft",
               "左圈转"),
        button("btn_Right", at(125, -190, 150, 64), [0.3, 0.5, 0.8, 1], ctx.ref(KEY),
               "Z_ClickRight", "右圈转"),
        skip_button(ctx, KEY, x=0, y=-280, active=True),
    ]
    return [LAYOUT.panel_shell(ctx, KEY, "TC6_AT1_HK", {
        "gameID": 6, "txt_Target": [ctx.ref(f"{KEY}/target_{k}") for k in range(10)],
        "sprites": list(pa.BALLS),
        "leftQius": [ctx.ref(f"{KEY}/qiu_L_{i}") for i in range(6)],
        "rightQius": [ctx.ref(f"{KEY}/qiu_R_{i}") for i in range(6)],
        "midQius": [ctx.ref(f"{KEY}/qiu_M_{i}") for i in range(2)],
        "trans_LeftCicle": ctx.ref(f"{KEY}/ring_L"), "trans_RightCicle": ctx.ref(f"{KEY}/ring_R"),
        "trans_MidCicle": ctx.ref(f"{KEY}/ring_M"), "skip": ctx.ref(KEY + "/skip"),
        "task": ctx.ref("task_1")}, kids)]

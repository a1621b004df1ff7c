"""The rice terraces' games: the ball throw (slot 0, panel tc_0, gameID 0),
the one-stroke drawing (slot 1, panel tc_1, gameID 1) and the carrying pole
(slot 10).

Taps (object names):
  ball throw: task_0/TT_XiuQiuLou/main/content opens tc_0 at any time; in
    it main/giver_0 (main/content) gives the task and the aim starts: the
    lines main/lines/line_<k> light in turn 0, 1, 2, 0, ... every 0.8 s.
    Press main/btn_Throw while main/lines/line_1 shows (the man with the
    red flower, rightMan 1: 0.8 s to 1.6 s after the grant, then every
    2.4 s); 1 s later the task completes: tap giver_0
    again for the reward bubble and souvenir_0 (the panel's close button
    works again once it is taken). Another line fails, with a retry.
  one-stroke: task_1/giver_1 gives the task; then
    task_1/TT_HuaBan/main/content opens tc_1; in it press
    main/points/point_<p> for p = 1, 2, ..., 18 in that order (any stroke
    through every point once ending at 18 wins); after the success pop-up
    (1.5 s) the panel closes and giver_1 holds the souvenir: tap it again,
    then souvenir_1 in its bubble. main/btn_Skip skips by ad.
  carrying pole: task_10/giver_10 gives the task; tap giver_10 once more
    (the request replays), then three times more, each after the previous
    line has gone (2.5 s); after the third the task completes: tap giver_10
    for the reward bubble and souvenir_10.
"""
import math

import citylayout
from citylayout import at, button, image, text, ui

from . import games_art as ga
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]


def _title(label):
    return citylayout.title(label, size=32, color=DARK, width=600)


def _task(ctx, slot, type_, fields, children, items=()):
    return task(ctx, slot, type_, fields, items, children=children)


def _segment(name, a, b, width, colour, sprite, active=True, node_id=None):
    """A straight UI bar from a to b (panel pixels)."""
    (xa, ya), (xb, yb) = a, b
    length = math.hypot(xb - xa, yb - ya)
    n = ui(name, [image(colour, sprite=sprite)], rect=at((xa + xb) / 2, (ya + yb) / 2,
                                                         round(length, 1), width),
           active=active, node_id=node_id)
    n["rotation"] = [0, 0, round(math.degrees(math.atan2(yb - ya, xb - xa)), 2)]
    return n


# ---- the ball throw (slot 0) ---------------------------------------------------------------

TOWER_AT = (-15, -3)
SOUVENIR_0_AT = (-15, -6)
MEN_X, MEN_Y = [-190, 0, 190], 150
RIGHT_MAN = 1
BALL_AT = (0, -170)


def ball_nodes(ctx):
    tower = citylayout.world_element(ctx, "xq_tower", "TT_XiuQiuLou", ga.TOWER, TOWER_AT,
                                     (1.2, 1.4), {"type": "IElmement", "id": ctx.id("xq_tower")})
    sou = LAYOUT.world_souvenir(ctx, 0, SOUVENIR_0_AT, top=True)
    return [_task(ctx, 0, "AT_IssueTask_XQ_TT", {
        "entryButton": ctx.ref("xq_tower/content"), "tc_comp": ctx.ref("tc_0")}, [tower, sou])]


def ball_panel(ctx):
    key = "tc_0"
    men = [ui(f"man_{k}", [image(WHITE, sprite=ga.RIGHT_MAN if k == RIGHT_MAN else ga.MAN)],
              rect=at(x, MEN_Y, 90, 140)) for k, x in enumerate(MEN_X)]
    lines = [_segment(f"line_{k}", BALL_AT, (x, MEN_Y - 70), 12, [0.95, 0.3, 0.25, 1], ga.AIM,
                      active=False, node_id=ctx.id(f"{key}/line_{k}"))
             for k, x in enumerate(MEN_X)]
    clips = {"animations": [{"name": f"ball{k + 1}", "duration": 1.0, "repeatCount": 1}
                            for k in range(len(MEN_X))]}
    ball = ui("ballPos", None, [ui("ball", [image(WHITE, sprite=ga.BALL),
                                            {"type": "ClipPlayer", "id": ctx.id(key + "/ball"),
                                             "fields": {"clips": clips}}],
                                   rect=at(0, 0, 60, 60))], rect=at(BALL_AT[0], BALL_AT[1], 60, 60))
    throw = button("btn_Throw", at(190, -250, 200, 70), [0.3, 0.55, 0.35, 1], label="抛绣球",
                   comp_id=ctx.id(key + "/throw"))
    kids = [_title("把绣球抛给戴红花的阿哥"), ui("men", None, men),
            ui("lines", None, lines), ball, throw, LAYOUT.panel_giver(ctx, 0, -260, -200)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_XiuQiu_TT", {
        "gameID": 0, "lines": [ctx.ref(f"{key}/line_{k}") for k in range(len(MEN_X))],
        "click_btn": ctx.ref(key + "/throw"), "ball": ctx.ref(key + "/ball"),
        "rightMan": RIGHT_MAN}, kids, tap_elements=True)


# ---- the one-stroke drawing (slot 1) ---------------------------------------------------------

GIVER_1_AT = (-12.85, -6)
BOARD_AT = (-11.25, -3)
# The figure on a grid of 6 columns by 4 rows: (column, row) of the start
# and of points 1..18.
GRID = [(5, 2), (5, 3), (4, 2), (3, 3), (2, 1), (3, 1), (3, 2), (4, 1), (5, 1), (4, 0), (3, 0),
        (2, 0), (1, 1), (0, 1), (0, 2), (0, 3), (1, 3), (1, 2), (2, 2)]
# Line l joins JOINS[l]; 0 is the start. Lines 0..17 are the stroke 1..18.
JOINS = [(0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 7), (7, 8), (8, 9), (9, 10),
         (10, 11), (11, 12), (12, 13), (13, 14), (14, 15), (15, 16), (16, 17), (17, 18),
         (16, 18), (14, 17), (12, 14), (4, 12), (4, 10), (5, 10), (7, 9), (2, 8), (0, 8), (0, 2)]


def _px(node):
    c, r = GRID[node]
    return (-275 + 110 * c, -190 + 125 * r)


def drawing_nodes(ctx):
    board = citylayout.world_element(ctx, "dmch_board", "TT_HuaBan", ga.BOARD, BOARD_AT,
                                     (1.1, 1.1), {"type": "IElmement", "id": ctx.id("dmch_board")})
    return [_task(ctx, 1, "AT_IssueTask_DMCH_TT", {
        "entry_btn": ctx.ref("dmch_board/content")},
        [LAYOUT.giver(ctx, 1, _v(*GIVER_1_AT)), board, LAYOUT.souvenir(ctx, 1, _v(*GIVER_1_AT))])]


def drawing_panel(ctx):
    key = "tc_1"
    guides = [_segment(f"guide_{l}", _px(a), _px(b), 6, [0.6, 0.5, 0.4, 0.5], ga.GUIDE)
              for l, (a, b) in enumerate(JOINS)]
    strokes = [_segment(f"line_{l}", _px(a), _px(b), 12, [0.8, 0.15, 0.1, 1], ga.STROKE,
                        active=False, node_id=ctx.id(f"{key}/line_{l}"))
               for l, (a, b) in enumerate(JOINS)]
    dots = [ui("start", [image(WHITE, sprite=ga.START)], rect=at(*_px(0), 60, 60))]
    dots += [ui(f"dot_{p}", [image(WHITE, sprite=ga.DOT)], rect=at(*_px(p), 30, 30))
             for p in range(1, 19)]
    points = []
    for p in range(1, 19):
        # Child 0 the visited mark; the button's own image the candidate marker.
        mark = ui("mark", [image(WHITE, sprite=ga.VISITED)], rect=at(0, 0, 40, 40), active=False)
        label = ui("Text", [text(str(p), 22, DARK)], rect=at(0, -42, 50, 30))
        points.append(ui(f"point_{p}", [image(CLEAR, True, ga.MARKERS[0]),
                                        {"type": "Button", "id": ctx.id(f"{key}/p{p}")}],
                         [mark, label], rect=at(*_px(p), 70, 70)))
    skip = citylayout.skip_button(ctx, key, x=0, y=-300, size=(220, 70))
    kids = [_title("一笔画完所有的点，最后停在18"), ui("guides", None, guides),
            ui("lines", None, strokes), ui("dots", None, dots), ui("points", None, points), skip]
    return LAYOUT.panel_shell(ctx, key, "AT_Game1_DMCH_TT", {
        "gameID": 1, "point_btns": [ctx.ref(f"{key}/p{p}") for p in range(1, 19)],
        "tranform_lines": [ctx.ref(f"{key}/line_{l}") for l in range(len(JOINS))],
        "taskComp": ctx.ref("task_1"), "skip_button": ctx.ref(key + "/skip"),
        "btn_imgs": list(ga.MARKERS)}, kids)


# ---- the carrying pole (slot 10) ---------------------------------------------------------------

GIVER_10_AT = (6.5, -6)


def pole_nodes(ctx):
    giver = LAYOUT.giver(ctx, 10, _v(*GIVER_10_AT))
    on_back = citylayout.element(ctx, "item_10_0", "AT_TaskItem", _v(6.95, -5.7),
                                 LAYOUT.item_fields("扁担"), ga.POLE_ON_BACK, (0.4, 1),
                                 box=(0.4, 0.8))
    pole = citylayout.sprite_node(ctx, "biandan", "TT_BianDan", ga.POLE, (1, 1, 1, 1),
                                  (7.6, -6.3), order=12, active=False, scale=(1, 1))
    # The pole on his back shows only while the task runs: once noticed he
    # carries it (biandan), on later visits too.
    return [_task(ctx, 10, "AT_IssueTask_MB_TT", {"biandan": ctx.ref("biandan"),
                                                          "isHideEleWhenFinish": True},
                  [giver, on_back, pole, LAYOUT.souvenir(ctx, 10, _v(*GIVER_10_AT))],
                  items=["item_10_0"])]


def nodes(ctx):
    return ball_nodes(ctx) + drawing_nodes(ctx) + pole_nodes(ctx)


def panel_nodes(ctx):
    return [ball_panel(ctx), drawing_panel(ctx)]

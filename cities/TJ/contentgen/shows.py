"""Tianjin's shows: the crosstalk order (slot 4, panel tc_10, gameID 10) and
the counting show (slot 7, panel tc_12, gameID 12).

Taps (object names; "X" means X/main/content; bubbles are UI buttons on
the world canvases xh_bubbles and pyxr_bubbles):
  crosstalk (slot 4): giver_4 at (-4.8, -6) gives the task; the clue
    performers item_4_7, item_4_5, item_4_4, item_4_2 then say the order of
    the acts. A tap on item_4_0 or item_4_1 opens both bubble sets
    (xh_bubbles/bubble_0_<k> over item_4_0 and, 0.5 s later,
    xh_bubbles/bubble_1_<k> over item_4_1; bubble index c * 4 + k). Tap in
    this order, 0.4 s apart: bubble_0_2, bubble_1_3, bubble_0_1,
    bubble_1_1, bubble_0_3, bubble_1_0, bubble_0_0, bubble_1_2 (sing,
    imitate, tell, tease, each twice); the flower xh_flower glides in
    (0.8 s): tap it, and after the success pop-up giver_4 and souvenir_4. A
    wrong bubble: everybody says 吁——, failure pop-up (2025), try-again
    (2024). xh_poster opens the poster panel tc_10.
  counting show (slot 7): until the tile puzzle's souvenir (slot 11) is
    taken, giver_7 only talks and the ticket box pyxr_box hides; taking
    that souvenir shows the box, whose tap (or giver_7's on later visits)
    gives the task. 1.5 s later round 0 starts: the figures cross the stage
    (4, 6, 7, 7 s), the child item_7_0 calls, the parent answers, the child
    asks, and 7 s after the crossing the number bubbles open: the father's
    pyxr_bubbles/father_<k> in rounds 0 and 1, the mother's (item_7_1)
    pyxr_bubbles/mother_<k> in rounds 2 and 3. Right: round 0 father_1 (4),
    round 1 father_0 (1), round 2 mother_2 (2), round 3 mother_1 (5); each
    reply takes 1.5 s before the next round. After the fourth the success
    pop-up; then giver_7 and souvenir_7. A wrong number: failure pop-up
    (2039), try-again (2038) replays from round 0 with more time.
    pyxr_poster opens the poster panel tc_12.
"""
import citylayout
from citylayout import at, image, text, ui

from . import config
from . import props_art as pa
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]

# ---- the crosstalk order (slot 4) -------------------------------------------------

XH_GIVER_AT = (-4.8, -6)
XH_X0, XH_DX, XH_Y = -4.0, 1.1, -1.8
XH_LINES = ["我是逗哏的！", "我是捧哏的！", "今天这场可热闹。", "我来凑个热闹。", "都听我的。",
            "别着急，慢慢来。", "我就爱听相声。", "好！"]
XH_BUBBLE_Y = [-0.5, 0.3]   # the two rows of each carrier's four bubbles
XH_BUBBLE_X = [(-4.85, -3.95), (-2.95, -2.05)]  # their columns, by carrier
XH_FLOWER_ROOT = (0.5, 1.2)  # its local units are hundredths: it glides to (-3.4, -147)
XH_FLOWER_START = (0, 150)
XH_POSTER_AT = (4.9, -0.6)
XH_CLOSED_AT = (4.9, 0.9)


def _performer_x(i):
    return round(XH_X0 + XH_DX * i, 2)


def _xh_bubble(ctx, c, k):
    name = f"xh_b_{c}_{k}"
    x = XH_BUBBLE_X[c][k % 2]
    y = XH_BUBBLE_Y[k // 2]
    b = ui(f"bubble_{c}_{k}", [image(WHITE, True, pa.XH_BUBBLES[c][k]),
                               {"type": "Button", "id": ctx.id(name + "/btn")}],
           rect=at(round(x, 2), y, 80, 60), node_id=ctx.id(name))
    b["components"][1]["id"] = ctx.id(name + "/img")
    b["scale"] = [0, 0, 0]
    return b


def _performer(ctx, i):
    name = f"item_4_{i}"
    fields = dict(config.item_fields("演员", XH_LINES[i]))
    if i < 2:
        fields["paopao"] = [ctx.ref(f"xh_b_{i}_{k}") for k in range(4)]
        fields["paopaoBtn"] = [ctx.ref(f"xh_b_{i}_{k}/btn") for k in range(4)]
        fields["paopaoImg"] = [ctx.ref(f"xh_b_{i}_{k}/img") for k in range(4)]
    node = citylayout.element(ctx, name, "AT_TaskItem_XH_TJ", _v(_performer_x(i), XH_Y), fields,
                              LAYOUT.art.item("演员"), (0.6, 0.6), scale=0.9, box=(0.5, 0.5))
    return citylayout.content_ids(ctx, node, name)


def crosstalk_nodes(ctx):
    stage = citylayout.sprite_node(ctx, "xh_stage", "xh_stage", pa.XH_STAGE, (1, 1, 1, 1),
                                   (0, -1.6), order=6, scale=(3, 1.2))
    bubbles = citylayout.world_canvas(ctx, "xh_bubbles", (0, 0),
                           [_xh_bubble(ctx, c, k) for c in range(2) for k in range(4)], unit=1)
    flower = citylayout.element(ctx, "xh_flower", "AT_TaskItem", _v(*XH_FLOWER_START),
                                config.item_fields("花"), LAYOUT.art.item("花"), (0.6, 0.6))
    flower["scale"] = [100, 100, 1]
    flower_root = {"name": "xh_flowerRoot", "position": _v(*XH_FLOWER_ROOT),
                   "scale": [0.01, 0.01, 1], "children": [flower]}
    poster = citylayout.world_element(ctx, "xh_poster", "xh_poster", pa.XH_POSTER,
                                      XH_POSTER_AT, (0.9, 1.0))
    closed = citylayout.sprite_node(ctx, "xh_closed", "xh_closed", pa.XH_CURTAIN, (1, 1, 1, 1),
                                    XH_CLOSED_AT, active=False)
    t = task(ctx, 4, "AT_IssueTask_XH_TJ", {
        "aT_TaskItem_XH_TJs": [ctx.ref(f"item_4_{i}") for i in range(8)],
        "flower": ctx.ref("xh_flower#node"), "trigger": ctx.ref("xh_poster/content"),
        "closeButton": ctx.ref("xh_closed")}, items=8)
    return ([stage, LAYOUT.giver(ctx, 4, _v(*XH_GIVER_AT))]
            + [_performer(ctx, i) for i in range(8)]
            + [bubbles, flower_root, poster, closed, LAYOUT.souvenir(ctx, 4, _v(*XH_GIVER_AT)), t])


# ---- the counting show (slot 7) ---------------------------------------------------

PYXR_GIVER_AT = (7.2, -6)
PYXR_GIVER_LINE = "孩子最爱看这个表演了。"
PYXR_CHILD_AT = (7.2, -3.3)
PYXR_MOTHER_AT = (11, -3.3)
PYXR_LINES = ["我最会数数了！", "好好看表演哦。"]
PYXR_STAGE_AT = (9, -1.3)
# The figures of each round: how many cross, and how they look.
PYXR_CROWDS = [4, 1, 2, 5]
PYXR_BOX_AT = (5.4, -3)
PYXR_POSTER_AT = (12.9, -1.2)
PYXR_BOW_AT = (9, 0.5)
FATHER_BUBBLES_AT = [(6.3, -4.3), (7.2, -4.3), (8.1, -4.3)]
MOTHER_BUBBLES_AT = [(10.1, -2.3), (11, -2.3), (11.9, -2.3)]


def _number_bubble(ctx, who, k, pos):
    name = f"pyxr_{who}_{k}"
    label = ui("num", [dict(text("0", 40, DARK), id=ctx.id(name + "/num"))], rect=at(0, 0, 90, 60))
    b = ui(f"{who}_{k}", [image(WHITE, True, pa.PYXR_BUBBLE),
                          {"type": "Button", "id": ctx.id(name + "/btn")}], [label],
           rect=at(pos[0], pos[1], 100, 100), node_id=ctx.id(name))
    b["scale"] = [0, 0, 0.008]
    return b


def _crowd(ctx, k):
    figures = [ui(f"figure_{j}", [image(WHITE, False, pa.PYXR_FIGURES[k])],
                  rect=at(55 * j, 0, 50, 50)) for j in range(PYXR_CROWDS[k])]
    row = ui("row", None, figures, rect=at(0, 45 - 30 * k, 10, 10))
    return ui(f"part_{k}", None, [row], rect=at(100, 0, 10, 10), node_id=ctx.id(f"pyxr_part_{k}"))


def _pyxr_figure(ctx, i, pos, name):
    node_name = f"item_7_{i}"
    fields = dict(config.item_fields(name, PYXR_LINES[i]))
    if i == 1:
        fields["paopao"] = [ctx.ref(f"pyxr_mother_{k}") for k in range(3)]
        fields["paopaoNums"] = [ctx.ref(f"pyxr_mother_{k}/num") for k in range(3)]
        fields["paopaoBtn"] = [ctx.ref(f"pyxr_mother_{k}/btn") for k in range(3)]
    node = citylayout.element(ctx, node_name, "AT_TaskItem_PYXR_TJ", _v(*pos), fields,
                              LAYOUT.art.item(name), (0.6, 0.6), scale=0.9, box=(0.5, 0.5))
    return citylayout.content_ids(ctx, node, node_name)


def show_nodes(ctx):
    backdrop = ui("backdrop", [image(WHITE, False, pa.PYXR_STAGE)], rect=at(0, 0, 440, 170))
    stage = citylayout.world_canvas(ctx, "pyxr_stage", PYXR_STAGE_AT,
                         [backdrop] + [_crowd(ctx, k) for k in range(4)])
    bubbles = citylayout.world_canvas(ctx, "pyxr_bubbles", (0, 0),
                           [_number_bubble(ctx, "father", k, p)
                            for k, p in enumerate(FATHER_BUBBLES_AT)]
                           + [_number_bubble(ctx, "mother", k, p)
                              for k, p in enumerate(MOTHER_BUBBLES_AT)], unit=1)
    box = citylayout.world_element(ctx, "pyxr_box", "pyxr_box", pa.PYXR_BOX, PYXR_BOX_AT, (0.9, 0.9))
    poster = citylayout.world_element(ctx, "pyxr_poster", "pyxr_poster", pa.PYXR_POSTER,
                                      PYXR_POSTER_AT, (0.9, 1.0))
    bow = citylayout.sprite_node(ctx, "pyxr_bow", "pyxr_bow", pa.PYXR_BOW, (1, 1, 1, 1),
                                 PYXR_BOW_AT, active=False)
    t = task(ctx, 7, "AT_IssueTask_PYXR_TJ", {
        "aT_TaskItem_PYXR_TJs": [ctx.ref("item_7_0"), ctx.ref("item_7_1")],
        "movePart": [ctx.ref(f"pyxr_part_{k}") for k in range(4)],
        "paopao": [ctx.ref(f"pyxr_father_{k}") for k in range(3)],
        "paopaoBtn": [ctx.ref(f"pyxr_father_{k}/btn") for k in range(3)],
        "paopaoNums": [ctx.ref(f"pyxr_father_{k}/num") for k in range(3)],
        "trigger": ctx.ref("pyxr_poster/content"), "triggerEC": ctx.ref("pyxr_box/content"),
        "box": ctx.ref("pyxr_box#node"), "closeButton": ctx.ref("pyxr_bow")}, items=2)
    return ([stage, LAYOUT.giver(ctx, 7, _v(*PYXR_GIVER_AT), PYXR_GIVER_LINE),
             _pyxr_figure(ctx, 0, PYXR_CHILD_AT, "孩子"), _pyxr_figure(ctx, 1, PYXR_MOTHER_AT, "妈妈"),
             bubbles, box, poster, bow, LAYOUT.souvenir(ctx, 7, _v(*PYXR_GIVER_AT)), t])


# ---- the posters' panels ------------------------------------------------------------

def _poster_panel(ctx, key, comp, game_id, title, sprite):
    kids = [citylayout.title(title, 300, 36, DARK, 500),
            ui("poster", [image(WHITE, False, sprite)], rect=at(0, 0, 400, 480))]
    return LAYOUT.panel_shell(ctx, key, comp, {"gameID": game_id}, kids)


def nodes(ctx):
    return crosstalk_nodes(ctx) + show_nodes(ctx)


def panel_nodes(ctx):
    return [_poster_panel(ctx, "tc_10", "Game10_XH", 10, "相声大会", pa.XH_POSTER),
            _poster_panel(ctx, "tc_12", "Game12_PYXR_TJ", 12, "数一数", pa.PYXR_POSTER)]

"""Guangdong's games by the old street: the six-digit lock (slot 0, panel
tc_0, gameID 0), the distance path (slot 1, panel tc_1, gameID 1), the
role guess (slot 2) and the eight balls (slot 3, panel tc_2, gameID 2).

Taps (object names; "X" means X/main/content; panels under
Canvas_Panels/SceneGamePanelMananger):
  lock (slot 0): giver_0 gives the task (the door's code, 175871, in the
    request); gd_door opens Game0_JQMD_GD: press main/wheel_<k> (k 0 to 5)
    until they read 1, 7, 5, 8, 7, 1 (0.25 s apart); after the success
    pop-up the panel closes and the door goes: giver_0 for the reward and
    souvenir_0. main/btn_Skip skips by ad.
  path (slot 1): giver_1, then gd_heiban opens Game1_DWQJD_GD: press the
    dots main/points/point_<i>_<j>/marker (column i, row j, 0 to 5; the
    path starts at point_2_4 and ends at point_5_2) one after the other,
    0.4 s apart; the label main/distance shows the length. 46 wins: for
    example 1_3, 0_2, 0_1, 0_0, 1_0, 0_1, 1_1, 2_1, 3_1, 4_1, 5_2.
  roles (slot 2): giver_2 gives the task; the people item_2_0 .. item_2_2
    talk; their bubbles gd_role_<k>/bubble (over person k) take three
    picks, 0.5 s apart: bubble 2 (police), 1 (murderer), 0 (civilian).
  balls (slot 3, no giver): gd_qiujia opens Game2_WYJMX_GD at any time:
    main/ball_0 and main/ball_1 offer two of the balls not yet collected;
    each press collects one into the row main/places/place_<id>. The
    eighth shows souvenir_3 by the stand.
"""
import citylayout
from citylayout import at, image, text, ui

from . import config
from . import props_art as pa
from ._layout import LAYOUT, task
from .places import giver_at

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]


def _skip(ctx, key, method, y=-300):
    return citylayout.skip_button(ctx, key, method, x=0, y=y, active=True, size=(220, 70))


# ---- the six-digit lock (slot 0) ---------------------------------------------------

DOOR_AT = (-14, -2.6)


def lock_nodes(ctx):
    door = citylayout.world_element(ctx, "gd_door", "gd_door", pa.DOOR, DOOR_AT, (1.1, 1.5),
                                    {"type": "IElmement"})
    t = task(ctx, 0, "AT_Task00_JQMD_GD", {"ele_Door": ctx.ref("gd_door/content"),
                                                "tc": ctx.ref("tc_0")})
    return [LAYOUT.giver(ctx, 0, _v(*giver_at(0))), door,
            LAYOUT.souvenir(ctx, 0, _v(*giver_at(0))), t]


def lock_panel(ctx):
    key = "tc_0"
    wheels = []
    for k in range(6):
        name = f"{key}/wheel{k}"
        w = ui(f"wheel_{k}", [image(WHITE, True, pa.DIGITS[0]), {"type": "Button", "id": ctx.id(name + "/btn")},
                              {"type": "Game0_Answer_JQMD_GD", "id": ctx.id(name), "fields": {
                                  "img_Value": ctx.ref(name + "/img"),
                                  "btn_OnClick": ctx.ref(name + "/btn")}}],
               rect=at(-250 + 100 * k, 40, 80, 100))
        w["components"][1]["id"] = ctx.id(name + "/img")
        wheels.append(w)
    kids = [citylayout.title("密码门", y=300, size=36, color=DARK, width=400),
            ui("hint", [text("点数字转到门上的密码", 24, DARK)], rect=at(0, 220, 500, 40))] + wheels
    kids.append(_skip(ctx, key, "Z_BtnClick_Skip"))
    return LAYOUT.panel_shell(ctx, key, "Game0_JQMD_GD", {
        "gameID": 0, "answer": [ctx.ref(f"{key}/wheel{k}") for k in range(6)],
        "sprites": list(pa.DIGITS), "task": ctx.ref("task_0"),
        "obj_Skip": ctx.ref(key + "/skip")}, kids)


# ---- the distance path (slot 1) -----------------------------------------------------

BOARD_AT = (-11.5, -2.6)
GRID_STEP = 100
X_POS = [-250 + GRID_STEP * i for i in range(6)]
Y_POS = [-300 + GRID_STEP * j for j in range(6)]


def path_nodes(ctx):
    board = citylayout.world_element(ctx, "gd_heiban", "gd_heiban", pa.BLACKBOARD, BOARD_AT,
                                     (1.4, 1.0), {"type": "IElmement"})
    t = task(ctx, 1, "AT_Task01_DWQJD_GD", {"ele_HeiBan": ctx.ref("gd_heiban/content"),
                                                 "game": ctx.ref("tc_1")})
    return [LAYOUT.giver(ctx, 1, _v(*giver_at(1))), board,
            LAYOUT.souvenir(ctx, 1, _v(*giver_at(1))), t]


def path_panel(ctx):
    key = "tc_1"
    marker = ui("marker", [image(WHITE, True, pa.DOT), {"type": "Button", "id": ctx.id(key + "/dotBtn")}],
                rect=at(0, 0, 40, 40), node_id=ctx.id(key + "/marker"))
    marker["components"][0]["id"] = ctx.id(key + "/markerRect")
    dot = ui("point", [{"type": "Game1_Point_DWQJD_GD", "id": ctx.id(key + "/point"), "fields": {
        "rect_Pos": ctx.ref(key + "/markerRect"), "btn_Click": ctx.ref(key + "/dotBtn")}}],
        [marker], rect=at(0, 0, 10, 10), active=False)
    line = ui("xian", [image([0.84, 0.19, 0.19, 1], False, pa.LINE),
                       {"type": "Game1_Xian_DWQJD_GD", "id": ctx.id(key + "/xian"),
                        "fields": {"rect_Xian": ctx.ref(key + "/xianRect")}}],
              rect=at(0, 0, 3, 10), active=False)
    line["components"][0]["id"] = ctx.id(key + "/xianRect")
    lines = ui("lines", [{"type": "Game1_XianPool_DWQJD_GD", "id": ctx.id(key + "/pool"), "fields": {
        "xian": ctx.ref(key + "/xian"), "trans_XianParent": ctx.ref(key + "/lines")}}], [line],
        rect=at(0, 0, 10, 10), node_id=ctx.id(key + "/lines"))
    points = ui("points", None, [dot], rect=at(0, 0, 10, 10), node_id=ctx.id(key + "/points"))
    label = ui("distance", [dict(text("", 30, DARK), id=ctx.id(key + "/label"))],
               rect=at(0, 270, 400, 50))
    kids = [citylayout.title("连线", y=320, size=36, color=DARK, width=400), label, lines, points,
            _skip(ctx, key, "Z_BtnCLick_SkipGame", -370)]
    return LAYOUT.panel_shell(ctx, key, "Game1_DWQJD_GD", {
        "gameID": 1, "xPos": X_POS, "yPos": Y_POS, "point": ctx.ref(key + "/point"),
        "trans_PointParent": ctx.ref(key + "/points"), "pool": ctx.ref(key + "/pool"),
        "skipBtn": ctx.ref(key + "/skip"), "task": ctx.ref("task_1"),
        "txt_DisTance": ctx.ref(key + "/label"), "targetDistance": 46}, kids,
        body_rect=at(0, 40, 680, 800))


# ---- the role guess (slot 2) ---------------------------------------------------------

PEOPLE_AT = [(-8, 1.5), (-6.4, 1.5), (-4.8, 1.5)]
PEOPLE_LINES = ["我一直在茶楼里饮茶。", "我刚才在外面，什么都没看见。", "我看见他们两个吵过架。"]
BUBBLE_RISE = 1.4


def _role_bubble(ctx, k):
    name = f"gd_role_{k}"
    roles = []
    for r, sprite in enumerate(pa.ROLES):
        roles.append({"name": f"role_{r}", "position": _v(0, 0, -0.01 * (r + 1)), "components": [
            {"type": "SpriteRenderer", "id": ctx.id(f"{name}/role{r}"), "fields": {
                "sprite": sprite, "color": [1, 1, 1, 0], "sortingLayerName": "Game",
                "sortingOrder": 15}}]})
    bubble = {"name": "bubble", "position": _v(0, 0), "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": pa.BUBBLE, "sortingLayerName": "Game",
                                              "sortingOrder": 14}},
        {"type": "BoxCollider2D", "fields": {"size": [0.9, 0.9]}},
        {"type": "ElementContent", "id": ctx.id(name + "/tap")}], "children": roles,
        "scale": [0.9, 0.9, 1]}
    x, y = PEOPLE_AT[k]
    return {"name": name, "position": _v(x, y + BUBBLE_RISE), "components": [
        {"type": "AT_Task02_PaoPao_GD", "id": ctx.id(name), "fields": {
            "index": k, "element": ctx.ref(name + "/tap"),
            "sp_Jincha": ctx.ref(f"{name}/role0"), "sp_XiongShou": ctx.ref(f"{name}/role1"),
            "sp_PingMing": ctx.ref(f"{name}/role2")}}], "children": [bubble]}


def role_nodes(ctx):
    people = [LAYOUT.task_item(ctx, 2, k, p, "茶客", PEOPLE_LINES[k])
              for k, p in enumerate(PEOPLE_AT)]
    t = task(ctx, 2, "AT_Task02_TWGZ_GD", {
        "paopaos": [ctx.ref(f"gd_role_{k}") for k in range(3)], "playerStr": list(PEOPLE_LINES)},
        items=3)
    return ([LAYOUT.giver(ctx, 2, _v(*giver_at(2)))] + people
            + [_role_bubble(ctx, k) for k in range(3)]
            + [LAYOUT.souvenir(ctx, 2, _v(*giver_at(2))), t])


# ---- the eight balls (slot 3) ----------------------------------------------------------

STAND_AT = (-1.5, -2.6)


def ball_nodes(ctx):
    stand = citylayout.world_element(ctx, "gd_qiujia", "gd_qiujia", pa.BALL_STAND, STAND_AT,
                                     (1.1, 1.0))
    t = task(ctx, 3, "AT_Task03_WYJMX_GD", {"elemnt": ctx.ref("gd_qiujia/content")}, giver=False)
    return [stand, LAYOUT.souvenir(ctx, 3, _v(STAND_AT[0] + 1.2, STAND_AT[1])), t]


def ball_panel(ctx):
    key = "tc_2"
    places = []
    for i in range(8):
        p = ui(f"place_{i}", [image(WHITE, False, pa.BALLS[i])], rect=at(-280 + 80 * i, 120, 60, 60))
        p["components"][1]["id"] = ctx.id(f"{key}/place{i}")
        bg = ui(f"slot_{i}", [image(WHITE, False, pa.PLACE)], rect=at(-280 + 80 * i, 120, 64, 64))
        places += [bg, p]
    balls = []
    for b in range(2):
        name = f"{key}/ball{b}"
        ball = ui(f"ball_{b}", [image(WHITE, True, pa.BALLS[0]), {"type": "Button", "id": ctx.id(name + "/btn")},
                                {"type": "Game2_Ball_WYJMX_GD", "id": ctx.id(name),
                                 "fields": {"btn_Ball": ctx.ref(name + "/btn")}}],
                  rect=at(-120 + 240 * b, -120, 120, 120))
        balls.append(ball)
    kids = [citylayout.title("八个球", y=300, size=36, color=DARK, width=400),
            ui("places", None, places, rect=at(0, 0, 10, 10))] + balls
    return LAYOUT.panel_shell(ctx, key, "Game2_WYJMX_GD", {
        "gameID": 2, "task": ctx.ref("task_3"),
        "image_Items": [ctx.ref(f"{key}/place{i}") for i in range(8)],
        "sprite_Qiu": list(pa.BALLS), "balls": [ctx.ref(f"{key}/ball{b}") for b in range(2)]}, kids)


def nodes(ctx):
    return lock_nodes(ctx) + path_nodes(ctx) + role_nodes(ctx) + ball_nodes(ctx)


def panel_nodes(ctx):
    return [lock_panel(ctx), path_panel(ctx), ball_panel(ctx)]

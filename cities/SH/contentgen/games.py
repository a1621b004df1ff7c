"""Shanghai's games: the six dials (slot 0, panel tc_0), the keypad (1,
tc_1), the memory boxes (2, close-up panel tc_2), the bubble burst (3,
tc_3) and the window cleaning (4, close-up panel tc_4).

Taps (object names; scene roots unless said; "X" means X/main/content;
panels under Canvas_Panels/SceneGamePanelMananger):
  dials (slot 0): giver_0 gives the task; once its request has been said
    TC_Game0_YLYMP_SH opens; press main/dials/dial_<k> until the dials read
    3 7 5 2 1 2 (the first press shows 0): the task completes and the panel
    closes; giver_0, then souvenir_0.
  keypad (slot 1): giver_1 says the number 53916027 (also on note_1); the
    panel TC_Game1_SHRX_SH opens; press main/keys/key_<d> for each digit,
    then main/keys/key_call; main/btn_Delete drops the last digit.
  boxes (slot 2): mb_2 opens SH_Boxes_2; its main/giver_2 gives the task;
    the boxes main/item_2_0..4 change pictures (all but 2 and 4) for 3 s;
    then main/btn_Again (once) shows them again, main/btn_Start lets the
    player pick: item_2_2 and item_2_4 win; the panel cannot close until
    giver_2 (in it) has handed over souvenir_2.
  bubbles (slot 3): giver_3 gives the task; TC_Game3_SHYD_SH opens with the
    board shyd_board before the camera: tap shyd_board/paopao_<k> (six
    taps); a burst throws four drops up, right, down and left.
  window (slot 4): window_4 opens SH_Window_4; its main/giver_4 gives the
    task and names the panes to wipe: main/item_4_0, 8, 4, 10, 11 in turn
    (pane k at k o'clock, 0 at twelve); the panel cannot close until giver_4
    has handed over souvenir_4.
"""
import math

import citylayout
from citylayout import at, button, image, text, ui

from . import games_art as ga
from . import places
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]
SKIP = [0.93, 0.55, 0.2, 1]
BTN = [0.55, 0.4, 0.3, 1]


def _giver_task(ctx, slot, type_, fields):
    return (LAYOUT.giver_and_souvenir(ctx, slot, places.giver(slot))
            + [task(ctx, slot, type_, fields)])


def _opener(ctx, name, sprite, pos, game_id):
    node = citylayout.world_element(ctx, name, name, sprite, pos, (1.0, 1.1),
                                    {"type": "SH_PanelOpener", "id": ctx.id(name),
                                     "fields": {"gameID": game_id}})
    content = node["children"][0]["children"][0]
    content["components"][2]["fields"] = {
        "clickEvent": [{"target": ctx.ref(name), "method": "Z_Open"}]}
    return node


def _skip(ctx, key, target, y=-320, comp=False, active=False):
    return button("btn_Skip", at(0, y, 220, 70), SKIP, target, "OnClickSkipButton",
                  "看广告跳过", node_id=ctx.id(key + "/skip"),
                  comp_id=ctx.id(key + "/skipBtn") if comp else None, active=active)


def _host(ctx, key, name, game_id, kids):
    """A close-up panel holding a task's game (its giver and things inside)."""
    shell = LAYOUT.panel_shell(ctx, key, "BaseGamePanel", {"gameID": game_id}, kids,
                               tap_elements=True)
    shell["name"] = name
    return shell


# ---- the six dials (slot 0) ------------------------------------------------------------------

DIAL_XS = [-250, -150, -50, 50, 150, 250]


def dial_nodes(ctx):
    return _giver_task(ctx, 0, "AT_IssueTask_YLYMP_SH", {"gamePanel": ctx.ref("tc_0")})


def dial_panel(ctx):
    key = "tc_0"
    dials = [ui(f"dial_{k}", [image(WHITE, True, ga.DIAL_BLANK),
                              {"type": "Button", "id": ctx.id(f"{key}/dial{k}")}],
                rect=at(x, 60, 80, 100)) for k, x in enumerate(DIAL_XS)]
    kids = [citylayout.title("魔术箱的密码转盘"), ui("dials", None, dials),
            _skip(ctx, key, ctx.ref(key))]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_YLYMP_SH", {
        "gameID": 0, "figureSpr": list(ga.FIGURES),
        "btns": [ctx.ref(f"{key}/dial{k}") for k in range(6)],
        "aT_IssueTask_YLYMP_SH": ctx.ref("task_0"), "skipButton": ctx.ref(key + "/skip")}, kids)


# ---- the keypad (slot 1) ---------------------------------------------------------------------

def keypad_nodes(ctx):
    return _giver_task(ctx, 1, "AT_IssueTask_SHRX_SH", {"gamePanel": ctx.ref("tc_1")})


def keypad_panel(ctx):
    key = "tc_1"
    keys = []
    for d in range(10):
        col, row = (1, 3) if d == 0 else ((d - 1) % 3, (d - 1) // 3)
        keys.append(button(f"key_{d}", at(-130 + 130 * col, 120 - 100 * row, 110, 80), BTN,
                           label=str(d), comp_id=ctx.id(f"{key}/key{d}")))
    keys.append(button("key_call", at(130, -180, 110, 80), [0.3, 0.6, 0.35, 1], label="拨打",
                       comp_id=ctx.id(f"{key}/key10")))
    delete = button("btn_Delete", at(-130, -180, 110, 80), [0.6, 0.3, 0.25, 1], label="删除",
                    comp_id=ctx.id(key + "/delete"))
    display = ui("display", [citylayout.with_id(text("", 40, DARK), ctx.id(key + "/txt"))],
                 rect=at(0, 230, 500, 70))
    skip = button("btn_Skip", at(0, -300, 220, 70), SKIP, label="看广告跳过",
                  node_id=ctx.id(key + "/skip"), comp_id=ctx.id(key + "/skipBtn"))
    kids = [citylayout.title("打电话"), display, ui("keys", None, keys), delete, skip]
    return LAYOUT.panel_shell(ctx, key, "TC_Game1_SHRX_SH", {
        "gameID": 1, "btns": [ctx.ref(f"{key}/key{d}") for d in range(11)],
        "txt": ctx.ref(key + "/txt"), "exitBtn": ctx.ref(key + "/delete"),
        "skipBtn": ctx.ref(key + "/skipBtn"), "aT_IssueTask_SHRX_SH": ctx.ref("task_1")}, kids)


# ---- the memory boxes (slot 2) ----------------------------------------------------------------

BOX_XS = [-260, -130, 0, 130, 260]


def boxes_nodes(ctx):
    return [_opener(ctx, "mb_2", ga.BOX_DOOR, places.BOXES_DOOR, 2),
            LAYOUT.world_souvenir(ctx, 2, (places.BOXES_DOOR[0], places.BOXES_DOOR[1] - 1.4),
                                  top=True),
            task(ctx, 2, "AT_IssueTask_MB_SH", {
                "boxSpr": list(ga.BOXES), "changeSpr": ga.BOX_RIGHT,
                "yesBtn": ctx.ref("tc_2/yes"), "noBtn": ctx.ref("tc_2/no"),
                "txt1": ctx.ref("tc_2/txt1"), "txt2": ctx.ref("tc_2/txt2"),
                "tc": ctx.ref("tc_2"), "skipBtn": ctx.ref("tc_2/skip")},
                items=[f"item_2_{k}" for k in range(5)])]


def boxes_panel(ctx):
    key = "tc_2"
    boxes = [LAYOUT.panel_element(ctx, f"item_2_{k}", "AT_TaskItem_MB_SH",
                                  LAYOUT.item_fields("盒子"), x, 100, 100, 100, ga.BOXES[k])
             for k, x in enumerate(BOX_XS)]

    def choice(name, label, x, comp):
        b = button(name, at(x, -90, 200, 70), BTN, comp_id=ctx.id(comp), active=False)
        caption = ui(name.replace("btn", "txt"),
                     [citylayout.with_id(text(label, 26, DARK), ctx.id(comp.replace("yes", "txt1")
                                                            .replace("no", "txt2")))],
                     rect=at(x, -150, 200, 40), active=False)
        return [b, caption]
    kids = ([citylayout.title("记忆盒子")] + boxes + [LAYOUT.panel_giver(ctx, 2, -230, -230)]
            + choice("btn_Start", "开始", 80, key + "/yes")
            + choice("btn_Again", "再看一次", 280, key + "/no")
            + [_skip(ctx, key, ctx.ref("task_2"), y=-320)])
    return _host(ctx, key, "SH_Boxes_2", 2, kids)


# ---- the bubble burst (slot 3) ------------------------------------------------------------------

COLUMNS, ROWS = [-1.5, -0.5, 0.5, 1.5], [1, 0, -1]
BUBBLE_ORDER = 330


def bubble_nodes(ctx):
    return _giver_task(ctx, 3, "AT_IssueTask_SHYD_SH", {"gamePanel": ctx.ref("tc_3")})


def _bubble(ctx, k, x, y):
    name = f"paopao_{k}"
    content = {"name": "content", "id": ctx.id(name + "/node"), "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": ga.BUBBLES[0], "sortingLayerName": "Game",
                                              "sortingOrder": BUBBLE_ORDER}},
        {"type": "BoxCollider2D", "fields": {"size": [0.8, 0.8]}},
        {"type": "ElementContent", "id": ctx.id(name + "/content")},
        {"type": "AT_TaskItem_PaoPao_SH", "id": ctx.id(name), "fields": {
            "parent": ctx.ref("shyd_board"), "thisElem": ctx.ref(name + "/content"),
            "tC_Game3_SHYD_SH": ctx.ref("tc_3"), "fenlie": ctx.ref("shyd_fenlie")}}]}
    return {"name": name, "position": [x, y, 0],
            "components": [{"type": "IElmement", "fields": {"isTopElement": True}}],
            "children": [{"name": "main", "children": [content]}]}


def _wall(x, y, w, h):
    return {"name": "wall", "position": [x, y, 0],
            "components": [{"type": "BoxCollider2D", "fields": {"size": [w, h]}}]}


def _drops(ctx):
    drops = []
    for k, angle in enumerate((0, -90, 180, 90)):  # up, right, down, left
        drops.append({"name": f"drop_{k}", "rotation": [0, 0, angle], "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": ga.DROP, "color": [0.4, 0.6, 1, 1],
                                                  "sortingLayerName": "Game",
                                                  "sortingOrder": BUBBLE_ORDER + 1}},
            {"type": "CircleCollider2D", "fields": {"radius": 0.1, "isTrigger": True}},
            {"type": "AT_ItemMove_SH", "fields": {"tC_Game3_SHYD_SH": ctx.ref("tc_3")}}]})
    return {"name": "fenlie", "id": ctx.id("shyd_fenlie"), "active": False, "children": drops}


def bubble_board(ctx):
    bubbles = [_bubble(ctx, k, x, y) for k, (x, y) in
               enumerate((x, y) for y in ROWS for x in COLUMNS)]
    walls = [_wall(-2.4, 0, 0.2, 4), _wall(2.4, 0, 0.2, 4), _wall(0, 1.9, 5, 0.2),
             _wall(0, -1.9, 5, 0.2)]
    return {"name": "shyd_board", "id": ctx.id("shyd_board"), "position": [0, 0, -6],
            "active": False, "children": bubbles + walls + [_drops(ctx)]}


def bubble_panel(ctx):
    key = "tc_3"
    count = ui("count", [citylayout.with_id(text("6", 36, DARK), ctx.id(key + "/count"))],
               rect=at(250, 300, 120, 60))
    kids = [citylayout.title("六次机会戳破所有泡泡", 300), count,
            _skip(ctx, key, ctx.ref(key), comp=True)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_SHYD_SH", {
        "gameID": 3, "btnSpr": list(ga.BUBBLES), "btn": ctx.ref("shyd_board"),
        "skipBtn": ctx.ref(key + "/skipBtn"),
        "aT_TaskItem_PaoPao_SH": [ctx.ref(f"paopao_{k}") for k in range(12)],
        "aT_IssueTask_SHYD_SH": ctx.ref("task_3"), "countText": ctx.ref(key + "/count")},
        kids, tap_elements=True)


# ---- the window cleaning (slot 4) ----------------------------------------------------------------

PANE_RADIUS = 180
CLEANER_AT = [(-270, -240), (270, -240), (270, 150), (-270, 150), (-270, -240)]


def window_nodes(ctx):
    return [_opener(ctx, "window_4", ga.WINDOW, places.WINDOW, 4),
            LAYOUT.world_souvenir(ctx, 4, (places.WINDOW[0], places.WINDOW[1] - 1.4), top=True),
            task(ctx, 4, "AT_IssueTask_SHCQ_SH", {
                "skipBtn": ctx.ref("tc_4/skip"), "tc": ctx.ref("tc_4"),
                "pos": [ctx.ref(f"tc_4/pos{k}") for k in range(5)]},
                items=12)]


def window_panel(ctx):
    key = "tc_4"
    panes = []
    for k in range(12):
        a = math.radians(90 - 30 * k)
        x, y = round(PANE_RADIUS * math.cos(a), 1), round(-40 + PANE_RADIUS * math.sin(a), 1)
        panes.append(LAYOUT.panel_element(ctx, f"item_4_{k}", "AT_TaskItem",
                                          LAYOUT.item_fields("窗格"), x, y, 80, 80, ga.PANE))
    places_ = [ui(f"pos_{k}", rect=at(x, y, 10, 10), node_id=ctx.id(f"{key}/pos{k}"))
               for k, (x, y) in enumerate(CLEANER_AT)]
    x0, y0 = CLEANER_AT[0]
    kids = ([citylayout.title("听擦窗工的，擦对窗格")] + panes + places_
            + [LAYOUT.panel_giver(ctx, 4, x0, y0), _skip(ctx, key, ctx.ref("task_4"), y=-330)])
    return _host(ctx, key, "SH_Window_4", 4, kids)


def nodes(ctx):
    return (dial_nodes(ctx) + keypad_nodes(ctx) + boxes_nodes(ctx) + bubble_nodes(ctx)
            + [bubble_board(ctx)] + window_nodes(ctx))


def panel_nodes(ctx):
    return [dial_panel(ctx), keypad_panel(ctx), boxes_panel(ctx), bubble_panel(ctx),
            window_panel(ctx)]

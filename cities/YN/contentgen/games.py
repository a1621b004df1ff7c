"""Yunnan's panel games: the memory floor (slot 0, panel tc_3, gameID 3),
the symbol lock (slot 1, tc_2, gameID 2), the tower lights (slot 2, tc_4,
gameID 4) and the ring switches (slot 3, tc_0, gameID 0).

Taps (object names; scene roots unless said; "X" means X/main/content;
panels under Canvas_Panels/SceneGamePanelMananger):
  floor (slot 0): giver_0 gives the task and, like yn_floor, opens
    TC_Game3_BZX_YN while it runs (and on visits after it was done); when
    the request bubble ends the count-down runs, then seven tiles of
    main/floor/tile_<k> (rows of tiles 0-2, 3-4, 5-6, 7-9, 10-11, 12-13,
    14-15 from the far side) light up one a second; 8.5 s after the
    count-down step on them from the last lit back to the first, 1 s apart;
    the walker (main/floor/player) then crosses to the far side. A wrong
    tile fails (retry or give up). main/btn_Skip skips by ad.
  lock (slot 1): giver_1, then item_1_0 (the box) opens TC_Game2_JSZ_YN:
    press main/turn_<k> 2, 4, 3, 1 and 4 times for k 0 to 4 (any order);
    the success pop-up closes the panel and the box shows open.
  tower (slot 2): giver_2, then yn_tower opens TC_Game4_TD_YN: after the
    count-down main/stage_1/btn_0 stops the first light (right: the fourth
    colour, 蓝), then main/stage_2/btn_1 and btn_2 stop the other two (紫
    and 黄). The lights change every 0.52 s (tower 0) and 0.42 s (1, 2),
    from the first colour (红) on. The success pop-up closes the panel.
  rings (slot 3): giver_3 gives the task and pops up the bubble
    yn_ring/bubble, which opens TC_Game0_MYXJ_YN: press each switch
    main/switch_<k>/up (or down) once, k 0 to 4, 0.5 s apart; the fifth
    wins and closes the panel.
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import config
from . import games_art as ga
from . import places
from ._layout import LAYOUT

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]
SKIP = [0.93, 0.55, 0.2, 1]
BUTTON = [0.35, 0.55, 0.75, 1]


def _with_id(comp, comp_id):
    comp = dict(comp)
    comp["id"] = comp_id
    return comp


def _title(label, y=320):
    return ui("title", [text(label, 30, DARK)], rect=at(0, y, 600, 50))


def _hint(label, y):
    return ui("hint", [text(label, 22, DARK)], rect=at(0, y, 620, 40))


def _skip(ctx, key, y):
    return button("btn_Skip", at(0, y, 220, 70), SKIP, ctx.ref(key), "OnClickSkipButton",
                  "看广告跳过", node_id=ctx.id(key + "/skip"), active=False)


def _pressable(ctx, name, rect, sprite, label=None, color=None):
    """A UI button whose image (NAME/img) takes the taps and whose Button is
    NAME/btn."""
    kids = [ui("Text", [text(label, 24, DARK)])] if label else None
    return ui(name.split("/")[-1], [_with_id(image(color or WHITE, True, sprite), ctx.id(name + "/img")),
                                    {"type": "Button", "id": ctx.id(name + "/btn")}], kids, rect)


def _task(ctx, slot, type_, items, fields):
    return citylayout.task_node(ctx, slot, config.AT_CONFIG[slot]["atName"], type_, items, fields)


def on_tap(node, target, method):
    """The element node's tap also calls `method` of `target` (a ref), after
    its code actions."""
    content = node["children"][0]["children"][0]
    for comp in content["components"]:
        if comp["type"] == "ElementContent":
            comp.setdefault("fields", {})["clickEvent"] = [{"target": target, "method": method}]
    return node


def _opener(ctx, name, sprite, pos, size):
    return citylayout.world_element(ctx, name, name, sprite, pos, size,
                                    {"type": "IElmement", "id": ctx.id(name)})


# ---- the memory floor (slot 0) ----------------------------------------------------------

ROWS = [[0, 1, 2], [3, 4], [5, 6], [7, 8, 9], [10, 11], [12, 13], [14, 15]]
ROW_Y0, ROW_STEP = 250, -80  # row 1 nearest the far side
TILE_W, TILE_H, TILE_STEP = 80, 60, 100
START_Y, FINAL_Y = -310, 330


def tile_rects():
    """Tile k's rect (x, y) in the floor, by rows."""
    out = {}
    for r, tiles in enumerate(ROWS):
        x0 = -TILE_STEP * (len(tiles) - 1) / 2
        for j, k in enumerate(tiles):
            out[k] = (x0 + TILE_STEP * j, ROW_Y0 + ROW_STEP * r)
    return out


def floor_nodes(ctx):
    pos = _v(*places.giver(0))
    giver = on_tap(LAYOUT.giver(ctx, 0, pos), ctx.ref("task_0"), "OpenDoor")
    door = on_tap(_opener(ctx, "yn_floor", ga.FLOOR_DOOR, places.FLOOR_DOOR, (1.1, 1.0)),
                  ctx.ref("task_0"), "OpenDoor")
    t = _task(ctx, 0, "AT_IssueTask_BZX_YN", [], {
        "tC_Game3_BZX_YN": ctx.ref("tc_3"), "trigger": ctx.ref("yn_floor/content")})
    return [giver, door, LAYOUT.souvenir(ctx, 0, pos), t]


def floor_panel(ctx):
    key = "tc_3"
    rects = tile_rects()
    tiles, holes = [], []
    for k in range(16):
        x, y = rects[k]
        light = _with_id(image([1, 0.9, 0.45, 0.1], False, ga.TILE), ctx.id(f"{key}/light{k}"))
        tiles.append(ui(f"tile_{k}", [light, {"type": "Button"}], rect=at(x, y, TILE_W, TILE_H)))
        holes.append(ui(f"fall_{k}", [_with_id(image(WHITE, False, ga.HOLE), ctx.id(f"{key}/fall{k}"))],
                        rect=at(x, y, TILE_W, TILE_H), active=False))
    walker = ui("player", [image(WHITE, False, ga.WALKER)], rect=at(0, START_Y, 50, 80),
                node_id=ctx.id(key + "/player"))
    marks = [ui("startPos", rect=at(0, START_Y, 10, 10), node_id=ctx.id(key + "/start")),
             ui("finalPos", rect=at(0, FINAL_Y, 10, 10), node_id=ctx.id(key + "/final"))]
    floor = ui("floor", None, tiles + holes + marks + [walker], rect=at(0, 0, 10, 10))
    kids = [_title("记住亮起的地砖", 410), _hint("从最后亮的一块倒着踩回去", 375), floor,
            _skip(ctx, key, -390)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_BZX_YN", {
        "gameID": 3, "aT_IssueTask_BZX_YN": ctx.ref("task_0"),
        "lights": [ctx.ref(f"{key}/light{k}") for k in range(16)],
        "falls": [ctx.ref(f"{key}/fall{k}") for k in range(16)],
        "player": ctx.ref(key + "/player"), "startPos": ctx.ref(key + "/start"),
        "finalPos": ctx.ref(key + "/final"), "skipButton": ctx.ref(key + "/skip")}, kids,
        body_rect=at(0, 40, 680, 900))


# ---- the symbol lock (slot 1) -----------------------------------------------------------

WHEEL_XS = [-240, -120, 0, 120, 240]
RIGHT_SYMBOLS = [6, 5, 0, 7, 2]


def lock_nodes(ctx):
    pos = _v(*places.giver(1))
    box = LAYOUT.task_item(ctx, 1, 0, places.BOX, "木箱")
    t = _task(ctx, 1, "AT_IssueTask_JSZ_YN", ["item_1_0"], {
        "tC_Game2_JSZ_YN": ctx.ref("tc_2"), "BoxSprite": ctx.ref("item_1_0/sr"),
        "OpenBox": ga.BOX_OPEN})
    return [LAYOUT.giver(ctx, 1, pos), box, LAYOUT.souvenir(ctx, 1, pos), t]


def lock_panel(ctx):
    key = "tc_2"
    clue = [ui(f"clue_{k}", [image(WHITE, False, ga.SYMBOLS[s])], rect=at(x, 200, 50, 50))
            for k, (x, s) in enumerate(zip(WHEEL_XS, RIGHT_SYMBOLS))]
    wheels = [ui(f"wheel_{k}", [_with_id(image(WHITE, False, ga.SYMBOLS[0]), ctx.id(f"{key}/wheel{k}"))],
                 rect=at(x, 60, 90, 90)) for k, x in enumerate(WHEEL_XS)]
    turns = [_pressable(ctx, f"{key}/turn_{k}", at(x, -60, 80, 50), ga.SWITCH_UP, "转", BUTTON)
             for k, x in enumerate(WHEEL_XS)]
    kids = [_title("符号锁"), _hint("箱盖上刻着：", 250), ui("clue", None, clue, rect=at(0, 0, 10, 10))]
    kids += wheels + turns + [_skip(ctx, key, -260)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_JSZ_YN", {
        "gameID": 2, "aT_IssueTask_JSZ_YN": ctx.ref("task_1"), "letters": list(ga.SYMBOLS),
        "passwords": [ctx.ref(f"{key}/wheel{k}") for k in range(5)],
        "buttonImgs": [ctx.ref(f"{key}/turn_{k}/img") for k in range(5)],
        "skipButton": ctx.ref(key + "/skip")}, kids)


# ---- the tower lights (slot 2) ----------------------------------------------------------

RESULTS = [3, 4, 1]


def tower_nodes(ctx):
    pos = _v(*places.giver(2))
    tower = _opener(ctx, "yn_tower", ga.TOWER, places.TOWER, (1.0, 1.4))
    t = _task(ctx, 2, "AT_IssueTask_TD_YN", [], {
        "tC_Game4_TD_YN": ctx.ref("tc_4"), "trigger": ctx.ref("yn_tower/content")})
    return [LAYOUT.giver(ctx, 2, pos), tower, LAYOUT.souvenir(ctx, 2, pos), t]


def _tower(ctx, key, k, x):
    """Tower k at x: its picture, its light, the colour it must stop on and
    its stop button."""
    return [ui(f"tower_{k}", [image(WHITE, False, ga.TOWER)], rect=at(x, 20, 120, 200)),
            ui(f"light_{k}", [_with_id(image(WHITE, False, ga.LIGHT_OFF), ctx.id(f"{key}/light{k}"))],
               rect=at(x, 160, 70, 70)),
            ui(f"goal_{k}", [image(WHITE, False, ga.COLOURS[RESULTS[k]])], rect=at(x + 75, 160, 30, 30)),
            _pressable(ctx, f"{key}/btn_{k}", at(x, -130, 90, 50), ga.TOWER_BUTTON)]


def tower_panel(ctx):
    key = "tc_4"
    stage1 = ui("stage_1", None, _tower(ctx, key, 0, 0), rect=at(0, 0, 10, 10),
                node_id=ctx.id(key + "/stage1"))
    stage2 = ui("stage_2", None, _tower(ctx, key, 1, -150) + _tower(ctx, key, 2, 150),
                rect=at(0, 0, 10, 10), active=False, node_id=ctx.id(key + "/stage2"))
    kids = [_title("塔灯"), _hint("灯变成旁边的颜色时，点“停”", 270), stage1, stage2,
            _skip(ctx, key, -260)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game4_TD_YN", {
        "gameID": 4, "aT_IssueTask_TD_YN": ctx.ref("task_2"),
        "towers": [ctx.ref(key + "/stage1"), ctx.ref(key + "/stage2")],
        "colorImgs": [ctx.ref(f"{key}/light{k}") for k in range(3)],
        "colors": list(ga.COLOURS), "colors1": list(ga.COLOURS), "colors2": list(ga.COLOURS),
        "towerBtns": [ctx.ref(f"{key}/btn_{k}/img") for k in range(3)],
        "skipButton": ctx.ref(key + "/skip")}, kids)


# ---- the ring switches (slot 3) ---------------------------------------------------------

RING_XS = [-270, -180, -90, 0, 90, 180, 270]
RING_YS = [170, 80]
# Switch k's x: under its rings' columns.
SWITCH_XS = [-270, -180, -90, 45, 225]
RING_GOLD = [0.95, 0.75, 0.2, 1]


def ring_nodes(ctx):
    pos = _v(*places.giver(3))
    bubble = citylayout.world_element(ctx, "yn_ring_bubble", "bubble", ga.RING_BUBBLE, (0, -0.5),
                                      (1.0, 0.8))
    bubble["scale"] = [0, 0, 0]  # pops up when the task is given
    anchor = {"name": "yn_ring", "position": _v(*places.RING_BUBBLE), "children": [bubble]}
    t = _task(ctx, 3, "AT_IssueTask_MYXJ_YN", [], {
        "trigger": ctx.ref("yn_ring_bubble/content"), "paopao": ctx.ref("yn_ring_bubble#node"),
        "tC_Game0_MYXJ_YN": ctx.ref("tc_0")})
    return [LAYOUT.giver(ctx, 3, pos), anchor, LAYOUT.souvenir(ctx, 3, pos), t]


def ring_panel(ctx):
    key = "tc_0"
    rings = []
    for r in range(14):
        x, y = RING_XS[r % 7], RING_YS[r // 7]
        rings.append(ui(f"base_{r}", [image([1, 1, 1, 0.25], False, ga.RING_BASE)],
                        rect=at(x, y, 70, 70)))
        rings.append(ui(f"ring_{r}", [_with_id(image(RING_GOLD, False, ga.RING, {
            "type": 3, "fillMethod": 4, "fillAmount": 0}), ctx.id(f"{key}/ring{r}"))],
            rect=at(x, y, 70, 70)))
    switches = []
    for k, x in enumerate(SWITCH_XS):
        sk = f"{key}/switch_{k}"
        switches.append(ui(f"switch_{k}", None, [
            _pressable(ctx, sk + "/up", at(0, 0, 70, 50), ga.SWITCH_UP),
            _pressable(ctx, sk + "/down", at(0, -70, 70, 50), ga.SWITCH_DOWN)],
            rect=at(x, -90, 10, 10)))
    kids = [_title("点亮圆圈"), _hint("每个开关按一次，把所有圆圈填满", 260),
            ui("rings", None, rings, rect=at(0, 0, 10, 10))] + switches
    kids.append(_skip(ctx, key, -290))
    ups = [ctx.ref(f"{key}/switch_{k}/up/btn") for k in range(5)]
    downs = [ctx.ref(f"{key}/switch_{k}/down/btn") for k in range(5)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_MYXJ_YN", {
        "gameID": 0, "aT_IssueTask_MYXJ_YN": ctx.ref("task_3"),
        "qvanImages": [ctx.ref(f"{key}/ring{r}") for r in range(14)],
        "buttonsUp": ups, "buttonsDown": downs, "allButtons": ups + downs,
        "skipButton": ctx.ref(key + "/skip")}, kids)


def nodes(ctx):
    return floor_nodes(ctx) + lock_nodes(ctx) + tower_nodes(ctx) + ring_nodes(ctx)


def panel_nodes(ctx):
    return [ring_panel(ctx), lock_panel(ctx), floor_panel(ctx), tower_panel(ctx)]

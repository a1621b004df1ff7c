"""Suzhou's games: the value guess (slot 2), the path puzzle (3), the
rotation puzzle (5) and the number box (7).

Taps (object names; scene roots unless said; "X" means X/main/content;
panels under Canvas_Panels/SceneGamePanelMananger):
  value guess (slot 2): door_2 opens SZ_TC_02 (panel 2) at any time; its
    giver main/giver_2 opens the window SZ_TC_02_ChooseValuePanel (a slot
    the first time). In the window each of main/module_0..2 has
    up_<i>/down_<i> for digits 0-4 and btn_Confirm; the value is 23468
    (the price tag in panel 2). A wrong confirm locks its module and flags
    it 高了 or 低了; the third loses (failure, then retry or give up). The
    right one wins (3 s), the window closes, panel 2 cannot close until
    giver_2 (tapped in panel 2) has handed over souvenir_2.
    main/btn_Skip skips by ad.
  path puzzle (slot 3; its giver shows from the visit after slot 8's
    souvenir was taken): giver_3 gives the task; panel SZ_TC_03 opens once
    the request has been said. Mark main/board/cell_<id> for the ids 56,
    48, 40, 41, 42, 34, 26, 27, 28, 20, 12, 13 (the glyphs 梅兰竹菊松荷
    twice, from the bottom-left corner) and press main/btn_Confirm: after
    the success pop-up (3 s) the traveller walks the path (2.8 s) and the
    panel closes; giver_3, then souvenir_3. A wrong board loses at once.
  rotation puzzle (slot 5): giver_5 gives the task; door_5 then opens
    SZ_TC_05; its knobs main/knob_0..3 start at 180, 90, 270 and 270
    degrees and are home pointing up: knob_0 twice, knob_2 once, knob_3
    once (0.4 s apart; knob 1 turns with 0 and 2, 0 and 2 with 1). The
    success pop-up (3 s) closes the panel; fountain_5 shows; giver_5, then
    souvenir_5.
  number box (slot 7): door_7 opens SZ_TC_07 at any time; main/giver_7 in
    it gives the task; main/box then opens SZ_TC_07_ChooseNumberPanel:
    main/wheel_0..3 step up a digit a tap; the code is 6837 (the poem in
    panel 7); main/btn_Confirm: right wins (3 s, the box shows open), wrong
    fails (the failure pop-up, no retry). Panel 7 cannot close until
    giver_7 has handed over souvenir_7.
"""
import citylayout
from citylayout import at, button, image, text, ui, with_id

from . import games_art as ga
from . import places
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]
BTN = [0.55, 0.4, 0.3, 1]
SKIP = [0.93, 0.55, 0.2, 1]


def _title(label, y=310):
    return citylayout.title(label, y=y, size=32, color=DARK, width=600)


def _hint(label, y, size=24):
    return ui("hint", [text(label, size, (0.45, 0.3, 0.2, 1))], rect=at(0, y, 640, 40))




def _door(ctx, name, sprite, pos):
    return citylayout.world_element(ctx, name, name, sprite, pos, (1.0, 1.2),
                                    {"type": "IElmement", "id": ctx.id(name)})


def _skip(ctx, key, y):
    return button("btn_Skip", at(0, y, 220, 70), SKIP, label="看广告跳过",
                  comp_id=ctx.id(key + "/skip"), active=False)


def _window(ctx, key, type_, fields, kids, body_rect):
    """An overlay window of its own: its mask (dims and holds the scene's taps)
    and its body with a close button; both hidden until the task opens it."""
    fields = dict(fields)
    fields.update({"mainObj": ctx.ref(key + "/main"), "maskObj": ctx.ref(key + "/zhezhao"),
                   "closeButton": ctx.ref(key + "/close"), "jumpGameButton": ctx.ref(key + "/skip")})
    close = button("btn_Close", at(300, body_rect["sizeDelta"][1] / 2 - 40, 80, 80),
                   [0.6, 0.2, 0.1, 1], label="X", comp_id=ctx.id(key + "/close"))
    mask = ui("zhezhao", [image([0, 0, 0, 0.5], True), {"type": "JudgeIsTCOpen"},
                          {"type": "LockTcArea"}], active=False, node_id=ctx.id(key + "/zhezhao"))
    body = ui("main", [image([0.99, 0.96, 0.9, 1], True, LAYOUT.art.PANEL)], kids + [close],
              body_rect, active=False, node_id=ctx.id(key + "/main"))
    return {"name": type_, "components": [citylayout.rect_full(),
                                          {"type": type_, "id": ctx.id(key), "fields": fields}],
            "children": [mask, body]}


# ---- the value guess (slot 2) -----------------------------------------------------------

VALUE = "23468"
VALUE_MODULES = 3
DIGIT_XS = [-250, -160, -70, 20, 110]


def value_nodes(ctx):
    sou = LAYOUT.world_souvenir(ctx, 2, (places.DOOR_2[0], places.DOOR_2[1] - 1.2), top=True)
    return [_door(ctx, "door_2", ga.DOOR_FAN, places.DOOR_2), sou,
            task(ctx, 2, "SZ_AT02", {"_doorEntry": ctx.ref("door_2/content"),
                                     "ChooseValuePanel": ctx.ref("win_2"),
                                     "Tc02": ctx.ref("tc_2")})]


def value_panel(ctx):
    key = "tc_2"
    fan = ui("fan", [image(WHITE, sprite=ga.FAN)], rect=at(80, 80, 220, 220))
    tag = ui("tag", [text("价签被墨迹遮住了：2□4□8\n墨迹下是3和6", 26, DARK)],
             rect=at(80, -80, 460, 90))
    kids = [_title("扇铺"), fan, tag, LAYOUT.panel_giver(ctx, 2, -230, -200)]
    return LAYOUT.panel_shell(ctx, key, "SZ_TC_02", {"gameID": 2, "task02": ctx.ref("task_2")},
                              kids, tap_elements=True)


def _value_module(ctx, key, m):
    mkey = f"{key}/module_{m}"
    kids = []
    for i, x in enumerate(DIGIT_XS):
        kids.append(button(f"up_{i}", at(x, 48, 76, 40), BTN, label="+",
                           comp_id=ctx.id(f"{mkey}/up{i}")))
        kids.append(ui(f"digit_{i}", [with_id(text("0", 40, DARK), ctx.id(f"{mkey}/digit{i}"))],
                       rect=at(x, 0, 76, 56)))
        kids.append(button(f"down_{i}", at(x, -48, 76, 40), BTN, label="-",
                           comp_id=ctx.id(f"{mkey}/down{i}")))
    kids.append(button("btn_Confirm", at(235, 0, 130, 70), [0.3, 0.55, 0.35, 1], label="确定",
                       comp_id=ctx.id(mkey + "/confirm")))
    kids.append(ui("flag", [with_id(image(WHITE, sprite=ga.FLAG_HIGH), ctx.id(mkey + "/flag"))],
                   rect=at(235, 0, 100, 100), active=False))
    fields = {
        "values": [0] * 5,
        "addVlaueButtons": [ctx.ref(f"{mkey}/up{i}") for i in range(5)],
        "slowValueButtons": [ctx.ref(f"{mkey}/down{i}") for i in range(5)],
        "valueShowTexs": [ctx.ref(f"{mkey}/digit{i}") for i in range(5)],
        "comfirmButton": ctx.ref(mkey + "/confirm"), "slowOraddImg": ctx.ref(mkey + "/flag"),
        "slowOrAddFlagsSpr": [ga.FLAG_LOW, ga.FLAG_HIGH]}
    return ui(f"module_{m}", [{"type": "SZ_TC_02_ChooseValueModule", "id": ctx.id(mkey),
                               "fields": fields}], kids, rect=at(0, 170 - 170 * m, 640, 150))


GUIDES = ["猜猜这把檀香扇的价格，点加减调数字，再点确定。", "三次机会，猜错会提示高了还是低了。"]


def value_window(ctx):
    key = "win_2"
    guide = ui("guide", [with_id(text("", 24, DARK), ctx.id(key + "/guide"))],
               rect=at(0, 310, 560, 50))
    modules = [_value_module(ctx, key, m) for m in range(VALUE_MODULES)]
    kids = [guide] + modules + [_skip(ctx, key, -330)]
    return _window(ctx, key, "SZ_TC_02_ChooseValuePanel", {
        "task02": ctx.ref("task_2"),
        "ValueModules": [ctx.ref(f"{key}/module_{m}") for m in range(VALUE_MODULES)],
        "itemVlaue": VALUE, "guideContent": ctx.ref(key + "/guide"), "guideContents": GUIDES},
        kids, at(0, 80, 680, 760))


# ---- the path puzzle (slot 3) -----------------------------------------------------------

# The cells of the path in the order the traveller walks them backwards: the
# walk goes from the last entry (cell 56, the bottom-left corner) to the first.
PATH = [13, 12, 20, 28, 27, 26, 34, 42, 41, 40, 48, 56]
CELL, GAP = 62, 4


def _start_str():
    """Cell i's glyph: along the walk 梅兰竹菊松荷 twice; elsewhere glyphs
    that never continue the walk's order from a path cell's neighbour."""
    walk = list(reversed(PATH))
    glyph = {cell: k % 6 for k, cell in enumerate(walk)}
    out = []
    for i in range(64):
        out.append(str(glyph[i]) if i in glyph else str((i * 5 + 3) % 6))
    return "".join(out)


START_STR = _start_str()


def path_nodes(ctx):
    pos = _v(*places.giver(3))
    return [LAYOUT.giver(ctx, 3, pos), LAYOUT.souvenir(ctx, 3, pos),
            task(ctx, 3, "SZ_AT03", {"Tc03": ctx.ref("tc_3")})]


def _look(name, colour, sprite, active):
    glyph = ui("img", [image(WHITE, sprite=sprite)], rect=at(0, 0, CELL - 8, CELL - 8))
    return ui(name, [image(colour, sprite=ga.CELL_MARK if name != "plain" else None)], [glyph],
              rect=at(0, 0, CELL, CELL), active=active)


def path_panel(ctx):
    key = "tc_3"
    template = ui("cellTemplate", [image([0.85, 0.8, 0.7, 1], True),
                                   {"type": "Button", "id": ctx.id(key + "/cellButton")},
                                   {"type": "SZ_TC_03_ClickModule", "id": ctx.id(key + "/cell")}],
                  [_look("plain", [0.85, 0.8, 0.7, 1], ga.GLYPHS[0], True),
                   _look("marked", [0.98, 0.78, 0.12, 1], ga.GLYPHS[0], False),
                   _look("correct", [0.12, 0.67, 0.31, 1], ga.GLYPHS_RIGHT[0], False)],
                  rect=at(0, 0, CELL, CELL), active=False)
    side = 8 * CELL + 7 * GAP
    board = ui("board", [{"type": "GridLayout", "fields": {
        "cellSize": [CELL, CELL], "spacing": [GAP, GAP], "constraint": 1, "constraintCount": 8}}],
        rect=at(0, -10, side, side), node_id=ctx.id(key + "/board"))
    orvel = ui("orvel", [image(WHITE, sprite=ga.TRAVELLER)], rect=at(100, -400, 50, 80),
               node_id=ctx.id(key + "/orvel"))
    end = ui("end", [image(WHITE, sprite=ga.END_POINT)], rect=at(-230, 300, 120, 80),
             node_id=ctx.id(key + "/end"))
    confirm = button("btn_Confirm", at(-130, -320, 200, 70), [0.3, 0.55, 0.35, 1], label="确定",
                     comp_id=ctx.id(key + "/confirm"))
    skip = button("btn_Skip", at(130, -320, 220, 70), SKIP, label="看广告跳过",
                  comp_id=ctx.id(key + "/skip"), active=False)
    kids = [_title("去绣楼的路", 380), _hint("从左下角出发，按梅兰竹菊松荷的顺序点出路来", -385),
            template, board, end, confirm, skip, orvel]
    glyphs = list(ga.GLYPHS) + list(ga.GLYPHS_RIGHT)
    return LAYOUT.panel_shell(ctx, key, "SZ_TC_03", {
        "gameID": 3, "moduleObj": ctx.ref(key + "/cell"),
        "moduleBuiltTransform": ctx.ref(key + "/board"), "startStr": START_STR,
        "_fontSprite": glyphs, "_currectArr": PATH, "orvel": ctx.ref(key + "/orvel"),
        "endTransform": ctx.ref(key + "/end"), "jumpGameButton": ctx.ref(key + "/skip"),
        "comfirmButton": ctx.ref(key + "/confirm")}, kids, body_rect=at(0, 100, 680, 840))


# ---- the rotation puzzle (slot 5) --------------------------------------------------------

STEP = 90
KNOB_START = [2, 1, 3, 3]
KNOB_HOME = [0, 0, 0, 0]
KNOB_XS = [-225, -75, 75, 225]


def knob_nodes(ctx):
    pos = _v(*places.giver(5))
    fountain = citylayout.sprite_node(ctx, "fountain_5", "fountain_5", ga.FOUNTAIN, WHITE,
                                      places.FOUNTAIN)
    return [LAYOUT.giver(ctx, 5, pos), LAYOUT.souvenir(ctx, 5, pos),
            _door(ctx, "door_5", ga.DOOR_GATE, places.DOOR_5), fountain,
            task(ctx, 5, "SZ_AT05", {"doorElment": ctx.ref("door_5/content"),
                                     "Tc05": ctx.ref("tc_5"), "fountain": ctx.ref("fountain_5")})]


def knob_panel(ctx):
    key = "tc_5"
    knobs = []
    for k, x in enumerate(KNOB_XS):
        kids = [ui("rotate", [image(WHITE, sprite=ga.POINTER)], rect=at(0, 0, 80, 80)),
                ui("right", [image(WHITE, sprite=ga.LIGHT_RIGHT)], rect=at(-45, 70, 24, 24)),
                ui("error", [image(WHITE, sprite=ga.LIGHT_WRONG)], rect=at(45, 70, 24, 24))]
        knobs.append(ui(f"knob_{k}", [image(WHITE, True, ga.KNOB),
                                      {"type": "Button", "id": ctx.id(f"{key}/knobButton{k}")},
                                      {"type": "SZ_TC_05_RotateModule", "id": ctx.id(f"{key}/knob{k}")}],
                        kids, rect=at(x, 40, 120, 120)))
    links = [ui(f"link_{k}", [image([0.5, 0.4, 0.3, 1])], rect=at((KNOB_XS[k] + KNOB_XS[k + 1]) / 2,
                                                                   40, 40, 10))
             for k in range(2)]
    kids = ([_title("园门旋钮"), _hint("把四个旋钮都转到指针朝上；相连的旋钮会一起转", 260)]
            + links + knobs + [_skip(ctx, key, -200)])
    return LAYOUT.panel_shell(ctx, key, "SZ_TC_05", {
        "gameID": 5, "RotateModules": [ctx.ref(f"{key}/knob{k}") for k in range(len(KNOB_XS))],
        "startIndex": KNOB_START, "currectIndex": KNOB_HOME, "perRotateVlaue": STEP,
        "jumpGameButton": ctx.ref(key + "/skip")}, kids)


# ---- the number box (slot 7) --------------------------------------------------------------

CODE = "6837"
WHEEL_XS = [-180, -60, 60, 180]


def box_nodes(ctx):
    sou = LAYOUT.world_souvenir(ctx, 7, (places.DOOR_7[0], places.DOOR_7[1] - 1.2), top=True)
    return [_door(ctx, "door_7", ga.DOOR_STUDY, places.DOOR_7), sou,
            task(ctx, 7, "SZ_AT07", {"DoorCliclElementContent": ctx.ref("door_7/content"),
                                     "Tc07": ctx.ref("tc_7"), "currectVlaue": CODE})]


def box_panel(ctx):
    key = "tc_7"
    box = ui("box", [image([1, 1, 1, 0], True), {"type": "Button", "id": ctx.id(key + "/box")}],
             [ui("closed", [image(WHITE, sprite=ga.BOX_CLOSED)], rect=at(0, 0, 200, 160),
                 node_id=ctx.id(key + "/closed")),
              ui("open", [image(WHITE, sprite=ga.BOX_OPEN)], rect=at(0, 0, 200, 160),
                 active=False, node_id=ctx.id(key + "/open"))],
             rect=at(120, 20, 200, 160))
    poem = ui("poem", [text("箱底刻着：六桥烟柳，八面来风，\n三潭印月，七里山塘", 24, DARK)],
              rect=at(0, 200, 600, 80))
    kids = [_title("书生的箱子"), poem, box, LAYOUT.panel_giver(ctx, 7, -230, -200)]
    return LAYOUT.panel_shell(ctx, key, "SZ_TC_07", {
        "gameID": 7, "boxButton": ctx.ref(key + "/box"), "boxClose": ctx.ref(key + "/closed"),
        "boxOpen": ctx.ref(key + "/open"), "At07": ctx.ref("task_7"),
        "Tc07ChooseNumberPanel": ctx.ref("win_7")}, kids, tap_elements=True)


def number_window(ctx):
    key = "win_7"
    wheels = [ui(f"wheel_{k}", [with_id(image(WHITE, True, ga.DIGITS[0]), ctx.id(f"{key}/digit{k}")),
                                {"type": "Button", "id": ctx.id(f"{key}/wheel{k}")}],
                 rect=at(x, 60, 100, 120))
              for k, x in enumerate(WHEEL_XS)]
    confirm = button("btn_Confirm", at(0, -100, 200, 70), [0.3, 0.55, 0.35, 1], label="确定",
                     comp_id=ctx.id(key + "/confirm"))
    kids = [_title("输入密码", 200)] + wheels + [confirm, _skip(ctx, key, -200)]
    return _window(ctx, key, "SZ_TC_07_ChooseNumberPanel", {
        "buttons": [ctx.ref(f"{key}/wheel{k}") for k in range(len(WHEEL_XS))],
        "touristValues": [ctx.ref(f"{key}/digit{k}") for k in range(len(WHEEL_XS))],
        "chooseValuesSp": list(ga.DIGITS), "buttonComfirm": ctx.ref(key + "/confirm")},
        kids, at(0, 40, 680, 520))


def nodes(ctx):
    return value_nodes(ctx) + path_nodes(ctx) + knob_nodes(ctx) + box_nodes(ctx)


def panel_nodes(ctx):
    # The windows after the panels: the value window opens over panel 2.
    return [value_panel(ctx), path_panel(ctx), knob_panel(ctx), box_panel(ctx),
            value_window(ctx), number_window(ctx)]

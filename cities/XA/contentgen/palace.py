"""Xi'an's palace: the knight board (slot 0, panel tc_0, gameID 0), the
combination lock (slot 1, tc_1, gameID 1), the colour grid (slot 2, tc_2,
gameID 2), the pillar path (slot 3, tc_3, gameID 3) and the duel (slot 5,
tc_4, gameID 4).

Taps (object names; panels under Canvas_Panels/SceneGamePanelMananger):
  knight board: XA_Board (main/content) opens Game0_FQBMY_XA. In it the
    cells main/board/cells/cell_<x>_<y> (x the column 0-4, y the row 0-6):
    tap a knight (at the start on cell_0_1 and cell_3_1), then a target
    cell; the five soldiers start on row 6 and step one row down after
    each move that does not take the last of them (0.7 s, taps wait). All
    five taken: the success pop-up, the panel closes and souvenir_0 shows
    above the board.
  lock: giver_1, then XA_Lock (main/content) opens Game1_CB_XA; tap
    main/wheels/wheel_<i> for wheel i 1, 6, 3, 2, 4 and 8 times (24 taps).
  colour grid: giver_2; 2 s later Game2_SDSD_XA opens by itself, counts
    down, flashes the target colour, then uncovers the cells one by one
    (13.6 s in all); then tap every cell main/grid/cell_<i> (row x 5 +
    column) of the target colour (drawn by --seed).
  pillar path: XA_Hall (main/content) opens Game3_DBJ_XA; in it giver_3
    takes the task and the path blinks (4 s to 12 s); from 14 s tap
    main/pillars/pillar_1, 0, 3, 1, 5, 2, 4, 0, 5. Then giver_3 for the
    reward bubble and souvenir_3; only then main/btn_Close closes.
  duel: XA_Arena (main/content) opens Game4_JYZJ_XA; in it giver_5 takes
    the task; 3 s later the first opponent announces its skill: answer
    with main/answers/answer_1, then (4 s later each) answer_2, answer_0,
    answer_1. Then giver_5 and souvenir_5, and main/btn_Close.
"""
import citylayout
from citylayout import at, ui
import cityparts as P

from . import palace_art as pa
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.18, 0.1, 1)
SKIP_COLOUR = (0.93, 0.55, 0.2, 1)

BOARD_AT, BOARD_FINISH = (-15.5, -5.6), (-15.5, -3.7)
LOCK_GIVER, LOCK_AT = (-13.3, -6), (-13.3, -3.5)
GRID_GIVER = (-11.1, -6)
HALL_AT = (-8.9, -5.6)
ARENA_AT = (-4.5, -5.6)
COLOURS = [[0.9, 0.25, 0.2, 1], [0.25, 0.7, 0.3, 1], [0.25, 0.45, 0.9, 1], [0.95, 0.8, 0.2, 1],
           [0.55, 0.55, 0.55, 1]]
PILLARS = [(-200, 40), (0, 40), (200, 40), (-200, -150), (0, -150), (200, -150)]


def _skip(ctx, key, method="Z_Skip", xy=(0, -318)):
    return citylayout.button("btn_Skip", at(*xy, 220, 56), list(SKIP_COLOUR), ctx.ref(key), method,
                             "看广告跳过", node_id=ctx.id(key + "/skip"), active=False)


def _title(words):
    return citylayout.title(words, y=318, color=DARK, width=480, height=44)


# ---- the scene ---------------------------------------------------------------------

def nodes(ctx):
    board = P.tap_element(ctx, "board_0", "XA_Board", pa.BOARD, BOARD_AT, (1.2, 1.2))
    finish = P.point(ctx, "board_0/finish", "XA_BoardFinish", BOARD_FINISH)
    lock = P.tap_element(ctx, "lock_1", "XA_Lock", pa.LOCK, LOCK_AT, (1.0, 1.0), active=False)
    hall = P.tap_element(ctx, "hall_3", "XA_Hall", pa.HALL, HALL_AT, (1.2, 1.2),
                         [(ctx.ref("task_3"), "Z_OpenGame")])
    arena = P.tap_element(ctx, "arena_5", "XA_Arena", pa.ARENA, ARENA_AT, (1.2, 1.2),
                          [(ctx.ref("task_5"), "Z_OpenWindow")])
    return [
        board, finish, LAYOUT.souvenir(ctx, 0, _v(*BOARD_FINISH)),
        task(ctx, 0, "AT_Task0_FQBMY_XA", fields={
            "ele_Game0Open": ctx.ref("board_0/content"), "trans_FinishPos": ctx.ref("board_0/finish")},
            giver=False),
        LAYOUT.giver(ctx, 1, _v(*LOCK_GIVER)), lock, LAYOUT.souvenir(ctx, 1, _v(*LOCK_GIVER)),
        task(ctx, 1, "AT_Task1_CB_XA", fields={"ele": ctx.ref("lock_1"), "tc": ctx.ref("tc_1")}),
        LAYOUT.giver(ctx, 2, _v(*GRID_GIVER)), LAYOUT.souvenir(ctx, 2, _v(*GRID_GIVER)),
        task(ctx, 2, "AT_Task2_SDSD_XA"),
        hall, LAYOUT.world_souvenir(ctx, 3, HALL_AT, top=True),
        task(ctx, 3, "AT_Task3_DBJ_XA", fields={"dbj": ctx.ref("tc_3")}),
        arena, LAYOUT.world_souvenir(ctx, 5, ARENA_AT, top=True),
        task(ctx, 5, "AT_Task5_JYZJ_XA", fields={
            "qipao": [ctx.ref(f"tc_4/answer_{i}") for i in range(3)], "tc": ctx.ref("tc_4"),
            "ani": ctx.ref("tc_4/hero/ske"), "chatPos": ctx.ref("tc_4/hero/chat"),
            "fighter": [ctx.ref(f"fighter_{i}") for i in range(4)],
            "trans_FighterPos": ctx.ref("tc_4/stage")}),
    ]


# ---- the knight board ---------------------------------------------------------------

def knight_panel(ctx):
    key = "tc_0"
    left = ui("corner_left", rect=at(-200, -240, 10, 10), node_id=ctx.id(key + "/left"))
    right = ui("corner_right", rect=at(200, 240, 10, 10), node_id=ctx.id(key + "/right"))
    cells = ui("cells", None, None, node_id=ctx.id(key + "/cells"))
    template = ui("cell", [
        {"type": "Image", "fields": {"sprite": pa.CELL, "color": [0.93, 0.88, 0.75, 1],
                                     "raycastTarget": True}},
        {"type": "Button", "id": ctx.id(key + "/cell/btn")},
        {"type": "Game0_FQBMY_Board_XA", "id": ctx.id(key + "/cell"),
         "fields": {"btn_BoardClick": ctx.ref(key + "/cell/btn")}}],
        rect=at(0, 0, 94, 76), active=False)
    pieces = []
    for i in range(7):
        sprite = pa.SOLDIER if i < 5 else pa.KNIGHT
        pieces.append(ui(f"piece_{i + 1}", [
            {"type": "Image", "fields": {"sprite": sprite, "color": [1, 1, 1, 1], "raycastTarget": False}},
            {"type": "Game0_FQBMY_Chess_XA", "id": ctx.id(f"{key}/piece_{i + 1}")}],
            rect=at(0, 0, 60, 60)))
    markers = []
    for i in range(8):
        mk = f"{key}/marker_{i}"
        markers.append(ui(f"marker_{i}", [
            {"type": "Image", "id": ctx.id(mk + "/img"), "fields": {
                "sprite": pa.MARKER, "color": [1, 1, 0, 0], "raycastTarget": False}},
            {"type": "Game0_FQBMY_Grid_XA", "id": ctx.id(mk), "fields": {"img_Grid": ctx.ref(mk + "/img")}}],
            rect=at(0, 0, 70, 70)))
    board = ui("board", None, [left, right, template, cells] + markers + pieces, rect=at(0, -10, 500, 560))
    rule = P.image(ctx, key + "/rule", "rule", pa.RULE, at(0, 0, 480, 300), active=False, children=[
        ui("text", [citylayout.text("马走日字，吃掉五个兵；每走一步兵前进一行，别让兵冲到底！", 24, DARK)],
           rect=at(0, 20, 440, 200)),
        citylayout.button("btn_Back", at(0, -110, 160, 56), [0.6, 0.5, 0.3, 1], ctx.ref(key),
                          "CLoseRuleWindow", "知道了")])
    rule_btn = citylayout.button("btn_Rule", at(-280, 318, 100, 50), [0.6, 0.5, 0.3, 1], ctx.ref(key),
                                 "OpenRuleWindow", "规则")
    return LAYOUT.panel_shell(ctx, key, "Game0_FQBMY_XA", {
        "gameID": 0, "task": ctx.ref("task_0"),
        "chesses": [ctx.ref(f"{key}/piece_{i + 1}") for i in range(7)],
        "trans_Left": ctx.ref(key + "/left"), "trans_Right": ctx.ref(key + "/right"),
        "skipBtn": ctx.ref(key + "/skip"), "board": ctx.ref(key + "/cell"),
        "trans_Board": ctx.ref(key + "/cells"),
        "grids": [ctx.ref(f"{key}/marker_{i}") for i in range(8)], "rule": ctx.ref(key + "/rule#node")},
        [_title("骑士救国"), board, rule_btn, _skip(ctx, key), rule])


# ---- the lock -----------------------------------------------------------------------

def lock_panel(ctx):
    key = "tc_1"
    wheels = []
    for i in range(6):
        wk = f"{key}/wheel_{i}"
        num = P.image(ctx, wk + "/num", "num", pa.symbol(0), at(0, 0, 60, 60))
        wheels.append(ui(f"wheel_{i}", [
            {"type": "Image", "fields": {"sprite": pa.WHEEL, "color": [1, 1, 1, 1], "raycastTarget": True}},
            {"type": "Button", "id": ctx.id(wk + "/btn")},
            {"type": "Game1_CB_Nums_XA", "id": ctx.id(wk), "fields": {
                "img_num": ctx.ref(wk + "/num"), "btn": ctx.ref(wk + "/btn"), "index": i}}],
            [num], rect=at(-250 + 100 * i, 40, 80, 120)))
    return LAYOUT.panel_shell(ctx, key, "Game1_CB_XA", {
        "gameID": 1, "task": ctx.ref("task_1"), "nums": [ctx.ref(f"{key}/wheel_{i}") for i in range(6)],
        "sp": [pa.symbol(i) for i in range(9)], "skipBtn": ctx.ref(key + "/skip")},
        [_title("点转轮，转出正确的密码"), ui("wheels", None, wheels), _skip(ctx, key)])


# ---- the colour grid --------------------------------------------------------------

def grid_panel(ctx):
    key = "tc_2"
    start = ui("start", rect=at(-206, 206, 10, 10), node_id=ctx.id(key + "/start"))
    template = ui("cell", [
        {"type": "Image", "id": ctx.id(key + "/cell/img"), "fields": {
            "sprite": pa.GRID_CELL, "color": COLOURS[4], "raycastTarget": True}},
        {"type": "Button", "id": ctx.id(key + "/cell/btn")},
        {"type": "Game2_SDSD_Grid_XA", "id": ctx.id(key + "/cell"), "fields": {
            "btn": ctx.ref(key + "/cell/btn"), "img": ctx.ref(key + "/cell/img")}}],
        rect=at(0, 0, 96, 96), active=False)
    grid = ui("grid", None, [start, template], rect=at(0, -20, 520, 520))
    return LAYOUT.panel_shell(ctx, key, "Game2_SDSD_XA", {
        "gameID": 2, "task": ctx.ref("task_2"), "grid": ctx.ref(key + "/cell"), "colors": COLOURS,
        "trans_Start": ctx.ref(key + "/start"), "skipBtn": ctx.ref(key + "/skip")},
        [_title("记住颜色，点出所有目标色"), grid, _skip(ctx, key)])


# ---- the pillar path ---------------------------------------------------------------

def pillar_panel(ctx):
    key = "tc_3"
    pillars = []
    for i, xy in enumerate(PILLARS):
        pk = f"{key}/pillar_{i}"
        stand = ui("stand", rect=at(0, 120, 10, 10), node_id=ctx.id(pk + "/stand"))
        pillars.append(ui(f"pillar_{i}", [
            {"type": "Image", "id": ctx.id(pk + "/img"), "fields": {
                "sprite": pa.PILLAR, "color": [1, 1, 1, 1], "raycastTarget": True}},
            {"type": "Button", "id": ctx.id(pk + "/btn")},
            {"type": "Game3_DBJ_ZhuZi_XA", "id": ctx.id(pk), "fields": {
                "btn": ctx.ref(pk + "/btn"), "img_Zhuzi": ctx.ref(pk + "/img"), "index": i,
                "peopelPos": ctx.ref(pk + "/stand")}}],
            [stand], rect=at(*xy, 100, 170)))
    king_home = ui("king_home", rect=at(-260, -300, 10, 10), node_id=ctx.id(key + "/king_home"))
    chaser_home = ui("chaser_home", rect=at(-160, -300, 10, 10), node_id=ctx.id(key + "/chaser_home"))
    king = P.image(ctx, key + "/king", "king", pa.KING, at(0, 0, 60, 96))
    chaser = P.image(ctx, key + "/chaser", "chaser", pa.CHASER, at(0, 0, 60, 96))
    king_home["children"] = [king]
    chaser_home["children"] = [chaser]
    return LAYOUT.panel_shell(ctx, key, "Game3_DBJ_XA", {
        "gameID": 3, "task": ctx.ref("task_3"),
        "zhuzhis": [ctx.ref(f"{key}/pillar_{i}") for i in range(len(PILLARS))],
        "qinwang": ctx.ref(key + "/king#node"), "trans_Qingwang": ctx.ref(key + "/king_home"),
        "halvek": ctx.ref(key + "/chaser#node"), "trans_Halvek": ctx.ref(key + "/chaser_home"),
        "skip": ctx.ref(key + "/skip")},
        [_title("记住石柱亮起的顺序"), ui("pillars", None, pillars), king_home, chaser_home,
         LAYOUT.panel_giver(ctx, 3, -280, 230), _skip(ctx, key, xy=(120, -318))],
        tap_elements=True)


# ---- the duel -------------------------------------------------------------------------

def duel_panel(ctx):
    key = "tc_4"
    fighters = []
    for i in range(4):
        f = LAYOUT.panel_element(ctx, f"fighter_{i}", "AT_Task5_JYZJ_Ani_XA", {
            "chatStr": "", "elementID": -1, "ske": ctx.ref(f"fighter_{i}/ske")},
            -280 + 80 * i, 230, 70, 110, pa.fighter(i))
        f["components"].append(dict(P.skeleton({"daiji": 1.0, "gongji": 0.8}, ui_player=True),
                                    id=ctx.id(f"fighter_{i}/ske")))
        fighters.append(f)
    stage = ui("stage", rect=at(150, 0, 10, 10), node_id=ctx.id(key + "/stage"))
    hero = ui("hero", [{"type": "Image", "fields": {"sprite": pa.HERO, "color": [1, 1, 1, 1],
                                                     "raycastTarget": False}},
                       dict(P.skeleton({"daiji": 1.0, "gongji": 0.8}, ui_player=True),
                            id=ctx.id(key + "/hero/ske"))],
              [ui("chat", rect=at(0, 110, 10, 10), node_id=ctx.id(key + "/hero/chat"))],
              rect=at(-150, 0, 90, 140))
    answers = []
    for i in range(3):
        ak = f"{key}/answer_{i}"
        words = P.label(ctx, ak + "/text", "text", "", 26, DARK, at(0, 0, 170, 60), active=False)
        node = ui(f"answer_{i}", [
            {"type": "Image", "fields": {"sprite": pa.ANSWER, "color": [1, 1, 1, 1], "raycastTarget": True}},
            {"type": "Button", "id": ctx.id(ak + "/btn")},
            {"type": "AT_Task5_JYZJ_QiPao_XA", "id": ctx.id(ak), "fields": {
                "btn_QiPao": ctx.ref(ak + "/btn"), "txt_Wenzi": ctx.ref(ak + "/text"), "index": i}}],
            [words], rect=at(-210 + 210 * i, -230, 180, 70))
        node["scale"] = [0, 0, 0]
        answers.append(node)
    return LAYOUT.panel_shell(ctx, key, "Game4_JYZJ_XA", {"gameID": 4, "task": ctx.ref("task_5")},
                              [_title("比武擂台"), ui("fighters", None, fighters), stage, hero,
                               ui("answers", None, answers), LAYOUT.panel_giver(ctx, 5, 260, 120)],
                              tap_elements=True)


def panel_nodes(ctx):
    return [knight_panel(ctx), lock_panel(ctx), grid_panel(ctx), pillar_panel(ctx), duel_panel(ctx)]

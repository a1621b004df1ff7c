"""Tengwang pavilion: the three-room chain (slot 13) with its rooms and the
grid walk (slot 14).

The chain: the door TWG_RoomDoor opens the room it last led to (first the
kettle room tc_1, gameID 1). Each room holds its stage's giver: giver_13 in
the kettle room, giver_13_1 in the bell room tc_2, giver_13_2 in the note
room tc_3. A stage: tap the giver (the request arms the room), win the
room, tap the giver again for its thanks; 3.5 s later the next room opens.
After the note room the souvenir waits in the last room tc_4 (gameID 4).

Taps (object names):
  door: TWG_RoomDoor/main/content.
  kettle room: main/kettle opens the kettle, then main/right or main/left
    pours (right is correct when the opening's draw is 0..2, else left;
    after a wrong pour the other side is correct).
  bell room: main/bells/bell_<n> for n = 0, 1, 2, 3, 4 in this order.
  note room: main/notes/note_<i> for i = 0..9 in this order (each matches
    the one before by index or colour).
  last room: main/souvenir_13 (main/content).
  every room: main/btn_Skip skips by ad while the stage is armed.

The grid walk: the door TWG_MazeDoor opens tc_6 (gameID 6). Its walker
giver_14 (main/board/giver_14) starts the opening dialogue (4 s); then the
arrows main/board/arr_up|arr_down|arr_left|arr_right move it: up (+1, +1),
down (-1, -1), left (+1, 0), right (0, +1) on cells (indexX, indexY), from
(0, 0) to the goal (5, 6). A way through: up, up, up, left, up, right,
right. Holes at (1, 2), (3, 4), (4, 2); obstacles at (0, 3), (4, 4).
After the win the walker holds the souvenir souvenir_14: tap it, then the
souvenir in its bubble. main/btn_Exit leaves while the walk cannot start.
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import art
from . import rooms_art as ra
from ._layout import LAYOUT

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
CLEAR = (1, 1, 1, 0)

ROOM_DOOR = (12.95, -5.6)
MAZE_DOOR = (15.1, -5.6)

# ---- shared pieces -------------------------------------------------------------------


def _skip(ctx, key, y=-300):
    return citylayout.skip_button(ctx, key, x=0, y=y, size=(220, 70))


def _title(label):
    return citylayout.title(label, size=34, color=DARK, width=560)


def _look(ctx, name, sprite, active=True):
    return citylayout.sprite_node(ctx, name, name.split("/")[-1], sprite, (1, 1, 1, 1), (0, 0), 11,
                                  active)


def _door(ctx, key, node_name, closed, opened, pos, open_index):
    node = citylayout.world_element(
        ctx, key, node_name, closed, pos, (1.4, 1.8),
        {"type": "AT_ClickDoor13_TWG", "id": ctx.id(key), "fields": {
            "door": ctx.ref(key + "/open"), "closeDoor": ctx.ref(key + "/closed"),
            "openIndex": open_index}},
        color=CLEAR, extra_main=[_look(ctx, key + "/closed", closed),
                                 _look(ctx, key + "/open", opened, active=False)])
    content = node["children"][0]["children"][0]
    content["components"][2]["fields"] = {
        "clickEvent": [{"target": ctx.ref(key), "method": "ClickDoor"}]}
    return node


def _img_button(ctx, key, name, sprite, x, y, w, h, method=None, active=True, extra=None):
    b = {"type": "Button", "fields": {}}
    if method:
        b["fields"]["onClick"] = [{"target": ctx.ref(key), "method": method}]
    return ui(name, [image([1, 1, 1, 1], True, sprite, extra), b], None, at(x, y, w, h), active,
              node_id=ctx.id(f"{key}/{name}"))


def _room_giver(ctx, name, x, y, next_index, last_key):
    w, h = 110, 170
    return LAYOUT.panel_element(ctx, name, "AT_TriggerElement_RCZB_TWG", {
        "chatStr": "", "elementID": -1, "nextSceneIndex": next_index,
        "lastTC": ctx.ref(last_key), "aT_IssueTask_RCZB_TWG": ctx.ref("task_13")},
        x, y, w, h, art.giver(13), LAYOUT._panel_marks(w, h))


def _room_fields(ctx, key, game_id):
    return {"gameID": game_id, "aT_IssueTask_RCZB_TWG": ctx.ref("task_13"),
            "aT_ClickDoor13_TWG": ctx.ref("door13"), "skipButton": ctx.ref(key + "/skip")}


# ---- the chain -------------------------------------------------------------------------

GIVERS = ["giver_13", "giver_13_1", "giver_13_2"]


def chain_nodes(ctx):
    task = {"name": "task_13", "components": [{"type": "AT_IssueTask_RCZB_TWG",
                                               "id": ctx.id("task_13"), "fields": {
        "achievementID": 13, "taskName": "三室", "finishTime": 180, "addTime": 180,
        "ATelements": [], "finishElement": ctx.ref("souvenir_13"),
        "triggerEle": ctx.ref(GIVERS[0]),
        "triggerEle_TWG": [ctx.ref(g) for g in GIVERS],
        "tC_Game2_L1_TWG": ctx.ref("tc_1"), "tC_Game2_L2_TWG": ctx.ref("tc_2"),
        "tC_Game2_L3_TWG": ctx.ref("tc_3"), "lastRoom": ctx.ref("tc_4"), "btns": []}}]}
    return [_door(ctx, "door13", "TWG_RoomDoor", ra.DOOR, ra.DOOR_OPEN, ROOM_DOOR, 1), task]


def kettle_room(ctx):
    key = "tc_1"
    fields = _room_fields(ctx, key, 1)
    fields.update({
        "kettle": ctx.ref(key + "/kettle"), "left": ctx.ref(key + "/left"),
        "right": ctx.ref(key + "/right"), "openKettle": ra.KETTLE_OPEN,
        "leftKettle": ctx.ref(key + "/pourLeft"), "rightKettle": ctx.ref(key + "/pourRight"),
        "leftLotus": ctx.ref(key + "/lotusLeft"), "rightLotus": ctx.ref(key + "/lotusRight"),
        "whiteSpr": ra.LOTUS_WHITE, "redSpr": ra.LOTUS_RED})

    def pour(name, x):
        return ui(name, [image([1, 1, 1, 1], False, ra.POUR), {"type": "UiGroup",
                                                               "fields": {"alpha": 0}}],
                  rect=at(x, 20, 90, 140), active=False, node_id=ctx.id(f"{key}/{name}"))

    def lotus(name, x):
        return ui(name, [image([1, 1, 1, 0], False, ra.LOTUS)], rect=at(x, -90, 120, 120),
                  node_id=ctx.id(f"{key}/{name}"))

    kids = [_title("把茶倒在对的莲花上"),
            lotus("lotusLeft", -180), lotus("lotusRight", 180),
            pour("pourLeft", -120), pour("pourRight", 120),
            _img_button(ctx, key, "kettle", ra.KETTLE, 0, 120, 130, 130, "ClickKettle"),
            button("left", at(-180, 80, 140, 70), [0.4, 0.6, 0.8, 1], ctx.ref(key), "ClickLeft",
                   "往左倒", node_id=ctx.id(key + "/left"), active=False),
            button("right", at(180, 80, 140, 70), [0.4, 0.6, 0.8, 1], ctx.ref(key), "ClickRight",
                   "往右倒", node_id=ctx.id(key + "/right"), active=False),
            _room_giver(ctx, GIVERS[0], -260, -210, 2, key), _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_L1_TWG", fields, kids, tap_elements=True)


BELL_XS = [-240, -120, 0, 120, 240]


def bell_room(ctx):
    key = "tc_2"
    fields = _room_fields(ctx, key, 2)
    fields["btns"] = [ctx.ref(f"{key}/bell_{n}") for n in range(len(BELL_XS))]
    bells = [_img_button(ctx, key, f"bell_{n}", ra.BELL, x, 0, 90, 140) for n, x in enumerate(BELL_XS)]
    for n, b in enumerate(bells):
        b["children"] = [ui("Text", [text(str(n + 1), 30, DARK)], rect=at(0, -90, 60, 40))]
    kids = [_title("从左到右敲响编钟"), ui("bells", None, bells, rect=at(0, 80, 600, 200)),
            _room_giver(ctx, GIVERS[1], -260, -210, 3, key), _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_L2_TWG", fields, kids, tap_elements=True)


# (index, colour): each note matches the one before it.
NOTES = [(1, "red"), (1, "blue"), (2, "blue"), (2, "green"), (3, "green"), (3, "red"),
         (4, "red"), (4, "yellow"), (5, "yellow"), (5, "blue")]
NOTE_TINT = {"red": [0.9, 0.3, 0.3, 1], "blue": [0.3, 0.5, 0.9, 1], "green": [0.3, 0.8, 0.4, 1],
             "yellow": [0.95, 0.85, 0.3, 1]}


def note_room(ctx):
    key = "tc_3"
    fields = _room_fields(ctx, key, 3)
    fields["notePar"] = ctx.ref(key + "/notes")
    fields["notes"] = [ctx.ref(f"{key}/note_{i}") for i in range(len(NOTES))]
    notes = []
    for i, (index, colour) in enumerate(NOTES):
        x, y = -240 + (i % 5) * 120, 60 - (i // 5) * 130
        n = ui(f"note_{i}", [image(NOTE_TINT[colour], True, ra.NOTE), {"type": "Button"},
                             {"type": "TC_Game2_L3_Note_TWG", "id": ctx.id(f"{key}/note_{i}"),
                              "fields": {"index": index, "color": colour}}],
               [ui("Text", [text(str(index), 14, DARK)])], at(x, y, 40, 40),
               node_id=ctx.id(f"{key}/note_{i}#node"))
        n["scale"] = [2, 2, 2]
        notes.append(n)
    kids = [_title("同数或同色，连起所有音符"),
            ui("notes", None, notes, rect=at(0, 60, 640, 320), active=False,
               node_id=ctx.id(key + "/notes")),
            _room_giver(ctx, GIVERS[2], -260, -210, 4, key), _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_L3_TWG", fields, kids, tap_elements=True)


def last_room(ctx):
    key = "tc_4"
    souvenir = LAYOUT.panel_element(ctx, "souvenir_13", "AT_CollectElement", {
        "sprites_guang": [art.GLOW, art.GLOW], "size_guang": 0.8}, 0, 0, 120, 120,
        art.souvenir(13))
    return LAYOUT.panel_shell(ctx, key, "BaseGamePanel", {"gameID": 4},
                              [_title("琴室"), souvenir], tap_elements=True)


# ---- the grid walk -----------------------------------------------------------------------

WIDTH, HEIGHT = 6, 7
HOLES = {(1, 2), (3, 4), (4, 2)}
OBSTACLES = {(0, 3), (4, 4)}
CELL = 60


def _cell_at(x, y):
    # indexY runs left to right, indexX bottom to top.
    return -180 + y * CELL, -150 + x * CELL


def walk_nodes(ctx):
    task = {"name": "task_14", "components": [{"type": "AT_IssueTask_LWY_TWG",
                                               "id": ctx.id("task_14"), "fields": {
        "achievementID": 14, "taskName": "迷宫", "finishTime": 180, "addTime": 180,
        "ATelements": [], "finishElement": ctx.ref("souvenir_14"),
        "triggerEle": ctx.ref("giver_14"), "tC_Game3_LWY_TWG": ctx.ref("tc_6"),
        "exitBtn": ctx.ref("tc_6/exit")}}]}
    return [_door(ctx, "door14", "TWG_MazeDoor", ra.MAZE_DOOR, ra.MAZE_DOOR_OPEN, MAZE_DOOR, 6),
            LAYOUT.world_souvenir(ctx, 14, (MAZE_DOOR[0], MAZE_DOOR[1] + 2), top=True), task]


def walk_panel(ctx):
    key = "tc_6"
    cells = []
    for j in range(WIDTH * HEIGHT):
        x, y = j % WIDTH, j // WIDTH
        name = "dong" if (x, y) in HOLES else "zangai" if (x, y) in OBSTACLES else f"cell_{j}"
        sprite = ra.CELL_BLOCK if (x, y) in OBSTACLES else ra.CELL
        px, py = _cell_at(x, y)
        cells.append(ui(name, [image([1, 1, 1, 1], False, sprite)], rect=at(px, py, CELL - 4, CELL - 4),
                        node_id=ctx.id(f"{key}/cell_{j}")))
    arrows = [_img_button(ctx, key, f"arr_{d}", ra.ARROW, 0, 0, 40, 40, method, active=False)
              for d, method in (("up", "MoveUp"), ("down", "MoveDown"), ("left", "MoveLeft"),
                                ("right", "MoveRight"))]
    walker = LAYOUT.panel_element(ctx, "giver_14", "AT_TriggerElement", {"chatStr": "",
                                                                         "elementID": -1},
                                  *_cell_at(0, 0), 50, 56, ra.WALKER, LAYOUT._panel_marks(50, 56))
    board = ui("board", None, cells + [walker] + arrows, rect=at(0, 20, 440, 420))

    def figure(name, y):
        sprite, _ = ra.FIGURES[name]
        return LAYOUT.panel_element(ctx, "lwy_" + name, "ChatElement",
                                    {"chatStr": "", "elementID": -1}, 280, y, 60, 90, sprite)

    dialog = ui("dialog", [image([1, 0.97, 0.9, 0.9]), {"type": "UiGroup", "fields": {"alpha": 0}}],
                [ui("Text", [text("点箭头前进，小心陷阱和石头", 24, DARK)])],
                rect=at(0, 270, 520, 60), active=False, node_id=ctx.id(key + "/dialog"))
    state = [ui("walking", [text("走到右上角的出口", 22, DARK)], rect=at(-200, -230, 260, 40),
                node_id=ctx.id(key + "/state0")),
             ui("fallen", [text("掉进陷阱了", 22, (0.6, 0.1, 0.1, 1))], rect=at(-200, -230, 260, 40),
                active=False, node_id=ctx.id(key + "/state1"))]
    anchors = [ui("personDialogPos", rect=at(-120, 220, 10, 10),
                  node_id=ctx.id(key + "/personPos")),
               ui("otherDialogPos", rect=at(200, 220, 10, 10), node_id=ctx.id(key + "/otherPos"))]
    exit_btn = button("btn_Exit", at(200, -300, 160, 60), [0.5, 0.5, 0.5, 1], ctx.ref(key),
                      "Z_Exit", "离开", node_id=ctx.id(key + "/exit"), active=False)
    kids = ([board, figure("zhujue", 150), figure("muqin", 30), figure("bangfei", -90), dialog]
            + state + anchors + [exit_btn, _skip(ctx, key)])
    fields = {
        "gameID": 6, "grid": [ctx.ref(f"{key}/cell_{j}") for j in range(WIDTH * HEIGHT)],
        "defaultGrid": ra.CELL, "whiteGrid": ra.CELL_WHITE, "burrowGrid": ra.CELL_HOLE,
        "person": ctx.ref("giver_14"), "zhujue": ctx.ref("lwy_zhujue"),
        "muqin": ctx.ref("lwy_muqin"), "bangfei": ctx.ref("lwy_bangfei"),
        "arrUp": ctx.ref(key + "/arr_up"), "arrDown": ctx.ref(key + "/arr_down"),
        "arrLeft": ctx.ref(key + "/arr_left"), "arrRight": ctx.ref(key + "/arr_right"),
        "PersonDialogPos": ctx.ref(key + "/personPos"), "otherDialogPos": ctx.ref(key + "/otherPos"),
        "dialogPanel": ctx.ref(key + "/dialog"),
        "task": [ctx.ref(key + "/state0"), ctx.ref(key + "/state1")],
        "aT_IssueTask_LWY_TWG": ctx.ref("task_14"), "skipButton": ctx.ref(key + "/skip")}
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_LWY_TWG", fields, kids, tap_elements=True)


def nodes(ctx):
    return chain_nodes(ctx) + walk_nodes(ctx)


def panel_nodes(ctx):
    return [kettle_room(ctx), bell_room(ctx), note_room(ctx), last_room(ctx), walk_panel(ctx)]

"""The Yellow Crane tower's sliding board (slot 2, AT_2_HHL; panel tc_2,
Game2_AT2_HHL, gameID 2) and its poster numbers and chest code (slot 5,
AT_5_HHL; panels tc_5, Game5_HaiBao_AT5_HHL, and tc_6,
Game6_BaoXiang_AT5_HHL).

Tap guide:
  board: board_2 (-10.71, -3.2) opens tc_2: tap main/board/piece_2 three
    times, piece_1 three times, piece_0 twice and piece_3 three times (each
    after the last slide, 0.15 s): every piece on its target, the success
    pop-up, the panel closes and souvenir_2 shows at (-10.71, -5.5).
    main/btn_Reset lays the first opening out again; main/btn_Skip skips.
  poster and chest: poster_5 (-4.29, -3.2) opens tc_5, whose six numbers
    hold two primes; chest_5 (-2.6, -3.2) opens tc_6: tap the wheels
    main/wheel_<k> until they read the two primes (in either order): the
    success pop-up, the chest opens and souvenir_5 shows at (-3.4, -5.5).
"""
import citylayout
from citylayout import WHITE, _v, at, button, image, prop, skip_button, ui

from . import props_art as pa
from ._layout import LAYOUT, task
from .look import title

BOARD_AT, BOARD_SOUVENIR = (-10.71, -3.2), (-10.71, -5.5)
CELL = 90
START = (-225, -260)  # cell (0, 0)
# The movable pieces: starting cells and target cells, each in a line.
PIECES = [
    ([(0, 2), (1, 2)], [(2, 2), (3, 2)]),
    ([(4, 0), (4, 1), (4, 2)], [(4, 3), (4, 4), (4, 5)]),
    ([(3, 5), (4, 5), (5, 5)], [(0, 5), (1, 5), (2, 5)]),
    ([(0, 3), (0, 4)], [(0, 0), (0, 1)]),
]
FIXED = [([(5, 0), (5, 1)], True)]
# Taps that solve it: piece 2 x3 first (it clears piece 1's way), then 1 x3,
# 0 x2 and 3 x3 (blocked below by piece 2, it turns and climbs).
SOLUTION = [2, 2, 2, 1, 1, 1, 0, 0, 3, 3, 3]


def _cells(cells):
    return [{"x": x, "y": y} for x, y in cells]


def _piece_sprite(cells):
    vertical = cells[0][0] == cells[1][0]
    return (pa.PIECE_V if vertical else pa.PIECE_H)[len(cells) - 2], vertical


def _piece(ctx, key, name, cells, right, vertical=None):
    sprite, v = _piece_sprite(cells)
    if vertical is None:
        vertical = v
    else:
        sprite = pa.FIXED
    w, h = (CELL - 6, CELL * len(cells) - 6) if vertical else (CELL * len(cells) - 6, CELL - 6)
    fields = {"indexs": _cells(cells), "rightIndexs": _cells(right), "isShu": vertical,
              "btn_Click": ctx.ref(f"{key}/{name}/btn")}
    return ui(name, [image(WHITE, True, sprite), {"type": "Button", "id": ctx.id(f"{key}/{name}/btn")},
                     {"type": "Game2_ClickItem_HHL", "id": ctx.id(f"{key}/{name}"),
                      "fields": fields}], rect=at(0, 0, w, h))


def board_nodes(ctx):
    board = prop(ctx, "board_2", BOARD_AT, pa.STONE, (1.1, 1.1))
    sou = LAYOUT.world_souvenir(ctx, 2, BOARD_SOUVENIR)
    show = {"name": "board_2_souvenir", "id": ctx.id("board_2_souvenir"), "position": _v(*BOARD_SOUVENIR)}
    t = task(ctx, 2, "AT_2_HHL", {"ele": ctx.ref("board_2/content"),
                                  "showPos": ctx.ref("board_2_souvenir")},
             giver=False, node_id=True)
    return [board, sou, show, t]


def board_panel(ctx):
    key = "tc_2"
    grid = [ui(f"cell_{x}_{y}", [image([0.85, 0.78, 0.62, 1])],
               rect=at(START[0] + CELL * x, START[1] + CELL * y, CELL - 4, CELL - 4))
            for x in range(6) for y in range(6)]
    pieces = [_piece(ctx, key, f"piece_{i}", cells, right) for i, (cells, right) in enumerate(PIECES)]
    fixed = [_piece(ctx, key, f"fixed_{i}", cells, cells, vertical)
             for i, (cells, vertical) in enumerate(FIXED)]
    for f in fixed:
        f["components"][2]["fields"] = {"interactable": False}
    start = {"name": "start", "id": ctx.id(key + "/start"),
             "components": [{"type": "UiRect", "fields": at(START[0], START[1], 10, 10)}]}
    board = ui("board", None, grid + [start] + fixed + pieces, rect=at(0, 0, 700, 880))
    kids = [title("每块木板都推到同色的位置", 380), board,
            button("btn_Reset", at(-120, -345, 180, 60), [0.5, 0.5, 0.55, 1], ctx.ref(key),
                   "Z_OnCLickResetBoard", "重来"),
            skip_button(ctx, key, "Z_BtnClick_Skip", x=200, y=-345)]
    return LAYOUT.panel_shell(ctx, key, "Game2_AT2_HHL", {
        "gameID": 2, "task": ctx.ref("task_2"), "trans_StartPos": ctx.ref(key + "/start"),
        "offsetX": CELL, "offsetY": CELL,
        "items": [ctx.ref(f"{key}/piece_{i}") for i in range(len(PIECES))],
        "canNotMoveItems": [ctx.ref(f"{key}/fixed_{i}") for i in range(len(FIXED))],
        "skip": ctx.ref(key + "/skip")}, kids, body_rect=at(0, 40, 700, 880))


POSTER_AT, CHEST_AT, CHEST_SOUVENIR = (-4.29, -3.2), (-2.6, -3.2), (-3.4, -5.5)


def chest_nodes(ctx):
    poster = prop(ctx, "poster_5", POSTER_AT, pa.POSTER, (1.1, 1.3))
    chest = prop(ctx, "chest_5", CHEST_AT, pa.CHEST, (1.3, 1.0))
    closed = citylayout.sprite_node(ctx, "chest_5_closed", "xz_GB", pa.CHEST, (1, 1, 1, 1),
                                    (CHEST_AT[0], CHEST_AT[1] - 0.1), order=9)
    opened = citylayout.sprite_node(ctx, "chest_5_open", "xz_DK", pa.CHEST_OPEN, (1, 1, 1, 1),
                                    (CHEST_AT[0], CHEST_AT[1] - 0.1), order=9, active=False)
    show = {"name": "chest_5_souvenir", "id": ctx.id("chest_5_souvenir"), "position": _v(*CHEST_SOUVENIR)}
    t = task(ctx, 5, "AT_5_HHL", {
        "xz_GB": ctx.ref("chest_5_closed"), "xz_DK": ctx.ref("chest_5_open"),
        "ele_GG": ctx.ref("poster_5/content"), "ele_XZ": ctx.ref("chest_5/content"),
        "showPos": ctx.ref("chest_5_souvenir")}, giver=False, node_id=True)
    return [poster, chest, closed, opened, show, LAYOUT.world_souvenir(ctx, 5, CHEST_SOUVENIR), t]


def _number(ctx, key, k, x, y):
    digits = [ui(name, [image(WHITE, sprite=pa.DIGITS[0])], rect=at(dx, 0, 40, 56))
              for name, dx in (("img_LN", -22), ("img_RN", 22))]
    return ui(f"num_{k}", [image([0.95, 0.9, 0.75, 1]),
                           {"type": "Game5_HaiBao_Num_HHL", "id": ctx.id(f"{key}/num_{k}")}],
              digits, rect=at(x, y, 120, 80))


def poster_panel(ctx):
    key = "tc_5"
    nums = [_number(ctx, key, k, -180 + 180 * (k % 3), 120 - 160 * (k // 3)) for k in range(6)]
    kids = [title("海报上的数字"), ui("numbers", None, nums)]
    return LAYOUT.panel_shell(ctx, key, "Game5_HaiBao_AT5_HHL", {
        "gameID": 5, "task": ctx.ref("task_5"),
        "Nums": [ctx.ref(f"{key}/num_{k}") for k in range(6)], "sp_Nums": list(pa.DIGITS)}, kids)


def chest_panel(ctx):
    key = "tc_6"
    wheels = []
    for k in range(4):
        digit = ui("img_Num", [image(WHITE, sprite=pa.DIGITS[0])], rect=at(0, 0, 40, 56))
        wheels.append(ui(f"wheel_{k}", [image([0.3, 0.25, 0.2, 1], True),
                                        {"type": "Button", "id": ctx.id(f"{key}/wheel_{k}/btn")},
                                        {"type": "Game6_BaoXiang_Mima_HHL",
                                         "id": ctx.id(f"{key}/wheel_{k}"),
                                         "fields": {"btn_Click": ctx.ref(f"{key}/wheel_{k}/btn")}}],
                         [digit], rect=at(-195 + 130 * k, 40, 110, 130)))
    kids = [title("宝箱的密码锁"), ui("chest", [image(WHITE, sprite=pa.CHEST)],
                                       rect=at(0, 220, 150, 110))] + wheels + [
        skip_button(ctx, key, "Z_BtnClick_Skip", x=0, y=-250)]
    return LAYOUT.panel_shell(ctx, key, "Game6_BaoXiang_AT5_HHL", {
        "gameID": 6, "task": ctx.ref("task_5"), "sp_Nums": list(pa.DIGITS),
        "Nums": [ctx.ref(f"{key}/wheel_{k}") for k in range(4)], "skip": ctx.ref(key + "/skip")},
        kids)


def nodes(ctx):
    return board_nodes(ctx) + chest_nodes(ctx)


def panel_nodes(ctx):
    return [board_panel(ctx), poster_panel(ctx), chest_panel(ctx)]

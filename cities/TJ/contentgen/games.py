"""Tianjin's games: the digit lock (slot 9, own window sz_window), the tile
puzzle (slot 11, own window eh_window), the lucky dog (slot 8) and the
loose floorboard (slot 14); the canvas of the own windows and the calls
the scene makes at load.

Taps (object names; "X" means X/main/content):
  digit lock (slot 9): giver_9 at (2.4, -6) gives the task; then the box
    button sz_canvas/sz_box opens the window Canvas_Windows/sz_window:
    press main/wheel_<i> (i 0 to 3) until the wheels read 9, 7, 3, 1 (the
    digit goes on by one a press, 0.2 s apart); the window closes, the
    microphone shows and after the success pop-up giver_9 holds the reward:
    tap it, then souvenir_9. main/btn_Copy copies a number. main/btn_Close
    closes the window.
  tile puzzle (slot 11): giver_11 at (9.6, -6) gives the task; then the
    frame eh_frame opens Canvas_Windows/eh_window: press main/tile_<i>
    (i 0 to 15) to turn a tile a quarter; once tiles 0 to 15 but 3 and 5
    are upright the light comes on, the success pop-up opens 1 s later and
    the window closes 2.5 s after the light. Then giver_11 and souvenir_11
    (which also opens the counting show's ticket box).
  lucky dog (slot 8): on a draw above 74 the dog gmlwo_dog_1 stands at
    (-5.6, -4.2): tap it to collect souvenir 8 at once; else gmlwo_dog_0.
  floorboard (slot 14): tap sjysk_floor (X) three times, 0.5 s apart; the
    board slides open (0.8 s) and souvenir_14 shows beneath: tap it.
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import props_art as pa
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]
SZ_ANSWER = [9, 7, 3, 1]


def _window(ctx, key, comp, fields, body_children, title):
    """An own window: the mask holding the scene's taps, the body with its
    title and a close button bound to CloseWindow."""
    fields = dict(fields, obj_Main=ctx.ref(key + "/main"), obj_Zhezhao=ctx.ref(key + "/zhezhao"),
                  obj_Close=ctx.ref(key + "/close"))
    close = button("btn_Close", at(290, 330, 80, 80), [0.6, 0.2, 0.1, 1], ctx.ref(key),
                   "CloseWindow", "X", node_id=ctx.id(key + "/close"))
    mask = ui("zhezhao", [image([0, 0, 0, 0.5], True), {"type": "JudgeIsTCOpen"},
                          {"type": "LockTcArea"}], active=False, node_id=ctx.id(key + "/zhezhao"))
    kids = [citylayout.title(title, 320, 36, DARK, 480)] + body_children
    body = ui("main", [image([0.99, 0.96, 0.9, 1], True, pa.WINDOW)], kids + [close],
              at(0, 80, 680, 760), active=False, node_id=ctx.id(key + "/main"))
    return ui(key, [{"type": comp, "id": ctx.id(key), "fields": fields}], [mask, body])


# ---- the digit lock (slot 9) -----------------------------------------------------

SZ_GIVER_AT = (2.4, -6)
SZ_CANVAS_AT = (13.6, 3.8)


def lock_nodes(ctx):
    box = button("sz_box", at(0, 220, 110, 90), [1, 1, 1, 1], comp_id=ctx.id("sz_box/btn"))
    box["components"][1]["fields"]["sprite"] = pa.SZ_BOX
    hint = ui("sz_hint", [text("再点箱子输入密码", 22, DARK)], rect=at(0, 310, 300, 40),
              active=False, node_id=ctx.id("sz_hint"))
    canvas = citylayout.world_canvas(ctx, "sz_canvas", SZ_CANVAS_AT, [box, hint])
    singer = citylayout.sprite_node(ctx, "sz_singer", "sz_singer", pa.SZ_SINGER, (1, 1, 1, 1),
                                    (SZ_CANVAS_AT[0], SZ_CANVAS_AT[1] - 0.4))
    singer_mic = citylayout.sprite_node(ctx, "sz_singerMic", "sz_singerMic", pa.SZ_SINGER_MIC,
                                        (1, 1, 1, 1), (SZ_CANVAS_AT[0], SZ_CANVAS_AT[1] - 0.4))
    mic = citylayout.sprite_node(ctx, "sz_mic", "sz_mic", pa.SZ_MIC, (1, 1, 1, 1),
                                 (SZ_CANVAS_AT[0] - 1.1, SZ_CANVAS_AT[1] - 0.6))
    crowd = citylayout.sprite_node(ctx, "sz_crowd", "sz_crowd", pa.SZ_CROWD, (1, 1, 1, 1),
                                   (SZ_CANVAS_AT[0] + 1.2, SZ_CANVAS_AT[1] - 0.4))
    closed = citylayout.sprite_node(ctx, "sz_closed", "sz_closed", pa.SZ_CLOSE, (1, 1, 1, 1),
                                    (SZ_CANVAS_AT[0], SZ_CANVAS_AT[1] + 1.3), active=False)
    t = task(ctx, 9, "AT_IssueTask_SZ_TJ", {
        "triggerBtn": ctx.ref("sz_box/btn"), "game9_SZ": ctx.ref("sz_window"),
        "specialPeople": [ctx.ref("sz_singer"), ctx.ref("sz_singerMic")],
        "huatong": ctx.ref("sz_mic"), "triggerPeople": ctx.ref("sz_crowd"),
        "closeButton": ctx.ref("sz_closed"),
        "allBox": [ctx.ref("giver_9/content"), ctx.ref("giver_11/content")],
        "result": list(SZ_ANSWER)})
    giver = citylayout.content_ids(ctx, LAYOUT.giver(ctx, 9, _v(*SZ_GIVER_AT)), "giver_9")
    return [giver, canvas, singer, singer_mic, mic, crowd, closed,
            LAYOUT.souvenir(ctx, 9, _v(*SZ_GIVER_AT)), t]


def lock_window(ctx):
    key = "sz_window"
    wheels = [ui(f"wheel_{i}", [image(WHITE, True, pa.SZ_DIGITS[0]),
                                {"type": "Button", "id": ctx.id(f"{key}/btn{i}")}],
                 rect=at(-225 + 150 * i, 40, 120, 150), node_id=ctx.id(f"{key}/wheel{i}"))
              for i in range(4)]
    for i, w in enumerate(wheels):
        w["components"][1]["id"] = ctx.id(f"{key}/img{i}")
    copy = button("btn_Copy", at(0, -200, 240, 70), [0.3, 0.55, 0.35, 1], ctx.ref(key),
                  "Z_CopyNums", "复制号码")
    hint = ui("hint", [text("点数字转到正确的密码", 26, DARK)], rect=at(0, 220, 500, 40))
    return _window(ctx, key, "Game9_SZ", {
        "control": ctx.ref("sz_hint"), "huatong": ctx.ref("sz_mic"),
        "numImages": [ctx.ref(f"{key}/img{i}") for i in range(4)],
        "numButtons": [ctx.ref(f"{key}/btn{i}") for i in range(4)],
        "numSprites": list(pa.SZ_DIGITS)}, [hint] + wheels + [copy], "密码锁")


# ---- the tile puzzle (slot 11) -----------------------------------------------------

EH_GIVER_AT = (9.6, -6)
EH_FRAME_AT = (3.4, 3.2)
EH_CANVAS_AT = (5.6, 5.6)


def tile_nodes(ctx):
    frame = citylayout.world_element(ctx, "eh_frame", "eh_frame", pa.EH_FRAME, EH_FRAME_AT,
                                     (1.2, 1.2))
    picture = ui("eh_bg", [image(WHITE, False, pa.EH_PICTURE)], rect=at(0, 0, 200, 160),
                 node_id=ctx.id("eh_bg"))
    picture["components"][1]["id"] = ctx.id("eh_bg/img")
    lamps = []
    for k, x in enumerate((-130, 130)):
        lamp = ui(f"eh_shine_{k}", [image(WHITE, False, pa.EH_LAMP)], rect=at(x, 60, 60, 60))
        lamp["components"][1]["id"] = ctx.id(f"eh_shine_{k}/img")
        lamps.append(lamp)
    canvas = citylayout.world_canvas(ctx, "eh_canvas", EH_CANVAS_AT, [picture] + lamps)
    visitors = citylayout.sprite_node(ctx, "eh_visitors", "eh_visitors", pa.EH_VISITORS,
                                      (1, 1, 1, 1), (EH_FRAME_AT[0] - 1.2, EH_FRAME_AT[1]))
    closed = citylayout.sprite_node(ctx, "eh_closed", "eh_closed", pa.EH_CLOSED, (1, 1, 1, 1),
                                    (EH_FRAME_AT[0] + 1.2, EH_FRAME_AT[1] - 0.2), active=False)
    giver = citylayout.content_ids(ctx, LAYOUT.giver(ctx, 11, _v(*EH_GIVER_AT)), "giver_11")
    souvenir = LAYOUT.souvenir(ctx, 11, _v(*EH_GIVER_AT))
    # Taking the puzzle's souvenir opens the counting show's ticket box.
    souvenir["children"][0]["children"][0]["components"][2]["fields"] = {
        "clickEvent": [{"target": ctx.ref("task_7"), "method": "InitTri"}]}
    t = task(ctx, 11, "AT_IssueTask_EH_TJ", {
        "trigger": ctx.ref("eh_frame/content"), "game11_EH_TJ": ctx.ref("eh_window"),
        "bg": ctx.ref("eh_bg/img"), "shine": [ctx.ref(f"eh_shine_{k}/img") for k in range(2)],
        "shineSpi": [pa.EH_PICTURE_SHINE, pa.EH_LAMP_SHINE],
        "closeButton": ctx.ref("eh_closed"), "triggerPeople": ctx.ref("eh_visitors")})
    return [giver, frame, canvas, visitors, closed, souvenir, t]


def tile_window(ctx):
    key = "eh_window"
    tiles = []
    for i in range(16):
        r, c = divmod(i, 4)
        tile = ui(f"tile_{i}", [image(WHITE, True, pa.EH_TILES[i]),
                                {"type": "Button", "id": ctx.id(f"{key}/btn{i}")}],
                  rect=at(-165 + 110 * c, 175 - 110 * r, 108, 108))
        tile["components"][1]["id"] = ctx.id(f"{key}/img{i}")
        tiles.append(tile)
    light = ui("light", [image(WHITE, False, pa.EH_LIGHT_OFF)], rect=at(0, -290, 80, 80))
    light["components"][1]["id"] = ctx.id(f"{key}/light")
    return _window(ctx, key, "Game11_EH_TJ", {
        "puzzle": [ctx.ref(f"{key}/btn{i}") for i in range(16)],
        "puzzleImg": [ctx.ref(f"{key}/img{i}") for i in range(16)],
        "lights": ctx.ref(f"{key}/light"), "showLight": pa.EH_LIGHT_ON,
        "allBox": [ctx.ref("eh_frame/content"), ctx.ref("giver_11/content")]},
        [ui("tiles", None, tiles, rect=at(0, 0, 460, 460)), light], "拼年画")


# ---- the lucky dog (slot 8) and the floorboard (slot 14) ---------------------------------

DOG_AT = (-5.6, -4.2)
DOG_LINES = ["汪汪！", "汪！汪！"]
FLOOR_ROOT = (1.4, -4.8)
FLOOR_CLOSED_AT = (-0.53, 0.668)


def dog_nodes(ctx):
    dogs = []
    for k in range(2):
        d = citylayout.element(ctx, f"gmlwo_dog_{k}", "ChatElement", _v(*DOG_AT),
                               {"chatStr": DOG_LINES[k], "elementID": -1}, pa.DOGS[k], (1, 0.8))
        dogs.append(d)
    t = task(ctx, 8, "AT_TaskBase_GMLWO_TJ", {
        "dogs": [ctx.ref(f"gmlwo_dog_{k}#node") for k in range(2)]}, giver=False)
    return dogs + [LAYOUT.souvenir(ctx, 8, _v(*DOG_AT)), t]


def floor_nodes(ctx):
    hole = citylayout.sprite_node(ctx, "sjysk_hole", "sjysk_hole", pa.HOLE, (1, 1, 1, 1),
                                  (-0.53, 0.668), order=8)
    board = citylayout.world_element(ctx, "sjysk_floor", "sjysk_floor", pa.FLOOR,
                                     FLOOR_CLOSED_AT, (1.4, 0.5))
    board["rotation"] = [0, 0, 12]
    souvenir = LAYOUT.souvenir(ctx, 14, _v(-0.53, 0.668))
    root = {"name": "sjysk", "position": _v(*FLOOR_ROOT), "children": [hole, souvenir, board]}
    t = task(ctx, 14, "AT_TaskBase_SJYSK_TJ", {
        "trigger": ctx.ref("sjysk_floor/content"), "floor": ctx.ref("sjysk_floor#node")},
        giver=False)
    return [root, t]


# ---- the windows and the load calls -----------------------------------------------------

def load_calls(ctx):
    return {"name": "LevelLoadCalls", "components": [{"type": "LevelLoadCalls_TJ", "fields": {
        "onLevelReady": [{"target": ctx.ref("task_7"), "method": "InitPYXR"},
                         {"target": ctx.ref("item_4_0"), "method": "start"},
                         {"target": ctx.ref("item_4_1"), "method": "start"}]}}]}


def windows_canvas(ctx):
    return {"name": "Canvas_Windows", "components": [
        {"type": "Canvas", "fields": {"mode": 1, "sortingLayerName": "Game", "sortingOrder": 310,
                                      "worldCamera": ctx.ref("camera")}},
        citylayout.rect_full()], "children": [lock_window(ctx), tile_window(ctx)]}


def nodes(ctx):
    return (lock_nodes(ctx) + tile_nodes(ctx) + dog_nodes(ctx) + floor_nodes(ctx)
            + [load_calls(ctx), windows_canvas(ctx)])

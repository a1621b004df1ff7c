"""Guangdong's music room (slot 4): the room's doors in the scene, the room
(panel tc_3, gameID 3) with its two buttons, and its own windows on the
canvas Canvas_Windows: the dials (dial_window) and the cups (cup_window).

Taps (object names; "X" means X/main/content):
  giver_4 gives the task. gd_menDoor opens (the door swaps for
  gd_eleDoor), whose tap opens the room, Canvas_Panels/.../Game3_YYJB_GD:
  main/btn_Dials opens Canvas_Windows/dial_window. Press main/dial_<k>
  (k 0 to 3) until they stand at 3, 6, 0, 6 (dial 0 starts at 0; the
  others' starts are drawn; 0.35 s between presses); the success pop-up,
  then the four notes rise one by one (1.6 s). Close the window
  (main/btn_Close), and the room's main/btn_Cups opens
  Canvas_Windows/cup_window: press main/cup_<k> for the cups in the order of
  their index 0 to 4 (cup_1, cup_3, cup_0, cup_4, cup_2); 0.2 s after the
  fifth the task completes and the window closes. Then giver_4 for the
  reward and souvenir_4. The cups gd_beizi show from then on.
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import props_art as pa
from ._layout import LAYOUT, task
from .places import giver_at

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]

DOOR_AT = (1.5, -2.6)
CUPS_AT = (3, -2.6)
DIAL_STEP = 150
NOTES = ["clip_ShouYingJi1", "clip_ShouYingJi2", "clip_ShouYingJi3", "clip_ShouYingJi4"]
# The cups left to right and their places in the tune.
CUP_INDEX = [2, 0, 4, 1, 3]


def room_nodes(ctx):
    closed = citylayout.world_element(ctx, "gd_menDoor", "gd_menDoor", pa.ROOM_DOOR_CLOSED,
                                      DOOR_AT, (1.1, 1.5), {"type": "IElmement"})
    opened = citylayout.world_element(ctx, "gd_eleDoor", "gd_eleDoor", pa.ROOM_DOOR_OPEN, DOOR_AT,
                                      (1.1, 1.5), {"type": "IElmement"})
    opened["active"] = False
    cups = citylayout.sprite_node(ctx, "gd_beizi", "gd_beizi", pa.CUPS_IN_SCENE, (1, 1, 1, 1),
                                  CUPS_AT, active=False)
    t = task(ctx, 4, "AT_Task04_YYJB_GD", {
        "menDoor": ctx.ref("gd_menDoor/content"), "eleDoor": ctx.ref("gd_eleDoor/content"),
        "YYJBTC": ctx.ref("dial_window"), "btn_OpenYYJB": ctx.ref("tc_3/dials"),
        "beiziTC": ctx.ref("cup_window"), "btn_OpenBeizi": ctx.ref("tc_3/cups"),
        "obj_Beizi": ctx.ref("gd_beizi")})
    return [LAYOUT.giver(ctx, 4, _v(*giver_at(4))), closed, opened, cups,
            LAYOUT.souvenir(ctx, 4, _v(*giver_at(4))), t]


def _room_button(ctx, name, label, y, comp):
    b = button(name, at(0, y, 300, 90), [0.3, 0.55, 0.35, 1], label=label, comp_id=ctx.id(comp))
    b["components"][2]["fields"]["interactable"] = False
    return b


def room_panel(ctx):
    key = "tc_3"
    kids = [citylayout.title("音乐室", y=300, size=36, color=DARK, width=400),
            _room_button(ctx, "btn_Dials", "调转盘", 80, key + "/dials"),
            _room_button(ctx, "btn_Cups", "敲杯子", -80, key + "/cups")]
    return LAYOUT.panel_shell(ctx, key, "Game3_YYJB_GD", {"gameID": 3}, kids)


def _window(ctx, key, comp, fields, children, title):
    """A music-room window: mask, body, title and a close button bound to
    CloseGame; the scene's boxes listed by its control go off while it shows."""
    fields = dict(fields, main=ctx.ref(key + "/main"), zhezhao=ctx.ref(key + "/zhezhao"),
                  obj_Close=ctx.ref(key + "/close"), control=ctx.ref(key + "/control"))
    close = button("btn_Close", at(290, 330, 80, 80), [0.6, 0.2, 0.1, 1], ctx.ref(key),
                   "CloseGame", "X", node_id=ctx.id(key + "/close"))
    mask = ui("zhezhao", [image([0, 0, 0, 0.5], True), {"type": "JudgeIsTCOpen"},
                          {"type": "LockTcArea"}], active=False, node_id=ctx.id(key + "/zhezhao"))
    body = ui("main", [image([0.99, 0.96, 0.9, 1], True, pa.WINDOW)],
              [citylayout.title(title, y=320, size=36, color=DARK, width=480)] + children + [close],
              at(0, 80, 680, 760), active=False, node_id=ctx.id(key + "/main"))
    control = {"type": "TC_ChatControl", "id": ctx.id(key + "/control"), "fields": {
        "ele": [ctx.ref("gd_eleDoor/content"), ctx.ref("gd_menDoor/content")]}}
    return ui(key, [{"type": comp, "id": ctx.id(key), "fields": fields}, control], [mask, body])


def dial_window(ctx):
    key = "dial_window"
    dials = []
    for k in range(4):
        name = f"{key}/dial{k}"
        d = ui(f"dial_{k}", [image(WHITE, True, pa.DIAL), {"type": "Button", "id": ctx.id(name + "/btn")},
                             {"type": "Game2_YingYueItem_YYJB_GD", "id": ctx.id(name), "fields": {
                                 "btn_CLick": ctx.ref(name + "/btn"), "sp_Complete": pa.DIAL_DONE}}],
               rect=at(-225 + DIAL_STEP * k, 120, 120, 120))
        dials.append(d)
    notes = []
    for k, clip in enumerate(NOTES):
        name = f"{key}/note{k}"
        notes.append(ui(f"note_{k}", [image([1, 1, 1, 0], True, pa.NOTE),
                                      {"type": "Button", "id": ctx.id(name + "/btn")},
                                      {"type": "Game3_YinYueYinFu_YYJB_GD", "id": ctx.id(name),
                                       "fields": {"btn_Yinfu": ctx.ref(name + "/btn"),
                                                  "audioName": clip}}],
                        rect=at(-225 + DIAL_STEP * k, -150, 70, 70)))
    return _window(ctx, key, "Game3_YinYueTC_YYJB_GD", {
        "items": [ctx.ref(f"{key}/dial{k}") for k in range(4)],
        "yinfus": [ctx.ref(f"{key}/note{k}") for k in range(len(NOTES))],
        "controller": ctx.ref("task_4")},
        [ui("hint", [text("把转盘转到正确的位置", 26, DARK)], rect=at(0, 250, 500, 40))] + dials + notes,
        "调转盘")


def cup_window(ctx):
    key = "cup_window"
    cups = []
    for k, index in enumerate(CUP_INDEX):
        name = f"{key}/cup{k}"
        note = ui("note", [image([1, 1, 1, 0], False, pa.NOTE)], rect=at(0, -10, 60, 60))
        note["components"][1]["id"] = ctx.id(name + "/note")
        cup_img = ui("cup", [image(WHITE, False, pa.CUP)], rect=at(0, 0, 90, 100),
                     node_id=ctx.id(name + "/cupNode"))
        cup_img["components"][0]["id"] = ctx.id(name + "/cupRect")
        cups.append(ui(f"cup_{k}", [image([1, 1, 1, 0.01], True),
                                    {"type": "Button", "id": ctx.id(name + "/btn")},
                                    {"type": "Game3_BeiZIItem_GD", "id": ctx.id(name), "fields": {
                                        "btn_Beizi": ctx.ref(name + "/btn"),
                                        "rect_beizi": ctx.ref(name + "/cupRect"),
                                        "img_Yinfu": ctx.ref(name + "/note"), "index": index}}],
                       [note, cup_img], rect=at(-240 + 120 * k, 0, 100, 140)))
    return _window(ctx, key, "Game3_BeiZiTC_GD", {
        "task": ctx.ref("task_4"), "beizis": [ctx.ref(f"{key}/cup{k}") for k in range(5)]},
        [ui("hint", [text("按音乐的顺序敲杯子", 26, DARK)], rect=at(0, 250, 500, 40))] + cups,
        "敲杯子")


def windows_canvas(ctx):
    return {"name": "Canvas_Windows", "components": [
        {"type": "Canvas", "fields": {"mode": 1, "sortingLayerName": "Game", "sortingOrder": 320,
                                      "worldCamera": ctx.ref("camera")}},
        citylayout.rect_full()], "children": [dial_window(ctx), cup_window(ctx)]}


def nodes(ctx):
    return room_nodes(ctx) + [windows_canvas(ctx)]


def panel_nodes(ctx):
    return [room_panel(ctx)]

"""Yuchang tulou's courtyard: the blinking finds with the bubble choice
(slot 1), the ten-slot wheel (slot 2, panel tc_2, gameID 2), the turning
windmills (slot 3) and the lanterns (slot 4).

Taps (object names; the tasks' givers, items and souvenirs are scene roots,
the wheel panel under the panel canvas):
  blinking finds: giver_1, then the eight items item_1_0 .. item_1_7 (two
    rows of four at x 10.5 to 15.3, y 1.2 and -0.3, one view). For
    the first 7 s after the giver's tap all eight take taps; after that each
    fades out of view and back in every 7 s and takes taps only while in
    view (item_1_0, 2, 4, 6 start in view, 1, 3, 5, 7 out of it), so tap
    them all within 7 s of the giver. Once the eighth is found the giver
    speaks again (about 3 s), then the bubbles bubble_1_0 and bubble_1_1
    take taps: either one. The outcome is drawn at level load (--seed); with
    --seed 1 the scene as generated now draws a winning first choice. A
    losing one opens the failure pop-up: close it, take the retry offer (an
    ad) and tap a bubble again, which always wins. Then giver_1 for the
    reward bubble and souvenir_1.
  ten-slot wheel: giver_2, then the wheel item_2_0 opens
    Canvas_Panels/SceneGamePanelMananger/TC_Game3_FZZS_YCL; the wheel starts
    on slot 0. In it main/btn_Left x5, btn_Right, btn_Left x4 (a left turn
    goes six slots back, a right one five; each turn takes 1 s and the
    buttons take no press meanwhile), all within 20 s: the tenth turn
    lights the last slot, the panel closes 0.3 s later
    and giver_2 holds the souvenir: tap it, then souvenir_2. main/btn_Skip
    skips by ad.
  windmills: giver_3, then item_3_0, item_3_1 and item_3_2 twice each (each
    tap turns it a quarter in 1 s; a tap while it turns does nothing); then
    giver_3 and souvenir_3.
  lanterns: giver_4, then swap the lanterns item_4_0 .. item_4_3 (tap one,
    then another, to swap them) until they hang 1号 2号 3号 4号 from left to
    right; the shuffle is drawn at level load (--seed). With --seed 1 the
    scene as generated now, on a first visit, hangs 3号 and 4号 on each
    other's places: swap item_4_2 with item_4_3 (the taps name the
    lanterns, which move). Then giver_4 and souvenir_4.
"""
import math

import citylayout
from citylayout import at, button, image, text, ui

from . import courtyard_art as ca
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)

BLINK = {"giver": (-12.85, -6), "frame": (-11.25, -1.9),
         "bubbles": [(-11.9, -3), (-10.6, -3)],
         # Two rows in one view, so that all eight can be found within a blink.
         "items": [("铜锁", (10.5, 1.2)), ("木梳", (12.1, 1.2)), ("油纸伞", (13.7, 1.2)),
                   ("竹篮", (15.3, 1.2)), ("瓷碗", (10.5, -0.3)), ("花布鞋", (12.1, -0.3)),
                   ("算盘", (13.7, -0.3)), ("蒲扇", (15.3, -0.3))]}
WHEEL = {"giver": (-10.7, -6), "item": ("转轮", (-7.5, -3))}
WINDMILLS = {"giver": (-8.55, -6), "items": [(-4.65, -3), (-3.75, -3), (-2.85, -3)]}
LANTERNS = {"giver": (-6.4, -6), "items": [(-1.2, -3), (-0.4, -3), (0.4, -3), (1.2, -3)]}
WHEEL_RADIUS = 130


def _task(ctx, slot, comp_type, fields, items):
    return task(ctx, slot, comp_type, fields, items)


def _item(ctx, slot, i, pos, name, type_="AT_TaskItem", extra=None, sprite=None):
    fields = LAYOUT.item_fields(name)
    fields.update(extra or {})
    return citylayout.element(ctx, f"item_{slot}_{i}", type_, _v(*pos), fields,
                              sprite or LAYOUT.art.item(name), (0.6, 0.6), scale=0.9,
                              box=(0.4, 0.4))


def _content_comps(node):
    return node["children"][0]["children"][0]["components"]


# ---- blinking finds (slot 1) ---------------------------------------------------------

def blink_nodes(ctx):
    slot = 1
    giver = LAYOUT.giver(ctx, slot, _v(*BLINK["giver"]))
    look = LAYOUT.art.giver(slot)
    _content_comps(giver).append({"type": "PXUvPlay_Sprite", "id": ctx.id("giver_1/uv"),
                                  "fields": {"uvs": [look, look], "endSprite": look,
                                             "isAwakePlay": False, "loops": 1,
                                             "duration": 0.5}})
    items = [_item(ctx, slot, i, pos, name, "AT_TaskItem_JZY_YCL", {"isShow": i % 2 == 0})
             for i, (name, pos) in enumerate(BLINK["items"])]
    bubbles = [citylayout.element(ctx, f"bubble_1_{b}", "AT_TaskItem", _v(*pos),
                                  {"chatStr": "", "elementID": -1, "isShowName": False,
                                   "isShowTipsEffect": False},
                                  ca.CHOICE_BUBBLES[b], (0.9, 0.7))
               for b, pos in enumerate(BLINK["bubbles"])]
    frame = citylayout.sprite_node(ctx, "frame_1", "frame_1", ca.FRAMES[0], (1, 1, 1, 1),
                                   BLINK["frame"], order=11, scale=(0.8, 0.8))
    task = _task(ctx, slot, "AT_IssueTask_JZY_YCL", {
        "clickBubble": ca.CHOICE_CHOSEN, "bubble": list(ca.CHOICE_BUBBLES),
        "startPerson": look, "endPersonA": ca.GIVER_WON, "endPersonB": ca.GIVER_LOST,
        "frameSpr": list(ca.FRAMES), "frame": ctx.ref("frame_1"),
        "personAni": ctx.ref("giver_1/uv"),
        "aT_ClickBubble": [ctx.ref(f"bubble_1_{b}") for b in range(2)]}, len(items))
    return ([giver] + items + bubbles
            + [frame, LAYOUT.souvenir(ctx, slot, _v(*BLINK["giver"])), task])


# ---- the wheel (slot 2) ----------------------------------------------------------------

def wheel_nodes(ctx):
    slot = 2
    name, pos = WHEEL["item"]
    return [LAYOUT.giver(ctx, slot, _v(*WHEEL["giver"])), _item(ctx, slot, 0, pos, name),
            LAYOUT.souvenir(ctx, slot, _v(*WHEEL["giver"])),
            _task(ctx, slot, "AT_IssueTask_FZZS_YCL", {}, 1)]


def wheel_panel(ctx):
    key = "tc_2"
    # Slot s sits 36 s degrees clockwise from the pointer at the top, so a
    # wheel turned 36 s degrees the other way brings it under the pointer.
    slots = []
    for s, sprite in enumerate(ca.WHEEL_SLOTS):
        a = math.radians(36 * s)
        slots.append(ui(f"slot_{s}", [image([0.7254902, 0.7254902, 0.7254902, 1], False, sprite)],
                        rect=at(round(WHEEL_RADIUS * math.sin(a), 2),
                                round(WHEEL_RADIUS * math.cos(a), 2), 60, 60),
                        node_id=ctx.id(f"{key}/slot_{s}")))
    time_text = text("20", 40, DARK)
    kids = [citylayout.title("二十秒内把十个格子全部点亮", size=32, color=DARK, width=600),
            ui("time", [time_text], rect=at(250, 250, 100, 60), node_id=ctx.id(key + "/time")),
            ui("yuan", [image([1, 1, 1, 1], False, ca.WHEEL)], slots, rect=at(0, 40, 360, 360),
               node_id=ctx.id(key + "/yuan")),
            ui("pointer", [image([1, 1, 1, 1], False, ca.WHEEL_POINTER)],
               rect=at(0, 40 + WHEEL_RADIUS + 65, 50, 50)),
            button("btn_Left", at(-150, -220, 200, 80), [0.3, 0.55, 0.35, 1], ctx.ref(key),
                   "Z_ClickLeftBtn", "左转", node_id=ctx.id(key + "/left")),
            button("btn_Right", at(150, -220, 200, 80), [0.3, 0.45, 0.6, 1], ctx.ref(key),
                   "Z_ClickRightBtn", "右转", node_id=ctx.id(key + "/right")),
            citylayout.skip_button(ctx, key, x=0, y=-310, size=(220, 70))]
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_FZZS_YCL", {
        "gameID": 2, "yuan": ctx.ref(key + "/yuan"),
        "btns": [ctx.ref(key + "/left"), ctx.ref(key + "/right")],
        "ima": [ctx.ref(f"{key}/slot_{s}") for s in range(len(ca.WHEEL_SLOTS))],
        "textTime": ctx.ref(key + "/time"), "skipButton": ctx.ref(key + "/skip"),
        "aT_IssueTask_FZZS_YCL": ctx.ref("task_2")}, kids)


# ---- windmills (slot 3) and lanterns (slot 4) ------------------------------------------

def windmill_nodes(ctx):
    slot = 3
    items = [_item(ctx, slot, i, pos, "风车") for i, pos in enumerate(WINDMILLS["items"])]
    return ([LAYOUT.giver(ctx, slot, _v(*WINDMILLS["giver"]))] + items
            + [LAYOUT.souvenir(ctx, slot, _v(*WINDMILLS["giver"])),
               _task(ctx, slot, "AT_IssueTask_ZZMOT_YCL", {}, len(items))])


def lantern_nodes(ctx):
    slot = 4
    items = [_item(ctx, slot, i, pos, "灯笼", sprite=ca.LANTERN[i])
             for i, pos in enumerate(LANTERNS["items"])]
    return ([LAYOUT.giver(ctx, slot, _v(*LANTERNS["giver"]))] + items
            + [LAYOUT.souvenir(ctx, slot, _v(*LANTERNS["giver"])),
               _task(ctx, slot, "AT_IssueTask_BDXO_YCL", {
                   "denglongPos": [ctx.ref(f"item_{slot}_{i}#node") for i in range(len(items))],
                   "denglongStartSpr": list(ca.LANTERN),
                   "denglongClickSpr": list(ca.LANTERN_SELECTED)}, len(items))])


def nodes(ctx):
    return blink_nodes(ctx) + wheel_nodes(ctx) + windmill_nodes(ctx) + lantern_nodes(ctx)


def panel_nodes(ctx):
    return [wheel_panel(ctx)]

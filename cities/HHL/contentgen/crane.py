"""The Yellow Crane tower's story of the crane, told by one of two tasks a
visit: the crane task (slot 3, AT_3_HHL; panel tc_3, Game3_AT3_HHL, gameID
3) until its souvenir is taken, the mirror light path (slot 7, AT_7_HHL)
on the visits after.

Tap guide:
  crane: giver_3 (-8.57, -6) gives the task; 2.5 s later tc_3 opens by
    itself (and for 5 s no other panel opens). Three rounds of 18, 24 and
    30 symbols (main/symbols/symbol_<k>): all bob but one; tap the still
    one each round. The success pop-up, the panel closes, the crane
    (crane_3) shows and giver_3 holds the souvenir.
  mirrors: giver_7 (0, -6) gives the task; 1.5 s later the mirrors and the
    beam show (from item_7_0 down each mirror's line). Tap item_7_4, then
    item_7_5, then item_7_1, each 1 s after the last: the beam reaches the
    crane, which lights; 3 s later giver_7 holds the souvenir.
"""
import math

import citylayout
from citylayout import WHITE, at, image, skip_button, ui

from . import props_art as pa
from ._layout import LAYOUT, task
from .look import title

CRANE_GIVER = (-8.57, -6)
CRANE_AT = (-8.57, 3.2)

MIRROR_GIVER = (0, -6)
# Mirror places and their lines (the mirrors each line leads to; None: the
# crane). Right lines 0 1 0 0 0 0 0 0 from the start 0 0 0 0 1 1 0 0: the
# beam 0 -> 1 -> 2 -> 4 -> 6 at first; mirrors 4 and 5 turned on their way,
# then 1, and it runs 0 -> 1 -> 3 -> 7 -> the crane. No line leads back.
MIRRORS = [(-5.0, 6.2), (-2.0, 6.4), (1.2, 6.6), (-1.4, 3.6), (4.4, 6.2), (6.6, 4.2),
           (7.2, 6.8), (2.6, 2.4)]
LINES = [[1], [2, 3], [4], [7], [5, 6], [7, 6], [], [None]]
LIT_CRANE = (5.8, 1.2)


def _line(ctx, name, a, b):
    (xa, ya), (xb, yb) = a, b
    length = math.hypot(xb - xa, yb - ya)
    node = citylayout.sprite_node(ctx, name, name, pa.LINE, (1, 0.95, 0.5, 1),
                                  ((xa + xb) / 2, (ya + yb) / 2), order=9)
    node["rotation"] = [0, 0, round(math.degrees(math.atan2(yb - ya, xb - xa)), 2)]
    node["components"].append({"type": "AT_7_Line_HHL", "id": ctx.id(name + "/line"),
                               "fields": {"targetValue": round(length, 3)}})
    return node


def crane_nodes(ctx):
    crane = citylayout.sprite_node(ctx, "crane_3", "xianhe", pa.CRANE_LIT, (1, 1, 1, 1),
                                   CRANE_AT, order=10, active=False)
    kids = LAYOUT.giver_and_souvenir(ctx, 3, CRANE_GIVER) + [crane]
    return [task(ctx, 3, "AT_3_HHL", {"xianhe": ctx.ref("crane_3")}, children=kids, node_id=True)]


def mirror_nodes(ctx):
    mirrors, lines = [], []
    for i, (pos, leads) in enumerate(zip(MIRRORS, LINES)):
        refs, nexts = [], []
        for k, to in enumerate(leads):
            name = f"line_7_{i}_{k}"
            lines.append(_line(ctx, name, pos, MIRRORS[to] if to is not None else LIT_CRANE))
            refs.append(ctx.ref(name + "/line"))
            if to is not None:
                nexts.append(ctx.ref(f"item_7_{to}"))
        mirrors.append(LAYOUT.find_item(ctx, f"item_7_{i}", pos, "镜子", type_="AT_7_JZ_HHL",
                                        extra={"lines": refs, "nextJingzi": nexts}))
    dark = citylayout.sprite_node(ctx, "crane_7_dark", "he_An", pa.CRANE_DARK, (1, 1, 1, 1),
                                  LIT_CRANE, order=10)
    lit = citylayout.sprite_node(ctx, "crane_7_lit", "he_Liang", pa.CRANE_LIT, (1, 1, 1, 1),
                                 LIT_CRANE, order=10, active=False)
    shade = citylayout.sprite_node(ctx, "shade_7", "shade", pa.SHADE, (0, 0, 0, 0), (0, 0),
                                   order=8, active=False)
    shade["scale"] = [44, 30, 1]
    shade["components"][0]["id"] = ctx.id("shade_7/sr")
    kids = LAYOUT.giver_and_souvenir(ctx, 7, MIRROR_GIVER) + [
        {"name": "xians", "id": ctx.id("xians_7"), "active": False, "children": lines},
        {"name": "jingzis", "id": ctx.id("jingzis_7"), "active": False, "children": mirrors},
        dark, lit, shade]
    return [task(ctx, 7, "AT_7_HHL", {
        "he_An": ctx.ref("crane_7_dark"), "he_Liang": ctx.ref("crane_7_lit"),
        "shade_SP": ctx.ref("shade_7/sr"), "xians": ctx.ref("xians_7"),
        "jingzis": ctx.ref("jingzis_7")}, items=len(MIRRORS), children=kids, node_id=True)]


def symbols_panel(ctx):
    key = "tc_3"
    slots = []
    for k in range(30):
        x, y = -250 + 100 * (k % 6), 190 - 100 * (k // 6)
        pic = ui("img_Symbol", [dict(image(WHITE, sprite=pa.SYMBOLS_3[k % 6]),
                                     id=ctx.id(f"{key}/symbol_{k}/img"))], rect=at(0, 0, 80, 80))
        slots.append(ui(f"symbol_{k}", [
            {"type": "UiGroup", "id": ctx.id(f"{key}/symbol_{k}/group"),
             "fields": {"alpha": 0, "interactable": False}},
            image([1, 1, 1, 0], True), {"type": "Button", "id": ctx.id(f"{key}/symbol_{k}/btn")},
            {"type": "Game3_Symbol_HHL", "id": ctx.id(f"{key}/symbol_{k}"),
             "fields": {"img_Symbol": ctx.ref(f"{key}/symbol_{k}/img"),
                        "btn_Symbol": ctx.ref(f"{key}/symbol_{k}/btn"),
                        "group": ctx.ref(f"{key}/symbol_{k}/group")}}], [pic],
                        rect=at(x, y, 90, 90)))
    kids = [title("找出不动的那个符号"), ui("symbols", None, slots),
            skip_button(ctx, key, "Z_BtnClick_Skip", y=-310)]
    return LAYOUT.panel_shell(ctx, key, "Game3_AT3_HHL", {
        "gameID": 3, "task": ctx.ref("task_3"), "skip": ctx.ref(key + "/skip"),
        "symbols": [ctx.ref(f"{key}/symbol_{k}") for k in range(30)],
        "sp_Symbols": list(pa.SYMBOLS_3)}, kids)


def nodes(ctx):
    return crane_nodes(ctx) + mirror_nodes(ctx)


def panel_nodes(ctx):
    return [symbols_panel(ctx)]

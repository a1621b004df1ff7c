"""Hong Kong's night bottles and timing gauges (slot 3, AT03_NP_HK; panels
tc_4, TC4_AT3_HK, gameID 4, and tc_5, TC5_AT3_HK, gameID 5).

Tap guide: the pub pub_3 (-8.57, -3.2) opens tc_4 at night (by day a toast
says it opens at night). In it giver_3 (main/giver_3) gives the task; the
bottles main/bottles/pingzi_<k> open to taps, and main/btn_Next leads to
tc_5 (a bottle opens by main/bottles/pingzi_<k>/btn). There three gauges come in turn, each after the countdown: press
main/gauge_<k>/btn_Stop while the pointer (the needle on gauge 1) stands in
the green window (gauge 0 and 2: x within -55..55, gauge 1: within 55
degrees of upright). Their swing starts 0.85 s after the gauge shows, from
the middle: at once, 1 s and 2 s into the swing it passes the window's
middle. After gauge 2 the success pop-up; tc_4 comes back, giver_3 holds the
souvenir and tc_4 cannot be closed until souvenir_3 is taken.
"""
import citylayout
from citylayout import WHITE, at, button, image, label, text, ui

from . import props_art as pa
from ._layout import LAYOUT, task

PUB_AT = (-8.57, -3.2)
SOUVENIR_AT = (-8.57, -6)
BOTTLES_X = (-60, 80, 220)
HELD_IN = 1  # the bottle that holds a note
GAUGE_Y = 60


def nodes(ctx):
    sr = {"type": "SpriteRenderer", "id": ctx.id("pub_3/sr"),
          "fields": {"sprite": pa.PUB_DAY, "sortingLayerName": "Game", "sortingOrder": 10}}
    content = {"name": "content", "components": [
        sr, {"type": "BoxCollider2D", "fields": {"size": [1.3, 1.2]}},
        {"type": "ElementContent", "id": ctx.id("pub_3/content")}]}
    pub = {"name": "pub_3", "id": ctx.id("pub_3#node"), "position": [PUB_AT[0], PUB_AT[1], 0],
           "children": [{"name": "main", "children": [content]}]}
    t = task(ctx, 3, "AT03_NP_HK", {"ele": ctx.ref("pub_3/content"), "render": ctx.ref("pub_3/sr"),
                                    "sps": [pa.PUB_DAY, pa.PUB_NIGHT], "tc": ctx.ref("tc_4")})
    return [pub, LAYOUT.world_souvenir(ctx, 3, SOUVENIR_AT, top=True), t]


def _bottle(ctx, k, x):
    key = f"tc_4/pingzi_{k}"
    cap = ui("img_no", [dict(image(WHITE, sprite=pa.BOTTLE_CAP), id=ctx.id(key + "/no"))],
             rect=at(0, 70, 50, 30))
    sparks = ui("img_Zhen", [image(WHITE, sprite=pa.SPARKS[0]),
                             {"type": "PXUvPlay_Image", "fields": {
                                 "uvs": list(pa.SPARKS), "duration": 0.6, "loops": 1,
                                 "isAwakePlay": False}}],
                rect=at(0, 100, 40, 40), active=False)
    # The button over the bottle goes with its cap once the bottle is open.
    hit = ui("btn", [image([1, 1, 1, 0], True), {"type": "Button", "id": ctx.id(key + "/btn")}],
             rect=at(0, 0, 80, 130))
    kids = [cap, hit, sparks]
    fields = {"btn": ctx.ref(key + "/btn"), "img_no": ctx.ref(key + "/no")}
    if k == HELD_IN:
        kids.append(ui("obj_you", [image(WHITE, sprite=pa.BOTTLE_HELD)], rect=at(0, 100, 60, 60),
                       active=False, node_id=ctx.id(key + "/you")))
        fields["obj_you"] = ctx.ref(key + "/you")
    return ui(f"pingzi_{k}", [image(WHITE, sprite=pa.BOTTLE),
                              {"type": "TC4_Pingzi_HK", "id": ctx.id(key), "fields": fields}],
              kids, rect=at(x, 40, 80, 130))


def bottles_panel(ctx):
    key = "tc_4"
    bottles = [_bottle(ctx, k, x) for k, x in enumerate(BOTTLES_X)]
    kids = [citylayout.ui("title", [text("酒吧里的瓶子", 30, (0.2, 0.2, 0.25, 1))],
                          rect=at(0, 310, 620, 56)),
            ui("bottles", None, bottles),
            button("btn_Next", at(200, -250, 200, 70), [0.3, 0.55, 0.35, 1], ctx.ref(key),
                   "Z_ClickNextTC", "去玩游戏"),
            LAYOUT.panel_giver(ctx, 3, -230, -150)]
    return LAYOUT.panel_shell(ctx, key, "TC4_AT3_HK", {
        "gameID": 4, "pingzis": [ctx.ref(f"{key}/pingzi_{k}") for k in range(len(BOTTLES_X))],
        "task": ctx.ref("task_3")}, kids, tap_elements=True)


def _gauge(ctx, k, kind):
    key = f"tc_5/gauge_{k}"
    back = ui("back", [image([0.9, 0.9, 0.85, 1], sprite=pa.GAUGE)], rect=at(0, 0, 520, 120))
    fields = {"btn": ctx.ref(key + "/btn"), "group": ctx.ref(key + "/group")}
    kids = [back]
    if kind == "TC5_AT3_TrunInfo1_HK":
        # A dial: the window is the upright 110 degrees; the needle turns on
        # its foot.
        kids.append(ui("window", [image([0.35, 0.8, 0.35, 0.8])], rect=at(0, 10, 150, 90)))
        needle = ui("needle", [image([0.85, 0.2, 0.2, 1], sprite=pa.NEEDLE)], rect=at(0, 50, 12, 100))
        kids.append(ui("rotate", None, [needle], rect=at(0, -45, 10, 10),
                       node_id=ctx.id(key + "/rotate")))
        fields["trans_Rotate"] = ctx.ref(key + "/rotate")
    else:
        kids.append(ui("window", [image([0.35, 0.8, 0.35, 0.8])], rect=at(0, 0, 110, 110)))
        pointer_rect = ctx.id(key + "/pointer")
        # The pointer's rect is the gauge's field: it carries an id.
        kids.append({"name": "pointer", "components": [
            {"type": "UiRect", "id": pointer_rect, "fields": at(0, 0, 20, 120)},
            image([0.85, 0.2, 0.2, 1], sprite=pa.POINTER)]})
        fields["rect_JianTou"] = {"ref": pointer_rect}
    kids.append(button("btn_Stop", at(0, -120, 180, 64), [0.8, 0.3, 0.25, 1], label="停",
                       comp_id=ctx.id(key + "/btn")))
    gauge = ui(f"gauge_{k}", [{"type": "UiGroup", "id": ctx.id(key + "/group"),
                               "fields": {"alpha": 0, "interactable": False}},
                              {"type": kind, "id": ctx.id(key), "fields": fields}],
               kids, rect=at(0, GAUGE_Y, 520, 120), active=False)
    return gauge


def gauges_panel(ctx):
    key = "tc_5"
    kinds = ["TC5_AT3_TrunInfo_HK", "TC5_AT3_TrunInfo1_HK", "TC5_AT3_TrunInfo2_HK"]
    gauges = [_gauge(ctx, k, kind) for k, kind in enumerate(kinds)]
    figures = [
        ui("zhanren1", [image(WHITE, sprite=pa.STANDING[0])], rect=at(-200, -210, 90, 150),
           node_id=ctx.id(key + "/zhanren1")),
        ui("zhanren2", [image(WHITE, sprite=pa.STANDING[1])], rect=at(200, -210, 90, 150),
           node_id=ctx.id(key + "/zhanren2")),
        ui("dengren1", [image(WHITE, sprite=pa.CROUCHING[0])], rect=at(200, -230, 90, 110),
           node_id=ctx.id(key + "/dengren1"), active=False),
        ui("dengren2", [image(WHITE, sprite=pa.CROUCHING[1])], rect=at(-200, -230, 90, 110),
           node_id=ctx.id(key + "/dengren2"), active=False),
    ]
    kids = [citylayout.ui("title", [text("在绿色范围里停下指针", 30, (0.2, 0.2, 0.25, 1))],
                          rect=at(0, 310, 620, 56)),
            label("hint", "三关全过才算赢", 0, 240, 400, 40, 22)] + gauges + figures
    return LAYOUT.panel_shell(ctx, key, "TC5_AT3_HK", {
        "gameID": 5, "turns": [ctx.ref(f"{key}/gauge_{k}") for k in range(len(kinds))],
        "zhanren1": ctx.ref(key + "/zhanren1"), "zhanren2": ctx.ref(key + "/zhanren2"),
        "dengren1": ctx.ref(key + "/dengren1"), "dengren2": ctx.ref(key + "/dengren2"),
        "task": ctx.ref("task_3"), "tc": ctx.ref("tc_4")}, kids)


def panel_nodes(ctx):
    return [bottles_panel(ctx), gauges_panel(ctx)]

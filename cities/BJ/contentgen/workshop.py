"""Beijing's workshop area: the cloisonne shop's three craft steps (slot 1,
panels tc_2, tc_3 and tc_4, gameIDs 2, 3, 4) and the window lights (slot 4,
panel tc_6, gameID 6).

Taps (object names; tap guide):
  shop: task_1/giver_1 gives the task and shows the shop; each tap on
    task_1/BJ_JTL_DianPu/main/content opens the next step.
    Step 1 (tc_2): the tiles main/rows/row_<r>/tile_<r>_<i> (r 0..2, i 0..3)
    carry their tile number; tap a tile, then another of the same row, to
    swap them, until rows 1 and 2 show row 0's numbers in the same order.
    Step 2 (tc_3): tap each tile main/tiles/tile_<i> (each after the last
    turn has ended, 0.3 s) until its mark points up; a tile turned d quarter
    turns (angle d * -90) needs 4 - d taps.
    Step 3 (tc_4): after the countdown, one area main/areas/area_<i> flashes
    at a time for 4.8 s in the order 0, 1, 5, 4, 2, 8, 7, 9, 3, 6 (filled
    areas left out); tap the flashing one, ten times. The success pop-up
    closes the panel; giver_1 again for the reward bubble and souvenir_1
    (found by its name: it moves into the bubble).
  windows: task_4/giver_4 gives the task; task_4/BJ_SYRTG_Lou/main/content
    opens tc_6; tap the windows main/front/window_<r>_<c> 0_0, 0_4, 1_1 and
    5_0 (labels "0.0", "0.4", "1.1", "5.0"); giver_4 again for the reward
    bubble and souvenir_4.
  Every panel's main/btn_Skip skips by ad.
"""
import citylayout
from citylayout import at, image, text, ui

from . import workshop_art as wa
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.2, 0.2, 0.3, 1)

SHOP_SLOT, WINDOWS_SLOT = 1, 4
GIVER_1, SHOP_POS = (-12.85, -6), (-11.25, -3)
GIVER_4, BUILDING_POS = (-6.4, -6), (0, -3)
# Tile i of every row shows picture i; any common order wins.
TILE_COLOURS = [[0.85, 0.3, 0.3, 1], [0.3, 0.65, 0.35, 1], [0.3, 0.45, 0.85, 1],
                [0.9, 0.75, 0.25, 1]]
TILE_XS, ROW_YS = [-195, -65, 65, 195], [150, 0, -150]
WIRE_XS, WIRE_YS = [-150, 0, 150], [150, 0, -150]
AREA_XS, AREA_YS = [-240, -120, 0, 120, 240], [90, -90]
SIDE = 6


def _skip(ctx, key, y=-300):
    return citylayout.skip_button(ctx, key, x=0, y=y, size=(220, 70))


def _title(label):
    return citylayout.title(label, size=34, color=DARK, width=560)


def _task(ctx, slot, type_, fields, children):
    return task(ctx, slot, type_, fields, children=children)


# ---- the cloisonne shop (slot 1) ---------------------------------------------------

def shop_nodes(ctx):
    shop = citylayout.world_element(ctx, "jtl_shop", "BJ_JTL_DianPu", wa.SHOP, SHOP_POS, (1.6, 1.4))
    shop["children"][0]["children"][0]["active"] = False  # shown when the task is given
    return [_task(ctx, SHOP_SLOT, "AT_IssueTask_JTL_BJ", {
        "elementContent_JTL": ctx.ref("jtl_shop/content"),
        "tC_Game2_JTLHZ_BJ": ctx.ref("tc_2"), "tC_Game2_JTLPT_BJ": ctx.ref("tc_3"),
        "tC_Game2_JTLDL_BJ": ctx.ref("tc_4")},
        [LAYOUT.giver(ctx, SHOP_SLOT, _v(*GIVER_1)), shop,
         LAYOUT.souvenir(ctx, SHOP_SLOT, _v(*GIVER_1))])]


def _tile(ctx, key, r, i):
    name = f"tile_{r}_{i}"
    label = ui("Text", [text(str(i + 1), 44)])
    return ui(name, [image(TILE_COLOURS[i], True, wa.TILE), {"type": "Button"}], [label],
              rect=at(TILE_XS[i], 0, 110, 110), node_id=ctx.id(f"{key}/{name}"))


def tiles_panel(ctx):
    key = "tc_2"
    rows = [ui(f"row_{r}", None, [_tile(ctx, key, r, i) for i in range(4)],
               rect=at(0, y, 560, 130)) for r, y in enumerate(ROW_YS)]
    over = ui("gameover", [text("完成！", 40, (0.7, 0.15, 0.1, 1))], rect=at(0, 240, 300, 60),
              active=False, node_id=ctx.id(key + "/gameover"))
    kids = [_title("三行图案排成一样的顺序"), ui("rows", None, rows, rect=at(0, 0, 600, 480)),
            over, _skip(ctx, key)]
    fields = {"gameID": 2, "aT_IssueTask_JTL_BJ": ctx.ref("task_1"),
              "gameover": ctx.ref(key + "/gameover"), "skipButton": ctx.ref(key + "/skip")}
    for r, field in enumerate(["lineOne", "lineTwo", "lineThree"]):
        fields[field] = [ctx.ref(f"{key}/tile_{r}_{i}") for i in range(4)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_JTLHZ_BJ", fields, kids)


def wires_panel(ctx):
    key = "tc_3"
    tiles = []
    for i in range(9):
        x, y = WIRE_XS[i % 3], WIRE_YS[i // 3]
        mark = ui("Text", [text("↑", 60, (0.5, 0.1, 0.1, 1))])
        tiles.append(ui(f"tile_{i}", [image([1, 1, 1, 1], True, wa.WIRE), {"type": "Button"}],
                        [mark], rect=at(x, y, 140, 140), node_id=ctx.id(f"{key}/tile_{i}")))
    kids = [_title("把每块掐丝转正"), ui("tiles", None, tiles, rect=at(0, 0, 480, 480)),
            _skip(ctx, key)]
    refs = [ctx.ref(f"{key}/tile_{i}") for i in range(9)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_JTLPT_BJ", {
        "gameID": 3, "pintu": refs, "pintu_button": refs, "aT_IssueTask_JTL_BJ": ctx.ref("task_1"),
        "skipButton": ctx.ref(key + "/skip")}, kids)


def enamel_panel(ctx):
    key = "tc_4"
    areas = []
    for i in range(10):
        x, y = AREA_XS[i % 5], AREA_YS[i // 5]
        enamel = ui("enamel", [image([1, 1, 1, 0], False, wa.ENAMEL)],
                    node_id=ctx.id(f"{key}/enamel_{i}"))
        areas.append(ui(f"area_{i}", [image([0.85, 0.8, 0.7, 1], True), {"type": "Button"}],
                        [enamel], rect=at(x, y, 105, 150), node_id=ctx.id(f"{key}/area_{i}")))
    kids = [_title("点击闪烁的区域点蓝"), ui("areas", None, areas, rect=at(0, 0, 640, 360)),
            _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_JTLDL_BJ", {
        "gameID": 4, "images": [ctx.ref(f"{key}/enamel_{i}") for i in range(10)],
        "buttonImages": [ctx.ref(f"{key}/area_{i}") for i in range(10)],
        "aT_IssueTask_JTL_BJ": ctx.ref("task_1"), "skipButton": ctx.ref(key + "/skip")}, kids)


# ---- the window lights (slot 4) ------------------------------------------------------

def windows_nodes(ctx):
    building = citylayout.world_element(ctx, "syrtg_building", "BJ_SYRTG_Lou", wa.BUILDING,
                                        BUILDING_POS, (1.6, 1.6))
    return [_task(ctx, WINDOWS_SLOT, "AT_IssueTask_SYRTG_BJ", {
        "elementContent_SYRTG": ctx.ref("syrtg_building/content"),
        "tC_Game4_SYRTG_BJ": ctx.ref("tc_6")},
        [LAYOUT.giver(ctx, WINDOWS_SLOT, _v(*GIVER_4)), building,
         LAYOUT.souvenir(ctx, WINDOWS_SLOT, _v(*GIVER_4))])]


def _window(ctx, key, r, c):
    # Child 1 is the lit overlay; the "row.column" label, drawn last, is what
    # the window's button reports.
    name = f"window_{r}_{c}"
    frame = ui("frame", [image([0.25, 0.2, 0.2, 1])], rect=at(0, 0, 74, 74))
    lit = ui("lit", [image([1, 1, 1, 1], False, wa.LIT)], rect=at(0, 0, 66, 66), active=False)
    label = ui("Text", [text(f"{r}.{c}", 20, (0.6, 0.6, 0.7, 1))])
    return ui(name, [image([1, 1, 1, 1], True, wa.WINDOW), {"type": "Button"}], [frame, lit, label],
              rect=at(-200 + 80 * c, 200 - 80 * r, 74, 74), node_id=ctx.id(f"{key}/{name}"))


def windows_panel(ctx):
    key = "tc_6"
    front = [_window(ctx, key, r, c) for r in range(SIDE) for c in range(SIDE)]
    kids = [_title("点亮所有的窗户"), ui("front", None, front, rect=at(0, -10, 500, 500)),
            _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game4_SYRTG_BJ", {
        "gameID": 6, "windows": [ctx.ref(f"{key}/window_{r}_{c}") for r in range(SIDE)
                                 for c in range(SIDE)],
        "aT_IssueTask_SYRTG_BJ": ctx.ref("task_4"), "skipButton": ctx.ref(key + "/skip")}, kids)


def nodes(ctx):
    return shop_nodes(ctx) + windows_nodes(ctx)


def panel_nodes(ctx):
    return [tiles_panel(ctx), wires_panel(ctx), enamel_panel(ctx), windows_panel(ctx)]

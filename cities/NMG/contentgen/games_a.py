"""Inner Mongolia: the dinosaur eggs (slot 0, panel tc_0, gameID 0), the knife
grid (slot 1, no giver, panel tc_1, gameID 1) and the potion cauldron (slot 2,
panel tc_2, gameID 2).

Taps (object names):
  eggs: task_0/giver_0/main/content starts the task; then
    task_0/NMG_KongLongDan/main/content opens tc_0. In it main/blue/egg_<i>
    and main/yellow/egg_<i> are the pieces (the panel's bluePoss/yellowPoss
    give each piece's home, dealt out by the seeded draws at the first
    opening); two pieces of one group swap when their positions are two
    steps apart on the circle of five. All ten home: the success pop-up,
    the panel closes and giver_0 holds the souvenir (tap it, then
    souvenir_0 in its bubble). main/btn_Skip skips by ad.
  knives: task_1/NMG_MengGuDao/main/content opens tc_1 (the rack's picture
    hides while the slot is unfinished; it stays tappable). In it
    main/grid/cell_<k> (row k div 6, column k mod 6; column 0 is fixed)
    two at a time swap knives; main/marks/mark_<j> shows rows 0-5 and then
    columns 0-5. A grid whose every line holds three of each kind with no
    three alike side by side wins: after the success pop-up the panel
    closes and task_1/souvenir_1/main/content takes the souvenir.
    main/btn_Skip fills in the solution by ad.
  cauldron: task_2/NMG_TaoTieTuHai/main/content opens tc_2 at any time; in
    it main/giver_2 (main/content) starts the task; main/shelf/bottle_<k>/btn
    takes potion k and main/btn_Pour pours one drop (0.3 s). Drops: potion 0
    x4, 1 x2, 2 x3, 3 x1, 4 x3, in any order; the tray then moves in (1 s)
    and giver_2 holds the souvenir; the panel closes again once it is
    taken. One drop too many: the failure and try-again pop-ups.
"""
import math

import citylayout
from citylayout import at, image, text, ui

from . import games_a_art as ga
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]

EGGS = {"giver": (-15, -6), "nest": (-15, -3)}
KNIVES = {"rack": (-11.25, -3), "souvenir": (-11.25, -1.4)}
CAULDRON = {"cauldron": (-7.5, -3), "souvenir": (-10.7, -6)}


def _task(ctx, slot, type_, fields, children, giver=True):
    return task(ctx, slot, type_, fields, giver=giver, children=children)


def _opener(ctx, name, node_name, sprite, pos, size):
    return citylayout.world_element(ctx, name, node_name, sprite, pos, size,
                                    {"type": "IElmement", "id": ctx.id(name)})


def _skip(ctx, key, y=-300):
    return citylayout.skip_button(ctx, key, x=0, y=y, size=(220, 70))


def _title(t):
    return citylayout.title(t, size=34, color=DARK, width=520)


# ---- the dinosaur eggs ------------------------------------------------------------------

EGG_CENTRES = {"blue": (-160, 10), "yellow": (160, 10)}
EGG_RADIUS = 110


def _circle(cx, cy, p):
    """Position p of a circle of five, clockwise from the top."""
    a = math.radians(90 - 72 * p)
    return round(cx + EGG_RADIUS * math.cos(a), 1), round(cy + EGG_RADIUS * math.sin(a), 1)


def eggs_nodes(ctx):
    nest = _opener(ctx, "eggs", "NMG_KongLongDan", ga.NEST, EGGS["nest"], (1.2, 1))
    giver = EGGS["giver"]
    return [_task(ctx, 0, "AT_IssueTask_KLD_NMG", {"entryButton": ctx.ref("eggs/content")},
                  [LAYOUT.giver(ctx, 0, _v(*giver)), nest, LAYOUT.souvenir(ctx, 0, _v(*giver))])]


def _egg_group(ctx, group, sprites):
    cx, cy = EGG_CENTRES[group]
    homes = [ui(f"home_{p}", [image([0.6, 0.5, 0.4, 1], sprite=ga.EGG_HOME)],
                rect=at(*_circle(cx, cy, p), 92, 92)) for p in range(5)]
    eggs = [ui(f"egg_{i}", [image(WHITE, True, sprites[i]), {"type": "Button"}],
               rect=at(*_circle(cx, cy, i), 76, 76)) for i in range(5)]
    return homes, ui(group, None, eggs, node_id=ctx.id(f"tc_0/{group}"))


def eggs_panel(ctx):
    key = "tc_0"
    blue_homes, blue = _egg_group(ctx, "blue", ga.BLUE_EGGS)
    yellow_homes, yellow = _egg_group(ctx, "yellow", ga.YELLOW_EGGS)
    kids = [_title("把恐龙蛋放回原位"),
            ui("hint", [text("同色的蛋沿五角星的线交换", 24, (0.45, 0.3, 0.2, 1))],
               rect=at(0, 250, 600, 40)),
            ui("homes", None, blue_homes + yellow_homes), blue, yellow, _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_KongLongDan_NMG", {
        "gameID": 0, "blueGroups": ctx.ref(key + "/blue"), "yellowGroups": ctx.ref(key + "/yellow"),
        "taskComp": ctx.ref("task_0"), "skip_button": ctx.ref(key + "/skip")}, kids)


# ---- the knife grid ---------------------------------------------------------------------

GRID_X, GRID_Y, CELL, STEP = -30, 20, 62, 68
# The start board, row by row (the panel holds its own copy).
START = ["001000", "110000", "111111", "011111", "000101", "100010"]


def _cell_xy(r, c):
    return GRID_X + (c - 2.5) * STEP, GRID_Y + (2.5 - r) * STEP


def knives_nodes(ctx):
    rack = _opener(ctx, "knives", "NMG_MengGuDao", ga.RACK, KNIVES["rack"], (1.2, 1))
    return [_task(ctx, 1, "AT_BaseTask_MGD_NMG", {
        "panelComp": ctx.ref("tc_1"), "button": ctx.ref("knives/content")},
        [rack, LAYOUT.souvenir(ctx, 1, _v(*KNIVES["souvenir"]))], giver=False)]


def _cell(ctx, k):
    r, c = divmod(k, 6)
    kind = int(START[r][c])
    img = image(WHITE if c else [0.8, 0.8, 0.8, 1], True, ga.KNIVES[kind])
    img["id"] = ctx.id(f"tc_1/cell_{k}/image")
    item = {"type": "MengGuDao_Item", "fields": {
        "sprites": list(ga.KNIVES), "seleteSps": list(ga.KNIVES_SELECTED),
        "image": ctx.ref(f"tc_1/cell_{k}/image"), "knifeType": kind}}
    return ui(f"cell_{k}", [img, {"type": "Button"}, item], rect=at(*_cell_xy(r, c), CELL, CELL))


def knives_panel(ctx):
    key = "tc_1"
    cells = [_cell(ctx, k) for k in range(36)]
    right_x = GRID_X + 3.3 * STEP
    bottom_y = GRID_Y - 3.3 * STEP
    marks = [ui(f"mark_{j}", [image(WHITE, sprite=ga.LINE_MARKS[0])],
                rect=at(right_x, _cell_xy(j, 0)[1], 28, 28)) for j in range(6)]
    marks += [ui(f"mark_{6 + j}", [image(WHITE, sprite=ga.LINE_MARKS[0])],
                 rect=at(_cell_xy(0, j)[0], bottom_y, 28, 28)) for j in range(6)]
    kids = [_title("摆好蒙古刀"),
            ui("hint", [text("每行每列两种刀各三把，不能三把相同的挨着", 22, (0.45, 0.3, 0.2, 1))],
               rect=at(0, 262, 640, 36)),
            ui("grid", None, cells, node_id=ctx.id(key + "/grid")),
            ui("marks", None, marks, node_id=ctx.id(key + "/marks")), _skip(ctx, key, -318)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game1_MengGuDao_NMG", {
        "gameID": 1, "game_Object": ctx.ref(key + "/grid"), "points": ctx.ref(key + "/marks"),
        "pointsSP": list(ga.LINE_MARKS), "skip_Button": ctx.ref(key + "/skip")}, kids)


# ---- the potion cauldron ------------------------------------------------------------------

SHELF_X, SHELF_Y = [-60, 30, 120, 210, 300], 190
DROPS_NEEDED = [4, 2, 3, 1, 3]


def cauldron_nodes(ctx):
    cauldron = _opener(ctx, "cauldron", "NMG_TaoTieTuHai", ga.CAULDRON, CAULDRON["cauldron"],
                       (1.2, 1))
    sou = LAYOUT.world_souvenir(ctx, 2, CAULDRON["souvenir"], top=True)
    return [_task(ctx, 2, "AT_IssueTask_TTTH_NMG", {
        "tc_comp": ctx.ref("tc_2"), "button": ctx.ref("cauldron/content")}, [cauldron, sou])]


def cauldron_panel(ctx):
    key = "tc_2"

    def img(name, sprite, rect, active=True, raycast=False):
        c = image(WHITE, raycast, sprite)
        c["id"] = ctx.id(f"{key}/{name}")
        return ui(name, [c], rect=rect, active=active, node_id=ctx.id(f"{key}/{name}#node"))

    bottles = [ui(f"bottle_{k}", None, [
        ui("btn", [image(WHITE, True, ga.BOTTLES[k]), {"type": "Button", "id": ctx.id(f"{key}/b{k}")}],
           rect=at(0, 0, 60, 100))], rect=at(x, SHELF_Y, 60, 100))
        for k, x in enumerate(SHELF_X)]
    recipe = "  ".join(f"{n}{d}" for n, d in zip(ga.POTION_NAMES, DROPS_NEEDED))
    tips = [ui(f"tip_{j}", [image(WHITE, sprite=ga.DROPS[0])], rect=at(-290 + 45 * j, -40, 30, 30),
               active=False) for j in range(5)]
    kids = [_title("调一锅药水"),
            LAYOUT.panel_giver(ctx, 2, -250, 190),
            ui("recipe", [text("配方：" + recipe + " 滴", 24, (0.45, 0.3, 0.2, 1))],
               rect=at(120, 110, 440, 40)),
            ui("shelf", None, bottles),
            img("water", ga.WATERS[0], at(19, -185, 200, 100)),
            img("pallet", ga.PALLET, at(39, -320, 200, 40)),
            img("hand", ga.BOTTLES[0], at(19, -20, 60, 100), active=False),
            img("drop", ga.DROPS[0], at(19, -110, 30, 30), active=False),
            ui("tips", None, tips, node_id=ctx.id(key + "/tips")),
            citylayout.button("btn_Pour", at(230, -60, 140, 70), [0.3, 0.55, 0.35, 1], label="倒一滴",
                              comp_id=ctx.id(key + "/pour"))]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_TaoTieTuHai_NMG", {
        "gameID": 2, "buttons": [ctx.ref(f"{key}/b{k}") for k in range(5)],
        "drug_bottle": ctx.ref(key + "/hand"), "drugBottleSPs": list(ga.BOTTLES),
        "entryButton": ctx.ref(key + "/pour"), "drug_water": ctx.ref(key + "/drop"),
        "drug_waterSps": list(ga.DROPS), "water": ctx.ref(key + "/water"),
        "waterSps": list(ga.WATERS), "tips": ctx.ref(key + "/tips"),
        "pallet": ctx.ref(key + "/pallet#node")}, kids, tap_elements=True)


def nodes(ctx):
    return eggs_nodes(ctx) + knives_nodes(ctx) + cauldron_nodes(ctx)


def panel_nodes(ctx):
    return [eggs_panel(ctx), knives_panel(ctx), cauldron_panel(ctx)]

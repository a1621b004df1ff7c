"""Emei's panel games: the window order (slot 6, panel tc_0, gameID 0) behind
the sutra hall's shutters, the bead ring with the hidden compartment (slot 0,
panel tc_1, gameID 1), the pillar order (slot 2, panel tc_2, gameID 2) and the
elephant swap (slot 14, panel tc_3, gameID 3).

The givers of the two order games stand in their panels (the panels stay
open from the success to the taking of the souvenir, and their souvenirs lie
on the top layer over them). Game_EMS turns the sutra hall and the pillars
into the buttons that open those panels.

Taps (object names):
  windows: Game_EMS/EMS_JingGe/main/content once opens the shutters, again
    opens tc_0; in it giver_6 (main/content) gives the task; then the window
    buttons main/windows/window_<i> in the order 2, 0, 5, 3, 2, 1, 4, 4;
    then giver_6 again for the reward bubble and souvenir_6. main/btn_Skip
    skips by ad.
  pillars: Game_EMS/EMS_ShiZhu/main/content opens tc_2; in it giver_2, then
    main/pillars/pillar_<i> in the order 0, 3, 1, 1, 2, 2; then giver_2 again
    for the reward bubble and souvenir_2. main/btn_Skip skips by ad.
  bead ring: task_0/EMS_FoKan/main/content opens tc_1; its beads
    main/ring/bead_<k> in the order 0, 1, 2, 0, 1, 3, 1 (each after the
    last has stopped, 0.4 s); after the success pop-up the compartment
    task_0/EMS_AnGe opens and task_0/EMS_AnGe/souvenir_0 is taken; then
    task_0/EMS_AnGe/EMS_AnGe_KaiGuan closes and opens it. main/btn_Skip
    skips by ad.
  elephants: task_14/giver_14 gives the task; any statue
    task_14/item_14_<i> opens tc_3; its buttons main/row/elephant_<b> in the
    order 2, 4, 5, 2, 1, 0, 4, 5, 6, 2, 1, 0, 5, 6, 0; after the success
    pop-up giver_14 again for the reward bubble and souvenir_14.
    main/btn_Skip skips by ad.
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import games_art as ga
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)


def _skip(ctx, key, y=-300):
    return citylayout.skip_button(ctx, key, x=0, y=y, size=(220, 70))


def _title(label):
    return citylayout.title(label, size=34, color=DARK, width=560)


def _sprite(ctx, name, node_name, sprite, pos, order=11, active=True, scale=None):
    return citylayout.sprite_node(ctx, name, node_name, sprite, (1, 1, 1, 1), pos, order,
                                  active=active, scale=scale)


# ---- the scene's panel buttons and the slot-6 reveal ------------------------------------

HALL_POS = (1.5, -3)
PILLARS_POS = (-10.5, -2.5)


def game_buttons(ctx):
    hall = citylayout.world_element(ctx, "jingge", "EMS_JingGe", ga.HALL, HALL_POS, (2.4, 1.8),
                                    {"type": "IElmement", "id": ctx.id("jingge")})
    pillars = citylayout.world_element(ctx, "shizhu", "EMS_ShiZhu", ga.PILLARS, PILLARS_POS,
                                       (1.6, 2), {"type": "IElmement", "id": ctx.id("shizhu")})
    # Drawn over the hall's windows; neither takes taps.
    shut = _sprite(ctx, "reveal_shut", "EMS_Chuang_Guan", ga.SHUTTER_SHUT,
                   (HALL_POS[0], HALL_POS[1] + 0.2), order=12, scale=(1, 1))
    opened = _sprite(ctx, "reveal_open", "EMS_Chuang_Kai", ga.SHUTTER_OPEN,
                     (HALL_POS[0], HALL_POS[1] + 0.2), order=12, active=False, scale=(1, 1))
    return {"name": "Game_EMS", "components": [{"type": "Game_EMS", "id": ctx.id("game_ems"),
                                                "fields": {
        "buttons": [ctx.ref("jingge/content"), ctx.ref("shizhu/content")], "idxs": [0, 2],
        "AT_6_Gameobjects": [ctx.ref("reveal_shut"), ctx.ref("reveal_open")]}}],
        "children": [hall, pillars, shut, opened]}


# ---- windows (slot 6) ----------------------------------------------------------------------

SUTRA = "观自在菩萨行深般"  # one text per step of the order
WINDOWS = [(-150, 120), (0, 120), (150, 120), (-150, -60), (0, -60), (150, -60)]


def _panel_giver_task(ctx, slot, type_, panel_field, panel_key):
    """The task of a giver who stands in its panel: no items of its own."""
    return task(ctx, slot, type_, {panel_field: ctx.ref(panel_key)})


def windows_nodes(ctx):
    task = _panel_giver_task(ctx, 6, "AT_IssueTask_XJJZ_EMS", "xinjinComp", "tc_0")
    return [LAYOUT.world_souvenir(ctx, 6, (HALL_POS[0], HALL_POS[1] + 1.8), top=True), task]


def windows_panel(ctx):
    key = "tc_0"
    windows = [button(f"window_{i}", at(x, y, 120, 150), [1, 1, 1, 1],
                      node_id=ctx.id(f"{key}/window_{i}"), label=str(i + 1))
               for i, (x, y) in enumerate(WINDOWS)]
    for w in windows:
        w["components"][1]["fields"]["sprite"] = ga.WINDOW
    effects = [ui(f"text_{k}", [text(ch, 40, (0.55, 0.07, 0.07, 1))],
                  rect=at(-245 + 70 * k, 240, 60, 60), active=False,
                  node_id=ctx.id(f"{key}/text_{k}")) for k, ch in enumerate(SUTRA)]
    kids = [_title("按顺序推开窗户"), ui("texts", None, effects),
            ui("windows", None, windows, rect=at(60, -20, 520, 420)),
            LAYOUT.panel_giver(ctx, 6, -260, -200), _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_XinJinJieZhi_EMS", {
        "gameID": 0, "buttons": [ctx.ref(f"{key}/window_{i}") for i in range(len(WINDOWS))],
        "transforms": [ctx.ref(f"{key}/text_{k}") for k in range(len(SUTRA))],
        "gameComp": ctx.ref("game_ems"), "skip_Button": ctx.ref(key + "/skip")}, kids,
        tap_elements=True)


# ---- pillars (slot 2) ----------------------------------------------------------------------

PILLAR_XS = [-180, -60, 60, 180]


def pillars_nodes(ctx):
    task = _panel_giver_task(ctx, 2, "AT_IssueTask_PAF_EMS", "pinganfuComps", "tc_2")
    return [LAYOUT.world_souvenir(ctx, 2, (PILLARS_POS[0], PILLARS_POS[1] + 2), top=True), task]


def _pillar(ctx, key, i, x):
    # Child 0 the label, child 1 the pillar that pulses.
    look = ui("look", [image([1, 1, 1, 1], sprite=ga.PILLAR)], rect=at(0, 0, 60, 200))
    label = ui("Text", [text(str(i + 1), 30, DARK)], rect=at(0, -130, 60, 40))
    return ui(f"pillar_{i}", [image([1, 1, 1, 0], True), {"type": "Button"}], [label, look],
              rect=at(x, 0, 100, 280), node_id=ctx.id(f"{key}/pillar_{i}"))


def pillars_panel(ctx):
    key = "tc_2"
    pillars = [_pillar(ctx, key, i, x) for i, x in enumerate(PILLAR_XS)]
    kids = [_title("按顺序敲响石柱"), ui("pillars", None, pillars, rect=at(60, 20, 520, 320)),
            LAYOUT.panel_giver(ctx, 2, -260, -200), _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_PingAnFu_EMS", {
        "gameID": 2, "pillars": [ctx.ref(f"{key}/pillar_{i}") for i in range(len(PILLAR_XS))],
        "skip_Button": ctx.ref(key + "/skip")}, kids, tap_elements=True)


# ---- bead ring and the hidden compartment (slot 0) -----------------------------------------

SHRINE_POS = (-13, 1.2)
CASKET_POS = (-12.5, 4.5)
RING_R = 150
# Holes 0..3 round the ring (top, right, bottom, left), 4 the centre.
HOLES = [(0, RING_R), (RING_R, 0), (0, -RING_R), (-RING_R, 0), (0, 0)]
BEAD_NUMBERS = [3, 4, 2, 1]  # bead k starts in hole k


def beads_nodes(ctx):
    shrine = citylayout.world_element(ctx, "fokan", "EMS_FoKan", ga.SHRINE, SHRINE_POS, (1.4, 1.6),
                                      {"type": "IElmement", "id": ctx.id("fokan")})
    # The souvenir lies in the compartment, behind its sliding part.
    sou = LAYOUT.world_souvenir(ctx, 0, (0, 0))
    lid = _sprite(ctx, "lattice", "EMS_AnGe_Ban", ga.LID, (0, 0), order=13, scale=(1, 1))
    switch = citylayout.world_element(ctx, "ange_switch", "EMS_AnGe_KaiGuan", ga.SWITCH,
                                      (1.1, -0.2), (0.5, 0.5),
                                      {"type": "IElmement", "id": ctx.id("ange_switch")})
    frame = _sprite(ctx, "casket_frame", "frame", ga.CASKET, (0, 0), order=9)
    casket = {"name": "EMS_AnGe", "id": ctx.id("casket#node"), "position": _v(*CASKET_POS),
              "children": [frame, sou, lid, switch]}
    return [task(ctx, 0, "AT_IssueTask_FJQB_EMS", {
        "elementContent": ctx.ref("fokan/content"), "lattice": ctx.ref("lattice"),
        "latticeSwitch": ctx.ref("ange_switch/content")}, giver=False, children=[shrine, casket])]


def beads_panel(ctx):
    key = "tc_1"
    holes = [ui(f"hole_{h}", [image([0.55, 0.45, 0.35, 1], sprite=ga.HOLE)], rect=at(x, y, 110, 110),
                node_id=ctx.id(f"{key}/hole_{h}")) for h, (x, y) in enumerate(HOLES)]
    beads = [button(f"bead_{k}", at(HOLES[k][0], HOLES[k][1], 90, 90), [0.86, 0.67, 0.24, 1],
                    node_id=ctx.id(f"{key}/bead_{k}"), label=str(n))
             for k, n in enumerate(BEAD_NUMBERS)]
    for b in beads:
        b["components"][1]["fields"]["sprite"] = ga.BEAD
    kids = [_title("让念珠按1、2、3、4归位"), ui("ring", None, holes + beads, rect=at(0, 20, 420, 420)),
            _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game1_FoJiaQiBao_EMS", {
        "gameID": 1, "holes": [ctx.ref(f"{key}/hole_{h}") for h in range(len(HOLES))],
        "beads": [ctx.ref(f"{key}/bead_{k}") for k in range(len(BEAD_NUMBERS))],
        "taskComp": ctx.ref("task_0"), "skip_Button": ctx.ref(key + "/skip")}, kids)


# ---- elephants (slot 14) -------------------------------------------------------------------

GIVER_14 = (14.2, 2.3)
STATUE_XS = [5.0, 6.2, 7.4, 9.8, 11.0, 12.2]  # the row's places 0-2 and 4-6; 3 stays empty
STATUE_Y = 2.5
PLACE_XS = [-270, -180, -90, 0, 90, 180, 270]


def elephants_nodes(ctx):
    giver = LAYOUT.giver(ctx, 14, _v(*GIVER_14))
    statues = []
    for i, x in enumerate(STATUE_XS):
        sprite = ga.STATUE_F if i < 3 else ga.STATUE_A
        statues.append(citylayout.element(ctx, f"item_14_{i}", "AT_TaskItem", _v(x, STATUE_Y),
                                          LAYOUT.item_fields("小象"), sprite, (0.9, 0.9)))
    sou = LAYOUT.souvenir(ctx, 14, _v(*GIVER_14))
    return [task(ctx, 14, "AT_IssueTask_ZQY_EMS", items=len(STATUE_XS),
                 children=[giver] + statues + [sou])]


def _elephant(ctx, key, b, x):
    name = f"elephant_{b}"
    if b == 3:  # the empty place: no elephant, no button
        return ui(name, None, rect=at(x, 0, 80, 80), node_id=ctx.id(f"{key}/{name}"))
    sprite = ga.STATUE_F if b < 3 else ga.STATUE_A
    return ui(name, [image([1, 1, 1, 1], True, sprite), {"type": "Button"}],
              rect=at(x, 0, 80, 80), node_id=ctx.id(f"{key}/{name}"))


def elephants_panel(ctx):
    key = "tc_3"
    places = [ui(f"place_{p}", [image([0.8, 0.75, 0.65, 1])], rect=at(x, -60, 84, 12))
              for p, x in enumerate(PLACE_XS)]
    row = [_elephant(ctx, key, b, x) for b, x in enumerate(PLACE_XS)]
    kids = [_title("让小象们互换位置"),
            ui("hint", [text("朝前的只能往前走，可以跳过一头", 24, DARK)], rect=at(0, 250, 600, 40)),
            ui("places", None, places, rect=at(0, 40, 640, 200)),
            ui("row", None, row, rect=at(0, 40, 640, 200)), _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_ZuoQuoYan_EMS", {
        "gameID": 3, "elephants": [ctx.ref(f"{key}/elephant_{b}") for b in range(len(PLACE_XS))],
        "taskComp": ctx.ref("task_14"), "skip_Button": ctx.ref(key + "/skip")}, kids)


def nodes(ctx):
    return ([game_buttons(ctx)] + windows_nodes(ctx) + pillars_nodes(ctx) + beads_nodes(ctx)
            + elephants_nodes(ctx))


def panel_nodes(ctx):
    return [windows_panel(ctx), beads_panel(ctx), pillars_panel(ctx), elephants_panel(ctx)]

"""Laojun mountain's swap and light puzzles with their task objects: the
viewing platform's six plates (slot 8, panel tc_0, gameID 0), the golden
elixir's light beams (slot 9, no giver, panel tc_3, gameID 3), the
nine-piece swap (slot 10) and the taiji painting (slot 11) in the scene.

Slots 10 and 11 take turns by visit: task_10 and task_11 hold their givers,
pieces, buckets and souvenirs, so hiding a task object hides all of it.

Taps (object names):
  plates: LJS_GuanJingTai/main/content opens tc_0; in it giver_8
    (main/content) starts the task; then main/plates/pan_<i> two at a time
    swaps plates (the panel's sixPos gives each plate's home; the dealing
    follows the seeded draws); a solve completes at once; main/btn_Skip skips
    by ad. Then giver_8 again for the reward bubble and its souvenir; the
    panel's close button works again once the souvenir is taken.
  beams: LJS_JinDan/main/content opens tc_3; main/beam_<k> turns beam k:
    beam_0 three taps, beam_1 one, beam_2 one, beam_3 three; after the
    success pop-up (3 s) main/souvenir_9/main/content takes the souvenir;
    main/btn_Skip skips by ad.
  nine pieces: task_10/giver_10/main/content, then
    task_10/jiugong/jiugong_<i>/main/content two at a time (each piece's
    home is its authored place, the task's ninePos); a solve completes; then
    giver_10 again for the reward bubble and its souvenir.
  taiji: task_11/giver_11/main/content, then buckets
    task_11/youqitong_<paint>/main/content: 1 and 2 (green), then
    task_11/taiji_reset/main/content, 0 and 2 (purple), taiji_reset again,
    then 0, 1 and 2 (black) completes; then giver_11 again for the reward
    bubble and its souvenir.
"""
import citylayout
from citylayout import at, image, text, ui

from . import art, swaps_art as sa
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)


def _task(ctx, slot, type_, fields, children=None, giver=True):
    return task(ctx, slot, type_, fields, giver=giver, children=children)


def _opener(ctx, name, node_name, sprite, pos, size):
    return citylayout.world_element(ctx, name, node_name, sprite, pos, size,
                                    {"type": "IElmement", "id": ctx.id(name)})


def _skip(ctx, key):
    return citylayout.skip_button(ctx, key, x=0, y=-290, size=(220, 70))


# ---- the six plates -------------------------------------------------------------------

PLATFORM_POS = (10.6, -3.0)
PLATE_XY = [(-180, 60), (0, 60), (180, 60), (-180, -120), (0, -120), (180, -120)]
PLATE_REST = 1.05


def plates_nodes(ctx):
    opener = _opener(ctx, "guanjingtai", "LJS_GuanJingTai", sa.PLATFORM, PLATFORM_POS, (1.4, 1.2))
    sou = LAYOUT.world_souvenir(ctx, 8, (PLATFORM_POS[0], PLATFORM_POS[1] + 1.6), top=True)
    task = _task(ctx, 8, "AT_IssueTask_MDC_LJS", {"tC_Game0_GJT_LJS": ctx.ref("tc_0")})
    return [opener, sou, task]


def _plate(ctx, i, x, y):
    node = ui(f"pan_{i}", [image([1, 1, 1, 1], True, sa.PLATES[i]),
                           {"type": "Button", "id": ctx.id(f"pan_{i}")}],
              rect=at(x, y, 120, 120), node_id=ctx.id(f"pan_{i}#node"))
    node["scale"] = [PLATE_REST, PLATE_REST, 1]
    return node


def plates_panel(ctx):
    key = "tc_0"
    # Each plate's home, marked under the plates: they are dealt out over them.
    homes = [ui(f"home_{i}", [image([0.6, 0.5, 0.4, 1], sprite=sa.HOME)], [
        ui("Text", [text(str(i + 1), 26, DARK)], rect=at(0, -78, 40, 30))],
        rect=at(x, y, 136, 136)) for i, (x, y) in enumerate(PLATE_XY)]
    plates = [_plate(ctx, i, x, y) for i, (x, y) in enumerate(PLATE_XY)]
    kids = [ui("title", [text("把盘子摆回原位", 34, DARK)], rect=at(60, 310, 400, 60)),
            LAYOUT.panel_giver(ctx, 8, -250, 210),
            ui("plates", None, homes + plates, rect=at(0, -20, 560, 420)),
            _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_GJT_LJS", {
        "gameID": 0, "elementContent_guanjingtai": ctx.ref("guanjingtai/content"),
        "sixTran": [ctx.ref(f"pan_{i}#node") for i in range(6)],
        "sixButtons": [ctx.ref(f"pan_{i}") for i in range(6)],
        "skipButton": ctx.ref(key + "/skip"), "aT_IssueTask_MDC_LJS": ctx.ref("task_8")},
        kids, tap_elements=True)


# ---- the light beams ------------------------------------------------------------------

ELIXIR_POS = (8.4, -1.8)
BEAM_X = [-225, -75, 75, 225]
BEAM_Y = -80
# Each beam's directions as turns (degrees, anticlockwise from up); the
# answer (3, 1, 1, 3) points every beam at the elixir.
BEAM_TURNS = [[60, 20, -80, -41], [50, -16, -60], [-50, 16, 70, -10], [-60, 0, 80, 41]]
ELIXIR_XY = (0, 200)


def beams_nodes(ctx):
    opener = _opener(ctx, "jindan", "LJS_JinDan", sa.ELIXIR, ELIXIR_POS, (1.0, 1.2))
    return [opener, _task(ctx, 9, "AT_TaskBase", {}, giver=False)]


def _beam(ctx, k, x):
    dirs = []
    for d, turn in enumerate(BEAM_TURNS[k]):
        dirs.append(ui(f"dir_{d}", [image([1, 0.95, 0.6, 1], sprite=sa.BEAM)],
                       rect={"anchoredPosition": [0, 0], "sizeDelta": [16, 300],
                             "pivot": [0.5, 0]},
                       active=d == 0, node_id=ctx.id(f"beam_{k}/dir_{d}")))
        dirs[-1]["rotation"] = [0, 0, turn]
    return ui(f"beam_{k}", [image([1, 1, 1, 1], True, sa.BEAM_BASE),
                            {"type": "Button", "id": ctx.id(f"beam_{k}")}], dirs,
              rect=at(x, BEAM_Y, 90, 90))


def beams_panel(ctx):
    key = "tc_3"
    ex, ey = ELIXIR_XY
    kids = [citylayout.title("让四道光都照向金丹", size=34, color=DARK, width=500),
            ui("kai", [image([1, 1, 1, 1], sprite=sa.ELIXIR_OPEN)], rect=at(ex, ey, 120, 120),
               active=False, node_id=ctx.id(key + "/open")),
            ui("bi", [image([1, 1, 1, 1], sprite=sa.ELIXIR)], rect=at(ex, ey, 120, 140),
               node_id=ctx.id(key + "/closed"))]
    kids += [_beam(ctx, k, x) for k, x in enumerate(BEAM_X)]
    kids += [LAYOUT.panel_element(ctx, "souvenir_9", "AT_CollectElement", {"sprites_guang": []},
                                  ex + 170, ey, 100, 100, art.souvenir(9)),
             _skip(ctx, key)]
    fields = {"gameID": 3, "elementContent_jindan": ctx.ref("jindan/content"),
              "fourImages": [ctx.ref(f"beam_{k}") for k in range(4)],
              "kai_bi": [ctx.ref(key + "/open"), ctx.ref(key + "/closed")],
              "skipButton": ctx.ref(key + "/skip"), "aT_TaskBase_jindan": ctx.ref("task_9")}
    for k, turns in enumerate(BEAM_TURNS):
        fields[f"guangxian{k + 1}"] = [ctx.ref(f"beam_{k}/dir_{d}") for d in range(len(turns))]
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_JD_LJS", fields, kids, tap_elements=True)


# ---- the nine pieces ------------------------------------------------------------------

GIVER_10 = (1.0, -6.0)
GRID_CENTRE = (3.6, -4.3)
GRID_STEP = 0.9
PIECE_REST = 0.9


def pieces_nodes(ctx):
    cx, cy = GRID_CENTRE
    pieces = []
    for i in range(9):
        x, y = (i % 3 - 1) * GRID_STEP, (1 - i // 3) * GRID_STEP
        pieces.append(citylayout.world_element(
            ctx, f"jiugong_{i}", f"jiugong_{i}", sa.PIECES[i], (x, y), (0.8, 0.8),
            {"type": "IElmement", "id": ctx.id(f"jiugong_{i}")}, scale=PIECE_REST))
    board = citylayout.sprite_node(ctx, "jiugong/board", "board", sa.BOARD, (0.55, 0.45, 0.35, 1),
                                   (0, 0), order=9, scale=(2.9, 2.9))
    grid = {"name": "jiugong", "position": _v(cx, cy), "children": [board] + pieces}
    children = [LAYOUT.giver(ctx, 10, _v(*GIVER_10)), grid, LAYOUT.souvenir(ctx, 10, _v(*GIVER_10))]
    return [_task(ctx, 10, "AT_IssueTask_FC_LJS",
                  {"nineTran": [ctx.ref(f"jiugong_{i}#node") for i in range(9)]}, children)]


# ---- the taiji painting ----------------------------------------------------------------

GIVER_11 = (5.9, -6.0)
TAIJI_POS = (7.6, -4.2)
BUCKET_X, BUCKET_Y = [7.2, 8.0, 8.8], -6.0
RESET_POS = (9.3, -4.2)


def _rgb(c):
    return [round(v / 255, 3) for v in c] + [1]


def _mix(*paints):
    return [round(sum(sa.PAINTS[p][i] for p in paints) / len(paints) / 255, 3)
            for i in range(3)] + [1]


# taijitu: green (1 and 2), purple (0 and 2), 0 and 1, the black taiji.
TAIJITU = [[0.2, 0.6, 0.25, 1], [0.55, 0.25, 0.7, 1], [0.96, 0.5, 0.1, 1], [0.1, 0.1, 0.1, 1]]
# taijitu2: the wrong three-paint mixes 001, 011, 002, 022, 112, 122.
TAIJITU2 = [_mix(0, 0, 1), _mix(0, 1, 1), _mix(0, 0, 2), _mix(0, 2, 2), _mix(1, 1, 2),
            _mix(1, 2, 2)]


def taiji_nodes(ctx):
    def look(name, colour):
        return citylayout.sprite_node(ctx, f"taiji/{name}", name, sa.TAIJI, colour, TAIJI_POS,
                                      order=11, active=False, scale=(1.3, 1.3))
    pure = [look(f"sanyuanse_{p}", _rgb(c)) for p, c in enumerate(sa.PAINTS)]
    mixes = [look(f"taijitu_{i}", c) for i, c in enumerate(TAIJITU)]
    wrong = [look(f"taijitu2_{i}", c) for i, c in enumerate(TAIJITU2)]
    canvas = citylayout.sprite_node(ctx, "taiji/canvas", "canvas", sa.CANVAS, (0.3, 0.3, 0.3, 1),
                                    TAIJI_POS, order=10, scale=(1.4, 1.4))
    buckets = [_opener(ctx, f"youqitong_{p}", f"youqitong_{p}", sa.BUCKETS[p], (x, BUCKET_Y),
                       (0.7, 0.7)) for p, x in enumerate(BUCKET_X)]
    reset = _opener(ctx, "taiji_reset", "taiji_reset", sa.RESET, RESET_POS, (0.8, 0.8))
    children = ([LAYOUT.giver(ctx, 11, _v(*GIVER_11)), canvas] + pure + mixes + wrong + buckets
                + [reset, LAYOUT.souvenir(ctx, 11, _v(*GIVER_11))])
    return [_task(ctx, 11, "AT_IssueTask_BX_LJS", {
        "elementContents_youqitong": [ctx.ref(f"youqitong_{p}/content") for p in range(3)],
        "sanyuanse": [ctx.ref(f"taiji/sanyuanse_{p}") for p in range(3)],
        "taijitu": [ctx.ref(f"taiji/taijitu_{i}") for i in range(4)],
        "taijitu2": [ctx.ref(f"taiji/taijitu2_{i}") for i in range(6)],
        "ele_Reset": ctx.ref("taiji_reset/content")}, children)]


def nodes(ctx):
    return plates_nodes(ctx) + beams_nodes(ctx) + pieces_nodes(ctx) + taiji_nodes(ctx)


def panel_nodes(ctx):
    return [plates_panel(ctx), beams_panel(ctx)]

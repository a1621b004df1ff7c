"""Liaoning's four panels and their tasks: the swap puzzle (slot 0, panel
tc_1, gameID 1), the bird shooting (slot 9, tc_2, gameID 2), the colour
outline (slot 1, tc_3, gameID 3) and the balance and row (slot 2, tc_4,
gameID 4); the bird sign (TriggerWin_LN, gameID 2) and the walkers.

Taps (object names; scene roots unless said; "X" means X/main/content;
panels under Canvas_Panels/SceneGamePanelMananger/<type>):
  swap puzzle (slot 0): giver_0 gives the task; 3 s after each tap that
    shows its bubble TC_Game2_ZSH_LN opens. main/pieces/piece_<p> (p 0 to
    3) start at the places 2, 0, 3, 1: tap two pieces to swap them (piece
    1 and 0, then 1 and 3, then 3 and 2 solves it); main/btn_Judge judges.
  bird shooting (slot 9): giver_9 gives the task; TC_Game3_JCB_LN opens
    3 s after each bubble, and jcb_sign opens it at any time.
    main/btn_Fire fires at the bird under main/field/crosshair, which
    sweeps from x -240 to 240 and back in 10 s; the birds fly small loops
    around x -180, 0 and 180 of its line. Three hits win.
  colour outline (slot 1): giver_1 gives the task; then item_1_0 (the
    easel) opens TC_Game4_ZXMN_LN: main/btns/btn_<c> paints the blinking
    part with colour c (0 red, 1 yellow, 2 green, 3 blue, 4 white, 5
    black); the model main/bird_<a> shows the answer (0: 0 1 5, 1: 3 1 4,
    2: 1 4 3).
  balance and row (slot 2): giver_2 gives the task; then item_2_0 (the
    scale) opens TC_Game5_ZCFM_LN: tap an item main/homes/home_<k>/item_<k>
    (ranks by k: 1 2 5 4 3 6), then a pan main/chengLeft or chengRight to
    weigh it (tap the pan again to take it back), or a slot main/row/slot_<i>
    to put it there; the sixth slot filled judges (ranks 1 to 6 left to
    right win).
"""
import citylayout
from citylayout import at, button, image, text, ui, with_id

from . import games_art as ga
from . import places
from ._layout import LAYOUT, task

DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]
ACTION = [0.3, 0.55, 0.35, 1]


def _title(label, y=310):
    return citylayout.title(label, y, color=DARK)


def _skip(ctx, key, y=-320):
    return citylayout.skip_button(ctx, key, x=200, y=y, active=True, size=(200, 60))


def _giver_task(ctx, slot, type_, items, extra=None):
    return (LAYOUT.giver_and_souvenir(ctx, slot, places.giver(slot))
            + [task(ctx, slot, type_, extra, items)])


def _image_node(ctx, name, node_name, sprite, rect, color=WHITE, raycast=False, extra=None,
                children=None, active=True, comps=()):
    img = with_id(image(list(color), raycast, sprite), ctx.id(name + "/img"))
    return ui(node_name, [img] + list(comps), children, rect=rect, active=active,
              node_id=ctx.id(name))


# ---- the swap puzzle (slot 0) ------------------------------------------------------------

PLACE_XS = [-225, -75, 75, 225]
START_PLACES = [2, 0, 3, 1]  # piece p starts at place START_PLACES[p]


def swap_nodes(ctx):
    return _giver_task(ctx, 0, "AT_IssueTask_ZSH_LN", [])


def swap_panel(ctx):
    key = "tc_1"
    pieces = []
    for p, place in enumerate(START_PLACES):
        name = f"{key}/piece_{p}"
        pieces.append(_image_node(
            ctx, name, f"piece_{p}", ga.PIECES[p], at(PLACE_XS[place], 40, *ga.PIECE_SIZE),
            raycast=True, comps=[{"type": "Button"},
                                 {"type": "AT_TaskItem_ZSH_LN", "id": ctx.id(name + "/piece"),
                                  "fields": {"index": place}}]))
    frame = _image_node(ctx, key + "/kuang", "kuang", ga.FRAME, at(0, 40, 156, 216),
                        color=[0.95, 0.8, 0.2, 1], active=False)
    hint = ui("hint", [text("点两块交换位置，拼好后点“完成”", 24, DARK)], rect=at(0, 220, 600, 40))
    judge = button("btn_Judge", at(-120, -240, 200, 70), ACTION, ctx.ref(key), "IsGameOver",
                   "完成")
    kids = [_title("拼画"), hint, ui("pieces", None, pieces), frame, judge, _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_ZSH_LN", {
        "gameID": 1, "aT_IssueTask_ZSH_LN": ctx.ref("task_0"),
        "aT_TaskItem_ZSH_LN": [ctx.ref(f"{key}/piece_{p}/piece") for p in range(4)],
        "kuang": ctx.ref(key + "/kuang"), "skipButton": ctx.ref(key + "/skip")}, kids)


# ---- the bird shooting (slot 9) ----------------------------------------------------------

SWEEP = [(-240, 0), (240, 0)]
BIRD_XS = [-180, 0, 180]
BIRD_SPAN = 50
# The loops go out at depth 0 and back at depth 30, so that a bird turning
# round faces the other way rather than upside down.
BIRD_DEPTH = 30
SHOT_REST = (0, -200)


def bird_nodes(ctx):
    sign = citylayout.world_element(ctx, "jcb_sign", "jcb_sign", ga.SIGN, places.BIRD_SIGN,
                                    (1, 1), {"type": "TriggerWin_LN", "id": ctx.id("jcb_sign"),
                                             "fields": {"sceneindex": 2}})
    sign["children"][0]["children"][0]["components"][2]["fields"] = {
        "clickEvent": [{"target": ctx.ref("jcb_sign"), "method": "Z_Door"}]}
    return _giver_task(ctx, 9, "AT_IssueTask_JCB_LN", [],
                       {"tC_Game3_JCB_LN": ctx.ref("tc_2")}) + [sign]


def _point(ctx, name, node_name, x, y, z=0):
    n = ui(node_name, rect=at(x, y, 10, 10), node_id=ctx.id(name))
    n["position"] = [x, y, z]
    return n


def bird_panel(ctx):
    key = "tc_2"
    field = []
    field += [_point(ctx, f"{key}/cp_{k}", f"cp_{k}", x, y) for k, (x, y) in enumerate(SWEEP)]
    birds = []
    for b, x in enumerate(BIRD_XS):
        way = [(x - BIRD_SPAN, 0, 0), (x + BIRD_SPAN, 0, BIRD_DEPTH), (x - BIRD_SPAN, 0, 0)]
        field += [_point(ctx, f"{key}/bp_{b}_{j}", f"bp_{b}_{j}", *p) for j, p in enumerate(way)]
        name = f"{key}/bird_{b}"
        birds.append(_image_node(ctx, name, f"bird_{b}", ga.BIRD, at(x - BIRD_SPAN, 0, 90, 70),
                                 comps=[{"type": "BirdMove_LN", "id": ctx.id(name + "/move"),
                                         "fields": {
                                             "tC_Game3_JCB_LN": ctx.ref(key),
                                             "paths": [ctx.ref(f"{key}/bp_{b}_{j}")
                                                       for j in range(3)],
                                             "crosshair": ctx.ref(key + "/crosshair"),
                                             "dirction": [1, 0, 0], "index": b,
                                             "bird": ctx.ref(name + "/img"),
                                             "birdstart": ga.BIRD, "birdHit": ga.BIRD_HIT}}]))
    field += birds
    field.append(_image_node(ctx, key + "/crosshair", "crosshair", ga.CROSS,
                             at(SWEEP[0][0], SWEEP[0][1], 80, 80)))
    field.append(_image_node(ctx, key + "/shot", "shot", ga.SHOT, at(*SHOT_REST, 24, 24)))
    markers = [_image_node(ctx, f"{key}/marker_{k}", f"marker_{k}", ga.MARKER,
                           at(-300 + 45 * k, -240, 36, 36)) for k in range(3)]
    fire = button("btn_Fire", at(0, -240, 200, 70), [0.75, 0.3, 0.25, 1], ctx.ref(key),
                  "ClickFrie", "开枪")
    hint = ui("hint", [text("准星对准鸟时开枪，三枪都要打中", 24, DARK)], rect=at(0, 260, 600, 40))
    kids = [_title("打鸟"), hint, ui("field", None, field, rect=at(0, 40, 600, 360)),
            ui("markers", None, markers), fire, _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_JCB_LN", {
        "gameID": 2, "aT_IssueTask_JCB_LN": ctx.ref("task_9"),
        "bird": [ctx.ref(f"{key}/bird_{b}/move") for b in range(3)],
        "crosshair": ctx.ref(key + "/crosshair/img"), "noHit": ga.CROSS, "yesHit": ga.CROSS_HIT,
        "paths": [ctx.ref(f"{key}/cp_{k}") for k in range(len(SWEEP))],
        "blood": [ctx.ref(f"{key}/marker_{k}") for k in range(3)] + [ctx.ref(key + "/shot")],
        "hitBirdClip": "LN_HitBird", "skipButton": ctx.ref(key + "/skip")}, kids)


# ---- the colour outline (slot 1) ---------------------------------------------------------

COLOURS = [[0.85, 0.2, 0.2, 1], [0.95, 0.8, 0.2, 1], [0.3, 0.7, 0.3, 1],
           [0.25, 0.45, 0.85, 1], [0.97, 0.97, 0.97, 1], [0.15, 0.15, 0.15, 1]]
COLOUR_NAMES = ["红", "黄", "绿", "蓝", "白", "黑"]
ANSWERS = [[0, 1, 5], [3, 1, 4], [1, 4, 3]]
PART_NAMES = ["头", "身", "尾"]
OUTLINE_LISTS = ["one", "two", "there"]


def outline_nodes(ctx):
    item = LAYOUT.task_item(ctx, 1, 0, places.EASEL, "画板")
    return _giver_task(ctx, 1, "AT_IssueTask_ZXMN_LN", ["item_1_0"]) + [item]


def _model_bird(ctx, key, a):
    model = [ui(f"model_{k}", [image(COLOURS[c])], [ui("Text", [text(PART_NAMES[k], 22)])],
                rect=at(0, 70 - 70 * k, 120, 60)) for k, c in enumerate(ANSWERS[a])]
    parts = [_image_node(ctx, f"{key}/part_{a}_{k}", f"part_{k}", ga.PART,
                         at(0, 70 - 70 * k, 120, 60), color=[1, 1, 1, 0.3],
                         children=[ui("Text", [text(PART_NAMES[k], 22, DARK)])])
             for k in range(3)]
    kids = [ui("model", None, model, rect=at(-150, 0, 140, 220)),
            ui("outline", None, parts, rect=at(150, 0, 140, 220))]
    return ui(f"bird_{a}", None, kids, rect=at(0, 60, 600, 240), active=False,
              node_id=ctx.id(f"{key}/bird_{a}"))


def outline_panel(ctx):
    key = "tc_3"
    birds = [_model_bird(ctx, key, a) for a in range(3)]
    btns = []
    for c, colour in enumerate(COLOURS):
        b = button(f"btn_{c}", at(-250 + 100 * c, -160, 80, 80), colour,
                   comp_id=ctx.id(f"{key}/btn_{c}"))
        b["children"] = [ui("Text", [text(COLOUR_NAMES[c], 24, DARK if c != 5 else WHITE)])]
        btns.append(b)
    hint = ui("hint", [text("照着左边的鸟，给闪烁的部分涂上颜色", 24, DARK)],
              rect=at(0, 240, 600, 40))
    kids = [_title("涂色"), hint] + birds + [ui("btns", None, btns), _skip(ctx, key)]
    fields = {"gameID": 3, "aT_IssueTask_ZXMN_LN": ctx.ref("task_1"),
              "btns": [ctx.ref(f"{key}/btn_{c}") for c in range(len(COLOURS))],
              "colors": COLOURS, "bird": [ctx.ref(f"{key}/bird_{a}") for a in range(3)],
              "skipButton": ctx.ref(key + "/skip")}
    for a, name in enumerate(OUTLINE_LISTS):
        fields[name] = [ctx.ref(f"{key}/part_{a}_{k}/img") for k in range(3)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game4_ZXMN_LN", fields, kids)


# ---- the balance and row (slot 2) --------------------------------------------------------

# By home: the rank in the row to build (the listing the skip relies on) and
# the weight; rank 1 is the lightest.
RANKS = [1, 2, 5, 4, 3, 6]
WEIGHTS = {1: 0.6, 2: 1.5, 3: 2.4, 4: 3.0, 5: 4.2, 6: 5.5}
HOME_XS = [-250 + 100 * k for k in range(6)]
BEAM_AT = (0, 70)
DOT_X = 170


def balance_nodes(ctx):
    item = LAYOUT.task_item(ctx, 2, 0, places.SCALE, "秤")
    return _giver_task(ctx, 2, "AT_IssueTask_ZCFM_LN", ["item_2_0"],
                       {"tC_Game5_ZCFM_LN": ctx.ref("tc_4")}) + [item]


def _weight_item(ctx, key, k):
    name = f"{key}/item_{k}"
    frame = _image_node(ctx, name + "/kuang", "kuang", ga.FRAME, at(0, 0, 96, 96),
                        color=[0.95, 0.8, 0.2, 1], active=False)
    node = _image_node(ctx, name, f"item_{k}", ga.WEIGHTS[k], at(0, 0, 80, 80), raycast=True,
                       children=[frame], comps=[{"type": "Button"}, {
                           "type": "AT_TaskItem_ZCFM_LN", "id": ctx.id(name + "/item"),
                           "fields": {"index": RANKS[k], "weight": WEIGHTS[RANKS[k]],
                                      "parent": ctx.ref(f"{key}/home_{k}"),
                                      "ima": ctx.ref(name + "/img"),
                                      "kuang": ctx.ref(name + "/kuang")}}])
    return ui(f"home_{k}", None, [node], rect=at(HOME_XS[k], 230, 90, 90),
              node_id=ctx.id(f"{key}/home_{k}"))


def _pan(ctx, key, side, x):
    name = f"{key}/cheng{side}"
    holder = ui(f"pos{side}", rect=at(0, -10, 80, 80), node_id=ctx.id(f"{key}/pos{side}"))
    return _image_node(ctx, name, f"cheng{side}", ga.PAN, at(x, BEAM_AT[1], 150, 90),
                       raycast=True, children=[holder], comps=[{"type": "Button"}])


def balance_panel(ctx):
    key = "tc_4"
    homes = [_weight_item(ctx, key, k) for k in range(6)]
    dots = [ui("dotLeft", rect=at(-DOT_X, 0, 10, 10), node_id=ctx.id(key + "/dotLeft")),
            ui("dotRight", rect=at(DOT_X, 0, 10, 10), node_id=ctx.id(key + "/dotRight"))]
    beam = _image_node(ctx, key + "/tianpin", "tianpin", ga.BEAM, at(*BEAM_AT, 360, 16),
                       color=[0.45, 0.35, 0.25, 1], children=dots)
    stand = ui("stand", [image([0.45, 0.35, 0.25, 1])], rect=at(BEAM_AT[0], BEAM_AT[1] - 60,
                                                                    16, 120))
    pans = [_pan(ctx, key, "Left", BEAM_AT[0] - DOT_X), _pan(ctx, key, "Right",
                                                              BEAM_AT[0] + DOT_X)]
    slots = [_image_node(ctx, f"{key}/slot_{i}", f"slot_{i}", ga.SLOT,
                         at(-250 + 100 * i, -120, 90, 90), color=[0.85, 0.8, 0.7, 1],
                         raycast=True,
                         comps=[{"type": "Button"}, {
                             "type": "AT_TaskItem_ZCFM_LN", "id": ctx.id(f"{key}/slot_{i}/slot"),
                             "fields": {"ima": ctx.ref(f"{key}/slot_{i}/img")}}])
             for i in range(6)]
    hint = ui("hint", [text("用天平比一比，再从轻到重放进下面的格子", 24, DARK)],
              rect=at(0, 300, 640, 40))
    kids = [_title("称重排序", 340), hint, ui("homes", None, homes), stand, beam] + pans + [
        ui("row", None, slots), _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game5_ZCFM_LN", {
        "gameID": 4, "aT_IssueTask_ZCFM_LN": ctx.ref("task_2"),
        "tianpin": ctx.ref(key + "/tianpin"), "posLeft": ctx.ref(key + "/posLeft"),
        "posRight": ctx.ref(key + "/posRight"), "chengLeft": ctx.ref(key + "/chengLeft"),
        "chengRight": ctx.ref(key + "/chengRight"), "dotLeft": ctx.ref(key + "/dotLeft"),
        "dotRight": ctx.ref(key + "/dotRight"),
        "btnPos": [ctx.ref(f"{key}/slot_{i}/slot") for i in range(6)],
        "againProp": [ctx.ref(f"{key}/item_{k}/item") for k in range(6)],
        "againPropStartPaent": [ctx.ref(f"{key}/home_{k}") for k in range(6)],
        "skipButton": ctx.ref(key + "/skip")}, kids)


# ---- the walkers -------------------------------------------------------------------------

def walker_nodes(ctx):
    out = []
    for w, way in enumerate(places.WALKS):
        points = [{"name": f"walk_{w}_{j}", "id": ctx.id(f"walk_{w}_{j}"), "position": list(p)}
                  for j, p in enumerate(way)]
        walker = citylayout.sprite_node(ctx, f"walker_{w}#node", f"walker_{w}", ga.WALKER,
                                        (1, 1, 1, 1), way[0][:2], order=5)
        walker["components"].append({
            "type": "PersonMove_LN", "id": ctx.id(f"walker_{w}"),
            "fields": {"paths": [ctx.ref(f"walk_{w}_{j}") for j in range(len(way))],
                       "dirction": [1, 0, 0]}})
        out += points + [walker]
    return out


def nodes(ctx):
    return (swap_nodes(ctx) + outline_nodes(ctx) + balance_nodes(ctx) + bird_nodes(ctx)
            + walker_nodes(ctx))


def panel_nodes(ctx):
    return [swap_panel(ctx), bird_panel(ctx), outline_panel(ctx), balance_panel(ctx)]

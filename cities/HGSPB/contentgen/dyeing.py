"""Huangguoshu waterfall's dyeing: the fire-dyeing game (slot 3, panel tc_1,
gameID 1) and the wax-dyeing game (slot 5, panel tc_2, gameID 2).

Tap guide (object names):
  fire: task_3/yh_firepit/main/content opens tc_1 (object TC_Game1_YinHua_HGSPB) at any time. In it
    main/giver_3 (main/content) gives the task: the five fires
    main/fires/fire_<i> (i 0..4) light up small, 25 degrees. A tap moves a
    fire on: out 0, small 5, medium 7, large 12 degrees, large back to out.
    To win: fire_0 twice (large), then fire_1, fire_2 and fire_3 once each
    (medium), fire_4 left small: 27, 32, 34, 36, 38 = 12 + 7 + 7 + 7 + 5.
    main/thermometer shows the reading in a bubble. After the win giver_3
    again for the reward bubble and souvenir_3 in it; only then does
    main/btn_Close close the panel. main/btn_Skip skips by ad.
  wax: task_5/giver_5 gives the task; then task_5/aslr_house/main/content
    opens tc_2 (object TC_Game2_AnShunLaRan_HGSPB). The pile main/pieces/piece_<i> has piece 5 on top; each turn
    main/btn_Pick picks up the top piece and main/btn_Target<k> sends it:
    piece 5 -> 2 (鸟), 4 -> 3 (鱼), 3 -> 1 (花), 2 -> 2, 1 -> 1, 0 -> 3.
    A wrong target opens the failure and try-again pop-ups. The last piece
    shows main/phone, the finished cloth: tap main/phone/item_5_0 to find
    it (1/1), close the panel, then giver_5 for the reward bubble and
    souvenir_5. main/btn_Skip skips by ad.
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import dyeing_art as art_dyeing
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]

FIRE_SLOT, WAX_SLOT = 3, 5
FIRE = {"pit": (-3.75, -3), "souvenir": (-8.55, -6)}
WAX = {"giver": (-4.25, -6), "house": (3.75, -3)}
CLOTH_NAME = "蜡染花布"

# The fires' places in the panel; a flame stands above its wood.
FIRE_XS, FIRE_Y = [-240, -120, 0, 120, 240], -200
# Each piece's pattern (index into dyeing_art.PATTERNS); target k takes
# pattern k - 1. The outlines sit on the cloth in two rows of three.
PIECE_PATTERNS = [2, 0, 1, 0, 2, 1]
OUTLINE_XS, OUTLINE_YS = [40, 150, 260], [150, 50]
TARGET_XS, TARGET_Y = [40, 150, 260], -110
PILE = (-214, -39)


def _task(ctx, slot, type_, fields, children):
    return task(ctx, slot, type_, fields, children=children)


def _opener(ctx, name, sprite, pos, size):
    return citylayout.world_element(ctx, name, name, sprite, pos, size,
                                    {"type": "IElmement", "id": ctx.id(name)})


def _skip(ctx, key, x=0, y=-310):
    return citylayout.skip_button(ctx, key, x=x, y=y, size=(220, 70))


def _title(label, y=310):
    return citylayout.title(label, y=y, size=34, color=DARK, width=560)


# ---- the fire-dyeing game (slot 3) ---------------------------------------------------

def fire_nodes(ctx):
    pit = _opener(ctx, "yh_firepit", art_dyeing.FIRE_PIT, FIRE["pit"], (1.2, 1))
    sou = LAYOUT.world_souvenir(ctx, FIRE_SLOT, FIRE["souvenir"], top=True)
    # The dyer stands at the panel's left edge: his request opens to the right.
    return [_task(ctx, FIRE_SLOT, "AT_IssueTask_YH_HGSPB", {
        "entry_button": ctx.ref("yh_firepit/content"), "tc_comp": ctx.ref("tc_1"),
        "chatOffset": 2}, [pit, sou])]


def fire_panel(ctx):
    key = "tc_1"
    fires = []
    for i, x in enumerate(FIRE_XS):
        flame = ui("flame", [image(WHITE, False, art_dyeing.FLAME)], rect=at(0, 90, 200, 200),
                   active=False)
        fires.append(ui(f"fire_{i}", [image(WHITE, True, art_dyeing.WOOD),
                                      {"type": "Button", "id": ctx.id(f"{key}/fire_{i}")}],
                        [flame], rect=at(x, FIRE_Y, 100, 100)))
    bar = ui("degrees", [image(WHITE, False, art_dyeing.BAR)],
             rect={"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                   "anchoredPosition": [0, 10], "sizeDelta": [30, 80]})
    bar["components"][0]["id"] = ctx.id(key + "/degrees")
    thermo = ui("thermometer", [image(WHITE, True, art_dyeing.THERMO),
                                {"type": "Button", "id": ctx.id(key + "/thermometer")}],
                [bar], rect=at(250, 110, 60, 280))
    kids = [_title("烧火印花"),
            LAYOUT.panel_giver(ctx, FIRE_SLOT, -250, 190),
            ui("rule", [text("点火堆换火势：灭0 小5 中7 大12，烧到正好38℃", 22, DARK)],
               rect=at(-20, -20, 420, 60)),
            ui("fires", None, fires),
            thermo,
            ui("chatPos", rect=at(170, 230, 10, 10), node_id=ctx.id(key + "/chatPos")),
            _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game1_YinHua_HGSPB", {
        "gameID": 1, "fire_button": [ctx.ref(f"{key}/fire_{i}") for i in range(len(FIRE_XS))],
        "degrees": ctx.ref(key + "/degrees"), "chatPos": ctx.ref(key + "/chatPos"),
        "thermometer": ctx.ref(key + "/thermometer"), "skip_btn": ctx.ref(key + "/skip")},
        kids, tap_elements=True)


# ---- the wax-dyeing game (slot 5) ----------------------------------------------------

def wax_nodes(ctx):
    house = _opener(ctx, "aslr_house", art_dyeing.DYE_HOUSE, WAX["house"], (1.6, 1.4))
    return [_task(ctx, WAX_SLOT, "AT_IssueTask_ASLR_HGSPB", {
        "ATelements": [ctx.ref(f"item_{WAX_SLOT}_0")],
        "entry_button": ctx.ref("aslr_house/content"), "tc_comp": ctx.ref("tc_2")},
        [LAYOUT.giver(ctx, WAX_SLOT, _v(*WAX["giver"])), house,
         LAYOUT.souvenir(ctx, WAX_SLOT, _v(*WAX["giver"]))])]


def wax_panel(ctx):
    key = "tc_2"
    outlines, pieces = [], []
    for i, p in enumerate(PIECE_PATTERNS):
        x, y = OUTLINE_XS[i % 3], OUTLINE_YS[i // 3]
        outlines.append(ui(f"outline_{i}", [image(WHITE, False, art_dyeing.OUTLINES[p])],
                           rect=at(x, y, 80, 80)))
        piece = ui(f"piece_{i}", [image(WHITE, False, art_dyeing.PIECES[p])],
                   rect=at(PILE[0], PILE[1], 160, 160))
        piece["scale"] = [0.5, 0.5, 1]  # placed size; picked up it grows to 0.8
        pieces.append(piece)
    targets = [button(f"btn_Target{k + 1}", at(x, TARGET_Y, 100, 60), [0.3, 0.45, 0.7, 1],
                      label=art_dyeing.PATTERNS[k] + "纹", comp_id=ctx.id(f"{key}/target{k + 1}"))
               for k, x in enumerate(TARGET_XS)]
    cloth = LAYOUT.panel_item(ctx, WAX_SLOT, 0, 0, 0, CLOTH_NAME)
    phone = ui("phone", [image(WHITE, False, art_dyeing.CLOTH)], [cloth],
               rect=at(150, -230, 260, 120), active=False, node_id=ctx.id(key + "/phone"))
    kids = [_title("蜡染：把花片放到布上"),
            ui("hint", [text("拿起最上面的花片，送到它的纹样", 22, DARK)], rect=at(0, 262, 560, 36)),
            ui("outlines", None, outlines, node_id=ctx.id(key + "/outlines")),
            ui("pieces", None, pieces, node_id=ctx.id(key + "/pieces")),
            button("btn_Pick", at(PILE[0], -160, 180, 60), [0.3, 0.55, 0.35, 1], label="拿起",
                   comp_id=ctx.id(key + "/pick"))] + targets + [phone, _skip(ctx, key, -150, -300)]
    targets_of = [[i for i, p in enumerate(PIECE_PATTERNS) if p == k] for k in range(3)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_AnShunLaRan_HGSPB", {
        "gameID": 2, "selete_btn": ctx.ref(key + "/pick"),
        "target_btn1": ctx.ref(key + "/target1"), "target_btn2": ctx.ref(key + "/target2"),
        "target_btn3": ctx.ref(key + "/target3"), "content": ctx.ref(key + "/pieces"),
        "content1": ctx.ref(key + "/outlines"), "phone": ctx.ref(key + "/phone"),
        "skip_button": ctx.ref(key + "/skip"), "targets1": targets_of[0],
        "targets2": targets_of[1], "targets3": targets_of[2]}, kids, tap_elements=True)


def nodes(ctx):
    return fire_nodes(ctx) + wax_nodes(ctx)


def panel_nodes(ctx):
    return [fire_panel(ctx), wax_panel(ctx)]

"""The Hukou waterfall's games: the duet (slot 0, panel tc_0, gameID 0),
the river-god quiz (slot 1, panel tc_1), the war-chess duel (slot 2,
panel tc_2), the wall patterns (slot 3, panel tc_3) and the paths (slot 4,
panel tc_4).

Taps (object names; scene roots unless said; "X" means X/main/content;
panels under Canvas_Panels/SceneGamePanelMananger, "P/" a panel's main):
  duet (slot 0): hkpb_stage opens TC_Game0_QuLuo_HKPB; its P/giver_0 (the
    crocodile) gives the task; 4 s later the countdown, then for each of
    the 25 syllables press P/btn_Mussel (singer 0) or P/btn_Crocodile
    (singer 1) within its 1.3 s: the singers are 0 1 | 0 1 0 1 | 1 0 | 1 0
    | 1 1 0 | 1 0 1 | 0 1 | 0 0 | 1 0 | 1 0 1. After the success pop-up
    P/giver_0 holds the reward and souvenir_0; then P/btn_Close.
  quiz (slot 1): npc1_1 walks (once, at any time); giver_1 gives the task
    and opens TC_Game1_HESHEN_HKPB: press P/answers/answer_2 (the third).
    Then giver_1 for the reward and souvenir_1.
  duel (slot 2): giver_2 gives the task, a second tap opens
    TC_Game2_ZhanQi_HKPB: per battle press one of P/ranks_A/troop_<kind>
    (the three shown), then P/ranks_A/field; more victories than defeats in three
    battles win (the kinds beat each other as the panel's table says).
  wall (slot 3): hkpb_wall opens TC_Game3_HeTu_HKPB; its P/giver_3 gives
    the task; press P/patterns/pattern_<i> until all four stand at state 0;
    the reward opens at P/giver_3 by itself: souvenir_3, then P/btn_Close.
  paths (slot 4): giver_4 gives the task, a second tap opens
    TC_Game4_LongJiao_HKPB: press P/cells/cell_<index> along each colour's
    path (index = row * 6 + column).
"""
import citylayout
import cityparts
from citylayout import at, text, ui

from . import config
from . import games_art as ga
from . import places
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]
SKIP = [0.93, 0.55, 0.2, 1]
PANEL_BODY = at(0, 80, 680, 840)


def _title(label, y=380):
    return ui("title", [text(label, 30, DARK)], rect=at(0, y, 640, 60))


def _skip(ctx, key, y=-380, active=True, x=0):
    return citylayout.button("btn_Skip", at(x, y, 220, 70), SKIP, ctx.ref(key),
                             "OnClickSkipButton", "看广告跳过", node_id=ctx.id(key + "/skip"),
                             active=active)


def _task(ctx, slot, type_, fields):
    return task(ctx, slot, type_, fields)


def _entry(ctx, name, sprite, pos):
    return citylayout.world_element(ctx, name, name, sprite, pos, (1.2, 1.1),
                                    {"type": "IElmement", "id": ctx.id(name)})


def _image_node(ctx, key, name, sprite, rect, colour=WHITE, active=True, extra=None,
                children=None):
    return cityparts.image(ctx, key, name, sprite, rect, colour, active=active, extra=extra,
                           children=children)


# ---- the duet (slot 0) -----------------------------------------------------------------------

# A syllable's picture stands just above the middle of the pointer's sweep
# over it (the panel's own table of sweeps); two rows show at a time.
SWEEPS = [((-225, 109), (-182, 117)), ((-146, 122), (-101, 131)), ((-164, 52), (-120, 60)),
          ((-95, 63), (-72, 68)), ((-40, 73), (4, 81)), ((29, 84), (52, 87)),
          ((-224, 112), (-159, 124)), ((-136, 126), (-91, 136)), ((-102, 62), (-38, 73)),
          ((-14, 76), (51, 90)), ((-225, 111), (-158, 123)), ((-128, 128), (-62, 138)),
          ((-39, 142), (6, 150)), ((-175, 50), (-110, 60)), ((-81, 65), (-17, 79)),
          ((7, 82), (49, 91)), ((-224, 113), (-180, 120)), ((-158, 123), (-94, 135)),
          ((-82, 65), (-38, 72)), ((-15, 77), (50, 90)), ((-222, 113), (-159, 124)),
          ((-125, 130), (-59, 141)), ((-173, 50), (-107, 61)), ((-74, 67), (-52, 71)),
          ((-29, 75), (-15, 84))]


def song_nodes(ctx):
    return [_entry(ctx, "hkpb_stage", ga.STAGE, places.SONG_ENTRY),
            LAYOUT.world_souvenir(ctx, 0, places.SOUVENIR_0, top=True),
            _task(ctx, 0, "AT_Issue_QL_HKPB", {"entry_btn": ctx.ref("hkpb_stage/content"),
                                                "tc_comp": ctx.ref("tc_0")})]


def _singer_button(ctx, key, name, x, label):
    shown = _image_node(ctx, key + "/syllable", "syllable", ga.SYLLABLES[0], at(0, 10, 60, 60))
    caption = ui("name", [text(label, 24, DARK)], rect=at(0, -50, 140, 30))
    return cityparts.button(ctx, key, name, at(x, -40, 140, 140), ga.SINGER_BUTTON,
                            (0.95, 0.9, 0.8, 1), active=False, children=[caption, shown])


def song_panel(ctx):
    key = "tc_0"
    syllables = []
    for i, ((x0, y0), (x1, y1)) in enumerate(SWEEPS):
        syllables.append(_image_node(ctx, f"{key}/syllable{i}", f"syllable_{i}", ga.SYLLABLES[i],
                                     at((x0 + x1) / 2 + 20, (y0 + y1) / 2 + 22, 40, 40),
                                     active=False))
    song = ui("song", None, syllables, rect=at(0, 0, 10, 10), active=False,
              node_id=ctx.id(key + "/song"))
    pointer = _image_node(ctx, key + "/pointer", "pointer", ga.POINTER, at(-255, 104, 24, 24),
                          active=False)
    sheet = ui("sheet", None, [song, pointer], rect=at(40, 140, 10, 10))
    wait = ui("wait", [text("准备……", 30, DARK)], rect=at(0, 250, 300, 50), active=False,
              node_id=ctx.id(key + "/wait"))
    hint = ui("hint", [text("红字河蚌唱，绿字鳄鱼唱", 24, DARK)], rect=at(0, 330, 600, 40))
    mussel = LAYOUT.panel_element(ctx, "mussel_0", "AT_TaskItem", LAYOUT.item_fields("河蚌"),
                                  -200, -250, 100, 100, LAYOUT.art.item("河蚌"))
    kids = [_title("对唱《黄河谣》"), hint, wait, sheet,
            _singer_button(ctx, key + "/mussel", "btn_Mussel", -150, "河蚌"),
            _singer_button(ctx, key + "/crocodile", "btn_Crocodile", 150, "鳄鱼"),
            mussel, LAYOUT.panel_giver(ctx, 0, 40, -250),
            cityparts.button(ctx, key + "/skip", "btn_Skip", at(220, -300, 200, 70),
                             colour=SKIP, target=ctx.ref(key), method="OnClickSkipButton",
                             words="看广告跳过", active=False)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_QuLuo_HKPB", {
        "gameID": 0, "pointer": ctx.ref(key + "/pointer#node"),
        "song_parent": ctx.ref(key + "/song"), "crocodile": ctx.ref("giver_0"),
        "mussel": ctx.ref("mussel_0"), "crocodile_btn": ctx.ref(key + "/crocodile/btn"),
        "mussel_btn": ctx.ref(key + "/mussel/btn"), "wait_obj": ctx.ref(key + "/wait"),
        "skip_btn": ctx.ref(key + "/skip")}, kids, body_rect=PANEL_BODY, tap_elements=True)


# ---- the river-god quiz (slot 1) ------------------------------------------------------------

QUESTION = "传说中守护黄河的河神叫什么？"
ANSWERS = ["龙王", "山神", "河伯", "雷公"]   # the third is right


def quiz_nodes(ctx):
    npc1 = citylayout.element(ctx, "npc1_1", "AT_TaskItem", _v(*places.NPC1),
                              LAYOUT.item_fields("船夫", "我去把宝箱捞上来！"),
                              LAYOUT.art.item("船夫"), (0.9, 1.4))
    looks = [citylayout.sprite_node(ctx, f"npc2_1/look{k}", f"look_{k}", sprite, WHITE,
                                    order=11, active=k == 0)
             for k, sprite in enumerate(ga.NPC2_LOOKS)]
    npc2 = citylayout.element(ctx, "npc2_1", "AT_TaskItem", _v(*places.NPC2),
                              LAYOUT.item_fields("渔娘", "我的宝箱掉进河里了。"), None, (0.9, 1.4))
    content = npc2["children"][0]["children"][0]
    content["components"][0]["fields"].pop("sprite", None)
    content["children"] = looks
    box = citylayout.sprite_node(ctx, "box_1", "box_1", ga.BOX, WHITE, places.BOX, active=False)
    giver = _v(*places.PHTMX_GIVER)
    return [LAYOUT.giver(ctx, 1, giver), npc1, npc2, box, LAYOUT.souvenir(ctx, 1, giver),
            _task(ctx, 1, "AT_Issue_PHTMX_HKPB", {
                "npc1": ctx.ref("npc1_1"), "npc2": ctx.ref("npc2_1"), "box": ctx.ref("box_1")})]


def quiz_panel(ctx):
    key = "tc_1"
    answers = [cityparts.button(ctx, f"{key}/answer{k}", f"answer_{k}",
                                at(-140 + 280 * (k % 2), 80 - 160 * (k // 2), 240, 110),
                                colour=(0.95, 0.88, 0.7, 1), words=words)
               for k, words in enumerate(ANSWERS)]
    kids = [_title("河神问答"), ui("question", [text(QUESTION, 28, DARK)], rect=at(0, 260, 620, 60)),
            ui("answers", None, answers, rect=at(0, 0, 10, 10)), _skip(ctx, key, y=-280)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game1_HESHEN_HKPB", {
        "gameID": 1, "choose_btns": [ctx.ref(f"{key}/answer{k}/btn") for k in range(4)],
        "taskcomp": ctx.ref("task_1"), "skip_btn": ctx.ref(key + "/skip")}, kids,
        body_rect=PANEL_BODY)


# ---- the war-chess duel (slot 2) -------------------------------------------------------------

def duel_nodes(ctx):
    giver = _v(*places.giver(2))
    return [LAYOUT.giver(ctx, 2, giver), LAYOUT.souvenir(ctx, 2, giver),
            _task(ctx, 2, "AT_Issue_ZQ_HKPB", {})]


def duel_panel(ctx):
    key = "tc_2"
    mine = [cityparts.button(ctx, f"{key}/a{k}", f"troop_{k}", at(0, -390, 100, 100),
                             ga.TROOPS[k], active=False) for k in range(5)]
    theirs = [_image_node(ctx, f"{key}/b{k}", f"troop_{k}", ga.TROOPS[k], at(0, 180, 100, 100),
                          active=False) for k in range(5)]
    for n in mine + theirs:
        n["scale"] = [0.7, 0.7, 0.7]
    # The player's troops and his side of the field share one parent: a troop
    # sent takes the field's local place.
    field = cityparts.button(ctx, f"{key}/field", "field", at(0, -150, 200, 120), ga.FIELD)
    counters = [ui("victories", [text("胜", 26, DARK)], rect=at(-260, 320, 80, 40)),
                ui("defeats", [text("负", 26, DARK)], rect=at(140, 320, 80, 40)),
                cityparts.label(ctx, key + "/victory", "victory", "0", 30, DARK, at(-200, 320, 60, 40)),
                cityparts.label(ctx, key + "/defeat", "defeat", "0", 30, DARK, at(200, 320, 60, 40))]
    result = _image_node(ctx, key + "/result", "result", ga.RESULTS[0], at(250, 70, 120, 120),
                         active=False)
    kids = [_title("战棋"), *counters, ui("ranks_B", None, theirs, rect=at(0, 60, 10, 10)),
            ui("ranks_A", None, mine + [field], rect=at(0, 60, 10, 10)), result,
            _skip(ctx, key, y=-190, x=230)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_ZhanQi_HKPB", {
        "gameID": 2, "ranks_A": [ctx.ref(f"{key}/a{k}/btn") for k in range(5)],
        "ranks_B": [ctx.ref(f"{key}/b{k}#node") for k in range(5)],
        "A_button": ctx.ref(key + "/field/btn"), "taskComp": ctx.ref("task_2"),
        "victory_text": ctx.ref(key + "/victory"), "defeat_text": ctx.ref(key + "/defeat"),
        "skip_btn": ctx.ref(key + "/skip"), "result_img": ctx.ref(key + "/result"),
        "result_sps": list(ga.RESULTS)}, kids, body_rect=PANEL_BODY)


# ---- the wall patterns (slot 3) --------------------------------------------------------------

BLOCK_STEP = 42


def wall_nodes(ctx):
    return [_entry(ctx, "hkpb_wall", ga.WALL, places.WALL_ENTRY),
            LAYOUT.world_souvenir(ctx, 3, places.SOUVENIR_3, top=True),
            _task(ctx, 3, "AT_Issue_HT_HKPB", {"HT_Entry": ctx.ref("hkpb_wall/content"),
                                                "tc_comp": ctx.ref("tc_3")})]


def wall_panel(ctx):
    key = "tc_3"
    blocks = []
    for b in range(81):
        r, c = divmod(b, 9)
        blocks.append(ui(f"block_{b}", [
            {"type": "Image", "fields": {"color": WHITE, "raycastTarget": False,
                                         "sprite": ga.BLOCKS[0]}},
            {"type": "Game3_Block_Item_HKPB", "fields": {"sps": list(ga.BLOCKS)}}],
            rect=at((c - 4) * BLOCK_STEP, (4 - r) * BLOCK_STEP, 40, 40), active=False))
    grid = ui("content", None, blocks, rect=at(0, 100, 10, 10), node_id=ctx.id(key + "/content"))
    patterns = [cityparts.button(ctx, f"{key}/pattern{i}", f"pattern_{i}",
                                 at(-180 + 120 * i, -160, 110, 110), ga.PATTERNS[i * 3])
                for i in range(4)]
    kids = [_title("河图"), ui("hint", [text("点图案转动它，让石壁上的图画复原", 24, DARK)],
                              rect=at(0, 330, 600, 40)),
            grid, ui("patterns", None, patterns, rect=at(0, 0, 10, 10),
                     node_id=ctx.id(key + "/patterns")),
            LAYOUT.panel_giver(ctx, 3, -120, -300), _skip(ctx, key, y=-300, active=False, x=150)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_HeTu_HKPB", {
        "gameID": 3, "wall_patterns": ctx.ref(key + "/patterns"), "sprites": list(ga.PATTERNS),
        "content": ctx.ref(key + "/content"), "skip_btn": ctx.ref(key + "/skip")}, kids,
        body_rect=PANEL_BODY, tap_elements=True)


# ---- the paths (slot 4) -------------------------------------------------------------------------

CELL_STEP = 74
# The starting colours, index = row * 6 + column (the panel's own table).
STARTS = [1, 0, 0, 0, 0, 2,
          0, 0, 3, 0, 0, 0,
          0, 0, 4, 0, 4, 0,
          0, 0, 0, 3, 0, 0,
          0, 0, 0, 1, 0, 0,
          0, 5, 0, 0, 2, 0,
          0, 5, 0, 0, 0, 0]


def path_nodes(ctx):
    giver = _v(*places.giver(4))
    return [LAYOUT.giver(ctx, 4, giver), LAYOUT.souvenir(ctx, 4, giver),
            _task(ctx, 4, "AT_Issue_LJ_HKPB", {"tc_comp": ctx.ref("tc_4")})]


def _cell_rect(i):
    r, c = divmod(i, 6)
    return at((c - 2.5) * CELL_STEP, (3 - r) * CELL_STEP, 70, 70)


def path_panel(ctx):
    key = "tc_4"
    frames = [_image_node(ctx, f"{key}/frame{i}", f"frame_{i}", ga.CELL_FRAME, _cell_rect(i),
                          colour=(0.85, 0.8, 0.7, 1)) for i in range(42)]
    cells = []
    for i, colour in enumerate(STARTS):
        light = _image_node(ctx, f"{key}/light{i}", "light", ga.LIGHT, at(0, 0, 70, 70),
                            active=False)
        look = dict(citylayout.image(WHITE if colour else CLEAR, True,
                                     ga.CELLS[colour - 1] if colour else ga.CELLS[0]))
        cells.append(ui(f"cell_{i}", [look, {"type": "Button"},
                                      {"type": "Game4_Item_HKPB",
                                       "fields": {"btn_sps": list(ga.CELLS)}}],
                        [light], rect=_cell_rect(i)))
    tips = _image_node(ctx, key + "/tips", "tips", ga.TIPS[0], at(-260, 300, 60, 60))
    kids = [_title("连线"), ui("hint", [text("同色两点连成线，铺满所有格子", 24, DARK)],
                             rect=at(0, 330, 600, 40)), tips,
            ui("frames", None, frames, rect=at(0, 40, 10, 10)),
            ui("cells", None, cells, rect=at(0, 40, 10, 10), node_id=ctx.id(key + "/cells")),
            _skip(ctx, key, y=-300)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game4_LongJiao_HKPB", {
        "gameID": 4, "btn_parent": ctx.ref(key + "/cells"), "tips_img": ctx.ref(key + "/tips"),
        "tips_sps": list(ga.TIPS), "skip_btn": ctx.ref(key + "/skip")}, kids,
        body_rect=PANEL_BODY)


def nodes(ctx):
    return song_nodes(ctx) + quiz_nodes(ctx) + duel_nodes(ctx) + wall_nodes(ctx) + path_nodes(ctx)


def panel_nodes(ctx):
    return [song_panel(ctx), quiz_panel(ctx), duel_panel(ctx), wall_panel(ctx), path_panel(ctx)]


def finish(ctx, objects):
    """The level manager keeps the river-god task, whose giver it restores."""
    for root in objects:
        for comp in root.get("components", []):
            if comp.get("type") == "LevelSceneMananger_HKPB":
                comp.setdefault("fields", {})["phtmx_comp"] = ctx.ref("task_1")

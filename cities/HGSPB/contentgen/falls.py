"""Huangguoshu waterfall's falls: the merge game (slot 2), the code lock (9) and the fishing task (10).

Tap guide (object names; scene roots unless said):
  merge (no giver): HGSPB_XiangShuiTai (main/content) opens tc_0
    (TC_Game0_XiangShui_HGSPB). Its board main/board/piece_<i> holds
    sixteen pieces in rows of 3, 5, 5 and 3 (0-2 above 4-6, 13-15 below
    9-11). A merge is a tap on one piece, then on a neighbour of the same
    type. A win by taps is MERGE_WIN below (pieces: first tap, second tap),
    fifteen merges: 0 4, 1 5, 2 6, 12 7, 3 8, 13 9, 14 10, 15 11 (scents
    1), 4 5, 7 6, 8 9, 11 10 (scents 2), 6 5, 9 10 (scents 3), 5 10 (the
    win). The souvenir then shows where the last piece was: close the
    panel (btn_Close) and tap souvenir_2. main/btn_Skip skips by ad.
  code lock (no giver): HGSPB_ShiBei (main/content) says the code 4-1-8-6;
    HGSPB_CuiGui (main/content) opens tc_3 (TC_Game3_GuiCui_HGSPB); in it
    main/dial_0 x4, main/dial_1 x1, main/dial_2 x8, main/dial_3 x6 (the
    lock opens on the last of these); after the success pop-up the panel
    closes, the cabinet stands open and souvenir_9 shows beside it: tap it.
    main/btn_Skip skips by ad.
  fishing: giver_10 gives the task; then a fish jumps out of the pool
    pool_10 3 s later and every 8 or 9 s after that, for 2.5 s each.
    Tap pool_10/fish_10_0 .. fish_10_7 (they overlap: a tap at the pool's
    middle, (11.25, 4.05), hits whichever fish is up) while it is up, eight
    times, and tap yufu_10 (the old fisherman) once, in any order. Then
    giver_10 again for the reward bubble and souvenir_10 in it.
"""
import citylayout
from citylayout import at, image, text, ui

from . import config
from . import falls_art as art_falls
from ._layout import LAYOUT, task

_v = citylayout._v
ART = LAYOUT.art
DARK = (0.25, 0.2, 0.15, 1)

# ---- the merge game (slot 2) ----------------------------------------------------------

TABLE_AT = (-7.5, -3)
# Board places in panel pixels, by piece: rows of three, five, five, three.
PIECE_AT = ([(x, 210) for x in (-120, 0, 120)] + [(x, 90) for x in (-240, -120, 0, 120, 240)]
            + [(x, -30) for x in (-240, -120, 0, 120, 240)] + [(x, -150) for x in (-120, 0, 120)])
PIECE_SIZE = 150
REST_SCALE = 0.6
# A win by taps: pairs (selected, tapped), each a merge of two equal
# neighbours; the tapped piece keeps the merged scent.
MERGE_WIN = [(0, 4), (1, 5), (2, 6), (12, 7), (3, 8), (13, 9), (14, 10), (15, 11),
             (4, 5), (7, 6), (8, 9), (11, 10), (6, 5), (9, 10), (5, 10)]

# ---- the code lock (slot 9) -----------------------------------------------------------

CABINET_AT = (-15, 0.5)
STONE_AT = (-11.25, 0.5)
LOCK_SOUVENIR_AT = (-13.2, 0.3)
DIAL_X = [-195, -65, 65, 195]

# ---- the fishing task (slot 10) -------------------------------------------------------

FISH_GIVER = (6.5, -6)
POOL_AT = (11.25, 4)
FISHERMAN_AT = (9.4, 4)
FISH = 8
JUMP_SECONDS = 2.5  # from the jump to the fall back (the clip's event)
FISHERMAN_LINE = "瀑布下的鱼可多了。"


def _task(ctx, slot, type_, fields):
    return task(ctx, slot, type_, fields, giver=False)


def _look(ctx, name, sprite, active=True):
    return citylayout.sprite_node(ctx, name, name.split("/")[-1], sprite, (1, 1, 1, 1), (0, 0), 11,
                                  active)


def merge_nodes(ctx):
    table = citylayout.world_element(ctx, "xs_table", "HGSPB_XiangShuiTai", art_falls.TABLE,
                                     TABLE_AT, (1.4, 1))
    return [table, LAYOUT.souvenir(ctx, 2, _v(*TABLE_AT)),
            _task(ctx, 2, "AT_BaseTask_XS_HGSPB", {"button": ctx.ref("xs_table/content"),
                                                   "tc_comp": ctx.ref("tc_0")})]


def lock_nodes(ctx):
    clear = (1, 1, 1, 0)  # the tap area draws nothing: the looks show the state
    cabinet = citylayout.world_element(ctx, "gc_cabinet", "HGSPB_CuiGui", art_falls.CABINET_SHUT,
                                       CABINET_AT, (1.2, 1.4), color=clear, extra_main=[
        _look(ctx, "gc_cabinet/shut", art_falls.CABINET_SHUT),
        _look(ctx, "gc_cabinet/open", art_falls.CABINET_OPEN, active=False)])
    stone = citylayout.element(ctx, "gc_stone", "ChatElement", _v(*STONE_AT),
                               {"chatStr": "石碑上刻着：" + " ".join(art_falls.CODE),
                                "elementID": -1}, art_falls.STONE, (1.2, 1))
    stone["name"] = "HGSPB_ShiBei"
    return [cabinet, stone, LAYOUT.souvenir(ctx, 9, _v(*LOCK_SOUVENIR_AT)),
            _task(ctx, 9, "AT_BaseTask_GC_HGSPB", {
                "entry_btn": ctx.ref("gc_cabinet/content"),
                "close_object": ctx.ref("gc_cabinet/shut"),
                "open_object": ctx.ref("gc_cabinet/open")})]


def _fish(ctx, i):
    # Spread by a tenth of a unit, their boxes overlapping at the pool's middle.
    x, y = -0.35 + 0.1 * i, 0.1 * (i % 2)
    node = citylayout.element(ctx, f"fish_10_{i}", "AT_TaskItem_HGSPB", _v(x, y),
                              config.item_fields("鱼"), ART.item("鱼"), (0.8, 0.5),
                              box=(1.0, 0.6))
    node["children"][0]["scale"] = [0, 0, 1]  # under the water until it jumps
    node["components"].append({"type": "ClipPlayer", "fields": {"clips": {"animations": [
        {"name": "jump", "duration": JUMP_SECONDS, "repeatCount": 1,
         "events": [{"time": JUMP_SECONDS, "name": "AnimationEvent"}]}]}}})
    return node


def fishing_nodes(ctx):
    splash = citylayout.sprite_node(ctx, "splash_10", "splash_10", art_falls.SPLASH,
                                    (1, 1, 1, 1), (0, 0), order=13, active=False)
    splash["components"].append({"type": "PXUvPlay_Sprite", "id": ctx.id("splash_10#uv"),
                                 "fields": {"uvs": [art_falls.SPLASH], "loops": -1}})
    water = citylayout.sprite_node(ctx, "pool_10/water", "water", art_falls.POOL, (1, 1, 1, 1),
                                   (0, -0.1), order=8)
    fish = [_fish(ctx, i) for i in range(FISH)]
    pool = {"name": "pool_10", "position": _v(*POOL_AT), "children": [water] + fish + [splash]}
    skin = {"name": "skin", "components": [{"type": "SkeletonPlayer", "id": ctx.id("yufu_10#skin"),
                                            "fields": {"animations": {"animations": [
                                                {"name": "01", "duration": 1.0, "repeatCount": 0},
                                                {"name": "02", "duration": 1.0, "repeatCount": 1}]},
                                                "startAnimation": "01", "loop": True}}]}
    yufu = citylayout.element(ctx, "yufu_10", "AT_TaskItem", _v(*FISHERMAN_AT),
                              config.item_fields("老渔夫", FISHERMAN_LINE), ART.item("老渔夫"),
                              (1, 1.4))
    yufu["children"][0]["children"][0]["children"] = [skin]
    refs = [ctx.ref(f"fish_10_{i}") for i in range(FISH)]
    task = _task(ctx, 10, "AT_IssueTask_MZJZ_HGSPB", {
        "ATelements": refs + [ctx.ref("yufu_10")], "triggerEle": ctx.ref("giver_10"),
        "clickYuFu": ctx.ref("yufu_10"), "fishs": refs, "sprite_comp": ctx.ref("splash_10#uv")})
    return [LAYOUT.giver(ctx, 10, _v(*FISH_GIVER)), LAYOUT.souvenir(ctx, 10, _v(*FISH_GIVER)),
            pool, yufu, task]


def nodes(ctx):
    return merge_nodes(ctx) + lock_nodes(ctx) + fishing_nodes(ctx)


# ---- panels ---------------------------------------------------------------------------

def _skip(ctx, key, y):
    return citylayout.skip_button(ctx, key, x=0, y=y, size=(220, 70))


def merge_panel(ctx):
    key = "tc_0"
    pieces = []
    for i, (x, y) in enumerate(PIECE_AT):
        piece = ui(f"piece_{i}", [image([1, 1, 1, 1], True, art_falls.SCENTS[0]), {"type": "Button"},
                                  {"type": "Game0_XiangShui_Item",
                                   "fields": {"sprites": list(art_falls.SCENTS), "type": 0}}],
                   rect=at(x, y, PIECE_SIZE, PIECE_SIZE))
        piece["scale"] = [REST_SCALE, REST_SCALE, REST_SCALE]
        pieces.append(piece)
    board = ui("board", None, pieces, at(0, 0, 680, 520), node_id=ctx.id(key + "/board"))
    kids = [citylayout.title("调香水", size=36, color=DARK, width=400),
            ui("hint", [text("选一个香料，再点旁边相同的香料合成", 24, (0.45, 0.3, 0.2, 1))],
               rect=at(0, 265, 600, 40)),
            board, _skip(ctx, key, -270)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_XiangShui_HGSPB", {
        "gameID": 0, "content": ctx.ref(key + "/board"), "skip_button": ctx.ref(key + "/skip")},
        kids)


def lock_panel(ctx):
    key = "tc_3"
    dials = [ui(f"dial_{k}", [image([1, 1, 1, 1], True, art_falls.DIGITS[0]), {"type": "Button"}],
                rect=at(x, 60, 110, 150), node_id=ctx.id(f"{key}/dial{k}"))
             for k, x in enumerate(DIAL_X)]
    kids = [citylayout.title("翠柜密码锁", size=36, color=DARK, width=400)] + dials
    kids.append(_skip(ctx, key, -170))
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_GuiCui_HGSPB", {
        "gameID": 3, "buttons": [ctx.ref(f"{key}/dial{k}") for k in range(4)],
        "sprites": list(art_falls.DIGITS), "skip_btn": ctx.ref(key + "/skip"),
        "taskComp": ctx.ref("task_9")}, kids)


def panel_nodes(ctx):
    return [merge_panel(ctx), lock_panel(ctx)]

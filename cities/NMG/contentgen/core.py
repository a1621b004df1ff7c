"""Inner Mongolia: the odd picture (slot 10), the reveal-on-find tasks (3 and 7), the shopping lists (11 and 12), the plain tasks (13 and 14) and the talking elements.

Taps (object names; all scene roots unless noted):
  odd picture: giver_10, then one of pic_10_0 .. pic_10_6 (the one
    without a twin wins; black_hole_10 takes its place).
  yurt: giver_3, item_3_0 .. item_3_2; each find shows the next child of
    pieces_3.
  wedding: giver_7, item_7_0 .. item_7_2 (pieces_7 likewise); the decoys
    decoys_7/decoy_7_0 and decoys_7/decoy_7_1 fail the task once it runs.
  shopping lists: giver_11 with item_11_0 .. item_11_4, giver_12 with
    item_12_0 .. item_12_4 (item order: hammer, cowhide, paints, brushes,
    knife; flute, erhu, singer, guzheng, drummer).
  cart wheels: giver_13, item_13_0, item_13_1.
  talking horse: horse_nmg; chests: chests_nmg/chest_nmg_0 and _1.
"""
import citylayout

from . import config, core_art
from ._layout import LAYOUT

_v = citylayout._v

# Odd picture: seven frames in a row, the giver where slot 10's stood.
BLS_GIVER = (6.5, -6)
BLS_AT = [(-11.25 + 1.875 * i, 0.5) for i in range(7)]
BLS_SCENE_PICTURES = [0, 0, 1, 1, 2, 2, 3]  # shown until the level sets its layout
FRAME = (0.9, 0.9)

YURT_GIVER = (-8.55, -6)
YURT_ITEMS = [("毡片", (-3.75, -3)), ("木架", (-15, 4)), ("门帘", (-13.1, 4))]
YURT_PIECES_AT = [(-9.35, -4.3), (-8.55, -4.3), (-7.75, -4.3)]

WEDDING_GIVER = (0.05, -6)
WEDDING_ITEMS = [("银碗", (11.25, -3)), ("奶酒", (0, 4)), ("红盖头", (1.9, 4))]
WEDDING_PIECES_AT = [(-1.6, -4.3), (-0.8, -4.3), (0, -4.3)]
DECOYS_AT = [(-1.9, 4), (9.4, -3)]

TOOLS_GIVER = (8.65, -6)
TOOLS = [("锤子", (11.25, 4)), ("牛皮", (13.1, 4)), ("油彩", (15, 4)), ("刷子", (12.2, -1.3)),
         ("皮雕刀", (14.1, -1.3))]

BAND_GIVER = (10.8, -6)
BAND = [("竹笛", (-15, 7.5)), ("二胡", (-13.1, 7.5)), ("主唱", (-11.25, 7.5)), ("古筝", (-14.05, 8.6)),
        ("鼓手", (-12.2, 8.6))]

CART_GIVER = (12.95, -6)
CART = [("车轮", (-5.6, -1.3)), ("车轮", (5.6, 8.6))]

# The horse carries a passer-by's id: its own line must still win.
HORSE_AT, HORSE_LINE = (-9.4, 8.6), "我的小马跑得最快！"
CHESTS_AT = [(-5.6, 8.6), (-1.9, 8.6)]
PROP_OUT = (0.9, -0.3)  # where a prop comes out, from its chest


def odd_picture(ctx):
    pictures = []
    for i, (pos, picture) in enumerate(zip(BLS_AT, BLS_SCENE_PICTURES)):
        pictures.append(citylayout.element(ctx, f"pic_10_{i}", "AT_TaskItem", _v(*pos),
                                           config.item_fields("画框"),
                                           core_art.FRAMES[picture], FRAME))
    hole = citylayout.sprite_node(ctx, "black_hole_10", "black_hole_10", core_art.BLACK_HOLE,
                                  (1, 1, 1, 1), BLS_AT[0], active=False, scale=FRAME)
    task = {"name": "task_10", "components": [{"type": "AT_IssueTask_BLS_NMG",
                                               "id": ctx.id("task_10"), "fields": {
        "achievementID": 10, "taskName": config.AT_CONFIG[10]["atName"], "finishTime": 180,
        "addTime": 180, "ATelements": [ctx.ref(f"pic_10_{i}") for i in range(len(pictures))],
        "finishElement": ctx.ref("souvenir_10"), "triggerEle": ctx.ref("giver_10"),
        "sprites": list(core_art.FRAMES), "blackHole": ctx.ref("black_hole_10")}}]}
    return ([LAYOUT.giver(ctx, 10, _v(*BLS_GIVER))] + pictures + [hole]
            + [LAYOUT.souvenir(ctx, 10, _v(*BLS_GIVER)), task])


def _pieces(ctx, name, keys, places):
    kids = [citylayout.sprite_node(ctx, f"{name}_{i}", f"piece_{i}", key, (1, 1, 1, 1), pos,
                                   active=False, scale=(0.8, 0.8))
            for i, (key, pos) in enumerate(zip(keys, places))]
    return {"name": name, "id": ctx.id(name), "children": kids}


def reveal_tasks(ctx):
    yurt = LAYOUT.issue_task(ctx, 3, config.AT_CONFIG[3]["atName"],
                             [(n, _v(*p)) for n, p in YURT_ITEMS], _v(*YURT_GIVER),
                             type_="AT_IssueTask_MGWW_NMG", extra={"items": ctx.ref("pieces_3")})
    decoys = {"name": "decoys_7", "id": ctx.id("decoys_7"), "children": [
        citylayout.element(ctx, f"decoy_7_{i}", "AT_TaskItem", _v(*p),
                           {"chatStr": "", "elementID": -1}, core_art.DECOY, (0.6, 0.6),
                           scale=0.9, box=(0.4, 0.4))
        for i, p in enumerate(DECOYS_AT)]}
    wedding = LAYOUT.issue_task(ctx, 7, config.AT_CONFIG[7]["atName"],
                                [(n, _v(*p)) for n, p in WEDDING_ITEMS], _v(*WEDDING_GIVER),
                                type_="AT_IssueTask_BYH_NMG",
                                extra={"completeItems": ctx.ref("pieces_7"),
                                       "others": ctx.ref("decoys_7")})
    return (yurt + [_pieces(ctx, "pieces_3", core_art.YURT_PIECES, YURT_PIECES_AT)] + wedding
            + [_pieces(ctx, "pieces_7", core_art.WEDDING_PIECES, WEDDING_PIECES_AT), decoys])


def lists_and_cart(ctx):
    out = []
    for slot, type_, giver, items in [(11, "AT_IssueTask_MGHP_NMG", TOOLS_GIVER, TOOLS),
                                      (12, "AT_IssueTask_MTQ_NMG", BAND_GIVER, BAND),
                                      (13, "AT_IssueTask_LTGD_NMG", CART_GIVER, CART)]:
        out += LAYOUT.issue_task(ctx, slot, config.AT_CONFIG[slot]["atName"],
                                 [(n, _v(*p)) for n, p in items], _v(*giver), type_=type_)
    return out


def scene_elements(ctx):
    horse = citylayout.element(ctx, "horse_nmg", "ChatElement_Item_NMG", _v(*HORSE_AT),
                               {"chatStr": HORSE_LINE, "elementID": 1}, core_art.HORSE, (0.8, 0.9))
    spots, props, hidden, shown = [], [], [], []
    for i, (x, y) in enumerate(CHESTS_AT):
        spot = citylayout.world_element(ctx, f"chest_nmg_{i}", f"chest_nmg_{i}", core_art.SPOT,
                                        (x, y), (0.8, 0.8))
        spot["children"][0]["children"][0]["components"].append(
            {"type": "PXUvPlay_Sprite", "fields": {"uvs": [core_art.SPOT], "loops": -1}})
        spots.append(spot)
        props.append(citylayout.sprite_node(ctx, f"prop_nmg_{i}", f"prop_nmg_{i}",
                                            core_art.PROPS[i], (1, 1, 1, 1), (x, y), order=9,
                                            scale=(0.5, 0.5)))
        hidden.append(_v(x, y))
        shown.append(_v(x + PROP_OUT[0], y + PROP_OUT[1]))
    chests = {"name": "chests_nmg", "components": [{"type": "AT_Game_NMG", "fields": {
        "elementCotents": [ctx.ref(f"chest_nmg_{i}/content") for i in range(len(spots))],
        "props": [ctx.ref(f"prop_nmg_{i}") for i in range(len(props))],
        "poss1": hidden, "poss2": shown}}], "children": spots + props}
    return [horse, chests]


def nodes(ctx):
    return odd_picture(ctx) + reveal_tasks(ctx) + lists_and_cart(ctx) + scene_elements(ctx)


def panel_nodes(ctx):
    return []

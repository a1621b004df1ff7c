"""The rice terraces' fields: the buffalo and haystacks (slot 2), the stone
ring (6), the finds in order (9) and the catch among shuffled items (11).

Tap guide (object names; "X" means X/main/content; scene roots unless said):
  buffalo (slot 2, no giver): the row lshy_row at (-9.5, -1.3) holds cells
    lshy_row/cell_2_0 .. cell_2_16 (ElementContent nodes themselves), cell k
    at x -5.5 - 0.5 k, numbered on the ground beneath; the buffalo
    lshy_row/niu_2 stands right of cell 0. The five haystacks
    lshy_row/haystack_2_0 .. haystack_2_4 lie above their home cells 0, 4,
    8, 12 and 16; each may go on its home cell or a neighbour. Tap a
    haystack (it grows and shows its ring), then a cell it may go to: for
    the win, haystack_2_k then cell_2_{4k}, k = 0..4, in any order (wait
    0.6 s between taps: a quicker second tap is a double tap and does not
    place). With
    the fifth the buffalo walks (16 s) and leaves the row (4 s); then tap
    souvenir_2 at (-14.6, -0.4). A walk that does not start on cell 0, or a
    gap over four cells, loses: close the failure pop-up, then retry (an
    ad) or give up.
  stone ring (slot 6, no giver): TT_ShiHuan at (7.5, -3) opens the panel
    AT_Game2_GHS_TT (gameID 2). Its buttons main/stone_0 .. main/stone_5
    (numbered 1 to 6) lie on the six places round the centre, stone k's
    home being the place numbered k + 1; stone 0 starts home, the others
    are dealt at random (fixed by --seed). Wait 0.4 s after each tap. To
    swap two stones X and Y on neighbouring places: tap X (into the
    centre), Y (into X's place), X (into Y's place). Sort the places by
    such swaps; the last one solves it. After the success pop-up close the
    panel (main/btn_Close) and tap souvenir_6 at (9.2, -3). main/btn_Skip
    skips by ad.
  finds in order (slot 9): giver_9 (4.35, -6), then item_9_0 斗笠 (-15,
    0.5), item_9_1 竹篓 (7.5, 4), item_9_2 镰刀 (15, 0.5), in that order
    (another order fails at once); giver_9 for the reward, souvenir_9.
  catch (slot 11): giver_11 (8.65, -6); 3 s later the ducks item_11_0 ..
    item_11_3 along y 2.2 (x 11.8 to 15.4) swap places and show: tap
    item_11_0 (花鸭) within 3 s, then in each later turn (1 s after a
    catch) within 1 s, five times. A decoy or a missed turn loses (failure
    pop-up, then retry or give up). Then giver_11 for the reward,
    souvenir_11.
"""
import math

import citylayout
from citylayout import at, image, text, ui

from . import config
from . import fields_art as art_f
from ._layout import LAYOUT, task

_v = citylayout._v
ART = LAYOUT.art
DARK = (0.25, 0.2, 0.15, 1)

# ---- the buffalo and haystacks (slot 2) ---------------------------------------------

ROW_AT = (-9.5, -1.3)
CELLS = art_f.CELLS
CELL_STEP = 0.5
HOMES = [0, 4, 8, 12, 16]            # haystack k's home cell (clickLatices)
HAYSTACK_RAISE = 0.85                # where the haystacks wait, above their homes
BUFFALO_AT = (5.0, 0.25)             # in the row; the walk leaves at (-5.2, -0.4)
BUFFALO_LINE = "哞～肚子饿了，帮我把草垛摆在田埂上吧！"
LSHY_SOUVENIR_AT = (-14.6, -0.4)
REST_SCALE = 0.2                     # the haystacks' scale at rest (0.3 when picked)
HAYSTACK_LOOK = 3.5                  # the picture's scale inside: 0.7 units at rest


def _cell_x(k):
    return 4 - CELL_STEP * k


def _cell(ctx, k):
    return {"name": f"cell_2_{k}", "id": ctx.id(f"cell_2_{k}#node"), "position": _v(_cell_x(k), 0),
            "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": art_f.CELL_GLOW,
                                                      "color": [1, 1, 1, 0.6],
                                                      "sortingLayerName": "Game",
                                                      "sortingOrder": 10}},
                {"type": "BoxCollider2D", "fields": {"size": [0.45, 0.6]}},
                {"type": "ElementContent", "id": ctx.id(f"cell_2_{k}")},
                {"type": "ClipPlayer", "fields": {"clips": {"animations": [
                    {"name": "idle", "duration": 1.0, "repeatCount": 0}]}}}]}


def _ground(ctx, k):
    return citylayout.sprite_node(ctx, f"ground_2_{k}", f"ground_2_{k}", art_f.CELL_GROUND[k],
                                  (1, 1, 1, 1), (_cell_x(k), 0), order=9)


def _haystack(ctx, k):
    name = f"haystack_2_{k}"
    fields = dict(config.item_fields("草垛"), isAutoInitChat=False)
    node = citylayout.element(ctx, name, "AT_TaskItem", _v(_cell_x(HOMES[k]), HAYSTACK_RAISE),
                              fields, ART.item("草垛"), (1, 1), scale=HAYSTACK_LOOK)
    node["scale"] = [REST_SCALE, REST_SCALE, 1]
    ring = citylayout.sprite_node(ctx, name + "/mark", "mark", art_f.SELECT_RING,
                                  (1, 0.85, 0.2, 1), order=12, active=False,
                                  scale=(HAYSTACK_LOOK * 1.3, HAYSTACK_LOOK * 1.3))
    node["children"].append(ring)  # child 1: the selection mark
    return node


def _buffalo(ctx):
    skin = {"name": "skin", "components": [{"type": "SkeletonPlayer", "id": ctx.id("niu_2#walk"),
                                            "fields": {"animations": {"animations": [
                                                {"name": "animation", "duration": 1.0,
                                                 "repeatCount": 0}]},
                                                "startAnimation": "", "loop": True}}]}
    fields = dict(config.item_fields("水牛", BUFFALO_LINE), strLimit=10)
    node = citylayout.element(ctx, "niu_2", "ChatElement_LSHY_Niu_TT", _v(*BUFFALO_AT), fields,
                              ART.item("水牛"), (1, 0.8), scale=1.2)
    node["children"][0]["children"][0]["children"] = [skin]
    return node


def buffalo_nodes(ctx):
    children = ([_ground(ctx, k) for k in range(CELLS)] + [_cell(ctx, k) for k in range(CELLS)]
                + [_haystack(ctx, k) for k in range(len(HOMES))] + [_buffalo(ctx)])
    row = {"name": "lshy_row", "position": _v(*ROW_AT), "children": children}
    task = _task(ctx, 2, "AT_BaseTask_LSHY_TT", [], {
        "haystacks": [ctx.ref(f"haystack_2_{k}") for k in range(len(HOMES))],
        "lattices": [ctx.ref(f"cell_2_{k}") for k in range(CELLS)],
        "cattle": ctx.ref("niu_2#node"), "cattleAni": ctx.ref("niu_2#walk"),
        "clickLatices": list(HOMES)})
    return [row, LAYOUT.souvenir(ctx, 2, _v(*LSHY_SOUVENIR_AT)), task]


# ---- the stone ring (slot 6) --------------------------------------------------------

RING_ENTRY_AT = (7.5, -3)
RING_SOUVENIR_AT = (9.2, -3)
MASON_AT = (-2.1, -6)
MASON_LINE = "石头要各回各位，中间留空才算摆好。"
# In the panel's body: the centre (AT_Game2_GHS_TT::kCentre) and the six
# places round it, place 0 on top and on clockwise.
CENTRE = (34, -156)
RING_RADIUS = 130
STONE_SIZE = 90


def _place_at(k):
    a = math.radians(60 * k)
    return (round(CENTRE[0] + RING_RADIUS * math.sin(a)),
            round(CENTRE[1] + RING_RADIUS * math.cos(a)))


def ring_nodes(ctx):
    entry = citylayout.world_element(ctx, "ghs_entry", "TT_ShiHuan", art_f.RING_ENTRY,
                                     RING_ENTRY_AT, (1.4, 1.0))
    mason = citylayout.element(ctx, "shijiang_6", "AT_TaskItem", _v(*MASON_AT),
                               config.item_fields("石匠", MASON_LINE), ART.item("石匠"), (1, 1))
    task = _task(ctx, 6, "AT_BaseTask_GHS_TT", [], {"entry_btn": ctx.ref("ghs_entry/content")})
    return [entry, mason, LAYOUT.souvenir(ctx, 6, _v(*RING_SOUVENIR_AT)), task]


def ring_panel(ctx):
    key = "tc_2"
    places = [ui(f"place_{k}", [image([1, 1, 1, 1], False, art_f.PLACES[k])],
                 rect=at(*_place_at(k), 100, 100)) for k in range(6)]
    centre = ui("centre", [image([1, 1, 1, 1], False, art_f.CENTRE)], rect=at(*CENTRE, 90, 90))
    stones = [ui(f"stone_{k}", [image([1, 1, 1, 1], True, art_f.STONES[k]),
                                {"type": "Button", "id": ctx.id(f"{key}/stone{k}")}],
                 rect=at(*_place_at(k), STONE_SIZE, STONE_SIZE)) for k in range(6)]
    skip = citylayout.skip_button(ctx, key, x=0, y=150, size=(220, 70))
    kids = ([citylayout.title("石环归位", size=36, color=DARK, width=400),
             ui("hint", [text("点石头走进空位，让每块石头回到同号的位置", 24, (0.45, 0.3, 0.2, 1))],
                rect=at(0, 262, 620, 40))]
            + places + [centre] + stones + [skip])
    return LAYOUT.panel_shell(ctx, key, "AT_Game2_GHS_TT", {
        "gameID": 2, "stones": [ctx.ref(f"{key}/stone{k}") for k in range(6)],
        "skip_button": ctx.ref(key + "/skip"), "taskComp": ctx.ref("task_6"),
        "taskItems": [ctx.ref("shijiang_6")]}, kids)


# ---- the finds in order (slot 9) and the catch (slot 11) ------------------------------

ORDER_GIVER = (4.35, -6)
ORDER_ITEMS = [("斗笠", (-15, 0.5)), ("竹篓", (7.5, 4)), ("镰刀", (15, 0.5))]
CATCH_GIVER = (8.65, -6)
CATCH_ITEMS = [("花鸭", 11.8), ("鸭子", 13.0), ("鸭子", 14.2), ("鸭子", 15.4)]  # item 0 is caught
CATCH_Y = 2.2
CATCH_SCALE = 0.3  # the ducks' scale while shown
CATCH_LOOK = 3     # the picture's scale inside: 0.9 units shown


def order_nodes(ctx):
    return LAYOUT.issue_task(ctx, 9, config.AT_CONFIG[9]["atName"],
                             [(n, _v(*p)) for n, p in ORDER_ITEMS], _v(*ORDER_GIVER),
                             type_="AT_IssueTask_WL_TT")


def catch_nodes(ctx):
    nodes = [LAYOUT.giver(ctx, 11, _v(*CATCH_GIVER))]
    for i, (name, x) in enumerate(CATCH_ITEMS):
        duck = citylayout.element(ctx, f"item_11_{i}", "AT_TaskItem", _v(x, CATCH_Y),
                                  config.item_fields(name), ART.item(name), (1, 1),
                                  scale=CATCH_LOOK)
        duck["scale"] = [CATCH_SCALE, CATCH_SCALE, 1]
        nodes.append(duck)
    nodes.append(LAYOUT.souvenir(ctx, 11, _v(*CATCH_GIVER)))
    nodes.append(_task(ctx, 11, "AT_IssueTask_DHG_TT", [f"item_11_{i}" for i in range(len(CATCH_ITEMS))],
                       {"triggerEle": ctx.ref("giver_11")}))
    return nodes


def _task(ctx, slot, type_, items, extra):
    return task(ctx, slot, type_, extra, items, giver=False)


def nodes(ctx):
    return buffalo_nodes(ctx) + ring_nodes(ctx) + order_nodes(ctx) + catch_nodes(ctx)


def panel_nodes(ctx):
    return [ring_panel(ctx)]

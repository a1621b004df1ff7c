"""Xinjiang: the colour tap game with its host panel (slot 11, panel tc_2,
gameID 2) and the swap and curtain game with its host (slot 12, panel tc_3,
gameID 3). The givers stand in their panels; the souvenirs lie on the top
layer over them, and each panel stays locked from the success to the taking
of the souvenir.

Taps (object names; the stages are scene roots, the panels under the panel
canvas):
  colour tap: the stage light_stage_11 (main/content) opens tc_2; in it
    giver_11 gives the task, then the lights main/lights/item_11_<i>: tap a
    light while it shows green (colour 1) ten times; a red one (colour 0)
    fails the attempt (the try-again ad starts the count again). The lights
    flash at seeded random moments (--seed), each for 1 s. Then giver_11 for
    the reward bubble and souvenir_11. main/btn_Skip skips by ad.
  swap and curtain: the stage puppet_stage_12 (main/content) opens tc_3; in
    it giver_12 gives the task, then the pieces main/pieces/item_12_<k>:
    2 and 6, then 3 and 5 (the row 1 2 3 4 5 reversed); 1 s later the giver
    speaks again and the curtains main/curtains/item_12_0 and item_12_1
    take taps. The answer is drawn per visit (--seed): a wrong curtain
    fails, and after the try-again ad only the other one is left. Then
    giver_12 for the reward bubble and souvenir_12. main/btn_Skip skips by
    ad.
"""
import citylayout
from citylayout import at, image, text, ui

from . import shows_art as sa
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)

LIGHT_STAGE_AT, LIGHT_SOUVENIR_AT = (-7.5, 0.5), (8.65, -6)
PUPPET_STAGE_AT, PUPPET_SOUVENIR_AT = (-3.75, 0.5), (10.8, -6)
LIGHTS = [(x, y) for y in (130, -10) for x in (-210, -70, 70, 210)]
PIECE_XS = [-220, -110, 0, 110, 220]
PIECE_LAYER = 310  # the panel's pick order; piece k starts at PIECE_LAYER + k
CURTAIN_XS = [-130, 130]


def _skip(ctx, key):
    return citylayout.skip_button(ctx, key, x=0, y=-300, size=(220, 70))


def _title(label):
    return citylayout.title(label, size=34, color=DARK, width=600)


def _stage(ctx, slot, name, sprite, pos, game_id):
    stage = citylayout.world_element(ctx, name, name, sprite, pos, (1.5, 1.1),
                                     {"type": "TriggerDoor", "id": ctx.id(name),
                                      "fields": {"sceneindex": game_id}})
    stage["children"][0]["children"][0]["components"][2]["fields"] = {
        "clickEvent": [{"target": ctx.ref(name), "method": "Z_Door"}]}
    return stage


def _panel_task(ctx, slot, type_, items, fields):
    return task(ctx, slot, type_, fields, items)


def _panel_item(ctx, slot, i, type_, name, x, y, w, h, sprite, fields=None):
    f = LAYOUT.item_fields(name)
    f.update(fields or {})
    return LAYOUT.panel_element(ctx, f"item_{slot}_{i}", type_, f, x, y, w, h, sprite)


def _content_comps(node):
    return node["children"][0]["children"][0]["components"]


# ---- colour tap (slot 11) -------------------------------------------------------------------

def lights_nodes(ctx):
    return [_stage(ctx, 11, "light_stage_11", sa.LIGHT_STAGE, LIGHT_STAGE_AT, 2),
            LAYOUT.world_souvenir(ctx, 11, LIGHT_SOUVENIR_AT, top=True),
            _panel_task(ctx, 11, "AT_IssueTask_YJSXD_HYS", len(LIGHTS), {
                "scoreObj": ctx.ref("tc_2/score"), "score": ctx.ref("tc_2/score#text"),
                "tc_YJSXD": ctx.ref("tc_2")})]


def lights_panel(ctx):
    key = "tc_2"
    sockets = [ui(f"socket_{i}", [image([1, 1, 1, 1], False, sa.SOCKET)], rect=at(x, y, 90, 90))
               for i, (x, y) in enumerate(LIGHTS)]
    lights = []
    for i, (x, y) in enumerate(LIGHTS):
        light = _panel_item(ctx, 11, i, "AT_TaskItem_YSJXD_HYS", "彩灯", x, y, 80, 80,
                            sa.LIGHT_RED, {"redAndGreenSpr": [sa.LIGHT_RED, sa.LIGHT_GREEN]})
        _content_comps(light)[1]["fields"]["color"] = [1, 1, 1, 0]  # dark until it flashes
        lights.append(light)
    score_text = text("0", 40, DARK)
    score_text["id"] = ctx.id(key + "/score#text")
    kids = [_title("绿灯亮时点它，点满十下；别点红灯！"),
            ui("sockets", None, sockets, rect=at(0, 0, 600, 400)),
            ui("lights", None, lights, rect=at(0, 0, 600, 400)),
            ui("score", [score_text], rect=at(260, 250, 100, 60), active=False,
               node_id=ctx.id(key + "/score")),
            LAYOUT.panel_giver(ctx, 11, -260, -200), _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_YJSXD_HYS", {
        "gameID": 2, "skipButton": ctx.ref(key + "/skip"),
        "aT_IssueTask_YJSXD_HYS": ctx.ref("task_11")}, kids, tap_elements=True)


# ---- swap and curtain (slot 12) -------------------------------------------------------------

def puppets_nodes(ctx):
    key = "tc_3"
    return [_stage(ctx, 12, "puppet_stage_12", sa.PUPPET_STAGE, PUPPET_STAGE_AT, 3),
            LAYOUT.world_souvenir(ctx, 12, PUPPET_SOUVENIR_AT, top=True),
            _panel_task(ctx, 12, "AT_IssueTask_TBE_HYS", 2 + len(PIECE_XS), {
                "objs": [ctx.ref(f"{key}/show_{c}") for c in range(len(CURTAIN_XS))],
                "menLianSpr": sa.CURTAIN_OPEN, "person": ctx.ref(f"{key}/person"),
                "tc_TBE": ctx.ref(key), "selectedSpr": list(sa.PIECES_SELECTED),
                "startSpr": list(sa.PIECES)})]


def puppets_panel(ctx):
    key = "tc_3"
    shows = [ui(f"show_{c}", [image([1, 1, 1, 1], False, sa.SHOW)], rect=at(x, 160, 110, 110),
                active=False, node_id=ctx.id(f"{key}/show_{c}"))
             for c, x in enumerate(CURTAIN_XS)]
    curtains = [_panel_item(ctx, 12, c, "AT_TaskItem", "门帘", x, 160, 140, 180, sa.CURTAIN)
                for c, x in enumerate(CURTAIN_XS)]
    pieces = []
    for k, x in enumerate(PIECE_XS):
        piece = _panel_item(ctx, 12, k + 2, "AT_TaskItem", "木偶", x, -60, 90, 110, sa.PIECES[k])
        # The pieces' layering is the game: the row left to right, bottom to top.
        _content_comps(piece)[2]["fields"]["sortingOrder"] = PIECE_LAYER + k
        pieces.append(piece)
    kids = [_title("把木偶拼图倒过来排，再找出木偶戏"),
            ui("shows", None, shows, rect=at(0, 0, 600, 400)),
            ui("curtains", None, curtains, rect=at(0, 0, 600, 400)),
            ui("pieces", None, pieces, rect=at(0, 0, 600, 400)),
            ui("person", [image([1, 1, 1, 1], False, sa.PUPPETEER)], rect=at(260, 160, 90, 130),
               node_id=ctx.id(f"{key}/person")),
            LAYOUT.panel_giver(ctx, 12, -260, -200), _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game4_TBE_HYS", {
        "gameID": 3, "skipButton": ctx.ref(key + "/skip"),
        "aT_IssueTask_TBE_HYS": ctx.ref("task_12")}, kids, tap_elements=True)


def nodes(ctx):
    return lights_nodes(ctx) + puppets_nodes(ctx)


def panel_nodes(ctx):
    return [lights_panel(ctx), puppets_panel(ctx)]

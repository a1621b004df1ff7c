"""The level's framework objects of the first city: camera, chat layers, the
level and task managers, the hidden items, the audio source and the panel
canvas that holds every module's panels (their `panel_nodes(ctx)`).

Names given to the other modules: "camera", "mgr" (LevelSceneMananger_DH),
"atMgr" (ATMananger_DH), "panelMgr" (SceneGamePanelMananger), "panels" (the
panel canvas). The managers' fields point at the other modules' objects by
their agreed names (task_<slot>, tc_<gameID>, ...).
"""

import citylayout

from . import art

GAME = "Game"
SLOTS = 15
# Hiding places of the eight special products, two per product; the first
# place of products 0 to 6 is one the second visit's guide collects.
# The products the second-visit guide collects (0-6) hide in one place each:
# a group shows a random choice of its places, and the guide's item must be
# the one shown.
HIDING = [
    ((-6.0, -2.5),), ((-3.5, -4.0),), ((-1.0, 3.5),), ((1.5, -3.0),), ((4.0, 1.5),),
    ((6.0, -3.8),), ((-5.0, 4.0),), ((-7.0, -0.5), (7.0, 0.5)),
]
GUIDE_SPECIALS = 7
# The camera's boundary (the background covers it).
BOUNDARY_MIN, BOUNDARY_MAX = (-22, -15), (22, 15)


def _managers(ctx):
    mgr = {
        "aTMananger_DH": ctx.ref("atMgr"),
        "tc_shiKuComp": ctx.ref("tc_2"),
        "ty_issueTask": ctx.ref("task_6"),
        "sj_issueTask": ctx.ref("task_13"),
        "ftpp_issueTask": ctx.ref("task_0"),
        "tc_zhangPengComp": ctx.ref("tc_0"),
        "aT_TaskBase_SFGX_DH": ctx.ref("task_12"),
        "aT_IssueTask_PB_DH": ctx.ref("task_3"),
        "aT_IssueTask_YGB_DH": ctx.ref("task_1"),
        "specials": [ctx.ref(f"special_{i}_0") for i in range(GUIDE_SPECIALS)],
    }
    level = {"name": "LevelMgr", "id": ctx.id("mgr#node"), "components": [
        {"type": "LevelSceneMananger_DH", "id": ctx.id("mgr"), "fields": mgr},
        {"type": "ChatMananger"}, {"type": "ChatElementMananger"},
        {"type": "AudioDataSource_DH", "id": ctx.id("audio"), "fields": citylayout.audio_fields(ctx)}]}
    tasks = {"name": "ATMananger_DH", "id": ctx.id("atMgr#node"), "components": [
        {"type": "ATMananger_DH", "id": ctx.id("atMgr"), "fields": {
            "baseItems": [ctx.ref(f"task_{i}") for i in range(SLOTS)],
            "sprite_Achieve": [art.souvenir(i) for i in range(SLOTS)],
            "sprite_HeadIcon": [art.head(i) for i in range(SLOTS)]}}]}
    return [level, tasks]


def _special_kind(product, place):
    return "CollectElement_Newguide" if place == 0 and product < GUIDE_SPECIALS else "CollectElement"


def nodes(ctx):
    return ([citylayout.camera(ctx, BOUNDARY_MIN, BOUNDARY_MAX)] + citylayout.chat_layers()
            + _managers(ctx)
            + [citylayout.background(art.CODE, art.BG, art.BG_SIZE, BOUNDARY_MIN, BOUNDARY_MAX),
               citylayout.hidden_items(ctx, art.product, HIDING, _special_kind),
               citylayout.panel_canvas(ctx)])

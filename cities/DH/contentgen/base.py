"""The level's framework objects of the first city: camera, chat layers, the
level and task managers, the hidden items, the audio source and the panel
canvas that holds every module's panels (their `panel_nodes(ctx)`).

Names given to the other modules: "camera", "mgr" (LevelSceneMananger_DH),
"atMgr" (ATMananger_DH), "panelMgr" (SceneGamePanelMananger), "panels" (the
panel canvas). The managers' fields point at the other modules' objects by
their agreed names (task_<slot>, tc_<gameID>, ...).
"""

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


def _rect_full():
    return {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}


def _camera(ctx):
    return {"name": "Main Camera", "id": ctx.id("camera#node"), "position": [0, 0, -10],
            "components": [
                {"type": "Camera", "id": ctx.id("camera"),
                 "fields": {"isMain": True, "orthographicSize": 8}},
                {"type": "TouchInputController"},
                # The place spans about x -17..17 and y -7..7. The view rests
                # that far and may be dragged the edge band (5) beyond.
                {"type": "MobileTouchCamera",
                 "fields": {"boundaryMin": list(BOUNDARY_MIN),
                            "boundaryMax": list(BOUNDARY_MAX)}},
                {"type": "TouchElementContentController"}]}


def _audio_fields(ctx):
    """The level's clips, as the module that owns the sounds names them."""
    for mod in getattr(ctx, "modules", []):
        fn = getattr(mod, "audio_source_fields", None)
        if fn:
            return fn()
    return {}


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
        {"type": "AudioDataSource_DH", "id": ctx.id("audio"), "fields": _audio_fields(ctx)}]}
    tasks = {"name": "ATMananger_DH", "id": ctx.id("atMgr#node"), "components": [
        {"type": "ATMananger_DH", "id": ctx.id("atMgr"), "fields": {
            "baseItems": [ctx.ref(f"task_{i}") for i in range(SLOTS)],
            "sprite_Achieve": [art.souvenir(i) for i in range(SLOTS)],
            "sprite_HeadIcon": [art.head(i) for i in range(SLOTS)]}}]}
    return [level, tasks]


def _special(ctx, product, place, pos):
    name = f"special_{product}_{place}"
    kind = "CollectElement_Newguide" if place == 0 and product < GUIDE_SPECIALS else "CollectElement"
    return {"name": f"Special_{product}_{place}", "id": ctx.id(name + "#node"),
            "position": [pos[0], pos[1], 0],
            "components": [{"type": kind, "id": ctx.id(name), "fields": {}}],
            "children": [{"name": "main", "children": [
                # The picture drawn a whole unit, to be read; the tap box
                # stays the 0.7 units the places were laid out for.
                {"name": "content", "components": [
                    {"type": "SpriteRenderer", "fields": {"sprite": art.product(product),
                                                          "sortingLayerName": GAME,
                                                          "sortingOrder": 10}},
                    {"type": "BoxCollider2D", "fields": {"size": [0.7, 0.7]}},
                    {"type": "ElementContent"}]},
                {"name": "chatPos", "position": [0, 0.6, 0]}]}]}


def _hidden_items(ctx):
    groups = []
    for product, places in enumerate(HIDING):
        children = [_special(ctx, product, place, pos) for place, pos in enumerate(places)]
        groups.append({"name": f"Group_{product}", "id": ctx.id(f"group_{product}#node"),
                       "components": [{"type": "CollectItemGroup", "id": ctx.id(f"group_{product}"),
                                       "fields": {"itemGroups": [ctx.ref(f"special_{product}_{p}")
                                                                 for p in range(len(places))],
                                                  "groupType": product}}],
                       "children": children})
    return {"name": "CollectMgr", "components": [
        {"type": "CollectManangerNew", "fields": {
            "groups": [ctx.ref(f"group_{p}") for p in range(len(HIDING))],
            "collectSprite": [art.product(p) for p in range(len(HIDING))]}}],
        "children": groups}


def _background():
    # As large as the camera's boundary: no view, dragged to the edge band,
    # shows past it.
    w, h = BOUNDARY_MAX[0] - BOUNDARY_MIN[0], BOUNDARY_MAX[1] - BOUNDARY_MIN[1]
    pw, ph = art.BG_SIZE
    return {"name": "DH_Bg", "position": [0, 0, 5], "scale": [w * 100 // pw, h * 100 // ph, 1],
            "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": art.BG, "sortingLayerName": GAME,
                                              "sortingOrder": 0}}]}


def _panel_canvas(ctx):
    panels = []
    for mod in getattr(ctx, "modules", []):
        fn = getattr(mod, "panel_nodes", None)
        if fn:
            panels.extend(fn(ctx))
    manager = {"name": "SceneGamePanelMananger", "id": ctx.id("panelMgr#node"), "components": [
        _rect_full(), {"type": "SceneGamePanelMananger", "id": ctx.id("panelMgr")}],
        "children": [{"name": "gameZheZhao", "active": False, "components": [
            _rect_full(), {"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}}]}] + panels}
    return {"name": "Canvas_Panels", "id": ctx.id("panels#node"), "components": [
        {"type": "Canvas", "id": ctx.id("panels"),
         "fields": {"mode": 1, "sortingLayerName": "Game", "sortingOrder": 300,
                    "worldCamera": ctx.ref("camera")}},
        _rect_full()], "children": [manager]}


def nodes(ctx):
    return ([_camera(ctx),
             {"template": "LevelCommonRes/Canvas_Game_World_400"},
             {"template": "LevelCommonRes/Canvas_Game_World_200"}]
            + _managers(ctx) + [_background(), _hidden_items(ctx), _panel_canvas(ctx)])

#!/usr/bin/python3
"""Writes the tutorial scene content/scenes/NewGuideScene.json and its
placeholder pictures content/sprites/NewGuideScene/*.png. The scene is a
small level outside the city list: two givers, each with an entry into a
mini-game panel, finger hints and think bubbles over the entries, and a
button into the first city that the guide shows at the end. Nothing loads
it; the guide's scripts do. The build never runs this: edit it, run it,
commit the output.

    /usr/bin/python3 tools/contentgen/gen_newguide.py [--out ROOT]

The panels' parts reuse the first city's small node builders.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing left behind in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import citymods  # noqa: E402
import placeholders as ph  # noqa: E402
import scenegen  # noqa: E402
from gencommon import run  # noqa: E402
from guidegen import targets, tutorial_navs  # noqa: E402

SCENE = "NewGuideScene"
CODE = "NewGuide"
GAME = "Game"
_dh = citymods.load("DH")
_parts = _dh._grotto_parts
ui, at, image, text, button = _parts.ui, _parts.at, _parts.image, _parts.text, _parts.button

# Guide target names (GuideNavNodeName; 0: a target without a name until
# the closing hand-over names it) and the kinds of target.
NONE = 0
SHOW, PUBLISHER1, PUBLISHER2, GO_DH = (tutorial_navs.NEWSCENE_SHOW, tutorial_navs.NEWSCENE_PUBLISHER1,
                                       tutorial_navs.NEWSCENE_PUBLISHER2, tutorial_navs.NEWSCENE_GO_DH)
UI_GUIDE, TOUCH_GUIDE = targets.UI, targets.SCENE
# The view stops short of the whole scene (camZoomMax) and springs back out of a
# narrow band only, so the guide's camera moves onto the entries stay put.
BOUNDARY_MIN, BOUNDARY_MAX = (-16, -10), (16, 10)
ZOOM_MAX, OVERDRAG_MARGIN = 7, 1
SIZE = (100, 100)

# The two tasks, the givers' places and their entries.
GIVERS = [
    {"slot": 0, "name": "馆长", "pos": (-6.5, -1.0), "entry": (-3.0, -1.8), "entry_name": "展馆",
     "target": PUBLISHER1, "task": "AT_IssueTask_JNP0", "taskName": "展品归位", "getMoney": 200,
     "line": "展馆里的展品被调皮的孩子弄乱了，能帮我把它们摆回原位吗？",
     "reward": "谢谢你，展馆又整整齐齐了！", "fail": "没关系，下次再来帮我吧。"},
    {"slot": 1, "name": "阿强", "pos": (6.5, -1.0), "entry": (3.0, -1.8), "entry_name": "小巷",
     "target": PUBLISHER2, "task": "AT_IssueTask_JNP1", "taskName": "跟上阿飞", "getMoney": 300,
     "line": "阿飞说要跟着老朋友去个神秘的地方，你能帮他别跟丢吗？",
     "reward": "原来是去吃螺蛳粉，下次带上我！", "fail": "没关系，下次再来帮我吧。"},
]


def key(name):
    return f"{CODE}_{name}"


BG, ENTRY0, ENTRY1, THINK, FINGER = (key("Bg"), key("Entry_0"), key("Entry_1"), key("Think"),
                                     key("Finger"))
PIECES = [key(f"Piece_{i}") for i in range(3)]
SCREEN_WRONG, SCREEN_RIGHT = key("Screen_Wrong"), key("Screen_Right")
WALKER, FOLLOWER, DOOR = key("Walker"), key("Follower"), key("Door")
DOOR_FRAMES = [key(f"Door_{i}") for i in range(3)]
PANEL, MARK = key("Panel"), key("Mark")


def pictures():
    P = ph.Picture
    out = [P("background", BG, None, (320, 200), index=0),
           P("prop", ENTRY0, "展馆", (200, 200), shape="arch", colour=(170, 120, 80)),
           P("prop", ENTRY1, "小巷", (200, 200), shape="wall", colour=(150, 130, 100)),
           P("disc", THINK, None, SIZE, colour=(250, 250, 255)),
           P("item", FINGER, "点这里", SIZE, index=4, colour=(250, 200, 30)),
           P("item", SCREEN_WRONG, "不对", (150, 90), index=1, colour=(200, 60, 50)),
           P("item", SCREEN_RIGHT, "正确", (150, 90), index=2, colour=(60, 170, 70)),
           P("giver", WALKER, "老朋友", (100, 140), index=5),
           P("giver", FOLLOWER, "阿飞", (100, 140), index=6),
           P("panel", PANEL, None, SIZE, colour=(245, 235, 210)),
           P("mark", MARK, None, (60, 60))]
    out += [P("item", PIECES[i], f"展品{i + 1}", (150, 150), index=i) for i in range(3)]
    out += [P("prop", DOOR_FRAMES[i], "门" if i == 0 else None, (120, 160), shape="box",
              colour=(130 - 30 * i, 90 - 20 * i, 60 - 15 * i)) for i in range(3)]
    for g in GIVERS:
        out.append(P("giver", key(f"Giver_{g['slot']}"), g["name"], (100, 160), index=g["slot"]))
        out.append(P("souvenir", key(f"Souvenir_{g['slot']}"), g["taskName"], SIZE,
                     index=g["slot"]))
    return out


# ---- the scene's world ---------------------------------------------------------------

def _sprite(sprite, order, color=None):
    f = {"sprite": sprite, "sortingLayerName": GAME, "sortingOrder": order}
    if color:
        f["color"] = list(color)
    return {"type": "SpriteRenderer", "fields": f}


def _element(ctx, name, node_name, sprite, pos, size, comps=(), content_comps=(),
             extra_main=(), scale=None):
    """NAME / main / {content (sprite, box, ElementContent, content_comps), chatPos}."""
    content = {"name": "content", "id": ctx.id(name + "/content#node"), "components": [
        _sprite(sprite, 10), {"type": "BoxCollider2D", "fields": {"size": list(size)}},
        {"type": "ElementContent", "id": ctx.id(name + "/content")}] + list(content_comps)}
    main = {"name": "main", "children": [content, {"name": "chatPos",
                                                   "position": [0, size[1] * 0.6, 0]}]
            + list(extra_main)}
    n = {"name": node_name, "id": ctx.id(name + "#node"), "position": [pos[0], pos[1], 0],
         "components": list(comps), "children": [main]}
    if scale:
        n["scale"] = [scale, scale, 1]
    return n


def _nav_node(name, kind, size=None):
    f = {"guideName": name, "guideType": kind}
    if size:
        f["guideAreaSize"] = list(size)
    return {"type": "NewGuideNavNode", "fields": f}


def _marks():
    # As a city giver's: the offer mark is switched on when offered.
    def mark(name, color):
        return {"name": name, "scale": [1, 1, 1] if name == "TMark" else [0, 0, 0],
                "components": [_sprite(MARK, 12, color)]}
    return [{"name": "taskIconPos", "position": [0.55, 0.9, 0], "children": [
        {"name": "icon", "components": [{"type": "BoxCollider2D", "fields": {"size": [0.5, 0.5]}},
                                        {"type": "ElementContent"}]},
        mark("TMark", [1, 0.85, 0.2, 1]), mark("EMark", [0.3, 0.6, 1, 1]),
        mark("QMark", [0.3, 0.9, 0.3, 1]), mark("WMark", [0.6, 0.6, 0.6, 1])]}]


def _camera(ctx):
    return {"name": "Main Camera", "id": ctx.id("camera#node"), "position": [0, 0, -10],
            "components": [
                {"type": "Camera", "id": ctx.id("camera"),
                 "fields": {"isMain": True, "orthographicSize": 6}},
                {"type": "TouchInputController"},
                {"type": "MobileTouchCamera", "fields": {"boundaryMin": list(BOUNDARY_MIN),
                                                         "boundaryMax": list(BOUNDARY_MAX),
                                                         "camZoomMax": ZOOM_MAX,
                                                         "camOverdragMargin": OVERDRAG_MARGIN}},
                {"type": "TouchElementContentController"}]}


def _givers(ctx):
    out = []
    for g in GIVERS:
        s = g["slot"]
        out.append(_element(ctx, f"giver_{s}", f"Giver_{s}", key(f"Giver_{s}"), g["pos"],
                            (1, 1.6), [{"type": "AT_TriggerElement", "id": ctx.id(f"giver_{s}"),
                                        "fields": {"chatStr": "", "elementID": -1}}],
                            [_nav_node(g["target"], TOUCH_GUIDE, (1.6, 2.2))],
                            extra_main=_marks()))
        sou = (g["pos"][0], g["pos"][1] + 1.8)
        out.append(_element(ctx, f"souvenir_{s}", f"Souvenir_{s}", key(f"Souvenir_{s}"), sou,
                            (0.8, 0.8), [{"type": "AT_CollectElement",
                                          "id": ctx.id(f"souvenir_{s}"), "fields": {}}],
                            scale=0.8))
        out.append({"name": f"Task_{s}", "components": [{"type": g["task"],
                                                         "id": ctx.id(f"task_{s}"), "fields": {
            "achievementID": s, "taskName": g["taskName"], "finishTime": 0,
            "triggerChatStr": g["line"], "rewardTankWord": g["reward"],
            "taskFailChatStr": g["fail"], "isShowCount": False, "getMoney": g["getMoney"],
            "finishElement": ctx.ref(f"souvenir_{s}"), "triggerEle": ctx.ref(f"giver_{s}")}}]})
    return out


def _entries(ctx):
    out = []
    sprites = [ENTRY0, ENTRY1]
    for g in GIVERS:
        s = g["slot"]
        x, y = g["entry"]
        # The entry's target name is given when the guide points at it.
        out.append(_element(ctx, f"entry_{s}", f"Entry_{s}", sprites[s], (x, y), (2, 2),
                            content_comps=[_nav_node(NONE, TOUCH_GUIDE, (2.4, 2.4))]))
        # The first bubble is drawn mirrored (its scale goes to -0.8).
        out.append({"name": f"Think_{s}", "id": ctx.id(f"think_{s}"),
                    "position": [x + (-1.2 if s == 0 else 1.2), y + 2.2, 0], "scale": [0, 0, 0],
                    "components": [_sprite(THINK, 15)], "children": [
                        {"name": "txt", "position": [0, 0, 0], "components": [_sprite(
                            PIECES[0] if s == 0 else FOLLOWER, 16)], "scale": [0.6, 0.6, 1]}]})
        out.append({"name": f"Finger_{s}", "id": ctx.id(f"finger_{s}"), "active": False,
                    "position": [x + 0.6, y - 0.6, 0], "components": [_sprite(FINGER, 20)]})
    out.append({"name": "Show", "position": [0, -1, 0], "components": [
        _nav_node(SHOW, TOUCH_GUIDE, (16, 5))]})
    out.append({"name": "Bg", "position": [0, 0, 5], "scale": [10, 10, 1],
                "components": [_sprite(BG, 0)]})
    return out


def _managers(ctx):
    level = {"name": "LevelMgr", "components": [
        {"type": "LevelMananger_NewGuide", "id": ctx.id("mgr"), "fields": {
            "leftFinger": ctx.ref("finger_0"), "rightFinger": ctx.ref("finger_1"),
            "left_entry": ctx.ref("entry_0/content"), "right_entry": ctx.ref("entry_1/content"),
            "think_obj1": ctx.ref("think_0"), "think_obj2": ctx.ref("think_1"),
            "go_DH_btn": ctx.ref("go_dh")}},
        {"type": "ChatMananger"},
        {"type": "NewGuideSceneHall", "fields": {"entry_game0": ctx.ref("entry_0/content"),
                                                 "entry_game1": ctx.ref("entry_1/content")}}]}
    tasks = {"name": "ATBaseMgr_NewGuide", "components": [
        {"type": "ATBaseMgr_NewGuide", "fields": {
            "baseItems": [ctx.ref("task_0"), ctx.ref("task_1")]}}]}
    return [level, tasks]


# ---- the panels ------------------------------------------------------------------------

def _shell(ctx, k, comp_type, fields, children):
    """A panel: its mask and its body; the task's taking closes it, so it has
    no close button."""
    fields = dict(fields, gameID=int(k[-1]), main=ctx.ref(k + "/main"),
                  zhezhao=ctx.ref(k + "/zhezhao"))
    mask = ui("zhezhao", [image([0, 0, 0, 0.5], True), {"type": "JudgeIsTCOpen"},
                          {"type": "LockTcArea"}], active=False, node_id=ctx.id(k + "/zhezhao"))
    body = ui("main", [image([0.99, 0.96, 0.9, 1], True, PANEL)], children,
              at(0, 60, 680, 760), active=False, node_id=ctx.id(k + "/main"))
    return {"name": comp_type, "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                      "sizeDelta": [0, 0]}},
        {"type": comp_type, "id": ctx.id(k), "fields": fields}], "children": [mask, body]}


def _order_panel(ctx):
    k = "tc_0"
    xs = [-200, 0, 200]
    screens = [ui(f"screen_{p}", [{"type": "Image", "id": ctx.id(f"{k}/screen_{p}"),
                                   "fields": {"color": [1, 1, 1, 1], "sprite": SCREEN_WRONG,
                                              "raycastTarget": False}}],
                  rect=at(xs[p], 210, 150, 90)) for p in range(3)]
    pieces = []
    for i in range(3):
        pieces.append(ui(f"piece_{i}", [image([1, 1, 1, 0.01], True),
                                        {"type": "Button", "id": ctx.id(f"{k}/btn_{i}")}],
                         [ui("img", [image([1, 1, 1, 1], sprite=PIECES[i])]),
                          ui("txt", [text(f"第{i + 1}件", 24, (0.3, 0.2, 0.1, 1))],
                             rect=at(0, -95, 150, 36)),
                          ui("selected", [image([1, 0.8, 0.1, 0.45])], active=False)],
                         rect=at(xs[i], 20, 150, 150), node_id=ctx.id(f"{k}/piece_{i}")))
    trigger = button("btn_Start", at(0, -250, 220, 80), [0.3, 0.6, 0.9, 1], label="开始")
    trigger["components"][2]["id"] = ctx.id(k + "/trigger")
    fields = {"programmers": [ctx.ref(f"{k}/piece_{i}") for i in range(3)],
              "trigger_btn": ctx.ref(k + "/trigger"), "compTask": ctx.ref("task_0"),
              "screen_imgs": [SCREEN_WRONG, SCREEN_RIGHT],
              "screens": [ctx.ref(f"{k}/screen_{p}") for p in range(3)],
              "pro_btns": [ctx.ref(f"{k}/btn_{i}") for i in range(3)]}
    title = ui("title", [text("展品归位", 36, (0.25, 0.2, 0.15, 1))], rect=at(0, 320, 400, 60))
    hint = ui("hint", [text("先后点两件展品交换位置", 24, (0.4, 0.3, 0.2, 1))],
              rect=at(0, -150, 520, 40))
    return _shell(ctx, k, "Game0_JiNian1_TC", fields,
                  [title] + screens + pieces + [hint, trigger])


def _character(ctx, k, name, sprite, pos, cap_color):
    """A panel character: its element's child 0 holds the skeleton, child 1
    (a cap) is turned back when the character is mirrored. The game sizes
    the character to 30 times its rect."""
    skeleton = {"type": "UiSkeletonPlayer", "fields": {
        "animations": {"animations": [{"name": "daiji", "duration": 1.0},
                                      {"name": "zoulu", "duration": 0.8}]},
        "startAnimation": "daiji", "loop": True}}
    content = ui("content", [image([1, 1, 1, 1], sprite=sprite),
                             {"type": "ElementContent"}])
    main = ui("main", [skeleton], [content, ui("chatPos", rect=at(0, 3.5, 0.3, 0.3))])
    cap = ui("cap", [image(cap_color)], rect=at(0, 2.4, 0.5, 0.2))
    cap["scale"] = [3, 3, 3]
    n = ui(name, [{"type": "AT_TaskItem_NewGuide", "id": ctx.id(f"{k}/{name}"),
                   "fields": {"isTopElement": True, "isShowName": False, "taskItemName": name}}],
           [main, cap], rect=at(pos[0], pos[1], 4, 4.8), node_id=ctx.id(f"{k}/{name}#node"))
    n["scale"] = [30, 30, 30]
    return n


def _path_panel(ctx):
    k = "tc_1"
    road = [ui(f"road_{i}", [image([0.75, 0.65, 0.5, 1])], rect=r) for i, r in enumerate(
        [at(242, -285, 40, 230), at(36, -170, 452, 40), at(-170, -42, 40, 296),
         at(40, 85, 460, 40)])]
    door = ui("door", [{"type": "Image",
                        "fields": {"sprite": DOOR_FRAMES[0], "raycastTarget": False}},
                       {"type": "PXUvPlay_Image", "id": ctx.id(k + "/door"),
                        "fields": {"uvs": DOOR_FRAMES, "startSprite": DOOR_FRAMES[0],
                                   "endSprite": DOOR_FRAMES[-1], "duration": 0.6,
                                   "isAwakePlay": False}}],
              rect=at(250, 180, 120, 160))
    arrows = [ui(f"jiantou_{j}", [text(t, 48, (0.9, 0.3, 0.1, 1))], rect=at(x, y, 60, 60),
                 active=False, node_id=ctx.id(f"{k}/arrow_{j}"))
              for j, (t, x, y) in enumerate([("←", 170, -120), ("↑", -120, -100),
                                             ("→", -100, 135)])]
    turns = []
    for i, (label, x) in enumerate([("向左", -200), ("向上", 0), ("向右", 200)]):
        b = button(f"btn_turn_{i}", at(x, -330, 160, 70), [0.95, 0.85, 0.55, 1], label=label,
                   node_id=ctx.id(f"{k}/turn_{i}#node"), active=False)
        b["components"][2]["id"] = ctx.id(f"{k}/turn_{i}")
        turns.append(b)
    trigger = button("btn_Start", at(-230, 320, 180, 70), [0.3, 0.6, 0.9, 1], label="开始")
    trigger["components"][2]["id"] = ctx.id(k + "/trigger")
    walker = _character(ctx, k, "npc", WALKER, (242, -330), [0.2, 0.5, 0.8, 1])
    follower = _character(ctx, k, "a_fei", FOLLOWER, (242, -400), [0.9, 0.3, 0.2, 1])
    fields = {"npc": ctx.ref(f"{k}/npc"), "a_fei": ctx.ref(f"{k}/a_fei"),
              "door_image": ctx.ref(k + "/door"),
              "turn_btns": [ctx.ref(f"{k}/turn_{i}") for i in range(3)],
              "at_comp": ctx.ref("task_1"), "trigger_btn": ctx.ref(k + "/trigger"),
              "jiantous": [ctx.ref(f"{k}/arrow_{j}") for j in range(3)]}
    title = ui("title", [text("跟上老朋友", 36, (0.25, 0.2, 0.15, 1))], rect=at(40, 320, 300, 60))
    return _shell(ctx, k, "Game1_JiNian2_TC", fields,
                  [title] + road + [door] + arrows + [walker, follower] + turns + [trigger])


def _panel_canvas(ctx):
    full = {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                         "sizeDelta": [0, 0]}}
    manager = {"name": "SceneGamePanelMananger", "components": [
        full, {"type": "SceneGamePanelMananger_NewGuide"}],
        "children": [{"name": "gameZheZhao", "active": False, "components": [
            full, {"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}}]},
            _order_panel(ctx), _path_panel(ctx)]}
    return {"name": "Canvas_Panels", "components": [
        {"type": "Canvas", "fields": {"mode": 1, "sortingLayerName": GAME, "sortingOrder": 300,
                                      "worldCamera": ctx.ref("camera")}}, full],
        "children": [manager]}


def _ui_canvas(ctx):
    """The button into the first city, shown by the guide at the end."""
    btn = button("btn_GoDH", at(0, -480, 300, 100), [0.85, 0.35, 0.2, 1], ctx.ref("mgr"),
                 "GoToFirstCity", "出发去敦煌", node_id=ctx.id("go_dh"), active=False)
    btn["components"].append(_nav_node(GO_DH, UI_GUIDE))
    return {"name": "Canvas_NewGuide", "components": [
        {"type": "Canvas", "fields": {"mode": 1, "sortingLayerName": GAME, "sortingOrder": 200,
                                      "worldCamera": ctx.ref("camera")}},
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                      "sizeDelta": [0, 0]}}], "children": [btn]}


def scene_roots():
    ctx = scenegen.Ctx()
    return ([_camera(ctx), {"template": "LevelCommonRes/Canvas_Game_World_400"},
             {"template": "LevelCommonRes/Canvas_Game_World_200"}]
            + _managers(ctx) + _givers(ctx) + _entries(ctx)
            + [_panel_canvas(ctx), _ui_canvas(ctx)])


def write(out):
    scene = os.path.join("content", "scenes", SCENE + ".json")
    sprites = os.path.join("content", "sprites", SCENE)
    os.makedirs(os.path.join(out, os.path.dirname(scene)), exist_ok=True)
    with open(os.path.join(out, scene), "w", encoding="utf-8", newline="\n") as f:
        f.write(scenegen.dumps(scene_roots()))
    keys = ph.write_all(pictures(), os.path.join(out, sprites))
    return [scene] + [os.path.join(sprites, k + ".png") for k in keys]


if __name__ == "__main__":
    run(write)

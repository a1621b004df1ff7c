#!/usr/bin/python3
"""Writes the theater mode's generated content: the four theater scenes
content/scenes/Theater_DH.json, Theater_HRB.json, Theater_HZ.json and
Theater_LS.json (the last carries the falling-swords classes), their common
resources content/templates/LevelCommonRes_Theater.json (the bar and clock
canvases and the pop-up manager), the pop-ups' templates
content/resources/LevelCommonRes_Theater/*.json, the tip window of the tips
canvas content/resources/TheaterTipsWindow/TheaterTipsWindow.json, the
placeholder pictures content/sprites/Theater/*.png and the silent music
content/audio/Theater/Theater_Bg.wav. All of it is in the label "Local".
The build never runs this: edit it, run it, commit the output.

    /usr/bin/python3 tools/contentgen/gen_theater.py [--out ROOT]
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing left behind in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import placeholders as ph  # noqa: E402
import scenegen  # noqa: E402
from gencommon import run, wav  # noqa: E402
from hall.ui import (INK, WHITE, button, comp, full_rect, image, label, mask, node,  # noqa: E402
                     rect, text)

CODE = "Theater"
GAME = "Game"
SPRITES = os.path.join("content", "sprites", CODE)
AUDIO = os.path.join("content", "audio", CODE)
COMMON = "LevelCommonRes_Theater"
POPUPS = os.path.join("content", "resources", COMMON)
TIPS = os.path.join("content", "resources", "TheaterTipsWindow", "TheaterTipsWindow.json")
BGM = "Theater_Bg"
SIZE = (100, 100)  # 100 pixels make one world unit

# (scene id, scene name, level manager, description, condition, success text)
SCENES = [
    (100, "Theater_DH", "TheaterLevelSceneManager", "飞天乐舞在洞窟中回旋，宝物藏在转动的飞天之间。",
     "在时间结束前找出全部八件宝物", "你找齐了敦煌的宝物！"),
    (101, "Theater_HRB", "TheaterLevelSceneManager_HRB", "冰城酒厂的传送带上，红肠和冰灯混在啤酒瓶中飞驰而过。",
     "在时间结束前找出传送带上的十个红肠和五盏冰灯", "传送带上的宝贝都被你找到了！"),
    (102, "Theater_HZ", "TheaterLevelSceneManager_HZ", "西湖边的诗笺随风轻摆，其中五张写着失落的诗句。",
     "在时间结束前找出写着诗句的五张诗笺", "诗句都找回来了！"),
    (103, "Theater_LS", "TheaterLevelSceneManager_XA", "日光城上空落下一把把宝剑，镜头缓缓移动。",
     "在时间结束前点中五把标出的宝剑", "宝剑都被你收入囊中！"),
]

DH_TARGETS = ["琵琶", "莲花", "飘带", "宝瓶", "铜镜", "经卷", "玉璧", "香炉"]
DH_POS = [(-6, 3), (-3, -3), (0, 4), (3, -2), (6, 3), (-5, -5), (2, 1), (7, -4)]
SPINNERS = [((-4, 0), 40.0), ((1, -5), -60.0), ((5, 0), 25.0)]

HRB_KIND = ["红肠", "冰灯"]  # targets 0-9 and 10-12
HRB_TARGETS = 13
HRB_BELTS = [  # y of the belt, its targets, direction, speed
    (2.5, list(range(0, 7)), True, 1.2),
    (-2.5, list(range(7, 13)), False, -1.0),
]
BOTTLES = ["Theater_Beer_0", "Theater_Beer_1", "Theater_Beer_2"]
INTERVAL = 2.1

HZ_PAPERS = 12
HZ_TARGETS = 5

XA_SWORDS = 9
XA_TARGETS = 5


def _key(*parts):
    return "_".join((CODE,) + tuple(str(p) for p in parts))


# ---- scene objects --------------------------------------------------------------

def _camera(ctx, size, lo=(-18, -10), hi=(18, 10)):
    return {"name": "Main Camera", "id": ctx.id("camera#node"), "position": [0, 0, -10],
            "components": [
                {"type": "Camera", "id": ctx.id("camera"),
                 "fields": {"isMain": True, "orthographicSize": size}},
                {"type": "TouchInputController"},
                {"type": "MobileTouchCamera", "id": ctx.id("touchCamera"),
                 "fields": {"boundaryMin": list(lo), "boundaryMax": list(hi)}},
                # The theater has no guide: taps reach its elements at once.
                {"type": "TouchElementContentController",
                 "fields": {"newGuideStartLimited": True}}]}


def _sprite(key, order, layer=GAME, **more):
    fields = {"sprite": key, "sortingLayerName": layer, "sortingOrder": order}
    fields.update(more)
    return {"type": "SpriteRenderer", "fields": fields}


def _element(ctx, name, kind, sprite, pos, box=(0.9, 0.9), order=10, extra=()):
    """A tappable element: NAME / main / content (+ chatPos)."""
    out = {"name": name, "id": ctx.id(name + "#node"), "components": [
        {"type": kind, "id": ctx.id(name)}] + list(extra),
        "children": [{"name": "main", "children": [
            {"name": "content", "components": [
                _sprite(sprite, order), {"type": "BoxCollider2D", "fields": {"size": list(box)}},
                {"type": "ElementContent"}]},
            {"name": "chatPos", "position": [0, 0.6, 0]}]}]}
    if pos is not None:
        out["position"] = [pos[0], pos[1], 0]
    return out


def _background(code, index):
    return {"name": "Bg", "position": [0, 0, 5], "scale": [40 * 100 // 400, 24 * 100 // 240, 1],
            "components": [_sprite(_key(code, "Bg"), 0)]}


def _manager(ctx, sid, kind, desc, cond, suc):
    return {"name": "TheaterLevelMgr", "id": ctx.id("mgr#node"), "components": [
        {"type": kind, "id": ctx.id("mgr"), "fields": {
            "levelID": sid, "_theaterAtTask": ctx.ref("task"), "_descriptionStr": desc,
            "_conditionStr": cond, "_sucDescriptionStr": suc}},
        {"type": "AudioDataSource", "fields": {"clip_bg": BGM}}]}


def _task(ctx, kind, fields, children):
    return {"name": "TheaterTask", "id": ctx.id("task#node"), "components": [
        {"type": kind, "id": ctx.id("task"), "fields": fields}], "children": children}


def _dh(ctx):
    targets = [_element(ctx, f"target_{i}", "TheaterElement", _key("DH", "Item", i), p)
               for i, p in enumerate(DH_POS)]
    spinners = [{"name": f"Spinner_{i}", "position": [x, y, 1], "components": [
        _sprite(_key("DH", "Spinner"), 2),
        {"type": "Rotate_TS1_DH", "id": ctx.id(f"spinner_{i}"), "fields": {"rotateSpeed": speed}}]}
        for i, ((x, y), speed) in enumerate(SPINNERS)]
    task = _task(ctx, "TheaterATTask_DH", {
        "taskElements": [ctx.ref(f"target_{i}") for i in range(len(DH_POS))],
        "useGrids": len(DH_POS),
        "elementSprites": [_key("DH", "Item", i) for i in range(len(DH_POS))],
        "rotates": [ctx.ref(f"spinner_{i}") for i in range(len(SPINNERS))]}, targets)
    return [task] + spinners


def _hrb_kind(i):
    return 0 if i <= 9 else 1


def _shelf(ctx, belt):
    points = [{"name": f"point_{s}", "id": ctx.id(f"belt{belt}_point_{s}#node"),
               "position": [-0.6 + 0.6 * (s % 3), 0.35 if s < 3 else 0.75, 0]} for s in range(6)]
    return {"name": "BeerShelf", "id": ctx.id(f"belt{belt}_shelf#node"), "active": False,
            "components": [
                {"type": "BeerShelf_TS2_HRB", "fields": {
                    "points": [ctx.ref(f"belt{belt}_point_{s}#node") for s in range(6)],
                    "beerSpr": BOTTLES}}],
            "children": [{"name": "board", "components": [_sprite(_key("HRB", "Shelf"), 5)]}]
            + points}


def _hrb(ctx):
    targets = [_element(ctx, f"target_{i}", "TheaterElement_HRB",
                        _key("HRB", "Item", _hrb_kind(i)), (0, -9), box=(0.6, 0.6), order=20)
               for i in range(HRB_TARGETS)]
    belts, uv = [], []
    for b, (y, mine, left, speed) in enumerate(HRB_BELTS):
        first = -7 * INTERVAL
        belts.append({"name": f"Belt_{b}", "position": [0, y, 0], "components": [
            {"type": "BeerShelfMgr_TS2_HRB", "fields": {
                "beerShelf": ctx.ref(f"belt{b}_shelf#node"), "interval": INTERVAL,
                "elements": [ctx.ref(f"target_{i}") for i in mine], "speed": speed,
                "generateFirstPosX": first, "isLeft": left,
                "endPosX": first - INTERVAL if left else first + 14 * INTERVAL}}],
            "children": [_shelf(ctx, b)]})
        uv.append({"name": f"Conveyor_{b}", "id": ctx.id(f"conveyor_{b}#node"),
                   "position": [0, y - 0.2, 1], "scale": [32, 1, 1], "components": [
                       _sprite(_key("HRB", "Belt", 0), 3),
                       {"type": "PXUvPlay_Sprite", "fields": {
                           "uvs": [_key("HRB", "Belt", 0), _key("HRB", "Belt", 1)],
                           "duration": 0.4, "loops": -1}}]})
    task = _task(ctx, "TheaterATTask_HRB", {
        "taskElements": [ctx.ref(f"target_{i}") for i in range(HRB_TARGETS)],
        "useGrids": 2, "elementSprites": [_key("HRB", "Item", k) for k in range(2)],
        "elementCounts": [10, HRB_TARGETS - 10],
        "beerShelfMgrs": [], "pxUvPlayTrans": [ctx.ref(f"conveyor_{b}#node") for b in range(2)]},
        targets)
    # The task names the belts by their components.
    task["components"][0]["fields"]["beerShelfMgrs"] = [
        ctx.ref(f"belt_{b}") for b in range(len(HRB_BELTS))]
    for b, belt in enumerate(belts):
        belt["components"][0]["id"] = ctx.id(f"belt_{b}")
    return [task] + belts + uv


def _hz(ctx):
    papers = []
    for i in range(HZ_PAPERS):
        x, y = -7.5 + 3 * (i % 6), 2.5 - 5 * (i // 6)
        papers.append({"name": f"PaperBreath_{i}", "position": [x, y, 0],
                       "components": [{"type": "Theater_HZ_PaperBreath"}],
                       "children": [_element(ctx, f"paper_{i}", "TheaterElement",
                                             _key("HZ", "Paper", i), None, box=(1.2, 1.6))]})
    light = {"name": "Light", "position": [0, 5.5, 1], "components": [
        _sprite(_key("HZ", "Light"), 4),
        {"type": "Theater_HZ_LightBreath", "fields": {"_sp_Light": ctx.ref("light_sprite")}}]}
    light["components"][0]["id"] = ctx.id("light_sprite")
    camera_start = {"name": "CameraStart", "components": [
        {"type": "Theater_HZ_SetCameraStartPostion",
         "fields": {"_startPostion": [0, 0, -10], "_camera": ctx.ref("camera#node")}}]}
    task = _task(ctx, "TheaterATTask_HZ", {
        "taskElements": [], "useGrids": HZ_TARGETS,
        "_items_Papers": [ctx.ref(f"paper_{i}") for i in range(HZ_PAPERS)]}, papers)
    return [task, light, camera_start]


def _xa(ctx):
    swords = [_element(ctx, f"sword_{i}", "TheaterElement_XA", _key("LS", "Sword", i),
                       (-12 + 3 * i, 15), box=(0.8, 2.0)) for i in range(XA_SWORDS)]
    task = _task(ctx, "TheaterATTask_XA", {
        "useGrids": XA_TARGETS,
        "swordSpis": [_key("LS", "SwordIcon", i) for i in range(XA_SWORDS)],
        "mainCamera": ctx.ref("touchCamera"),
        "swords": [ctx.ref(f"sword_{i}") for i in range(XA_SWORDS)],
        "allSwords": [ctx.ref(f"sword_{i}") for i in range(XA_SWORDS)]}, swords)
    return [task]


PLACES = {"Theater_DH": ("DH", _dh, 8), "Theater_HRB": ("HRB", _hrb, 8),
          "Theater_HZ": ("HZ", _hz, 8), "Theater_LS": ("LS", _xa, 10)}


def scene(name):
    sid, _, kind, desc, cond, suc = next(s for s in SCENES if s[1] == name)
    code, place, size = PLACES[name]
    ctx = scenegen.Ctx()
    hi = (30, 20) if code == "LS" else (18, 10)
    roots = [_camera(ctx, size, (-hi[0], -hi[1]), hi), _manager(ctx, sid, kind, desc, cond, suc),
             _background(code, sid)] + place(ctx)
    return scenegen.dumps(roots)


# ---- the common resources -----------------------------------------------------------

def _canvas(name, order, children, components=()):
    return node(name, [comp("Canvas", mode=1, planeDistance=10, sortingLayerName="UI",
                            sortingOrder=order), full_rect()] + list(components), children)


def _clock(ctx):
    lights = [node("Lights_Normal", [rect((0, 110), (200, 40))], [
        node(f"light_{i}", [rect((-60 + 60 * i, 0), (30, 30)), image([1, 0.85, 0.3, 1])])
        for i in range(3)], nid=ctx.id("lights0"))]
    warn = []
    for i in range(3):
        warn.append(node(f"light_{i}", [rect((-60 + 60 * i, 0), (30, 30)),
                                        comp("TheaterTimerClockHeadLight")], [
            node("red", [rect((0, 0), (30, 30)), image([0.9, 0.15, 0.1, 1])]),
            node("gray", [rect((0, 0), (30, 30)), image([0.5, 0.5, 0.5, 1])])]))
    lights.append(node("Lights_Warning", [rect((0, 110), (200, 40))], warn,
                       nid=ctx.id("lights1"), active=False))
    add = node("AddTime", [rect((-150, -40), (120, 120))], [
        node("btn_AddTime", [rect((0, 0), (100, 100)),
                             image(sprite=_key("AddTime"), raycast=True), comp("Button")], [
            node("img_SeeAD", [rect((34, 34), (40, 40)), image(sprite=_key("SeeAd"))]),
            label("txt_Count", "", (34, -34), (60, 36), 26, WHITE)]),
        label("txt_AddValue", "", (0, 70), (120, 40), 30, [0.2, 0.6, 0.2, 1])])
    back = button("btn_Back", "离开", (150, -40), (110, 60), [0.55, 0.3, 0.2, 1],
                  on_click=[{"target": ctx.ref("clock_comp"), "method": "Z_BackHallRoom"}])
    dial = node("clock", [rect((0, 0), (220, 220))], [
        node("img_RedBg", [rect((0, 0), (230, 230)), image([0.95, 0.2, 0.15, 0.8])]),
        node("img_Dial", [rect((0, 0), (200, 200)), image(sprite=_key("Dial"))]),
        node("img_ZhiZhen", [rect((0, 0), (12, 180)), image(sprite=_key("Hand"))]),
        label("txt_Time", "", (0, -70), (160, 44), 34, INK),
        add, back] + lights)
    return node("TimerClock", [
        rect((-150, -170), (300, 300), (1, 1)),
        comp("TheaterTimerClock", ctx.id("clock_comp"),
             threeHeadLights=[ctx.ref("lights0"), ctx.ref("lights1")])], [dial])


def _bar(ctx):
    item = node("TheaterFindItem", [rect((0, 0), (100, 100)), comp("TheaterFindItem")], [
        node("main", [rect((0, 0), (100, 100)), image([1, 1, 1, 0.9])], [
            node("img_element", [rect((0, 0), (100, 100)), image()]),
            node("img_found", [rect((30, -30), (40, 40)), image(sprite=_key("Found"))]),
            label("txt_Name", "", (0, 38), (90, 30), 22, INK),
            label("txt_Nums", "", (0, -38), (90, 30), 24, INK)])],
        nid=ctx.id("bar_item"), active=False)
    content = node("content", [rect((0, 0), (0, 0), (0, 0), (1, 1), (0, 0.5),
                                    cid=ctx.id("bar_content")),
                               comp("RowLayout", spacing=2, childAlignment=3)])
    viewport = node("viewport", [rect((0, 0), (714, 110), cid=ctx.id("bar_viewport")),
                                 comp("RectClip"),
                                 comp("DUIScrollRect", ctx.id("bar_scroll"),
                                      content=ctx.ref("bar_content"),
                                      viewport=ctx.ref("bar_viewport"),
                                      horizontal=True, vertical=False)], [content])
    return node("FindBar", [
        rect((0, 60), (730, 130), (0.5, 0), pivot=(0.5, 0)),
        image([0.35, 0.25, 0.2, 0.85], raycast=True),
        comp("TheaterFindItemBarManager", content=ctx.ref("bar_content"),
             theaterFindItemObj=ctx.ref("bar_item"), _scrollRect=ctx.ref("bar_scroll"))],
        [viewport, item])


def common_res():
    ctx = scenegen.Ctx()
    pops = comp("TheaterLevelCommonEffectMgr",
                findEffectsSprites=[_key("Glow"), _key("Burst")],
                theaterStartTCPref=f"{COMMON}/TheaterStartTC",
                theaterSucessTCPref=f"{COMMON}/TheaterSucessTC",
                theaterSucessAniTCPref=f"{COMMON}/TheaterSucessAniTC",
                challangeFailTCPref="LevelCommonRes/ChallangeFailTC",
                theaterBackHomeTCPref=f"{COMMON}/TheaterBackHomeTC")
    root = node(COMMON, [], [
        _canvas("Canvas_Theater_Bar", 10, [_bar(ctx)]),
        _canvas("Canvas_Theater_Clock", 11, [_clock(ctx)]),
        _canvas("Canvas_Theater_TC", 20, [], [pops])])
    return scenegen.dumps_template(root)


def _popup(kind, title, body, buttons, fields=None):
    ctx = scenegen.Ctx()
    made_body, made_fields = body(ctx), (fields(ctx) if fields else {})
    panel = node("main", [rect((0, 0), (580, 520)), image([0.98, 0.94, 0.84, 1], raycast=True)],
                 [label("txt_Title", title, (0, 210), (500, 60), 40, INK)] + made_body +
                 [button(n, cap, pos, (200, 80), colour,
                         on_click=[{"target": ctx.ref("window"), "method": m}])
                  for n, cap, pos, colour, m in buttons])
    root = node(kind, [full_rect(), comp(kind, ctx.id("window"), **made_fields)],
                [mask(), panel])
    return scenegen.dumps_template(root)


GO = [0.3, 0.6, 0.25, 1]
STOP = [0.6, 0.3, 0.2, 1]


def popups():
    def texts(ctx):
        return [label("txt_Description", "", (0, 80), (500, 160), 30, INK),
                label("txt_Condition", "", (0, -40), (500, 80), 30, [0.6, 0.2, 0.1, 1])]

    def success(ctx):
        return [label("txt_Description", "", (0, 80), (500, 120), 32, INK),
                node("img_Coin", [rect((-70, -40), (60, 60)), image(sprite=_key("Coin"))]),
                label("txt_Coins", "", (30, -40), (200, 60), 40, [0.8, 0.55, 0.1, 1])]

    def leave(ctx):
        return [label("txt_Content", "现在离开将不会获得奖励，确定离开吗？", (0, 40), (500, 160), 32, INK)]

    out = {
        "TheaterStartTC": _popup("TheaterStartTC", "小剧场", texts,
                                 [("btn_Start", "开始", (0, -180), GO, "CloseWindow")]),
        "TheaterSucessTC": _popup("TheaterSucessTC", "挑战成功", success,
                                  [("btn_Back", "领取", (0, -180), GO, "CloseWindow")]),
        "TheaterBackHomeTC": _popup("TheaterBackHomeTC", "提示", leave,
                                    [("btn_Cancel", "取消", (-130, -180), GO, "CloseWindow"),
                                     ("btn_Sure", "离开", (130, -180), STOP, "BackHome")]),
    }
    ctx = scenegen.Ctx()
    # The ribbon's parts are found by name (zhezhao, bg, bg/ball, bg/caidai).
    ribbon = node("TheaterSucessAniTC", [full_rect(), comp(
        "SettlementAniWindow", _uvPlayImage=ctx.ref("ribbon_uv"))], [
        mask(),
        node("bg", [rect((0, 0), (600, 600))], [
            node("ball", [rect((0, 0), (300, 300)), image(sprite=_key("Ball"))]),
            node("caidai", [rect((0, 0), (600, 600)), image(sprite=_key("Ribbon", 0)),
                            comp("PXUvPlay_Image", ctx.id("ribbon_uv"),
                                 uvs=[_key("Ribbon", i) for i in range(2)], duration=0.6,
                                 isAwakePlay=False)])])])
    out["TheaterSucessAniTC"] = scenegen.dumps_template(ribbon)
    return out


def tips_window():
    ctx = scenegen.Ctx()
    panel = node("main", [rect((0, 0), (560, 420)), image([0.98, 0.94, 0.84, 1], raycast=True)], [
        label("txt_Content", "", (0, 60), (480, 200), 32, INK),
        button("btn_Back", "知道了", (0, -130), (220, 80), GO),
        button("btn_Close", "X", (250, 180), (60, 60), STOP)])
    root = node("TheaterTipsWindow", [full_rect(), comp("TheaterTipsWindow")],
                [mask(), panel])
    root["children"][0]["active"] = False
    root["children"][1]["active"] = False
    return scenegen.dumps_template(root)


# ---- pictures --------------------------------------------------------------------

def pictures():
    P = ph.Picture
    out = [P("background", _key(code, "Bg"), "", (400, 240), index=sid)
           for (sid, _, _, _, _, _), code in zip(SCENES, ["DH", "HRB", "HZ", "LS"])]
    out += [P("item", _key("DH", "Item", i), n, SIZE, index=i) for i, n in enumerate(DH_TARGETS)]
    out.append(P("prop", _key("DH", "Spinner"), "飞天", (200, 200), shape="wheel"))
    out += [P("item", _key("HRB", "Item", k), n, (60, 60), index=k) for k, n in enumerate(HRB_KIND)]
    out += [P("prop", b, "", (40, 60), shape="tower", colour=c)
            for b, c in zip(BOTTLES, [(60, 130, 60), (150, 90, 30), (90, 60, 30)])]
    out.append(P("prop", _key("HRB", "Shelf"), "货架", (180, 20)))
    out += [P("prop", _key("HRB", "Belt", i), "", (100, 40), colour=c)
            for i, c in enumerate([(80, 80, 90), (100, 100, 110)])]
    out += [P("item", _key("HZ", "Paper", i), f"诗笺{i + 1}", (120, 160), index=i)
            for i in range(HZ_PAPERS)]
    out.append(P("glow", _key("HZ", "Light"), "", (300, 300)))
    out += [P("item", _key("LS", "Sword", i), f"宝剑{i + 1}", (80, 200), index=i)
            for i in range(XA_SWORDS)]
    out += [P("label", _key("LS", "SwordIcon", i), f"剑{i + 1}", SIZE, index=i)
            for i in range(XA_SWORDS)]
    out += [P("glow", _key("Glow"), "", SIZE), P("ring", _key("Burst"), "", SIZE),
            P("label", _key("AddTime"), "加时", SIZE, index=3),
            P("label", _key("SeeAd"), "广告", (40, 40), index=5),
            P("mark", _key("Found"), "", (40, 40)), P("disc", _key("Dial"), "", (200, 200)),
            P("plain", _key("Hand"), "", (12, 180)), P("disc", _key("Coin"), "", (60, 60),
                                                       colour=(240, 190, 40)),
            P("disc", _key("Ball"), "", (300, 300), colour=(240, 120, 80))]
    out += [P("label", _key("Ribbon", i), "彩带", (300, 300), index=i) for i in range(2)]
    return out


def _write(out, rel, text_):
    os.makedirs(os.path.join(out, os.path.dirname(rel)), exist_ok=True)
    with open(os.path.join(out, rel), "w", encoding="utf-8", newline="\n") as f:
        f.write(text_)
    return rel


def write(out):
    made = [_write(out, os.path.join("content", "scenes", name + ".json"), scene(name))
            for _, name, *_ in SCENES]
    made.append(_write(out, os.path.join("content", "templates", COMMON + ".json"), common_res()))
    made += [_write(out, os.path.join(POPUPS, k + ".json"), v) for k, v in sorted(popups().items())]
    made.append(_write(out, TIPS, tips_window()))
    keys = ph.write_all(pictures(), os.path.join(out, SPRITES))
    made += [os.path.join(SPRITES, k + ".png") for k in keys]
    os.makedirs(os.path.join(out, AUDIO), exist_ok=True)
    wav(os.path.join(out, AUDIO, BGM + ".wav"), 1.0)
    made.append(os.path.join(AUDIO, BGM + ".wav"))
    return made


if __name__ == "__main__":
    run(write)

"""Hangzhou's stage chain up the Leifeng pagoda (slot 6, no giver): five
floors, panels tc_4 to tc_8 (gameIDs 4, the task's first `tcIndex`, then 5
to 8), each floor's stairs opening the next; the pagoda reopens the floor
last reached.

Taps (object names; scene roots unless said; "X" means X/main/content;
panels under Canvas_Panels/SceneGamePanelMananger):
  pagoda_6 opens the floor reached (hidden while slot 4's pop-ups run).
  floor 1, TC_Game4_1_SCBGL_HZ: main/monk_6 (the monk) once, then catch
    main/path/snake_6 as it circles; main/stairs.
  floor 2, TC_Game4_2_SCBGL_HZ: main/sign opens its window main/second:
    main/second/main/lamp_<k> (0 red, 1 yellow, 2 blue) in the order the
    wall's lamps show, yellow red blue yellow yellow blue (a wrong row
    closes it with a toast and empties it; main/second/main/reset empties
    it); the success pop-up, the door opens: main/stairs.
  floor 3, TC_Game4_3_SCBGL_HZ: main/board/btn_Launch sends the four
    crystals out, the last first, onto lines 0 to 3; a crystal tapped on
    its line comes back, and the last back goes out first. Each crystal
    belongs on the line whose socket has its colour: yellow, green, red,
    blue; from the first launch (green, blue, yellow, red) call back blue,
    red, green, yellow and launch again; main/board/stairs.
  floor 4, TC_Game4_4_SCBGL_HZ: main/scholar_6 once, then main/lady_6 or
    main/maid_6 opens the pictures main/second: tap the four differences
    main/second/main/diff_<d>_<k>; the success pop-up; main/stairs.
  floor 5, TC_Game4_5_SCBGL_HZ: main/figures/figure_<k> tapped two at a
    time swap places; every figure over its name wins and souvenir_6 shows
    by the pagoda; close the panel and tap it.
"""
import citylayout
import cityparts as P
from citylayout import at, text, ui

from . import chain_art as ca
from . import config
from . import places
from ._layout import LAYOUT
from .games import DARK, WHITE, hint, tap_image, task, title

_v = citylayout._v
FIRST_STAGE = 4


def _rgb(c, a=1):
    return [v / 255 for v in c] + [a]


def nodes(ctx):
    return [P.tap_element(ctx, "pagoda_6", "pagoda_6", ca.PAGODA, places.PAGODA, (1.2, 1.6)),
            LAYOUT.souvenir(ctx, 6, _v(*places.PAGODA_SOUVENIR)),
            task(ctx, 6, "AT_TaskBase_SCBGL_HZ", 0, {
                "elementContent": ctx.ref("pagoda_6/content"), "tcIndex": FIRST_STAGE},
                giver=False)]


def _stage_giver(ctx, name, sprite, x, y, line=""):
    w, h = 110, 170
    return LAYOUT.panel_element(ctx, name, "AT_TriggerElement_SCBGL_HZ",
                                {"chatStr": line, "elementID": -1}, x, y, w, h, sprite,
                                LAYOUT._panel_marks(w, h))


def _stairs(ctx, key, target=None, method=None, rect=at(230, -240, 120, 120), active=False):
    return tap_image(ctx, f"{key}/stairs", "stairs", rect, ca.STAIRS, target=target,
                     method=method, active=active)


# ---- floor 1 --------------------------------------------------------------------------------

PATH = [(-120, 150), (60, 190), (220, 130), (250, 0), (160, -110), (-20, -130),
        (-180, -70), (-220, 60)]


def floor1(ctx):
    key = "tc_4"
    markers = [ui(f"p_{k}", None, None, at(x, y, 10, 10), node_id=ctx.id(f"{key}/p{k}"))
               for k, (x, y) in enumerate(PATH)]
    snake = LAYOUT.panel_element(ctx, "snake_6", "AT_TaskItem", config.item_fields("小白蛇"),
                                 PATH[0][0], PATH[0][1], 80, 80, LAYOUT.art.item("小白蛇"),
                                 active=False)
    path = ui("path", None, markers + [snake], at(40, 60, 520, 400))
    finial = P.image(ctx, f"{key}/finial", "finial", ca.FINIAL, at(60, 80, 110, 110),
                     active=False)
    kids = [title("雷峰塔·一层：抓住乱窜的小白蛇"), path, finial,
            _stage_giver(ctx, "monk_6", ca.MONK, -230, -210),
            _stairs(ctx, key, ctx.ref(key), "ClickStairs")]
    return LAYOUT.panel_shell(ctx, key, "TC_Game4_1_SCBGL_HZ", {
        "gameID": FIRST_STAGE, "aT_TaskBase_SCBGL_HZ": ctx.ref("task_6"),
        "triggerEle": ctx.ref("monk_6"), "taskItem": ctx.ref("snake_6"),
        "feitou": ctx.ref(f"{key}/finial#node"), "stairs": ctx.ref(f"{key}/stairs"),
        "posTran": [ctx.ref(f"{key}/p{k}") for k in range(len(PATH))]}, kids,
        tap_elements=True)


# ---- floor 2 --------------------------------------------------------------------------------

ANSWER = [1, 0, 2, 1, 1, 2]


def _second_shell(ctx, key, comp, body):
    """A second window over a floor's panel: the component on its node, the
    mask and the body (with its close button) below it, both hidden."""
    close = P.button(ctx, f"{key}/close", "btn_Close", at(250, 200, 70, 70), None,
                     (0.6, 0.2, 0.1, 1), ctx.ref(key), "CloseWindow", "X")
    mask = ui("zhezhao", [{"type": "Image", "fields": {"color": [0, 0, 0, 0.5],
                                                        "raycastTarget": True}}],
              active=False, node_id=ctx.id(f"{key}/zhezhao"))
    main = ui("main", [{"type": "Image", "fields": {"color": [0.98, 0.95, 0.88, 1],
                                                    "raycastTarget": True,
                                                    "sprite": LAYOUT.art.PANEL}}],
              body + [close], at(0, 0, 600, 480), active=False, node_id=ctx.id(f"{key}/main"))
    comp = dict(comp)
    comp["id"] = ctx.id(key)
    comp["fields"] = dict(comp["fields"], obj_Main=ctx.ref(f"{key}/main"),
                          obj_Zhezhao=ctx.ref(f"{key}/zhezhao"),
                          obj_Close=ctx.ref(f"{key}/close"))
    return ui("second", [comp], [mask, main])


def floor2(ctx):
    key, wkey = "tc_5", "tc_5/second"
    lamps = []
    for k in range(3):
        light = P.image(ctx, f"{wkey}/light{k}", "light", ca.GLOW, at(0, 0, 110, 110),
                        colour=(1, 1, 0.8, 0))
        lamps.append(tap_image(ctx, f"{wkey}/lamp{k}", f"lamp_{k}", at(-150 + 150 * k, 60, 90, 90),
                               ca.LAMPS[k], children=[light]))
    slots = [P.image(ctx, f"{wkey}/slot{k}", f"slot_{k}", ca.EMPTY, at(-200 + 80 * k, -80, 60, 60))
             for k in range(6)]
    reset = tap_image(ctx, f"{wkey}/reset", "reset", at(0, -180, 150, 60), None,
                      (0.55, 0.4, 0.3, 1), words="重来")
    second = _second_shell(ctx, wkey, {"type": "TC_Game4_2_SecondTc_SCBGL_HZ", "fields": {
        "images": [ctx.ref(f"{wkey}/light{k}") for k in range(3)],
        "diImgs": [ctx.ref(f"{wkey}/lamp{k}/img") for k in range(3)],
        "slots": [ctx.ref(f"{wkey}/slot{k}") for k in range(6)],
        "spriteColor": list(ca.LIT), "sprite_Start": ca.EMPTY,
        "reset_Button": ctx.ref(f"{wkey}/reset/btn"), "buttonPaizi": ctx.ref(f"{key}/sign/btn"),
        "buttonStairs": ctx.ref(f"{key}/stairs/btn"), "door": ctx.ref(f"{key}/door#node"),
        "jiantou": ctx.ref(f"{key}/arrow#node"), "tC_Game4_2_SCBGL_HZ": ctx.ref(key)}},
        [hint("点亮彩灯，照塔壁上的顺序", 180)] + lamps + slots + [reset])
    wall = [P.image(ctx, f"{key}/wall{k}", f"wall_{k}", ca.LIT[c], at(-200 + 80 * k, 230, 50, 50))
            for k, c in enumerate(ANSWER)]
    sign = tap_image(ctx, f"{key}/sign", "sign", at(0, 120, 220, 90), ca.SIGN)
    stairs = _stairs(ctx, key, rect=at(0, -150, 140, 140), active=True)
    door = P.image(ctx, f"{key}/door", "door", ca.DOOR, at(0, -150, 140, 140), raycast=True)
    arrow = P.image(ctx, f"{key}/arrow", "arrow", ca.ARROW, at(120, -150, 80, 60), active=False)
    kids = [title("雷峰塔·二层：塔壁上的彩灯"), ui("wall", None, wall, at(0, 0, 600, 80)),
            sign, stairs, door, arrow, second]
    return LAYOUT.panel_shell(ctx, key, "TC_Game4_2_SCBGL_HZ", {
        "gameID": 5, "aT_TaskBase_SCBGL_HZ": ctx.ref("task_6"),
        "tC_Game4_2_SecondTc_SCBGL_HZ": ctx.ref(wkey)}, kids)


# ---- floor 3 --------------------------------------------------------------------------------

LINE_ENDS = [(-240, 215), (-80, 215), (80, 215), (240, 215)]
LAUNCHER = (0, -110)
RESTS = [(-210, -215), (-70, -215), (70, -215), (210, -215)]
# The crystal each line wants, line by line (the tags' order).
WANTED = [1, 3, 0, 2]


def _line_points(i):
    (x, y), (lx, ly) = LINE_ENDS[i], LAUNCHER
    return [(lx, ly), ((lx + x) / 2, (ly + y) / 2), (x, y)]


def floor3(ctx):
    key = "tc_6"
    points, tracks, sockets = [], [], []
    for i in range(4):
        for j, (x, y) in enumerate(_line_points(i)):
            points.append(ui(f"line{i}_{j}", None, None, at(x, y, 10, 10),
                             node_id=ctx.id(f"{key}/line{i}_{j}")))
        for t in range(1, 6):
            (x0, y0), (x1, y1) = LAUNCHER, LINE_ENDS[i]
            tracks.append(P.image(ctx, f"{key}/track{i}_{t}", f"track_{i}_{t}", ca.TRACK,
                                  at(x0 + (x1 - x0) * t / 6, y0 + (y1 - y0) * t / 6, 12, 12),
                                  colour=(0.6, 0.55, 0.5, 1)))
        sockets.append(P.image(ctx, f"{key}/socket{i}", f"socket_{i}", ca.SOCKETS[i],
                               at(*LINE_ENDS[i], 96, 96),
                               colour=_rgb(ca.CRYSTAL_COLOURS[WANTED[i]])))
    rests = [ui(f"rest_{k}", None, None, at(x, y, 10, 10), node_id=ctx.id(f"{key}/rest{k}"))
             for k, (x, y) in enumerate(RESTS)]
    crystals = []
    for k, (x, y) in enumerate(RESTS):
        ck = f"{key}/crystal{k}"
        crystals.append(ui(f"crystal_{k}", [
            {"type": "Image", "fields": {"color": list(WHITE), "raycastTarget": True,
                                         "sprite": ca.CRYSTALS[k]}},
            {"type": "Button", "id": ctx.id(ck + "/btn"), "fields": {"interactable": False}},
            {"type": "TCSup_Game4_3_SCBGL_HZ", "id": ctx.id(ck + "/tag")}],
            rect=at(x, y, 80, 80), node_id=ctx.id(ck)))
    launch = tap_image(ctx, f"{key}/launch", "btn_Launch", at(0, -305, 160, 70), ca.LAUNCH,
                       target=ctx.ref(key), method="Z_ClickBigButton")
    stairs = _stairs(ctx, key, ctx.ref(key), "Z_ClickStairs", at(250, -295, 100, 100))
    board = ui("board", None, tracks + sockets + points + rests + crystals + [launch, stairs],
               at(0, 0, 640, 700))
    kids = [title("雷峰塔·三层：把水晶送到同色的凹槽"), board]
    return LAYOUT.panel_shell(ctx, key, "TC_Game4_3_SCBGL_HZ", {
        "gameID": 6, "aT_TaskBase_SCBGL_HZ": ctx.ref("task_6"),
        "crystalTran": [ctx.ref(f"{key}/crystal{k}") for k in range(4)],
        "caystalButton": [ctx.ref(f"{key}/crystal{k}/btn") for k in range(4)],
        "linePos": [ctx.ref(f"{key}/line{i}_{j}") for i in range(4) for j in range(3)],
        "linePos_Back": [ctx.ref(f"{key}/rest{k}") for k in range(4)],
        "tCSup": [ctx.ref(f"{key}/crystal{k}/tag") for k in WANTED],
        "bigButtonImg": ctx.ref(f"{key}/launch/img"), "stairs": ctx.ref(f"{key}/stairs")},
        kids)


# ---- floor 4 --------------------------------------------------------------------------------

# The differences, by the spots where the two pictures differ: (x, y) in a
# picture and the colours on its left and right; difference 2 is a pair of
# spots, so four tap areas.
DIFFERENCES = [[((-60, 80), 0, 1)], [((60, 20), 2, 3)],
               [((-70, -40), 4, 5), ((70, -100), 4, 5)], [((0, -60), 3, 0)]]
PICTURE_XS = (-140, 140)
DIFF_METHODS = ["Z_ClickDifferentPointZero", "Z_ClickDifferentPointOne",
                "Z_ClickDifferentPointTwo", "Z_ClickDifferentPointThree"]


def floor4(ctx):
    key, wkey = "tc_7", "tc_7/second"
    pictures, areas = [], {d: [] for d in range(4)}
    for side, px in enumerate(PICTURE_XS):
        spots = []
        for d, diff in enumerate(DIFFERENCES):
            for s, ((x, y), left, right) in enumerate(diff):
                k = len(areas[d])
                name = f"diff_{d}_{k}"
                spots.append(tap_image(ctx, f"{wkey}/diff{d}_{k}", name, at(x, y, 50, 50),
                                       ca.SPOTS[left if side == 0 else right],
                                       target=ctx.ref(wkey), method=DIFF_METHODS[d]))
                areas[d].append(ctx.ref(f"{wkey}/diff{d}_{k}/img"))
        pictures.append(P.image(ctx, f"{wkey}/picture{side}", f"picture_{side}", ca.PICTURE,
                                at(px, -20, 250, 300), children=spots))
    rings = [P.image(ctx, f"{wkey}/ring{k}", f"ring_{k}", ca.RING, at(0, 0, 70, 70),
                     colour=(0.95, 0.2, 0.2, 1)) for k in range(10)]
    for r in rings:
        r["components"][1]["fields"].update({"type": 3, "fillMethod": 4, "fillAmount": 0})
    second = _second_shell(ctx, wkey, {"type": "TC_Game4_4_SecondTc_SCBGL_HZ", "fields": {
        "tC_Game4_4_SCBGL_HZ": ctx.ref(key),
        "guangxiao": [ctx.ref(f"{wkey}/ring{k}") for k in range(10)],
        "buttonImgZero": areas[0], "buttonImgOne": areas[1], "buttonImgTwo": areas[2],
        "buttonImgThree": areas[3]}},
        [hint("找出两幅画的四处不同", 180)] + pictures + rings)
    lady = LAYOUT.panel_element(ctx, "lady_6", "ChatElement",
                                {"chatStr": "这两幅画，哪里不一样呢？", "elementID": -1},
                                40, -150, 110, 170, ca.LADY)
    maid = LAYOUT.panel_element(ctx, "maid_6", "ChatElement",
                                {"chatStr": "姐姐的画被人动过手脚！", "elementID": -1},
                                190, -150, 110, 170, ca.MAID)
    stairs = _stairs(ctx, key, ctx.ref(key), "Z_ClickStairs", at(240, 120, 120, 120))
    kids = [title("雷峰塔·四层：画中的不同"),
            _stage_giver(ctx, "scholar_6", ca.SCHOLAR, -220, -150), lady, maid, stairs, second]
    return LAYOUT.panel_shell(ctx, key, "TC_Game4_4_SCBGL_HZ", {
        "gameID": 7, "aT_TaskBase_SCBGL_HZ": ctx.ref("task_6"), "_SecondTc": ctx.ref(wkey),
        "triggerEle": ctx.ref("scholar_6"),
        "bainiangzi": [ctx.ref("lady_6"), ctx.ref("maid_6")],
        "staris": ctx.ref(f"{key}/stairs")}, kids, tap_elements=True)


# ---- floor 5 --------------------------------------------------------------------------------

FIGURE_XS = [-240, -120, 0, 120, 240]


def floor5(ctx):
    key = "tc_8"
    figures = []
    for k, x in enumerate(FIGURE_XS):
        node = tap_image(ctx, f"{key}/figure{k}", f"figure_{k}", at(x, 40, 100, 160),
                         ca.FIGURES[k])
        node["scale"] = [0.6, 0.6, 1]
        figures.append(node)
    labels = [P.image(ctx, f"{key}/place{k}", f"place_{k}", ca.PLACES[k], at(x, -60, 100, 50))
              for k, x in enumerate(FIGURE_XS)]
    kids = [title("雷峰塔·五层：让每个人站到自己的名字上"),
            ui("places", None, labels, at(0, 0, 640, 200)),
            ui("figures", None, figures, at(0, 0, 640, 200))]
    return LAYOUT.panel_shell(ctx, key, "TC_Game4_5_SCBGL_HZ", {
        "gameID": 8, "aT_TaskBase_SCBGL_HZ": ctx.ref("task_6"),
        "fivePersonImgs": [ctx.ref(f"{key}/figure{k}/img") for k in range(5)]}, kids)


def panel_nodes(ctx):
    return [floor1(ctx), floor2(ctx), floor3(ctx), floor4(ctx), floor5(ctx)]

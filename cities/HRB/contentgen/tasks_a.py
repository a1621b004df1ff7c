"""Harbin: the growing flower (slot 11), the number grid (slot 1, panel tc_0,
gameID 0), the paper-cut pairs (slot 5, panel tc_1, gameID 1) and the
picture swap (slot 10, panel tc_2, gameID 2) with its door openers. None of
these tasks has a giver.

Taps (object names):
  flower: HRB_QiCaiHua/main/content grows it one stage a visit; the tap on
    the fourth visit brings the bloom and, 0.5 s later, souvenir_11.
  number grid: HRB_MoFangMen/main/content opens the door, a second tap opens
    tc_0; in it main/zhuzi (the pillar) starts; 3.5 s later the tiles
    main/grid/zi_<cell> swap two at a time (cell 0-8 row-major, tile i starts
    as i + 1). The left column must make 15, the right 14, the top row 13
    and the bottom row 17, e.g. 1 9 3 / 6 5 4 / 8 2 7; then souvenir_1 shows
    in the panel 2 s later. main/btn_Skip skips by ad.
  paper-cut pairs: HRB_XinChunMen/main/content opens tc_1; main/btn_JianZhi
    opens the window main/jzxxl; its tiles main/jzxxl/main/jz_<i>/jianzi_zi
    clear in pairs of equal imageCount (PAIRS below); after the tenth pair the
    success pop-up (3 s), then the window closes and souvenir_5 shows in the
    panel.
  picture swap: HRB_XiaoDianMen/main/content opens tc_2 and lifts its cover;
    main/board/tu_<k> swap two at a time until piece k shows picture k; the
    success pop-up (3 s), then the panel closes and souvenir_10 shows by the
    opener. main/btn_Skip skips by ad; the close button lowers the cover.
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import art, tasks_a_art as ta
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
SKIP = [0.93, 0.55, 0.2, 1]

FLOWER_POS, FLOWER_SOUVENIR = (-7.5, 0.5), (-7.5, 1.7)
DOOR_POS = (-11.25, -3)
XINCHUN_POS = (3.75, -3)
XDMT_POS, XDMT_SOUVENIR = (11.25, 0.5), (11.25, 1.9)

# The paper-cut tiles' picture numbers, by tile: each number twice.
PAIRS = [0, 3, 7, 1, 5, 2, 9, 4, 8, 6, 5, 1, 6, 0, 3, 8, 2, 7, 9, 4]


def _task(ctx, slot, type_, fields=None):
    return task(ctx, slot, type_, fields, giver=False)


def _opener(ctx, name, node_name, sprite, pos, size, comp, extra_main=()):
    node = citylayout.world_element(ctx, name, node_name, sprite, pos, size,
                                    {"type": "IElmement", "id": ctx.id(name)},
                                    extra_main=extra_main)
    node["components"].append(comp)
    return node


def _skip(ctx, key, method, rect):
    return button("btn_Skip", rect, SKIP, ctx.ref(key), method, "看广告跳过",
                  node_id=ctx.id(key + "/skip"), active=False)


# ---- the growing flower --------------------------------------------------------------

def flower_nodes(ctx):
    stages = [citylayout.sprite_node(ctx, f"qcllz/hua_{i}", f"hua_{i}", key, (1, 1, 1, 1),
                                     (0, 0.7), order=11, active=False)
              for i, key in enumerate(ta.FLOWER)]
    flower = citylayout.world_element(ctx, "qcllz", "HRB_QiCaiHua", ta.FLOWER_TAP, FLOWER_POS,
                                      (1, 1), extra_main=stages)
    task = _task(ctx, 11, "AT_Task11_QCLLZ_HRB", {
        "huaState": [ctx.ref(f"qcllz/hua_{i}") for i in range(5)],
        "element": ctx.ref("qcllz/content")})
    return [flower, LAYOUT.souvenir(ctx, 11, _v(*FLOWER_SOUVENIR)), task]


# ---- the number grid -----------------------------------------------------------------

GRID_X, GRID_Y = [-130, 0, 130], [170, 50, -70]
# Left column, right column, top row, bottom row: (x, y, w, h) of each glow.
LINE_GLOWS = [(-130, 50, 124, 370), (130, 50, 124, 370), (0, 170, 384, 124), (0, -70, 384, 124)]
TARGET_LABELS = [("15", -130, -150), ("14", 130, -150), ("13", 235, 170), ("17", 235, -70)]


def number_grid_nodes(ctx):
    door = citylayout.world_element(ctx, "mnd_door", "HRB_MoFangMen", ta.DOOR, DOOR_POS, (1.2, 1.6), {
        "type": "AT_Task1_OpenDoor_HRB", "id": ctx.id("mnd_door"),
        "fields": {"gameID": 0, "sprite_Open": ta.DOOR_OPEN, "element": ctx.ref("mnd_door/content")}})
    return [door, _task(ctx, 1, "AT_Task1_MNH_HRB")]


def number_grid_panel(ctx):
    key = "tc_0"
    glows = [ui(f"guang_{k}", [image([1, 0.9, 0.3, 0.5], sprite=ta.LINE_GLOW)], rect=at(x, y, w, h),
                active=False, node_id=ctx.id(f"{key}/glow{k}"))
             for k, (x, y, w, h) in enumerate(LINE_GLOWS)]
    tiles = []
    for cell in range(9):
        x, y = GRID_X[cell % 3], GRID_Y[cell // 3]
        tiles.append(ui(f"zi_{cell}", [image([0.95, 0.92, 0.85, 1], True),
                                       {"type": "Button"},
                                       {"type": "TC_Game0_MND_ZiControl_HRB",
                                        "id": ctx.id(f"{key}/zi{cell}")}],
                        [ui("zi", [image([0, 1, 1, 1], sprite=ta.NUMBERS[cell])],
                            rect=at(0, 0, 100, 100))], rect=at(x, y, 110, 110)))
    grid = ui("grid", [{"type": "UiGroup", "id": ctx.id(f"{key}/grid"),
                        "fields": {"alpha": 0, "interactable": False}}], glows + tiles)
    targets = ui("targets", [{"type": "UiGroup", "id": ctx.id(f"{key}/targets"),
                              "fields": {"alpha": 0}}],
                 [ui(f"mubiao_{k}", [text(t, 40, (0.7, 0.15, 0.1, 1))], rect=at(x, y, 80, 60))
                  for k, (t, x, y) in enumerate(TARGET_LABELS)])
    pillar_img = image([1, 1, 1, 1], True, ta.PILLAR)
    pillar_img["id"] = ctx.id(f"{key}/pillar")
    pillar = ui("zhuzi", [pillar_img, {"type": "Button", "fields": {"onClick": [
        {"target": ctx.ref(key), "method": "Z_BtnClick_GameStart"}]}}], rect=at(0, 40, 160, 260))
    kids = [citylayout.title("点柱子开始：让四条线的和等于目标", size=28, color=DARK, width=560),
            ui("result", [image([1, 1, 1, 1], sprite=ta.RESULT)], rect=at(0, 60, 200, 200),
               node_id=ctx.id(f"{key}/result")),
            grid, pillar, targets,
            LAYOUT.panel_element(ctx, "souvenir_1", "AT_CollectElement", {"sprites_guang": []},
                                 235, 60, 100, 100, art.souvenir(1)),
            _skip(ctx, key, "Z_BtnClick_Adv", at(220, -300, 200, 64))]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_MND_HRB", {
        "gameID": 0, "zis": [ctx.ref(f"{key}/zi{c}") for c in range(9)],
        "srites_zi": list(ta.NUMBERS), "groups_zi": ctx.ref(f"{key}/grid"),
        "canvas_resultOne": ctx.ref(f"{key}/targets"), "obj_Result": ctx.ref(f"{key}/result"),
        "img_Zhuzi": ctx.ref(f"{key}/pillar"),
        "obj_GuangRes1": [ctx.ref(f"{key}/glow{k}") for k in range(4)],
        "skipButton": ctx.ref(key + "/skip"), "aT_Task1_MNH_HRB": ctx.ref("task_1")},
        kids, tap_elements=True)


# ---- the paper-cut pairs -------------------------------------------------------------

def paper_cut_nodes(ctx):
    opener = _opener(ctx, "xinchun", "HRB_XinChunMen", ta.XINCHUN, XINCHUN_POS, (1.4, 1.4), {
        "type": "AT_OpenXinChunDoor_HRB", "id": ctx.id("xinchun/opener"),
        "fields": {"gameID": 1, "isOnlyOpenOnce": False}})
    return [opener, _task(ctx, 5, "AT_Task5_FZJZ_HRB")]


def _pairs_window(ctx, key):
    jz = key + "/jz"
    tiles = []
    for i, n in enumerate(PAIRS):
        x, y = -240 + 120 * (i % 5), 180 - 120 * (i // 5)
        tiles.append(ui(f"jz_{i}", [{"type": "TC_Game1_FZJZ_JZXXL_ZiControl_HRB",
                                     "id": ctx.id(f"{jz}{i}"), "fields": {"imageCount": n}}],
                        [ui("jianzi_zi", [image([1, 1, 1, 1], True, ta.PAPER_BACK),
                                          {"type": "Button"}], rect=at(0, 0, 100, 100))],
                        rect=at(x, y, 100, 100)))
    close = button("btn_Close", at(290, 270, 70, 70), [0.6, 0.2, 0.1, 1], ctx.ref(jz),
                   "CloseWindow", "X", node_id=ctx.id(jz + "/close"))
    mask = ui("zhezhao", [image([0, 0, 0, 0.5], True)], rect=at(0, 0, 2400, 2400), active=False,
              node_id=ctx.id(jz + "/mask"))
    body = ui("main", [image([0.99, 0.96, 0.9, 1], True, art.PANEL)], tiles + [close],
              at(0, 0, 640, 600), active=False, node_id=ctx.id(jz + "/main"))
    return ui("jzxxl", [{"type": "TC_Game1_FZJZ_JZXXL_HRB", "id": ctx.id(jz), "fields": {
        "obj_Main": ctx.ref(jz + "/main"), "obj_Zhezhao": ctx.ref(jz + "/mask"),
        "obj_Close": ctx.ref(jz + "/close"), "zis": [ctx.ref(f"{jz}{i}") for i in range(len(PAIRS))],
        "fzjz_TC": ctx.ref(key), "sprite_zis": list(ta.PAPER_CUTS)}}], [mask, body])


def paper_cut_panel(ctx):
    key = "tc_1"
    jianzhi = button("btn_JianZhi", at(0, -60, 240, 90), [0.85, 0.3, 0.25, 1], ctx.ref(key),
                     "Z_Btnclick_OpenWindow", "剪纸", comp_id=ctx.id(key + "/jianzhi"))
    kids = [citylayout.title("剪纸连连看：找出两张一样的剪纸", size=28, color=DARK, width=560),
            jianzhi,
            LAYOUT.panel_element(ctx, "souvenir_5", "AT_CollectElement", {"sprites_guang": []},
                                 0, 150, 100, 100, art.souvenir(5))]
    panel = LAYOUT.panel_shell(ctx, key, "TC_Game1_FZJZ_HRB", {
        "gameID": 1, "gameJZ": ctx.ref(key + "/jz"), "control": ctx.ref(key + "/chat"),
        "button_jianzhi": ctx.ref(key + "/jianzhi"), "aT_Task5_FZJZ_HRB": ctx.ref("task_5"),
        "aT_Task13_BLG_HRB": ctx.ref("task_13")}, kids, tap_elements=True)
    # The scene's openers answer no taps while the window shows.
    panel["components"].append({"type": "TC_ChatControl", "id": ctx.id(key + "/chat"), "fields": {
        "chatEle": [], "ele": [ctx.ref(f"{n}/content") for n in ("mnd_door", "xinchun", "xdmt",
                                                                  "qcllz")]}})
    # The window lies over the panel's own close button.
    body = panel["children"][1]
    body["children"].append(_pairs_window(ctx, key))
    return panel


# ---- the picture swap ----------------------------------------------------------------

def picture_swap_nodes(ctx):
    cover = citylayout.sprite_node(ctx, "xdmt/cover", "zhedang", ta.COVER, (0.45, 0.35, 0.3, 1),
                                   order=12, scale=(1.4, 1.0))
    opener = _opener(ctx, "xdmt", "HRB_XiaoDianMen", ta.XDMT, XDMT_POS, (1.4, 1.4), {
        "type": "AT_OpenXDMT_HRB", "id": ctx.id("xdmt/opener"),
        "fields": {"gameID": 2, "isOnlyOpenOnce": False, "trans_Zhedang": ctx.ref("xdmt/cover")}},
        extra_main=[cover])
    return [opener, LAYOUT.souvenir(ctx, 10, _v(*XDMT_SOUVENIR)),
            _task(ctx, 10, "AT_Task10_XDMT_HRB")]


def picture_swap_panel(ctx):
    key = "tc_2"
    pieces = []
    for k in range(9):
        x, y = -150 + 150 * (k % 3), 170 - 150 * (k // 3)
        img = image([1, 1, 1, 1], True, ta.PIECES[k])
        img["id"] = ctx.id(f"{key}/tu{k}/img")
        select = ui("select", [image([1, 0.85, 0.2, 1], sprite=ta.SELECT)], rect=at(0, 0, 150, 150),
                    active=False, node_id=ctx.id(f"{key}/tu{k}/select"))
        pieces.append(ui(f"tu_{k}", [img, {"type": "Button", "id": ctx.id(f"{key}/tu{k}/btn")},
                                     {"type": "TC_Game2_Tu_HRB", "id": ctx.id(f"{key}/tu{k}"),
                                      "fields": {"img_di": ctx.ref(f"{key}/tu{k}/img"),
                                                 "btn_di": ctx.ref(f"{key}/tu{k}/btn"),
                                                 "obj_CLickEddect": ctx.ref(f"{key}/tu{k}/select")}}],
                         [select], rect=at(x, y, 140, 140)))
    kids = [citylayout.title("把门头的图拼完整", color=DARK, width=500),
            ui("board", None, pieces, rect=at(0, 0, 460, 460)),
            _skip(ctx, key, "OnClickSkipButton", at(0, -290, 220, 70))]
    panel = LAYOUT.panel_shell(ctx, key, "TC_Game2_SDMT_HRB", {
        "gameID": 2, "pintus": [ctx.ref(f"{key}/tu{k}") for k in range(9)],
        "sprite": list(ta.PIECES), "aT_Task10_XDMT_HRB": ctx.ref("task_10"),
        "btn_Adv": ctx.ref(key + "/skip")}, kids)
    # Closing the panel lowers the opener's cover again.
    close = panel["children"][1]["children"][-1]
    for comp in close["components"]:
        if comp["type"] == "Button":
            comp["fields"]["onClick"].append({"target": ctx.ref("xdmt/opener"),
                                              "method": "Z_BtnClick_MoveDown"})
    return panel


def nodes(ctx):
    return flower_nodes(ctx) + number_grid_nodes(ctx) + paper_cut_nodes(ctx) + picture_swap_nodes(ctx)


def panel_nodes(ctx):
    return [number_grid_panel(ctx), paper_cut_panel(ctx), picture_swap_panel(ctx)]

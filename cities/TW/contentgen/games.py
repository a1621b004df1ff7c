"""Taiwan's games: the odd-one-out (slot 0, no giver, panel tc_0, gameID 0),
the dials (slot 1, panel tc_1), the one-stroke path (slot 3, no giver,
panel tc_2) and the digit lock (slot 5, panel tc_3).

Taps (object names; scene roots unless said; "X" means X/main/content;
panels under Canvas_Panels/SceneGamePanelMananger):
  odd-one-out (slot 0): gelou_0 opens Game0_ZBT_Control_TW until slot 0's
    souvenir is taken; after the 0.6 s count-in press the odd card of
    main/cards/card_0..3 (one of another category than the other three)
    five times within 30 s; a wrong card or the clock loses (retry or give
    up). The success pop-up (3 s) closes the panel; souvenir_0 shows at
    its place below the pavilion 1 s later. main/btn_Skip skips by ad.
  dials (slot 1): sjgl_1 opens Game1_SJGL_Control_TW at any time; its
    main/giver_1 gives the task; each press of main/dials/dial_<k> steps
    that dial (four states); all five at state 3 (酉) complete the task at
    once; the panel cannot close until giver_1 (in it) has handed over
    souvenir_1.
  path (slot 3): djcb_3 opens Game2_DJCB_Control_TW until slot 3's souvenir
    is taken; press main/nodes/node_<k> for k = 4, 0, 1, 5, 6, 2, 3, 7
    (links are one-way); the success pop-up closes the panel and
    souvenir_3 shows below the slabs 1 s later. A dead end loses.
  lock (slot 5): giver_5 gives the task; then ezjzw_5 opens
    Game3_EZJZW_Control_TW: press main/wheels/wheel_0 four times, wheel_2
    seven times (the note says 4 0 7), then main/btn_Confirm; the success
    pop-up closes the panel; giver_5, then souvenir_5.
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import games_art as ga
from . import places
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]


def _opener(ctx, name, sprite, pos):
    return citylayout.world_element(ctx, name, name, sprite, pos, (1.0, 1.0),
                                    {"type": "IElmement", "id": ctx.id(name)})


def _skip(ctx, key, method, y=-300, active=False):
    return citylayout.skip_button(ctx, key, method, x=0, y=y, active=active, size=(220, 70))


def _button_comp(ctx, name):
    return {"type": "Button", "id": ctx.id(name)}


# ---- the odd-one-out (slot 0) ----------------------------------------------------------------

CARD_XS = [-225, -75, 75, 225]


def odd_nodes(ctx):
    return [_opener(ctx, "gelou_0", ga.PAVILION, places.PAVILION),
            LAYOUT.world_souvenir(ctx, 0, places.SOUVENIR_0),
            citylayout.point(ctx, "endPos_0", _v(*places.SOUVENIR_0)),
            task(ctx, 0, "AT_Task0_HHMPG_TW", {"endPos": ctx.ref("endPos_0"),
                                               "ele_GeLou": ctx.ref("gelou_0/content")},
                 giver=False)]


def _card(ctx, key, k):
    ck = f"{key}/card_{k}"
    w, h = ga.CARD_SIZE

    def mark(name, sprite):
        return ui(name, [citylayout.with_id(image(WHITE, sprite=sprite, extra={
            "type": 3, "fillMethod": 1, "fillAmount": 0}), ctx.id(f"{ck}/{name}"))],
            rect=at(w / 2 - 20, h / 2 - 20, 50, 50))
    icon = ui("icon", [citylayout.with_id(image(WHITE, sprite=ga.CARDS[0][k]), ctx.id(ck + "/icon"))],
              rect=at(0, 0, w, h))
    fields = {"group": ctx.ref(ck + "/group"), "img_SpriteIcon": ctx.ref(ck + "/icon"),
              "img_Right": ctx.ref(ck + "/right"), "img_Wrong": ctx.ref(ck + "/wrong"),
              "btn_CLick": ctx.ref(ck + "/btn"), "index": k}
    return ui(f"card_{k}", [image(CLEAR, True), _button_comp(ctx, ck + "/btn"),
                            {"type": "UiGroup", "id": ctx.id(ck + "/group")},
                            {"type": "Game0_ZBT_Item_TW", "id": ctx.id(ck), "fields": fields}],
              [icon, mark("right", ga.RIGHT), mark("wrong", ga.WRONG)],
              rect=at(CARD_XS[k], 40, w + 20, h + 20))


def odd_panel(ctx):
    key = "tc_0"
    cards = [_card(ctx, key, k) for k in range(4)]
    clock = ui("time", [citylayout.with_id(text("0:30", 40, DARK), ctx.id(key + "/time"))],
               rect=at(0, 200, 200, 60))
    kids = [citylayout.title("找出和其他三张不同类的那一张"), clock, ui("cards", None, cards),
            _skip(ctx, key, "Z_BtnCLick_Skip")]
    types = [{"typeName": name, "sps": keys} for (name, _, _), keys in
             zip(ga.CATEGORIES, ga.CARDS)]
    return LAYOUT.panel_shell(ctx, key, "Game0_ZBT_Control_TW", {
        "gameID": 0, "task": ctx.ref("task_0"), "txt_Time": ctx.ref(key + "/time"),
        "item": [ctx.ref(f"{key}/card_{k}") for k in range(4)],
        "skipButton": ctx.ref(key + "/skip"), "type": types}, kids)


# ---- the dials (slot 1) -----------------------------------------------------------------------

DIAL_XS = [-240, -120, 0, 120, 240]
# The dials' first pictures as the scene shows them before the first opening.
DIAL_LOOK = [0, 1, 2, 0, 1]


def dial_nodes(ctx):
    return [_opener(ctx, "sjgl_1", ga.DIALS, places.DIALS),
            LAYOUT.world_souvenir(ctx, 1, (places.DIALS[0], places.DIALS[1] - 1.4), top=True),
            task(ctx, 1, "AT_Task1_SJGL_TW", {"ele_SJGL": ctx.ref("sjgl_1/content"),
                                              "gameTC": ctx.ref("tc_1")})]


def dial_panel(ctx):
    key = "tc_1"
    dials = []
    for k, x in enumerate(DIAL_XS):
        dk = f"{key}/dial_{k}"
        dials.append(ui(f"dial_{k}", [
            citylayout.with_id(image(WHITE, True, ga.DIAL_STATES[DIAL_LOOK[k]]), ctx.id(dk + "/img")),
            _button_comp(ctx, dk + "/btn"),
            {"type": "Game1_SJGL_Item_TW", "id": ctx.id(dk),
             "fields": {"img_Icon": ctx.ref(dk + "/img"), "btn_Icon": ctx.ref(dk + "/btn"),
                        "index": k}}], rect=at(x, 60, 100, 100)))
    hint = ui("hint", [text("把五个转盘都拨到“酉”", 26, DARK)], rect=at(0, 200, 600, 40))
    kids = [citylayout.title("时间轨迹"), hint, ui("dials", None, dials),
            LAYOUT.panel_giver(ctx, 1, -230, -200)]
    return LAYOUT.panel_shell(ctx, key, "Game1_SJGL_Control_TW", {
        "gameID": 1, "task": ctx.ref("task_1"),
        "item": [ctx.ref(f"{key}/dial_{k}") for k in range(5)],
        "type": [{"sps": list(ga.DIAL_STATES)} for _ in range(5)]}, kids, tap_elements=True)


# ---- the one-stroke path (slot 3) -------------------------------------------------------------

NODE_AT = [(-240, 120), (-80, 120), (80, 120), (240, 120),
           (-240, -100), (-80, -100), (80, -100), (240, -100)]
# One-way links; the one path through all is 4 0 1 5 6 2 3 7.
LINKS = [[1, 4], [2, 5], [3], [7], [0, 5], [6], [2, 7], []]
PATH = [4, 0, 1, 5, 6, 2, 3, 7]


def path_nodes(ctx):
    return [_opener(ctx, "djcb_3", ga.PATH, places.PATH),
            LAYOUT.world_souvenir(ctx, 3, places.SOUVENIR_3),
            citylayout.point(ctx, "endPos_3", _v(*places.SOUVENIR_3)),
            task(ctx, 3, "AT_Task3_DJCB_TW", {"endPos": ctx.ref("endPos_3"),
                                              "ele": ctx.ref("djcb_3/content")}, giver=False)]


def _link(a, b):
    (xa, ya), (xb, yb) = NODE_AT[a], NODE_AT[b]
    horizontal = ya == yb
    w, h = (abs(xb - xa), 10) if horizontal else (10, abs(yb - ya))
    return ui(f"link_{a}_{b}", [image([0.55, 0.45, 0.35, 1], sprite=ga.LINK)],
              rect=at((xa + xb) / 2, (ya + yb) / 2, w, h))


def path_panel(ctx):
    key = "tc_2"
    drawn = sorted({tuple(sorted((a, b))) for a, nexts in enumerate(LINKS) for b in nexts})
    links = [_link(a, b) for a, b in drawn]
    nodes = []
    for k, (x, y) in enumerate(NODE_AT):
        nk = f"{key}/node_{k}"
        base = ui("base", [image(WHITE, sprite=ga.NODE)], rect=at(0, 0, 70, 70))
        look = ui("visited", [citylayout.with_id(image(CLEAR, sprite=ga.VISITED), ctx.id(nk + "/look"))],
                  rect=at(0, 0, 70, 70))
        label = ui("Text", [text(str(k + 1), 24, DARK)], rect=at(0, -55, 40, 30))
        nodes.append(ui(f"node_{k}", [
            image(CLEAR, True, ga.NODE), _button_comp(ctx, nk + "/btn"),
            {"type": "Game2_DJCB_Item_TW", "id": ctx.id(nk),
             "fields": {"obj_Image": ctx.ref(nk + "/look"), "btn_Click": ctx.ref(nk + "/btn"),
                        "itemIndex": k, "canClickNextIndex": LINKS[k]}}],
            [base, look, label], rect=at(x, y, 100, 100)))
    kids = [citylayout.title("从任意一点出发，一笔走完所有的点"), ui("links", None, links),
            ui("nodes", None, nodes), _skip(ctx, key, "Z_CLick_Skip", active=True)]
    return LAYOUT.panel_shell(ctx, key, "Game2_DJCB_Control_TW", {
        "gameID": 2, "task": ctx.ref("task_3"),
        "item": [ctx.ref(f"{key}/node_{k}") for k in range(len(NODE_AT))],
        "skipButton": ctx.ref(key + "/skip")}, kids)


# ---- the digit lock (slot 5) ------------------------------------------------------------------

CODE = [4, 0, 7]
WHEEL_XS = [-150, 0, 150]


def lock_nodes(ctx):
    pos = _v(*places.giver(5))
    return [_opener(ctx, "ezjzw_5", ga.LOCK, places.LOCK), LAYOUT.giver(ctx, 5, pos),
            LAYOUT.souvenir(ctx, 5, pos),
            task(ctx, 5, "AT_Task5_EZJZW_TW", {"ele": ctx.ref("ezjzw_5/content"),
                                               "paixu": ctx.ref("task_6"),
                                               "gameTC": ctx.ref("tc_3")})]


def lock_panel(ctx):
    key = "tc_3"
    wheels = []
    for k, x in enumerate(WHEEL_XS):
        wk = f"{key}/wheel_{k}"
        wheels.append(ui(f"wheel_{k}", [
            citylayout.with_id(image(WHITE, True, ga.DIGITS[0]), ctx.id(wk + "/img")),
            _button_comp(ctx, wk + "/btn"),
            {"type": "Game3_EZJZW_Item_TW", "id": ctx.id(wk),
             "fields": {"img_Num": ctx.ref(wk + "/img"), "btn_Click": ctx.ref(wk + "/btn"),
                        "index": k}}], rect=at(x, 60, 80, 100)))
    clue = ui("clue", [text("便签上写着：四 零 七", 26, DARK)], rect=at(0, 200, 600, 40))
    confirm = button("btn_Confirm", at(0, -140, 180, 70), [0.3, 0.55, 0.35, 1], ctx.ref(key),
                     "Z_BtnClick_Sure", "确定")
    kids = [citylayout.title("密码锁"), clue, ui("wheels", None, wheels), confirm,
            _skip(ctx, key, "Z_BtnClick_Skip", active=True)]
    return LAYOUT.panel_shell(ctx, key, "Game3_EZJZW_Control_TW", {
        "gameID": 3, "task": ctx.ref("task_5"),
        "item": [ctx.ref(f"{key}/wheel_{k}") for k in range(3)],
        "sp_Num": list(ga.DIGITS), "rightAnswer": CODE,
        "skipButton": ctx.ref(key + "/skip")}, kids)


def nodes(ctx):
    return odd_nodes(ctx) + dial_nodes(ctx) + path_nodes(ctx) + lock_nodes(ctx)


def panel_nodes(ctx):
    return [odd_panel(ctx), dial_panel(ctx), path_panel(ctx), lock_panel(ctx)]

"""Jilin's teahouse: the kettle (slot 0, panel tc_0, gameID 0), the drums
(slot 2, panel tc_2, gameID 2) and the directions (slot 6, panel tc_6,
gameID 6).

Taps (object names):
  kettle: giver_0 takes the task; JL_ShuiHu (main/content) opens
    Canvas_Panels/SceneGamePanelMananger/Game0_SJQ_JL. Pour main/cups/cup_2
    (30°C), cup_3 (40°C), cup_5 (90°C), 2.4 s apart: 80°C, the success
    pop-up; the panel closes and giver_0 holds the souvenir. (20, 40, 90,
    90 also wins; any other fourth pour fills the kettle and loses.)
  drums: giver_2 takes the task; JL_Gu (main/content) opens
    Canvas_Panels/SceneGamePanelMananger/Game2_JB_JL; its first opening
    counts down (about 4 s). Each round the sticks beat once (nowChoose 0)
    or twice (1); answer main/buttons/btn_0 (one) or btn_1 (two) within the
    round's time (1.9 s, 0.1 s less each round). Ten right answers win; the
    panel closes and giver_2 holds the souvenir.
  directions: giver_6 takes the task and grows its bubble JL_PaoPao_6/paopao
    (main/content), which opens Canvas_Panels/SceneGamePanelMananger/
    Game6_XJR_JL; its first opening counts down. Each round a sign
    main/signs/sign_<d> shows (0 up, 1 down, 2 left, 3 right): press any
    other direction main/buttons/dir_<d> within 2.0 s (0.1 s less each
    round). Eight right presses win.
"""
import citylayout
from citylayout import at, ui
import cityparts as P

from . import teahouse_art as ta
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.2, 0.15, 0.1, 1)
HIDDEN = (1, 1, 1, 0.01)

TEA_GIVER, KETTLE_AT = (-15, -6), (-15, -3.5)
DRUM_GIVER, DRUM_AT = (-10.7, -6), (-10, -3.5)
DIRECTION_GIVER, BUBBLE_AT = (-2.1, -6), (-2.1, -4.2)


def _skip(ctx, key):
    return citylayout.skip_button(ctx, key, x=0, y=-318, size=(220, 60))


def _title(words):
    return citylayout.title(words, color=DARK, width=600, height=50)


# ---- the scene ---------------------------------------------------------------------

def kettle_nodes(ctx):
    slot = 0
    kettle = P.tap_element(ctx, "kettle_0", "JL_ShuiHu", ta.KETTLE, KETTLE_AT, (1, 1),
                           [(ctx.ref(f"task_{slot}"), "ClickTrigger")])
    t = task(ctx, slot, "AT_IssueTask_SJQ_JL", fields={"game0_SJQ_JL": ctx.ref("tc_0")})
    return [LAYOUT.giver(ctx, slot, _v(*TEA_GIVER)), kettle,
            LAYOUT.souvenir(ctx, slot, _v(*TEA_GIVER)), t]


def drum_nodes(ctx):
    slot = 2
    drum = P.tap_element(ctx, "drum_2", "JL_Gu", ta.DRUM, DRUM_AT, (1.2, 1))
    t = task(ctx, slot, "AT_IssueTask_JB_JL", fields={
        "game2_JB_JL": ctx.ref("tc_2"), "trigger": ctx.ref("drum_2/content")})
    return [LAYOUT.giver(ctx, slot, _v(*DRUM_GIVER)), drum,
            LAYOUT.souvenir(ctx, slot, _v(*DRUM_GIVER)), t]


def direction_nodes(ctx):
    slot = 6
    bubble = P.tap_element(ctx, "paopao_6", "paopao", ta.BUBBLE, (0, 0), (1.4, 0.8),
                           [(ctx.ref(f"task_{slot}"), "ClickPaopao")], order=14)
    bubble["scale"] = [0, 0, 0]
    anchor = {"name": "JL_PaoPao_6", "position": _v(*BUBBLE_AT), "children": [bubble]}
    t = task(ctx, slot, "AT_IssueTask_XJR_JL", fields={
        "paopao": ctx.ref("paopao_6#node"), "trigger": ctx.ref("paopao_6/content"),
        "game6_XJR_JL": ctx.ref("tc_6")})
    return [LAYOUT.giver(ctx, slot, _v(*DIRECTION_GIVER)), anchor,
            LAYOUT.souvenir(ctx, slot, _v(*DIRECTION_GIVER)), t]


def nodes(ctx):
    return kettle_nodes(ctx) + drum_nodes(ctx) + direction_nodes(ctx)


# ---- the kettle panel ------------------------------------------------------------------

def kettle_panel(ctx):
    key = "tc_0"
    levels = [P.image(ctx, f"{key}/level_{i}", f"level_{i}", ta.level(i), at(0, 60, 200, 60),
                      (1, 1, 1, 1) if i == 0 else HIDDEN) for i in range(ta.LEVELS)]
    pot = P.image(ctx, key + "/pot", "pot", ta.POT, at(0, 60, 220, 220))
    stream = P.image(ctx, key + "/water", "water", ta.STREAM, at(150, 140, 30, 160),
                     extra=None)
    stream["components"][1]["fields"].update({"type": 3, "fillMethod": 1, "fillOrigin": 1,
                                              "fillAmount": 0})
    temperature = P.label(ctx, key + "/temperature", "txt_Temperature", "100°C", 34, DARK,
                          at(0, 200, 200, 50))
    poured = P.label(ctx, key + "/cupText", "txt_Cup", "", 26, DARK, at(0, 60, 120, 40))
    cup_look = P.image(ctx, key + "/waterCupImg", "img", ta.cup(0), at(0, 0, 80, 80))
    water_cup = ui("waterCup", None, [cup_look, poured], at(220, 220, 120, 120), active=False,
                   node_id=ctx.id(key + "/waterCup"))
    cups = [P.button(ctx, f"{key}/cup_{i}", f"cup_{i}", at(-270 + 90 * i, -150, 84, 84),
                     ta.cup(i)) for i in range(len(ta.CUP_DEGREES))]
    return LAYOUT.panel_shell(ctx, key, "Game0_SJQ_JL", {
        "gameID": 0, "aT_IssueTask_SJQ_JL": ctx.ref("task_0"),
        "waterCupText": ctx.ref(key + "/cupText"), "temperatureText": ctx.ref(key + "/temperature"),
        "water": ctx.ref(key + "/water"), "waterCup": ctx.ref(key + "/waterCup"),
        "cups": [ctx.ref(f"{key}/cup_{i}/img") for i in range(len(ta.CUP_DEGREES))],
        "content": [ctx.ref(f"{key}/level_{i}") for i in range(ta.LEVELS)],
        "skipButton": ctx.ref(key + "/skip")},
        [_title("把茶壶里的水兑到正好80°C"), pot] + levels
        + [stream, temperature, water_cup, ui("cups", None, cups), _skip(ctx, key)])


# ---- the drums panel -------------------------------------------------------------------

def drums_panel(ctx):
    key = "tc_2"
    drums = [P.image(ctx, f"{key}/drum_0", "drum_0", ta.DRUM_SET, at(0, 120, 220, 160)),
             P.image(ctx, f"{key}/drum_1", "drum_1", ta.STICK, at(-140, 160, 24, 150)),
             P.image(ctx, f"{key}/drum_2", "drum_2", ta.STICK, at(140, 160, 24, 150))]
    figures = [P.image(ctx, f"{key}/people_{k}", f"people_{k}", ta.DRUMMER[k],
                       at(-230, 120, 90, 140), active=k == 0) for k in range(2)]
    rowers = []
    for side, looks, x in (("left", ta.ROWER_LEFT, -120), ("right", ta.ROWER_RIGHT, 120)):
        rowers += [P.image(ctx, f"{key}/{side}_{k}", f"{side}_{k}", looks[k],
                           at(x, -60, 70, 110), active=k == 0) for k in range(2)]
    buttons = [P.button(ctx, f"{key}/btn_{k}", f"btn_{k}", at(-120 + 240 * k, -220, 180, 80),
                        colour=(0.95, 0.85, 0.6, 1), words=w)
               for k, w in enumerate(["一槌", "两槌"])]
    for b in buttons:
        b["components"][1]["fields"]["raycastTarget"] = False  # on at the first round
    return LAYOUT.panel_shell(ctx, key, "Game2_JB_JL", {
        "gameID": 2, "aT_IssueTask_JB_JL": ctx.ref("task_2"),
        "drums": [ctx.ref(f"{key}/drum_{k}") for k in range(3)],
        "buttons": [ctx.ref(f"{key}/btn_{k}/img") for k in range(2)],
        "peoples": [ctx.ref(f"{key}/people_{k}#node") for k in range(2)],
        "boatPeopleLeft": [ctx.ref(f"{key}/left_{k}#node") for k in range(2)],
        "boatPeopleRight": [ctx.ref(f"{key}/right_{k}#node") for k in range(2)],
        "skipButton": ctx.ref(key + "/skip")},
        [_title("听鼓声：一槌还是两槌？")] + drums + figures + rowers
        + [ui("buttons", None, buttons), _skip(ctx, key)])


# ---- the directions panel ---------------------------------------------------------------

def directions_panel(ctx):
    key = "tc_6"
    signs = [P.image(ctx, f"{key}/sign_{d}", f"sign_{d}", ta.sign(d), at(0, 120, 160, 160),
                     active=False) for d in range(4)]
    places = [(0, -110), (0, -290), (-160, -200), (160, -200)]
    buttons = [P.button(ctx, f"{key}/dir_{d}", f"dir_{d}", at(x, y, 110, 90),
                        ta.direction_button(d)) for d, (x, y) in enumerate(places)]
    for b in buttons:
        b["components"][1]["fields"]["raycastTarget"] = False  # on at the first round
    return LAYOUT.panel_shell(ctx, key, "Game6_XJR_JL", {
        "gameID": 6, "aT_IssueTask_XJR_JL": ctx.ref("task_6"),
        "directions": [ctx.ref(f"{key}/sign_{d}") for d in range(4)],
        "directionBtns": [ctx.ref(f"{key}/dir_{d}/img") for d in range(4)],
        "skipButton": ctx.ref(key + "/skip")},
        [_title("按箭头以外的任意方向！"), ui("signs", None, signs), ui("buttons", None, buttons),
         citylayout.skip_button(ctx, key, y=200, size=(180, 60))])


def panel_nodes(ctx):
    return [kettle_panel(ctx), drums_panel(ctx), directions_panel(ctx)]

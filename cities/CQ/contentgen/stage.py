"""Chongqing's stage: the light code (slot 3, panel tc_5, gameID 5) and the
crosstalk dialogue (slot 5, panel tc_6, gameID 6).

Taps (object names):
  light code: giver_3 takes the task; then CQ_Switch (main/content) plays
    the code on the lamp (short, short, short, long, short, long, short;
    10.5 s, taps on the switch wait meanwhile) and CQ_CodeBox (main/content)
    opens Canvas_Panels/SceneGamePanelMananger/Game5_JFBMX_CQ. There
    main/btn_Short and main/btn_Long enter the symbols; the seventh checks
    them: short, short, short, long, short, long, short wins, the panel
    closes and giver_3 holds the souvenir.
  dialogue: giver_5 takes the task; once the request has shown (about
    2.4 s) Canvas_Panels/SceneGamePanelMananger/Game6_JCP_CQ opens. Pick a
    card main/cards/card_<i> and tap the speaker who says it,
    main/speakers/speaker_<s> (1 捧哏, 2 逗哏, 3 主演). The right dialogue:
    主演 takes cards 1, 7, 2, 5, 0, 4 in that order, 捧哏 card 3, 逗哏 card 6.
    With all eight placed the dialogue replays (20.6 s), then the success
    pop-up; the panel closes and giver_5 holds the souvenir.
"""
import citylayout
from citylayout import at, ui
import cityparts as P

from . import stage_art as sa
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.2, 0.15, 0.1, 1)
HIDDEN = (1, 1, 1, 0.01)

CODE_GIVER, SWITCH_AT, BOX_AT, LAMP_AT = (-8.9, -6), (-9.7, -3.6), (-8.1, -3.6), (-8.9, -2.2)
STAGE_GIVER = (-4.5, -6)
SYMBOLS = 7
LINES = 8


def code_nodes(ctx):
    slot = 3
    switch = P.tap_element(ctx, "switch_3", "CQ_Switch", sa.SWITCH, SWITCH_AT, (0.8, 0.8))
    box = P.tap_element(ctx, "box_3", "CQ_CodeBox", sa.BOX, BOX_AT, (0.9, 0.8))
    lamp = P.sprite(ctx, "lamp_3", "CQ_Lamp", sa.LAMP, LAMP_AT, (1, 1, 1, 0.01), order=12)
    t = task(ctx, slot, "AT_IssueTask_JFBMX_CQ", fields={
        "lightSwitch": ctx.ref("switch_3/content"), "trigger": ctx.ref("box_3/content"),
        "lights": ctx.ref("lamp_3"), "password": [0, 0, 0, 1, 0, 1, 0]})
    return [LAYOUT.giver(ctx, slot, _v(*CODE_GIVER)), switch, box, lamp,
            LAYOUT.souvenir(ctx, slot, _v(*CODE_GIVER)), t]


def dialogue_nodes(ctx):
    slot = 5
    t = task(ctx, slot, "AT_IssueTask_JCP_CQ", fields={"game6_JCP_CQ": ctx.ref("tc_6")})
    return [LAYOUT.giver(ctx, slot, _v(*STAGE_GIVER)),
            LAYOUT.souvenir(ctx, slot, _v(*STAGE_GIVER)), t]


def nodes(ctx):
    return code_nodes(ctx) + dialogue_nodes(ctx)


# ---- the code panel -------------------------------------------------------------------

def code_panel(ctx):
    key = "tc_5"
    xs = [-240 + 80 * i for i in range(SYMBOLS)]
    shorts = [P.image(ctx, f"{key}/short_{i}", f"short_{i}", sa.SHORT, at(x, 120, 44, 20),
                      active=False) for i, x in enumerate(xs)]
    longs = [P.image(ctx, f"{key}/long_{i}", f"long_{i}", sa.LONG, at(x, 120, 70, 20),
                     active=False) for i, x in enumerate(xs)]
    slots = [P.image(ctx, f"{key}/slot_{i}", f"slot_{i}", None, at(x, 120, 74, 40),
                     (0.85, 0.8, 0.7, 1)) for i, x in enumerate(xs)]
    marks = [P.image(ctx, f"{key}/wrong", "wrong", sa.WRONG, at(0, 230, 90, 90), HIDDEN),
             P.image(ctx, f"{key}/right", "right", sa.RIGHT, at(0, 230, 90, 90), HIDDEN)]
    keys = [P.button(ctx, f"{key}/key_0", "btn_Short", at(-120, -80, 160, 90), sa.SHORT_KEY,
                     target=ctx.ref(key), method="ClickButton_0"),
            P.button(ctx, f"{key}/key_1", "btn_Long", at(120, -80, 160, 90), sa.LONG_KEY,
                     target=ctx.ref(key), method="ClickButton_1")]
    title = citylayout.title("按灯的闪法输入密码", color=DARK, width=600, height=50)
    skip = citylayout.skip_button(ctx, key, x=0, y=-318, size=(220, 60))
    return LAYOUT.panel_shell(ctx, key, "Game5_JFBMX_CQ", {
        "gameID": 5, "aT_IssueTask_JFBMX_CQ": ctx.ref("task_3"),
        "skipButton": ctx.ref(key + "/skip"),
        "passwords_0": [ctx.ref(f"{key}/short_{i}#node") for i in range(SYMBOLS)],
        "passwords_1": [ctx.ref(f"{key}/long_{i}#node") for i in range(SYMBOLS)],
        "ToF": [ctx.ref(f"{key}/wrong#node"), ctx.ref(f"{key}/right#node")],
        "allBtn": [ctx.ref(f"{key}/key_{s}/btn") for s in range(2)]},
        [title] + slots + shorts + longs + marks + keys + [skip])


# ---- the dialogue panel -------------------------------------------------------------

def _bubble(ctx, b, xy):
    k = f"tc_6/bubble_{b}"
    flash = P.image(ctx, k + "/flash", "flash", sa.CLOUD_FLASH, at(0, 0, 200, 60), (1, 1, 1, 1))
    words = P.label(ctx, k + "/text", "text", "", 18, DARK, at(0, 0, 190, 56))
    return P.image(ctx, k, f"bubble_{b}", sa.CLOUD, at(*xy, 200, 60), active=False,
                   children=[flash, words])


def dialogue_panel(ctx):
    key = "tc_6"
    # Speaker 3 (the lead) on the left with bubbles 0 to 5; speakers 1 and 2
    # on the right, each with its one bubble.
    speakers = [P.button(ctx, f"{key}/speaker_{s}", f"speaker_{s}", at(*xy, 90, 150), sa.speaker(s - 1))
                for s, xy in ((1, (240, 170)), (2, (240, -10)), (3, (-260, 80)))]
    bubbles = [_bubble(ctx, b, (-60, 250 - 62 * b)) for b in range(6)]
    bubbles += [_bubble(ctx, 6, (150, 260)), _bubble(ctx, 7, (150, 80))]
    cards = []
    for i in range(LINES):
        ck = f"{key}/card_{i}"
        words = P.label(ctx, ck + "/text", "text", "", 16, DARK, at(0, 0, 144, 66))
        cards.append(P.button(ctx, ck, f"card_{i}",
                              at(-240 + 160 * (i % 4), -150 - 80 * (i // 4), 150, 70), sa.CARD,
                              children=[words]))
    skip = citylayout.skip_button(ctx, key, x=0, y=-318, size=(220, 60))
    return LAYOUT.panel_shell(ctx, key, "Game6_JCP_CQ", {
        "gameID": 6, "aT_IssueTask_JCP_CQ": ctx.ref("task_5"),
        "skipButton": ctx.ref(key + "/skip"), "closeButton": ctx.ref(key + "/close"),
        "wordsBtns": [ctx.ref(f"{key}/card_{i}/btn") for i in range(LINES)],
        "wordsUp": [ctx.ref(f"{key}/card_{i}/text") for i in range(LINES)],
        "wordsBottom": [ctx.ref(f"{key}/card_{i}/img") for i in range(LINES)],
        "theTrigger": sa.CARD, "theSelected": sa.CARD_PICKED,
        "peopleBtns": [ctx.ref(f"{key}/speaker_{s}/btn") for s in (1, 2, 3)],
        "wordsImgDown": [ctx.ref(f"{key}/bubble_{b}") for b in range(LINES)],
        "wordsDown": [ctx.ref(f"{key}/bubble_{b}/text") for b in range(LINES)],
        "chatBtns": [ctx.ref(f"{key}/bubble_{b}/flash") for b in range(LINES)]},
        [ui("speakers", None, speakers), ui("bubbles", None, bubbles), ui("cards", None, cards),
         skip])


def panel_nodes(ctx):
    return [code_panel(ctx), dialogue_panel(ctx)]

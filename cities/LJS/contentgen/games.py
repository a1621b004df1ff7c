"""Laojun mountain's code panels: the code breaker (slot 1, panel tc_1,
gameID 1) and the chest with its combination lock (slot 13, panel tc_2,
gameID 2). Both givers stand in the scene; each task object holds its
giver, its souvenir (handed out from the giver's reward bubble) and what
opens its panel.

Taps (object names):
  code breaker: task_1/giver_1/main/content (the request brings out the
    tablet), task_1/LJS_MiMaBei/main/content opens tc_1; in it
    main/mima_<k> turns column k one digit on, main/btn_Confirm checks the
    four (five checks a try). The code is 5-2-8-3: mima_0 x5, mima_1 x2,
    mima_2 x8, mima_3 x3, then btn_Confirm; after the success pop-up (3 s)
    the panel closes and giver_1 holds the souvenir: tap it again, then
    souvenir_1 in its bubble. main/btn_Skip skips by ad.
  chest: task_13/giver_13/main/content (the request brings out the chest's
    and the scroll's tap areas); task_13/LJS_TiaoFu/main/content unrolls the
    scroll with the code 1-5-6-9; task_13/LJS_BaoXiang/main/content opens
    tc_2; in it main/mima_0 x1, main/mima_1 x5, main/mima_2 x6, main/mima_3
    x9 (the lock opens on the last of these turns); after the success pop-up
    the panel closes, the chest opens and giver_13 holds the souvenir: tap
    it again, then souvenir_13 in its bubble. main/btn_Skip skips by ad.
"""
import citylayout
from citylayout import at, image, text, ui

from . import games_art as gart
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHEEL_X = [-195, -65, 65, 195]

# ---- the code breaker -------------------------------------------------------------

CODE_BREAKER = {"giver": (-15.5, -6), "tablet": (-15.5, -3.4)}
PASSWORD = [5, 2, 8, 3]

# ---- the chest ---------------------------------------------------------------------

CHEST = {"giver": (13.5, -6), "chest": (15.3, -3.9), "scroll": (10.3, -3.7)}


def _task(ctx, slot, comp_type, fields, children):
    return task(ctx, slot, comp_type, fields, children=children)


def _look(ctx, name, sprite, pos=(0, 0), active=True, order=11):
    return citylayout.sprite_node(ctx, name, name.split("/")[-1], sprite, (1, 1, 1, 1), pos, order,
                                  active)


def code_breaker_nodes(ctx):
    giver = CODE_BREAKER["giver"]
    tablet = citylayout.world_element(ctx, "tablet", "LJS_MiMaBei", gart.TABLET,
                                      CODE_BREAKER["tablet"], (1, 1.3))
    return [_task(ctx, 1, "AT_IssueTask_TXS_LJS", {
        "elementContent": ctx.ref("tablet/content"), "tC_Game1_TXS_LJS": ctx.ref("tc_1")},
        [LAYOUT.giver(ctx, 1, _v(*giver)), tablet, LAYOUT.souvenir(ctx, 1, _v(*giver))])]


def chest_nodes(ctx):
    giver = CHEST["giver"]
    clear = (1, 1, 1, 0)  # the tap areas draw nothing: the looks show the state
    chest = citylayout.world_element(ctx, "chest", "LJS_BaoXiang", gart.CHEST, CHEST["chest"],
                                     (1.4, 1), color=clear, extra_main=[
        _look(ctx, "chest/closed", gart.CHEST),
        _look(ctx, "chest/open", gart.CHEST_OPEN, active=False),
        _look(ctx, "chest/inside", gart.TREASURE, (0, 0.25), active=False, order=12)])
    scroll = citylayout.world_element(ctx, "scroll", "LJS_TiaoFu", gart.SCROLL, CHEST["scroll"],
                                      (0.6, 1.4), color=clear, extra_main=[
        _look(ctx, "scroll/rolled", gart.SCROLL),
        _look(ctx, "scroll/open", gart.SCROLL_OPEN, active=False),
        _look(ctx, "scroll/code", gart.SCROLL_CODE, active=False, order=12)])
    return [_task(ctx, 13, "AT_IssueTask_TSC_LJS", {
        "elementContent_baoxiang": ctx.ref("chest/content"),
        "elementContent_mima": ctx.ref("scroll/content"),
        "baoxiang": [ctx.ref(f"chest/{n}") for n in ("closed", "open", "inside")],
        "tiaofu": [ctx.ref(f"scroll/{n}") for n in ("rolled", "open", "code")],
        "tC_Game2_TSC_LJS": ctx.ref("tc_2")},
        [LAYOUT.giver(ctx, 13, _v(*giver)), chest, scroll, LAYOUT.souvenir(ctx, 13, _v(*giver))])]


# ---- panels ----------------------------------------------------------------------

def _wheels(ctx, key, fields):
    """Four tappable columns main/mima_<k>, each showing one of its ten digit
    tiles; fills nums1..nums4 and buttons (and the columns' images)."""
    columns = []
    for k, x in enumerate(WHEEL_X):
        digits = [ui(f"num_{d}", [image([1, 1, 1, 1], sprite=gart.DIGIT)],
                     [ui("Text", [text(str(d), 60, DARK)])], at(0, 0, 90, 120), active=(d == 0),
                     node_id=ctx.id(f"{key}/w{k}/{d}"))
                  for d in range(10)]
        columns.append(ui(f"mima_{k}", [image([0.8, 0.7, 0.55, 1], True), {"type": "Button"}],
                          digits, at(x, 60, 110, 150), node_id=ctx.id(f"{key}/mima{k}")))
        fields[f"nums{k + 1}"] = [ctx.ref(f"{key}/w{k}/{d}") for d in range(10)]
    # Bound to Z_ClickMiMa(k) by the panel itself: scene calls carry no index.
    fields["buttons"] = [ctx.ref(f"{key}/mima{k}") for k in range(4)]
    return columns


def _skip(ctx, key, y):
    return citylayout.skip_button(ctx, key, x=0, y=y, size=(220, 70))


def code_breaker_panel(ctx):
    key = "tc_1"
    fields = {"gameID": 1, "aT_IssueTask_TXS_LJS": ctx.ref("task_1"), "passWord": PASSWORD,
              "confirmButton": ctx.ref(key + "/confirm"), "text_confirm": ctx.ref(key + "/label"),
              "skipButton": ctx.ref(key + "/skip")}
    kids = [citylayout.title("破译密码", size=36, color=DARK, width=400),
            ui("hint", [text("绿：位置对  黄：数字对  红：没有", 24, (0.45, 0.3, 0.2, 1))],
               rect=at(0, 240, 600, 50))]
    kids += _wheels(ctx, key, fields)
    fields["fourImages"] = list(fields["buttons"])
    confirm_label = ui("Text", [text("", 28)], node_id=ctx.id(key + "/label"))
    kids.append(ui("btn_Confirm", [image([0.3, 0.55, 0.35, 1], True),
                                   {"type": "Button", "fields": {"onClick": [
                                       {"target": ctx.ref(key), "method": "Z_ClickConfirm"}]}}],
                   [confirm_label], at(0, -110, 280, 80), node_id=ctx.id(key + "/confirm")))
    kids.append(_skip(ctx, key, -230))
    return LAYOUT.panel_shell(ctx, key, "TC_Game1_TXS_LJS", fields, kids)


def lock_panel(ctx):
    key = "tc_2"
    fields = {"gameID": 2, "aT_IssueTask_TSC": ctx.ref("task_13"),
              "skipButton": ctx.ref(key + "/skip")}
    kids = [citylayout.title("密码锁", size=36, color=DARK, width=400)]
    kids += _wheels(ctx, key, fields)
    kids.append(_skip(ctx, key, -170))
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_TSC_LJS", fields, kids)


def nodes(ctx):
    return code_breaker_nodes(ctx) + chest_nodes(ctx)


def panel_nodes(ctx):
    return [code_breaker_panel(ctx), lock_panel(ctx)]

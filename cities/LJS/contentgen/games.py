"""Laojun mountain's code panels: the code breaker (slot 1, panel tc_1,
gameID 1). Its giver stands in the scene; the task object holds its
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
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import games_art as gart
from ._layout import LAYOUT

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHEEL_X = [-195, -65, 65, 195]

# ---- the code breaker -------------------------------------------------------------

CODE_BREAKER = {"giver": (-16.5, -6), "tablet": (-18, -3.4)}
PASSWORD = [5, 2, 8, 3]


def _task(ctx, slot, comp_type, name, fields, children):
    base = {"achievementID": slot, "taskName": name, "finishTime": 180, "addTime": 180,
            "ATelements": [], "finishElement": ctx.ref(f"souvenir_{slot}"),
            "triggerEle": ctx.ref(f"giver_{slot}")}
    base.update(fields)
    return {"name": f"task_{slot}", "components": [{"type": comp_type, "id": ctx.id(f"task_{slot}"),
                                                    "fields": base}], "children": children}


def _look(ctx, name, sprite, pos=(0, 0), active=True, order=11):
    return citylayout.sprite_node(ctx, name, name.split("/")[-1], sprite, (1, 1, 1, 1), pos, order,
                                  active)


def code_breaker_nodes(ctx):
    giver = CODE_BREAKER["giver"]
    tablet = citylayout.world_element(ctx, "tablet", "LJS_MiMaBei", gart.TABLET,
                                      CODE_BREAKER["tablet"], (1, 1.3))
    return [_task(ctx, 1, "AT_IssueTask_TXS_LJS", "破译密码", {
        "elementContent": ctx.ref("tablet/content"), "tC_Game1_TXS_LJS": ctx.ref("tc_1")},
        [LAYOUT.giver(ctx, 1, _v(*giver)), tablet, LAYOUT.souvenir(ctx, 1, _v(*giver))])]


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
    return button("btn_Skip", at(0, y, 220, 70), [0.93, 0.55, 0.2, 1], ctx.ref(key),
                  "OnClickSkipButton", "看广告跳过", node_id=ctx.id(key + "/skip"), active=False)


def code_breaker_panel(ctx):
    key = "tc_1"
    fields = {"gameID": 1, "aT_IssueTask_TXS_LJS": ctx.ref("task_1"), "passWord": PASSWORD,
              "confirmButton": ctx.ref(key + "/confirm"), "text_confirm": ctx.ref(key + "/label"),
              "skipButton": ctx.ref(key + "/skip")}
    kids = [ui("title", [text("破译密码", 36, DARK)], rect=at(0, 310, 400, 60)),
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


def nodes(ctx):
    return code_breaker_nodes(ctx)


def panel_nodes(ctx):
    return [code_breaker_panel(ctx)]

"""Hong Kong's script and its night quiz (slot 4, AT04_YBMJ_HK; panels
tc_7, TC7_AT4_HK, gameID 7, the script, and tc_2, TC2_AT4_HK, gameID 2, the
quiz).

Tap guide: giver_4 (-6.43, -6) gives the task; then item_4_0 (-7.2, -3.2),
the script, opens tc_7 (as often as liked: the prices of a tea house's
order), and the stage stage_4 (-5.3, -3.2) opens tc_2 at night (by day a
toast). At its first opening the two actors main/feitu and main/waimai
speak three lines (about 7.5 s), then the card pops in: answer by
main/card/answer_<k> 1, 1, 2, 3 (32.0, 16.0, 蛋挞, 54.0). The success
pop-up, the panel closes and giver_4 holds the souvenir. A wrong answer
loses, with a retry from the first question. main/btn_Skip skips by ad.
"""
from citylayout import at, prop, skip_button, text_comp, ui

from . import props_art as pa
from ._layout import LAYOUT, task
from .quiz import quiz_card

GIVER_AT = (-6.43, -6)
SCRIPT_AT = (-7.2, -3.2)
STAGE_AT = (-5.3, -3.2)


def nodes(ctx):
    script = LAYOUT.find_item(ctx, "item_4_0", SCRIPT_AT, "剧本", active=False)
    stage = prop(ctx, "stage_4", STAGE_AT, pa.STAGE, (1.2, 1.0))
    stage["children"][0]["children"][0]["active"] = False  # shown once the task runs
    t = task(ctx, 4, "AT04_YBMJ_HK", {"ele": ctx.ref("stage_4/content")}, items=1)
    return LAYOUT.giver_and_souvenir(ctx, 4, GIVER_AT) + [script, stage, t]


def script_panel(ctx):
    key = "tc_7"
    kids = [ui("title", [text_comp(ctx, key + "/title", "", 32)], rect=at(0, 290, 600, 60)),
            ui("script", [text_comp(ctx, key + "/txt", "", 26)], rect=at(0, 20, 600, 460))]
    return LAYOUT.panel_shell(ctx, key, "TC7_AT4_HK", {
        "gameID": 7, "txt": ctx.ref(key + "/txt"), "txt_Title": ctx.ref(key + "/title")}, kids)


def _actor(ctx, name, x, sprite):
    return LAYOUT.panel_element(ctx, name, "ChatElement", {"chatStr": "", "elementID": -1}, x, 220,
                                110, 160, sprite)


def quiz_panel(ctx):
    key = "tc_2"
    card, fields = quiz_card(ctx, key, 4, y=-60, active=False)
    kids = [_actor(ctx, "feitu_4", -200, pa.ACTORS[0]), _actor(ctx, "waimai_4", 200, pa.ACTORS[1]),
            card, skip_button(ctx, key, "Z_BtnClick_Skip", x=0, y=-330)]
    fields.update({"gameID": 2, "feitu": ctx.ref("feitu_4"), "waimai": ctx.ref("waimai_4"),
                   "questionPanel": ctx.ref(key + "/card"), "task": ctx.ref("task_4")})
    return LAYOUT.panel_shell(ctx, key, "TC2_AT4_HK", fields, kids, tap_elements=True)


def panel_nodes(ctx):
    return [script_panel(ctx), quiz_panel(ctx)]

"""Jilin's court: the court-rank lineup (slot 1, panel tc_1, gameID 1) and
the courtroom (slot 5, panel tc_5, gameID 5). Both givers stand in their
panels: a won panel keeps its close hidden until the souvenir is taken from
its giver's reward bubble.

Taps (object names, in PANEL = Canvas_Panels/SceneGamePanelMananger/...):
  lineup: JL_GongMen (main/content) opens Game1_THG_JL, whose first opening
    shuffles the ladies (--seed). Game1_THG_JL/main/giver_1 (main/content)
    gives the task. Lady i is main/ladies/item_1_<i> (main/content); her
    place is `nowPos`, her own place `id` (ranks 皇后, 皇贵妃, 贵妃, 妃, 嫔,
    贵人, 常在, 答应 from the left: ids 1, 0, 3, 2, 5, 4, 7, 6 by item).
    Tap a lady (she steps back), then the lady on the place she belongs:
    they swap. Every lady on her own place: the success pop-up, then
    giver_1 again for the reward bubble and souvenir_1. main/btn_Skip skips.
  courtroom: JL_FaTing (main/content) opens Game5_RZS_JL;
    Game5_RZS_JL/main/t/giver_5 gives the task. main/t/btn_Evidence opens
    the evidence view: tap the clue marks main/evidence/page_<p>/clue_<i>
    (page p holds clues 4p to 4p + 3; main/evidence/tabs/tab_<p> turns the
    page) for clues 0, 1, 2 and 6 to 11, then main/evidence/btn_CloseEvi.
    giver_5 again opens the choice bubble: main/t/paopaoAt/paopao/choice_5_2
    (main/content) accuses the right suspect. After the success pop-up
    giver_5 again and souvenir_5. The suspects main/t/item_5_<i> protest
    when tapped; after the case item_5_1 hands the costume's shoes over.
"""
import citylayout
from citylayout import at, ui
import cityparts as P

from . import court_art as ca
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.2, 0.15, 0.1, 1)
HIDDEN = (1, 1, 1, 0.01)

GATE_AT, COURTHOUSE_AT = (-12.85, -6), (-4.25, -6)
SOUVENIR_1, SOUVENIR_5 = (-12.85, -4.2), (-4.25, -4.2)

LADIES = 8
# Item i's rank line is text 2702 + i; the places run from the highest rank.
LADY_IDS = [1, 0, 3, 2, 5, 4, 7, 6]
LADY_LINES = ["本宫最爱赏花。", "今日天气不错。", "听说御花园的牡丹开了。", "本宫有些乏了。",
              "这身衣裳好看吗？", "皇上今日会来吗？", "奴婢见过各位娘娘。", "我刚进宫不久。"]
PLACE_X0, PLACE_DX, PLACE_Y = -280, 80, 30

SUSPECTS = 3
SUSPECT_LINES = ["我一整天都在家里。", "这双船型木鞋是我在路边捡的。", "我什么都不知道！"]
CLUES = ca.PAGES * ca.CLUES_A_PAGE


def _skip(ctx, key, target):
    return citylayout.skip_button(ctx, key, y=-318, target=target, size=(180, 60))


def _title(words):
    return citylayout.title(words, color=DARK, width=600, height=50)


def _image_id(ctx, node, key):
    """Gives the picture of a panel element (NAME/main/content) the id `key`."""
    content = node["children"][0]["children"][0]
    for comp in content["components"]:
        if comp["type"] == "Image":
            comp["id"] = ctx.id(key)
    return node


# ---- the scene ---------------------------------------------------------------------

def nodes(ctx):
    gate = P.tap_element(ctx, "gate_1", "JL_GongMen", ca.GATE, GATE_AT, (1.2, 1.6),
                         [(ctx.ref("task_1"), "ClickTrigger")])
    court = P.tap_element(ctx, "court_5", "JL_FaTing", ca.COURTHOUSE, COURTHOUSE_AT, (1.4, 1.6),
                          [(ctx.ref("task_5"), "ClickTrigger")])
    lineup = task(ctx, 1, "AT_IssueTask_THG_JL", items=LADIES, fields={
        "game1_THG_JL": ctx.ref("tc_1"), "skipButton": ctx.ref("tc_1/skip"),
        "game1_THG_JL_Peoples": [ctx.ref(f"item_1_{i}/place") for i in range(LADIES)],
        "aT_TaskItem_THG_JLs": [ctx.ref(f"item_1_{i}") for i in range(LADIES)]})
    case = task(ctx, 5, "AT_IssueTask_RZS_JL", items=SUSPECTS, fields={
        "game5_RZS_JL": ctx.ref("tc_5"), "skipButton": ctx.ref("tc_5/skip"),
        "allEvi": [ctx.ref(f"tc_5/clue_{i}/img") for i in range(CLUES)],
        "paopao": ctx.ref("tc_5/paopao"),
        "paopaos": [ctx.ref(f"choice_5_{i}/content") for i in range(SUSPECTS)],
        "aT_IssueTask_XZ_JL": ctx.ref("task_9"),
        "aT_TaskItem_RZS_JLs": [ctx.ref(f"item_5_{i}") for i in range(SUSPECTS)]})
    return [gate, court, LAYOUT.world_souvenir(ctx, 1, SOUVENIR_1, top=True),
            LAYOUT.world_souvenir(ctx, 5, SOUVENIR_5, top=True), lineup, case]


# ---- the lineup panel ------------------------------------------------------------------

def _lady(ctx, i):
    name = f"item_1_{i}"
    x = PLACE_X0 + PLACE_DX * i
    fields = dict(LAYOUT.item_fields("娘娘", LADY_LINES[i]), strLimit=6)
    node = LAYOUT.panel_element(ctx, name, "AT_TaskItem_THG_JL", fields, x, PLACE_Y, 70, 140,
                                ca.LADY[i % 2 == 0])  # place i starts her: odd, even looks
    _image_id(ctx, node, name + "/img")
    node["components"].append({"type": "Game1_THG_JL_People", "id": ctx.id(name + "/place"),
                               "fields": {"id": LADY_IDS[i], "nowPos": i,
                                          "allPos": [ctx.ref(f"tc_1/place_{p}")
                                                     for p in range(LADIES)],
                                          "peopleSpites": list(ca.LADY),
                                          "peopleSpi": ctx.ref(name + "/img")}})
    return node


def lineup_panel(ctx):
    key = "tc_1"
    places = [ui(f"place_{p}", rect=at(PLACE_X0 + PLACE_DX * p, PLACE_Y, 10, 10),
                 node_id=ctx.id(f"{key}/place_{p}")) for p in range(LADIES)]
    marks = [P.image(ctx, f"{key}/mark_{p}", f"mark_{p}", ca.PLACE,
                     at(PLACE_X0 + PLACE_DX * p, PLACE_Y - 80, 40, 16)) for p in range(LADIES)]
    ladies = ui("ladies", None, [_lady(ctx, i) for i in range(LADIES)])
    return LAYOUT.panel_shell(ctx, key, "Game1_THG_JL", {
        "gameID": 1, "aT_IssueTask_THG_JL": ctx.ref("task_1"), "skipButton": ctx.ref(key + "/skip")},
        [_title("按位分从高到低（从左到右）排好娘娘们"), ui("places", None, places + marks), ladies,
         LAYOUT.panel_giver(ctx, 1, -250, -220), _skip(ctx, key, "task_1")], tap_elements=True)


# ---- the courtroom panel ----------------------------------------------------------------

def _suspect(ctx, i):
    fields = dict(LAYOUT.item_fields("嫌疑人", SUSPECT_LINES[i]), strLimit=8)
    return LAYOUT.panel_element(ctx, f"item_5_{i}", "AT_TaskItem_RZS_JL", fields,
                                -200 + 200 * i, 20, 90, 150, LAYOUT.art.item("嫌疑人"))


def _choice(ctx, i):
    return LAYOUT.panel_element(ctx, f"choice_5_{i}", "IElmement", {}, -170 + 170 * i, 0, 150, 80,
                                ca.choice(i))


def _page(ctx, key, p):
    kids = [P.image(ctx, f"{key}/page_{p}/back", "back", ca.PAGE, at(0, 0, 560, 400))]
    for k in range(ca.CLUES_A_PAGE):
        i = p * ca.CLUES_A_PAGE + k
        x, y = -180 + 120 * k, 20 * (1 if k % 2 else -1)
        kids.append(P.image(ctx, f"{key}/look_{i}", f"look_{i}", ca.clue(i), at(x, y, 100, 100)))
        mark = P.button(ctx, f"{key}/clue_{i}", f"clue_{i}", at(x, y, 110, 110), ca.CLUE_MARK,
                        colour=(0.95, 0.3, 0.2, 1), target=None)
        mark["components"][1]["fields"].update({"type": 3, "fillMethod": 4, "fillAmount": 0})
        mark["components"][2]["fields"]["onClick"] = [
            {"target": ctx.ref(f"{key}/clue_{i}/area"), "method": "ClickEvidence"}]
        mark["components"].append({"type": "Game5_RZS_JL_Button", "id": ctx.id(f"{key}/clue_{i}/area"),
                                   "fields": {"includeImg": [i], "game5_RZS_JL": ctx.ref(key),
                                              "allEvidenceImgs": [ctx.ref(f"{key}/clue_{j}/img")
                                                                  for j in range(CLUES)]}})
        kids.append(mark)
    return ui(f"page_{p}", None, kids, at(0, 30, 560, 400), active=p == 0,
              node_id=ctx.id(f"{key}/page_{p}"))


def court_panel(ctx):
    key = "tc_5"
    choices = [_choice(ctx, i) for i in range(SUSPECTS)]
    # The bubble grows at its anchor's place (its local y goes to 0 as it opens).
    bubble = ui("paopao", [citylayout.image([1, 1, 1, 1], sprite=ca.CHOICE_BUBBLE)], choices,
                at(0, 0, 520, 120), node_id=ctx.id(key + "/paopao"))
    bubble["scale"] = [0, 0, 0]
    anchor = ui("paopaoAt", None, [bubble], at(0, 200, 520, 120))
    evidence_button = citylayout.button("btn_Evidence", at(220, -200, 180, 70), [1, 1, 1, 1],
                                        ctx.ref(key), "ClickEvidenceTri", "查看证据")
    front = ui("t", None, [_title("谁是真凶？"), LAYOUT.panel_giver(ctx, 5, -250, -200)]
               + [_suspect(ctx, i) for i in range(SUSPECTS)]
               + [anchor, evidence_button, _skip(ctx, key, "task_5")],
               node_id=ctx.id(key + "/t"))
    mask = ui("zhezhao1", [citylayout.image([0, 0, 0, 0.5], True)], active=False,
              node_id=ctx.id(key + "/zhezhao1"))
    tabs = [P.button(ctx, f"{key}/tab_{p}", f"tab_{p}", at(-150 + 150 * p, -230, 120, 56),
                     ca.tab(p)) for p in range(ca.PAGES)]
    close = citylayout.button("btn_CloseEvi", at(270, 250, 70, 70), [0.6, 0.2, 0.1, 1],
                              ctx.ref(key), "CloseEvidence", "X", node_id=ctx.id(key + "/closeEvi"),
                              active=False)
    view = ui("evidence", None, [_page(ctx, key, p) for p in range(ca.PAGES)]
              + [ui("tabs", None, tabs), close], at(0, 0, 600, 560), node_id=ctx.id(key + "/evidence"))
    view["scale"] = [0, 0, 0]
    return LAYOUT.panel_shell(ctx, key, "Game5_RZS_JL", {
        "gameID": 5, "aT_IssueTask_RZS_JL": ctx.ref("task_5"),
        "t": ctx.ref(key + "/t"), "evidence": ctx.ref(key + "/evidence"),
        "zhezhao1": ctx.ref(key + "/zhezhao1"),
        "allEvi": [ctx.ref(f"{key}/page_{p}") for p in range(ca.PAGES)],
        "close_evi": ctx.ref(key + "/closeEvi"), "skipButton": ctx.ref(key + "/skip"),
        "aT_TaskItem_RZS_JLs": [ctx.ref(f"item_5_{i}") for i in range(SUSPECTS)],
        "eviTabs": [ctx.ref(f"{key}/tab_{p}/img") for p in range(ca.PAGES)]},
        [front, mask, view], tap_elements=True)


def panel_nodes(ctx):
    return [lineup_panel(ctx), court_panel(ctx)]

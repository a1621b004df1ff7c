"""Chongqing's hotpot restaurant: the hotpot memory game (slot 0, panel tc_1,
gameID 1) and the ingredients (slot 8).

Taps (object names):
  hotpot: CQ_Window (main/content) opens the window; giver_0 shows behind
    it. The first tap on giver_0 takes the task and draws the ten targets
    (--seed); every later tap opens
    Canvas_Panels/SceneGamePanelMananger/Game1_JGGG_Manager_CQ. Its first
    opening counts down and shows round 1 (two targets and a decoy cooking
    in their pots, 1.5 s, then they fade); then tap the pot of the target
    the tips bar shows: main/pots/pot_<k>/btn (pot k holds foods k and
    k + 9). Rounds of 2, 3 and 5 targets; the third miss loses (the
    failure and try-again pop-ups). The ten found, the panel closes and
    giver_0 holds the souvenir. main/btn_Skip (from the second opening on)
    skips by ad.
  ingredients: giver_8, then item_8_0 .. item_8_7 (毛肚) and item_8_8 ..
    item_8_13 (鸭肠) in any order; the request counts each kind.
"""
import citylayout
from citylayout import at, ui
import cityparts as P

from . import hotpot_art as ha
from ._layout import LAYOUT, task

_v = citylayout._v
KEY = "tc_1"
DARK = (0.3, 0.15, 0.1, 1)
HIDDEN = (1, 1, 1, 0.01)

COOK = (-15.5, -6)
INGREDIENTS_GIVER = (2.1, -6)
# Eight tripe and six duck intestines over the field.
INGREDIENTS = ([("毛肚", p) for p in [(-15, -2.5), (-11.5, -1.5), (-8.0, -0.5), (-5.0, -1.0),
                                      (4.8, -1.0), (7.5, -2.5), (10.5, -1.0), (14.5, -2.0)]]
               + [("鸭肠", p) for p in [(-14.8, 6.2), (-10.5, 1.8), (-1.5, 0.5), (8.0, 5.0),
                                      (11.0, 3.0), (15.0, 1.0)]])

POTS = 9
FOODS = len(ha.FOOD_NAMES)
TARGETS = 10
CELL = 170


def pot_of(food):
    return food % POTS


def cell_at(k):
    return (-CELL + CELL * (k % 3), 120 - CELL * (k // 3))


# ---- the scene ---------------------------------------------------------------------

def cook_nodes(ctx):
    slot = 0
    giver = LAYOUT.giver(ctx, slot, _v(*COOK))
    giver["active"] = False
    window = P.tap_element(ctx, "window_0", "CQ_Window", ha.WINDOW, (COOK[0], COOK[1] + 0.2),
                           (1.2, 1.8), [(ctx.ref(f"task_{slot}"), "OpenDoor")], order=13)
    t = task(ctx, slot, "AT_IssueTask_JGGG_CQ", fields={
        "game1_JGGG_Manager_CQ": ctx.ref(KEY), "game1_JGGG_Tips_CQ": ctx.ref(KEY + "/tips"),
        "chuanghu1guan": ctx.ref("window_0/sprite"), "trigger": ctx.ref("giver_0#node")})
    return [giver, window, LAYOUT.souvenir(ctx, slot, _v(*COOK)), t]


def ingredient_nodes(ctx):
    return LAYOUT.issue_task(ctx, 8, "配菜", [(n, _v(*p)) for n, p in INGREDIENTS],
                             _v(*INGREDIENTS_GIVER), type_="AT_IssueTask_LJXZ_CQ")


def nodes(ctx):
    return cook_nodes(ctx) + ingredient_nodes(ctx)


# ---- the hotpot panel ----------------------------------------------------------------

def _tips(ctx):
    k = KEY + "/tips"
    xs = [-270 + 60 * i for i in range(TARGETS)]
    targets = [P.image(ctx, f"{k}/target_{i}", f"target_{i}", ha.food(0), at(x, 290, 54, 54),
                       (1, 1, 1, 0.27), active=False) for i, x in enumerate(xs)]
    marks = [P.image(ctx, f"{k}/mark_{i}", f"mark_{i}", ha.TICK, at(x, 290, 40, 40), HIDDEN)
             for i, x in enumerate(xs)]
    rounds = [P.image(ctx, f"{k}/round_{r}", f"round_{r}", ha.round_marker(r), at(0, 235, 110, 44),
                      active=False) for r in range(3)]
    fail = P.label(ctx, k + "/fail", "txt_Fail", "剩余失败次数：3次", 24, DARK, at(-220, 235, 220, 40))
    round_text = P.label(ctx, k + "/round", "txt_Round", "第  1  轮", 24, DARK, at(220, 235, 160, 40))
    comp = {"type": "Game1_JGGG_Tips_CQ", "id": ctx.id(k), "fields": {
        "selectedFoods": [ctx.ref(f"{k}/target_{i}") for i in range(TARGETS)],
        "foods": [ha.food(f) for f in range(FOODS)],
        "upTrue": [ctx.ref(f"{k}/mark_{i}") for i in range(TARGETS)],
        "trueOrfalse": [ha.TICK, ha.CROSS],
        "roundGo": [ctx.ref(f"{k}/round_{r}#node") for r in range(3)],
        "failText": ctx.ref(k + "/fail"), "roundsText": ctx.ref(k + "/round")}}
    return ui("tips", [comp], targets + marks + rounds + [fail, round_text])


def _pot(ctx, k):
    pk = f"{KEY}/pot_{k}"
    x, y = cell_at(k)
    foods = [f for f in range(FOODS) if pot_of(f) == k]
    kids = [P.image(ctx, pk + "/cell", "cell", ha.POT, at(0, 0, CELL - 6, CELL - 6))]
    for j, f in enumerate(foods):
        fk = f"{KEY}/food_{f}"
        dx = 0 if len(foods) == 1 else (-36 if j == 0 else 36)
        tick = P.image(ctx, fk + "/tick", "tick", ha.TICK, at(0, 30, 36, 36), HIDDEN)
        picture = P.image(ctx, fk + "/img", "img", ha.food(f), at(0, 0, *ha.FOOD_SIZE), HIDDEN)
        kids.append(ui(f"food_{f}", [{"type": "Game1_JGGG_Food_CQ", "id": ctx.id(fk), "fields": {
            "id": f, "potID": k, "includeImgs": [ctx.ref(fk + "/img")],
            "trueImg": ctx.ref(fk + "/tick")}}], [picture, tick], at(dx, 0, *ha.FOOD_SIZE)))
    kids.append(P.image(ctx, pk + "/false", "false", ha.CROSS, at(0, 0, 90, 90), HIDDEN))
    kids.append(P.button(ctx, pk + "/btn", "btn", at(0, 0, CELL - 6, CELL - 6),
                         colour=(1, 1, 1, 0.02), active=False))
    comp = {"type": "Game1_JGGG_Pot_CQ", "id": ctx.id(pk), "fields": {
        "includeFoods": [ctx.ref(f"{KEY}/food_{f}") for f in foods], "falseImg": ctx.ref(pk + "/false"),
        "potBtnNum": k}}
    return ui(f"pot_{k}", [comp], kids, at(x, y, CELL, CELL))


def panel_nodes(ctx):
    hotpot = P.image(ctx, KEY + "/hotpot", "hotpot", ha.HOTPOT, at(0, -50, 540, 540))
    pots = ui("pots", None, [_pot(ctx, k) for k in range(POTS)])
    skip = citylayout.skip_button(ctx, KEY, x=0, y=-318, size=(220, 60))
    return [LAYOUT.panel_shell(ctx, KEY, "Game1_JGGG_Manager_CQ", {
        "gameID": 1, "aT_IssueTask_JGGG_CQ": ctx.ref("task_0"),
        "game1_JGGG_Tips_CQ": ctx.ref(KEY + "/tips"),
        "game1_JGGG_Pot_CQs": [ctx.ref(f"{KEY}/pot_{k}") for k in range(POTS)],
        "game1_JGGG_Food_CQs": [ctx.ref(f"{KEY}/food_{f}") for f in range(FOODS)],
        "foodsInPot": [ctx.ref(f"{KEY}/food_{f}/img") for f in range(FOODS)],
        "potButtons": [ctx.ref(f"{KEY}/pot_{k}/btn") for k in range(POTS)],
        "skipButton": ctx.ref(KEY + "/skip")}, [hotpot, _tips(ctx), pots, skip])]

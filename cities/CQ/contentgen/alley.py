"""Chongqing's alley: the wandering figure and its chase (slot 4, panel tc_4,
gameID 4), the fires (slot 6) and the children's hide-and-seek (slot 7).

Taps (object names):
  figure: item_4_<n> shows the figure at its n-th place (n = finds so far
    + 1, kept in the level record "clickCount"); a tap plays its "danchu"
    and 1.5 s later shows the next place. After the sixth find giver_4
    shows: its tap has item_4_0 speak, 2 s later the request, and when the
    request ends Canvas_Panels/SceneGamePanelMananger/Game4_LSWO_CQ opens
    with a count-down (3 s). Keep tapping main/btn_Run (a tap every 0.2 s
    holds the lead) for 10 s: the chaser changes and the success pop-up
    closes the panel; then giver_4 and souvenir_4.
  fires: giver_6 takes the task and the fires start at once: for 30 s
    they light one after another at item_6_0 .. item_6_5 (item_6_0 first,
    later ones drawn by --seed); tap each burning one out. Five burning at
    once lose. Once the 30 s are over, putting out the last one wins.
  hide-and-seek: giver_7; the children hop, then after the request walk
    into the hole one by one (about 13 s in all); then item_7_0 .. item_7_3
    show: find them.
"""
import citylayout
from citylayout import at, ui
import cityparts as P

from . import alley_art as aa
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.2, 0.15, 0.1, 1)

FIGURE_GIVER, COMPANION = (-6.7, -6), (-6.7, -4.2)
FIGURE_PLACES = [(-15, 0.5), (-11, 4.0), (-7.0, 6.5), (-3.5, 2.5), (6.5, 3.5), (12.0, 6.0)]
FIRE_GIVER = (-2.3, -6)
FIRES = [(-3.4, -3.0), (-2.2, -3.0), (-1.0, -3.0), (-3.4, -1.6), (-2.2, -1.6), (-1.0, -1.6)]
CHILD_GIVER = (-0.1, -6)
CHILDREN = [(0.6, -3.3), (1.4, -3.3), (2.2, -3.3), (3.0, -3.3)]
DOOR, INSIDE = (3.9, -3.3), (4.4, -3.0)
TOYS = [("弹珠", (0.4, 1.0)), ("纸飞机", (2.8, 1.2)), ("毽子", (1.2, 3.6)), ("陀螺", (3.4, 3.8))]
FIGURE_ANIMATIONS = {"daiji": 1.0, "danchu": 1.5}
RUN_ANIMATIONS = {"daiji": 1.0, "run": 0.6}


def _item(ctx, slot, i, pos, name, type_="AT_TaskItem", sprite=None, extra_main=(), fields=None,
          size=(0.6, 0.6), box=(0.4, 0.4)):
    f = LAYOUT.item_fields(name)
    f.update(fields or {})
    return citylayout.element(ctx, f"item_{slot}_{i}", type_, _v(*pos), f,
                              sprite or LAYOUT.art.item(name), size, scale=0.9, box=box,
                              extra_main=extra_main)


# ---- the wandering figure (slot 4) -----------------------------------------------------

def figure_nodes(ctx):
    slot = 4
    giver = LAYOUT.giver(ctx, slot, _v(*FIGURE_GIVER))
    giver["active"] = False
    companion = _item(ctx, slot, 0, COMPANION, "小妹", "AT_TaskItem_LSWO_CQ",
                      fields={"chatStr": "……"})
    places = [_item(ctx, slot, n, pos, "神秘人", sprite=aa.FIGURE, size=(0.9, 1.4), box=(0.8, 1.2),
                    extra_main=[{"name": "ske", "components": [P.skeleton(FIGURE_ANIMATIONS)]}])
              for n, pos in enumerate(FIGURE_PLACES, start=1)]
    for place in places:  # the task shows the one the count has reached
        place["active"] = False
    t = task(ctx, slot, "AT_IssueTask_LSWO_CQ", items=1 + len(places), fields={
        "game4_LSWO_CQ": ctx.ref("tc_4"), "trigger": ctx.ref("giver_4#node"),
        "aT_TaskItem_LSWO_CQ": ctx.ref("item_4_0"), "control": ctx.ref("mgr")})
    return [giver, companion] + places + [LAYOUT.souvenir(ctx, slot, _v(*FIGURE_GIVER)), t]


def chase_panel(ctx):
    key = "tc_4"
    floor = [P.image(ctx, f"{key}/floor_{i}", f"floor_{i}", aa.FLOOR, at(-240 + 240 * i, -170, 240, 40))
             for i in range(4)]
    start = ui("floor_start", rect=at(-480, -170, 10, 10), node_id=ctx.id(key + "/floor_start"))
    end = ui("floor_end", rect=at(480, -170, 10, 10), node_id=ctx.id(key + "/floor_end"))

    def figure(name, sprite, xy, size, alpha=1.0):
        k = f"{key}/{name}"
        return ui(name, [{"type": "Image", "fields": {"sprite": sprite, "color": [1, 1, 1, 1],
                                                      "raycastTarget": False}},
                         dict(P.skeleton(RUN_ANIMATIONS, ui_player=True), id=ctx.id(k + "/ske"))],
                  rect=at(*xy, *size), node_id=ctx.id(k))

    runner = figure("runner", aa.RUNNER, (-125, -111), (90, 140))
    home = ui("runner_home", rect=at(-125, -111, 10, 10), node_id=ctx.id(key + "/runner_home"))
    chaser = figure("chaser", aa.CHASER, (-250, -100), (110, 150))
    changed = figure("chaser_changed", aa.CHASER_CHANGED, (-250, -100), (110, 150))
    for comp in changed["components"][1:]:  # the image and the skeleton
        comp["fields"]["color"] = [1, 1, 1, 0]
    receder = P.image(ctx, key + "/receder", "receder", aa.RECEDER, at(180, 40, 60, 100))
    run = P.button(ctx, key + "/run", "btn_Run", at(0, -260, 200, 90), aa.RUN_BUTTON,
                   target=ctx.ref(key), method="ClickRun")
    skip = citylayout.skip_button(ctx, key, "OnClickSkipChase", x=230, y=-300, size=(180, 60))
    title = citylayout.title("快跑！别被怪物追上！", color=DARK, width=600, height=50)
    panel = LAYOUT.panel_shell(ctx, key, "Game4_LSWO_CQ", {
        "gameID": 4, "aT_IssueTask_LSWO_CQ": ctx.ref("task_4"), "skipButton": ctx.ref(key + "/skip"),
        "dimian": [ctx.ref(f"{key}/floor_{i}#node") for i in range(4)],
        "startPos": ctx.ref(key + "/floor_start"), "endtPos": ctx.ref(key + "/floor_end"),
        "people": ctx.ref(key + "/runner"), "peopleSk": ctx.ref(key + "/runner/ske"),
        "peopleStartPos": ctx.ref(key + "/runner_home"),
        "guaiwuSk1": ctx.ref(key + "/chaser/ske"), "guaiwuSk2": ctx.ref(key + "/chaser_changed/ske"),
        "xiaoren": ctx.ref(key + "/receder"), "run": ctx.ref(key + "/run/img"),
        # Panel pixels a second: the floor passes a tile every 1.2 s.
        "testFloorSpeed": 200},
        [title, receder] + floor + [start, end, home, chaser, changed, runner, run, skip])
    # The chase ends only by its game: the panel has no close button.
    body = panel["children"][1]
    body["children"] = [c for c in body["children"] if c.get("name") != "btn_Close"]
    del panel["components"][1]["fields"]["obj_Close"]
    return panel


# ---- the fires (slot 6) ------------------------------------------------------------

def fire_nodes(ctx):
    slot = 6
    fires = []
    for i, pos in enumerate(FIRES):
        node = _item(ctx, slot, i, pos, "火苗", fields={"isShowTipsEffect": False})
        node["active"] = False
        P.content_sprite(node)["id"] = ctx.id(f"item_6_{i}/flame")
        fires.append(node)
    t = task(ctx, slot, "AT_IssueTask_HLZ_CQ", items=len(fires), fields={
        "fireSpis": [ctx.ref(f"item_6_{i}/flame") for i in range(len(fires))],
        "fireNumTxt": ctx.ref("fires_6/count"), "fireTips": ctx.ref("fires_6#node")})
    return [LAYOUT.giver(ctx, slot, _v(*FIRE_GIVER))] + fires + [
        LAYOUT.souvenir(ctx, slot, _v(*FIRE_GIVER)), t]


def fire_counter(ctx):
    """The counter of burning fires, over the scene while the fires burn."""
    count = P.label(ctx, "fires_6/count", "txt_Count", "0", 36, (0.8, 0.2, 0.1, 1), at(50, 0, 80, 60))
    words = ui("title", [citylayout.text("火苗", 28, DARK)], rect=at(-50, 0, 100, 60))
    return P.image(ctx, "fires_6", "CQ_FireTips", aa.COUNTER, at(0, 520, 240, 70), active=False,
                   children=[words, count])


# ---- the children (slot 7) ----------------------------------------------------------

def children_nodes(ctx):
    slot = 7
    kids = []
    for i, pos in enumerate(CHILDREN):
        stand = P.sprite(ctx, f"child_7_{i}/stand", "stand", aa.child(i), (0, 0), order=11)
        walk = P.sprite(ctx, f"child_7_{i}/walk", "walk", aa.child(i, True), (0, 0), order=11,
                        active=False)
        kids.append({"name": f"CQ_Child_{i}", "id": ctx.id(f"child_7_{i}"), "position": _v(*pos),
                     "scale": [1.4, 1.4, 1], "children": [stand, walk]})
    hole = P.sprite(ctx, "hole_7", "CQ_Hole", aa.HOLE, (DOOR[0] + 0.3, DOOR[1] + 0.1), order=10)
    door = P.point(ctx, "hole_7/door", "CQ_HoleDoor", DOOR)
    inside = P.point(ctx, "hole_7/inside", "CQ_HoleInside", INSIDE)
    toys = []
    for i, (name, pos) in enumerate(TOYS):
        node = _item(ctx, slot, i, pos, name)
        node["active"] = False
        toys.append(node)
    t = task(ctx, slot, "AT_IssueTask_SKMX_CQ", items=len(toys), fields={
        "childrens": [ctx.ref(f"child_7_{i}") for i in range(len(CHILDREN))],
        "zhanliPeos": [ctx.ref(f"child_7_{i}/stand#node") for i in range(len(CHILDREN))],
        "zouluPeos": [ctx.ref(f"child_7_{i}/walk#node") for i in range(len(CHILDREN))],
        "doorPos": ctx.ref("hole_7/door"), "doorInsidePos": ctx.ref("hole_7/inside")})
    return ([LAYOUT.giver(ctx, slot, _v(*CHILD_GIVER))] + kids + [hole, door, inside] + toys
            + [LAYOUT.souvenir(ctx, slot, _v(*CHILD_GIVER)), t])


def nodes(ctx):
    return figure_nodes(ctx) + fire_nodes(ctx) + children_nodes(ctx)


def panel_nodes(ctx):
    return [chase_panel(ctx), fire_counter(ctx)]

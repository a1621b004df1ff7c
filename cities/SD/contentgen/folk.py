"""Shandong's folk corner: the story-tellers (slot 3), the pair swap (slot
4), the riddle contest (slot 5) and the three requests (slot 6).

Taps (object names; "X" means X/main/content; all scene roots):
  story-tellers: giver_3 gives the task; each of item_3_0 .. item_3_4
    then tells its story and counts 3 s after its tap.
  pair swap: giver_4 gives the task; the men item_4_0 .. item_4_3 and the
    women item_4_4 .. item_4_7 stand on four spots (x -3.6, -1.2, 1.2,
    3.6; a man on the left of a spot, a woman on its right); a tap picks
    one up, a tap on another of the same sex swaps the two. Man k starts
    on spot k, the women on spots 1, 0, 3, 2; won when each woman stands
    on her partner's first spot and each man on his partner's: swap men
    0 and 1, men 2 and 3, women 0 and 1, women 2 and 3.
  riddle contest: giver_5 gives the task; 100 s later the contestants
    item_5_0 .. item_5_3 take a tap: item_5_1 (contestant 2) wins.
  three requests: giver_6 gives the task; the requesters item_6_0 ..
    item_6_2 each ask when tapped, and their candidates become tappable:
    the child item_6_3 (requester 0), the jade ruyi item_6_4 or the
    wooden one item_6_5 (requester 1; the jade one is right), the peach
    item_6_6 (requester 2). A right prop goes to its requester, whose next
    tap counts it; a wrong one fails the task.
"""
from . import folk_art as fa
from ._layout import _v, element, giver_and_souvenir, item, task

TELLERS = [(-4.2, 6.8), (-1.8, 5.4), (0.6, 6.8), (3.0, 5.4), (5.4, 6.8)]
TELLER_LINE = "我们这儿的人，都爱听蒲松龄的故事。"

SPOTS_X = [-3.6, -1.2, 1.2, 3.6]
SPOTS_Y = 2.4
MEN_SPOT = [0, 1, 2, 3]
WOMEN_SPOT = [1, 0, 3, 2]
SIDE = 0.45

CONTESTANTS = [(-3.6, -0.4), (-1.2, -0.4), (1.2, -0.4), (3.6, -0.4)]

REQUESTERS = [(-3.6, 4.0), (0.0, 4.0), (3.6, 4.0)]
REQUESTER_LINES = ["唉……", "这可如何是好。", "谁能帮帮我？"]
# (item name, requester, right, rival prop, place)
PROPS = [("小孩", 0, True, None, (-4.8, 1.0)), ("玉如意", 1, True, 2, (-2.4, 1.0)),
         ("木如意", 1, False, 1, (2.4, 1.0)), ("仙桃", 2, True, None, (4.8, 1.0))]
TAOIST_AT = (6.0, 4.0)


def teller_nodes(ctx):
    tellers = [item(ctx, f"item_3_{i}", pos, "说书人", TELLER_LINE, "AT_TaskItem_LZZY_SD")
               for i, pos in enumerate(TELLERS)]
    t = task(ctx, 3, "AT_IssueTask_LZZY_SD", items=[f"item_3_{i}" for i in range(5)])
    return giver_and_souvenir(ctx, 3) + tellers + [t]


def swap_nodes(ctx):
    spots = [{"name": f"sd_spot_{k}", "position": _v(x, SPOTS_Y - 0.45), "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": fa.SPOT, "sortingLayerName": "Game",
                                              "sortingOrder": 9}}], "scale": [1.4, 1, 1]}
             for k, x in enumerate(SPOTS_X)]
    people = []
    for k, s in enumerate(MEN_SPOT):
        people.append(item(ctx, f"item_4_{k}", (SPOTS_X[s] - SIDE, SPOTS_Y), "男子",
                           type_="AT_TaskItem_PD_SD", extra={"index": s, "isMan": True}))
    for k, s in enumerate(WOMEN_SPOT):
        people.append(item(ctx, f"item_4_{4 + k}", (SPOTS_X[s] + SIDE, SPOTS_Y), "女子",
                           type_="AT_TaskItem_PD_SD", extra={"index": s, "isMan": False}))
    t = task(ctx, 4, "AT_IssueTask_PD_SD", {
        "man": [ctx.ref(f"item_4_{k}") for k in range(4)],
        "woMan": [ctx.ref(f"item_4_{4 + k}") for k in range(4)]},
        items=[f"item_4_{i}" for i in range(8)])
    return spots + giver_and_souvenir(ctx, 4) + people + [t]


def riddle_nodes(ctx):
    contestants = [item(ctx, f"item_5_{k}", pos, "选手", type_="AT_TaskItem_SDQSP_SD",
                        sprite=fa.CONTESTANTS[k], extra={"chatOffset": 1 if k < 2 else 2})
                   for k, pos in enumerate(CONTESTANTS)]
    t = task(ctx, 5, "AT_IssueTask_SDQSP_SD", items=[f"item_5_{k}" for k in range(4)])
    return giver_and_souvenir(ctx, 5) + contestants + [t]


def request_nodes(ctx):
    requesters = [item(ctx, f"item_6_{k}", pos, "求助人", REQUESTER_LINES[k],
                       "AT_TaskItem_SHLCB_SD", extra={"chatOffset": 0})
                  for k, pos in enumerate(REQUESTERS)]
    props, targets = [], []
    for k, (name, who, right, rival, pos) in enumerate(PROPS):
        key = f"item_6_{3 + k}"
        x, y = REQUESTERS[who]
        target = f"sd_prop_to_{k}"
        targets.append({"name": target, "id": ctx.id(target), "position": _v(x + 0.5, y - 0.2)})
        fields = {"id": who, "isTrue": right, "targetPos": ctx.ref(target),
                  "thisTrans": ctx.ref(key + "#node"), "boxCollider2D": ctx.ref(key + "/box"),
                  "aT_IssueTask_SHLCB_SD": ctx.ref("task_6"), "item": ctx.ref(key)}
        if rival is not None:
            fields["otherBox"] = ctx.ref(f"item_6_{3 + rival}/box")
        props.append(item(ctx, key, pos, name, extra_comps=[
            {"type": "AT_TaskProp_SHLCB_SD", "id": ctx.id(f"sd_prop_{k}"), "fields": fields}]))
    taoist = element(ctx, "sd_daoshi", {"type": "ChatElement", "id": ctx.id("sd_daoshi"),
                                         "fields": {"chatStr": "有求必应，心诚则灵。",
                                                    "elementID": -1}},
                     TAOIST_AT, fa.TAOIST, (0.9, 1.4))
    t = task(ctx, 6, "AT_IssueTask_SHLCB_SD", {
        "aT_TaskProp_SHLCB_SD": [ctx.ref(f"sd_prop_{k}") for k in range(len(PROPS))],
        "propBox": [ctx.ref(f"item_6_{3 + k}/box") for k in range(len(PROPS))],
        "prop": ctx.ref("sd_daoshi/content")},
        items=[f"item_6_{i}" for i in range(3 + len(PROPS))])
    return giver_and_souvenir(ctx, 6) + requesters + props + targets + [taoist, t]


def nodes(ctx):
    return teller_nodes(ctx) + swap_nodes(ctx) + riddle_nodes(ctx) + request_nodes(ctx)

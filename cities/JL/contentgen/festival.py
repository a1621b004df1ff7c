"""Jilin's festival ground: the fireworks (slot 3, no giver), the right
person (slot 4), the photographer (slot 7), the crane-dance costume (slot
9) and the fence (slot 13).

Taps (object names):
  fireworks: JL_YanHua_<i> (main/content), i 0 to 6 along the top left;
    each tap moves firework i to its next colour (0 red ... 6 purple, then
    red again). From the start colours 2, 3, 5, 4, 6, 1, 0 the targets 4,
    0, 1, 2, 6, 3, 5 take 2, 4, 3, 5, 0, 2 and 5 taps. Then the success
    pop-up and souvenir_3 (main/content) shows.
  right person: giver_4, then one of item_4_0 .. item_4_3: the right one
    is drawn when the task is given (never the last).
  photographer: giver_7, then item_7_0 .. item_7_6 and the performer in
    costume item_7_7, who appears where the dancer stood once the costume
    is done.
  costume: giver_9, then item_9_0 .. item_9_4; the shoes item_9_3 can be
    tapped only once the courtroom is solved (or suspect 1 hands them over).
    The souvenir taken, giver_9 gives way to item_7_7.
  fence: giver_13, then item_13_0 .. item_13_3; each shows the next
    section JL_ZhaLan_<k>.
"""
import citylayout
import cityparts as P

from . import festival_art as fa
from ._layout import LAYOUT, task

_v = citylayout._v

FIREWORKS = 7
FIREWORK_Y, FIREWORK_X0, FIREWORK_DX = 7.3, -15.5, 1.5
START_COLOURS = [2, 3, 5, 4, 6, 1, 0]
SOUVENIR_3 = (-12.5, 5.7)

PERSON_GIVER = (-6.4, -6)
PEOPLE = [((-2.5, 1.1), "我是来看雾凇的。"), ((0, 1.1), "你认识我吗？"), ((2.5, 1.1), "我在等人。"),
          ((5, 1.1), "我好像迷路了。")]

PHOTO_GIVER = (0.05, -6)
SIGHTS = [(-15, 5.7), (-12.5, 3.4), (-5, 1.1), (2.5, 5.7), (10, -1.2), (15, 3.4), (-10, 1.1)]
PERFORMER_ITEM = 7

DANCER = (4.35, -6)
COSTUME = [("羽毛上衣", (-7.5, -1.2)), ("白长裤", (7.5, 5.7)), ("黑色腰带", (12.5, 1.1)),
           ("船型木鞋", (0, -3.5)), ("鹤头饰", (-5, 5.7))]
SHOES = 3

FENCE_GIVER = (12.95, -6)
BOARDS = [(-15, -1.2), (5, -3.5), (12.5, 5.7), (-7.5, 3.4)]
SECTIONS = [(8, 4.55), (9.5, 4.55), (11, 4.55), (12.5, 4.55)]


def fireworks_nodes(ctx):
    slot = 3
    lights = []
    for i in range(FIREWORKS):
        pos = (FIREWORK_X0 + FIREWORK_DX * i, FIREWORK_Y)
        lights.append(P.tap_element(ctx, f"firework_{i}", f"JL_YanHua_{i}",
                                    fa.colour(START_COLOURS[i]), pos, (0.9, 0.9)))
    t = task(ctx, slot, "AT_TaskBase_XNB_JL", giver=False, fields={
        "fireworksColors": [fa.colour(c) for c in range(FIREWORKS)],
        "fireworksSpis": [ctx.ref(f"firework_{i}/sprite") for i in range(FIREWORKS)],
        "fireworks": [ctx.ref(f"firework_{i}/content") for i in range(FIREWORKS)],
        "colorOrdors": list(START_COLOURS)})
    return lights + [LAYOUT.souvenir(ctx, slot, _v(*SOUVENIR_3)), t]


def person_nodes(ctx):
    slot = 4
    items = [LAYOUT.task_item(ctx, slot, i, pos, "游客", line) for i, (pos, line) in enumerate(PEOPLE)]
    t = task(ctx, slot, "AT_IssueTask_MZHB_JL", items=len(PEOPLE))
    return ([LAYOUT.giver(ctx, slot, _v(*PERSON_GIVER))] + items
            + [LAYOUT.souvenir(ctx, slot, _v(*PERSON_GIVER)), t])


def photo_nodes(ctx):
    slot = 7
    items = [LAYOUT.task_item(ctx, slot, i, pos, "雾凇") for i, pos in enumerate(SIGHTS)]
    # The performer in costume: out of the scene (and the hint) until the
    # costume task is done.
    name = f"item_{slot}_{PERFORMER_ITEM}"
    performer = citylayout.element(
        ctx, name, "AT_TaskItem", _v(*DANCER),
        dict(LAYOUT.item_fields("鹤舞演员", "我的鹤舞好看吗？"), isShowTipsEffect=False),
        LAYOUT.art.item("鹤舞演员"), (1, 1.6))
    performer["active"] = False
    t = task(ctx, slot, "AT_IssueTask_SYJ_JL", items=len(SIGHTS) + 1)
    return ([LAYOUT.giver(ctx, slot, _v(*PHOTO_GIVER))] + items + [performer]
            + [LAYOUT.souvenir(ctx, slot, _v(*PHOTO_GIVER)), t])


def costume_nodes(ctx):
    slot = 9
    items = []
    for i, (piece, pos) in enumerate(COSTUME):
        # The shoes say nothing and stay out of the hint until they are released.
        extra = {"isShowTipsEffect": False} if i == SHOES else None
        items.append(LAYOUT.task_item(ctx, slot, i, pos, piece, extra=extra))
    t = task(ctx, slot, "AT_IssueTask_XZ_JL", items=len(COSTUME), fields={
        "triggerPeo": ctx.ref(f"giver_{slot}#node"),
        "finishPeo": ctx.ref(f"item_7_{PERFORMER_ITEM}"),
        "aT_IssueTask_SYJ_JL": ctx.ref("task_7")})
    return ([LAYOUT.giver(ctx, slot, _v(*DANCER))] + items
            + [LAYOUT.souvenir(ctx, slot, _v(*DANCER)), t])


def fence_nodes(ctx):
    slot = 13
    items = [LAYOUT.task_item(ctx, slot, i, pos, "木板") for i, pos in enumerate(BOARDS)]
    sections = [P.sprite(ctx, f"fence_{k}", f"JL_ZhaLan_{k}", fa.FENCE, pos, order=9,
                         active=False) for k, pos in enumerate(SECTIONS)]
    t = task(ctx, slot, "AT_IssueTask_BSMH_JL", items=len(BOARDS), fields={
        "zhalan": [ctx.ref(f"fence_{k}#node") for k in range(len(SECTIONS))]})
    return ([LAYOUT.giver(ctx, slot, _v(*FENCE_GIVER))] + items + sections
            + [LAYOUT.souvenir(ctx, slot, _v(*FENCE_GIVER)), t])


def nodes(ctx):
    return (fireworks_nodes(ctx) + person_nodes(ctx) + photo_nodes(ctx) + costume_nodes(ctx)
            + fence_nodes(ctx))

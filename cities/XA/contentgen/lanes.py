"""Xi'an's lanes: the rhyme (slot 4), the luck draw (slot 6) and the
mountain (slot 7).

Taps (object names; all scene roots):
  rhyme: giver_4; the six people item_4_0 .. item_4_5 then say their lines
    (people 0 to 2 the right ones) and the choice bubbles XA_Bubble_0 ..
    XA_Bubble_5 (bubble i stands for person i; they swap places as --seed
    draws) take taps: mark XA_Bubble_0, 1 and 2. The third mark decides.
  draw: giver_6; then XA_Draw (main/content) draws one of five balls
    (--seed); 4.5 s later ball 0 completes the task, any other fails it.
  mountain: giver_7, then item_7_0 and item_7_1.
"""
import citylayout
import cityparts as P

from . import lanes_art as la
from ._layout import LAYOUT, task

_v = citylayout._v

RHYME_GIVER = (-6.7, -6)
PEOPLE = [(-10.5, -1.5), (-9.5, -1.5), (-8.5, -1.5), (-7.5, -1.5), (-6.5, -1.5), (-5.5, -1.5)]
BUBBLES = [(-10.5, -3.4), (-9.5, -3.4), (-8.5, -3.4), (-7.5, -3.4), (-6.5, -3.4), (-5.5, -3.4)]
DRAW_GIVER, DRAW_AT = (-2.3, -6), (-2.3, -3.6)
MOUNTAIN_GIVER, MOUNTAIN_AT = (-0.1, -6), (1.0, -3.2)
MOUNTAIN_ITEMS = [("宝莲灯", (2.5, 1.2)), ("神斧", (0.6, 3.6))]


def rhyme_nodes(ctx):
    slot = 4
    people = [citylayout.element(ctx, f"item_{slot}_{i}", "AT_TaskItem", _v(*pos),
                                 dict(LAYOUT.item_fields("念口诀的人"), isShowTipsEffect=False,
                                      chatStr=f"我是{la.PEOPLE_NAMES[i]}。"),
                                 la.person(i), (0.8, 1.3), box=(0.6, 1.0))
              for i, pos in enumerate(PEOPLE)]
    bubbles = []
    for i, pos in enumerate(BUBBLES):
        k = f"bubble_{slot}_{i}"
        mark = P.sprite(ctx, k + "/mark", "mark", la.CHOSEN, (0.25, 0.25), order=14, active=False)
        bubbles.append(P.tap_element(ctx, k, f"XA_Bubble_{i}", la.BUBBLE, pos, (0.8, 0.6), order=12,
                                     comp={"type": "AT_Task4_FSMYZ_PaoPao_XA", "id": ctx.id(k),
                                           "fields": {"ele": ctx.ref(k + "/content"),
                                                      "choose": ctx.ref(k + "/mark#node"),
                                                      "sp_di": la.BUBBLE, "sp_Head": la.head(i)}},
                                     extra_main=[mark]))
    t = task(ctx, slot, "AT_Task4_FSMYZ_XA", items=len(people),
             fields={"qiPao": [ctx.ref(f"bubble_{slot}_{i}") for i in range(len(BUBBLES))]})
    return ([LAYOUT.giver(ctx, slot, _v(*RHYME_GIVER))] + people + bubbles
            + [LAYOUT.souvenir(ctx, slot, _v(*RHYME_GIVER)), t])


def draw_nodes(ctx):
    slot = 6
    ske = {"name": "ske", "components": [dict(P.skeleton({"animation": 1.0}, start=""),
                                              id=ctx.id("draw_6/ske"))]}
    draw = P.tap_element(ctx, "draw_6", "XA_Draw", la.DRAW, DRAW_AT, (0.9, 1.2), active=False,
                         extra_main=[ske])
    balls = [P.sprite(ctx, f"ball_6_{i}", f"XA_Ball_{i}", la.ball(i),
                      (DRAW_AT[0] - 1.0 + 0.5 * i, DRAW_AT[1] + 1.1), order=13, active=False)
             for i in range(len(la.BALL_NAMES))]
    t = task(ctx, slot, "AT_Task6_SGZB_XA", fields={
        "Ele": ctx.ref("draw_6"), "ske": ctx.ref("draw_6/ske"),
        "qiu": [ctx.ref(f"ball_6_{i}#node") for i in range(len(balls))]})
    return [LAYOUT.giver(ctx, slot, _v(*DRAW_GIVER)), draw] + balls + [
        LAYOUT.souvenir(ctx, slot, _v(*DRAW_GIVER)), t]


def mountain_nodes(ctx):
    slot = 7
    shan = P.sprite(ctx, "mountain_7", "XA_Mountain", la.MOUNTAIN, MOUNTAIN_AT, order=9)
    figure = P.sprite(ctx, "figure_7", "XA_SanShengMu", la.FIGURE, MOUNTAIN_AT, order=10)
    out = LAYOUT.issue_task(ctx, slot, "华山", [(n, _v(*p)) for n, p in MOUNTAIN_ITEMS],
                            _v(*MOUNTAIN_GIVER), type_="AT_Task7_BLD_XA",
                            extra={"sanshengmu": ctx.ref("figure_7#node"),
                                   "shan": ctx.ref("mountain_7#node")})
    return [shan, figure] + out


def nodes(ctx):
    return rhyme_nodes(ctx) + draw_nodes(ctx) + mountain_nodes(ctx)


def panel_nodes(ctx):
    return []

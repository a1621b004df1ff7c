"""Qinghai's desert: the turning figures (slot 1), the coloured door (slot
2, no giver), the sandstorm story (slot 4), the queue (slot 8) and the
fading pictures (slot 9).

Taps (object names; scene roots):
  figures: giver_1 gives the task; each figure item_1_<i> (main/content)
    turns to the next direction of its list (`useNum`, its `nowState`
    drawn at load); every figure facing 7 wins, then giver_1 and souvenir_1.
  door: armed at load once slot 1 is done. The six models QH_MoXing_<i>
    show a digit (`numberIndex[i]`) under a colour mark (`colorIndex[i]`);
    the code is the digits under colours 0, 1, 2, 3. QH_MiMaSuo (main/
    content) opens the keypad (panel 2); the right code opens QH_MenKai and
    shows souvenir_2.
  story: the caravan item_4_0..2 speak this visit's stage; the first tap
    saves it. In the last stage giver_4 (figure 3) stands in for member 0
    and gives the task; the stele item_4_3 then blinks and wins.
  queue: giver_8 gives the task; item_8_<i> in queue order.
  pictures: giver_9 gives the task; nine taps on each item_9_<i>.
"""
import citylayout
import cityparts as P

from . import desert_art as da
from ._layout import LAYOUT, task

_v = citylayout._v

GIVERS = {1: (-12.85, -6), 4: (-6.4, -6), 8: (2.2, -6), 9: (4.35, -6)}
FIGURES = [(-15, -3.5), (-12.5, -3.5), (-10, -3.5), (-7.5, -3.5), (-5, -3.5), (-2.5, -3.5)]
PLINTH_AT = (-8.75, -4.7)
LOCK_AT = (0, -3.5)
MODELS = [(-15, 5.7), (-12.5, 5.7), (-7.5, 5.7), (-5, 5.7), (0, 5.7), (2.5, 5.7)]
CARAVAN = [(-15, -1.2), (-12.5, -1.2), (-10, -1.2)]
STELE_AT = (-7.5, -1.2)
CARAVAN_LINES = ["我们是去寻找仙山的驼队。", "骆驼走得可真慢。", "大漠里的太阳真晒人。"]
QUEUE = [(2.5, -3.5), (5, -3.5), (7.5, -3.5), (10, -3.5), (12.5, -3.5), (15, -3.5)]
QUEUE_LINES = ["我来还书。", "书看完了。", "这本书真好看。", "我借了三本书。", "今天人真多。",
               "我排在最后吗？"]
PICTURES = [(5, -1.2), (7.5, -1.2), (10, -1.2), (12.5, -1.2)]


def _figures(ctx):
    items = [LAYOUT.task_item(ctx, 1, i, pos, "石像", type_="AT_TaskItem_TYBMX_QH", extra={
        "allDirection": list(da.DIRECTIONS), "modelSR": ctx.ref(f"item_1_{i}/sr")})
        for i, pos in enumerate(FIGURES)]
    plinth = P.sprite(ctx, "plinth_1", "QH_ShiTai", da.PLINTH, PLINTH_AT)
    return items + [plinth, LAYOUT.giver(ctx, 1, _v(*GIVERS[1])),
                    LAYOUT.souvenir(ctx, 1, _v(*GIVERS[1])),
                    task(ctx, 1, "AT_IssueTask_TYBMX_QH", items=len(FIGURES),
                         fields={"models": [ctx.ref("plinth_1#node")]})]


def _door(ctx):
    models = []
    for i, pos in enumerate(MODELS):
        digit = P.sprite(ctx, f"door_model_{i}/num", "num", da.DIGITS[0], (0, 0.15), order=12)
        mark = P.sprite(ctx, f"door_model_{i}/colour", "colour", da.COLOURS[0], (0, -0.35), order=12)
        models.append(P.sprite(ctx, f"door_model_{i}", f"QH_MoXing_{i}", da.MODEL, pos,
                               children=[digit, mark]))
    lock = P.tap_element(ctx, "lock_2", "QH_MiMaSuo", da.LOCK, LOCK_AT, (1, 1.2))
    door = P.sprite(ctx, "door_2", "QH_MenKai", da.DOOR_OPEN, LOCK_AT, active=False)
    door_task = task(ctx, 2, "AT_TaskBase_FCMX_QH", giver=False, fields={
        "modelNumbers": [ctx.ref(f"door_model_{i}/num") for i in range(len(MODELS))],
        "modelColors": [ctx.ref(f"door_model_{i}/colour") for i in range(len(MODELS))],
        "numbers": list(da.DIGITS), "colors": list(da.COLOURS),
        "trigger": ctx.ref("lock_2/content"), "door": ctx.ref("door_2#node"),
        "game2_FCMX": ctx.ref("tc_2")})
    return models + [lock, door, LAYOUT.world_souvenir(ctx, 2, LOCK_AT), door_task]


def _story(ctx):
    members = [LAYOUT.task_item(ctx, 4, i, pos, "驼队成员", CARAVAN_LINES[i],
                                type_="AT_TaskItem_MCZ_QH") for i, pos in enumerate(CARAVAN)]
    stele = LAYOUT.task_item(ctx, 4, 3, STELE_AT, "石碑", type_="AT_TaskItem_MCZ_QH")
    # Above the place, under the bubbles; it takes no taps.
    storm = P.sprite(ctx, "storm_4", "QH_ShaBao", da.STORM, (0, 0.5), order=40, active=False,
                     scale=10)
    giver = LAYOUT.giver(ctx, 4, _v(*GIVERS[4]))
    return members + [stele, storm, giver, LAYOUT.souvenir(ctx, 4, _v(*GIVERS[4])),
                      task(ctx, 4, "AT_IssueTask_MCZ_QH", items=4, fields={
                          "storms": ctx.ref("storm_4#node"),
                          "allPeoples": [ctx.ref(f"item_4_{i}#node") for i in range(3)]
                          + [ctx.ref("giver_4#node")],
                          "aT_TaskItem_MCZ_QHs": [ctx.ref(f"item_4_{i}") for i in range(3)],
                          "trigger": ctx.ref("item_4_3"), "triggerSR": ctx.ref("item_4_3/sr")})]


def _queue(ctx):
    people = [LAYOUT.task_item(ctx, 8, i, pos, "还书人", QUEUE_LINES[i], type_="AT_TaskItem_YHTK_QH")
              for i, pos in enumerate(QUEUE)]
    return people + [LAYOUT.giver(ctx, 8, _v(*GIVERS[8])), LAYOUT.souvenir(ctx, 8, _v(*GIVERS[8])),
                     task(ctx, 8, "AT_IssueTask_YHTK_QH", items=len(QUEUE), fields={
                         "aT_TaskItem_YHTK_QHs": [ctx.ref(f"item_8_{i}") for i in range(len(QUEUE))]})]


def _pictures(ctx):
    pictures = [LAYOUT.task_item(ctx, 9, i, pos, "画") for i, pos in enumerate(PICTURES)]
    return pictures + [LAYOUT.giver(ctx, 9, _v(*GIVERS[9])), LAYOUT.souvenir(ctx, 9, _v(*GIVERS[9])),
                       task(ctx, 9, "AT_IssueTask_RGTK_QH", items=len(PICTURES), fields={
                           "spriteRenderers": [ctx.ref(f"item_9_{i}/sr")
                                               for i in range(len(PICTURES))]})]


def nodes(ctx):
    return _figures(ctx) + _door(ctx) + _story(ctx) + _queue(ctx) + _pictures(ctx)

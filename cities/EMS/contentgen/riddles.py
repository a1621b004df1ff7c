"""Emei's riddles played in the scene: the lamp row (slot 3), the
who-drinks riddle told by four animals (slot 4) and the tea-or-dish orders
at four guests (slot 5).

Taps (object names):
  lamps: giver_3/main/content starts; then the lamps
    EMS_LianHuaDeng/item_3_1/main/content and EMS_LianHuaDeng/item_3_2/main/content
    (each switches its two neighbours; with four lamps 1 and 2 light all);
    1 s later the last fade ends and the task completes; giver_3 again for
    the reward bubble and souvenir_3.
  riddle: giver_4/main/content starts; item_4_0 .. item_4_3 (main/content)
    in that order, then giver_4 names the culprit; giver_4 again for the
    reward bubble and souvenir_4. An animal out of order, or giver_4 before
    the fourth animal, fails it (giver_4 before the first only hints).
  orders: giver_5/main/content starts six turns of 3 s at the guests
    item_5_0, 1, 2, 3, 0, 1 in turn; task_5's randomArray (dump object
    task_5) gives each turn's kind, 0 tea, 1 dish (drawn at the start, from
    the --seed clock). On a tea turn tap that guest's main/content once
    within its 3 s; on a dish turn tap nothing. After the sixth turn giver_5
    again for the reward bubble and souvenir_5.
"""
import citylayout

from . import art, config, riddles_art
from ._layout import LAYOUT, task

_v = citylayout._v

LIGHT_COLOUR = (1, 0.85, 0.3, 1)

# The parts stand above the givers' row, within the reach tasks.py gives:
# the view never rests low enough to show anything below it.

LAMP_GIVER = (-11.5, -6)
LAMPS = [(-7.5, 4.5), (-6, 4.5), (-4.5, 4.5), (-3, 4.5)]

RIDDLE_GIVER = (-9, -6)
ANIMALS = [("小熊猫", (-7, 1)), ("白鹇", (-5, 0.5)), ("兔子", (-3, 1)), ("猴子", (-1, 0.5))]
IDLE_TEXT_FIRST = 211

ORDER_GIVER = (-6.5, -6)
GUESTS = [(1.5, 4.5), (4, 4.5), (6.5, 4.5), (9, 4.5)]
CUP_OFFSET = (0.7, -0.4)
WAITER = (-0.5, 2.8)


def _item(ctx, slot, i, pos, name, line="", type_="AT_TaskItem"):
    return citylayout.element(ctx, f"item_{slot}_{i}", type_, _v(*pos),
                              LAYOUT.item_fields(name, line), art.item(name), (0.9, 0.9))


def _task(ctx, slot, type_, items, extra):
    return task(ctx, slot, type_, extra, items)


def lamps(ctx):
    """Slot 3: lamp i is child i of the row, its light the lamp's child 1."""
    row = []
    for i, pos in enumerate(LAMPS):
        lamp = _item(ctx, 3, i, pos, "莲花灯")
        lamp["children"].append(citylayout.sprite_node(
            ctx, f"lamp_light_{i}", "light", art.GLOW, LIGHT_COLOUR, order=9, active=False,
            scale=(1.4, 1.4)))
        row.append(lamp)
    return LAYOUT.giver_and_souvenir(ctx, 3, LAMP_GIVER) + [
        {"name": "EMS_LianHuaDeng", "id": ctx.id("lamps#node"), "children": row},
        _task(ctx, 3, "AT_IssueTask_LHD_EMS", len(LAMPS), {"lights": ctx.ref("lamps#node")})]


def riddle(ctx):
    """Slot 4: the animals say their idle lines until the riddle starts."""
    animals = [_item(ctx, 4, i, pos, name, config.DYNAMIC_TEXTS[IDLE_TEXT_FIRST + i],
                     "AT_TaskItem_EMS")
               for i, (name, pos) in enumerate(ANIMALS)]
    return LAYOUT.giver_and_souvenir(ctx, 4, RIDDLE_GIVER) + animals + [
        _task(ctx, 4, "AT_IssueTask_XMM_EMS", len(ANIMALS), {})]


def orders(ctx):
    """Slot 5: four guests with a cup each, and the waiter (walking look,
    then pouring look)."""
    guests = [_item(ctx, 5, i, pos, "客人") for i, pos in enumerate(GUESTS)]
    cups = [citylayout.sprite_node(ctx, f"tea_cup_{i}", f"cup_{i}", riddles_art.CUP,
                                   (0.6, 0.45, 0.3, 1), (x + CUP_OFFSET[0], y + CUP_OFFSET[1]),
                                   order=12, scale=(0.6, 0.6))
            for i, (x, y) in enumerate(GUESTS)]
    waiter = {"name": "EMS_PaoTang", "id": ctx.id("waiter#node"), "position": _v(*WAITER),
              "children": [
                  citylayout.sprite_node(ctx, "waiter_walk", "walk", riddles_art.WAITER_WALK,
                                         (1, 1, 1, 1), order=13, scale=(1, 1)),
                  citylayout.sprite_node(ctx, "waiter_pour", "pour", riddles_art.WAITER_POUR,
                                         (1, 1, 1, 1), order=13, active=False, scale=(1, 1))]}
    return LAYOUT.giver_and_souvenir(ctx, 5, ORDER_GIVER) + guests + [
        {"name": "EMS_TeaCups", "children": cups}, waiter,
        _task(ctx, 5, "AT_IssueTask_CZTH_EMS", len(GUESTS), {
            "aniObj": ctx.ref("waiter#node"),
            "glasses": [ctx.ref(f"tea_cup_{i}") for i in range(len(GUESTS))]})]


def nodes(ctx):
    return lamps(ctx) + riddle(ctx) + orders(ctx)


def panel_nodes(ctx):
    return []

"""Beijing: the hutong's tasks: the bird cages (slot 0), the little fire (2),
the lanterns (10), the paired pinwheels (5) and the task manager's restore
order.

Taps (object names; all scene roots, each tap on NAME/main/content):
  cages (slot 0): giver_0 starts; item_0_0 .. item_0_4 in any order. Each
    found cage flies up and comes down on its display place BJ_JJLP_Pos_<i>
    (task_0's pos); after the fifth, giver_0 again for the reward bubble and
    souvenir_0.
  fire (slot 2): giver_2 starts; the small fire BJ_Fire_Small_<i> shows at
    the brazier item_2_<i> that holds it (task_2's randomArray gives the
    order, drawn at the giver tap from the --seed generator). Tap that
    brazier six times as the fire moves on; a brazier without the fire only
    says its line. The sixth catch completes the task and lights BJ_Fire_Big;
    giver_2 again for the reward and souvenir_2.
  lanterns (slot 10): giver_10 starts; item_10_0 .. item_10_2 in any order,
    each replaced by its lit lantern BJ_Lantern_Lit_<i>; then giver_10 for
    the reward and souvenir_10.
  pinwheels (slot 5): giver_5 starts; item_5_0 and item_5_1 (each plays its
    found animation with its copy item_5_copy_<i>, which is never tapped);
    then giver_5 for the reward and souvenir_5.
A later visit with a souvenir taken shows that task's finished look: the
cages on their places, the big fire, the lit lanterns.
"""
import citylayout

from . import art, streets_art
from ._layout import LAYOUT, task

_v = citylayout._v

# Midpoints of the plain grid's columns (rows y -1.25 and 2.2) and the places
# the slots' plain tasks held; the givers keep their plain places.
CAGE_GIVER = (-15, -6)
CAGES = [(-15, -3), (7.5, 0.5), (5.6, -1.25), (-13.1, -1.25), (13.1, 2.2)]
# The cages' rack, between the top rows of the left columns.
CAGE_PLACES = [(-15.3, 6.3), (-14.6, 6.3), (-13.9, 6.3), (-13.2, 6.3), (-12.5, 6.3)]

FIRE_GIVER = (-10.7, -6)
BRAZIERS = [(-7.5, -3), (15, 0.5), (-5.6, -1.25), (1.9, -1.25), (-1.9, 2.2), (9.4, -1.25)]
SMALL_FIRE_OFFSET = (0, 0.45)
BIG_FIRE = (-9.6, -4.4)

LANTERN_GIVER = (6.5, -6)
LANTERNS = [(-11.25, 0.5), (11.25, 4), (1.9, 2.2)]

PINWHEEL_GIVER = (-4.25, -6)
PINWHEELS = [(3.75, -3), (-7.5, 4)]
PINWHEEL_COPIES = [(-1.9, -1.25), (-9.4, 2.2)]


def _task(ctx, slot, type_, count, extra):
    return task(ctx, slot, type_, extra, count)


def _giver_items(ctx, slot, giver, name, places):
    return (LAYOUT.giver_and_souvenir(ctx, slot, giver)
            + [LAYOUT.item(ctx, slot, i, _v(*p), name) for i, p in enumerate(places)])


def cages(ctx):
    """Slot 0: five cages and their five display places."""
    places = [citylayout.point(ctx, f"BJ_JJLP_Pos_{i}", _v(*p)) for i, p in enumerate(CAGE_PLACES)]
    return _giver_items(ctx, 0, CAGE_GIVER, "鸟笼", CAGES) + places + [
        _task(ctx, 0, "AT_IssueTask_JJLP_BJ", len(CAGES),
              {"pos": [ctx.ref(f"BJ_JJLP_Pos_{i}") for i in range(len(CAGE_PLACES))]})]


def fire(ctx):
    """Slot 2: six braziers, a small fire over each, the big fire by the giver."""
    small = [citylayout.sprite_node(ctx, f"BJ_Fire_Small_{i}", f"BJ_Fire_Small_{i}",
                                    streets_art.FIRE_SMALL, (1, 1, 1, 1),
                                    (x + SMALL_FIRE_OFFSET[0], y + SMALL_FIRE_OFFSET[1]),
                                    order=14, active=False, scale=(0.6, 0.6))
             for i, (x, y) in enumerate(BRAZIERS)]
    big = citylayout.sprite_node(ctx, "BJ_Fire_Big", "BJ_Fire_Big", streets_art.FIRE_BIG,
                                 (1, 1, 1, 1), BIG_FIRE, order=12, active=False)
    braziers = _giver_items(ctx, 2, FIRE_GIVER, "火盆", BRAZIERS)
    # Only the brazier holding the fire carries the hint: the task sets it.
    for n in braziers:
        if n["name"].startswith("item_2_"):
            n["components"][0]["fields"]["isShowTipsEffect"] = False
    return braziers + small + [big] + [
        _task(ctx, 2, "AT_IssueTask_SHHH_BJ", len(BRAZIERS), {
            "huo_big": ctx.ref("BJ_Fire_Big"),
            "huo_small": [ctx.ref(f"BJ_Fire_Small_{i}") for i in range(len(BRAZIERS))]})]


def lanterns(ctx):
    """Slot 10: three dark lanterns, each with its lit one in its place."""
    lit = [citylayout.sprite_node(ctx, f"BJ_Lantern_Lit_{i}", f"BJ_Lantern_Lit_{i}",
                                  streets_art.LANTERN_LIT, (1, 1, 1, 1), p, order=10,
                                  active=False, scale=(0.9, 0.9))
           for i, p in enumerate(LANTERNS)]
    return _giver_items(ctx, 10, LANTERN_GIVER, "宫灯", LANTERNS) + lit + [
        _task(ctx, 10, "AT_IssueTask_GD_BJ", len(LANTERNS),
              {"gd_liang": [ctx.ref(f"BJ_Lantern_Lit_{i}") for i in range(len(LANTERNS))]})]


def pinwheels(ctx):
    """Slot 5: two pinwheels, each with a silent copy that flies with it."""
    copies = []
    for i, p in enumerate(PINWHEEL_COPIES):
        fields = dict(LAYOUT.item_fields("风车"), isShowName=False)
        copies.append(citylayout.element(ctx, f"item_5_copy_{i}", "AT_TaskItem", _v(*p), fields,
                                         art.item("风车"), (0.6, 0.6), scale=0.9, box=(0.4, 0.4)))
    return _giver_items(ctx, 5, PINWHEEL_GIVER, "风车", PINWHEELS) + copies + [
        _task(ctx, 5, "AT_IssueTask_YYNN_BJ", len(PINWHEELS),
              {"aT_TaskItems": [ctx.ref(f"item_5_copy_{i}") for i in range(len(PINWHEEL_COPIES))]})]


def nodes(ctx):
    return cages(ctx) + fire(ctx) + lanterns(ctx) + pinwheels(ctx)


def panel_nodes(ctx):
    return []

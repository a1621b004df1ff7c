"""Harbin: the riddle chain of the four kings, the pigeon flight, the ice
fishing and the club chain with the small tasks.

Slots: 2 the lantern shelf (AT_Task2_ZKMB_HRB), 3 the club chain
(AT_Task3_JYC_HRB), 4 the baker (AT_Task4_BMZCYT_HRB), 6 the ice fisher
(AT_Task6_YPY_HRB), 7 the snowman (AT_Task7_XRM_HRB), 12 the four kings
(AT_Task12_MSHX_HRB), 14 the pigeon (AT_Task14_XGG_HRB).

Taps (object names; all scene roots):
  lanterns: giver_2/main/content, then item_2_0 and item_2_1 (main/content);
    each find lights the next lantern of HRB_DengJia in finding order.
  club: giver_3/main/content; item_3_0 (the man in red, main/content) tells
    who has the club, then item_3_1 (the ice seller) where it went, then
    item_3_2 (the club) completes; giver_3 again for the reward bubble.
  baker: giver_4/main/content, then item_4_0 and item_4_1; the customer
    (HRB_GuKe) is away from the task's start until it completes.
  fisher: giver_6/main/content starts; each further tap on it casts (one in
    nine fails the task, by the seeded draws); five fish complete it.
  snowman: giver_7/main/content, then item_7_0 (nose) and item_7_1 (scarf);
    each shows its own part of HRB_XueRen.
  kings: king_<s>/main/content starts at king s; then king s+1, s+2, s+3
    (mod 4) and king s again; the closing line then completes. A wrong king
    fails the task.
  pigeon: giver_14/main/content starts; then HRB_GeZi/tap three times, each
    after the pigeon has landed (waypoints HRB_GeZi_pos_0..3).
"""
import citylayout

from . import art, tasks_b_art as ba
from ._layout import LAYOUT, task

_v = citylayout._v

LANTERN_GIVER = (-10.7, -6)
LANTERN_ITEMS = [(-7.5, -3), (15, 0.5)]
LANTERN_SHELF = [(-11.35, -4.95), (-10.05, -4.95)]

CLUB_GIVER = (-8.55, -6)
CLUB_PEOPLE = [("红衣人", (-3.75, -3), "今天真冷啊。"), ("卖冰人", (-15, 4), "冰块，卖冰块喽！")]
CLUB_PLACE = (-3.75, 0.5)
CLUB_BACK = (-7.95, -5.2)

BAKER_GIVER = (-6.4, -6)
BAKER_ITEMS = [(0, -3), (-11.25, 4)]
CUSTOMER = (-5.55, -5.6)

FISHER_GIVER = (-2.1, -6)
FISHER_ANIMS = [("diaoyu", 1.2), ("shibai", 1.0)]  # [0] the catch, [1] the failed cast

SNOWMAN_GIVER = (0.05, -6)
SNOWMAN_ITEMS = [("胡萝卜", (11.25, -3)), ("围巾", (0, 4))]
SNOWMAN_PARTS = [(0.75, -5.15), (0.75, -5.6)]

KINGS = [(10.8, -6), (7.5, -3), (-3.75, 4), (-15, 7.5)]
KING_IDLE = ["我面色红润，守护南方。", "我手中有剑，守护东方。", "我伸手点赞，守护西方。",
             "我怀抱琵琶，守护北方。"]

PIGEON_GIVER = (15.1, -6)
PIGEON_WAYPOINTS = [(13.1, -1.25), (3.75, 0.5), (-7.5, 7.5), (1.9, -1.25)]
PIGEON_FLIGHTS = [0, 1.2, 1.5, 1.2]  # seconds of the flight to waypoint k


def _task(ctx, slot, type_, items, extra=None, giver=True):
    return task(ctx, slot, type_, extra, items, giver)


def _pictures(ctx, name, sprites, places, active=False, scale=(0.6, 0.6)):
    return [citylayout.sprite_node(ctx, f"{name}_{k}", f"{name}_{k}", sprite, (1, 1, 1, 1),
                                   pos, order=12, active=active, scale=scale)
            for k, (sprite, pos) in enumerate(zip(sprites, places))]


def lanterns(ctx):
    items = [LAYOUT.item(ctx, 2, i, _v(*p), "冰灯") for i, p in enumerate(LANTERN_ITEMS)]
    shelf = {"name": "HRB_DengJia",
             "children": _pictures(ctx, "dengjia", ba.LANTERNS, LANTERN_SHELF)}
    return LAYOUT.giver_and_souvenir(ctx, 2, LANTERN_GIVER) + items + [shelf, _task(
        ctx, 2, "AT_Task2_ZKMB_HRB", len(items),
        {"obj_Weiba": [ctx.ref(f"dengjia_{k}") for k in range(len(LANTERN_SHELF))]})]


def club(ctx):
    people = [citylayout.element(ctx, f"item_3_{i}", "AT_TaskItem", _v(*pos),
                                 LAYOUT.item_fields(name, line), art.item(name), (0.9, 1.4))
              for i, (name, pos, line) in enumerate(CLUB_PEOPLE)]
    people.append(LAYOUT.item(ctx, 3, 2, _v(*CLUB_PLACE), "狼牙棒"))
    back = citylayout.sprite_node(ctx, "bangzi", "HRB_BangZi", ba.CLUB_BACK, (1, 1, 1, 1),
                                  CLUB_BACK, order=12, active=False, scale=(0.5, 0.5))
    return LAYOUT.giver_and_souvenir(ctx, 3, CLUB_GIVER) + people + [back, _task(
        ctx, 3, "AT_Task3_JYC_HRB", len(people), {"obj_bangzi": ctx.ref("bangzi")})]


def baker(ctx):
    items = [LAYOUT.item(ctx, 4, i, _v(*p), "大列巴") for i, p in enumerate(BAKER_ITEMS)]
    customer = {"name": "HRB_GuKe", "position": _v(*CUSTOMER), "scale": [0.6, 0.6, 1],
                "components": [{"type": "SpriteRenderer", "id": ctx.id("guke#sr"), "fields": {
                    "sprite": ba.CUSTOMER, "sortingLayerName": "Game", "sortingOrder": 9}}]}
    return LAYOUT.giver_and_souvenir(ctx, 4, BAKER_GIVER) + items + [customer, _task(
        ctx, 4, "AT_Task4_BMZCYT_HRB", len(items),
        {"render": ctx.ref("guke#sr"), "sprite_man": ba.CUSTOMER, "sprite_null": ba.NOBODY})]


def fisher(ctx):
    giver, souvenir = LAYOUT.giver_and_souvenir(ctx, 6, FISHER_GIVER)
    giver["components"].append({"type": "ArmaturePlayer", "id": ctx.id("fisher#anim"), "fields": {
        "startAnimation": "", "animations": {"animations": [
            {"name": n, "duration": d, "repeatCount": 1} for n, d in FISHER_ANIMS]}}})
    return [giver, souvenir, _task(ctx, 6, "AT_Task6_YPY_HRB", 0,
                                   {"dragon": ctx.ref("fisher#anim")})]


def snowman(ctx):
    items = [LAYOUT.item(ctx, 7, i, _v(*p), name) for i, (name, p) in enumerate(SNOWMAN_ITEMS)]
    body = {"name": "HRB_XueRen",
            "children": _pictures(ctx, "xueren", ba.SNOWMAN_PARTS, SNOWMAN_PARTS)}
    return LAYOUT.giver_and_souvenir(ctx, 7, SNOWMAN_GIVER) + items + [body, _task(
        ctx, 7, "AT_Task7_XRM_HRB", len(items),
        {"obj_body": [ctx.ref(f"xueren_{k}") for k in range(len(SNOWMAN_PARTS))]})]


def kings(ctx):
    nodes = [citylayout.element(ctx, f"king_{i}", "AT_TriggerElement", _v(*pos),
                                {"chatStr": KING_IDLE[i], "elementID": -1}, ba.KINGS[i],
                                (1, 1.6), LAYOUT.marks())
             for i, pos in enumerate(KINGS)]
    nodes.append(LAYOUT.souvenir(ctx, 12, _v(*KINGS[0])))
    # triggerEle names a king only so that the manager's offer-mark closing
    # finds a giver; the first tap makes the tapped king the giver.
    nodes.append(_task(ctx, 12, "AT_Task12_MSHX_HRB", 0, {
        "triggerEle": ctx.ref("king_0"),
        "triggers": [ctx.ref(f"king_{i}") for i in range(len(KINGS))]}, giver=False))
    return nodes


def pigeon(ctx):
    points = [citylayout.point(ctx, f"gezi_pos_{k}", _v(*p))
              for k, p in enumerate(PIGEON_WAYPOINTS)]
    for k, p in enumerate(points):
        p["name"] = f"HRB_GeZi_pos_{k}"
    tap = {"name": "tap", "active": False, "components": [
        {"type": "SpriteRenderer", "fields": {"sortingLayerName": "Game", "sortingOrder": 13}},
        {"type": "BoxCollider2D", "fields": {"size": [0.8, 0.8]}},
        {"type": "ElementContent", "id": ctx.id("gezi/tap")}]}
    perched = citylayout.sprite_node(ctx, "gezi_niao", "niao", ba.PIGEON, (1, 1, 1, 1), order=12,
                                     scale=(0.7, 0.7))
    flying = citylayout.sprite_node(ctx, "gezi_fly", "fly", ba.PIGEON_FLY, (1, 1, 1, 1),
                                    order=12, active=False, scale=(0.7, 0.7))
    bird = {"name": "HRB_GeZi", "position": _v(*PIGEON_WAYPOINTS[0]), "components": [
        {"type": "AT_Task14_BirdFly_HRB", "id": ctx.id("gezi"), "fields": {
            "element": ctx.ref("gezi/tap"),
            "pos": [ctx.ref(f"gezi_pos_{k}") for k in range(len(points))],
            "time": PIGEON_FLIGHTS, "dragon": ctx.ref("gezi_fly"),
            "obj_niao": ctx.ref("gezi_niao")}}],
        "children": [perched, flying, tap]}
    return LAYOUT.giver_and_souvenir(ctx, 14, PIGEON_GIVER) + points + [bird, _task(
        ctx, 14, "AT_Task14_XGG_HRB", 0, {"bird": ctx.ref("gezi")})]


def nodes(ctx):
    return (lanterns(ctx) + club(ctx) + baker(ctx) + fisher(ctx) + snowman(ctx) + kings(ctx)
            + pigeon(ctx))


def panel_nodes(ctx):
    return []

"""The rice terraces' festival: the ribbons (slot 13), the hen and the door
(7), the greetings (8), the bird's food (12) and the dyed rice (14).

Taps (object names; scene roots unless nested):
  ribbons (13): giver_13, then item_13_0 to item_13_2 in any order (each
    find hangs the next of tape_13_0..2 on the arch), then giver_13 and
    souvenir_13. Once the task is given, wrongtape_13_0 or wrongtape_13_1
    fails it (the failure pop-up; close it). On a visit after the souvenir
    was taken all three ribbons hang from the start.
  hen (7): yard_7/hen_7 first (at any time): she speaks and steps aside,
    and the egg item_7_2 under her shows; later taps only make her speak.
    Then giver_7, item_7_0 to item_7_2, giver_7 and souvenir_7. door_7
    opens at its first tap (nothing else depends on it).
  greetings (8): the three children greet once the level has loaded;
    giver_8, item_8_0 to item_8_2, giver_8, souvenir_8.
  bird's food (12): giver_12, then item_12_0 to item_12_10 in any order
    (0-7 worms, 8-10 butterflies), giver_12, souvenir_12. sheep_12 speaks
    at any time and leaves ken_12 showing 1.5 s later.
  dyed rice (14): giver_14, then item_14_0 to item_14_4 in any order,
    giver_14, souvenir_14.
"""
import citylayout

from . import art
from . import config
from . import festival_art as fa
from ._layout import LAYOUT
from .config import item_fields

_v = citylayout._v

RIBBON_GIVER = (12.95, -6)
RIBBONS = [("彩带", (0, 0.5)), ("彩带", (0.9, 0.5)), ("彩带", (1.8, 0.5))]
WRONG_RIBBONS = [("旧彩带", (-0.6, 4), "这条彩带太旧了，过节可不能挂它。"),
                 ("破彩带", (0.6, 4), "这条彩带破了个洞。")]
TAPES_AT = [(-0.9, 4.9), (0, 4.9), (0.9, 4.9)]

HEN_GIVER = (0.05, -6)
EGGS = [("鸡蛋", (3.3, 4)), ("鸡蛋", (4.2, 4)), ("鸡蛋", (11.25, -3))]  # the last under the hen
HEN_AT = (11.25, -3)
# The hen steps to her local (3.5, 2.58): her yard sits so that she ends at (15, -3).
YARD_AT = (15 - 3.5, -3 - 2.58)
DOOR_AT = (-9.4, 7.5)

GREETING_GIVER = (2.2, -6)
CHILDREN = [("瑶娃", (0, 2.2)), ("壮娃", (1.875, 2.2)), ("侗娃", (3.75, 2.2))]

FOOD_GIVER = (10.8, -6)
WORMS = [(-4.65, 0.9), (-3.75, 0.9), (-2.85, 0.9), (-4.65, 0.1), (-3.75, 0.1), (-2.85, 0.1),
         (-1.875, 0.9), (-1.875, 0.1)]
BUTTERFLIES = [(-15, 7.5), (-14.1, 7.5), (-13.2, 7.5)]
SHEEP_AT = (-11.25, 7.4)
KEN_AT = (-10.35, 6.9)

RICE_GIVER = (15.1, -6)
# By item index: yellow flower, purple vine, rice, maple leaf, red-blue grass.
DYES = [("黄花", (2.85, 0.5)), ("紫蕃藤", (3.75, 0.5)), ("糯米", (4.65, 0.5)),
        ("枫叶", (-8.0, 7.5)), ("红蓝", (-7.0, 7.5))]


def _task(ctx, slot, type_, items, giver, extra=None):
    return LAYOUT.issue_task(ctx, slot, config.AT_CONFIG[slot]["atName"],
                             [(n, _v(*p)) for n, p in items], _v(*giver), type_, extra)


def _sprite(ctx, name, sprite, pos, active=True, order=11):
    return citylayout.sprite_node(ctx, name, name, sprite, (1, 1, 1, 1), pos, order,
                                  active=active)


def _speaker(ctx, name, type_, pos, line, sprite, size, box, extra_main=()):
    """A character that its task makes speak; its taps are its task's, so the
    level's chat set-up leaves it alone."""
    return citylayout.element(ctx, name, type_, pos,
                              {"chatStr": line, "elementID": -1, "isAutoInitChat": False},
                              sprite, size, extra_main=extra_main, box=box)


def ribbon_nodes(ctx):
    nodes = _task(ctx, 13, "AT_IssueTask_ZZBX_TT", RIBBONS, RIBBON_GIVER, {
        "othertapes": [ctx.ref(f"wrongtape_13_{k}") for k in range(len(WRONG_RIBBONS))],
        "tapes": [ctx.ref(f"tape_13_{k}") for k in range(len(TAPES_AT))]})
    for k, (name, pos, line) in enumerate(WRONG_RIBBONS):
        n = citylayout.element(ctx, f"wrongtape_13_{k}", "AT_TaskItem_TT", _v(*pos),
                               item_fields(name, line), art.item(name), (0.6, 0.6), scale=0.9,
                               box=(0.4, 0.4))
        # Not the task's items: the paid hint must not lead to them.
        n["components"][0]["fields"]["isShowTipsEffect"] = False
        nodes.append(n)
    nodes += [_sprite(ctx, f"tape_13_{k}", fa.TAPES[k], pos, active=False)
              for k, pos in enumerate(TAPES_AT)]
    return nodes


def hen_nodes(ctx):
    nodes = _task(ctx, 7, "AT_IssueTask_YSHS_TT", EGGS, HEN_GIVER, {
        "chicken": ctx.ref("hen_7"), "button": ctx.ref("door_7/content")})
    for n in nodes:
        if n["name"] == "item_7_2":
            n["active"] = False  # under the hen until she moves
    hen = _speaker(ctx, "hen_7", "ChatElement_TT",
                   _v(HEN_AT[0] - YARD_AT[0], HEN_AT[1] - YARD_AT[1]), "咯咯哒！", fa.HEN,
                   (1.0, 0.9), (0.9, 0.8))
    hen["children"][0]["children"][0]["components"][0]["fields"]["sortingOrder"] = 12
    yard = {"name": "yard_7", "position": _v(*YARD_AT), "children": [hen]}
    door = citylayout.world_element(ctx, "door_7", "door_7", fa.DOOR, DOOR_AT, (0.8, 1.0))
    door["children"][0]["children"][0]["children"] = [
        citylayout.sprite_node(ctx, "door_7/open", "open", fa.DOOR_OPEN, (1, 1, 1, 1), (0, 0), 12,
                               active=False)]
    return nodes + [yard, door]


def greeting_nodes(ctx):
    return _task(ctx, 8, "AT_IssueTask_BHBD_TT", CHILDREN, GREETING_GIVER)


def food_nodes(ctx):
    items = [("虫子", p) for p in WORMS] + [("蝴蝶", p) for p in BUTTERFLIES]
    nodes = _task(ctx, 12, "AT_IssueTask_NXT_TT", items, FOOD_GIVER, {
        "sheep": ctx.ref("sheep_12"), "ken": ctx.ref("ken_12")})
    # The sheep's animation is the third child of its main object; it stands
    # still until tapped, then plays once.
    skin = {"name": "skin", "components": [{"type": "SkeletonPlayer", "id": ctx.id("sheep_12#skin"),
                                            "fields": {"startAnimation": "", "loop": False,
                                                       "animations": {"animations": [
                                                           {"name": "animation", "duration": 1.0,
                                                            "repeatCount": 1}]}}}]}
    sheep = _speaker(ctx, "sheep_12", "ChatElement_TT", _v(*SHEEP_AT), "咩——", fa.SHEEP,
                     (1.2, 0.9), (1.0, 0.8), extra_main=[skin])
    ken = _sprite(ctx, "ken_12", fa.KEN, KEN_AT, active=False)
    return nodes + [sheep, ken]


def rice_nodes(ctx):
    return _task(ctx, 14, "AT_IssueTask_HCDMB_TT", DYES, RICE_GIVER)


def nodes(ctx):
    return (ribbon_nodes(ctx) + hen_nodes(ctx) + greeting_nodes(ctx) + food_nodes(ctx)
            + rice_nodes(ctx))


def panel_nodes(ctx):
    return []

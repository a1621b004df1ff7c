"""Emei's tasks that play out in the scene: the sedan chair (slot 1), the
shaken items (7), the Buddha light (8), the cushions (9); its hopping
monkeys, the bell that swings when tapped, and its passers-by.

Until a slot has its own task it holds a plain giver find task: PLAIN below
gives its item name, two item places and the giver's place.

What a player taps lies within x -15.5..15.5 and y -6..9: the view rests no
further out, and the level's handbook button covers its bottom-left corner.

Tap targets, by object name (all scene roots unless noted):
  giver_<slot>/main/content            the givers
  item_<slot>_<i>/main/content         task items
  EMS_FoGuang/main/content             the Buddha light, while it shows
  EMS_ZhongLou/main/content            the bell

Taps (object names):
  sedan chair: giver_1, then item_1_0 .. item_1_3 in any order; giver_1
    again for the reward bubble and souvenir_1; EMS_HuaGanQiao then shows.
  shaken items: giver_7; item_7_1 once; item_7_0, item_7_2 and item_7_3
    four times each, 1.3 s or more apart (a tap during a shake is lost).
  Buddha light: wait until EMS_FoGuang shows (20 to 59 s after the level
    starts, then 5 to 29 s lit, 20 to 59 s dark, by the seeded draws), tap
    EMS_FoGuang/main/content; the souvenir window opens at once.
  cushions: giver_9, then item_9_0 .. item_9_2; giver_9 and souvenir_9.
"""
import citylayout

from . import art, config
from ._layout import LAYOUT, task

_v = citylayout._v

# slot: (item name, item places, giver place)
PLAIN = {
    10: ("香", [(14, -2), (-10, 8)], (6, -6)),
    11: ("桃子", [(12.5, -0.5), (-5, 8.5)], (8.5, -6)),
    12: ("经书", [(8, -3.5), (2.5, 8.5)], (11, -6)),
    13: ("相机", [(-8.5, -0.5), (5, 9)], (13.5, -6)),
}


def _sprite(ctx, name, sprite, pos, order=9, active=True, scale=None):
    return citylayout.sprite_node(ctx, name, name, sprite, (1, 1, 1, 1), pos, order, active, scale)


def _renderer(ctx, name, sprite, pos, order=9, scale=None):
    """A picture whose renderer (not its node) a task switches."""
    node = _sprite(ctx, name, sprite, pos, order, scale=scale)
    node["components"][0]["id"] = ctx.id(name + "#sr")
    return node


# ---- the sedan chair (slot 1) --------------------------------------------------------

GIVER_1 = (-15.5, -6)
CHAIR_POS = (-15.5, -3.6)
# In counter order: bamboo, rope, pillow, cloth.
MATERIALS = [("竹竿", (-15, 1)), ("绳子", (-8, 6)), ("靠枕", (-16.3, -1.8)), ("布", (-14, 7.5))]


def sedan_chair(ctx):
    out = LAYOUT.issue_task(ctx, 1, config.AT_CONFIG[1]["atName"],
                            [(n, _v(*p)) for n, p in MATERIALS], _v(*GIVER_1),
                            type_="AT_IssueTask_HGQ_EMS",
                            extra={"huaganqiao": ctx.ref("EMS_HuaGanQiao")})
    out.append(_sprite(ctx, "EMS_HuaGanQiao", art.CHAIR, CHAIR_POS, active=False,
                       scale=(2, 1.2)))
    return out


# ---- the shaken items (slot 7) ---------------------------------------------------------

GIVER_7 = (-1.5, -6)
STUCK_LINE = "卡在树枝上了，摇一摇看。"
# (name, place, stuck): items 0, 2 and 3 hang in branches.
SHAKEN = [("草帽", (5, 1), True), ("念珠", (15, 6), False), ("围巾", (9.5, -1.5), True),
          ("铃铛", (14.5, 2.5), True)]


def shaken_items(ctx):
    out = [LAYOUT.giver(ctx, 7, _v(*GIVER_7))]
    for i, (name, pos, stuck) in enumerate(SHAKEN):
        # main's third child is the part a shake moves (and the third shake drops).
        branch = [_sprite(ctx, f"branch_7_{i}", art.BRANCH, (0, 0.15), order=12)] if stuck else []
        out.append(citylayout.element(ctx, f"item_7_{i}", "AT_TaskItem", _v(*pos),
                                      config.item_fields(name, STUCK_LINE if stuck else ""),
                                      art.item(name), (0.6, 0.6), extra_main=branch, scale=0.9,
                                      box=(0.4, 0.4)))
    out.append(LAYOUT.souvenir(ctx, 7, _v(*GIVER_7)))
    out.append(task(ctx, 7, "AT_IssueTask_JGJ_EMS", items=len(SHAKEN)))
    return out


# ---- the Buddha light (slot 8) -----------------------------------------------------------

LIGHT_POS = (-1, 7.5)


def buddha_light(ctx):
    light = citylayout.world_element(ctx, "light", "EMS_FoGuang", art.LIGHT, LIGHT_POS, (2, 2))
    light["active"] = False
    return [light, LAYOUT.souvenir(ctx, 8, _v(*LIGHT_POS)),
            task(ctx, 8, "AT_BaseTask_SFPX_EMS", {
                "buddhaLight": ctx.ref("light#node"), "button": ctx.ref("light/content")},
                giver=False)]


# ---- the cushions (slot 9) ----------------------------------------------------------------

GIVER_9 = (3.5, -6)
HALL_POS = (-0.5, -3.5)
CUSHION_XS = (-1.5, -0.5, 0.5)


def cushions(ctx):
    out = LAYOUT.issue_task(ctx, 9, config.AT_CONFIG[9]["atName"],
                            [("蒲团", _v(11, 2)), ("蒲团", _v(-11, 6.5)), ("蒲团", _v(13.5, -3.5))],
                            _v(*GIVER_9), type_="AT_IssueTask_CBFX_EMS",
                            extra={"normals": [ctx.ref(f"spot_{i}#sr") for i in range(3)],
                                   "putuans": [ctx.ref(f"putuan_{i}") for i in range(3)],
                                   "anims": ctx.ref("hall_sit")})
    y = HALL_POS[1] - 0.4
    hall = [_sprite(ctx, "hall", art.HALL, HALL_POS, order=5, scale=(3, 2))]
    hall += [_renderer(ctx, f"spot_{i}", art.SPOT, (x, y), order=7, scale=(0.6, 0.6))
             for i, x in enumerate(CUSHION_XS)]
    hall += [_sprite(ctx, f"putuan_{i}", art.CUSHION, (x, y), order=8, scale=(0.6, 0.6))
             for i, x in enumerate(CUSHION_XS)]
    hall.append(_sprite(ctx, "hall_sit", art.SIT, (HALL_POS[0], HALL_POS[1] + 0.2), order=8,
                        scale=(0.5, 0.5)))
    out.append({"name": "EMS_DaDian", "children": hall})
    return out


# ---- hopping monkeys and the bell ------------------------------------------------------------

MONKEYS = [((-16, 4.5), True), ((16, -2.5), False)]
BELL_POS = (15.8, 0.8)


def monkeys(ctx):
    out = []
    for i, (pos, left) in enumerate(MONKEYS):
        n = f"monkey_{i}"
        out.append({"name": f"EMS_Monkey_{i}", "position": _v(*pos), "components": [
            {"type": "JumpController_EMS", "fields": {
                "mainObj": ctx.ref(n), "shadow": ctx.ref(n + "_shadow"),
                "sprite_shadow": ctx.ref(n + "_shadow#sr"), "dialog": ctx.ref(n + "_bubble"),
                "startAtLeft": left}}],
            "children": [
                _renderer(ctx, n + "_shadow", art.SHADOW, (0, -0.5), order=8, scale=(0.8, 0.3)),
                _sprite(ctx, n, art.MONKEY, (0, 0), order=11, scale=(0.8, 1)),
                _sprite(ctx, n + "_bubble", art.BUBBLE, (0.2, 0.9), order=12,
                        scale=(0.9, 0.6))]})
    return out


def bell(ctx):
    node = citylayout.world_element(ctx, "bell", "EMS_ZhongLou", art.BELL, BELL_POS, (1, 1.2))
    node["components"] = [
        {"type": "ArmaturePlayer", "id": ctx.id("bell#anim"), "fields": {
            "animations": {"animations": [
                {"name": "newAnimation", "duration": 1.5, "repeatCount": 1}]}}},
        {"type": "QuillanController_EMS", "fields": {
            "dragon": ctx.ref("bell#anim"), "button": ctx.ref("bell/content")}}]
    return [node]


PASSERBY = [(1, _v(-15, 3)), (2, _v(-9, 3.5)), (3, _v(0, -1)), (4, _v(7, 7)), (5, _v(13, 0.5)),
            (6, _v(13, 7.5))]


def nodes(ctx):
    return (LAYOUT.plain_finds(ctx, PLAIN, config.AT_CONFIG) + sedan_chair(ctx)
            + shaken_items(ctx) + buddha_light(ctx) + cushions(ctx) + monkeys(ctx) + bell(ctx) + LAYOUT.passersby(ctx, PASSERBY))


def panel_nodes(ctx):
    return []

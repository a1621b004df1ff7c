"""Xinjiang: the missing horn (slot 6) and the key draw (7).

Taps (object names; scene roots unless nested):
  Givers, items and souvenirs are nested under task_<slot>; nj_6 and
  xrz_7 are scene roots.
  missing horn: giver_6, then the yak item_6_0 (it asks for its
    horn; only then can the horn be picked up), the horn nj_6, then
    item_6_1, item_6_2, item_6_3 and the yak again (it counts once it has
    both horns); then giver_6 and souvenir_6. item_6_4 is the horn's entry
    and is never tapped.
  key draw: giver_7, then item_7_1 to item_7_5; the draw box xrz_7 three
    times (0.7 s apart: each tap shakes it, the third drops a prop, 1 s);
    with the key the chest item_7_0 then takes it (6 of 6), then giver_7
    and souvenir_7. The draw is seeded (--seed): a stone fails the task
    through the failure pop-up, and the next visit draws again. item_7_6 is
    the key's entry and is never tapped.
"""
import citylayout

from . import art
from . import herders_art as ha
from ._layout import LAYOUT, task
from .config import item_fields

_v = citylayout._v
HORN_GIVER, KEY_GIVER = (-2.1, -6), (0.05, -6)
HORN_AT = (-5.625, -1.3)
YAK_AT = (7.5, -3)
HORN_ITEMS = [("马鞭", (-3.75, 4)), ("奶桶", (5.625, -1.3)), ("毡帽", (-9.375, -1.3))]
CHEST_AT = (11.25, -3)
KEY_ITEMS = [("马鞍", (0, 4)), ("铜壶", (1.875, -1.3)), ("羊毛", (13.125, -1.3)),
             ("冬不拉", (-13.125, -1.3)), ("奶茶碗", (-1.875, -1.3))]
BOX_AT = (9.375, -1.3)


def _item(ctx, slot, i, pos, name, type_="AT_TaskItem", line="", size=(0.6, 0.6), scale=0.9,
          box=(0.4, 0.4)):
    return citylayout.element(ctx, f"item_{slot}_{i}", type_, _v(*pos), item_fields(name, line),
                              art.item(name), size, scale=scale, box=box)


def _sprite(ctx, name, sprite, pos, active=True, order=11):
    return citylayout.sprite_node(ctx, name, name, sprite, (1, 1, 1, 1), pos, order,
                                  active=active)


def _task(ctx, slot, comp_type, giver_at, items, fields, extra):
    kids = [LAYOUT.giver(ctx, slot, _v(*giver_at))] + items
    kids.append(LAYOUT.souvenir(ctx, slot, _v(*giver_at)))
    return [task(ctx, slot, comp_type, fields, len(items), children=kids)] + extra


def horn_nodes(ctx):
    yak = _item(ctx, 6, 0, YAK_AT, "牦牛", "AT_TaskItem_BJSMX_HYS", line="哞——",
                size=(1.2, 1), scale=1, box=(1, 0.8))
    finds = [_item(ctx, 6, i + 1, pos, name) for i, (name, pos) in enumerate(HORN_ITEMS)]
    # The horn's entry lies under the horn, so its hint glow points there.
    entry = _item(ctx, 6, 4, HORN_AT, "牛角")
    horn = citylayout.world_element(ctx, "nj_6", "nj_6", ha.HORN, HORN_AT, (0.6, 0.4))
    flies = _sprite(ctx, "flies_6", ha.FLIES, (YAK_AT[0] + 0.5, YAK_AT[1] + 0.7))
    return _task(ctx, 6, "AT_IssueTask_BJSMX_HYS", HORN_GIVER, [yak] + finds + [entry],
                 {"NJ": ctx.ref("nj_6/content"), "niuSpr": ha.YAK_HORNS,
                  "decoration": ctx.ref("flies_6")}, [horn, flies])


def key_nodes(ctx):
    chest = _item(ctx, 7, 0, CHEST_AT, "木箱", "AT_TaskItem_HTMY_HYS", line="箱子上了锁。",
                  size=(1, 0.8), scale=1, box=(0.9, 0.7))
    finds = [_item(ctx, 7, i + 1, pos, name) for i, (name, pos) in enumerate(KEY_ITEMS)]
    entry = _item(ctx, 7, 6, (BOX_AT[0], BOX_AT[1] + 0.9), "钥匙")
    skin = {"name": "skin", "components": [{"type": "SkeletonPlayer", "id": ctx.id("xrz_7#skin"),
                                            "fields": {"animations": {"animations": [
                                                {"name": "animation", "duration": 1.0,
                                                 "repeatCount": 1}]}}}]}
    box = citylayout.world_element(ctx, "xrz_7", "xrz_7", ha.DRAW_BOX, BOX_AT, (1, 1),
                                   extra_main=[skin])
    box["children"][0]["children"][0]["components"][2]["fields"] = {
        "clickEvent": [{"target": ctx.ref("task_7"), "method": "ClickXRZ"}]}
    props = {"name": "props_7", "position": _v(*BOX_AT), "children": [
        _sprite(ctx, "prop_7_0", ha.STONE, (0, 0), active=False, order=12),
        _sprite(ctx, "prop_7_1", ha.KEY, (0, 0), active=False, order=12)]}
    key = _sprite(ctx, "yaoshi_7", ha.KEY, (CHEST_AT[0] + 0.8, CHEST_AT[1] + 0.5), active=False)
    return _task(ctx, 7, "AT_IssueTask_HTMY_HYS", KEY_GIVER, [chest] + finds + [entry],
                 {"xrz": ctx.ref("xrz_7/content"),
                  "objs": [ctx.ref("prop_7_0"), ctx.ref("prop_7_1")],
                  "yaoshi": ctx.ref("yaoshi_7"), "skeletonAnimation": ctx.ref("xrz_7#skin")},
                 [box, props, key])


def nodes(ctx):
    return horn_nodes(ctx) + key_nodes(ctx)


def panel_nodes(ctx):
    return []

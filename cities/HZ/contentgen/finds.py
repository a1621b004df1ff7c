"""Hangzhou's finds without panels: the vinegar fish (slot 5), the props
(7), the display (8) and the bells (9).

Taps (object names; scene roots; "X" means X/main/content):
  slot 5: giver_5 asks for 草鱼, 米醋, 酱油 and 淀粉 (item_5_0..3); the fish
    (item_5_0) shows only after fisherman_5 has said his three lines (taps
    at least 3.3 s apart).
  slot 7: giver_7 asks for the props item_7_0..3 (snake, hat, veil, bowl).
  slot 8: giver_8 asks for item_8_0..4; each found one flies to its display
    place and stays.
  slot 9 (no giver): bell_9_0 and bell_9_1 each ring once; after both,
    item_9_0 and item_9_1 take taps; finding both shows souvenir_9, whose
    tap takes the slot.
"""
import citylayout

from . import config
from . import places
from ._layout import LAYOUT

_v = citylayout._v

INGREDIENTS = ["草鱼", "米醋", "酱油", "淀粉"]
PROPS = ["道具蛇", "法海帽", "白头纱", "金钵"]
DISPLAY = ["花灯", "月饼", "荷花", "桂花", "玉兔"]
BELL_ITEMS = ["铜钟", "木鱼"]


def _items(names, spots):
    return [(n, _v(*p)) for n, p in zip(names, spots)]


def _fish_hidden(nodes):
    # The fish stays at scale 0 until the fisherman's third line.
    for n in nodes:
        if n.get("name") == "item_5_0":
            n["scale"] = [0, 0, 1]
    return nodes


def fish_nodes(ctx):
    fisherman = citylayout.element(ctx, "fisherman_5", "ChatElement", _v(*places.FISHERMAN),
                                   {"chatStr": "今天的鱼可不好打。", "elementID": -1},
                                   LAYOUT.art.PASSER, (0.9, 1.4))
    return [fisherman] + _fish_hidden(LAYOUT.issue_task(
        ctx, 5, config.AT_CONFIG[5]["atName"], _items(INGREDIENTS, places.INGREDIENTS),
        _v(*places.giver(5)), type_="AT_IssueTask_WNZL_HZ",
        extra={"chatElement": ctx.ref("fisherman_5")}))


def props_nodes(ctx):
    return LAYOUT.issue_task(ctx, 7, config.AT_CONFIG[7]["atName"],
                             _items(PROPS, places.PROPS), _v(*places.giver(7)),
                             type_="AT_IssueTask_DJJS_HZ")


def display_nodes(ctx):
    spots = [{"name": f"display_8_{i}", "id": ctx.id(f"display_8_{i}"), "position": _v(*p)}
             for i, p in enumerate(places.DISPLAY_PLACES)]
    return spots + LAYOUT.issue_task(
        ctx, 8, config.AT_CONFIG[8]["atName"], _items(DISPLAY, places.DISPLAY_ITEMS),
        _v(*places.giver(8)), type_="AT_IssueTask_HHYK_HZ",
        extra={"pos": [ctx.ref(f"display_8_{i}") for i in range(len(DISPLAY))]})


def bells_nodes(ctx):
    out = []
    for k, pos in enumerate(places.BELLS):
        name = f"bell_9_{k}"
        node = citylayout.element(ctx, name, "IElmement", _v(*pos), {}, LAYOUT.art.MARK, (0.8, 0.8))
        node["children"][0]["children"][0]["components"][-1]["fields"] = {
            "clickEvent": [{"target": ctx.ref("task_9"), "method": "Z_OnComplete"}]}
        out.append(node)
    refs = []
    for i, (name, pos) in enumerate(_items(BELL_ITEMS, places.BELL_ITEMS)):
        out.append(LAYOUT.item(ctx, 9, i, pos, name))
        refs.append(ctx.ref(f"item_9_{i}"))
    out.append(LAYOUT.souvenir(ctx, 9, _v(*places.BELL_SOUVENIR)))
    out.append({"name": "task_9", "components": [{"type": "AT_TaskBase_LZJB_HZ",
                                                  "id": ctx.id("task_9"), "fields": {
        "achievementID": 9, "taskName": config.AT_CONFIG[9]["atName"], "finishTime": 180,
        "addTime": 180, "ATelements": refs, "finishElement": ctx.ref("souvenir_9")}}]})
    return out


def nodes(ctx):
    return fish_nodes(ctx) + props_nodes(ctx) + display_nodes(ctx) + bells_nodes(ctx)


def panel_nodes(ctx):
    return []

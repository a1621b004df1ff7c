"""Lhasa's puzzle and find tasks: the windows (slot 4), the words (5), the
lights (6), the ordered items (7), the musk deer (8), the vanishing rugs
(9), and the tents' doors.

Taps (object names; scene roots; "X" means X/main/content):
  windows (slot 4): giver_4; window_4_0..2 show pictures; tap the one with
    picture 0 (雪山), then 1 (经幡), 2 (牦牛), 3 (布达拉宫), each after the
    1 s bubble; a wrong one starts over. giver_4 walks its stations.
  words (slot 5): words_5/word_5_0..3 (扎 西 德 勒) stand shuffled; giver_5; tap
    two words to swap them, until they read 扎西德勒.
  lights (slot 6): giver_6; light_6_<k> shows one at a time: tap it.
  ordered (slot 7): giver_7; item_7_0..4 in order.
  musk (slot 8): giver_8; item_8_0..4 (马麝), item_8_5..7 (林麝).
  rugs (slot 9): giver_9; item_9_0..3 vanish as found.
  tents: door_<k> for k 0..3 slide open, two at most.
"""
import citylayout

from . import config
from . import places
from . import puzzles_art as pa
from ._layout import LAYOUT

_v = citylayout._v
WHITE = (1, 1, 1, 1)


def task(ctx, slot, type_, items, extra=None):
    fields = {"achievementID": slot, "taskName": config.AT_CONFIG[slot]["atName"],
              "finishTime": 180, "addTime": 180, "ATelements": [ctx.ref(n) for n in items],
              "finishElement": ctx.ref(f"souvenir_{slot}"),
              "triggerEle": ctx.ref(f"giver_{slot}")}
    fields.update(extra or {})
    return {"name": f"task_{slot}", "components": [{"type": type_, "id": ctx.id(f"task_{slot}"),
                                                    "fields": fields}]}


def giver_and_souvenir(ctx, slot):
    pos = _v(*places.giver(slot))
    return [LAYOUT.giver(ctx, slot, pos), LAYOUT.souvenir(ctx, slot, pos)]


def find_task(ctx, slot, type_, names, spots, lines=None):
    items = []
    for i, (name, pos) in enumerate(zip(names, spots)):
        n = LAYOUT.item(ctx, slot, i, _v(*pos), name)
        if lines:
            n["components"][0]["fields"]["chatStr"] = lines[i]
        items.append(n)
    return giver_and_souvenir(ctx, slot) + items + [
        task(ctx, slot, type_, [f"item_{slot}_{i}" for i in range(len(names))])]


def _sprite(ctx, name, sprite, pos, active=True, order=12, node_name=None):
    return citylayout.sprite_node(ctx, name, node_name or name, sprite, WHITE, pos, order=order,
                                  active=active)


def _element(ctx, name, sprite, pos, size, comp=None, hidden_content=False, kids=()):
    n = citylayout.world_element(ctx, name, name, sprite, pos, size, comp)
    content = n["children"][0]["children"][0]
    if kids:
        content["children"] = list(kids)
    if hidden_content:
        content["active"] = False
    return n


def window_nodes(ctx):
    windows = [_element(ctx, f"window_4_{w}", pa.WINDOW_PICTURES[0], pos, (1.1, 1.1),
                        kids=[_sprite(ctx, f"window_4_{w}/mark", pa.MARKER, (0.4, 0.4),
                                      active=False, order=13, node_name="mark")])
               for w, pos in enumerate(places.WINDOWS)]
    lines = {"name": "lines_4", "id": ctx.id("lines_4"), "children": [
        _sprite(ctx, f"line_4_{k}", key, pos, active=False)
        for k, (key, pos) in enumerate(zip(pa.LINES, places.LINES))]}
    return giver_and_souvenir(ctx, 4) + windows + [lines, task(ctx, 4, "AT_Base_XiZangBiYanHu", [], {
        "windows": [ctx.ref(f"window_4_{w}/content") for w in range(len(places.WINDOWS))],
        "windowSprites": list(pa.WINDOW_PICTURES),
        "positions": [_v(*p) for p in places.STATIONS], "lines": ctx.ref("lines_4")})]


def word_nodes(ctx):
    # The words' clickable parts share one parent: their slots are their
    # local positions there.
    x0, y = places.WORDS[0]
    words = []
    for k, (x, _) in enumerate(places.WORDS):
        content = citylayout.world_content(ctx, f"word_5_{k}", LAYOUT.art.PANEL, (0.9, 0.9))
        content["name"] = f"word_5_{k}"
        content["position"] = _v(x - x0, 0)
        content["children"] = [_sprite(ctx, f"word_5_{k}/pic", pa.WORD_NORMAL[k], (0, 0),
                                       node_name="pic")]
        words.append(content)
    row = {"name": "words_5", "position": _v(x0, y), "children": words}
    return giver_and_souvenir(ctx, 5) + [row, task(ctx, 5, "AT_Issue_GaWuHe", [], {
        "words": [ctx.ref(f"word_5_{k}/content") for k in range(len(places.WORDS))],
        "normalSPs": list(pa.WORD_NORMAL), "selectSPs": list(pa.WORD_SELECTED)})]


def light_nodes(ctx):
    lights = [_element(ctx, f"light_6_{k}", pa.LIGHT, pos, (0.7, 0.7), hidden_content=True)
              for k, pos in enumerate(places.LIGHTS)]
    return giver_and_souvenir(ctx, 6) + lights + [task(ctx, 6, "AT_Issue_TianZhu", [], {
        "lights": [ctx.ref(f"light_6_{k}/content") for k in range(len(places.LIGHTS))]})]


ORDERED = ["刀鞘", "刀柄", "刀刃", "度母像", "礼盒"]
ORDERED_LINES = ["我是刀鞘。", "我是刀柄。", "我是刀刃。", "我是度母像。", "我是礼盒。"]
MUSK = ["马麝"] * 5 + ["林麝"] * 3
RUGS = ["氆氇"] * 4


def find_nodes(ctx):
    return (find_task(ctx, 7, "AT_Issue_ZhuoMaDao", ORDERED, places.ORDERED, ORDERED_LINES)
            + find_task(ctx, 8, "AT_Issue_SheXiang", MUSK, places.MUSK)
            + find_task(ctx, 9, "AT_Issue_ZhaNangPuLu", RUGS, places.RUGS))


DOOR_SECONDS = 0.4


def tent_nodes(ctx):
    doors = []
    for k, (x, y) in enumerate(places.DOORS):
        comp = {"type": "OpenDoor_TS_LS", "id": ctx.id(f"door_{k}"), "fields": {
            "timer": DOOR_SECONDS, "endPos": _v(x, y + places.DOOR_RISE)}}
        doors.append(_element(ctx, f"door_{k}", pa.DOOR, (x, y), (1.0, 1.1), comp))
    return [{"name": "tents", "components": [{"type": "ZhangPengMgr_TS_LS", "id": ctx.id("tents")}],
             "children": doors}]


def nodes(ctx):
    return (window_nodes(ctx) + word_nodes(ctx) + light_nodes(ctx) + find_nodes(ctx)
            + tent_nodes(ctx))


def panel_nodes(ctx):
    return []

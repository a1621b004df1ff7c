"""Ningxia's in-scene tasks: the mill (slot 0), the staged story (1), the
treasure maps (2), the two-kind requests (9, 10, 11), the memory pairs (12)
and the partners (13).

Taps (object names; scene roots; "X" means X/main/content):
  mill (slot 0; giver_0 shows on the visits the manager offers it):
    giver_0 gives the task; giver_0 again plays a recorded line, the first
    time with tip 1615, the sign sign_0 and the mill mill_0. mill_0 twice
    (the second 0.3 s after the first) fills item_0_0 and item_0_1; then
    a bucket (item_0_0 or _1) and a person (person_0_0 or _1), twice;
    then item_0_2.._7, then item_0_8. giver_0, souvenir_0.
  story (slot 1): giver_1; item_1_0, _1 | _2, _3, _4 | _5, _6 | _7, _8,
    each stage findable once the one before is done; giver_1 moves to
    station_1_0.._2 and to station_1_3 at the end.
  maps (slot 2): giver_2; item_2_0, _1, then item_2_2.._6.
  darts (slot 9): giver_9; item_9_0.._5 (0-2 柳叶刀, 3-5 柳叶镖).
  trees (slot 10): giver_10; item_10_0.._9 (0-4 红柳, 5-9 胡杨).
  gifts (slot 11): giver_11; item_11_0.._5 (0-2 羊肉, 3-5 蒸饼).
  cards (slot 12): giver_12; item_12_i with item_12_(i+4), pair by pair;
    a wrong second card fails.
  partners (slot 13; giver_13 shows on the visits the manager offers it):
    giver_13; item_13_0.._7; each comes back at home_13_<i>.
"""
import citylayout

from . import config
from . import finds_art as fa
from . import places
from ._layout import LAYOUT, task

_v = citylayout._v
WHITE = (1, 1, 1, 1)




def giver_and_souvenir(ctx, slot, shown=True):
    nodes = LAYOUT.giver_and_souvenir(ctx, slot, places.giver(slot))
    if not shown:
        nodes[0]["active"] = False
    return nodes


def items(ctx, slot, names, spots, first=0, scale=None):
    out = []
    for k, (name, pos) in enumerate(zip(names, spots)):
        n = LAYOUT.item(ctx, slot, first + k, _v(*pos), name)
        if scale is not None:
            n["scale"] = [scale, scale, 1]
        out.append(n)
    return out


def find_task(ctx, slot, type_, names, spots, extra=None):
    names_ = [f"item_{slot}_{i}" for i in range(len(names))]
    return (giver_and_souvenir(ctx, slot) + items(ctx, slot, names, spots)
            + [task(ctx, slot, type_, extra, items=names_)])


# ---- the mill (slot 0) --------------------------------------------------------------

MEAL = "玉米面"
MILL_FINDS = ["玉米", "面袋", "擀面杖", "面盆", "蒸笼", "柴火", "面饼"]
PERSON_LINES = ["我等着玉米面下锅呢。", "我家也要一桶玉米面。"]


def _sprite(ctx, name, sprite, pos, active=True, order=11):
    return citylayout.sprite_node(ctx, name, name, sprite, WHITE, pos, order=order, active=active)


def mill_nodes(ctx):
    # The mill's drawings stand on its clickable part, which the task shows.
    drawings = [_sprite(ctx, "mo_0_0", fa.MILL_STILL, (0, 0.9), order=12),
                _sprite(ctx, "mo_0_1", fa.MILL_TURNING, (0, 0.9), order=12, active=False)]
    mill = citylayout.world_element(ctx, "mill_0", "mill_0", fa.MILL, places.MILL, (1.2, 1.0))
    content = mill["children"][0]["children"][0]
    content["active"] = False
    content["children"] = drawings
    meal = _sprite(ctx, "meal_0", fa.MEAL, places.MEAL, active=False)
    empties = [_sprite(ctx, "empty_0_0", fa.EMPTY_BUCKET, places.BUCKET_0),
               _sprite(ctx, "empty_0_1", fa.EMPTY_BUCKET, places.BUCKET_1, active=False)]
    sign = _sprite(ctx, "sign_0", fa.SIGN, places.SIGN_0, active=False)
    persons = [citylayout.element(ctx, f"person_0_{k}", "ChatElement", _v(*pos),
                                  {"chatStr": PERSON_LINES[k], "elementID": -1},
                                  LAYOUT.art.PASSER, (0.9, 1.4))
               for k, pos in enumerate(places.PERSONS)]
    buckets = items(ctx, 0, [MEAL, MEAL], [places.BUCKET_0, places.BUCKET_1], scale=0.01)
    finds = items(ctx, 0, MILL_FINDS, places.MILL_FINDS, first=2)
    names = [f"item_0_{i}" for i in range(2 + len(MILL_FINDS))]
    return giver_and_souvenir(ctx, 0, shown=False) + [mill, meal] + empties + [sign] + persons \
        + buckets + finds + [task(ctx, 0, "AT_IssueTask_TYQP_NX", items=names, fields={
            "chatElements": [ctx.ref(f"person_0_{k}") for k in range(2)],
            "audioSign": ctx.ref("sign_0"), "mo": [ctx.ref("mo_0_0"), ctx.ref("mo_0_1")],
            "yumimian": ctx.ref("meal_0"),
            "tong_empty": [ctx.ref("empty_0_0"), ctx.ref("empty_0_1")],
            "elementContent": ctx.ref("mill_0/content")})]


# ---- the staged story (slot 1) and the maps (slot 2) ---------------------------------------

STORY = ["剑穗", "剑鞘", "玉佩", "药碗", "绷带", "红烛", "喜字", "宝剑", "剑穗"]
MAPS = ["罗盘", "铲子", "藏宝图", "半张藏宝图", "半张藏宝图", "藏宝图", "藏宝图"]


def story_nodes(ctx):
    stations = [citylayout.point(ctx, f"station_1_{k}", _v(*pos))
                for k, pos in enumerate(places.STATIONS)]
    return stations + find_task(ctx, 1, "AT_IssueTask_DJJB_NX", STORY, places.STORY, {
        "pos": [ctx.ref(f"station_1_{k}") for k in range(len(places.STATIONS))]})


def maps_nodes(ctx):
    return find_task(ctx, 2, "AT_IssueTask_HLPY_NX", MAPS, places.MAPS)


# ---- the two-kind requests (slots 9, 10, 11) --------------------------------------------------

DARTS = ["柳叶刀"] * 3 + ["柳叶镖"] * 3
TREES = ["红柳"] * 5 + ["胡杨"] * 5
GIFTS = ["羊肉"] * 3 + ["蒸饼"] * 3


def request_nodes(ctx):
    return (find_task(ctx, 9, "AT_IssueTask_YZGQJ_NX", DARTS, places.DARTS)
            + find_task(ctx, 10, "AT_IssueTask_LSD_NX", TREES, places.TREES)
            + find_task(ctx, 11, "AT_IssueTask_HNZ_NX", GIFTS, places.CAKES))


# ---- the memory pairs (slot 12) -----------------------------------------------------------

CARDS = ["骆驼牌", "羊皮筏牌", "枸杞牌", "沙枣牌"] * 2


def cards_nodes(ctx):
    cards = []
    for i, (name, pos) in enumerate(zip(CARDS, places.CARDS)):
        cards.append(citylayout.element(ctx, f"item_12_{i}", "AT_TaskItem", _v(*pos),
                                        config.item_fields(name), fa.CARD_BACK, (0.9, 0.9),
                                        box=(0.8, 0.8)))
    names = [f"item_12_{i}" for i in range(len(CARDS))]
    return giver_and_souvenir(ctx, 12) + cards + [task(
        ctx, 12, "AT_IssueTask_LMKZT_NX", {"sprites": [LAYOUT.art.item(n) for n in CARDS]},
        items=names)]


# ---- the partners (slot 13) ---------------------------------------------------------------

PARTNERS = ["骆驼", "羊", "骏马", "沙鸡"] * 2
PARTNER_LINES = ["我是骆驼。", "我是小羊。", "我是骏马。", "我是沙鸡。"] * 2


def partner_nodes(ctx):
    homes = [citylayout.point(ctx, f"home_13_{i}", _v(*pos))
             for i, pos in enumerate(places.PARTNER_HOMES)]
    partners = []
    for i, (name, pos) in enumerate(zip(PARTNERS, places.PARTNERS)):
        n = LAYOUT.item(ctx, 13, i, _v(*pos), name)
        n["components"][0]["fields"]["chatStr"] = PARTNER_LINES[i]
        partners.append(n)
    names = [f"item_13_{i}" for i in range(len(PARTNERS))]
    return giver_and_souvenir(ctx, 13, shown=False) + homes + partners + [
        task(ctx, 13, "AT_IssueTask_MXDB_NX", items=names, fields={
            "pos": [ctx.ref(f"home_13_{i}") for i in range(len(PARTNERS))]})]


def nodes(ctx):
    return (mill_nodes(ctx) + story_nodes(ctx) + maps_nodes(ctx) + request_nodes(ctx)
            + cards_nodes(ctx) + partner_nodes(ctx))


def panel_nodes(ctx):
    return []

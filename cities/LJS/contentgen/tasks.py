"""Laojun mountain's tasks that play out in the scene, and its passers-by:
the embroidered-shoe chain (slot 2), the paired finds (3), the standing
figures (6), the lucky cloud (14), the plain finds, the two views of which
one shows per visit.

Until a slot has its own task it holds a plain giver find task: PLAIN below
gives its item name, two item places and the giver's place. Slots 10 and 11
are offered one per visit: their task objects hold their givers, items and
souvenirs, so the manager hides each as a whole.

Taps (object names; all scene roots unless noted):
  giver_<slot>/main/content            the givers (task_10/giver_10 and
                                       task_11/giver_11 for the alternatives)
  item_<slot>_<i>/main/content         task items
  shoe chain: giver_2, then item_2_0 .. item_2_3 in this order (each says
    where the shoe went; the fourth hands it over), then giver_2 for the
    reward bubble and souvenir_2.
  paired finds: giver_3, item_3_0, item_3_1 (pair_3_<i> rise with them).
  standing figures: giver_6, item_6_0 .. item_6_3 (stand_6_<i> replace
    them 0.3 s after each find).
  lucky cloud: task_14/LJS_CaiYun/main/content takes souvenir 14 at once.
"""
import citylayout

from . import art, config
from ._layout import LAYOUT, task

_v = citylayout._v

# slot: (item name, item places, giver place); all within x -15.5 to 15.5,
# where the camera still brings a thing into view.
PLAIN = {
    0: ("铜铃", [(-15.5, -2), (-12, 4)], (15.5, -6)),
    4: ("拂尘", [(-4, -3), (6, 4.5)], (-9, -6)),
    5: ("松果", [(-1, 2), (9, 6)], (-6.5, -6)),
    7: ("绳梯", [(5, 1), (15, 6)], (-1.5, -6)),
    12: ("马鞍", [(15.5, -4), (0, 8.6)], (11, -6)),
}

PASSERBY = [(1, _v(-15.3, 0)), (2, _v(-9, 3.5)), (3, _v(0, -1)), (4, _v(7, 7)), (5, _v(13, 0.5)),
            (6, _v(15.3, 7.5))]

PERSON = (0.9, 1.4)  # a person's tap box, in world units

# The shoe chain: the people in the chain's order, with their own lines.
SHOE_GIVER = (-14, -6)
SHOE_PEOPLE = [("小道童", (-11, -2.5), "今天山上的猴子特别调皮。"),
               ("守门大哥", (-3, 5), "守好山门是我的本分。"),
               ("挑山工", (10, -1), "这一担子可不轻哟。"),
               ("采药姑娘", (16, 3.5), "山里的草药可多了。")]

# The paired finds: each shoe with its other shoe beside it.
PAIR_GIVER = (-11.5, -6)
PAIR_ITEMS = [(-7, 1.5), (2, 6)]
PAIR_OFFSET = 0.8

# The standing figures: the lost visitors, each figure's line.
STAND_GIVER = (-4, -6)
STAND_PEOPLE = [("红衣游客", (2, -2.5), "我就在这儿等大家。"),
                ("背包客", (12, 4), "这里的风景真好看。"),
                ("摄影师", (-9, -1), "这张照片拍得不错吧？"),
                ("老大爷", (7, 3), "爬了一上午，歇会儿。")]

# The lucky cloud drifts from here to local x 10, along the top of the view.
CLOUD_START = (-12, 9.45)
CLOUD_BOX = (2, 0.6)  # thin, so the items just below its path stay tappable
VIEWS_AT = (15, 11.5)


def _task(ctx, slot, type_, fields, children=None):
    return task(ctx, slot, type_, fields, giver=False, children=children)


def _person(ctx, name, type_, pos, item_name, line="", **fields):
    return citylayout.element(ctx, name, type_, _v(*pos),
                              dict(config.item_fields(item_name, line), **fields),
                              art.PEOPLE[item_name], PERSON)


def shoe_chain(ctx):
    # The hint glow starts on no one: the chain moves it along.
    people = [_person(ctx, f"item_2_{i}", "AT_TaskItem_HH_LJS", pos, name, line,
                      isShowTipsEffect=False)
              for i, (name, pos, line) in enumerate(SHOE_PEOPLE)]
    return ([LAYOUT.giver(ctx, 2, _v(*SHOE_GIVER))] + people
            + [LAYOUT.souvenir(ctx, 2, _v(*SHOE_GIVER)),
               _task(ctx, 2, "AT_IssueTask_HH_LJS", {
                   "ATelements": [ctx.ref(f"item_2_{i}") for i in range(len(people))],
                   "triggerEle": ctx.ref("giver_2")})])


def paired_finds(ctx):
    pairs = [citylayout.element(ctx, f"pair_3_{i}", "AT_TaskItem", _v(x + PAIR_OFFSET, y),
                                config.item_fields("另一只草鞋"), art.item("另一只草鞋"), (0.6, 0.6),
                                scale=0.9, box=(0.4, 0.4))
             for i, (x, y) in enumerate(PAIR_ITEMS)]
    return pairs + LAYOUT.issue_task(
        ctx, 3, config.AT_CONFIG[3]["atName"], [("草鞋", _v(*p)) for p in PAIR_ITEMS],
        _v(*PAIR_GIVER), type_="AT_IssueTask_MHY_LJS",
        extra={"person_wurenji": [ctx.ref(f"pair_3_{i}") for i in range(len(pairs))]})


def standing_figures(ctx):
    people, figures = [], []
    for i, (name, pos, line) in enumerate(STAND_PEOPLE):
        people.append(_person(ctx, f"item_6_{i}", "AT_TaskItem", pos, name))
        figure = citylayout.element(ctx, f"stand_6_{i}", "ChatElement", _v(*pos),
                                    {"chatStr": line, "elementID": -1}, art.STAND, PERSON)
        figure["active"] = False
        figures.append(figure)
    return ([LAYOUT.giver(ctx, 6, _v(*STAND_GIVER))] + people + figures
            + [LAYOUT.souvenir(ctx, 6, _v(*STAND_GIVER)),
               _task(ctx, 6, "AT_IssueTask_NGG_LJS", {
                   "ATelements": [ctx.ref(f"item_6_{i}") for i in range(len(people))],
                   "triggerEle": ctx.ref("giver_6"),
                   "fourPersons_stand": [ctx.ref(f"stand_6_{i}") for i in range(len(figures))]})])


def lucky_cloud(ctx):
    cloud = citylayout.world_element(ctx, "caiyun", "LJS_CaiYun", art.CLOUD, CLOUD_START, CLOUD_BOX)
    return [_task(ctx, 14, "AT_TaskBase_QCXY_LJS", {
        "caiyun": ctx.ref("caiyun#node"), "elementContent": ctx.ref("caiyun/content")},
        children=[cloud, LAYOUT.souvenir(ctx, 14, _v(*CLOUD_START))])]


def views(ctx):
    shown = [citylayout.sprite_node(ctx, f"view_{i}", key, key, (1, 1, 1, 1), VIEWS_AT, order=2)
             for i, key in enumerate(art.VIEWS)]
    return [{"name": "LJS_TenAndEleven", "components": [
        {"type": "AT_TenAndEleven_LJS",
         "fields": {"tenAndeleven": [ctx.ref(f"view_{i}") for i in range(len(shown))]}}],
        "children": shown}]


def nodes(ctx):
    return (LAYOUT.plain_finds(ctx, PLAIN, config.AT_CONFIG) + shoe_chain(ctx)
            + paired_finds(ctx) + standing_figures(ctx) + lucky_cloud(ctx) + views(ctx) + LAYOUT.passersby(ctx, PASSERBY))


def panel_nodes(ctx):
    return []

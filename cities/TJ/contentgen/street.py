"""Tianjin's street: the escort (slot 1), the leaflets (slot 5) and the
opera masks (slot 6).

Taps (object names; "X" means X/main/content):
  escort (slot 1): giver_1 at (-12, -6) asks for a drink: item_1_0 矿泉水 at
    (-13.5, 1.2). 2 s later the giver walks to waypoint 0 (-13.5, -3.8) at
    1.5 units a second and asks for the goods: item_1_1 购物袋 (-10.5, 1.2);
    it walks behind the shop fz_shop for 10 s to waypoint 3 (-7, -4) and asks
    for the figurine: item_1_2 泥人 (-7.5, 1.2); 7 s later it rests at
    waypoint 5 (-11, -4.6): leave it 10 s (a tap on giver_1 restarts the
    rest), then it walks home (3 s) and the success pop-up shows; after it
    tap giver_1 for the reward and souvenir_1.
  leaflets (slot 5): on odd counted visits giver_5 and the people
    item_5_0 .. item_5_2 only talk (texts 2011 to 2014) and the leaflet stack
    jsp_stack hides. On even visits giver_5 at (-2.4, -6) gives the task;
    then tap a person (its three bubbles jsp_<k>_<c> grow over it, c 0 to 2,
    showing hours) and a bubble: person 0 bubble 0, person 1 bubble 2,
    person 2 bubble 2; wait 0.4 s between taps. The third right pick opens
    the success pop-up; then giver_5 for the reward and souvenir_5. A wrong
    pick: failure pop-up (2042), then the try-again pop-up (2041).
  masks (slot 6): giver_6 at (0, -6), then item_6_0 .. item_6_3 脸谱; each
    find hangs one mask on the wall (cbmz_mask_<k>, shown once finished).
"""
import citylayout

from . import config
from . import props_art as pa
from ._layout import LAYOUT, task

_v = citylayout._v

# ---- the escort (slot 1) ---------------------------------------------------------

FZ_GIVER_AT = (-12, -6)
FZ_ITEMS = [("矿泉水", (-13.5, 1.2)), ("购物袋", (-10.5, 1.2)), ("泥人", (-7.5, 1.2))]
FZ_WAYPOINTS = [(-13.5, -3.8), (-11, -2.8), (-8, -2.8), (-7, -4), (-9, -5), (-11, -4.6),
                (-12, -6)]
FZ_SHOP_AT = (-9.5, -2.2)
FZ_HELPER_AT = (-14.6, -4.2)
FZ_LINE = "逛街真开心！"


def escort_nodes(ctx):
    giver = citylayout.content_ids(ctx, LAYOUT.giver(ctx, 1, _v(*FZ_GIVER_AT), FZ_LINE), "giver_1")
    items = [LAYOUT.task_item(ctx, 1, i, p, n) for i, (n, p) in enumerate(FZ_ITEMS)]
    points = [citylayout.point(ctx, f"fz_wp_{k}", _v(*p)) for k, p in enumerate(FZ_WAYPOINTS)]
    shop = citylayout.world_element(ctx, "fz_shop", "fz_shop", pa.FZ_SHOP, FZ_SHOP_AT, (1.4, 1.2))
    helper = citylayout.sprite_node(ctx, "fz_helper", "fz_helper", pa.FZ_HELPER, (1, 1, 1, 1),
                                    FZ_HELPER_AT)
    t = task(ctx, 1, "AT_IssueTask_FZ_TJ", {
        "triggerTrans": ctx.ref("giver_1#node"), "triggerSR": ctx.ref("giver_1/sr"),
        "triggerSpi": list(pa.FZ_LOOKS), "triggerPosition": [ctx.ref(f"fz_wp_{k}")
                                                              for k in range(len(FZ_WAYPOINTS))],
        "triggerEC": ctx.ref("giver_1/content"), "taskEC": ctx.ref("fz_shop/content"),
        "hidePeople": [ctx.ref("fz_helper")]}, items=3)
    return ([giver] + items + [{"name": "fz_waypoints", "children": points}, shop, helper,
                               LAYOUT.souvenir(ctx, 1, _v(-12, -4.4)), t])


# ---- the leaflets (slot 5) --------------------------------------------------------

JSP_GIVER_AT = (-2.4, -6)
JSP_PEOPLE_AT = [(-6.2, 2.2), (-4.3, 2.2), (-2.4, 2.2)]
JSP_LINES = ["我中午12点开始发，现在下午5点了。", "我再发3小时就满7小时了。", "我已经连续发了7小时。"]
JSP_GIVER_LINE = "今天找了三人帮忙发传单，你帮我看看发得怎么样啦"
JSP_STACK_AT = (-0.8, -4.4)
BUBBLE_RISE = 1.5
BUBBLE_STEP = 0.62


def _jsp_bubble(ctx, k, c):
    name = f"jsp_{k}_{c}"
    return {"name": name, "id": ctx.id(name + "#node"),
            "position": _v(BUBBLE_STEP * (c - 1), BUBBLE_RISE), "scale": [0, 0, 0.5],
            "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": pa.JSP_BUBBLES[k][c],
                                                      "sortingLayerName": "Game",
                                                      "sortingOrder": 14}},
                {"type": "BoxCollider2D", "fields": {"size": [1.2, 0.8]}},
                {"type": "ElementContent", "id": ctx.id(name)}]}


def _person(ctx, k):
    name = f"item_5_{k}"
    fields = dict(config.item_fields("发传单的", JSP_LINES[k]),
                  paopaos=[ctx.ref(f"jsp_{k}_{c}#node") for c in range(3)],
                  paopaoBtn=[ctx.ref(f"jsp_{k}_{c}") for c in range(3)], strLimit=10)
    node = LAYOUT.task_item(ctx, 5, k, JSP_PEOPLE_AT[k], "发传单的", type_="AT_TaskItem_JSP_TJ",
                extra={k2: v for k2, v in fields.items()})
    node["children"] += [_jsp_bubble(ctx, k, c) for c in range(3)]
    return node


def leaflet_nodes(ctx):
    giver = LAYOUT.giver(ctx, 5, _v(*JSP_GIVER_AT), JSP_GIVER_LINE)
    stack = citylayout.sprite_node(ctx, "jsp_stack", "jsp_stack", pa.JSP_STACK, (1, 1, 1, 1),
                                   JSP_STACK_AT)
    t = task(ctx, 5, "AT_IssueTask_JSP_TJ", {
        "taskBox": ctx.ref("jsp_stack"),
        "aT_TaskItem_JSP_TJs": [ctx.ref(f"item_5_{k}") for k in range(3)],
        "levelSceneMananger_TJ": ctx.ref("mgr")}, items=3)
    return ([giver] + [_person(ctx, k) for k in range(3)]
            + [stack, LAYOUT.souvenir(ctx, 5, _v(*JSP_GIVER_AT)), t])


# ---- the masks (slot 6) -------------------------------------------------------------

CBMZ_GIVER_AT = (0, -6)
CBMZ_ITEMS = [(-13.5, 6.5), (-6, 6.5), (-4.5, 5.2), (9.5, 6.5)]
CBMZ_WALL_AT = (-10.5, 3.4)


def mask_nodes(ctx):
    wall = citylayout.sprite_node(ctx, "cbmz_wall", "cbmz_wall", pa.CBMZ_WALL, (1, 1, 1, 1),
                                  CBMZ_WALL_AT, order=8)
    masks = [citylayout.sprite_node(ctx, f"cbmz_mask_{k}", f"cbmz_mask_{k}", pa.CBMZ_MASKS[k],
                                    (1, 1, 1, 1), (CBMZ_WALL_AT[0] - 1.5 + k, CBMZ_WALL_AT[1]),
                                    active=False, scale=(0.8, 0.8))
             for k in range(len(CBMZ_ITEMS))]
    items = [LAYOUT.task_item(ctx, 6, i, p, "脸谱") for i, p in enumerate(CBMZ_ITEMS)]
    t = task(ctx, 6, "AT_IssueTask_CBMZ_TJ",
             {"mazhao": [ctx.ref(f"cbmz_mask_{k}") for k in range(len(CBMZ_ITEMS))]},
             items=len(CBMZ_ITEMS))
    return ([LAYOUT.giver(ctx, 6, _v(*CBMZ_GIVER_AT)), wall] + masks + items
            + [LAYOUT.souvenir(ctx, 6, _v(*CBMZ_GIVER_AT)), t])


def nodes(ctx):
    return escort_nodes(ctx) + leaflet_nodes(ctx) + mask_nodes(ctx)

"""Yuchang tulou: the restaurant's orders (slot 13). The restaurant stands
where slot 13's plain task stood; its interior is the panel tc_0 (gameID 0),
where the owner (the giver), the chef (task item 0), eight customers (task
items 1-8) and an old diner stand.

Taps (object names):
  YCL_FanDian/door_closed (main/content) once opens the door; then
    YCL_FanDian/door_open (main/content) leads into the restaurant.
  Inside, TC_Game1_HPJB_YCL/main/giver_13 gives the task. 3 s later the chef
    (main/chef_13) announces the first dish, "<dish>好了~"; 4 s after each
    announcement the table buttons main/tables/btn_Table_<k> fade in (1 s)
    and can be pressed. Press the table of the announced dish:
      七星鱼丸, 沙茶面, 肉片汤 -> btn_Table_0
      姜母鸭, 土笋冻, 海蛎煎   -> btn_Table_1
      佛跳墙, 芋子包          -> btn_Table_2
    (each customer main/customer_13_<i> says what it ordered: customers 0-2
    sit at table 0, 3-5 at table 1, 6-7 at table 2). A full table's button
    stays hidden. The next dish is announced at once after a right one.
  After the eighth dish giver_13 again opens the reward bubble, then
    souvenir_13 takes the souvenir; only then main/btn_Close shows again.
  A wrong table: the failure pop-up, then the try-again pop-up (retry by a
    rewarded ad from the first dish, in the same order; close fails the task).
  main/btn_Skip (0.35 s after the giver's tap) skips the game by an ad.
On later visits (the souvenir taken) the first opening lays every dish out
on its table, and the old diner (main/diner_13) says his level line.
"""
import citylayout
from citylayout import at, image, ui

from . import restaurant_art as ra
from ._layout import LAYOUT, task

SLOT = 13
KEY = "tc_0"
GAME_ID = 0
DARK = (0.25, 0.2, 0.15, 1)
CLEAR = (1, 1, 1, 0)

# The restaurant in the scene: the facade with its door, the souvenir above.
FACADE_POS = (0, 0.5)
DOOR_POS = (0, 0.1)
SOUVENIR_POS = (0, 2.3)

# The old diner's line in the level's chat table (config.CHAT_LINES), said
# once the restaurant's souvenir was taken, and the one he has until then.
DINER_ELEMENT_ID = 1301
DINER_WAITING_LINE = "这家的菜还没上齐呢。"
CHEF_LINE = "客人点的菜马上就好！"
# Each customer's own line, said before and after the game.
CUSTOMER_LINES = ["土楼里的饭菜最香。", "走累了，歇歇脚。", "先喝口茶。", "这家店的老板很热情。",
                  "第一次来土楼吃饭。", "刚打完鱼回来。", "这里的菜样样都好。", "等菜的时候最心急。"]

# In the panel body (canvas pixels, origin at its centre).
CHEF_AT = (-250, 190)
HATCH_AT = (-140, 175)
DINER_AT = (40, 180)
GIVER_AT = (180, 150)
TABLE_XS = [-220, 0, 220]
TABLE_Y = 40
SEAT_XS = [[-285, -220, -155], [-65, 0, 65], [185, 255]]  # 3, 3 and 2 places
CUSTOMER_Y = -100
BUTTON_Y = -205


def _door(ctx, name, sprite, method, active=True):
    node = citylayout.world_element(ctx, name, name, sprite, DOOR_POS, (1.0, 1.3),
                                    {"type": "IElmement", "id": ctx.id(name)})
    content = node["children"][0]["children"][0]
    content["components"][2]["fields"] = {
        "clickEvent": [{"target": ctx.ref(KEY), "method": method}]}
    if not active:
        node["active"] = False
    return node


def _facade(ctx):
    look = citylayout.sprite_node(ctx, "fandian_look", "look", ra.FACADE, (1, 1, 1, 1),
                                  (0, 0.4), order=9)
    return {"name": "YCL_FanDian", "id": ctx.id("fandian#node"), "position": [*FACADE_POS, 0],
            "children": [look, _door(ctx, "door_closed", ra.DOOR, "ClickDoor"),
                         _door(ctx, "door_open", ra.DOOR_OPEN, "IntoScene", active=False),
                         LAYOUT.world_souvenir(ctx, SLOT, (SOUVENIR_POS[0] - FACADE_POS[0],
                                                           SOUVENIR_POS[1] - FACADE_POS[1]),
                                               top=True)]}


def _task(ctx):
    people = [f"customer_{SLOT}_{i}" for i in range(len(CUSTOMER_LINES))]
    customers = [ctx.ref(n) for n in people]
    return task(ctx, SLOT, "AT_IssueTask_HPJB_YCL", {
        "imaCai": [ctx.ref(f"{KEY}/dish_{i}") for i in range(len(ra.DISH_NAMES))],
        "btns": [ctx.ref(f"{KEY}/table_{k}") for k in range(len(TABLE_XS))],
        "pos_1": [ctx.ref(f"{KEY}/place_0_{j}") for j in range(len(SEAT_XS[0]))],
        "pos_2": [ctx.ref(f"{KEY}/place_1_{j}") for j in range(len(SEAT_XS[1]))],
        "pos_3": [ctx.ref(f"{KEY}/place_2_{j}") for j in range(len(SEAT_XS[2]))],
        "startCaiPos": ctx.ref(f"{KEY}/hatch_spot"),
        # Dishes 0-2 at table 0, 3-5 at table 1, 6-7 at table 2, as the
        # skip and the later visits lay them out.
        "correct1": [0, 1, 2], "correct2": [3, 4, 5], "correct3": [6, 7],
        "person": customers,
        "aTBaseMananger": ctx.ref("atMgr"),
        "tC_Game1_HPJB_YCL": ctx.ref(KEY),
        "skipButton": ctx.ref(KEY + "/skip")}, [f"chef_{SLOT}"] + people)


def nodes(ctx):
    return [_facade(ctx), _task(ctx)]


# ---- the restaurant panel -----------------------------------------------------------

def _talker(ctx, name, type_, fields, xy, size, sprite):
    return LAYOUT.panel_element(ctx, name, type_, fields, xy[0], xy[1], size[0], size[1], sprite)


def _people(ctx):
    chef = _talker(ctx, f"chef_{SLOT}", "AT_TaskItem_HPJB_YCL", LAYOUT.item_fields("厨师", CHEF_LINE),
                   CHEF_AT, ra.CHEF_SIZE, ra.CHEF)
    customers = []
    for i, line in enumerate(CUSTOMER_LINES):
        table = 0 if i < 3 else 1 if i < 6 else 2
        seat = i - (0, 3, 6)[table]
        customers.append(_talker(ctx, f"customer_{SLOT}_{i}", "AT_TaskItem_HPJB_YCL",
                                 LAYOUT.item_fields("食客", line),
                                 (SEAT_XS[table][seat], CUSTOMER_Y), ra.CUSTOMER_SIZE,
                                 ra.customer(i)))
    diner = _talker(ctx, f"diner_{SLOT}", "ChatElement_HPJB_YCL",
                    {"chatStr": DINER_WAITING_LINE, "elementID": DINER_ELEMENT_ID,
                     "aTBaseMananger": ctx.ref("atMgr")}, DINER_AT, ra.DINER_SIZE, ra.DINER)
    return [chef, diner, LAYOUT.panel_giver(ctx, SLOT, *GIVER_AT)] + customers


def _tables(ctx):
    boards = [ui(f"table_{k}", [image([1, 1, 1, 1], sprite=ra.table(k))],
                 rect=at(x, TABLE_Y, *ra.TABLE_SIZE)) for k, x in enumerate(TABLE_XS)]
    # Bound in code to the task's serving (btns); hidden until a dish is out.
    buttons = [ui(f"btn_Table_{k}", [image([1, 1, 1, 0], True, ra.button(k)),
                                     {"type": "Button", "fields": {"interactable": False}}],
                  rect=at(x, BUTTON_Y, *ra.BUTTON_SIZE), node_id=ctx.id(f"{KEY}/table_{k}"))
               for k, x in enumerate(TABLE_XS)]
    return ui("tables", None, boards + buttons)


def _dishes(ctx):
    # The places and the dishes share one frame, so a place's local position
    # is where a dish goes.
    places = [ui(f"place_{k}_{j}", rect=at(x, TABLE_Y, *ra.DISH_SIZE),
                 node_id=ctx.id(f"{KEY}/place_{k}_{j}"))
              for k, xs in enumerate(SEAT_XS) for j, x in enumerate(xs)]
    places.append(ui("hatch_spot", rect=at(*HATCH_AT, *ra.DISH_SIZE),
                     node_id=ctx.id(f"{KEY}/hatch_spot")))
    dishes = [ui(f"dish_{i}", [image([1, 1, 1, 1], sprite=ra.dish(i))],
                 rect=at(*HATCH_AT, *ra.DISH_SIZE), active=False, node_id=ctx.id(f"{KEY}/dish_{i}"))
              for i in range(len(ra.DISH_NAMES))]
    hatch = ui("hatch", [image([1, 1, 1, 1], sprite=ra.HATCH)], rect=at(*HATCH_AT, 100, 80))
    return [hatch, ui("places", None, places), ui("dishes", None, dishes)]


def _skip(ctx):
    return citylayout.skip_button(ctx, KEY, x=0, y=-292, target=f"task_{SLOT}", size=(220, 64))


def _panel(ctx):
    title = citylayout.title("客家菜馆", size=34, color=DARK, width=400)
    kids = [title, _tables(ctx)] + _dishes(ctx) + _people(ctx) + [_skip(ctx)]
    return LAYOUT.panel_shell(ctx, KEY, "TC_Game1_HPJB_YCL", {
        "gameID": GAME_ID, "openDoor": ctx.ref("door_open#node"),
        "closeDoor": ctx.ref("door_closed#node"), "aT_IssueTask_HPJB_YCL": ctx.ref(f"task_{SLOT}")},
        kids, tap_elements=True)


def panel_nodes(ctx):
    return [_panel(ctx)]

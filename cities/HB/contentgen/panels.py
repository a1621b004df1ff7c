"""Hebei's panels and the keypad window: the keypad (slot 0, no giver,
opened from the hotel), the swap grid (slot 2, no giver, panel tc_2), the
rooms (slot 4, tc_4), the restaurant (slot 5, tc_5) and the hotel (slot 6,
tc_6); the givers of slots 4 to 6 stand in their panels.

Taps (object names; scene roots unless said; "X" means X/main/content;
panels under Canvas_Panels/SceneGamePanelMananger):
  restaurant (slot 5): restaurant_5 opens Game5_NJSHT_HB; its main/giver_5
    gives the task; each customer main/item_5_<c> shows the dish it wants
    in its bubble; press the table's main/desk/dish_<i> that show a wanted
    dish (all copies of it); a dish nobody wants fails the task.
  hotel (slot 6): hotel_6 opens Game6_FGJX_HB (its lines loaded again); its
    main/giver_6 gives the task and announces a time; once the announcement
    has gone, a tap on giver_6 opens main/paopao: press main/paopao/choice_<g>
    of the guest g whose check-in time matches (2 pm: 0, 4 pm: 3, 5 pm: 2,
    8 pm: 1); four rounds. main/btn_Skip skips by ad.
  keypad (slot 0): the hotel's main/safe opens Game0_SC_HB over it: press
    main/keys/key_<k> for 3 . 1 4 1 5 9 2 6 (key 10 is the point);
    souvenir_0 shows in the place. main/btn_Skip skips by ad.
  grid (slot 2): grid_2 opens Game2_XXBX_HB, its tiles shuffled: press a
    tile main/tiles/tile_<i>, then one of the same colour (row of homes) or
    shape (column) to swap them; every tile home shows souvenir_2 in the
    place. main/btn_Skip skips by ad.
  rooms (slot 4): rooms_4 opens Game4_GTHT_HB; main/giver_4 gives the task;
    main/tabs/tab_<r> shows room r; press each spot main/rooms/room_<r>/
    spot_<s> (17 in all); main/btn_Skip skips by ad.
"""
import citylayout
import cityparts
from citylayout import at, ui

from . import config
from . import panels_art as pa
from . import places
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = (1, 1, 1, 1)
CLEAR = (1, 1, 1, 0)
SKIP = (0.93, 0.55, 0.2, 1)


def _title(label, y=320):
    return citylayout.title(label, y, color=DARK, width=600, height=50)


def _skip(ctx, key, target):
    return cityparts.button(ctx, key + "/skip", "btn_Skip", at(0, -315, 220, 64), colour=SKIP,
                            target=ctx.ref(target), method="OnClickSkipButton",
                            words="看广告跳过", active=False)


def _opener(ctx, key, sprite, pos, slot):
    return cityparts.tap_element(ctx, key, key, sprite, pos, (1.2, 1.2),
                                 calls=[(ctx.ref(f"task_{slot}"), "ClickTrigger")])


def _panel_person(ctx, key, type_, fields, x, y, sprite, extra_comps=(), extra_main=()):
    node = LAYOUT.panel_element(ctx, key, type_, fields, x, y, 90, 130, sprite, extra_main)
    node["components"].extend(extra_comps)
    return node


# ---- the restaurant (slot 5) -------------------------------------------------------------------

CUSTOMER_XS = [-240, -120, 0, 120, 240]
CUSTOMER_LINES = ["我饿了。", "闻着真香。", "老板，点菜！", "快点上菜吧。", "我要吃家乡菜。"]
DESK_Y = -200
DISH_AT = [(x, y) for y in (DESK_Y + 45, DESK_Y - 45) for x in (-225, -75, 75, 225)]


def restaurant_nodes(ctx):
    return [_opener(ctx, "restaurant_5", pa.RESTAURANT, places.RESTAURANT, 5),
            LAYOUT.world_souvenir(ctx, 5, places.PANEL_SOUVENIRS[5], top=True),
            task(ctx, 5, "AT_IssueTask_NJSHT_HB", {
                "spePeople": ctx.ref("host_5"),
                "allPeople": [ctx.ref(f"item_5_{c}/people") for c in range(5)],
                "allFood": [ctx.ref(f"tc_5/dish_{i}/food") for i in range(len(DISH_AT))],
                "game5_NJSHT_HB": ctx.ref("tc_5"),
                "allFoodOnDesk": [ctx.ref("tc_5/desk#node")]},
                items=5)]


def _customer(ctx, c):
    key = f"item_5_{c}"
    food = cityparts.image(ctx, key + "/food", "food", pa.DISH[0], at(0, 0, 56, 56))
    bubble = cityparts.image(ctx, key + "/paopao", "paopao", pa.BUBBLE, at(0, 0, 80, 80),
                             children=[food])
    bubble["scale"] = [0, 0, 1]
    holder = ui("order", None, [bubble], rect=at(0, 95, 80, 80))
    people = {"type": "Game5_NJSHT_HB_People", "id": ctx.id(key + "/people"), "fields": {
        "foodImg": ctx.ref(key + "/food"), "allFoodSpis": list(pa.DISH),
        "paopao": ctx.ref(key + "/paopao#node"), "aT_IssueTask_NJSHT_HB": ctx.ref("task_5")}}
    return _panel_person(ctx, key, "AT_TaskItem", config.item_fields("顾客", CUSTOMER_LINES[c]),
                         CUSTOMER_XS[c], 0, pa.CUSTOMERS[c], [people], [holder])


def _dish(ctx, i):
    key = f"tc_5/dish_{i}"
    x, y = DISH_AT[i]
    node = cityparts.button(ctx, key, f"dish_{i}", at(x, y - DESK_Y, 100, 84),
                            sprite=pa.DISH[0], target=ctx.ref(key + "/food"), method="ClickFood")
    node["components"].append({"type": "Game5_NJSHT_HB_Food", "id": ctx.id(key + "/food"),
                               "fields": {
        "foodImg": ctx.ref(key + "/img"), "allFoodImgs": list(pa.DISH),
        "foodsOnDesk": [ctx.ref(f"tc_5/dish_{k}/img") for k in range(len(DISH_AT))],
        "aT_IssueTask_NJSHT_HB": ctx.ref("task_5")}})
    return node


def restaurant_panel(ctx):
    key = "tc_5"
    dishes = [_dish(ctx, i) for i in range(len(DISH_AT))]
    desk = cityparts.image(ctx, key + "/desk", "desk", pa.TABLE, at(0, DESK_Y, 640, 230),
                           children=dishes)
    host = _panel_person(ctx, "host_5", "AT_TaskItem",
                         config.item_fields("老板娘", "今天的菜都很新鲜！"), 250, 230, pa.HOST)
    kids = [_title("饭店"), LAYOUT.panel_giver(ctx, 5, -130, 230), host]
    kids += [_customer(ctx, c) for c in range(5)] + [desk]
    return LAYOUT.panel_shell(ctx, key, "Game5_NJSHT_HB", {
        "gameID": 5, "aT_IssueTask_NJSHT_HB": ctx.ref("task_5")}, kids, tap_elements=True)


# ---- the hotel (slot 6) and the keypad (slot 0) ------------------------------------------------

GUEST_XS = [-240, -80, 80, 240]
GUEST_LINES = ["我来办入住。", "房间还有吗？", "我订了房。", "能早点入住吗？"]


def hotel_nodes(ctx):
    return [_opener(ctx, "hotel_6", pa.HOTEL, places.HOTEL, 6),
            LAYOUT.world_souvenir(ctx, 6, places.PANEL_SOUVENIRS[6], top=True),
            task(ctx, 6, "AT_IssueTask_FGJX_HB", {
                "paopao": ctx.ref("tc_6/paopao#node"),
                "allPaopao": [ctx.ref(f"tc_6/choice_{g}") for g in range(4)],
                "skipButton": ctx.ref("tc_6/skip"), "game6_FGJX_HB": ctx.ref("tc_6")},
                items=4),
            LAYOUT.world_souvenir(ctx, 0, places.SOUVENIR_0),
            task(ctx, 0, "AT_TaskBase_SC_HB", {
                "game0_SC_HB": ctx.ref("kp_0"), "ndTrigger": ctx.ref("tc_6/safe/img")},
                giver=False)]


def hotel_panel(ctx):
    key = "tc_6"
    choices = []
    for g, x in enumerate([-135, -45, 45, 135]):
        choices.append(cityparts.button(ctx, f"{key}/choice_{g}", f"choice_{g}", at(x, 0, 80, 120),
                                        sprite=pa.GUESTS[g]))
    bubble = cityparts.image(ctx, key + "/paopao", "paopao", pa.BUBBLE, at(110, 185, 380, 160),
                             children=choices)
    bubble["scale"] = [0, 0, 1]
    guests = [_panel_person(ctx, f"item_6_{g}", "AT_TaskItem_FGJX_HB",
                            config.item_fields("客人", GUEST_LINES[g]), GUEST_XS[g], -90,
                            pa.GUESTS[g]) for g in range(4)]
    safe = cityparts.button(ctx, key + "/safe", "safe", at(250, -220, 100, 90), sprite=pa.SAFE,
                            target=ctx.ref("task_0"), method="OnClickTrigger")
    kids = [_title("酒店前台"), LAYOUT.panel_giver(ctx, 6, -240, 170)] + guests + [
        safe, bubble, _skip(ctx, key, key)]
    return LAYOUT.panel_shell(ctx, key, "Game6_FGJX_HB", {
        "gameID": 6, "aT_IssueTask_FGJX_HB": ctx.ref("task_6"),
        "allTrigger": [ctx.ref("giver_6#node"), ctx.ref(key + "/safe")],
        "allPeo": [ctx.ref(f"item_6_{g}#node") for g in range(4)],
        "skipButton": ctx.ref(key + "/skip")}, kids, tap_elements=True)


KEY_AT = {1: (-120, 70), 2: (0, 70), 3: (120, 70), 4: (-120, -30), 5: (0, -30), 6: (120, -30),
          7: (-120, -130), 8: (0, -130), 9: (120, -130), 10: (-120, -230), 0: (0, -230)}


def keypad_window(ctx):
    key = "kp_0"
    display = [cityparts.image(ctx, f"{key}/number_{p}", f"number_{p}", pa.KEYS[0],
                               at(-240 + 60 * p, 190, 50, 60), active=False) for p in range(9)]
    keys = [cityparts.button(ctx, f"{key}/key_{k}", f"key_{k}", at(*KEY_AT[k], 90, 80),
                             sprite=pa.KEYS[k]) for k in range(len(pa.KEYS))]
    close = cityparts.button(ctx, key + "/close", "btn_Close", at(260, 330, 70, 70),
                             colour=(0.6, 0.2, 0.1, 1), target=ctx.ref(key),
                             method="CloseWindow", words="X", active=False)
    tips = cityparts.label(ctx, key + "/tips", "tips", "密码就是圆周率，小数点也要按", 24, DARK,
                           at(0, 270, 560, 40), active=False)
    body = ui("main", [citylayout.image([0.95, 0.93, 0.88, 1], True, LAYOUT.art.PANEL)],
              [_title("保险箱", 330), tips, ui("display", None, display),
               ui("keys", None, keys), close, _skip(ctx, key, key)],
              at(0, 60, 600, 760), active=False, node_id=ctx.id(key + "/main"))
    mask = ui("zhezhao", [citylayout.image([0, 0, 0, 0.5], True), {"type": "JudgeIsTCOpen"},
                          {"type": "LockTcArea"}], active=False, node_id=ctx.id(key + "/zhezhao"))
    return ui("Game0_SC_HB", [{"type": "Game0_SC_HB", "id": ctx.id(key), "fields": {
        "obj_Main": ctx.ref(key + "/main"), "obj_Zhezhao": ctx.ref(key + "/zhezhao"),
        "obj_Close": ctx.ref(key + "/close"),
        "allBtn": [ctx.ref(f"{key}/key_{k}/img") for k in range(len(pa.KEYS))],
        "numbers": [ctx.ref(f"{key}/number_{p}") for p in range(9)],
        "numSprites": list(pa.KEYS), "nd": ctx.ref("tc_6/safe/img"),
        "skipButton": ctx.ref(key + "/skip"), "tips": ctx.ref(key + "/tips#node"),
        "game6_FGJX_HB": ctx.ref("tc_6"), "aT_TaskBase_SC_HB": ctx.ref("task_0")}}],
              [mask, body])


# ---- the swap grid (slot 2) --------------------------------------------------------------------

GRID_AT = [(x, y) for y in (150, -20, -190) for x in (-170, 0, 170)]


def grid_nodes(ctx):
    return [_opener(ctx, "grid_2", pa.GRID, places.GRID, 2),
            LAYOUT.world_souvenir(ctx, 2, places.SOUVENIR_2),
            task(ctx, 2, "AT_TaskBase_XXBH_HB", {}, giver=False)]


def grid_panel(ctx):
    key = "tc_2"
    spots = [ui(f"pos_{i}", None, rect=at(x, y, 10, 10), node_id=ctx.id(f"{key}/pos_{i}"))
             for i, (x, y) in enumerate(GRID_AT)]
    tiles = []
    for i, (x, y) in enumerate(GRID_AT):
        r, c = divmod(i, 3)
        tile = cityparts.button(ctx, f"{key}/tile_{i}", f"tile_{i}", at(x, y, 140, 140),
                                sprite=pa.TILES[r][c])
        tile["components"].append({"type": "Game2_XXBX_HB_Grid", "id": ctx.id(f"{key}/tile_{i}/grid"),
                                   "fields": {
            "id": i, "color": pa.TILE_COLOURS[r][0], "shape": pa.TILE_SHAPES[c][0], "nowpos": i,
            "allPos": [ctx.ref(f"{key}/pos_{p}") for p in range(len(GRID_AT))]}})
        tiles.append(tile)
    frame = cityparts.image(ctx, key + "/frame", "frame", pa.FRAME, at(*GRID_AT[0], 160, 160),
                            colour=(1, 0.85, 0.1, 1), active=False)
    tips = cityparts.label(ctx, key + "/tips", "tips", "先选一块，再点同色或同形的一块交换",
                           24, DARK, at(0, 270, 600, 40), active=False)
    kids = [_title("消消变换"), tips, ui("places", None, spots), ui("tiles", None, tiles), frame,
            _skip(ctx, key, key)]
    return LAYOUT.panel_shell(ctx, key, "Game2_XXBX_HB", {
        "gameID": 2, "aT_TaskBase_XXBH_HB": ctx.ref("task_2"),
        "allGrids": [ctx.ref(f"{key}/tile_{i}/grid") for i in range(len(GRID_AT))],
        "allBtns": [ctx.ref(f"{key}/tile_{i}/img") for i in range(len(GRID_AT))],
        "allPos": [ctx.ref(f"{key}/pos_{i}") for i in range(len(GRID_AT))],
        "flashBordor": ctx.ref(key + "/frame#node"), "skipButton": ctx.ref(key + "/skip"),
        "tips": ctx.ref(key + "/tips#node")}, kids)


# ---- the rooms (slot 4) ------------------------------------------------------------------------

# Each room's spots: (x, y, has a clean picture).
ROOM_SPOTS = [
    [(-220, 110, True), (-60, 110, True), (100, 110, False), (220, 20, True), (-180, -90, True),
     (40, -90, False)],
    [(-220, 100, True), (-40, 120, False), (140, 100, True), (-140, -60, True), (60, -40, False),
     (220, -100, True)],
    [(-200, 100, True), (0, 100, False), (200, 100, True), (-100, -90, True), (120, -90, False)],
]


def rooms_nodes(ctx):
    return [_opener(ctx, "rooms_4", pa.ROOMS, places.ROOMS, 4),
            LAYOUT.world_souvenir(ctx, 4, places.PANEL_SOUVENIRS[4], top=True),
            task(ctx, 4, "AT_IssueTask_GTHT_HB", {"game4_GTHT_HB": ctx.ref("tc_4")})]


def _room_spots():
    """(room, spot, x, y, clean picture index or None), in the order of the
    panel's lists."""
    out, clean = [], 0
    for r, spots in enumerate(ROOM_SPOTS):
        for s, (x, y, tidy) in enumerate(spots):
            out.append((r, s, x, y, clean if tidy else None))
            clean += 1 if tidy else 0
    return out


def rooms_panel(ctx):
    key = "tc_4"
    spots = _room_spots()
    rooms = []
    for r in range(len(ROOM_SPOTS)):
        kids = [cityparts.image(ctx, f"{key}/room_{r}/back", "back", pa.ROOM_BACK[r],
                                at(0, 0, 640, 420))]
        for (room, s, x, y, tidy) in spots:
            if room != r or tidy is None:
                continue
            kids.append(cityparts.image(ctx, f"{key}/tidy_{tidy}", f"tidy_{s}", pa.TIDY[tidy],
                                        at(x, y, 90, 90), colour=CLEAR))
        for (room, s, x, y, tidy) in spots:
            if room != r:
                continue
            sk = f"{key}/room_{r}/spot_{s}"
            sprite = pa.MESS[tidy] if tidy is not None else pa.STAIN
            node = cityparts.button(ctx, sk, f"spot_{s}", at(x, y, 90, 90), sprite=sprite,
                                    target=ctx.ref(sk + "/clean"),
                                    method="Clean" if tidy is not None else "CleanSelf")
            # Not before the task is given.
            next(c for c in node["components"] if c["type"] == "Image")["fields"][
                "raycastTarget"] = False
            node["components"].append({"type": "Game4_GTHT_HB_Clean", "id": ctx.id(sk + "/clean"),
                                       "fields": {
                "selfImg": ctx.ref(sk + "/img"),
                "allCleanGO": [ctx.ref(f"{key}/tidy_{t}") for t in range(len(pa.TIDY))],
                "id": tidy if tidy is not None else 0, "game4_GTHT_HB": ctx.ref(key)}})
            kids.append(node)
        rooms.append(ui(f"room_{r}", None, kids, at(0, -50, 640, 420), active=r == 0,
                        node_id=ctx.id(f"{key}/room_{r}")))
    tabs = [cityparts.button(ctx, f"{key}/tab_{r}", f"tab_{r}", at(-100 + 130 * r, 255, 110, 50),
                             colour=(0.85, 0.75, 0.55, 1), words=name)
            for r, name in enumerate(pa.ROOM_NAMES)]
    kids = [_title("客房"), LAYOUT.panel_giver(ctx, 4, -265, 195), ui("tabs", None, tabs),
            ui("rooms", None, rooms), _skip(ctx, key, key)]
    return LAYOUT.panel_shell(ctx, key, "Game4_GTHT_HB", {
        "gameID": 4, "aT_IssueTask_GTHT_HB": ctx.ref("task_4"),
        "room": [ctx.ref(f"{key}/room_{r}") for r in range(len(ROOM_SPOTS))],
        "tabs": [ctx.ref(f"{key}/tab_{r}/btn") for r in range(len(ROOM_SPOTS))],
        "skipButton": ctx.ref(key + "/skip"),
        "allCleanBefore": [ctx.ref(f"{key}/room_{r}/spot_{s}/img") for (r, s, _, _, _) in spots],
        "allCleanAfter": [ctx.ref(f"{key}/tidy_{t}") for t in range(len(pa.TIDY))]},
        kids, tap_elements=True)


def nodes(ctx):
    return restaurant_nodes(ctx) + hotel_nodes(ctx) + grid_nodes(ctx) + rooms_nodes(ctx)


def panel_nodes(ctx):
    return [grid_panel(ctx), rooms_panel(ctx), restaurant_panel(ctx), hotel_panel(ctx),
            keypad_window(ctx)]

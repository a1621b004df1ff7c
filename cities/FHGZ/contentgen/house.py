"""Fenghuang old town's house: the three-floor house and its offerings (slot 7) and the item list of the duck dish (5).

The house (slot 7): FHGZ_House/main/content opens the floor reached last
(first floor 1). The giver giver_7 stands on floor 3 beside the altar; the
three offerings lie in the house: the book item_7_0 in room 16 of floor 1,
the candle item_7_1 in room 12 of floor 1, the fruit item_7_2 on floor 2.
Each one found is set out on floor 3's altar (gongpin_7_<i>). From the
last find until the souvenir is taken, floor 3 cannot be closed or left.

Tap guide (object names; panels under Canvas_Panels/SceneGamePanelMananger):
  floor 1 TC_Game1_FHDX_1_FHGZ (gameID 1): main/room_<r>/door_<c> walks
    from room r into its child room c (one fade, 1 s); main/louti walks back
    to the parent room. Rooms: 0 -> 1, 2, 3; 1 -> 4, 5; 2 -> 6, 7, 8;
    3 -> 9, 10, 11; 4 -> 12, 13, 14; 6 -> 15, 16; 7 -> 17; 9 -> 18;
    11 -> 19, 20; 19 -> 21. The book: doors 2, 6, 16, then item_7_0 (the
    box comes on once the fade has ended). The candle: doors 1, 4, 12, then
    item_7_1. Up: from room 0 doors 3, 11, 19, 21, then
    main/room_21/stairDoor. main/btn_Skip (ad kind 13) also goes up.
  floor 2 TC_Game1_FHDX_3_FHGZ (gameID 3): main/fuzhi_0, fuzhi_1, fuzhi_2
    (three taps in all, any of them) open main/door, which leads up;
    main/item_7_2 is the fruit; main/walkDown goes back to floor 1 (it takes
    taps 0.7 s after arriving from floor 1). main/btn_Skip goes up.
  floor 3 TC_Game1_FHDX_4_FHGZ (gameID 4): main/giver_7 gives the task;
    main/walkDown goes back to floor 2 (0.7 s after arriving from below).
    Each floor's main/btn_Close leaves the house.
  A way through: house, giver_7 needs floor 3 first: house; doors 3, 11,
  19, 21, stairDoor; fuzhi_0 three times, door; giver_7; walkDown; item_7_2;
  walkDown; (floor 1 shows room 21) louti four times; doors 2, 6, 16,
  item_7_0; louti three times; doors 1, 4, 12, item_7_1 (the task completes;
  floor 3 locks); louti three times; doors 3, 11, 19, 21, stairDoor; door;
  giver_7 for the reward bubble and, 1 s later, souvenir_7.

The duck dish (slot 5): giver_5, then item_5_0 (rice), item_5_1 (the duck
  to catch) and item_5_2 (pepper) in any order, then giver_5 and souvenir_5.
  The flock duck_5_0..2 only chats before the task and after the duck is
  caught; tapped in between, the flock flies off and the task fails (one
  failure pop-up, closed after 2 s).
"""
import citylayout
from citylayout import at, image, text, ui

from . import art
from . import house_art as art_house
from ._layout import LAYOUT
from ._layout import task as _task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]

# ---- the house (slot 7) ---------------------------------------------------------------

HOUSE_AT = (11.25, -3)
SOUVENIR_7 = (0, 4)
K1, K3, K4 = "fhdx_1", "fhdx_3", "fhdx_4"
ROOMS = 22
BOOK_ROOM, CANDLE_ROOM, STAIR_ROOM = 16, 12, 21
# The offerings by item index: the book, the candle, the fruit.
OFFERINGS = ["古书", "蜡烛", "供果"]


def parent(room):
    """The room a door of `room` stands in (the first floor's room table)."""
    table = {0: 0, 1: 0, 2: 0, 3: 0, 4: 1, 5: 1, 6: 2, 7: 2, 8: 2, 9: 3, 10: 3, 11: 3,
             12: 4, 13: 4, 14: 4, 15: 6, 16: 6, 17: 7, 18: 9, 19: 11, 20: 11, 21: 19}
    return table.get(room, -1)


def children(room):
    return [c for c in range(1, ROOMS) if parent(c) == room]


def _title(label):
    return ui("title", [text(label, 30, DARK)], rect=at(-20, 320, 560, 50))


def _skip(ctx, key):
    return citylayout.skip_button(ctx, key, x=170, y=-310, size=(220, 64))


def _control(ctx, key, name, sprite, x, y, w, h, method=None, label=None, taps=True,
             active=True):
    """A picture that is pressed: an image (a raycast target while it takes
    taps) with a button on its node."""
    b = {"type": "Button", "fields": {}}
    if method:
        b["fields"]["onClick"] = [{"target": ctx.ref(key), "method": method}]
    if not taps:
        b["fields"]["interactable"] = False
    kids = [ui("Text", [text(label, 22, DARK)], rect=at(0, -h / 2 - 16, w + 40, 30))] if label else None
    return ui(name, [image(WHITE, taps, sprite), b], kids, at(x, y, w, h), active,
              node_id=ctx.id(f"{key}/{name}"))


def _leaves_house(ctx, key, panel):
    """The close button also lets the house take taps again."""
    close = panel["children"][1]["children"][-1]
    close["components"][2]["fields"]["onClick"].append(
        {"target": ctx.ref(key), "method": "OpenChuFa"})
    return panel


def _task_fields(ctx):
    return {"aT_IssueTask_FHDX_FHGZ": ctx.ref("task_7")}


DOOR_XS = {1: [0], 2: [-150, 150], 3: [-200, 0, 200]}


def _room(ctx, r, extra):
    doors = []
    kids = children(r)
    for c, x in zip(kids, DOOR_XS.get(len(kids), [])):
        doors.append(_control(ctx, K1, f"room_{r}/door_{c}", art_house.DOOR, x, 20, 110, 150,
                              label=f"{c}号房"))
        doors[-1]["name"] = f"door_{c}"
    if r == STAIR_ROOM:
        stair = _control(ctx, K1, f"room_{r}/stairDoor", art_house.STAIR_DOOR, 0, 20, 110, 150,
                         "Z_ClickOpenDoor", "上楼")
        stair["name"] = "stairDoor"
        doors.append(stair)
    label = ui("label", [text(f"{r}号房", 28, DARK)], rect=at(0, 220, 300, 40))
    return ui(f"room_{r}", [image([0.88, 0.8, 0.67, 1], False, art_house.ROOM)],
              [label] + doors + extra, at(0, 0, 620, 500), active=r == 0,
              node_id=ctx.id(f"{K1}/room_{r}"))


def _door_refs(ctx):
    refs, rooms = [], []
    for r in range(ROOMS):
        for c in children(r):
            refs.append(ctx.ref(f"{K1}/room_{r}/door_{c}"))
            rooms.append(c)
    return refs, rooms


def floor_1(ctx):
    candle = LAYOUT.panel_item(ctx, 7, 1, 180, -150, OFFERINGS[1])
    rooms = [_room(ctx, r, [candle] if r == CANDLE_ROOM else []) for r in range(ROOMS)]
    book = LAYOUT.panel_item(ctx, 7, 0, 180, -150, OFFERINGS[0])
    book["active"] = False  # shown in room 16 only
    louti = _control(ctx, K1, "louti", art_house.STAIRS, -230, -300, 100, 70, "BackToLastRoom",
                     "返回", active=False)
    mask = ui("mask", [image([0, 0, 0, 0], True)], active=False, node_id=ctx.id(K1 + "/mask"))
    doors, door_rooms = _door_refs(ctx)
    fields = dict(_task_fields(ctx), gameID=1,
                  rooms=[ctx.ref(f"{K1}/room_{r}") for r in range(ROOMS)],
                  mask=ctx.ref(K1 + "/mask"), louti=ctx.ref(K1 + "/louti"),
                  book=ctx.ref("item_7_0"), skipButton=ctx.ref(K1 + "/skip"),
                  opendoorSprite=art_house.OPEN_DOOR, doorButtons=doors, doorRooms=door_rooms)
    kids = [_title("老屋一楼：穿过房门找楼梯")] + rooms + [book, louti, mask, _skip(ctx, K1)]
    return _leaves_house(ctx, K1, LAYOUT.panel_shell(ctx, K1, "TC_Game1_FHDX_1_FHGZ", fields, kids,
                                                      tap_elements=True))


TALISMAN_XS = [-60, 0, 60]


def floor_2(ctx):
    door = _control(ctx, K3, "door", art_house.SEALED_DOOR, 0, 30, 220, 290, "Z_ClickOpenDoor",
                    taps=False)
    talismans = [_control(ctx, K3, f"fuzhi_{i}", art_house.TALISMAN, x, 60, 50, 110)
                 for i, x in enumerate(TALISMAN_XS)]
    walk = _control(ctx, K3, "walkDown", art_house.WALK_DOWN, -230, -290, 110, 80, "WalkDown",
                    "下楼", taps=False)
    fruit = LAYOUT.panel_item(ctx, 7, 2, 220, -150, OFFERINGS[2])
    fields = dict(_task_fields(ctx), gameID=3,
                  images_fuzhi=[ctx.ref(f"{K3}/fuzhi_{i}") for i in range(len(TALISMAN_XS))],
                  doorImg=ctx.ref(K3 + "/door"), opendoorSprite=art_house.OPEN_DOOR,
                  walkDownImg=ctx.ref(K3 + "/walkDown"), skipButton=ctx.ref(K3 + "/skip"))
    kids = [_title("老屋二楼：撕下三张符纸"), door] + talismans + [walk, fruit, _skip(ctx, K3)]
    return _leaves_house(ctx, K3, LAYOUT.panel_shell(ctx, K3, "TC_Game1_FHDX_3_FHGZ", fields, kids,
                                                      tap_elements=True))


OFFERING_XS = [-120, 0, 120]


def floor_3(ctx):
    altar = ui("altar", [image(WHITE, False, art_house.ALTAR)], rect=at(0, -20, 440, 120))
    offerings = [ui(f"gongpin_7_{i}", [image(WHITE, False, art.item(name))], rect=at(x, 80, 80, 80),
                    active=False, node_id=ctx.id(f"gongpin_7_{i}"))
                 for i, (name, x) in enumerate(zip(OFFERINGS, OFFERING_XS))]
    walk = _control(ctx, K4, "walkDown", art_house.WALK_DOWN, 230, -290, 110, 80, "WalkDown",
                    "下楼", taps=False)
    fields = dict(_task_fields(ctx), gameID=4, walkDownImg=ctx.ref(K4 + "/walkDown"))
    kids = ([_title("老屋三楼：供桌"), altar] + offerings
            + [LAYOUT.panel_giver(ctx, 7, -230, -220), walk])
    return _leaves_house(ctx, K4, LAYOUT.panel_shell(ctx, K4, "TC_Game1_FHDX_4_FHGZ", fields, kids,
                                                      tap_elements=True))


def house_nodes(ctx):
    house = citylayout.world_element(ctx, "fhdx_house", "FHGZ_House", art_house.HOUSE, HOUSE_AT,
                                     (1.6, 1.8))
    task = _task(ctx, 7, "AT_IssueTask_FHDX_FHGZ", {
        "elementContent": ctx.ref("fhdx_house/content"),
        "gongpin": [ctx.ref(f"gongpin_7_{i}") for i in range(len(OFFERINGS))],
        "tC_Game1_FHDX_1_FHGZ": ctx.ref(K1), "tC_Game1_FHDX_3_FHGZ": ctx.ref(K3),
        "tC_Game1_FHDX_4_FHGZ": ctx.ref(K4)}, len(OFFERINGS))
    return [house, LAYOUT.world_souvenir(ctx, 7, SOUVENIR_7, top=True), task]


# ---- the duck dish (slot 5) -----------------------------------------------------------

DISH_GIVER = (-4.25, -6)
# By item index: sticky rice, the duck to catch, red pepper.
DISH_ITEMS = [("糯米", (3.75, -3)), ("本地鸭", (5.4, -1.5)), ("红辣椒", (-7.5, 4))]
FLOCK = [(2.1, -1.5), (3.1, -1.5), (4.1, -1.5)]
# Where the flock and the duck fly off to (yazi[0..2], then item 1).
FLY_TO = [(6.5, 9.5), (8.5, 10), (4.5, 10), (10.5, 9.5)]


def dish_nodes(ctx):
    slot = 5
    nodes = LAYOUT.issue_task(ctx, slot, "血粑鸭", [(n, _v(*p)) for n, p in DISH_ITEMS],
                              _v(*DISH_GIVER), "AT_IssueTask_XBY_FHGZ", {
        "yazi": [ctx.ref(f"duck_5_{i}") for i in range(len(FLOCK))],
        "feiyaPos": [ctx.ref(f"feiya_5_{k}") for k in range(len(FLY_TO))]})
    flock = [citylayout.element(ctx, f"duck_5_{i}", "AT_TaskItem_XBY_FHGZ", _v(*p),
                                {"chatStr": "嘎嘎嘎！", "elementID": -1, "isShowTipsEffect": False},
                                art_house.DUCK, (0.7, 0.7))
             for i, p in enumerate(FLOCK)]
    marks = [citylayout.point(ctx, f"feiya_5_{k}", _v(*p)) for k, p in enumerate(FLY_TO)]
    return nodes + flock + marks


def nodes(ctx):
    return house_nodes(ctx) + dish_nodes(ctx)


def panel_nodes(ctx):
    return [floor_1(ctx), floor_2(ctx), floor_3(ctx)]

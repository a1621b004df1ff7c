"""Chongqing's street: the queue-jumpers at the noodle stall (slot 1, panel
tc_2, gameID 2) and the delivery man's phone call (slot 2, panel tc_3,
gameID 3).

Taps (object names):
  queue: giver_1 takes the task; once the request has shown (about 2.4 s)
    the first wave walks up. CQ_Queue (main/content) opens
    Canvas_Panels/SceneGamePanelMananger/Game2_SSQQ_CQ. In it the people
    main/queue/person_<id> (the queue 1 to 11, the arrivals 15 to 21):
    once a wave has arrived (about 1 s; 1.9 s in wave 2) tap who pushed in:
    wave 0: person_15; wave 1: person_16; wave 2: person_18 and person_19
    (either order); wave 3: person_20. The next wave comes 0.9 s after the
    last right tap. A tap on anyone else loses. After wave 3 the task is
    complete and the panel stays open: main/btn_Close, then giver_1.
  keypad: giver_2 grows his bubble CQ_PaoPao_2/paopao (main/content), whose
    tap opens Canvas_Panels/SceneGamePanelMananger/Game3_LPZLH_CQ. Dial
    main/keys/key_3, key_7, key_4, key_1 and main/keys/key_call; 2 s later
    the panel closes and the basket carries the food to its end (3.5 s),
    then the success pop-up; then giver_2 and souvenir_2.
"""
import citylayout
from citylayout import at, ui
import cityparts as P

from . import street_art as sa
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.2, 0.15, 0.1, 1)

QUEUE_GIVER, QUEUE_AT = (-13.3, -6), (-13.3, -3.4)
COURIER = (-11.1, -6)
BUBBLE_ANCHOR = (-11.1, -4.2)
BASKET_AT, BASKET_END = (-10.4, -6.5), (-9.7, -6.5)
ROUTE_DOTS = 5

# The queue panel: fourteen slots along a line, the queue on slots 0 to 10,
# the seven arrivals waiting above and below it.
SLOT_X0, SLOT_DX, SLOT_Y = -292, 45, -40
QUEUE_IDS = list(range(1, 12))
ARRIVAL_IDS = list(range(15, 22))
ARRIVAL_START = [(-200, 170), (-110, 170), (240, -230), (-20, 170), (70, 170), (150, -230),
                 (290, 170)]


def slot_at(s):
    return (SLOT_X0 + SLOT_DX * s, SLOT_Y)


# ---- the scene ---------------------------------------------------------------------

def queue_nodes(ctx):
    slot = 1
    queue = P.tap_element(ctx, "queue_1", "CQ_Queue", sa.QUEUE, QUEUE_AT, (1.6, 1.0),
                          [(ctx.ref(f"task_{slot}"), "ClickTrigger")])
    t = task(ctx, slot, "AT_IssueTask_SSQQ_CQ", fields={
        "game2_SSQQ_CQ": ctx.ref("tc_2"), "trigger": ctx.ref("queue_1/content")})
    return [LAYOUT.giver(ctx, slot, _v(*QUEUE_GIVER)), queue,
            LAYOUT.souvenir(ctx, slot, _v(*QUEUE_GIVER)), t]


def courier_nodes(ctx):
    slot = 2
    giver = LAYOUT.giver(ctx, slot, _v(*COURIER))
    P.content_sprite(giver)["id"] = ctx.id("giver_2/sprite")
    bubble = P.tap_element(ctx, "paopao_2", "paopao", sa.BUBBLE, (0, -0.6), (1.2, 0.8),
                           [(ctx.ref(f"task_{slot}"), "ClickOpenPanel")], order=14)
    bubble["scale"] = [0, 0, 0]
    anchor = {"name": "CQ_PaoPao_2", "position": _v(*BUBBLE_ANCHOR), "children": [bubble]}
    dots = []
    for i in range(ROUTE_DOTS):
        t = (i + 1) / (ROUTE_DOTS + 1)
        x = BASKET_AT[0] + (BASKET_END[0] - BASKET_AT[0]) * t
        dots.append(P.sprite(ctx, f"route_2_{i}", f"route_{i}", sa.ROUTE, (x, BASKET_AT[1] - 0.3),
                             order=9, active=False))
    basket = P.sprite(ctx, "basket_2", "CQ_LanZi", sa.BASKET, BASKET_AT, order=12)
    end = P.point(ctx, "basket_2/end", "CQ_LanZiEnd", BASKET_END)
    t = task(ctx, slot, "AT_IssueTask_LPZLH_CQ", fields={
        "paopao": ctx.ref("paopao_2#node"), "waimaiyuan": ctx.ref("giver_2/sprite"),
        "lanzi": ctx.ref("basket_2"), "waimaiyuanb": sa.COURIER_CALLED, "shiwu": sa.BASKET_FULL,
        "konglanzi": sa.BASKET_EMPTY, "end": ctx.ref("basket_2/end"),
        "xians": [ctx.ref(f"route_2_{i}#node") for i in range(ROUTE_DOTS)]})
    return [giver, anchor, basket, end] + dots + [LAYOUT.souvenir(ctx, slot, _v(*COURIER)), t]


def nodes(ctx):
    return queue_nodes(ctx) + courier_nodes(ctx)


# ---- the queue panel ----------------------------------------------------------------

def _person(ctx, pid, sprite, xy):
    k = f"tc_2/person_{pid}"
    return P.button(ctx, k, f"person_{pid}", at(xy[0], xy[1], *sa.PERSON_SIZE), sprite)


def queue_panel(ctx):
    key = "tc_2"
    points = [ui(f"slot_{s}", rect=at(*slot_at(s), 10, 10), node_id=ctx.id(f"{key}/slot_{s}"))
              for s in range(14)]
    homes = {pid: slot_at(i) for i, pid in enumerate(QUEUE_IDS)}
    homes.update(dict(zip(ARRIVAL_IDS, ARRIVAL_START)))
    starts = [ui(f"start_{pid}", rect=at(*homes[pid], 10, 10), node_id=ctx.id(f"{key}/start_{pid}"))
              for pid in QUEUE_IDS + ARRIVAL_IDS]
    people = ([_person(ctx, pid, sa.person(i), homes[pid]) for i, pid in enumerate(QUEUE_IDS)]
              + [_person(ctx, pid, sa.arrival(a), homes[pid]) for a, pid in enumerate(ARRIVAL_IDS)])
    stall = P.image(ctx, key + "/stall", "stall", sa.STALL, at(0, -140, 600, 160))
    title = citylayout.title("谁插队了？点出插队的人！", y=300, color=DARK, width=600, height=50)
    queue = ui("queue", None, points + starts + people)
    skip = citylayout.skip_button(ctx, key, x=0, y=-318, size=(220, 60))
    everyone = QUEUE_IDS + ARRIVAL_IDS
    return LAYOUT.panel_shell(ctx, key, "Game2_SSQQ_CQ", {
        "gameID": 2,
        "peoplePoints": [ctx.ref(f"{key}/person_{pid}") for pid in QUEUE_IDS],
        "points": [ctx.ref(f"{key}/slot_{s}") for s in range(14)],
        "jumpPeo": [ctx.ref(f"{key}/person_{pid}") for pid in ARRIVAL_IDS],
        "allPeo": [ctx.ref(f"{key}/person_{pid}") for pid in everyone],
        "allPeoIds": everyone,
        "startPos": [ctx.ref(f"{key}/start_{pid}") for pid in everyone],
        "allImages": [ctx.ref(f"{key}/person_{pid}/img") for pid in everyone],
        "skipButton": ctx.ref(key + "/skip"), "aT_IssueTask_SSQQ_CQ": ctx.ref("task_1")},
        [title, stall, queue, skip])


# ---- the keypad panel -----------------------------------------------------------------

def keypad_panel(ctx):
    key = "tc_3"
    phone = P.image(ctx, key + "/phone", "phone", sa.PHONE, at(0, -20, 360, 560))
    screen = P.image(ctx, key + "/screen", "screen", sa.SCREEN, at(0, 190, 300, 90))
    display = [P.image(ctx, f"{key}/num_{i}", f"num_{i}", sa.STAR, at(-90 + 60 * i, 190, 50, 70))
               for i in range(4)]
    # Digits 1-9 on three rows, then delete, 0 and call.
    grid = {d: (-100 + 100 * ((d - 1) % 3), 80 - 90 * ((d - 1) // 3)) for d in range(1, 10)}
    grid[0] = (0, -190)
    keys = [P.button(ctx, f"{key}/key_{d}", f"key_{d}", at(*grid[d], 90, 80), sa.key(d))
            for d in range(10)]
    keys.append(P.button(ctx, key + "/key_call", "key_call", at(100, -190, 90, 80), sa.CALL_IDLE,
                         target=ctx.ref(key), method="Call"))
    keys.append(P.button(ctx, key + "/key_del", "key_del", at(-100, -190, 90, 80), sa.DELETE,
                         target=ctx.ref(key), method="Delete"))
    title = citylayout.title("给顾客打个电话", color=DARK, width=600, height=50)
    skip = citylayout.skip_button(ctx, key, x=0, y=-318, size=(220, 60))
    images = [ctx.ref(f"{key}/key_{d}/img") for d in range(10)] + [
        ctx.ref(key + "/key_call/img"), ctx.ref(key + "/key_del/img")]
    return LAYOUT.panel_shell(ctx, key, "Game3_LPZLH_CQ", {
        "gameID": 3, "aT_IssueTask_LPZLH_CQ": ctx.ref("task_2"),
        "skipButton": ctx.ref(key + "/skip"), "closeButton": ctx.ref(key + "/close"),
        "numsSp": [sa.digit(d) for d in range(10)], "star": sa.STAR,
        "numsImg": [ctx.ref(f"{key}/num_{i}") for i in range(4)],
        "call": ctx.ref(key + "/key_call/img"), "cal": [sa.CALL_IDLE, sa.CALL_READY],
        "allButtons": images, "realAllBtn": images, "del": ctx.ref(key + "/key_del/img")},
        [title, phone, screen] + display + [ui("keys", None, keys), skip])


def panel_nodes(ctx):
    return [queue_panel(ctx), keypad_panel(ctx)]

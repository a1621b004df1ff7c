"""Qinghai's station: the signal machine (slot 0, keypad panel 0), the
bubble code (slot 3, keypad panel 3), the gas button (slot 5, panel 5), the
equipment choice (slot 6, its giver in panel 6), the experiments (slot 7,
its giver in panel 7) and the door's keypad (panel 2, desert.py's door).

Taps (object names, in PANEL = Canvas_Panels/SceneGamePanelMananger/...):
  signal machine: giver_0 gives the task; the pointer of QH_XinHaoJi shows
    1, 3, 2, 1, 3, 1; 19 s later the bubble QH_PaoPao_0 (main/content)
    opens Game0_HXCP. Keys PANEL/Game0_HXCP/main/keys/key_<i> (0-9 the
    digits, 10 clears, 11 deletes): 1, 9, 4, 9.
  bubble code: giver_3, then QH_PaoPao_3 opens Game3_SMZY: 2, 2, 2.
  door: Game2_FCMX's keys as above (desert.py says the code).
  gas button: giver_5; the panel Game5_JB opens by itself; main/gas taps
    (+0.1, the bar drains 0.2 a second from 0.4). After the first full bar
    item_5_0 (木头), after the second item_5_1 (石头); the third wins.
  equipment: QH_KaoGu (main/content) opens Game6_KLYYS; main/giver_6 gives
    the task; after each car run main/paopao_<k>/pick picks (bubble k holds
    equipment 2r + k in round r); from round 1 main/handle sends the car.
    After the success pop-up giver_6 again and souvenir_6.
  experiments: QH_ShiYanTai opens Game7_NBEJ; main/giver_7 gives the task;
    main/choice_<i> picks answer i; the third pass wins (giver_7 again).
"""
import citylayout
from citylayout import at, ui
import cityparts as P

from . import station_art as sa
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.2, 0.15, 0.1, 1)
HIDDEN = (1, 1, 1, 0.01)

GIVERS = {0: (-15, -6), 3: (-8.55, -6), 5: (-4.25, -6)}
MACHINE_AT, MACHINE_BUBBLE_AT = (0, 1.1), (0, 2.3)
HINT_AT = {0: (2.5, 1.1), 3: (-2.5, 1.1)}
GAS_ITEMS = [("木头", (-15, 3.4)), ("石头", (15, 3.4))]
COUNTERPARTS = [(-3, -4.7), (-5.5, -4.7)]
GLIDE_TO = (-4.25, -2)
SITE_AT, BENCH_AT = (-10, 1.1), (-12.5, 1.1)
SOUVENIR_6, SOUVENIR_7 = (15, 1.1), (12.5, 1.1)
TELLER_LINES = ["我是地质讲解员。", "我负责测量深度。", "我看过宝贝的样子。", "我研究这里的土地。"]


def _title(words):
    return ui("title", [citylayout.text(words, 30, DARK)], rect=at(0, 310, 600, 50))


def _skip(ctx, key):
    return citylayout.skip_button(ctx, key, y=-318)


# ---- the scene ---------------------------------------------------------------------

def _signal(ctx):
    pointer = P.sprite(ctx, "pointer_0", "pointer", sa.POINTER, (0, 0), order=12)
    machine = P.sprite(ctx, "machine_0", "QH_XinHaoJi", sa.MACHINE, MACHINE_AT, children=[pointer])
    bubble = P.sprite(ctx, "machinebubble_0", "QH_JiQiPaoPao", sa.MACHINE_BUBBLE, MACHINE_BUBBLE_AT,
                      order=13)
    words = ui("machineText", [citylayout.text_comp(ctx, "machinetext_0", "看指针", 24)],
               rect=at(0, 0, 100, 40), node_id=ctx.id("machinetext_0#node"))
    canvas = citylayout.world_canvas(ctx, "machinecanvas_0", MACHINE_BUBBLE_AT, [words])
    return [machine, bubble, canvas, _hint(ctx, 0), LAYOUT.giver(ctx, 0, _v(*GIVERS[0])),
            LAYOUT.souvenir(ctx, 0, _v(*GIVERS[0])),
            task(ctx, 0, "AT_IssueTask_HXCP_QH", fields={
                **_hint_fields(ctx, 0), "game0_HXCP": ctx.ref("tc_0"),
                "pointer": ctx.ref("pointer_0#node"),
                "machinePaopao": ctx.ref("machinebubble_0#node"),
                "machineText": ctx.ref("machinetext_0")})]


def _hint(ctx, slot):
    return P.tap_element(ctx, f"paopao_{slot}", f"QH_PaoPao_{slot}", sa.HINT_BUBBLE, HINT_AT[slot],
                         (0.9, 0.7), order=14)


def _hint_fields(ctx, slot):
    return {"paopao": ctx.ref(f"paopao_{slot}#node"), "paopaoBtn": ctx.ref(f"paopao_{slot}/content")}


def _bubble_code(ctx):
    return [_hint(ctx, 3), LAYOUT.giver(ctx, 3, _v(*GIVERS[3])),
            LAYOUT.souvenir(ctx, 3, _v(*GIVERS[3])),
            task(ctx, 3, "AT_IssueTask_SMZY_QH",
                 fields={**_hint_fields(ctx, 3), "game3_SMZY": ctx.ref("tc_3")})]


def _gas(ctx):
    items = [LAYOUT.task_item(ctx, 5, i, pos, name) for i, (name, pos) in enumerate(GAS_ITEMS)]
    shown = [P.sprite(ctx, f"counterpart_5_{i}", f"QH_DuiYing_{i}", key, pos)
             for i, (key, pos) in enumerate(zip([sa.FIRE, sa.WALL], COUNTERPARTS))]
    target = P.point(ctx, "glide_5", "QH_JingTou", (*GLIDE_TO, 0))
    return items + shown + [target, LAYOUT.giver(ctx, 5, _v(*GIVERS[5])),
                            LAYOUT.souvenir(ctx, 5, _v(*GIVERS[5])),
                            task(ctx, 5, "AT_IssueTask_JB_QH", items=len(GAS_ITEMS), fields={
                                "gasButton": ctx.ref("tc_5/gas/btn"), "gasButtonSpi": list(sa.GAS),
                                "gameObjects": [ctx.ref(f"counterpart_5_{i}#node") for i in range(2)],
                                "transTarget": ctx.ref("glide_5"), "progress": ctx.ref("tc_5/bar"),
                                "game5_JB": ctx.ref("tc_5")})]


def _equipment(ctx):
    site = P.tap_element(ctx, "site_6", "QH_KaoGu", sa.SITE, SITE_AT, (1.1, 1.1))
    key = "tc_6"
    return [site, LAYOUT.world_souvenir(ctx, 6, SOUVENIR_6, top=True),
            task(ctx, 6, "AT_IssueTask_KLYYS_QH", items=4, fields={
                "showEquip": [ctx.ref(f"{key}/shown_{r}") for r in range(4)],
                "paopaoImg": [ctx.ref(f"{key}/pick_{k}/img") for k in range(2)],
                "equipSpis": list(sa.EQUIP), "handleBtn": ctx.ref(f"{key}/handle/btn"),
                "paopaoBtn": [ctx.ref(f"{key}/pick_{k}/btn") for k in range(2)],
                "car": ctx.ref(f"{key}/car#node"), "handleTrans": ctx.ref(f"{key}/handleDown#node"),
                "hook": ctx.ref(f"{key}/hook#node"),
                "hookPos": [ctx.ref(f"{key}/hookAt_{k}") for k in range(2)],
                "carPos": [ctx.ref(f"{key}/carAt_{k}") for k in range(2)],
                "paopaos": [ctx.ref(f"{key}/paopao_{k}") for k in range(2)],
                "trigger": ctx.ref("site_6/content"),
                "aT_TaskItem_KLYYS_QHs": [ctx.ref(f"item_6_{i}") for i in range(4)],
                "game6_KLYYS": ctx.ref(key)})]


def _experiments(ctx):
    bench = P.tap_element(ctx, "bench_7", "QH_ShiYanTai", sa.BENCH, BENCH_AT, (1.1, 0.9))
    key = "tc_7"
    return [bench, LAYOUT.world_souvenir(ctx, 7, SOUVENIR_7, top=True),
            task(ctx, 7, "AT_IssueTask_NBEJ_QH", fields={
                "testOne_Left": [ctx.ref(f"{key}/oneLeft_{k}#node") for k in range(2)],
                "testOne_Right": [ctx.ref(f"{key}/oneRight_{k}#node") for k in range(2)],
                "temperatureSpi": list(sa.TEMPERATURES),
                "testTwo_Left": ctx.ref(f"{key}/twoLeft"), "testTwo_Right": ctx.ref(f"{key}/twoRight"),
                "flowerSpri": list(sa.FLOWERS),
                "testThree_Left": ctx.ref(f"{key}/threeLeft"),
                "testThree_Right": ctx.ref(f"{key}/threeRight"),
                "chooseButton": [ctx.ref(f"{key}/choice_{i}/btn") for i in range(2)],
                "trigger": ctx.ref("bench_7/content"), "game7_NBEJ": ctx.ref(key)})]


def nodes(ctx):
    return _signal(ctx) + _bubble_code(ctx) + _gas(ctx) + _equipment(ctx) + _experiments(ctx)


# ---- the keypads -------------------------------------------------------------------------

def _key_at(i):
    """Key i's place: digits 1-9 in three rows, then clear, 0, delete."""
    if 1 <= i <= 9:
        col, row = (i - 1) % 3, (i - 1) // 3
    else:
        col, row = {10: 0, 0: 1, 11: 2}[i], 3
    return -110 + 110 * col, 60 - 85 * row


def keypad_panel(ctx, game_id, comp_type, task_field, task_ref, digits, words, frames=False):
    key = f"tc_{game_id}"
    x0 = -45 * (digits - 1)
    slots = [P.image(ctx, f"{key}/slot_{i}", f"slot_{i}", sa.SLOT, at(x0 + 90 * i, 190, 70, 80))
             for i in range(digits)]
    typed = [P.image(ctx, f"{key}/typed_{i}", f"typed_{i}", sa.TYPED[0], at(x0 + 90 * i, 190, 60, 70))
             for i in range(digits)]
    kids = [_title(words), ui("slots", None, slots + typed)]
    fields = {"gameID": game_id, task_field: ctx.ref(task_ref), "skipButton": ctx.ref(key + "/skip"),
              "allImgs": [ctx.ref(f"{key}/typed_{i}") for i in range(digits)],
              "allBtns": [ctx.ref(f"{key}/key_{i}/btn") for i in range(12)],
              "numberSpis": list(sa.TYPED)}
    if frames:
        kids.append(ui("frames", None, [
            P.image(ctx, f"{key}/frame_{i}", f"frame_{i}", sa.SLOT_FRAME, at(x0 + 90 * i, 190, 80, 90))
            for i in range(digits)]))
        fields["selectedImgs"] = [ctx.ref(f"{key}/frame_{i}") for i in range(digits)]
    keys = [P.button(ctx, f"{key}/key_{i}", f"key_{i}", at(*_key_at(i), 90, 70),
                     sa.KEY_DIGITS[i] if i < 10 else sa.KEY_CLEAR if i == 10 else sa.KEY_DELETE)
            for i in range(12)]
    kids += [ui("keys", None, keys), _skip(ctx, key)]
    return LAYOUT.panel_shell(ctx, key, comp_type, fields, kids)


# ---- the gas button -----------------------------------------------------------------------

def gas_panel(ctx):
    key = "tc_5"
    bar = P.image(ctx, f"{key}/bar", "bar", sa.BAR_FILL, at(0, 150, 400, 40),
                  extra=None)
    bar["components"][1]["fields"].update({"type": 3, "fillMethod": 0, "fillAmount": 0.4})
    back = P.image(ctx, f"{key}/barBack", "barBack", sa.BAR_BACK, at(0, 150, 410, 50))
    gas = P.button(ctx, f"{key}/gas", "gas", at(0, -60, 160, 160), sa.GAS[0])
    return LAYOUT.panel_shell(ctx, key, "Game5_JB", {
        "gameID": 5, "aT_IssueTask_JB_QH": ctx.ref("task_5"), "skipButton": ctx.ref(key + "/skip")},
        [_title("快点油门，别让油量见底！"), back, bar, gas, _skip(ctx, key)])


# ---- the equipment site ---------------------------------------------------------------------

def equipment_panel(ctx):
    key = "tc_6"
    points = [P.point(ctx, f"{key}/carAt_{k}", f"carAt_{k}", _v(x, 130)) for k, x in enumerate((-220, -60))]
    hook_points = [P.point(ctx, f"{key}/hookAt_{k}", f"hookAt_{k}", _v(230, y))
                   for k, y in enumerate((270, 150))]
    for p in points + hook_points:
        p["components"] = [{"type": "UiRect", "fields": at(p["position"][0], p["position"][1], 10, 10)}]
        del p["position"]
    car = P.image(ctx, f"{key}/car", "car", sa.CAR, at(-220, 130, 120, 80))
    hook = P.image(ctx, f"{key}/hook", "hook", sa.HOOK, at(230, 270, 50, 70))
    handle = P.button(ctx, f"{key}/handle", "handle", at(-260, 10, 90, 110), sa.HANDLE)
    handle_down = P.image(ctx, f"{key}/handleDown", "handleDown", sa.HANDLE_DOWN,
                          at(-260, 10, 90, 110), active=False)
    bubbles = []
    for k, x in enumerate((-70, 110)):
        pick = P.button(ctx, f"{key}/pick_{k}", "pick", at(0, 0, 90, 90), sa.EQUIP[k])
        bubble = ui(f"paopao_{k}", [citylayout.image([1, 1, 1, 1], sprite=sa.CHOICE_BUBBLE)], [pick],
                    at(x, 10, 130, 130), node_id=ctx.id(f"{key}/paopao_{k}"))
        bubbles.append(bubble)
    shown = [P.image(ctx, f"{key}/shown_{r}", f"shown_{r}", sa.EQUIP[2 * r], at(-210 + 140 * r, -120, 90, 90),
                     active=False) for r in range(4)]
    tellers = [LAYOUT.panel_element(ctx, f"item_6_{i}", "AT_TaskItem_KLYYS_QH",
                                    dict(LAYOUT.item_fields("讲解员", TELLER_LINES[i]), strLimit=8),
                                    -110 + 120 * i, -240, 80, 90, LAYOUT.art.item("讲解员"))
               for i in range(4)]
    return LAYOUT.panel_shell(ctx, key, "Game6_KLYYS", {
        "gameID": 6, "aT_IssueTask_KLYYS_QH": ctx.ref("task_6"), "skipButton": ctx.ref(key + "/skip")},
        [_title("选好装备，把宝贝吊上来"), ui("points", None, points + hook_points), car, hook,
         handle, handle_down] + bubbles + shown + tellers
        + [LAYOUT.panel_giver(ctx, 6, -270, -220), _skip(ctx, key)], tap_elements=True)


# ---- the experiments' bench ---------------------------------------------------------------------

def experiments_panel(ctx):
    key = "tc_7"
    left, right = at(-150, 110, 120, 120), at(150, 110, 120, 120)
    sides = [P.image(ctx, f"{key}/oneLeft_{k}", f"oneLeft_{k}", s, left, active=False)
             for k, s in enumerate((sa.ICE, sa.WATER))]
    sides += [P.image(ctx, f"{key}/oneRight_{k}", f"oneRight_{k}", s, right, active=False)
              for k, s in enumerate((sa.ICE, sa.WATER))]
    sides += [P.image(ctx, f"{key}/twoLeft", "twoLeft", sa.TEMPERATURES[0], left, active=False),
              P.image(ctx, f"{key}/twoRight", "twoRight", sa.TEMPERATURES[1], right, active=False),
              P.image(ctx, f"{key}/threeLeft", "threeLeft", sa.SEED, left, active=False),
              P.image(ctx, f"{key}/threeRight", "threeRight", sa.FLOWERS[0], right, active=False)]
    choices = [P.button(ctx, f"{key}/choice_{i}", f"choice_{i}", at(-120 + 240 * i, -80, 150, 70),
                        sa.CHOICES[i]) for i in range(2)]
    return LAYOUT.panel_shell(ctx, key, "Game7_NBEJ", {
        "gameID": 7, "aT_IssueTask_NBEJ_QH": ctx.ref("task_7"), "skipButton": ctx.ref(key + "/skip")},
        [_title("选出正确的实验结果")] + sides + choices
        + [LAYOUT.panel_giver(ctx, 7, -250, -220), _skip(ctx, key)], tap_elements=True)


def panel_nodes(ctx):
    return [keypad_panel(ctx, 0, "Game0_HXCP", "aT_IssueTask_HXCP_QH", "task_0", 4,
                         "输入信号机传来的密码"),
            keypad_panel(ctx, 2, "Game2_FCMX", "aT_TaskBase_FCMX_QH", "task_2", 4,
                         "按颜色顺序输入密码"),
            keypad_panel(ctx, 3, "Game3_SMZY", "aT_IssueTask_SMZY_QH", "task_3", 3,
                         "输入气泡里的密码", frames=True),
            gas_panel(ctx), equipment_panel(ctx), experiments_panel(ctx)]

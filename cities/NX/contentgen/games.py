"""Ningxia's games: the marionette (slot 3, panel 6), the door and fight
(slot 4, panels 4 and 5), the skewer catch (slot 5, panel 3), the moon
(slot 6, panel 0 and the clouds' pop-up), the number lock (slot 7, panel 1)
and the six desks (slot 8, panel 2).

Taps (object names; scene roots unless said; "X" means X/main/content;
panels under Canvas_Panels/SceneGamePanelMananger):
  marionette (slot 3): giver_3; puppet_3 (shown from the grant) opens
    TC_Game6_JMMO_NX: main/string_0 (blue), _1 (green), _3 (red) pulled,
    _2 (yellow) left up, wins (3 s), the panel closes; giver_3, souvenir_3.
  fight (slot 4): door_4 opens TC_Game4_NMBDoor_NX: main/door (five taps
    change its look), main/open goes in: TC_Game5_NMB_NX opens. Its
    main/giver_4 gives the task: the countdown, then five rounds of 6 s;
    per round main/btn_Big or btn_Small and main/btn_Left or btn_Right
    (the sun starts in the middle): big left, big right, small middle,
    small left, small right. A round without a hit loses (retry or give
    up). Won, the fence rises; main/giver_4, souvenir_4; then the close.
  skewer (slot 5): giver_5; stall_5 (from the grant, once) opens
    TC_Game3_JXYRG_NX: after the tip and its countdown the food falls in
    four lanes; main/btn_Left, btn_Right move the skewer (-225, -75, 75,
    225), a tapped piece brings it under; three lamb win, other food
    loses. giver_5, souvenir_5.
  moon (slot 6): moon_6 opens TC_Game0_ZXSL_NX at any time; its
    main/giver_6 gives the task; item_6_0 (the hoop) in the scene; then in
    the panel main/moon opens the clouds' pop-up TC_Game0_ZXSL_Moon_NX:
    main/cloud_0 four times, cloud_1 three times, cloud_2 five times; the
    success pop-up (3 s); the box main/item_6_1 shows; tap it; the panel
    stays shut until main/giver_6 has handed over souvenir_6.
  lock (slot 7): giver_7; 3 s later person_7 speaks, 3 s after that
    lock_7 takes taps: TC_Game1_YXLP_NX: main/wheel_0..4 a digit a tap,
    8 6 6 3 0 (the clue clue_7) wins; main/btn_Skip skips by ad. giver_7,
    souvenir_7.
  desks (slot 8): desks_8 opens TC_Game2_KZYHQ_NX at any time; its
    main/giver_8 gives the task; main/item_8_<i> then main/desk_<i> for
    i 0..5 wins; the panel stays shut until main/giver_8 has handed over
    souvenir_8.
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import config
from . import games_art as ga
from . import places
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]
BTN = [0.55, 0.4, 0.3, 1]
SKIP = [0.93, 0.55, 0.2, 1]
PANELS = "Canvas_Panels/SceneGamePanelMananger/"


def _title(label, y=310):
    return citylayout.title(label, y=y, size=32, color=DARK, width=600)


def _label(name, label, rect, size=24, colour=DARK, active=True, node_id=None):
    return ui(name, [text(label, size, colour)], rect=rect, active=active, node_id=node_id)


def tap_image(ctx, name, key, rect, colour=WHITE, sprite=None, raycast=True, label=None,
              target=None, method=None, active=True, kids=()):
    """A UI node whose image (id `key`) takes taps for its button (id
    `key`/button); `target.method` is called by the scene when given."""
    img = image(colour, raycast, sprite)
    img["id"] = ctx.id(key)
    b = {"type": "Button", "id": ctx.id(key + "/button"), "fields": {}}
    if target is not None:
        b["fields"]["onClick"] = [{"target": target, "method": method}]
    children = list(kids) + ([ui("Text", [text(label)])] if label else [])
    return ui(name, [img, b], children or None, rect, active, ctx.id(key + "#node"))


def hide_content(element):
    """The element's clickable part hidden (the task shows it)."""
    main = element["children"][0]
    next(c for c in main["children"] if c["name"] == "content")["active"] = False
    return element


def _entry(ctx, name, sprite, pos, active=True):
    n = citylayout.world_element(ctx, name, name, sprite, pos, (1.0, 1.2),
                                 {"type": "IElmement", "id": ctx.id(name)})
    return n if active else hide_content(n)


def _world_giver(ctx, slot):
    pos = _v(*places.giver(slot))
    return [LAYOUT.giver(ctx, slot, pos), LAYOUT.souvenir(ctx, slot, pos)]


# ---- the marionette (slot 3, panel 6) ---------------------------------------------------------

ARMS = ["双手下垂", "举左手", "举右手", "双手高举"]
LEGS = ["双脚站立", "抬左脚", "抬右脚", "双脚踢起"]
STRING_XS = [-225, -75, 75, 225]
STRING_NAMES = ["蓝", "绿", "黄", "红"]
STRING_COLOURS = [[0.3, 0.5, 0.95, 1], [0.3, 0.75, 0.35, 1], [0.95, 0.85, 0.2, 1],
                  [0.9, 0.25, 0.2, 1]]


def puppet_nodes(ctx):
    return _world_giver(ctx, 3) + [
        _entry(ctx, "puppet_3", ga.PUPPET_BOOTH, places.PUPPET, active=False),
        task(ctx, 3, "AT_IssueTask_JMMO_NX", {
            "elementContent": ctx.ref("puppet_3/content"), "tC_Game6_JMMO_NX": ctx.ref("tc_6")})]


def _drawings(ctx, key, array, names, y, colour):
    return [_label(f"{array}_{i}", n, at(0, y, 300, 40), colour=colour, active=i == 0,
                   node_id=ctx.id(f"{key}/{array}{i}")) for i, n in enumerate(names)]


def puppet_panel(ctx):
    key = "tc_6"
    strings = [tap_image(ctx, f"string_{s}", f"{key}/string{s}", at(x, 180, 90, 90),
                         STRING_COLOURS[s], label=STRING_NAMES[s] + "线")
               for s, x in enumerate(STRING_XS)]
    lines = {"blueLines": [f"蓝线{'拉下' if i % 2 else '收起'}" for i in range(4)],
             "greenLines": ["绿线收起", "绿线拉下"],
             "yellowLines": [f"黄线{'拉下' if i % 2 else '收起'}" for i in range(4)],
             "redLines": ["红线收起", "红线拉下"]}
    ys = {"blueLines": 110, "greenLines": 80, "yellowLines": 50, "redLines": 20}
    kids = [_title("提线木偶"), ui("figure", [image(WHITE, sprite=ga.PUPPET)], rect=at(0, -120, 200, 240))]
    kids += strings + _drawings(ctx, key, "arms", ARMS, -20, DARK)
    kids += _drawings(ctx, key, "legs", LEGS, -260, DARK)
    for array, names in lines.items():
        kids += _drawings(ctx, key, array, names, ys[array], (0.45, 0.3, 0.2, 1))
    kids.append(_label("hint", "拉下蓝、绿、红三根线，黄线别拉", at(0, -320, 600, 40)))
    fields = {"gameID": 6, "aT_IssueTask_JMMO_NX": ctx.ref("task_3"),
              "xiantouImg": [ctx.ref(f"{key}/string{s}") for s in range(4)]}
    for array, names in [("arms", ARMS), ("legs", LEGS)] + list(lines.items()):
        fields[array] = [ctx.ref(f"{key}/{array}{i}") for i in range(len(names))]
    return LAYOUT.panel_shell(ctx, key, "TC_Game6_JMMO_NX", fields, kids)


# ---- the door and the fight (slot 4, panels 4 and 5) ------------------------------------------

def fight_nodes(ctx):
    return [_entry(ctx, "door_4", ga.DOOR, places.DOOR),
            LAYOUT.world_souvenir(ctx, 4, places.SOUVENIR_4, top=True),
            task(ctx, 4, "AT_IssueTask_YGZ_NX", {
                "elementContent": ctx.ref("door_4/content"), "tC_Game5_NMB_NX": ctx.ref("tc_5")})]


def door_panel(ctx):
    key = "tc_4"
    door = tap_image(ctx, "door", f"{key}/door", at(0, 40, 240, 320), [1, 1, 1, 0],
                     target=ctx.ref(key), method="Z_ClickWhite", kids=[
                         ui("closed", [image(WHITE, sprite=ga.DOOR_CLOSED)], rect=at(0, 0, 240, 320),
                            node_id=ctx.id(key + "/closed")),
                         ui("opened", [image(WHITE, sprite=ga.DOOR_OPEN)], rect=at(0, 0, 240, 320),
                            active=False, node_id=ctx.id(key + "/opened"))])
    enter = tap_image(ctx, "open", f"{key}/open", at(0, -220, 220, 70), [0.3, 0.55, 0.35, 1],
                      raycast=False, label="进门", target=ctx.ref(key), method="Z_ClickOpen")
    kids = [_title("比武场的门"), door, enter]
    return LAYOUT.panel_shell(ctx, key, "TC_Game4_NMBDoor_NX", {
        "gameID": 4, "doors": [ctx.ref(key + "/closed"), ctx.ref(key + "/opened")],
        "openImg": ctx.ref(key + "/open")}, kids)


ROUND_NAMES = ["第一回合", "第二回合", "第三回合", "第四回合", "第五回合"]
OPPONENT_XS = [-150, 150, 0, -150, 150, 0]
SUN_XS = [-200, 0, 200]
FIGHT_BUTTONS = [("btn_Big", "变大", "Z_ToBig", (-240, -140)),
                 ("btn_Small", "变小", "Z_ToSamll", (-80, -140)),
                 ("btn_Left", "太阳左移", "Z_ToLeft", (80, -140)),
                 ("btn_Right", "太阳右移", "Z_ToRight", (240, -140))]


def fight_panel(ctx):
    key = "tc_5"
    markers = [ui(f"pos_{k}", rect=at(x, 120, 10, 10), node_id=ctx.id(f"{key}/pos{k}"))
               for k, x in enumerate(OPPONENT_XS)]
    suns = [ui(f"sunPos_{k}", rect=at(x, 260, 10, 10), node_id=ctx.id(f"{key}/sunPos{k}"))
            for k, x in enumerate(SUN_XS)]
    sun = ui("sun", [image(WHITE, sprite=ga.SUN)], rect=at(0, 260, 70, 70),
             node_id=ctx.id(key + "/sun"))
    staff = ui("staff", [image(WHITE, sprite=ga.STAFF)], rect=at(2.78, -40, 40, 120),
               node_id=ctx.id(key + "/staff"))
    buttons = [tap_image(ctx, name, f"{key}/{name}", at(x, y, 140, 60), BTN, label=label,
                         target=ctx.ref(key), method=method, active=False)
               for name, label, method, (x, y) in FIGHT_BUTTONS]
    nums = [_label(f"num_{k}", n, at(0, 0, 300, 50), 30, (0.8, 0.2, 0.1, 1), active=k == 0,
                   node_id=ctx.id(f"{key}/num{k}")) for k, n in enumerate(ROUND_NAMES)]
    title = ui("round", None, nums, at(520, 0, 300, 50), node_id=ctx.id(key + "/round"))
    fence = ui("fence", [image(WHITE, sprite=ga.FENCE)], rect=at(0, -330, 600, 60),
               node_id=ctx.id(key + "/fence"))
    nmw = LAYOUT.panel_element(ctx, "nmw_4", "ChatElement",
                               {"chatStr": "来呀，打中我五回合算你赢！", "elementID": -1},
                               0, 120, 110, 150, LAYOUT.art.giver(4))
    zixia = LAYOUT.panel_element(ctx, "zixia_4", "ChatElement",
                                 {"chatStr": "小心他的牛角！", "elementID": -1},
                                 260, -250, 100, 140, ga.ZIXIA)
    hint = _label("hint", "每回合调好棍子大小和太阳位置，打中对手", at(0, -210, 620, 40), 22)
    kids = ([_title("比武", 330)] + markers + suns + [sun, staff, nmw, zixia, fence, hint]
            + buttons + [title, LAYOUT.panel_giver(ctx, 4, -260, -270)])
    return LAYOUT.panel_shell(ctx, key, "TC_Game5_NMB_NX", {
        "gameID": 5, "aT_IssueTask_YGZ_NX": ctx.ref("task_4"), "NMW": ctx.ref("nmw_4"),
        "ZiXia": ctx.ref("zixia_4"),
        "pos": [ctx.ref(f"{key}/pos{k}") for k in range(len(OPPONENT_XS))],
        "Sun": ctx.ref(key + "/sun"),
        "pos_Sun": [ctx.ref(f"{key}/sunPos{k}") for k in range(len(SUN_XS))],
        "bang": ctx.ref(key + "/staff"),
        "fourButtonImage": [ctx.ref(f"{key}/{name}") for name, _, _, _ in FIGHT_BUTTONS],
        "huiheText": ctx.ref(key + "/round"),
        "nums": [ctx.ref(f"{key}/num{k}") for k in range(len(ROUND_NAMES))],
        "zhalan": ctx.ref(key + "/fence")}, kids, body_rect=at(0, 60, 680, 760),
        tap_elements=True)


# ---- the skewer catch (slot 5, panel 3) -------------------------------------------------------

# Food falls on three of the skewer's four lanes (-225, -75, 75, 225): lane
# -75 stays clear, where the skewer waits between catches.
COLUMNS = [-225, 75, 225]
DROP_Y = 380
SKEWER_Y = DROP_Y - 480          # the catch band's middle, below the drop managers
FIRST_DELAYS = [0.5, 1.5, 2.5]
FALL_SPEED = 240                 # canvas units a second
DROP_SECONDS = 3


def skewer_nodes(ctx):
    return _world_giver(ctx, 5) + [
        _entry(ctx, "stall_5", ga.STALL, places.SKEWER, active=False),
        task(ctx, 5, "AT_IssueTask_JXYRG_NX", {
            "elementContent": ctx.ref("stall_5/content"), "tC_Game3_JXYRG_NX": ctx.ref("tc_3")})]


def _drop_manager(ctx, key, m, x):
    mkey = f"{key}/drop{m}"
    pieces = []
    for p in range(4):
        pkey = f"{mkey}/piece{p}"
        img = image(WHITE, True, ga.FOODS[0])
        img["id"] = ctx.id(pkey + "/image")
        pieces.append(ui(f"piece_{p}", [img, {"type": "Button", "id": ctx.id(pkey + "/button")},
                                        {"type": "TC3_Drop_JXYRG_NX", "id": ctx.id(pkey),
                                         "fields": {"speed": FALL_SPEED,
                                                    "button": ctx.ref(pkey + "/button")}}],
                         rect=at(0, 0, 80, 80), active=False))
    return ui(f"drop_{m}", [{"type": "TC3_DropMgr_JXYRG_NX", "id": ctx.id(mkey), "fields": {
        "tC_Game3_JXYRG_NX": ctx.ref(key), "timer": DROP_SECONDS, "dealyTime": FIRST_DELAYS[m]}}],
        pieces, at(x, DROP_Y, 80, 80))


def skewer_panel(ctx):
    key = "tc_3"
    lambs = [ui(f"lamb_{k}", [image(WHITE, sprite=ga.FOODS[0])], rect=at(0, 60 - 50 * k, 50, 40),
                active=False, node_id=ctx.id(f"{key}/lamb{k}")) for k in range(3)]
    skewer = ui("skewer", [image(WHITE, sprite=ga.SKEWER)], lambs, at(0, SKEWER_Y, 40, 200),
                node_id=ctx.id(key + "/skewer"))
    managers = [_drop_manager(ctx, key, m, x) for m, x in enumerate(COLUMNS)]
    start = ui("startGame", None, managers, None, active=False, node_id=ctx.id(key + "/start"))
    arrows = [button("btn_Left", at(-200, -480, 160, 70), BTN, ctx.ref(key), "Z_ClickLeft", "左"),
              button("btn_Right", at(200, -480, 160, 70), BTN, ctx.ref(key), "Z_ClickRight", "右")]
    kids = [_title("烤羊肉串", 520), _label("hint", "只接羊肉，别的不要", at(0, 470, 600, 40))] \
        + [start, skewer] + arrows
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_JXYRG_NX", {
        "gameID": 3, "sprites": list(ga.FOODS), "qianzi": ctx.ref(key + "/skewer"),
        "yangrougan": [ctx.ref(f"{key}/lamb{k}") for k in range(3)],
        "startGame": ctx.ref(key + "/start"), "aT_IssueTask_JXYRG_NX": ctx.ref("task_5"),
        "tC3_DropMgr_JXYRG_NX": [ctx.ref(f"{key}/drop{m}") for m in range(len(COLUMNS))]},
        kids, body_rect=at(0, 0, 680, 1160))


# ---- the moon (slot 6, panel 0 and the clouds) ------------------------------------------------

CLOUD_XS = [-210, 0, 210]  # far enough apart that a pushed cloud never covers the next


def moon_nodes(ctx):
    hoop = LAYOUT.item(ctx, 6, 0, _v(*places.HOOP), "金箍")
    return [_entry(ctx, "moon_6", ga.MOON_GATE, places.MOON), hoop,
            LAYOUT.world_souvenir(ctx, 6, places.SOUVENIR_6, top=True),
            task(ctx, 6, "AT_IssueTask_ZXSL_NX", items=2, fields={
                "elementContent": ctx.ref("moon_6/content"), "tC_Game0_ZXSL_NX": ctx.ref("tc_0")})]


def moon_panel(ctx):
    key = "tc_0"
    moon = tap_image(ctx, "moon", f"{key}/moon", at(0, 150, 200, 200), sprite=ga.MOON,
                     raycast=False, target=ctx.ref(key), method="OnClickMoonButton")
    light = ui("moonLight", [image([1, 0.95, 0.6, 0.5])], rect=at(0, 150, 320, 320), active=False,
               node_id=ctx.id(key + "/light"))
    box = LAYOUT.panel_element(ctx, "item_6_1", "AT_TaskItem", config.item_fields("月光宝盒"),
                               0, -60, 2, 2, LAYOUT.art.item("月光宝盒"))
    zixia = LAYOUT.panel_element(ctx, "zixia_6", "ChatElement",
                                 {"chatStr": "月亮被云遮住了。", "elementID": -1},
                                 240, -240, 100, 140, ga.ZIXIA)
    kids = [_title("月下"), light, moon, box, zixia, LAYOUT.panel_giver(ctx, 6, -240, -240)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_ZXSL_NX", {
        "gameID": 0, "moonLight_Image": ctx.ref(key + "/moon"), "zixia": ctx.ref("zixia_6"),
        "moonLight": ctx.ref(key + "/light"), "tC_Game0_ZXSL_Moon_NX": ctx.ref("moon_0"),
        "aT_IssueTask_ZXSL_NX": ctx.ref("task_6")}, kids, tap_elements=True)


def clouds_window(ctx):
    key = "moon_0"
    clouds = [tap_image(ctx, f"cloud_{k}", f"{key}/cloud{k}", at(x, 20, 120, 90),
                        sprite=ga.CLOUD) for k, x in enumerate(CLOUD_XS)]
    behind = ui("moon", [image(WHITE, sprite=ga.MOON)], rect=at(0, 20, 180, 180))
    close = button("btn_Close", at(260, 200, 80, 80), [0.6, 0.2, 0.1, 1], ctx.ref(key),
                   "CloseWindow", "X", node_id=ctx.id(key + "/close"))
    mask = ui("zhezhao", [image([0, 0, 0, 0.5], True), {"type": "JudgeIsTCOpen"},
                          {"type": "LockTcArea"}], active=False, node_id=ctx.id(key + "/zhezhao"))
    body = ui("main", [image([0.2, 0.25, 0.45, 1], True)],
              [_title("拨开云彩", 200), behind] + clouds + [close], at(0, 40, 620, 480),
              active=False, node_id=ctx.id(key + "/main"))
    return {"name": "TC_Game0_ZXSL_Moon_NX", "components": [citylayout.rect_full(), {
        "type": "TC_Game0_ZXSL_Moon_NX", "id": ctx.id(key), "fields": {
            "obj_Main": ctx.ref(key + "/main"), "obj_Zhezhao": ctx.ref(key + "/zhezhao"),
            "obj_Close": ctx.ref(key + "/close"),
            "yun": [ctx.ref(f"{key}/cloud{k}#node") for k in range(3)],
            "yunImage": [ctx.ref(f"{key}/cloud{k}") for k in range(3)],
            "tC_Game0_ZXSL_NX": ctx.ref("tc_0")}}], "children": [mask, body]}


# ---- the number lock (slot 7, panel 1) -----------------------------------------------------

CODE = [8, 6, 6, 3, 0]
WHEEL_XS = [-240, -120, 0, 120, 240]


def lock_nodes(ctx):
    clue = citylayout.sprite_node(ctx, "clue_7", "clue_7", ga.CLUE, WHITE, places.CLUE)
    npc2 = citylayout.element(ctx, "person_7", "ChatElement", _v(*places.SECOND_PERSON),
                              {"chatStr": "这锁可结实了。", "elementID": -1}, ga.SECOND_PERSON,
                              (0.9, 1.4))
    return _world_giver(ctx, 7) + [
        _entry(ctx, "lock_7", ga.LOCK, places.LOCK), clue, npc2,
        task(ctx, 7, "AT_IssueTask_YXLP_NX", {
            "npc2": ctx.ref("person_7"), "elementContent": ctx.ref("lock_7/content")})]


def lock_panel(ctx):
    key = "tc_1"
    wheels = []
    for w, x in enumerate(WHEEL_XS):
        digits = [_label(f"digit_{d}", str(d), at(0, 0, 90, 110), 48, DARK, active=d == 0,
                         node_id=ctx.id(f"{key}/digit{w}_{d}")) for d in range(10)]
        wheels.append(tap_image(ctx, f"wheel_{w}", f"{key}/wheel{w}", at(x, 40, 100, 130),
                                [0.95, 0.9, 0.8, 1], kids=digits))
    skip = button("btn_Skip", at(0, -220, 220, 70), SKIP, ctx.ref(key), "OnClickSkipButton",
                  "看广告跳过", comp_id=ctx.id(key + "/skip"), active=False)
    kids = [_title("密码锁"), _label("hint", "点数字轮换数字", at(0, 200, 500, 40))] + wheels + [skip]
    return LAYOUT.panel_shell(ctx, key, "TC_Game1_YXLP_NX", {
        "gameID": 1, "di_Img": [ctx.ref(f"{key}/wheel{w}") for w in range(5)],
        "nums": [ctx.ref(f"{key}/digit{w}_{d}") for w in range(5) for d in range(10)],
        "aT_IssueTask_YXLP_NX": ctx.ref("task_7"), "skipButton": ctx.ref(key + "/skip")}, kids)


# ---- the six desks (slot 8, panel 2) --------------------------------------------------------

DISHES = ["茶碗", "馓子", "油香", "八宝茶", "羊杂碎", "酿皮"]
DISH_XS = [-250, -150, -50, 50, 150, 250]
DESK_PLACES = [(-200, 70), (0, 70), (200, 70), (-200, -110), (0, -110), (200, -110)]


def desk_nodes(ctx):
    return [_entry(ctx, "desks_8", ga.DESKS, places.DESKS),
            LAYOUT.world_souvenir(ctx, 8, places.SOUVENIR_8, top=True),
            task(ctx, 8, "AT_IssueTask_KZYHQ_NX", items=6, fields={
                "elementContent": ctx.ref("desks_8/content"), "tC_Game2_KZYHQ_NX": ctx.ref("tc_2"),
                "chatElement": ctx.ref("host_8"),
                "ATItemObj_Down": [ctx.ref(f"tc_2/desk{d}/dish{i}") for d in range(6)
                                   for i in range(6)],
                "desks": [ctx.ref(f"tc_2/desk{d}") for d in range(6)]})]


def desk_panel(ctx):
    key = "tc_2"
    dishes = [LAYOUT.panel_item(ctx, 8, i, x, 210, name)
              for i, (name, x) in enumerate(zip(DISHES, DISH_XS))]
    desks = []
    for d, (x, y) in enumerate(DESK_PLACES):
        down = [ui(f"dish_{i}", [image(WHITE, sprite=LAYOUT.art.item(n))], rect=at(0, 10, 70, 70),
                   active=False, node_id=ctx.id(f"{key}/desk{d}/dish{i}"))
                for i, n in enumerate(DISHES)]
        label = _label("name", DISHES[d] + "桌", at(0, -45, 150, 30), 20)
        desks.append(tap_image(ctx, f"desk_{d}", f"{key}/desk{d}", at(x, y, 160, 130),
                               sprite=ga.DESK, raycast=False, kids=down + [label]))
    host = LAYOUT.panel_element(ctx, "host_8", "ChatElement",
                                {"chatStr": "宴席快开始了。", "elementID": -1},
                                250, -290, 100, 140, ga.HOST)
    kids = [_title("摆宴席", 330)] + dishes + desks + [host, LAYOUT.panel_giver(ctx, 8, -250, -290)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_KZYHQ_NX", {
        "gameID": 2, "aT_IssueTask_KZYHQ_NX": ctx.ref("task_8")}, kids,
        body_rect=at(0, 60, 680, 800), tap_elements=True)


def nodes(ctx):
    return (puppet_nodes(ctx) + fight_nodes(ctx) + skewer_nodes(ctx) + moon_nodes(ctx)
            + lock_nodes(ctx) + desk_nodes(ctx))


def panel_nodes(ctx):
    # The clouds' pop-up after the panels: it opens over panel 0.
    return [moon_panel(ctx), lock_panel(ctx), desk_panel(ctx), skewer_panel(ctx),
            door_panel(ctx), fight_panel(ctx), puppet_panel(ctx), clouds_window(ctx)]

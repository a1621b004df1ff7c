"""Sanya's mini-games: the incense sticks (slot 1, panel tc_1, gameID 1),
the bamboo-pole dance (slot 4, panel tc_2, gameID 2) and the ring-disc
puzzle with the sailing boat (slot 14, panel tc_3, gameID 3).

Slots 4 and 14 wait for slot 12: their task objects hold their givers,
souvenirs, openers and boat, so hiding the task hides all of them.

Taps (object names):
  incense: SY_XiangLu/main/content opens tc_1; in it giver_1 (main/content),
    then the sticks' main/xiang_<i>/btn_Click (burn times 6, 8, 4 and 2 s:
    light 1, then 0 after 2 s, 2 after 4 s, 3 after 6 s); then giver_1 again
    for the reward bubble and its souvenir.
  bamboo: task_4/giver_4/main/content opens tc_2; after the countdown
    main/btn_Left and main/btn_Right move the dancer; main/btn_Skip skips.
  ring-disc: task_14/SY_LanZhuang/main/content opens tc_3; main/ring_<i>
    select and place discs, main/lunpan/btn turns the turntable, main/btn_Adv
    skips; once solved task_14/souvenir_14 shows in the scene.
"""
import citylayout
from citylayout import at, button, image, ui

from . import art
from ._layout import LAYOUT

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)

# ---- incense ------------------------------------------------------------------------

CENSER_POS = (-15, 0.5)
# Starting fills are set by the task (0.25, 0, 0.5, 0.75): each burn time is
# 8 s for a whole stick times what is left of it.
BURN_TIMES = [6.0, 8.0, 4.0, 2.0]
STARTING_FILLS = [0.25, 0, 0.5, 0.75]
STICK_H = 200


def incense_nodes(ctx):
    opener = citylayout.world_element(ctx, "censer", "SY_XiangLu", art.CENSER, CENSER_POS, (1.4, 1.2),
                                      {"type": "IElmement", "id": ctx.id("censer")})
    task = {"name": "task_1", "components": [{"type": "AT_Task_1_HHLFZ_SY", "id": ctx.id("task_1"),
                                              "fields": {
        "achievementID": 1, "taskName": "香炉", "finishTime": 180, "addTime": 180,
        "ATelements": [], "finishElement": ctx.ref("souvenir_1"), "triggerEle": ctx.ref("giver_1"),
        "elementGame": ctx.ref("censer"), "gameID": 1,
        "xiang": [ctx.ref(f"xiang_{i}") for i in range(4)], "gameTC": ctx.ref("tc_1")}}]}
    return [opener, LAYOUT.world_souvenir(ctx, 1, (CENSER_POS[0], CENSER_POS[1] + 1.6), top=True),
            task]


def _stick(ctx, i, x):
    # The burnt part fills from the top; the flame rides its lower edge.
    flame_y = STICK_H / 2 - STICK_H * STARTING_FILLS[i]
    flame = ui("huo", [image([1, 1, 1, 1], sprite=art.FLAME)], rect=at(0, flame_y, 30, 30),
               active=False)
    burnt = ui("xian", [image([0.3, 0.25, 0.2, 1], sprite=art.STICK,
                              extra={"type": 3, "fillMethod": 1, "fillOrigin": 1,
                                     "fillAmount": STARTING_FILLS[i]})],
               [flame], rect=at(0, 0, 24, STICK_H))
    body = ui("stick", [image([0.85, 0.5, 0.35, 1], sprite=art.STICK)], rect=at(0, 0, 24, STICK_H))
    btn = button("btn_Click", at(0, -STICK_H / 2 - 50, 110, 60), [0.93, 0.55, 0.2, 1],
                 label="点燃")
    return ui(f"xiang_{i}", [{"type": "TC_Game_1HHLFZ_Xiang_SY", "id": ctx.id(f"xiang_{i}"),
                              "fields": {"setEndValue": BURN_TIMES[i], "value": flame_y}}],
              [body, burnt, btn], rect=at(x, -60, 110, 320))


def incense_panel(ctx):
    key = "tc_1"
    kids = [citylayout.title("四炷香要一起燃尽", size=34, color=DARK, width=500),
            LAYOUT.panel_giver(ctx, 1, -230, 170)]
    kids += [_stick(ctx, i, x) for i, x in enumerate((-180, -60, 60, 180))]
    return LAYOUT.panel_shell(ctx, key, "TC_Game_1HHLFZ_SY", {"gameID": 1}, kids,
                              tap_elements=True)


# ---- bamboo-pole dance ----------------------------------------------------------------

GIVER_4 = (-3, -5.5)


def bamboo_nodes(ctx):
    giver = LAYOUT.giver(ctx, 4, _v(*GIVER_4))
    sou = LAYOUT.souvenir(ctx, 4, _v(*GIVER_4))
    return [{"name": "task_4", "components": [{"type": "AT_Task_4_LJ_Sy", "id": ctx.id("task_4"),
                                               "fields": {
        "achievementID": 4, "taskName": "竹竿舞", "finishTime": 180, "addTime": 180,
        "ATelements": [], "finishElement": ctx.ref("souvenir_4"), "triggerEle": ctx.ref("giver_4"),
        "gameID": 2}}], "children": [giver, sou]}]


def _rect_node(ctx, name, node_name, x, y, w, h, sprite, color=(1, 1, 1, 1), children=None):
    return {"name": node_name, "id": ctx.id(name + "#node"), "components": [
        {"type": "UiRect", "id": ctx.id(name), "fields": at(x, y, w, h)},
        image(list(color), sprite=sprite)], **({"children": children} if children else {})}


def bamboo_panel(ctx):
    key = "tc_2"
    stage = ui("stage", [{"type": "TC_Game_4LJ_ZhuGanAni_SY", "id": ctx.id("zhugan"), "fields": {
        "trans_LeftZhuGan": ctx.ref("pole_L"), "trans_RightZhuGan": ctx.ref("pole_R"),
        "player": ctx.ref("dancer")}}], [
        _rect_node(ctx, "pole_L", "pole_L", -130, -39, 30, 260, art.POLE),
        _rect_node(ctx, "pole_R", "pole_R", 130, -39, 30, 260, art.POLE),
        ui("player", [{"type": "TC_Game_4LJ_PlayerAni_SY", "id": ctx.id("dancer"),
                       "fields": {"player": ctx.ref("dancer_rect")}}],
           [_rect_node(ctx, "dancer_rect", "figure", 0, 0, 90, 144, art.DANCER)],
           rect=at(0, 0, 400, 300))], rect=at(0, 40, 520, 400))
    kids = [citylayout.title("竹竿舞", size=36, color=DARK, width=500), stage,
            button("btn_Left", at(-180, -250, 160, 80), [0.3, 0.6, 1, 1], ctx.ref("dancer"),
                   "MoveLeft", "向左"),
            button("btn_Right", at(180, -250, 160, 80), [0.3, 0.6, 1, 1], ctx.ref("dancer"),
                   "MoveRight", "向右"),
            citylayout.skip_button(ctx, key, x=0, y=-330, size=(220, 70))]
    return LAYOUT.panel_shell(ctx, key, "TC_Game_4LJ_SY", {
        "gameID": 2, "zhugan": ctx.ref("zhugan"), "task": ctx.ref("task_4"),
        "skipButton": ctx.ref(key + "/skip")}, kids)


# ---- ring-disc puzzle -------------------------------------------------------------------

POST = (-12, -2)
BOAT = (-7, -1.5)
MOORING = (-4.5, -6.5)
# (name, chain id, x, y): the four home rings first, then the spares. The
# second ring 3 is a siding where discs can pass each other; the turntable's
# ring (on main/lunpan/di) joins ring 1 at rest and ring 5 when turned.
RINGS = [("ring_0", 1, -210, 150), ("ring_1", 2, -70, 150), ("ring_2", 3, 70, 150),
         ("ring_3", 4, 210, 150), ("ring_4", 5, 210, -40), ("ring_5", 3, 70, -40)]
TURNTABLE = (-70, -120)


def bolt_nodes(ctx):
    opener = citylayout.world_element(ctx, "post", "SY_LanZhuang", art.POST, POST, (1, 1.4),
                                      {"type": "IElmement", "id": ctx.id("post")})
    boat = _sprite_world(ctx, "boat", "SY_FanChuan", art.BOAT, BOAT, (2, 1.4))
    mooring = citylayout.point(ctx, "mooring", _v(*MOORING))
    sou = LAYOUT.souvenir(ctx, 14, _v(POST[0], POST[1] + 1.4))
    return [{"name": "task_14", "components": [{"type": "AT_Task_14Bolt_SY", "id": ctx.id("task_14"),
                                                "fields": {
        "achievementID": 14, "taskName": "帆船", "finishTime": 180, "addTime": 180,
        "ATelements": [], "finishElement": ctx.ref("souvenir_14"), "obj_Chaun": ctx.ref("boat"),
        "elemtGame": ctx.ref("post"), "gameID": 3, "trans_TargetPos": ctx.ref("mooring")}}],
        "children": [opener, boat, mooring, sou]}]


def _sprite_world(ctx, name, node_name, sprite, pos, scale):
    return citylayout.sprite_node(ctx, name, node_name, sprite, (1, 1, 1, 1), pos, 8,
                                  scale=scale)


def _ring(ctx, name, ring_id, x, y):
    face = ui("img", [image([1, 1, 1, 1], sprite=art.DISCS[0])], rect=at(0, 0, 80, 80))
    disc = ui("quan", [image([1, 1, 1, 0])], [face], rect=at(0, 0, 90, 90))
    comps = [image([0.55, 0.45, 0.35, 1], True, art.RING), {"type": "Button"},
             {"type": "TC_Game_14PLP_YuanHuanDi_SY", "id": ctx.id(name),
              "fields": {"yuanhuanID": ring_id}}]
    return ui(name, comps, [disc], rect=at(x, y, 110, 110))


def _check(ctx, j, x):
    return ui(f"check_{j}", [{"type": "TC_Game_14PLP_IsRightPoint_SY", "id": ctx.id(f"check_{j}")}],
              [ui("Right", [image([1, 1, 1, 1], sprite=art.RIGHT)], active=False),
               ui("Mistake", [image([1, 1, 1, 1], sprite=art.WRONG)])],
              rect=at(x, 230, 36, 36))


def bolt_panel(ctx):
    key = "tc_3"
    rings = [_ring(ctx, n, i, x, y) for n, i, x, y in RINGS]
    table = ui("lunpan", [image([1, 1, 1, 1], sprite=art.TURNTABLE),
                          {"type": "TC_Game_14PLP_LunPan_SY", "id": ctx.id("lunpan")}], [
        button("btn", at(0, 0, 70, 70), [0.93, 0.55, 0.2, 1], label="转"),
        _ring(ctx, "di", 10, 0, 100)], rect=at(TURNTABLE[0], TURNTABLE[1], 140, 140))
    kids = [citylayout.title("把圆盘移回原位", size=34, color=DARK, width=500)]
    kids += rings + [table] + [_check(ctx, j, x) for j, (_, _, x, _) in enumerate(RINGS[:4])]
    kids.append(button("btn_Adv", at(0, -300, 220, 70), [0.93, 0.55, 0.2, 1], ctx.ref(key),
                       "Z_Btnclick_Pass", "看广告跳过", node_id=ctx.id(key + "/skip"), active=False))
    return LAYOUT.panel_shell(ctx, key, "TC_Game_14PLP_SY", {
        "gameID": 3, "sprite_Num": list(art.DISCS),
        "yuanhuan": [ctx.ref(n) for n, _, _, _ in RINGS] + [ctx.ref("di")],
        "icons": [ctx.ref(f"check_{j}") for j in range(4)], "boltTask": ctx.ref("task_14"),
        "btn_Adv": ctx.ref(key + "/skip")}, kids)


def nodes(ctx):
    return incense_nodes(ctx) + bamboo_nodes(ctx) + bolt_nodes(ctx)


def panel_nodes(ctx):
    return [incense_panel(ctx), bamboo_panel(ctx), bolt_panel(ctx)]

"""The Yellow Crane tower's stones and code lock (slot 0, AT_0_HHL; panel
tc_0, Game0_AT0_HHL, gameID 0) and its rotating rings (slot 1, AT_1_HHL;
panel tc_1, Game1_AT1_HHL, gameID 1, with its ring window).

Tap guide:
  stones: stele_0 (-15, -3.2) opens tc_0; there main/giver_0 gives the
    task; the stones read 宝箱密码甲丙丁戊: set the wheels main/lock/wheel_<k>
    to 甲 丙 丁 戊 (taps 0, 2, 3, 4) and press main/lock/btn_Sure once. The
    success pop-up; the chest opens and giver_0 holds the souvenir; the
    panel cannot be closed until souvenir_0 is taken.
  rings: tower_1 (-12.86, -3.2) opens tc_1; main/giver_1 gives the task;
    main/btn_Rings opens the ring window; tap main/window/main/ring_<k>
    2, 5 and 5 times (0.2 s a turn): the success pop-up, the window closes,
    giver_1 holds the souvenir and tc_1 stays open until souvenir_1 is taken.
    main/window/main/btn_Skip skips by ad.
"""
import citylayout
from citylayout import WHITE, at, button, image, prop, text_comp, ui

from . import props_art as pa
from ._layout import LAYOUT, task
from .look import title

STONE_TEXT = "宝箱密码甲丙丁戊"
RING_STEPS = [k * 45.0 for k in range(8)]


def nodes(ctx):
    stele = prop(ctx, "stele_0", (-15, -3.2), pa.STELE, (1.1, 1.3), event=("task_0", "OpenGame"))
    tower = prop(ctx, "tower_1", (-12.86, -3.2), pa.TOWER, (1.1, 1.1), event=("task_1", "OpenGame"))
    return [stele, LAYOUT.world_souvenir(ctx, 0, (-15, -5.8), top=True),
            task(ctx, 0, "AT_0_HHL", {"game0": ctx.ref("tc_0")}, node_id=True),
            tower, LAYOUT.world_souvenir(ctx, 1, (-12.86, -5.8), top=True),
            task(ctx, 1, "AT_1_HHL", {"tc": ctx.ref("tc_1")}, node_id=True)]


def stones_panel(ctx):
    key = "tc_0"
    stones = []
    for k in range(len(STONE_TEXT)):
        txt = ui("txt_Shitou", [text_comp(ctx, f"{key}/stone_{k}/txt", "", 34)],
                 rect=at(0, 0, 70, 70))
        stones.append(ui(f"stone_{k}", [image(WHITE, sprite=pa.STONE),
                                        {"type": "Game0_Stone_HHL", "id": ctx.id(f"{key}/stone_{k}"),
                                         "fields": {"txt_Shitou": ctx.ref(f"{key}/stone_{k}/txt")}}],
                         [txt], rect=at(-262 + 75 * k, 220, 70, 70)))
    wheels = [ui(f"wheel_{k}", [dict(image(WHITE, True, pa.SYMBOLS_0[0]),
                                     id=ctx.id(f"{key}/wheel_{k}")), {"type": "Button"}],
                 rect=at(-180 + 120 * k, 40, 90, 90)) for k in range(4)]
    sure = button("btn_Sure", at(0, -80, 200, 70), [0.3, 0.55, 0.35, 1], ctx.ref(key), "Z_Sure",
                  "确定", node_id=ctx.id(key + "/sure"))
    lock = ui("lock", None, wheels + [sure], rect=at(0, 0, 600, 300),
              node_id=ctx.id(key + "/lock"), active=False)
    chest = ui("baoxiang", [image(WHITE, sprite=pa.CHEST)], rect=at(150, -230, 150, 110),
               node_id=ctx.id(key + "/chest"))
    opened = ui("baoxiangkai", [image(WHITE, sprite=pa.CHEST_OPEN)], rect=at(150, -230, 150, 110),
                node_id=ctx.id(key + "/chest_open"), active=False)
    kids = [title("石碑上的字"), ui("stones", None, stones), lock, chest, opened,
            LAYOUT.panel_giver(ctx, 0, -230, -200)]
    return LAYOUT.panel_shell(ctx, key, "Game0_AT0_HHL", {
        "gameID": 0, "task": ctx.ref("task_0"),
        "stones": [ctx.ref(f"{key}/stone_{k}") for k in range(len(STONE_TEXT))],
        "img_Choose": [ctx.ref(f"{key}/wheel_{k}") for k in range(4)],
        "sps": list(pa.SYMBOLS_0), "obj_Sure": ctx.ref(key + "/sure"),
        "obj_Mima": ctx.ref(key + "/lock"),
        "chats": [ctx.ref("passerby_1"), ctx.ref("passerby_2")],
        "baoxiang": ctx.ref(key + "/chest"), "baoxiangkai": ctx.ref(key + "/chest_open")},
        kids, tap_elements=True)


def _ring(ctx, key, k, x):
    pointer = ui("pointer", [image([0.8, 0.2, 0.2, 1], sprite=pa.POINTER)], rect=at(0, 45, 16, 70))
    return ui(f"ring_{k}", [image([0.85, 0.75, 0.55, 1], True, pa.RING),
                            {"type": "Button", "fields": {"onClick": [
                                {"target": ctx.ref(f"{key}/ring_{k}"), "method": "Z_OnClick"}]}},
                            {"type": "Game1_TurnCicle_HHl", "id": ctx.id(f"{key}/ring_{k}"),
                             "fields": {"zArray": RING_STEPS, "rotateTime": 0.2}}],
              [pointer], rect=at(x, 0, 160, 160))


def rings_panel(ctx):
    key = "tc_1"
    rings = [_ring(ctx, key, k, x) for k, x in enumerate((-200, 0, 200))]
    # The right steps as marks above each ring: 3, 7, 0 of eight.
    marks = [ui(f"mark_{k}", [citylayout.text(str(r), 28)], rect=at(x, 120, 60, 40))
             for k, (x, r) in enumerate(zip((-200, 0, 200), (3, 7, 0)))]
    close = button("btn_CloseRings", at(280, 200, 70, 70), [0.6, 0.2, 0.1, 1],
                   ctx.ref(key + "/window"), "CloseWindow", "X", node_id=ctx.id(key + "/window/close"),
                   active=False)
    skip = citylayout.skip_button(ctx, key, "Z_BtnClick_Skip", x=0, y=-160, size=(200, 64))
    body = ui("main", [image([0.95, 0.92, 0.85, 1], True, LAYOUT.art.PANEL)],
              rings + marks + [close, skip], rect=at(0, 0, 640, 460), active=False,
              node_id=ctx.id(key + "/window/main"))
    mask = ui("zhezhao", [image([0, 0, 0, 0.4], True)], rect=at(0, 0, 680, 720), active=False,
              node_id=ctx.id(key + "/window/mask"))
    window = ui("window", [{"type": "Game1_CirclePanel_HHL", "id": ctx.id(key + "/window"),
                            "fields": {"points": [ctx.ref(f"{key}/ring_{k}") for k in range(3)],
                                       "tc": ctx.ref(key), "main": ctx.ref(key + "/window/main"),
                                       "zhezhao": ctx.ref(key + "/window/mask"),
                                       "skip": ctx.ref(key + "/skip"),
                                       "closeBtn": ctx.ref(key + "/window/close")}}],
                [mask, body])
    open_btn = button("btn_Rings", at(150, -200, 220, 70), [0.3, 0.5, 0.8, 1], label="转动转盘",
                      comp_id=ctx.id(key + "/btn"))
    kids = [title("三个转盘"), open_btn, LAYOUT.panel_giver(ctx, 1, -230, -200), window]
    return LAYOUT.panel_shell(ctx, key, "Game1_AT1_HHL", {
        "gameID": 1, "circlePanel": ctx.ref(key + "/window"), "task": ctx.ref("task_1"),
        "btn_Click": ctx.ref(key + "/btn")}, kids, tap_elements=True)


def panel_nodes(ctx):
    return [stones_panel(ctx), rings_panel(ctx)]

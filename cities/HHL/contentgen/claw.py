"""The Yellow Crane tower's claw machine (slot 4, AT_4_HHL; panel tc_4,
Game4_AT4_HHL, gameID 4) and its bell strikes (slot 6, AT_6_HHL; panel tc_7,
Game7_AT6_HHL, gameID 7).

Tap guide:
  claw: giver_4 (-6.43, -6) gives the task; 2.5 s later tc_4 opens by
    itself (and for 5 s no other panel opens). Hold main/btn_Right (the
    carriage runs 2 a step, 120 steps a second, from -171) until the
    carriage stands within 46..62, then press main/btn_OK: the claw goes
    down; a catch is carried off or dropped as the coin falls. A miss or a
    drop loses, with a retry. Won: the success pop-up, the panel closes and
    giver_4 holds the souvenir.
  bell: giver_6 (-2.14, -6) gives the task; item_6_0 (-2.6, 1.8) and
    item_6_1 (-0.8, 3.4) say how often to strike (N, 3 to 9, drawn at each
    load); the bell bell_6 (-0.9, -3.2) shows and opens tc_7. Tap
    main/btn_Strike N times, each after the last strike's 2.6 s; 5 s after
    the last strike began the strikes are counted: the success pop-up, the
    panel closes and giver_6 holds the souvenir.
"""
from citylayout import WHITE, at, button, image, prop, skip_button, ui

from . import props_art as pa
from ._layout import LAYOUT, task
from .look import title

CLAW_GIVER = (-6.43, -6)
BELL_GIVER, BELL_AT = (-2.14, -6), (-0.9, -3.2)
TELLERS = [("老师傅", (-2.6, 1.8), "钟声一响，万事大吉。"), ("小和尚", (-0.8, 3.4), "我最喜欢听钟声了。")]


def claw_nodes(ctx):
    return LAYOUT.giver_and_souvenir(ctx, 4, CLAW_GIVER) + [task(ctx, 4, "AT_4_HHL", node_id=True)]


def bell_nodes(ctx):
    tellers = [LAYOUT.find_item(ctx, f"item_6_{k}", pos, name, line=line, size=(0.9, 1.4))
               for k, (name, pos, line) in enumerate(TELLERS)]
    bell = prop(ctx, "bell_6", BELL_AT, pa.BELL_STAND, (1.2, 1.3), active=False)
    t = task(ctx, 6, "AT_6_HHL", {"ele_Zhong": ctx.ref("bell_6/content")}, items=len(TELLERS),
             node_id=True)
    return LAYOUT.giver_and_souvenir(ctx, 6, BELL_GIVER) + tellers + [bell, t]


def _rect(ctx, key, name, x, y, w, h, kids=None, sprite=None, pivot=None, node_id=None):
    """A UI node whose rect is a field (it carries an id)."""
    r = at(x, y, w, h)
    if pivot:
        r["pivot"] = pivot
    comps = [{"type": "UiRect", "id": ctx.id(f"{key}/{name}"), "fields": r}]
    if sprite:
        comps.append(image(WHITE, sprite=sprite))
    n = {"name": name, "components": comps}
    if node_id is not None:
        n["id"] = node_id
    if kids:
        n["children"] = kids
    return n


def _hold(ctx, key, name, left, x, sprite):
    icon = ui("icon", [image(WHITE, sprite=sprite)], rect=at(0, 0, 100, 80),
              node_id=ctx.id(f"{key}/{name}/icon"))
    return ui(name, [image([0.3, 0.35, 0.45, 1], True),
                     {"type": "Game4_OnBtnClick_HHL", "id": ctx.id(f"{key}/{name}"),
                      "fields": {"isLeftBtn": left, "obj_Icon": ctx.ref(f"{key}/{name}/icon")}}],
              [icon], rect=at(x, -300, 120, 100))


def claw_panel(ctx):
    key = "tc_4"
    fingers = [{"name": name, "id": ctx.id(f"{key}/{name}"),
                "components": [{"type": "UiRect", "fields": {
                    "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [dx, -20],
                    "sizeDelta": [14, 50], "pivot": [0.5, 1]}}, image(WHITE, sprite=pa.FINGER)]}
               for name, dx in (("leftZhua", -12), ("rightZhua", 12))]
    rope = _rect(ctx, key, "rope", 0, 53, 10, 120, fingers, pa.ROPE, pivot=[0.5, 1])
    carriage = _rect(ctx, key, "carriage", -171, 202, 80, 40, [rope], pa.CLAW)
    bear = _rect(ctx, key, "bear", 180, -125, 90, 90, None, pa.BEAR)
    window = ui("window", [image([0.35, 0.8, 0.35, 0.35])], rect=at(54, -125, 106, 110))
    machine = ui("machine", [image([0.85, 0.9, 0.95, 1])], [window, bear, carriage],
                 rect=at(0, 40, 620, 560))
    kids = [title("抓住小熊"), machine,
            _hold(ctx, key, "btn_Left", True, -220, pa.ARROW_L),
            _hold(ctx, key, "btn_Right", False, -80, pa.ARROW_R),
            button("btn_OK", at(130, -300, 150, 90), [0.85, 0.35, 0.3, 1], ctx.ref(key), "Z_ClickOK",
                   "抓", node_id=ctx.id(key + "/ok")),
            skip_button(ctx, key, "Z_BtnClick_Skip", x=210, y=-220, active=True)]
    return LAYOUT.panel_shell(ctx, key, "Game4_AT4_HHL", {
        "gameID": 4, "task": ctx.ref("task_4"), "skip": ctx.ref(key + "/skip"),
        "btn_OK": ctx.ref(key + "/ok"), "rect_ZhuaShou": ctx.ref(f"{key}/carriage"),
        "rect_shengzi": ctx.ref(f"{key}/rope"), "leftZhua": ctx.ref(f"{key}/leftZhua"),
        "rightZhua": ctx.ref(f"{key}/rightZhua"), "rect_xiong": ctx.ref(f"{key}/bear"),
        "btns": [ctx.ref(f"{key}/btn_Left"), ctx.ref(f"{key}/btn_Right")]}, kids)


def bell_panel(ctx):
    key = "tc_7"
    bell = ui("bell", [image(WHITE, sprite=pa.BELL)], rect=at(40, 60, 200, 220),
              node_id=ctx.id(key + "/bell"))
    hammer = ui("hammer", [image(WHITE, sprite=pa.HAMMER)], rect=at(-150, 60, 160, 40),
                node_id=ctx.id(key + "/hammer"))
    strike = button("btn_Strike", at(0, -200, 220, 80), [0.55, 0.4, 0.2, 1], ctx.ref(key),
                    "Z_CLickQiao", "敲钟")
    kids = [title("敲响黄鹤楼的钟"), bell, hammer, strike,
            skip_button(ctx, key, "Z_BtnClick_Skip", x=0, y=-300, active=True)]
    return LAYOUT.panel_shell(ctx, key, "Game7_AT6_HHL", {
        "gameID": 7, "task": ctx.ref("task_6"), "skip": ctx.ref(key + "/skip"),
        "rect_Zhong": ctx.ref(key + "/bell"), "rect_Chui": ctx.ref(key + "/hammer")}, kids)


def nodes(ctx):
    return claw_nodes(ctx) + bell_nodes(ctx)


def panel_nodes(ctx):
    return [claw_panel(ctx), bell_panel(ctx)]

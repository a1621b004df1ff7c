"""The delegation board: the player's gold, stamina and delegations left
today, six commission positions (each with its drawn face: city picture,
customer, grade badge, city name, reward and go button; and its locked
face with the souvenirs it still needs), the refresh-all button with its
countdown label, the remote-switched cheat buttons and the two points the
positions slide out to and in from."""
import scenegen  # noqa: F401  (the windows' ids come from the builder's context)
from guidegen.targets import target, with_target

from . import windows
from .ui import WHITE, button, comp, image, label, node, rect, text

SIZE = (680, 1180)
POSITIONS = 6
ROW = (620, 128)
FIRST_ROW_Y = 300
ROW_STEP = 140
SLIDE_X = 720  # off the panel on either side
GRADES = (("简单", [0.45, 0.75, 0.4, 1], [0.9, 0.96, 0.86, 1]),
          ("困难", [0.85, 0.35, 0.3, 1], [0.98, 0.88, 0.86, 1]))
LOCKED = [0.7, 0.68, 0.64, 1]
CITY = [0.6, 0.75, 0.9, 1]
HEAD = [0.95, 0.8, 0.6, 1]
GO = [0.95, 0.6, 0.15, 1]


def _unlocked_face(i, ctx):
    k = f"item{i}"
    kids = []
    for g, (_, _, bg) in enumerate(GRADES):
        kids.append(node(f"img_Bg{g}", [rect((0, 0), ROW), image(bg)], nid=ctx.id(f"{k}_bg{g}")))
    kids += [
        node("img_City", [rect((-230, 0), (140, 110)), image(CITY, cid=ctx.id(k + "_city"))]),
        node("img_Head", [rect((-110, 0), (90, 90)), image(HEAD, cid=ctx.id(k + "_head"))]),
        node("txt_CityName", [rect((40, 24), (220, 44)),
                              text("", 26, cid=ctx.id(k + "_name"), richText=True)]),
        label("txt_Coins", "", (40, -24), (200, 40), 26, cid=ctx.id(k + "_coins")),
    ]
    for g, (caption, colour, _) in enumerate(GRADES):
        kids.append(node(f"img_Grade{g}", [rect((180, 36), (90, 36)), image(colour)],
                         [label("txt", caption, (0, 0), (90, 36), 22, WHITE)],
                         nid=ctx.id(f"{k}_grade{g}")))
    kids.append(button("btn_Goto", "出发", (220, -22), (120, 60), GO, ctx, k + "_go", font=26))
    return node("unLock", [rect((0, 0), ROW)], kids, nid=ctx.id(k + "_unlock"), active=False)


def _locked_face(i, ctx):
    k = f"item{i}"
    return node("lock", [rect((0, 0), ROW), image(LOCKED)], [
        label("txt_Locked", "未解锁", (0, 22), (300, 44), 28),
        label("txt_Condition", "", (0, -26), (300, 40), 24, cid=ctx.id(k + "_condition")),
    ], nid=ctx.id(k + "_lock"))


def _position(i, ctx):
    k = f"item{i}"
    return node(f"Item_{i}", [
        rect((0, FIRST_ROW_Y - i * ROW_STEP), ROW),
        comp("DelegationItemObj", ctx.id(k),
             _unLock=ctx.ref(k + "_unlock"), _lock=ctx.ref(k + "_lock"),
             itemBgs=[ctx.ref(f"{k}_bg{g}") for g in range(len(GRADES))],
             gradeImgs=[ctx.ref(f"{k}_grade{g}") for g in range(len(GRADES))],
             cityBg=ctx.ref(k + "_city"), headImg=ctx.ref(k + "_head"),
             cityNameTxet=ctx.ref(k + "_name"), coinsText=ctx.ref(k + "_coins"),
             gotoButton=ctx.ref(k + "_go"), unlockConditionText=ctx.ref(k + "_condition"),
             itemIndex=i)],
        [_unlocked_face(i, ctx), _locked_face(i, ctx)])


def _body(ctx):
    return [
        label("txt_GoldTitle", "金币", (-230, 490), (120, 40), 24),
        label("txt_Gold", "0", (-230, 450), (160, 40), 28, cid=ctx.id("gold")),
        label("txt_StaminaTitle", "体力", (0, 490), (120, 40), 24),
        label("txt_Stamina", "0/0", (0, 450), (160, 40), 28, cid=ctx.id("stamina")),
        label("txt_TimesTitle", "今日委托", (230, 490), (160, 40), 24),
        with_target(label("txt_Times", "0/0", (230, 450), (160, 40), 28, cid=ctx.id("times")),
                    1227),
        node("Positions", [rect((0, 0), (SIZE[0], SIZE[1]))],
             [_position(i, ctx) for i in range(POSITIONS)]),
        node("point_Left", [rect((-SLIDE_X, 0), (10, 10))], nid=ctx.id("left")),
        node("point_Right", [rect((SLIDE_X, 0), (10, 10))], nid=ctx.id("right")),
        node("btn_FlashAll", [rect((0, -520), (300, 84)), image(windows.CONFIRM, raycast=True),
                              target(1228),
                              comp("Button", ctx.id("flash"),
                                   onClick=[{"target": ctx.ref("window"),
                                             "method": "FalshAllItems"}])],
             [label("txt_Cd", "立即刷新", (0, 0), (280, 70), 30, WHITE, cid=ctx.id("cd"))]),
        node("obj_Cheat", [rect((0, -430), (600, 70))], [
            button("btn_CheatAdd", "+1次", (-150, 0), (200, 64), windows.CANCEL, font=26,
                   on_click=[{"target": ctx.ref("window"), "method": "Z_CheatAddDelegeteCount"}]),
            button("btn_CheatFlash", "刷新", (150, 0), (200, 64), windows.CANCEL, font=26,
                   on_click=[{"target": ctx.ref("window"), "method": "Z_CheatFlash"}]),
        ], nid=ctx.id("cheat"), active=False),
    ]


def _fields(ctx):
    return {
        "_allDelegationItems": [ctx.ref(f"item{i}") for i in range(POSITIONS)],
        "_goldValueText": ctx.ref("gold"), "_physicalStrengText": ctx.ref("stamina"),
        "delegationTimesText": ctx.ref("times"),
        "leftPoint": ctx.ref("left"), "rightPoint": ctx.ref("right"),
        "flashAllBtn": ctx.ref("flash"), "cdTimerText": ctx.ref("cd"),
        "obj_Cheat": ctx.ref("cheat"), "flashBtnTextStr": "立即刷新",
    }


def template():
    """(key, text) of the delegation board."""
    return windows.window("DelegationWindow", "委托", windows.NORMAL, SIZE, _body, _fields)

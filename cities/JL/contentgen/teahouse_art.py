"""The pictures of Jilin's teahouse (teahouse.py): the kettle with its
water levels and the seven cups, the drum set, drummers and rowers, the
direction signs and buttons and the direction bubble."""
import placeholders as ph

KETTLE = "JL_ShuiHu"              # the scene's kettle that opens the cups panel
POT = "JL_ChaHu"                  # the panel's kettle
STREAM = "JL_ShuiLiu"
DRUM = "JL_Gu"                    # the scene's drum
DRUM_SET, STICK = "JL_GuJia", "JL_GuChui"
DRUMMER = ["JL_YiChui", "JL_LiangChui"]
ROWER_LEFT = ["JL_ZuoHua_0", "JL_ZuoHua_1"]
ROWER_RIGHT = ["JL_YouHua_0", "JL_YouHua_1"]
BUBBLE = "JL_FangXiangPaoPao"
DIRECTIONS = ["上", "下", "左", "右"]
CUP_DEGREES = [20, 20, 30, 40, 70, 90, 90]
LEVELS = 5


def level(i):
    return f"JL_ShuiWei_{i}"


def cup(i):
    return f"JL_Bei_{i}"


def sign(d):
    return f"JL_JianTou_{d}"


def direction_button(d):
    return f"JL_FangXiang_{d}"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("prop", KETTLE, "水壶", (100, 100), shape="box", colour=(150, 120, 90)),
           P("prop", POT, "茶壶", (220, 220), shape="box", colour=(170, 110, 70)),
           P("label", STREAM, None, (30, 160), colour=(110, 170, 240)),
           P("prop", DRUM, "大鼓", (120, 100), shape="wheel", colour=(190, 60, 50)),
           P("disc", DRUM_SET, None, (220, 160), colour=(190, 60, 50)),
           P("label", STICK, None, (24, 150), colour=(150, 100, 50)),
           P("giver", DRUMMER[0], "一槌", (90, 140), index=2),
           P("giver", DRUMMER[1], "两槌", (90, 140), index=5),
           P("giver", ROWER_LEFT[0], "划", (70, 110), index=7),
           P("giver", ROWER_LEFT[1], "桨", (70, 110), index=8),
           P("giver", ROWER_RIGHT[0], "划", (70, 110), index=9),
           P("giver", ROWER_RIGHT[1], "桨", (70, 110), index=10),
           P("label", BUBBLE, "按反方向", (140, 80), colour=(250, 250, 240))]
    out += [P("label", level(i), f"{400 + 100 * i}", (200, 60), colour=(90, 150, 230))
            for i in range(LEVELS)]
    out += [P("item", cup(i), f"{d}°C", (90, 90), index=i) for i, d in enumerate(CUP_DEGREES)]
    out += [P("label", sign(d), n, (160, 160), colour=(230, 80, 60))
            for d, n in enumerate(DIRECTIONS)]
    out += [P("label", direction_button(d), n, (110, 90), colour=(230, 225, 210))
            for d, n in enumerate(DIRECTIONS)]
    return out

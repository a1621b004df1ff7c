"""The pictures of Ningxia's in-scene tasks (finds.py): the mill and its two
looks, the meal, the empty bucket, the landlady's sign and the cards' back."""
import placeholders as ph

MILL = "NX_MoPan"
MILL_STILL = "NX_MoPan_Ting"
MILL_TURNING = "NX_MoPan_Zhuan"
MEAL = "NX_YuMiMian"
EMPTY_BUCKET = "NX_KongTong"
SIGN = "NX_LuYin"
CARD_BACK = "NX_PaiBei"


def pictures(localization):
    del localization
    P = ph.Picture
    return [
        P("prop", MILL, "磨盘", (120, 100), shape="wheel", colour=(150, 140, 120)),
        P("label", MILL_STILL, "停", (50, 40), colour=(200, 200, 190)),
        P("label", MILL_TURNING, "转", (50, 40), colour=(250, 200, 60)),
        P("item", MEAL, "玉米面", (80, 60), index=0, colour=(250, 210, 80)),
        P("prop", EMPTY_BUCKET, "空桶", (60, 60), shape="box", colour=(140, 110, 70)),
        P("label", SIGN, "♪ 录音", (90, 50), colour=(120, 200, 250)),
        P("label", CARD_BACK, "？", (90, 90), colour=(180, 60, 60)),
    ]

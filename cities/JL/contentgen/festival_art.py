"""The pictures of Jilin's festival ground (festival.py): the fireworks'
seven colours and the fence's sections."""
import placeholders as ph

COLOURS = [(230, 50, 50), (245, 140, 30), (250, 220, 40), (60, 180, 70), (40, 190, 200),
           (50, 90, 220), (150, 70, 200)]
COLOUR_NAMES = ["红", "橙", "黄", "绿", "青", "蓝", "紫"]
FENCE = "JL_ZhaLan"


def colour(c):
    return f"JL_YanHua_{c}"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("label", colour(c), n, (90, 90), colour=COLOURS[c])
           for c, n in enumerate(COLOUR_NAMES)]
    out.append(P("prop", FENCE, "篱笆", (140, 60), shape="wall", colour=(160, 120, 70)))
    return out

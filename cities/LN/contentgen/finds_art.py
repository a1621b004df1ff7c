"""The pictures of Liaoning's finds (finds.py): the eggs, the ice's two
looks, the bone and the dog's place, the people with their second looks and
marks, the tree with its branches and leaves."""
import placeholders as ph

EGG = "LN_YaDan"
ICE_LOOKS = ["LN_BingDiao_1", "LN_BingDiao_2"]
BONE = "LN_GuTou"
KENNEL = "LN_GouWo"
PEOPLE = [f"LN_CunMin_{k}" for k in range(3)]
PEOPLE_TALKED = [f"LN_CunMin_{k}_Hou" for k in range(3)]
MARK = "LN_ShuiDi"
TRUNK = "LN_ShuGan"
BRANCH = "LN_ShuZhi"
LEAF = "LN_ShuYe"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("disc", EGG, None, (40, 50), colour=(245, 240, 220)),
        P("label", ICE_LOOKS[0], "半成", (60, 60), colour=(190, 225, 245)),
        P("label", ICE_LOOKS[1], "冰雕", (60, 60), colour=(150, 205, 240)),
        P("label", BONE, "骨头", (70, 40), colour=(245, 240, 225)),
        P("prop", KENNEL, "狗窝", (100, 80), shape="tent", colour=(160, 110, 70)),
        P("disc", MARK, None, (30, 30), colour=(90, 160, 230)),
        P("prop", TRUNK, "大树", (80, 160), shape="tower", colour=(120, 85, 50)),
        P("plain", BRANCH, None, (120, 16)),
        P("disc", LEAF, None, (110, 80), colour=(80, 160, 70)),
    ]
    out += [P("giver", key, "村民", (90, 140), index=6 + k) for k, key in enumerate(PEOPLE)]
    out += [P("giver", key, "谢谢", (90, 140), index=9 + k)
            for k, key in enumerate(PEOPLE_TALKED)]
    return out

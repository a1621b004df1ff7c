"""The pictures of Taiwan's games (games.py): the openers in the place, the
odd-one-out cards' three categories and marks, the dials' four states, the
path's nodes and the lock's digits."""
import placeholders as ph

PAVILION = "TW_GeLou"
DIALS = "TW_ShiZhong"
PATH = "TW_ShiBan"
LOCK = "TW_XiangZi"

CATEGORIES = [("水果", ["凤梨", "芒果", "莲雾", "释迦"], (230, 170, 40)),
              ("小吃", ["蚵仔煎", "卤肉饭", "鸡排", "肉圆"], (200, 110, 60)),
              ("饮料", ["奶茶", "豆浆", "冬瓜茶", "柠檬爱玉"], (90, 160, 210))]
CARDS = [[f"TW_KaPian_{c}_{k}" for k in range(4)] for c in range(3)]
RIGHT, WRONG = "TW_Dui", "TW_Cuo"
CARD_SIZE = (120, 120)

DIAL_STATES = [f"TW_ZhuanPan_{s}" for s in range(4)]
DIAL_NAMES = ["子", "卯", "午", "酉"]  # state 3 is the solution

NODE, VISITED, LINK = "TW_JieDian", "TW_YiZou", "TW_LuXian"
DIGITS = [f"TW_MiMa_{d}" for d in range(10)]


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("prop", PAVILION, "凉亭", (110, 120), shape="tower", colour=(190, 80, 60)),
        P("prop", DIALS, "时钟", (100, 100), shape="wheel", colour=(170, 140, 90)),
        P("prop", PATH, "石板", (100, 90), shape="wall", colour=(150, 150, 140)),
        P("prop", LOCK, "箱子", (100, 90), shape="box", colour=(150, 100, 60)),
        P("disc", RIGHT, None, (50, 50), colour=(60, 190, 80)),
        P("disc", WRONG, None, (50, 50), colour=(220, 60, 50)),
        P("disc", NODE, None, (80, 80), colour=(200, 190, 170)),
        P("disc", VISITED, None, (80, 80), colour=(240, 150, 40)),
        P("plain", LINK, None, (20, 20)),
    ]
    for (category, names, colour), keys in zip(CATEGORIES, CARDS):
        out += [P("label", key, name, CARD_SIZE, colour=colour) for key, name in zip(keys, names)]
    out += [P("label", key, name, (100, 100), colour=(235, 225, 200))
            for key, name in zip(DIAL_STATES, DIAL_NAMES)]
    out += [P("label", key, str(d), (80, 100), colour=(245, 240, 225))
            for d, key in enumerate(DIGITS)]
    return out

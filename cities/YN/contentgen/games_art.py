"""The pictures of Yunnan's panel games (games.py): the openers in the
place, the memory floor's tiles, holes and walker, the lock's eight symbols
and open box, the towers with their five colours, and the rings."""
import placeholders as ph

FLOOR_DOOR = "YN_DiBanMen"
TILE = "YN_DiBan"
HOLE = "YN_DiDong"
WALKER = "YN_YouKe"
BOX_OPEN = "YN_XiangZiKai"
SYMBOL_NAMES = ["日", "月", "山", "水", "火", "木", "金", "土"]
SYMBOLS = [f"YN_FuHao_{k}" for k in range(len(SYMBOL_NAMES))]
TOWER = "YN_Ta"
TOWER_BUTTON = "YN_TaAnNiu"
LIGHT_OFF = "YN_DengMie"
COLOUR_NAMES = ["红", "黄", "绿", "蓝", "紫"]
COLOUR_RGB = [(220, 60, 50), (240, 200, 40), (70, 180, 80), (60, 110, 220), (160, 80, 200)]
COLOURS = [f"YN_DengSe_{k}" for k in range(len(COLOUR_NAMES))]
RING_BUBBLE = "YN_QuanPaoPao"
RING = "YN_Quan"
RING_BASE = "YN_QuanDi"
SWITCH_UP, SWITCH_DOWN = "YN_KaiGuan_Shang", "YN_KaiGuan_Xia"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("prop", FLOOR_DOOR, "地板", (110, 100), shape="arch", colour=(150, 120, 90)),
        P("plain", TILE, None, (80, 60)),
        P("prop", HOLE, None, (80, 60), shape="hole", colour=(90, 70, 50)),
        P("giver", WALKER, "我", (50, 80), index=3),
        P("prop", BOX_OPEN, "开", (100, 90), shape="box", colour=(200, 160, 70)),
        P("prop", TOWER, "塔", (120, 200), shape="tower", colour=(190, 170, 140)),
        P("label", TOWER_BUTTON, "停", (90, 50), colour=(200, 80, 60)),
        P("disc", LIGHT_OFF, None, (70, 70), colour=(120, 120, 120)),
        P("label", RING_BUBBLE, "圈", (100, 80), colour=(250, 240, 210)),
        P("ring", RING, None, (70, 70)),
        P("ring", RING_BASE, None, (70, 70)),
        P("label", SWITCH_UP, "上", (70, 50), colour=(90, 150, 200)),
        P("label", SWITCH_DOWN, "下", (70, 50), colour=(90, 150, 200)),
    ]
    out += [P("label", key, name, (90, 90), colour=(245, 235, 205))
            for key, name in zip(SYMBOLS, SYMBOL_NAMES)]
    out += [P("disc", key, None, (70, 70), colour=rgb) for key, rgb in zip(COLOURS, COLOUR_RGB)]
    return out

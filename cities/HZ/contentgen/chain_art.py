"""The pictures of the pagoda's five floors (chain.py): the pagoda in the
place, the floors' people and things, the colour lamps, the crystals and
their lines, the two pictures with their differences."""
import placeholders as ph

PAGODA = "HZ_LeiFengTa"
STAIRS = "HZ_LouTi"
ARROW = "HZ_JianTou"

# Floor 1: the monk who asks, the little white snake circling, the finial
# that shows once it is caught.
MONK, FINIAL = "HZ_TaSeng", "HZ_TaSha"

# Floor 2: the sign, the door, the three lamp buttons, their glow, the row's
# empty and lit slots.
SIGN, DOOR = "HZ_PaiBian", "HZ_TaMen"
LAMP_NAMES = ["红", "黄", "蓝"]
LAMP_COLOURS = [(220, 60, 50), (240, 200, 50), (60, 110, 220)]
LAMPS = [f"HZ_DengAnNiu_{k}" for k in range(3)]
LIT = [f"HZ_DengSe_{k}" for k in range(3)]
GLOW, EMPTY = "HZ_DengGuang", "HZ_KongGe"

# Floor 3: four crystals, their lines and the sockets at the lines' ends.
CRYSTAL_NAMES = ["赤晶", "黄晶", "蓝晶", "绿晶"]
CRYSTAL_COLOURS = [(220, 70, 60), (235, 195, 50), (70, 120, 225), (70, 180, 90)]
CRYSTALS = [f"HZ_ShuiJing_{k}" for k in range(4)]
SOCKETS = [f"HZ_CaoWei_{k}" for k in range(4)]
TRACK, LAUNCH = "HZ_GuiDao", "HZ_FaShe"

# Floor 4: the scholar, the two figures, the two pictures, the rings.
SCHOLAR, LADY, MAID = "HZ_XuXian", "HZ_BaiNiangZi", "HZ_XiaoQing"
PICTURE, RING = "HZ_HuaJuan", "HZ_QuanHuan"
SPOT_COLOURS = [(220, 70, 60), (70, 120, 225), (240, 200, 50), (70, 180, 90),
                (160, 90, 200), (250, 140, 40)]
SPOTS = [f"HZ_DianSe_{k}" for k in range(len(SPOT_COLOURS))]

# Floor 5: the five figures of the legend and their places.
FIGURE_NAMES = ["白娘子", "许仙", "小青", "法海", "许仕林"]
FIGURES = [f"HZ_RenWu_{k}" for k in range(5)]
PLACES = [f"HZ_WeiZhi_{k}" for k in range(5)]


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("prop", PAGODA, "雷峰塔", (140, 180), shape="tower", colour=(200, 120, 70)),
        P("prop", STAIRS, "楼梯", (120, 120), shape="arch", colour=(160, 110, 70)),
        P("label", ARROW, "上楼", (80, 60), colour=(240, 170, 60)),
        P("giver", MONK, "塔僧", (100, 160), index=20),
        P("label", FINIAL, "塔刹", (100, 100), colour=(220, 180, 80)),
        P("label", SIGN, "牌匾", (220, 90), colour=(150, 60, 40)),
        P("prop", DOOR, "塔门", (140, 140), shape="arch", colour=(120, 70, 40)),
        P("glow", GLOW, None, (100, 100)),
        P("ring", EMPTY, None, (60, 60)),
        P("plain", TRACK, None, (20, 20)),
        P("label", LAUNCH, "发射", (160, 70), colour=(200, 90, 60)),
        P("giver", SCHOLAR, "许仙", (100, 160), index=21),
        P("giver", LADY, "白娘子", (100, 160), index=22),
        P("giver", MAID, "小青", (100, 160), index=23),
        P("panel", PICTURE, None, (100, 100), colour=(235, 225, 195)),
        P("ring", RING, None, (80, 80)),
    ]
    out += [P("label", key, name, (90, 90), colour=colour)
            for key, name, colour in zip(LAMPS, LAMP_NAMES, LAMP_COLOURS)]
    out += [P("disc", key, None, (60, 60), colour=colour)
            for key, colour in zip(LIT, LAMP_COLOURS)]
    out += [P("label", key, name, (80, 80), colour=colour)
            for key, name, colour in zip(CRYSTALS, CRYSTAL_NAMES, CRYSTAL_COLOURS)]
    out += [P("ring", key, None, (90, 90)) for key in SOCKETS]
    out += [P("disc", key, None, (50, 50), colour=colour)
            for key, colour in zip(SPOTS, SPOT_COLOURS)]
    out += [P("giver", key, name, (100, 160), index=30 + k)
            for k, (key, name) in enumerate(zip(FIGURES, FIGURE_NAMES))]
    out += [P("label", key, name, (100, 50), colour=(235, 220, 190))
            for key, name in zip(PLACES, FIGURE_NAMES)]
    return out

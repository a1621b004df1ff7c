"""The pictures of the Yellow Crane tower's props and panels: the stele,
the stones, the wheel symbols and the chests, the rings, the board and its
pieces, the crane dark and lit, the mirrors' lines, the shade, the symbols,
the claw machine, the poster and the digits, the bell and its hammer."""
import placeholders as ph

STELE = "HHL_ShiBei"
TOWER = "HHL_ZhuanPan"
STONE = "HHL_ShiTou"
SYMBOLS_0 = [f"HHL_Fu_{k}" for k in range(8)]       # the lock's wheel symbols
SYMBOL_NAMES_0 = list("甲乙丙丁戊己庚辛")
CHEST, CHEST_OPEN = "HHL_BaoXiang", "HHL_BaoXiangKai"
RING = "HHL_Lun"
POINTER = "HHL_ZhiZhen"
BOARD = "HHL_QiPan"
PIECE_H = ["HHL_Qi_H2", "HHL_Qi_H3"]
PIECE_V = ["HHL_Qi_V2", "HHL_Qi_V3"]
FIXED = "HHL_Qi_Gu"
CRANE_DARK, CRANE_LIT = "HHL_He_An", "HHL_He_Liang"
LINE = "HHL_GuangXian"
SHADE = "HHL_Shade"
SYMBOLS_3 = [f"HHL_FuHao_{k}" for k in range(6)]
SYMBOL_NAMES_3 = list("福禄寿喜财吉")
CLAW = "HHL_ZhuaShou"
ROPE = "HHL_ShengZi"
FINGER = "HHL_ZhuaZi"
BEAR = "HHL_XiaoXiong"
ARROW_L, ARROW_R = "HHL_Zuo", "HHL_You"
POSTER = "HHL_HaiBao"
DIGITS = [f"HHL_Num_{d}" for d in range(10)]
BELL, HAMMER = "HHL_Zhong", "HHL_Chui"
BELL_STAND = "HHL_ZhongJia"
VIEW = "HHL_ChuangHu"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("prop", STELE, "石碑", (110, 140), shape="wall", colour=(150, 150, 140)),
        P("prop", TOWER, "转盘", (110, 110), shape="wheel", colour=(180, 120, 60)),
        P("label", STONE, None, (70, 70), colour=(160, 160, 150)),
        P("prop", CHEST, "宝箱", (150, 110), shape="box", colour=(160, 100, 40)),
        P("prop", CHEST_OPEN, "开", (150, 110), shape="box", colour=(240, 200, 60)),
        P("ring", RING, None, (160, 160)),
        P("plain", POINTER, None, (16, 70)),
        P("panel", BOARD, None, (100, 100), colour=(220, 200, 160)),
        P("label", PIECE_H[0], None, (190, 90), colour=(200, 80, 60)),
        P("label", PIECE_H[1], None, (280, 90), colour=(200, 80, 60)),
        P("label", PIECE_V[0], None, (90, 190), colour=(60, 110, 200)),
        P("label", PIECE_V[1], None, (90, 280), colour=(60, 110, 200)),
        P("label", FIXED, "固", (90, 190), colour=(110, 110, 110)),
        P("giver", CRANE_DARK, "仙鹤", (140, 160), index=11, colour=(70, 70, 80)),
        P("giver", CRANE_LIT, "仙鹤", (140, 160), index=11, colour=(250, 240, 200)),
        P("plain", LINE, None, (100, 12)),
        P("plain", SHADE, None, (100, 100)),
        P("prop", CLAW, None, (80, 40), shape="box", colour=(120, 120, 130)),
        P("plain", ROPE, None, (10, 100)),
        P("plain", FINGER, None, (14, 50)),
        P("giver", BEAR, "小熊", (90, 90), index=8, colour=(170, 110, 60)),
        P("label", ARROW_L, "左", (100, 80), colour=(90, 150, 220)),
        P("label", ARROW_R, "右", (100, 80), colour=(90, 150, 220)),
        P("prop", POSTER, "海报", (110, 140), shape="wall", colour=(220, 190, 120)),
        P("prop", BELL, "钟", (200, 220), shape="tower", colour=(170, 140, 60)),
        P("prop", HAMMER, "槌", (160, 40), shape="box", colour=(140, 90, 50)),
        P("prop", BELL_STAND, "钟楼", (120, 130), shape="arch", colour=(150, 110, 70)),
        P("prop", VIEW, "远眺", (120, 120), shape="arch", colour=(90, 140, 180)),
    ]
    out += [P("label", key, name, (90, 90), index=k)
            for k, (key, name) in enumerate(zip(SYMBOLS_0, SYMBOL_NAMES_0))]
    out += [P("label", key, name, (80, 80), index=k)
            for k, (key, name) in enumerate(zip(SYMBOLS_3, SYMBOL_NAMES_3))]
    out += [P("label", key, str(d), (40, 56), colour=(250, 250, 245)) for d, key in enumerate(DIGITS)]
    return out

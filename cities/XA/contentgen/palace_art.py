"""The pictures of Xi'an's palace area (palace.py): the knight board and its
pieces, the combination lock and its symbols, the colour grid's cell, the
pillar hall with its king and chaser, and the arena of the duel."""
import placeholders as ph

BOARD = "XA_QiPan"
CELL, SOLDIER, KNIGHT, MARKER = "XA_QiGe", "XA_Bing", "XA_Ma", "XA_MuBiao"
RULE = "XA_GuiZe"
LOCK, WHEEL = "XA_MiMaSuo", "XA_ZhuanLun"
SYMBOL_NAMES = ["甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬"]
GRID_CELL = "XA_SeGe"
HALL, PILLAR = "XA_DaDian", "XA_ShiZhu"
KING, CHASER = "XA_QinWang", "XA_ZhuiBing"
ARENA, HERO, FIGHTER, ANSWER = "XA_LeiTai", "XA_XiaKe", "XA_GaoShou", "XA_ZhaoShi"
FIGHTER_NAMES = ["慢拳", "快手", "铁拳", "太极"]


def symbol(i):
    return f"XA_FuHao_{i}"


def fighter(i):
    return f"{FIGHTER}_{i}"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("prop", BOARD, "棋盘", (100, 100), shape="box", colour=(190, 160, 110)),
           P("plain", CELL, None, (90, 76)),
           P("label", SOLDIER, "兵", (60, 60), colour=(200, 70, 60)),
           P("label", KNIGHT, "马", (60, 60), colour=(60, 110, 190)),
           P("disc", MARKER, None, (70, 70), colour=(255, 240, 60)),
           P("label", RULE, "规则", (480, 300), colour=(245, 235, 210)),
           P("prop", LOCK, "密码锁", (100, 100), shape="box", colour=(150, 120, 60)),
           P("prop", WHEEL, None, (80, 120), shape="box", colour=(120, 100, 70)),
           P("plain", GRID_CELL, None, (96, 96)),
           P("prop", HALL, "大殿", (120, 120), shape="tent", colour=(170, 60, 50)),
           P("prop", PILLAR, "石柱", (80, 200), shape="tower", colour=(170, 160, 150)),
           P("giver", KING, "秦王", (60, 96), colour=(230, 190, 60)),
           P("giver", CHASER, "荆轲", (60, 96), colour=(90, 90, 100)),
           P("prop", ARENA, "擂台", (120, 120), shape="box", colour=(160, 70, 60)),
           P("giver", HERO, "侠客", (90, 140), index=5)]
    out += [P("label", symbol(i), n, (60, 60), colour=(240, 230, 200)) for i, n in enumerate(SYMBOL_NAMES)]
    out += [P("giver", fighter(i), n, (90, 140), index=8 + i) for i, n in enumerate(FIGHTER_NAMES)]
    out.append(P("label", ANSWER, None, (180, 70), colour=(250, 220, 120)))
    return out

"""The pictures of Suzhou's games (games.py): the three doors and the
fountain; the value guess's fan and flags; the path board's twelve glyphs
(six plain, six in their correct form), the traveller and the end point;
the knobs; the box and the number wheel's digits."""
import placeholders as ph

# scene
DOOR_FAN = "SZ_ShanPu"      # the fan shop's door: panel 2
DOOR_GATE = "SZ_YuanMen"    # the garden gate: panel 5
DOOR_STUDY = "SZ_ShuFang"   # the scholar's study: panel 7
FOUNTAIN = "SZ_PenQuan"
# value guess
FAN = "SZ_TanXiangShan"
FLAG_LOW = "SZ_PianDi"      # sprite 0: the guess was below the value
FLAG_HIGH = "SZ_PianGao"    # sprite 1: above
# path board
GLYPH_NAMES = ["梅", "兰", "竹", "菊", "松", "荷"]
GLYPHS = [f"SZ_Zi_{d}" for d in range(6)]
GLYPHS_RIGHT = [f"SZ_Zi_{d}_Dui" for d in range(6)]
CELL_MARK = "SZ_GeXuan"
CELL_RIGHT = "SZ_GeDui"
TRAVELLER = "SZ_XingRen"
END_POINT = "SZ_XiuLou"
# knobs
KNOB = "SZ_XuanNiu"
POINTER = "SZ_ZhiZhen"
LIGHT_RIGHT = "SZ_DengDui"
LIGHT_WRONG = "SZ_DengCuo"
# box and wheels
BOX_CLOSED = "SZ_XiangZi"
BOX_OPEN = "SZ_XiangZi_Kai"
DIGITS = [f"SZ_ShuZi_{d}" for d in range(10)]


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("prop", DOOR_FAN, "扇铺", (100, 120), shape="arch", colour=(170, 110, 70)),
        P("prop", DOOR_GATE, "园门", (100, 120), shape="arch", colour=(120, 120, 130)),
        P("prop", DOOR_STUDY, "书房", (100, 120), shape="arch", colour=(110, 90, 140)),
        P("prop", FOUNTAIN, "喷泉", (110, 90), shape="wheel", colour=(80, 160, 230)),
        P("item", FAN, "檀香扇", (160, 160), index=0, colour=(200, 150, 90)),
        P("label", FLAG_LOW, "低了", (100, 100), colour=(60, 150, 220)),
        P("label", FLAG_HIGH, "高了", (100, 100), colour=(214, 48, 49)),
        P("plain", CELL_MARK, None, (62, 62)),   # tinted by the cell's image
        P("plain", CELL_RIGHT, None, (62, 62)),
        P("giver", TRAVELLER, "行人", (50, 80), colour=(214, 48, 49)),
        P("label", END_POINT, "绣楼", (120, 80), colour=(200, 80, 120)),
        P("disc", KNOB, None, (120, 120), colour=(150, 130, 100)),
        P("label", POINTER, "↑", (80, 80), colour=(240, 230, 200)),
        P("disc", LIGHT_RIGHT, None, (30, 30), colour=(40, 180, 80)),
        P("disc", LIGHT_WRONG, None, (30, 30), colour=(214, 48, 49)),
        P("prop", BOX_CLOSED, "箱子", (200, 160), shape="box", colour=(150, 100, 50)),
        P("prop", BOX_OPEN, "打开的箱子", (200, 160), shape="box", colour=(230, 190, 60)),
    ]
    out += [P("label", key, name, (62, 62), colour=(235, 225, 200))
            for key, name in zip(GLYPHS, GLYPH_NAMES)]
    out += [P("label", key, name, (62, 62), colour=(250, 215, 90))
            for key, name in zip(GLYPHS_RIGHT, GLYPH_NAMES)]
    out += [P("label", key, str(d), (100, 120), colour=(245, 240, 225))
            for d, key in enumerate(DIGITS)]
    return out

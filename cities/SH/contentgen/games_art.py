"""The pictures of Shanghai's games (games.py): the dial figures, the keys,
the boxes and their right look, the bubbles by size, the drop and the
walls, the window's panes, the openers of the two close-up panels."""
import placeholders as ph

FIGURES = [f"SH_ShuZi_{d}" for d in range(10)]
DIAL_BLANK = "SH_ZhuanPan"
BOXES = [f"SH_HeZi_{k}" for k in range(6)]
BOX_COLOURS = [(230, 90, 70), (240, 180, 40), (90, 180, 90), (70, 140, 220), (170, 90, 200),
               (90, 200, 200)]
BOX_RIGHT = "SH_HeZi_Dui"
BUBBLES = [f"SH_PaoPao_{s}" for s in range(5)]
DROP = "SH_ShuiDi"
WALL = "SH_Qiang"
PANE = "SH_ChuangGe"
BOX_DOOR = "SH_GuiTai"
WINDOW = "SH_DaChuang"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("label", key, str(d), (80, 100), colour=(245, 240, 225))
           for d, key in enumerate(FIGURES)]
    out += [
        P("label", DIAL_BLANK, "?", (80, 100), colour=(200, 200, 200)),
        P("label", BOX_RIGHT, "对", (90, 90), colour=(60, 190, 80)),
        P("plain", DROP, None, (20, 20)),
        P("plain", WALL, None, (20, 20)),
        P("label", PANE, "窗", (90, 90), colour=(190, 220, 240)),
        P("prop", BOX_DOOR, "柜台", (110, 100), shape="box", colour=(150, 100, 70)),
        P("prop", WINDOW, "大窗", (110, 120), shape="wall", colour=(150, 180, 200)),
    ]
    out += [P("label", key, f"盒{k + 1}", (90, 90), colour=c)
            for k, (key, c) in enumerate(zip(BOXES, BOX_COLOURS))]
    out += [P("disc", key, None, (40 + 15 * s, 40 + 15 * s),
              colour=(220 - 30 * s, 230 - 20 * s, 250)) if s else P("ring", key, None, (40, 40))
            for s, key in enumerate(BUBBLES)]
    return out

"""The placeholder pictures of the rice terraces' fields (fields.py): the
haystack row's cells with their numbers and the selection ring, the stone
ring's entry, its six stones, their numbered places and the free centre."""
import placeholders as ph

CELLS = 17
CELL_GROUND = [f"TT_LSHY_Ge_{k}" for k in range(CELLS)]  # numbered, under each cell
CELL_GLOW = "TT_LSHY_GeLiang"      # the cell's own (tappable) look
SELECT_RING = "TT_LSHY_XuanZhong"  # a picked haystack's mark
RING_ENTRY = "TT_GHS_ShiHuan"
STONES = [f"TT_GHS_Shi_{k}" for k in range(6)]
PLACES = [f"TT_GHS_Wei_{k}" for k in range(6)]
CENTRE = "TT_GHS_Zhong"


def pictures(localization):
    P = ph.Picture
    out = [P("label", key, str(k), (50, 60), colour=(150, 175, 90))
           for k, key in enumerate(CELL_GROUND)]
    out += [
        P("disc", CELL_GLOW, None, (50, 60), colour=(250, 240, 150)),
        P("ring", SELECT_RING, None, (100, 100)),
        P("prop", RING_ENTRY, "石环", (140, 100), shape="wheel", colour=(150, 150, 140)),
        P("disc", CENTRE, None, (90, 90), colour=(120, 110, 100)),
    ]
    stone_colours = [(214, 48, 49), (30, 90, 200), (250, 200, 30), (30, 150, 70), (140, 60, 190),
                     (245, 125, 20)]
    # Stone k and its home place carry the same number.
    out += [P("label", key, str(k + 1), (90, 90), colour=c)
            for k, (key, c) in enumerate(zip(STONES, stone_colours))]
    out += [P("label", key, str(k + 1), (100, 100), colour=(215, 205, 185))
            for k, key in enumerate(PLACES)]
    return out

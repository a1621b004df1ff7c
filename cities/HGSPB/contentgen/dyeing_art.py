"""The pictures of Huangguoshu waterfall's dyeing (dyeing.py): the fire pit and
the dye house in the scene, the parts of the fire panel and of the wax panel."""
import placeholders as ph

SIZE = (100, 100)

# scene
FIRE_PIT = "HGSPB_YH_HuoPen"        # the fire pit that opens the fire panel
DYE_HOUSE = "HGSPB_ASLR_LaRanFang"  # the dye house that opens the wax panel
# fire panel
WOOD = "HGSPB_YH_ChaiHuo"           # a fire's wood, its button
FLAME = "HGSPB_YH_HuoYan"           # its flame, scaled by the fire's size
THERMO = "HGSPB_YH_WenDuJi"         # the thermometer
BAR = "HGSPB_YH_WenDuTiao"          # its red bar
# wax panel: one piece picture and one outline picture per pattern
PATTERNS = ["花", "鸟", "鱼"]
PIECES = ["HGSPB_ASLR_Hua", "HGSPB_ASLR_Niao", "HGSPB_ASLR_Yu"]
OUTLINES = ["HGSPB_ASLR_HuaKuang", "HGSPB_ASLR_NiaoKuang", "HGSPB_ASLR_YuKuang"]
CLOTH = "HGSPB_ASLR_Bu"             # the finished cloth (phone)
PIECE_COLOURS = [(200, 70, 90), (60, 110, 190), (40, 150, 140)]


def pictures(localization):
    P = ph.Picture
    out = [
        P("prop", FIRE_PIT, "火盆", (120, 100), shape="hole", colour=(150, 70, 40)),
        P("prop", DYE_HOUSE, "蜡染坊", (160, 140), shape="tent", colour=(50, 80, 150)),
        P("prop", WOOD, "柴", SIZE, shape="box", colour=(120, 80, 50)),
        P("disc", FLAME, None, (200, 200), colour=(250, 130, 30)),
        P("prop", THERMO, None, (60, 280), shape="box", colour=(230, 230, 235)),
        P("prop", BAR, None, (30, 100), shape="box", colour=(220, 40, 30)),
        P("prop", CLOTH, "蜡染布", (260, 120), shape="wall", colour=(40, 70, 150)),
    ]
    for name, piece, outline, colour in zip(PATTERNS, PIECES, OUTLINES, PIECE_COLOURS):
        out.append(P("prop", piece, name, (160, 160), shape="box", colour=colour))
        out.append(P("prop", outline, name, (80, 80), shape="box", colour=ph.muted(colour)))
    return out

"""The pictures of Tianjin's own objects (every area's, beyond the
framework's products, souvenirs, task items and givers): the escort's
looks and the shop, the leaflet people's bubbles and the leaflet stack,
the mask wall, the crosstalk bubbles, stage and flower, the counting
show's figures and number bubbles, the digit lock's box, wheels and
window, the tile picture and its window, the dogs and the floorboard."""
import placeholders as ph

P = ph.Picture

# street: the escort (slot 1)
FZ_LOOKS = ["TJ_FZ_Walk", "TJ_FZ_Carry", "TJ_FZ_Rest", "TJ_FZ_Spare", "TJ_FZ_Drink"]
_FZ_LOOK_NAMES = ["老伴", "拎包", "歇脚", "老伴", "喝水"]
FZ_SHOP = "TJ_FZ_Shop"
FZ_HELPER = "TJ_FZ_Helper"
# street: the leaflets (slot 5); the bubbles of person k, by choice
JSP_STACK = "TJ_JSP_Stack"
JSP_CHOICES = [["5小时", "7小时", "3小时"], ["3小时", "7小时", "4小时"], ["5小时", "4小时", "7小时"]]
JSP_BUBBLES = [[f"TJ_JSP_Choice_{k}_{c}" for c in range(3)] for k in range(3)]
# street: the masks (slot 6) on the wall
CBMZ_WALL = "TJ_CBMZ_Wall"
CBMZ_MASKS = [f"TJ_CBMZ_Mask_{k}" for k in range(4)]
_MASK_COLOURS = [(214, 48, 49), (45, 45, 60), (250, 200, 30), (30, 150, 70)]
# shows: the crosstalk order (slot 4); each carrier's four bubbles
XH_STAGE = "TJ_XH_Stage"
XH_POSTER = "TJ_XH_Poster"
XH_LABELS = [["逗", "学", "唱", "说"], ["说", "学", "逗", "唱"]]
XH_BUBBLES = [[f"TJ_XH_Bubble_{c}_{k}" for k in range(4)] for c in range(2)]
XH_CURTAIN = "TJ_XH_Curtain"
# shows: the counting show (slot 7)
PYXR_STAGE = "TJ_PYXR_Stage"
PYXR_POSTER = "TJ_PYXR_Poster"
PYXR_BOX = "TJ_PYXR_TicketBox"
PYXR_BUBBLE = "TJ_PYXR_Bubble"
PYXR_FIGURES = ["TJ_PYXR_Rabbit", "TJ_PYXR_Bunny", "TJ_PYXR_Sheep", "TJ_PYXR_Doe"]
_FIGURE_NAMES = ["兔", "小兔", "羊", "母兔"]
PYXR_BOW = "TJ_PYXR_Bow"
# games: the digit lock (slot 9)
SZ_BOX = "TJ_SZ_Box"
SZ_DIGITS = [f"TJ_SZ_Digit_{d}" for d in range(10)]
SZ_MIC = "TJ_SZ_Mic"
SZ_SINGER = "TJ_SZ_Singer"
SZ_SINGER_MIC = "TJ_SZ_SingerMic"
SZ_CROWD = "TJ_SZ_Crowd"
SZ_CLOSE = "TJ_SZ_Closed"
# games: the tile puzzle (slot 11)
EH_FRAME = "TJ_EH_Frame"
EH_PICTURE = "TJ_EH_Picture"
EH_PICTURE_SHINE = "TJ_EH_PictureShine"
EH_LAMP = "TJ_EH_Lamp"
EH_LAMP_SHINE = "TJ_EH_LampShine"
EH_TILES = [f"TJ_EH_Tile_{i}" for i in range(16)]
EH_LIGHT_OFF = "TJ_EH_LightOff"
EH_LIGHT_ON = "TJ_EH_LightOn"
EH_VISITORS = "TJ_EH_Visitors"
EH_CLOSED = "TJ_EH_Closed"
# games: the dogs (slot 8) and the floorboard (slot 14)
DOGS = ["TJ_GMLWO_Dog_0", "TJ_GMLWO_Dog_1"]
FLOOR = "TJ_SJYSK_Floor"
HOLE = "TJ_SJYSK_Hole"
# the windows' bodies
WINDOW = "TJ_Window"


def pictures(localization):
    """Every picture of Tianjin's own objects."""
    del localization
    out = [P("giver", key, name, (100, 160), index=1 + k)
           for k, (key, name) in enumerate(zip(FZ_LOOKS, _FZ_LOOK_NAMES))]
    out += [
        P("prop", FZ_SHOP, "小卖部", (140, 120), shape="tent", colour=(200, 90, 60)),
        P("passerby", FZ_HELPER, None, (90, 140)),
        P("prop", JSP_STACK, "传单", (90, 60), shape="box", colour=(240, 240, 230)),
        P("prop", CBMZ_WALL, "脸谱墙", (420, 120), shape="wall", colour=(170, 60, 50)),
        P("prop", XH_STAGE, "相声", (320, 90), shape="arch", colour=(150, 40, 40)),
        P("label", XH_POSTER, "相声", (100, 120), colour=(214, 48, 49)),
        P("prop", XH_CURTAIN, "散场", (100, 80), shape="wall", colour=(150, 40, 40)),
        P("prop", PYXR_STAGE, "舞台", (400, 160), shape="arch", colour=(120, 80, 160)),
        P("label", PYXR_POSTER, "数一数", (100, 120), colour=(140, 60, 190)),
        P("prop", PYXR_BOX, "售票", (90, 90), shape="box", colour=(200, 150, 60)),
        P("disc", PYXR_BUBBLE, None, (100, 100), colour=(255, 250, 230)),
        P("prop", PYXR_BOW, "谢幕", (100, 80), shape="wall", colour=(120, 80, 160)),
        P("prop", SZ_BOX, "箱子", (110, 90), shape="box", colour=(120, 80, 40)),
        P("prop", SZ_MIC, "话筒", (40, 90), shape="tower", colour=(60, 60, 70)),
        P("giver", SZ_SINGER, "歌手", (100, 160), index=9),
        P("giver", SZ_SINGER_MIC, "歌手", (100, 160), index=10),
        P("passerby", SZ_CROWD, None, (90, 140)),
        P("prop", SZ_CLOSE, "谢幕", (100, 80), shape="wall", colour=(60, 60, 70)),
        P("prop", EH_FRAME, "年画", (120, 120), shape="wall", colour=(200, 160, 80)),
        P("label", EH_PICTURE, "年画", (200, 160), colour=(150, 120, 90)),
        P("label", EH_PICTURE_SHINE, "年画", (200, 160), colour=(230, 60, 50)),
        P("disc", EH_LAMP, None, (60, 60), colour=(120, 110, 90)),
        P("disc", EH_LAMP_SHINE, None, (60, 60), colour=(255, 220, 80)),
        P("disc", EH_LIGHT_OFF, None, (80, 80), colour=(90, 90, 90)),
        P("disc", EH_LIGHT_ON, None, (80, 80), colour=(255, 230, 90)),
        P("passerby", EH_VISITORS, None, (90, 140)),
        P("prop", EH_CLOSED, "展毕", (100, 80), shape="wall", colour=(200, 160, 80)),
        P("item", DOGS[0], "小狗", (100, 80), index=0, colour=(220, 170, 40)),
        P("item", DOGS[1], "福狗", (100, 80), index=1, colour=(214, 48, 49)),
        P("prop", FLOOR, "地板", (140, 50), shape="box", colour=(160, 110, 60)),
        P("prop", HOLE, None, (140, 60), shape="hole", colour=(60, 40, 30)),
        P("panel", WINDOW, None, (100, 100), colour=(245, 235, 210)),
    ]
    for k, row in enumerate(JSP_CHOICES):
        out += [P("label", JSP_BUBBLES[k][c], text, (120, 80), colour=(90, 180, 245))
                for c, text in enumerate(row)]
    out += [P("label", key, None, (100, 100), colour=c) for key, c in zip(CBMZ_MASKS, _MASK_COLOURS)]
    for c, row in enumerate(XH_LABELS):
        out += [P("label", XH_BUBBLES[c][k], text, (100, 80), colour=(245, 125, 20))
                for k, text in enumerate(row)]
    out += [P("item", key, name, (60, 60), index=k)
            for k, (key, name) in enumerate(zip(PYXR_FIGURES, _FIGURE_NAMES))]
    out += [P("label", SZ_DIGITS[d], str(d), (80, 100), colour=(45, 45, 60)) for d in range(10)]
    # The picture cut into a 4 x 4 grid; the number in a corner shows the turn.
    out += [P("label", key, str(i + 1), (100, 100), index=i) for i, key in enumerate(EH_TILES)]
    return out

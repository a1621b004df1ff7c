"""The pictures of the rice terraces' games area (games.py): the ball-throw
tower and its panel's men, ball and aim line, the drawing board and the
one-stroke figure's points, lines and candidate markers, and the porter's
carrying pole."""
import placeholders as ph

# scene
TOWER = "TT_XiuQiuLou"        # opens the ball-throw panel
BOARD = "TT_HuaBan"           # the drawing board that opens the one-stroke panel
POLE_ON_BACK = "TT_BianDan_Bei"  # the pole on the porter's back (item 0 of slot 10)
POLE = "TT_BianDan"           # the pole with its baskets, once noticed
# ball-throw panel
MAN = "TT_AGe"
RIGHT_MAN = "TT_AGe_HongHua"  # the man with the red flower
BALL = "TT_XiuQiu"
AIM = "TT_MiaoZhun"
# one-stroke panel
DOT = "TT_Dian"
START = "TT_QiDian"
VISITED = "TT_YiZou"
STROKE = "TT_BiHua"
GUIDE = "TT_XuXian"
MARKERS = ["TT_HouXuan_1", "TT_HouXuan_2", "TT_HouXuan_3", "TT_HouXuan_4"]
_MARKER_COLOURS = [(250, 200, 30), (90, 180, 245), (150, 205, 40), (230, 70, 160)]


def pictures(localization):
    """Every picture of the games area."""
    del localization
    P = ph.Picture
    out = [
        P("prop", TOWER, "绣球楼", (120, 140), shape="tower", colour=(200, 80, 60)),
        P("prop", BOARD, "画板", (110, 110), shape="wall", colour=(200, 170, 110)),
        P("prop", POLE_ON_BACK, "扁担", (40, 100), shape="box", colour=(150, 100, 50)),
        P("prop", POLE, "扁担", (140, 60), shape="box", colour=(150, 100, 50)),
        P("giver", MAN, "阿哥", (90, 140), index=2),
        P("giver", RIGHT_MAN, "红花阿哥", (90, 140), index=0, colour=(214, 48, 49)),
        P("disc", BALL, None, (60, 60), colour=(230, 60, 60)),
        P("plain", AIM, None, (20, 20)),
        P("disc", DOT, None, (30, 30), colour=(90, 70, 50)),
        P("label", START, "起", (60, 60), colour=(30, 150, 70)),
        P("disc", VISITED, None, (40, 40), colour=(214, 48, 49)),
        P("plain", STROKE, None, (20, 20)),
        P("plain", GUIDE, None, (20, 20)),
    ]
    # The n-th point offered wears marker n: a numbered board of its own colour.
    out += [P("label", key, str(n + 1), (70, 70), colour=c)
            for n, (key, c) in enumerate(zip(MARKERS, _MARKER_COLOURS))]
    return out

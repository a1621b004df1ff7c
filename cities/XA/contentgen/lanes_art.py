"""The pictures of Xi'an's lanes (lanes.py): the rhyme's people and choice
bubbles, the luck draw and its balls, the mountain and the figure."""
import placeholders as ph

PEOPLE_NAMES = ["张先生", "李阿姨", "王大爷", "赵小哥", "钱婶", "孙老板"]
BUBBLE, CHOSEN = "XA_XuanPao", "XA_XuanZhong"
DRAW = "XA_QianTong"
BALL_NAMES = ["金球", "红球", "蓝球", "绿球", "白球"]
MOUNTAIN, FIGURE = "XA_HuaShan", "XA_SanShengMu"


def person(i):
    return f"XA_NianRen_{i}"


def head(i):
    return f"XA_NianRenTou_{i}"


def ball(i):
    return f"XA_Qiu_{i}"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("label", BUBBLE, None, (90, 70), colour=(240, 240, 250)),
           P("label", CHOSEN, "选", (40, 40), colour=(230, 80, 60)),
           P("prop", DRAW, "签筒", (90, 120), shape="tower", colour=(160, 100, 50)),
           P("prop", MOUNTAIN, "华山", (200, 140), shape="tent", colour=(110, 130, 110)),
           P("giver", FIGURE, "三圣母", (80, 130), colour=(230, 200, 220))]
    out += [P("giver", person(i), n, (80, 130), index=i) for i, n in enumerate(PEOPLE_NAMES)]
    out += [P("head", head(i), n, (60, 60), index=i) for i, n in enumerate(PEOPLE_NAMES)]
    out += [P("disc", ball(i), None, (40, 40), colour=c)
            for i, c in enumerate([(240, 200, 40), (220, 60, 50), (60, 100, 220), (60, 180, 80),
                                   (240, 240, 240)])]
    return out

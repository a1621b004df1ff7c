"""Pictures of Harbin's tasks a area (tasks_a.py): the number grid's door,
tiles and pillar, the growing flower, the paper-cut pairs and the picture
swap with its openers."""
import placeholders as ph

SIZE = (100, 100)

DOOR, DOOR_OPEN = "HRB_MoFangMen", "HRB_MoFangMenKai"
PILLAR, RESULT, LINE_GLOW = "HRB_ZhuZi", "HRB_MoFangFu", "HRB_MoFangGuang"
NUMBERS = [f"HRB_Shu_{n}" for n in range(1, 10)]
FLOWER_TAP = "HRB_HuaPen"
FLOWER = [f"HRB_Hua_{n}" for n in range(5)]  # four stages, then the bloom
XINCHUN, XDMT, COVER = "HRB_XinChunMen", "HRB_XiaoDianMen", "HRB_ZheDang"
PAPER_BUTTON, PAPER_BACK = "HRB_JianZhiAnNiu", "HRB_JianZhiDi"
PAPER_CUTS = [f"HRB_JianZhi_{n}" for n in range(10)]
PIECES = [f"HRB_MenTu_{n}" for n in range(9)]
SELECT = "HRB_XuanZhong"

FLOWER_NAMES = ["芽", "叶", "苞", "蕾", "七彩花"]
PAPER_NAMES = ["福", "春", "喜", "龙", "鱼", "花", "鸟", "灯", "雪", "梅"]
PAPER_COLOURS = [(200, 40, 40), (220, 80, 40), (190, 30, 70), (170, 40, 40), (210, 60, 60),
                 (230, 50, 90), (180, 60, 30), (200, 90, 30), (160, 30, 50), (220, 40, 60)]


def pictures(localization):
    P = ph.Picture
    out = [
        P("prop", DOOR, "魔方屋", (120, 160), shape="arch", colour=(120, 90, 70)),
        P("prop", DOOR_OPEN, "门开了", (120, 160), shape="hole", colour=(90, 70, 60)),
        P("label", PILLAR, "柱", (160, 260), colour=(170, 150, 130)),
        P("label", RESULT, "福", (200, 200), colour=(220, 60, 50)),
        P("plain", LINE_GLOW, None, SIZE),
        P("prop", FLOWER_TAP, "花盆", (100, 100), shape="box", colour=(150, 100, 60)),
        P("prop", XINCHUN, "新春窗", (140, 140), shape="arch", colour=(200, 60, 50)),
        P("prop", XDMT, "小店", (140, 140), shape="box", colour=(120, 110, 150)),
        P("plain", COVER, None, (140, 100)),
        P("label", PAPER_BUTTON, "剪纸", (240, 90), colour=(210, 60, 50)),
        P("plain", PAPER_BACK, None, SIZE),
        P("ring", SELECT, None, SIZE),
    ]
    out += [P("label", key, str(n + 1), SIZE, index=n, colour=(240, 235, 220))
            for n, key in enumerate(NUMBERS)]
    out += [P("label", key, name, SIZE, index=n, colour=(90 + 40 * n, 170, 90))
            for n, (key, name) in enumerate(zip(FLOWER, FLOWER_NAMES))]
    out += [P("label", key, name, SIZE, colour=c)
            for key, name, c in zip(PAPER_CUTS, PAPER_NAMES, PAPER_COLOURS)]
    out += [P("label", key, str(n + 1), SIZE, index=n, colour=(150, 170, 210))
            for n, key in enumerate(PIECES)]
    return out

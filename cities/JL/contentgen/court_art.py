"""The pictures of Jilin's court (court.py): the palace gate and the
courthouse in the scene, the court ladies' two looks and their place
marks, the courtroom's choice bubble, evidence pages, clue pictures and
clue marks."""
import placeholders as ph

GATE = "JL_GongMen"
COURTHOUSE = "JL_FaTing"
LADY = ["JL_NiangNiang_Ji", "JL_NiangNiang_Ou"]  # odd places, even places
PLACE = "JL_WeiZhi"
CHOICE_BUBBLE = "JL_XuanZePaoPao"
EVIDENCE_BUTTON = "JL_ZhengJu"
PAGE = "JL_ZhengJuYe"
CLUE_MARK = "JL_XianSuoQuan"
PAGES = 3
CLUES_A_PAGE = 4
# What each clue area shows; 3, 4 and 5 are not clues.
CLUE_NAMES = ["脚印", "刀痕", "血迹", "落叶", "石子", "纸屑", "衣角", "指纹", "泥土", "发丝", "扣子", "烟灰"]


def clue(i):
    return f"JL_XianSuo_{i}"


def choice(i):
    return f"JL_XuanZe_{i}"


def tab(p):
    return f"JL_YeQian_{p}"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("prop", GATE, "宫门", (120, 160), shape="arch", colour=(190, 70, 60)),
           P("prop", COURTHOUSE, "县衙", (140, 160), shape="tent", colour=(150, 110, 80)),
           P("giver", LADY[0], "娘娘", (70, 140), index=7),
           P("giver", LADY[1], "娘娘", (70, 140), index=4),
           P("disc", PLACE, None, (40, 16), colour=(200, 170, 90)),
           P("label", CHOICE_BUBBLE, None, (520, 120), colour=(250, 250, 240)),
           P("label", EVIDENCE_BUTTON, "查看证据", (180, 70), colour=(240, 210, 120)),
           P("panel", PAGE, None, (560, 400), colour=(235, 225, 205)),
           P("ring", CLUE_MARK, None, (110, 110))]
    out += [P("label", clue(i), n, (100, 100), colour=(200, 190, 170))
            for i, n in enumerate(CLUE_NAMES)]
    out += [P("label", choice(i), f"{i + 1}号是真凶", (150, 80), colour=(250, 230, 200))
            for i in range(3)]
    out += [P("label", tab(p), f"第{p + 1}页", (120, 56), colour=(230, 220, 190))
            for p in range(PAGES)]
    return out

"""The pictures of Lhasa's puzzle tasks (puzzles.py): the windows' four
pictures and their marker and lines, the words in their two looks, the
lights and the tents' doors."""
import placeholders as ph

WINDOW = "LS_ChuangHu"
WINDOW_PICTURES = [f"LS_Hua_{k}" for k in range(4)]
WINDOW_NAMES = ["雪山", "经幡", "牦牛", "布达拉宫"]
MARKER = "LS_DuiHao"
LINES = [f"LS_JuZi_{k}" for k in range(4)]
LINE_NAMES = ["一", "二", "三", "四"]
WORDS = ["扎", "西", "德", "勒"]
WORD_NORMAL = [f"LS_Zi_{k}" for k in range(4)]
WORD_SELECTED = [f"LS_Zi_{k}_Xuan" for k in range(4)]
LIGHT = "LS_TianZhu"
DOOR = "LS_ZhangPengMen"
TENT = "LS_ZhangPeng"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("prop", WINDOW, "窗", (100, 120), shape="arch", colour=(150, 90, 60)),
           P("label", MARKER, "✓", (40, 40), colour=(60, 180, 80)),
           P("item", LIGHT, "天珠", (60, 60), index=0, colour=(240, 200, 60)),
           P("prop", DOOR, "门帘", (100, 110), shape="box", colour=(200, 60, 60)),
           P("prop", TENT, "帐篷", (140, 120), shape="tent", colour=(230, 230, 230))]
    out += [P("label", key, name, (90, 90), colour=(200, 220, 240))
            for key, name in zip(WINDOW_PICTURES, WINDOW_NAMES)]
    out += [P("label", key, name, (60, 40), colour=(240, 230, 200))
            for key, name in zip(LINES, LINE_NAMES)]
    out += [P("label", key, w, (70, 70), colour=(230, 210, 160)) for key, w in zip(WORD_NORMAL, WORDS)]
    out += [P("label", key, w, (70, 70), colour=(250, 190, 40)) for key, w in zip(WORD_SELECTED, WORDS)]
    return out

"""The pictures of Shanghai's place tasks (place.py): the woman, the lamp,
its device, switch and signals, the answer bubbles, the draw's looks and
figures, the found persons, the note with the phone number."""
import placeholders as ph

from . import config

WOMAN = "SH_NvPengYou"
LAMP = "SH_Deng"
DEVICE = "SH_ShouYinJi"
SWITCH = "SH_KaiGuan"
SIGNALS = [f"SH_XinHao_{k}" for k in range(6)]  # by item index; 0 unused
SIGNAL_COLOURS = [(200, 200, 200), (230, 70, 60), (250, 190, 40), (70, 170, 80),
                  (60, 120, 220), (170, 80, 200)]
ANSWERS = {  # (asker, answer) -> text; answer 0 is right for askers 0 and 2, 1 for asker 1
    (0, 0): "东方明珠", (0, 1): "金茂大厦",
    (1, 0): "黄浦江", (1, 1): "苏州河",
    (2, 0): "小笼包", (2, 1): "煎饼果子",
}
QUESTIONS = ["上海最早的电视塔？", "外滩边是哪条江？", "南翔的名点是？"]
RIGHT = [0, 0, 0]
OPENED = "SH_KaiHe"
FIGURES = ["SH_RenXiang_0", "SH_RenXiang_1", "SH_RenXiang_2"]
DOUBLE = "SH_ShuangRen"
PERSON = "SH_RenWu"
NOTE = "SH_BianQian"


def answer_key(asker, answer):
    return f"SH_DaAn_{asker}_{answer}"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("giver", WOMAN, "女朋友", (100, 160), colour=(230, 120, 150)),
        P("label", LAMP, "灯", (80, 80), colour=(200, 200, 200)),
        P("prop", DEVICE, "唱机", (90, 80), shape="box", colour=(120, 90, 60)),
        P("prop", SWITCH, "开关", (70, 70), shape="box", colour=(90, 90, 100)),
        P("label", OPENED, "开", (80, 80), colour=(240, 230, 200)),
        P("label", DOUBLE, "双人像", (70, 70), colour=(230, 60, 60)),
        P("giver", PERSON, "路人", (70, 110), colour=(120, 150, 200)),
        P("label", NOTE, config.NUMBER, (160, 60), colour=(250, 245, 200)),
    ]
    out += [P("label", key, str(k), (80, 80), colour=c)
            for k, (key, c) in enumerate(zip(SIGNALS, SIGNAL_COLOURS))]
    out += [P("label", answer_key(a, b), text, (90, 60), colour=(245, 240, 220))
            for (a, b), text in ANSWERS.items()]
    out += [P("label", key, f"人像{k + 1}", (70, 70), colour=(150, 160, 190))
            for k, key in enumerate(FIGURES)]
    return out

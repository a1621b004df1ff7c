"""The pictures of Yunnan's place tasks (finds.py): the homework answer
bubble and its answers, the sliders' track stops and the clay pots."""
import placeholders as ph

ANSWER_BUBBLE = "YN_DaAnPaoPao"
ANSWER_NAMES = ["小明", "小刚", "小红"]
ANSWERS = [f"YN_DaAn_{k}" for k in range(len(ANSWER_NAMES))]
STOP = "YN_HuaGui"
POT = "YN_ShaGuo"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("plain", ANSWER_BUBBLE, None, (320, 110)),
        P("disc", STOP, None, (24, 24), colour=(120, 100, 80)),
        P("prop", POT, "砂锅", (90, 80), shape="box", colour=(150, 90, 60)),
    ]
    out += [P("label", key, name, (90, 70), colour=(250, 230, 200))
            for key, name in zip(ANSWERS, ANSWER_NAMES)]
    return out

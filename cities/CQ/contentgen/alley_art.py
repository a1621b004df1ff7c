"""The pictures of Chongqing's alley (alley.py): the wandering figure and the
chase panel's runner, chaser and floor; the fires and their counter; the
children, their walking looks and the hole."""
import placeholders as ph

FIGURE = "CQ_ShenMiRen"
RUNNER, CHASER, CHASER_CHANGED = "CQ_PaoPaoXiaoGe", "CQ_GuaiWu", "CQ_GuaiWuBian"
RECEDER = "CQ_YuanChu"
FLOOR, RUN_BUTTON = "CQ_DiMian", "CQ_PaoAnNiu"
COUNTER = "CQ_HuoMiaoShu"
HOLE = "CQ_DongKou"
CHILD_NAMES = ["小明", "小红", "小刚", "小丽"]


def child(i, walking=False):
    return f"CQ_HaiZi{'Zou' if walking else ''}_{i}"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("giver", FIGURE, "神秘人", (90, 140), colour=(90, 90, 110)),
           P("giver", RUNNER, "小哥", (90, 140), index=4),
           P("giver", CHASER, "怪物", (110, 150), colour=(100, 60, 130)),
           P("giver", CHASER_CHANGED, "变身", (110, 150), colour=(230, 200, 90)),
           P("giver", RECEDER, "远处", (60, 100), colour=(150, 150, 170)),
           P("prop", FLOOR, None, (240, 40), shape="wall", colour=(120, 110, 100)),
           P("label", RUN_BUTTON, "快跑", (200, 90), colour=(240, 120, 60)),
           P("label", COUNTER, None, (240, 70), colour=(250, 230, 200)),
           P("prop", HOLE, "洞口", (100, 80), shape="hole", colour=(80, 60, 40))]
    out += [P("giver", child(i), n, (50, 80), index=i) for i, n in enumerate(CHILD_NAMES)]
    out += [P("giver", child(i, True), n, (50, 80), index=i + 4) for i, n in enumerate(CHILD_NAMES)]
    return out

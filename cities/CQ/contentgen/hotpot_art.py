"""The pictures of Chongqing's hotpot area (hotpot.py): the restaurant's
window, the nine-cell hotpot with its sixteen foods, the marks and the
round markers."""
import placeholders as ph

WINDOW = "CQ_ChuangHu"
POT = "CQ_GuoGe"
HOTPOT = "CQ_HuoGuo"
TICK, CROSS = "CQ_Dui", "CQ_Cuo"
FOOD_NAMES = ["毛肚", "鸭肠", "黄喉", "肥牛", "午餐肉", "藕片", "土豆", "豆皮",
              "虾滑", "鹌鹑蛋", "黄豆芽", "冬瓜", "宽粉", "腐竹", "鸭血", "香菜丸"]
ROUND_NAMES = ["第一轮", "第二轮", "第三轮"]
FOOD_SIZE = (60, 60)


def food(f):
    return f"CQ_Cai_{f}"


def round_marker(r):
    return f"CQ_Lun_{r}"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("prop", WINDOW, "窗户", (120, 180), shape="box", colour=(150, 90, 50)),
           P("prop", POT, "锅格", (170, 170), shape="box", colour=(190, 60, 40)),
           P("disc", HOTPOT, None, (540, 540), colour=(120, 40, 30)),
           P("label", TICK, "对", (50, 50), colour=(80, 200, 90)),
           P("label", CROSS, "错", (80, 80), colour=(230, 60, 50))]
    out += [P("item", food(f), n, FOOD_SIZE, index=f) for f, n in enumerate(FOOD_NAMES)]
    out += [P("label", round_marker(r), n, (110, 44), colour=(250, 210, 90))
            for r, n in enumerate(ROUND_NAMES)]
    return out

"""The placeholder pictures of Yuchang tulou's restaurant area (restaurant.py):
the restaurant with its door, and inside the chef, the customers, a diner,
the dishes, the tables with their buttons and the kitchen hatch."""
import placeholders as ph

FACADE = "YCL_FanDian"
DOOR, DOOR_OPEN = "YCL_FanDianMen", "YCL_FanDianMenKai"
CHEF = "YCL_ChuShi"
DINER = "YCL_LaoShiKe"
HATCH = "YCL_ChuCaiKou"

# Dish i is the i-th child of the dishes' parent; its name is what the chef
# announces for it.
DISH_NAMES = ["七星鱼丸", "沙茶面", "肉片汤", "姜母鸭", "土笋冻", "海蛎煎", "佛跳墙", "芋子包"]
CUSTOMER_NAMES = ["阿公", "阿婆", "书生", "阿叔", "游客", "渔夫", "富商", "客家妹"]
TABLE_NAMES = ["一号桌", "二号桌", "三号桌"]

CHEF_SIZE = (90, 140)
CUSTOMER_SIZE = (60, 96)
DINER_SIZE = (80, 120)
DISH_SIZE = (60, 60)
TABLE_SIZE = (200, 80)
BUTTON_SIZE = (170, 60)


def dish(i):
    return f"YCL_Cai_{i}"


def customer(i):
    return f"YCL_ShiKe_{i}"


def table(k):
    return f"YCL_Zhuo_{k}"


def button(k):
    return f"YCL_ZhuoAnNiu_{k}"


def pictures(localization):
    P = ph.Picture
    out = [
        P("prop", FACADE, "客家菜馆", (260, 220), shape="tent", colour=(170, 110, 70)),
        P("prop", DOOR, "门", (100, 130), shape="arch", colour=(150, 60, 40)),
        P("prop", DOOR_OPEN, "进门", (100, 130), shape="hole", colour=(90, 50, 30)),
        P("giver", CHEF, "厨师", CHEF_SIZE, colour=(245, 245, 245)),
        P("giver", DINER, "老食客", DINER_SIZE, colour=(120, 90, 160)),
        P("prop", HATCH, "出菜口", (100, 80), shape="wall", colour=(150, 120, 90)),
    ]
    out += [P("item", dish(i), name, DISH_SIZE, index=i) for i, name in enumerate(DISH_NAMES)]
    out += [P("giver", customer(i), name, CUSTOMER_SIZE, index=i)
            for i, name in enumerate(CUSTOMER_NAMES)]
    out += [P("prop", table(k), name, TABLE_SIZE, shape="box", colour=(160, 110, 60))
            for k, name in enumerate(TABLE_NAMES)]
    out += [P("label", button(k), "送到" + name, BUTTON_SIZE, index=k)
            for k, name in enumerate(TABLE_NAMES)]
    return out

"""The placeholder pictures of Harbin's tasks b area (tasks_b.py): the four
king statues, the pigeon perched and flying, the lantern shelf's lanterns,
the snowman's nose and scarf, the baker's customer and the club back with
its owner."""
import placeholders as ph

SIZE = (100, 100)
FIGURE = (100, 160)

# King i's look is what king i - 1's riddle line describes.
KING_NAMES = ["红脸天王", "持剑天王", "点赞天王", "琵琶天王"]
KINGS = [f"HRB_King_{i}" for i in range(4)]
PIGEON, PIGEON_FLY = "HRB_GeZi", "HRB_GeZiFly"
LANTERNS = ["HRB_DengJia_0", "HRB_DengJia_1"]
SNOWMAN_PARTS = ["HRB_XueRen_Nose", "HRB_XueRen_Scarf"]
CUSTOMER, NOBODY = "HRB_GuKe", "HRB_KongWei"
CLUB_BACK = "HRB_BangZi"


def pictures(localization):
    P = ph.Picture
    out = [P("giver", key, name, FIGURE, index=9 + i) for i, (key, name)
           in enumerate(zip(KINGS, KING_NAMES))]
    out += [
        P("item", PIGEON, "鸽子", SIZE, colour=(200, 200, 210)),
        P("item", PIGEON_FLY, "飞", SIZE, colour=(170, 180, 220)),
        P("item", SNOWMAN_PARTS[0], "鼻子", SIZE, colour=(240, 130, 40)),
        P("item", SNOWMAN_PARTS[1], "围巾", SIZE, colour=(200, 40, 40)),
        P("giver", CUSTOMER, "顾客", FIGURE, index=4),
        P("ring", NOBODY, None, SIZE),
        P("item", CLUB_BACK, "狼牙棒", SIZE, colour=(120, 90, 60)),
    ]
    out += [P("item", key, "冰灯", SIZE, index=k, colour=(170, 220, 250))
            for k, key in enumerate(LANTERNS)]
    return out

"""Sanya's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import cityconfig
import placeholders as ph

from . import config

CODE = "SY"
CITY_ID = config.CITY_ID
SIZE = (100, 100)          # 100 pixels make one world unit
BG_SIZE = (440, 300)       # stretched over the camera's 44 x 30 units
FIGURE = (100, 160)        # a giver stands in a 1 x 1.6 box
PASSERBY = (90, 140)

GIVER_NAMES = {0: "船长", 1: "阿婆", 2: "游客", 3: "阿哥", 4: "黎族阿妹", 5: "渔童",
               6: "护林员", 8: "小朋友", 9: "渔夫", 10: "导游", 11: "小狗", 12: "少年",
               13: "卖气球的"}
PLACE_NAMES = {7: "飞鸟", 14: "帆船"}
# Items whose name says their colour.
ITEM_COLOURS = {"红龙舟": (214, 48, 49), "蓝龙舟": (30, 90, 200), "黄龙舟": (250, 200, 30),
                "红气球": (214, 48, 49), "橙气球": (245, 125, 20), "黄气球": (250, 200, 30),
                "绿气球": (30, 150, 70), "蓝气球": (30, 90, 200), "紫气球": (140, 60, 190)}

BG = ph.background_key(CODE)
# Things of the place that take no part in a task's finding, muted.
CENSER, BOAT, POST, MOUND, AWNING = "SY_Censer", "SY_Boat", "SY_Post", "SY_Mound", "SY_Awning"
DRAGON, SPRAY, LINE, SHOVEL, SECOND = "SY_Dragon", "SY_Spray", "SY_Line", "SY_Shovel", "SY_Amei"
SLEEP, PATTERN, BIRD, BIRD_FLY = "SY_Sleep", "SY_Pattern", "SY_Bird", "SY_BirdFly"
DECOYS = ["SY_Decoy_0", "SY_Decoy_1"]
PASSER = "SY_Passerby"
# Panel looks.
PANEL, PLAIN, RING, MARK, GLOW = "SY_Panel", "SY_Plain", "SY_Ring", "SY_Mark", "SY_Glow"
DISCS = [f"SY_Disc_{n}" for n in range(1, 5)]
POLE, DANCER, STICK, FLAME = "SY_Pole", "SY_Dancer", "SY_Stick", "SY_Flame"
RIGHT, WRONG, TURNTABLE = "SY_Right", "SY_Wrong", "SY_Turntable"


_KEYS = cityconfig.Keys(CODE, config)
product, souvenir, item, giver, head = (_KEYS.product, _KEYS.souvenir, _KEYS.item, _KEYS.giver,
                                        _KEYS.head)


def pictures(localization):
    """Every picture of the city, its names read from `localization`."""
    P = ph.Picture
    out = cityconfig.task_pictures(CODE, CITY_ID, config, localization, SIZE, FIGURE, GIVER_NAMES,
                                   PLACE_NAMES, ITEM_COLOURS)
    out += [
        P("background", BG, None, BG_SIZE, index=CITY_ID),
        P("passerby", PASSER, None, PASSERBY),
        P("giver", SECOND, "阿妹", FIGURE, index=7),
        P("giver", SLEEP, "睡着了", FIGURE, index=2, colour=(120, 120, 160)),
        P("prop", CENSER, "香炉", SIZE, shape="box", colour=(150, 90, 45)),
        P("prop", BOAT, "帆船", (200, 140), shape="tent", colour=(230, 230, 240)),
        P("prop", POST, "缆桩", SIZE, shape="tower", colour=(120, 80, 50)),
        P("prop", MOUND, "沙堆", SIZE, shape="arch", colour=(230, 200, 140)),
        P("prop", AWNING, "遮阳棚", (200, 100), shape="tent", colour=(240, 120, 90)),
        P("prop", DRAGON, "龙舟赛", (200, 80), shape="wall", colour=(200, 60, 40)),
        P("prop", SPRAY, None, SIZE, shape="hole", colour=(150, 200, 240)),
        P("prop", LINE, "终点", (60, 300), shape="wall", colour=(240, 240, 240)),
        P("prop", SHOVEL, "铲子", SIZE, shape="box", colour=(200, 170, 60)),
        P("prop", PATTERN, "金纹", SIZE, shape="wheel", colour=(250, 200, 30)),
        P("prop", BIRD, "海鸥", SIZE, shape="arch", colour=(235, 235, 245)),
        P("prop", BIRD_FLY, "海鸥", (140, 80), shape="tent", colour=(235, 235, 245)),
        P("prop", DECOYS[0], "海星", SIZE, shape="wheel", colour=(245, 125, 20)),
        P("prop", DECOYS[1], "贝壳", SIZE, shape="hole", colour=(230, 70, 160)),
        P("panel", PANEL, None, SIZE, colour=(245, 235, 210)),
        P("plain", PLAIN, None, SIZE),
        P("ring", RING, None, SIZE),
        P("mark", MARK, None, (60, 60)),
        P("glow", GLOW, None, SIZE),
        P("prop", POLE, "竹竿", (40, 300), shape="wall", colour=(120, 170, 60)),
        P("giver", DANCER, "我", FIGURE, index=4),
        P("prop", STICK, None, (30, 300), shape="wall", colour=(170, 90, 60)),
        P("disc", FLAME, None, (40, 40), colour=(250, 140, 30)),
        P("disc", RIGHT, None, (50, 50), colour=(30, 150, 70)),
        P("disc", WRONG, None, (50, 50), colour=(214, 48, 49)),
        P("prop", TURNTABLE, "转盘", SIZE, shape="wheel", colour=(150, 110, 70)),
    ]
    out += [P("label", key, str(n + 1), SIZE, index=n) for n, key in enumerate(DISCS)]
    return out

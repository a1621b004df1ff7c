"""Emei's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import cityconfig
import placeholders as ph

from . import config
from . import games_art
from . import riddles_art

CODE = "EMS"
CITY_ID = config.CITY_ID
SIZE = (100, 100)          # 100 pixels make one world unit
BG_SIZE = (440, 300)       # stretched over the camera's 44 x 30 units
FIGURE = (100, 160)        # a giver stands in a 1 x 1.6 box
PASSERBY = (90, 140)

GIVER_NAMES = {0: "老和尚", 1: "轿夫", 2: "香客", 3: "小沙弥", 4: "茶师", 5: "斋堂师傅",
               6: "画师", 7: "游客", 9: "居士", 10: "老奶奶", 11: "猴子",
               12: "藏经僧", 13: "背包客", 14: "象倌"}
PLACE_NAMES = {8: "佛光"}
ITEM_COLOURS = {}

BG = ph.background_key(CODE)
PASSER = "EMS_Passerby"
# The framework's panel back, bubble marks and found glow.
PANEL, MARK, GLOW = "EMS_Panel", "EMS_Mark", "EMS_Glow"
# Things of the place that take no part in a task's finding, muted.
BRANCH, LIGHT, CUSHION, SPOT, HALL = "EMS_Branch", "EMS_Light", "EMS_Cushion", "EMS_Spot", "EMS_Hall"
CHAIR, MONKEY, SHADOW, BUBBLE, BELL, SIT = ("EMS_Chair", "EMS_Monkey", "EMS_Shadow",
                                            "EMS_Bubble", "EMS_Bell", "EMS_Sit")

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
        P("panel", PANEL, None, SIZE, colour=(240, 230, 205)),
        P("mark", MARK, None, (60, 60)),
        P("glow", GLOW, None, SIZE),
        P("prop", BRANCH, "树枝", SIZE, shape="arch", colour=(70, 130, 60)),
        P("prop", LIGHT, "佛光", (200, 200), shape="wheel", colour=(250, 215, 90)),
        P("prop", CUSHION, "蒲团", SIZE, shape="disc", colour=(200, 150, 40)),
        P("prop", SPOT, "空位", SIZE, shape="hole", colour=(150, 140, 130)),
        P("prop", HALL, "大殿", (300, 200), shape="tent", colour=(170, 60, 40)),
        P("prop", CHAIR, "滑竿轿", (200, 120), shape="box", colour=(160, 110, 50)),
        P("giver", MONKEY, "小猴", (80, 100), index=11, colour=(150, 110, 70)),
        P("disc", SHADOW, None, (80, 30), colour=(40, 40, 40)),
        P("prop", BUBBLE, "吱吱", (90, 60), colour=(250, 250, 250)),
        P("prop", BELL, "铜钟", SIZE, shape="tower", colour=(180, 140, 60)),
        P("giver", SIT, "打坐", FIGURE, index=9, colour=(190, 150, 90)),
    ]
    out += games_art.pictures()
    out += riddles_art.pictures()
    return out

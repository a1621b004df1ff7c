"""Harbin's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import cityconfig
import placeholders as ph

from . import config
from . import tasks_a_art
from . import tasks_b_art

CODE = "HRB"
CITY_ID = config.CITY_ID
SIZE = (100, 100)          # 100 pixels make one world unit
BG_SIZE = (440, 300)       # stretched over the camera's 44 x 30 units
FIGURE = (100, 160)        # a giver stands in a 1 x 1.6 box
PASSERBY = (90, 140)

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {0: "导游", 1: "老师", 2: "冰灯师傅", 3: "钓鱼大爷", 4: "面包师", 5: "剪纸奶奶", 6: "冰雕师", 7: "小朋友", 8: "游客", 9: "神父", 10: "店主", 11: "卖花姑娘", 12: "冰棍小贩", 13: "列车员", 14: "喂鸽人"}
PLACE_NAMES = {}
ITEM_COLOURS = {}

BG = ph.background_key(CODE)
PASSER = "HRB_Passerby"
# The framework's panel back, bubble marks and found glow.
PANEL, MARK, GLOW = "HRB_Panel", "HRB_Mark", "HRB_Glow"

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
        P("panel", PANEL, None, SIZE, colour=(235, 225, 200)),
        P("mark", MARK, None, (60, 60)),
        P("glow", GLOW, None, SIZE),
    ]
    out += tasks_a_art.pictures(localization)
    out += tasks_b_art.pictures(localization)
    return out

"""Inner Mongolia's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import cityconfig
import placeholders as ph

from . import config
from . import core_art
from . import games_a_art
from . import games_b_art

CODE = "NMG"
CITY_ID = config.CITY_ID
SIZE = (100, 100)          # 100 pixels make one world unit
BG_SIZE = (440, 300)       # stretched over the camera's 44 x 30 units
FIGURE = (100, 160)        # a giver stands in a 1 x 1.6 box
PASSERBY = (90, 140)

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {0: "考古学家", 2: "巫医", 3: "蒙古族姑娘", 4: "烤鱼师傅", 5: "牧羊人", 6: "驼队向导", 7: "新娘", 8: "滑沙少年", 9: "琴师", 10: "画家", 11: "马具匠", 12: "乐队队长", 13: "车夫", 14: "游客"}
PLACE_NAMES = {1: "蒙古刀"}
ITEM_COLOURS = {}

BG = ph.background_key(CODE)
PASSER = "NMG_Passerby"
# The framework's panel back, bubble marks and found glow.
PANEL, MARK, GLOW = "NMG_Panel", "NMG_Mark", "NMG_Glow"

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
    out += core_art.pictures(localization)
    out += games_a_art.pictures(localization)
    out += games_b_art.pictures(localization)
    return out

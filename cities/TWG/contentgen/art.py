"""Tengwang pavilion's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import cityconfig
import placeholders as ph

from . import config
from . import rooms_art
from . import puzzles_art

CODE = "TWG"
CITY_ID = config.CITY_ID
SIZE = (100, 100)          # 100 pixels make one world unit
BG_SIZE = (440, 300)       # stretched over the camera's 44 x 30 units
FIGURE = (100, 160)        # a giver stands in a 1 x 1.6 box
PASSERBY = (90, 140)

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {0: "守阁人", 1: "工匠", 2: "钟表匠", 3: "书法家", 4: "学士", 5: "采花姑娘", 6: "掌柜", 7: "货郎", 8: "小孩", 9: "哥哥", 10: "卖泡泡的", 11: "诗人", 12: "船夫", 13: "琴师", 14: "母亲"}
PLACE_NAMES = {}
ITEM_COLOURS = {}

BG = ph.background_key(CODE)
PASSER = "TWG_Passerby"
# The framework's panel back, bubble marks and found glow.
PANEL, MARK, GLOW = "TWG_Panel", "TWG_Mark", "TWG_Glow"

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
    out += rooms_art.pictures(localization)
    out += puzzles_art.pictures(localization)
    return out

"""Xi'an's placeholder pictures: what each one is, its key and its name.
The scene modules take their sprite keys from here and gen_city.py draws
every picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import lanes_art, market_art, palace_art

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {1: "守城兵", 2: "画师", 3: "谋士", 4: "先生", 5: "武师", 6: "庙祝", 7: "沉香",
               8: "敲钟人", 9: "守城将", 10: "面馆师傅", 11: "考古学家", 12: "僧人", 13: "皮影艺人",
               14: "泡馍师傅"}
PLACE_NAMES = {0: "棋盘"}
ITEM_COLOURS = {}

# The shared sizes, the framework's keys and pictures(), then the areas' pictures.
cityconfig.bind_art(sys.modules[__name__], "XA", config, [palace_art, lanes_art, market_art])

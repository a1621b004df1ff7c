"""Yuchang tulou's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import house_art
from . import restaurant_art
from . import courtyard_art
from . import market_art

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {0: "老宅主人", 1: "客家阿婆", 2: "转盘师傅", 3: "小孩", 4: "灯笼匠", 5: "玉器商", 6: "书生", 7: "主人家", 8: "石匠", 9: "木匠", 10: "土家姑娘", 11: "画师", 12: "夯土师傅", 13: "饭店老板", 14: "挑水人"}
PLACE_NAMES = {}
ITEM_COLOURS = {}

# The shared sizes, the framework's keys and pictures(), then the areas' pictures.
cityconfig.bind_art(sys.modules[__name__], "YCL", config, [house_art, restaurant_art, courtyard_art, market_art])

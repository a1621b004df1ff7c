"""Xinjiang's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import panels_art
from . import bazaar_art
from . import herders_art
from . import shows_art

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {0: "老奶奶", 1: "画家", 2: "灯匠", 3: "大婶", 4: "乐手", 5: "馕师傅", 6: "牧民", 7: "店主", 8: "姑娘", 9: "果农", 10: "绣娘", 11: "舞者", 12: "木偶艺人", 13: "地毯商", 14: "刀匠"}
PLACE_NAMES = {}
ITEM_COLOURS = {}

# The shared sizes, the framework's keys and pictures(), then the areas' pictures.
cityconfig.bind_art(sys.modules[__name__], "HYS", config, [panels_art, bazaar_art, herders_art, shows_art])

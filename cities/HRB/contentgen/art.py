"""Harbin's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import tasks_a_art
from . import tasks_b_art

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {0: "导游", 1: "老师", 2: "冰灯师傅", 3: "钓鱼大爷", 4: "面包师", 5: "剪纸奶奶", 6: "冰雕师", 7: "小朋友", 8: "游客", 9: "神父", 10: "店主", 11: "卖花姑娘", 12: "冰棍小贩", 13: "列车员", 14: "喂鸽人"}
PLACE_NAMES = {}
ITEM_COLOURS = {}

# The shared sizes, the framework's keys and pictures(), then the areas' pictures.
cityconfig.bind_art(sys.modules[__name__], "HRB", config, [tasks_a_art, tasks_b_art])

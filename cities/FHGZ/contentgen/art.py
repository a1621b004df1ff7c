"""Fenghuang old town's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import river_art
from . import house_art
from . import town_art

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {0: "鹦鹉", 1: "苗家姑娘", 3: "放灯阿婆", 4: "摄影师", 5: "厨娘", 6: "银匠", 7: "房东", 8: "绣娘", 9: "茶客", 10: "渔翁", 12: "游客", 13: "画家", 14: "小贩"}
PLACE_NAMES = {2: "跳岩", 11: "剑锁"}
ITEM_COLOURS = {}

# The shared sizes, the framework's keys and pictures(), then the areas' pictures.
cityconfig.bind_art(sys.modules[__name__], "FHGZ", config, [river_art, house_art, town_art])

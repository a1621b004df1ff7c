"""Tianjin's placeholder pictures: what each one is, its key and its name.
The scene modules take their sprite keys from here and gen_city.py draws
every picture listed by `pictures()`; the place's own objects come from
`props_art`.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import props_art

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {0: "奶奶", 1: "老大爷", 2: "相声迷", 3: "摊主", 4: "捧哏", 5: "店老板", 6: "戏班班主",
               7: "爸爸", 9: "主持人", 10: "麻花师傅", 11: "画师", 12: "放风筝的", 13: "炸糕师傅"}
PLACE_NAMES = {8: "小狗", 14: "地板"}
ITEM_COLOURS = {"剪刀": (45, 45, 60), "红纸": (214, 48, 49)}

# The shared sizes, the framework's keys and pictures(), then the areas' pictures.
cityconfig.bind_art(sys.modules[__name__], "TJ", config, [props_art])

"""Suzhou's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import games_art
from . import garden_art

# Every slot has a giver.
GIVER_NAMES = {0: "茶娘", 1: "园丁", 2: "扇铺掌柜", 3: "绣娘", 4: "小姑娘", 5: "守门人",
               6: "小怪主人", 7: "书生", 8: "绣庄老板", 9: "船娘", 10: "点心师傅",
               11: "阿婆", 12: "管家", 13: "画扇人", 14: "灯笼匠"}
PLACE_NAMES = {}
ITEM_COLOURS = {}

# The shared sizes, the framework's keys and pictures(), then the areas' pictures.
cityconfig.bind_art(sys.modules[__name__], "SZ", config, [garden_art, games_art])

"""Chongqing's placeholder pictures: what each one is, its key and its name.
The scene modules take their sprite keys from here and gen_city.py draws
every picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import alley_art, hotpot_art, stage_art, street_art

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {0: "火锅师傅", 1: "面馆老板", 2: "外卖小哥", 3: "守箱人", 4: "跑跑小哥", 5: "相声演员",
               6: "消防员", 7: "孩子妈妈", 8: "火锅老板娘", 9: "小面师傅", 10: "棒棒军", 11: "麻花师傅",
               12: "茶馆老板", 13: "船夫", 14: "灯会阿姨"}
PLACE_NAMES = {}
ITEM_COLOURS = {"火苗": (240, 110, 40), "毛肚": (210, 200, 170), "鸭肠": (240, 200, 190)}

# The shared sizes, the framework's keys and pictures(), then the areas' pictures.
cityconfig.bind_art(sys.modules[__name__], "CQ", config,
                    [hotpot_art, street_art, stage_art, alley_art])

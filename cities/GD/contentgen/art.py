"""Guangdong's placeholder pictures: what each one is, its key and its name.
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
GIVER_NAMES = {0: "看门人", 1: "老师", 2: "侦探", 4: "乐师", 5: "司机", 6: "船家", 7: "茶楼伙计",
               8: "醒狮师傅", 9: "凉茶铺老板", 10: "粤剧演员", 11: "花农", 12: "街坊", 13: "龙舟队长",
               14: "骑楼掌柜"}
PLACE_NAMES = {3: "八个球"}
ITEM_COLOURS = {}

cityconfig.bind_art(sys.modules[__name__], "GD", config, [props_art])

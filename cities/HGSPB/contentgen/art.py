"""Huangguoshu waterfall's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import village_art
from . import dyeing_art
from . import falls_art
from . import songs_art

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {0: "布依阿妹", 3: "蜡染师傅", 4: "小娃娃", 5: "阿婆", 6: "观鸟人", 7: "大力哥", 8: "算命先生", 10: "渔夫", 11: "花生贩", 12: "歌师", 13: "挑夫", 14: "导游"}
PLACE_NAMES = {1: "铜鼓", 2: "香水台", 9: "翠柜"}
ITEM_COLOURS = {}

# The shared sizes, the framework's keys and pictures(), then the areas' pictures.
cityconfig.bind_art(sys.modules[__name__], "HGSPB", config, [village_art, dyeing_art, falls_art, songs_art])

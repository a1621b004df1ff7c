"""Beijing's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import streets_art
from . import market_art
from . import stadium_art
from . import workshop_art

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {0: "遛鸟大爷", 1: "工艺师", 2: "胡同大妈", 3: "画师", 4: "保安", 5: "小妞妞", 6: "厨师", 7: "小伙子", 8: "售货员", 9: "跳水教练", 10: "灯笼匠", 11: "票友", 12: "田径教练", 13: "三轮车夫", 14: "游客"}
PLACE_NAMES = {}
ITEM_COLOURS = {}

# The shared sizes, the framework's keys and pictures(), then the areas' pictures.
cityconfig.bind_art(sys.modules[__name__], "BJ", config, [streets_art, market_art, stadium_art, workshop_art])

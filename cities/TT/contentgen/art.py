"""The rice terraces's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import fields_art
from . import games_art
from . import village_art
from . import festival_art

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {0: "壮族阿妹", 1: "画师", 3: "猎人", 4: "阿婆", 5: "歌王", 7: "养鸡大婶", 8: "寨老", 9: "背篓阿姐", 10: "挑夫", 11: "赶鸭人", 12: "养鸟大爷", 13: "织锦阿姐", 14: "做饭阿嫂"}
PLACE_NAMES = {2: "牛吃草", 6: "石环"}
ITEM_COLOURS = {}

# The shared sizes, the framework's keys and pictures(), then the areas' pictures.
cityconfig.bind_art(sys.modules[__name__], "TT", config, [fields_art, games_art, village_art, festival_art])

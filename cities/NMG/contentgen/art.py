"""Inner Mongolia's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import core_art
from . import games_a_art
from . import games_b_art

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {0: "考古学家", 2: "巫医", 3: "蒙古族姑娘", 4: "烤鱼师傅", 5: "牧羊人", 6: "驼队向导", 7: "新娘", 8: "滑沙少年", 9: "琴师", 10: "画家", 11: "马具匠", 12: "乐队队长", 13: "车夫", 14: "游客"}
PLACE_NAMES = {1: "蒙古刀"}
ITEM_COLOURS = {}

# The shared sizes, the framework's keys and pictures(), then the areas' pictures.
cityconfig.bind_art(sys.modules[__name__], "NMG", config, [core_art, games_a_art, games_b_art])

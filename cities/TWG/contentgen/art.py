"""Tengwang pavilion's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`; each area's own pictures come from its
`<area>_art` module.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import rooms_art
from . import puzzles_art

# Slots with a giver; a slot without one shows its place's name instead.
GIVER_NAMES = {0: "守阁人", 1: "工匠", 2: "钟表匠", 3: "书法家", 4: "学士", 5: "采花姑娘", 6: "掌柜", 7: "货郎", 8: "小孩", 9: "哥哥", 10: "卖泡泡的", 11: "诗人", 12: "船夫", 13: "琴师", 14: "母亲"}
PLACE_NAMES = {}
ITEM_COLOURS = {}

# The shared sizes, the framework's keys and pictures(), then the areas' pictures.
cityconfig.bind_art(sys.modules[__name__], "TWG", config, [rooms_art, puzzles_art])

"""Hong Kong's placeholder pictures: what each one is, its key and its name.
The scene modules take their sprite keys from here (props_art for the
props and panels) and gen_city.py draws every picture listed by
`pictures()`.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import props_art

# Slots with a giver in the scene; slot 3's giver stands in its panel.
GIVER_NAMES = {0: "茶楼伙计", 1: "玩具摊主", 2: "导演", 3: "酒保", 4: "编剧", 5: "影迷",
               6: "阿飞", 7: "小吃摊主", 8: "电工", 9: "电车司机", 10: "报童", 11: "白领",
               12: "夜市阿婆", 13: "邮差", 14: "警察"}
PLACE_NAMES = {}
ITEM_COLOURS = {"阿珠": (200, 40, 90), "女人": (180, 30, 60)}

# The shared sizes, the framework's keys and pictures(), then the props' pictures.
cityconfig.bind_art(sys.modules[__name__], "HK", config, [props_art])

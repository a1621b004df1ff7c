"""The Yellow Crane tower's placeholder pictures: what each one is, its key
and its name. The scene modules take their sprite keys from here
(props_art for the props and panels) and gen_city.py draws every picture
listed by `pictures()`.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import sys

import cityconfig

from . import config
from . import props_art

GIVER_NAMES = {0: "考古学家", 1: "工匠", 3: "道士", 4: "游客小孩", 6: "钟楼师傅", 7: "守楼人",
               8: "画家", 9: "导游", 10: "书生", 11: "茶馆老板", 12: "失主", 13: "诗人",
               14: "乐师"}
PLACE_NAMES = {2: "华容道", 5: "宝箱"}
ITEM_COLOURS = {}

cityconfig.bind_art(sys.modules[__name__], "HHL", config, [props_art])

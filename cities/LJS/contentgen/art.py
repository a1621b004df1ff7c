"""Laojun mountain's placeholder pictures: what each one is, its key and its name. The
scene modules take their sprite keys from here and gen_city.py draws every
picture listed by `pictures()`.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found. Givers have no name in the texts; theirs are below."""
import cityconfig
import placeholders as ph

from . import config
from . import swaps_art
from . import games_art

CODE = "LJS"
CITY_ID = config.CITY_ID
SIZE = (100, 100)          # 100 pixels make one world unit
BG_SIZE = (440, 300)       # stretched over the camera's 44 x 30 units
FIGURE = (100, 160)        # a giver stands in a 1 x 1.6 box
PASSERBY = (90, 140)

GIVER_NAMES = {0: "守门人", 1: "道长", 2: "老婆婆", 3: "新郎", 4: "小道童", 5: "护林员",
               6: "导游", 7: "挑夫", 8: "游客", 9: "炼丹童子", 10: "棋士", 11: "画师",
               12: "马夫", 13: "寻宝人"}
PLACE_NAMES = {14: "祥云"}
ITEM_COLOURS = {}

BG = ph.background_key(CODE)
PASSER = "LJS_Passerby"
# The framework's panel back, bubble marks and found glow.
PANEL, MARK, GLOW = "LJS_Panel", "LJS_Mark", "LJS_Glow"
# The scene's own things: the lucky cloud, the standing figures, the two
# views of which one shows per visit.
CLOUD, STAND = "LJS_CaiYun", "LJS_Stand"
VIEWS = ["LJS_YunHai", "LJS_WuSong"]
# Task items that are people stand as figures (name -> key).
PEOPLE = {name: f"LJS_Person_{i}" for i, name in enumerate(
    ["小道童", "守门大哥", "挑山工", "采药姑娘", "红衣游客", "背包客", "摄影师", "老大爷"])}

_KEYS = cityconfig.Keys(CODE, config)
product, souvenir, item, giver, head = (_KEYS.product, _KEYS.souvenir, _KEYS.item, _KEYS.giver,
                                        _KEYS.head)


def pictures(localization):
    """Every picture of the city, its names read from `localization`."""
    P = ph.Picture
    out = cityconfig.task_pictures(CODE, CITY_ID, config, localization, SIZE, FIGURE, GIVER_NAMES,
                                   PLACE_NAMES, ITEM_COLOURS)
    out += [
        P("background", BG, None, BG_SIZE, index=CITY_ID),
        P("passerby", PASSER, None, PASSERBY),
        P("panel", PANEL, None, SIZE, colour=(235, 225, 200)),
        P("mark", MARK, None, (60, 60)),
        P("glow", GLOW, None, SIZE),
        P("prop", CLOUD, "祥云", (200, 100), shape="arch", colour=(250, 215, 120)),
        P("prop", STAND, "立像", FIGURE, shape="tower", colour=(170, 160, 150)),
        P("prop", VIEWS[0], "云海", (300, 120), shape="wall", colour=(225, 230, 240)),
        P("prop", VIEWS[1], "雾凇", (300, 120), shape="wall", colour=(200, 225, 235)),
    ]
    out += swaps_art.pictures()
    out += games_art.pictures()
    out += [P("giver", key, name, FIGURE, index=i) for i, (name, key) in enumerate(PEOPLE.items())]
    return out

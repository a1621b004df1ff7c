"""The first city's placeholder pictures: what each one is, its key and its
name. The scene modules take their sprite keys from here and gen_city.py
draws every picture listed by `pictures()`.

Names come from the texts (config/LocalLizationData.json): products and
souvenirs by their display names, task items by the names shown when they
are found, the bird and the geckos by their tasks' names. Givers have no
name in the texts; theirs are below."""
import cityconfig
import placeholders as ph

from . import config

CODE = "DH"
CITY_ID = 0
SIZE = (100, 100)          # 100 pixels make one world unit
BG_SIZE = (440, 300)       # stretched over the camera's 44 x 30 units
FIGURE = (100, 160)        # a giver stands in a 1 x 1.6 box
PASSERBY = (90, 140)       # a passer-by in a 0.9 x 1.4 box
TENT_SIZE = (260, 220)     # as large as a tent's tap box
CHEST_SIZE = (140, 110)    # and the chest's

# Who gives each slot's task; the slots without a giver show their place.
GIVER_NAMES = {0: "乐师", 1: "商人", 3: "灯神", 4: "绣娘", 6: "驿丞", 7: "驼夫", 8: "僧人",
               9: "沙弥", 11: "行商", 13: "舞者"}
PLACE_NAMES = {2: "石窟", 5: "青鸾", 10: "佛塔", 12: "宝匣", 14: "壁虎"}
# Items whose name says their colour (the luminous cup glows).
ITEM_COLOURS = {"红丝巾": (214, 48, 49), "蓝丝巾": (30, 90, 200), "绿丝巾": (30, 150, 70),
                "夜光杯": (250, 200, 30)}

# Things of the place that take no part in a task's finding, muted.
BG = ph.background_key(CODE)
TENT, GROTTO, PAGODA, CHEST = "DH_Tent", "DH_Grotto", "DH_Pagoda", "DH_Chest"
WALL, HOLE, SPINNER = "DH_Wall", "DH_Hole", "DH_Spinner"
PANEL, PLAIN, RING, LAMP, MARK, GLOW = ("DH_Panel", "DH_Plain", "DH_Ring", "DH_Lamp", "DH_Mark",
                                        "DH_Glow")
# The things a task has the player tap, drawn as its items are.
BIRD, GECKO = "DH_Bird", "DH_Gecko"
PASSER = "DH_Passerby"


_KEYS = cityconfig.Keys(CODE, config)
product, souvenir, item, giver, head = (_KEYS.product, _KEYS.souvenir, _KEYS.item, _KEYS.giver,
                                        _KEYS.head)


def _task_name(slot):
    return config.AT_TEXTS[slot][0]


def pictures(localization):
    """Every picture of the city, its names read from `localization`."""
    P = ph.Picture
    out = cityconfig.task_pictures(CODE, CITY_ID, config, localization, SIZE, FIGURE, GIVER_NAMES,
                                   PLACE_NAMES, ITEM_COLOURS)
    out += [
        # Scene nodes that scale these non-uniformly say so by `stretch`.
        P("item", BIRD, _task_name(5), SIZE, index=14, stretch=(1.4, 0.8),
          colour=(0, 165, 170)),
        P("item", GECKO, _task_name(14), SIZE, index=15, stretch=(0.5, 0.8),
          colour=(150, 205, 40)),
        P("passerby", PASSER, None, PASSERBY),
        P("background", BG, None, BG_SIZE, index=CITY_ID),
        P("prop", TENT, "帐篷", TENT_SIZE, shape="tent", colour=(190, 90, 70)),
        P("prop", GROTTO, "石窟", SIZE, shape="arch", colour=(170, 120, 80)),
        P("prop", PAGODA, "佛塔", SIZE, shape="tower", colour=(180, 140, 90), stretch=(2.2, 3.2)),
        P("prop", CHEST, "宝匣", CHEST_SIZE, shape="box", colour=(150, 90, 45)),
        P("prop", WALL, None, SIZE, shape="wall", colour=(170, 130, 90)),
        P("prop", HOLE, None, SIZE, shape="hole", colour=(90, 70, 55)),
        P("prop", SPINNER, "转经", SIZE, shape="wheel", colour=(200, 150, 70)),
        # Panel bodies and the looks the scene tints: their colours come
        # from the scene.
        P("panel", PANEL, None, SIZE, colour=(245, 235, 210)),
        P("plain", PLAIN, None, SIZE),
        P("ring", RING, None, SIZE),
        P("disc", LAMP, None, SIZE, colour=(255, 215, 140)),
        # A task's state over its giver's head, smaller than what it marks.
        P("mark", MARK, None, (60, 60)),
        P("glow", GLOW, None, SIZE),
    ]
    return out

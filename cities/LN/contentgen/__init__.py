"""Liaoning (LN, city 25): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, tasks and _layout from the table
below; base.py is its own (the level's sounds); games.py, market.py and
finds.py hold the place's own slots."""
import citykit

from . import places

citykit.package(
    __name__, "LN",
    scene=["base", "tasks", "games", "market", "finds"],
    sounds={"LN_HitBird": 0.5},
    givers={0: "画家", 1: "美术老师", 2: "菜贩", 3: "大妈", 4: "小孩", 5: "老中医",
            6: "放风筝的人", 7: "养鸭人", 8: "冰雕师", 9: "猎人", 10: "二人转演员",
            11: "小狗", 12: "猎人的妻子", 13: "老大爷", 14: "护林员"},
    # slot: (item name, item places, giver place)
    plain={13: ("手套", places.PLAIN_13, places.giver(13))})

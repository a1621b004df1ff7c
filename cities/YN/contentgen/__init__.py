"""Yunnan (YN, city 24): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below; games.py and finds.py hold the place's own slots."""
import citykit

from . import places

citykit.package(
    __name__, "YN",
    scene=["base", "tasks", "games", "finds"],
    task_manager="ATBaseMananger_YN",
    givers={
        0: "导游", 1: "白族阿妈", 2: "守塔人", 3: "纳西老人", 4: "老师", 5: "宴席主人",
        6: "木匠", 7: "银匠", 8: "采菌人", 9: "茶农", 10: "马帮", 11: "绣娘", 12: "渔民",
        13: "陶艺师", 14: "花农"},
    # slot: (item name, item places, giver place)
    plain={
        9: ("普洱茶", places.PLAIN_ITEMS[9], places.giver(9)),
        10: ("马铃", places.PLAIN_ITEMS[10], places.giver(10)),
        11: ("绣球", places.PLAIN_ITEMS[11], places.giver(11)),
        12: ("渔网", places.PLAIN_ITEMS[12], places.giver(12)),
        14: ("山茶花", places.PLAIN_ITEMS[14], places.giver(14)),
    })

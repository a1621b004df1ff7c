"""Shandong (SD, city 23): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base and tasks from the table
below; _layout.py and the areas market, folk and games are the city's own."""
import citykit

from .spots import giver_at

citykit.package(
    __name__, "SD",
    scene=["base", "tasks", "market", "folk", "games"],
    givers={0: "渔家大嫂", 1: "菜农", 2: "阿胶师傅", 3: "书生", 4: "秧歌领队", 5: "主持人",
            6: "仙姑", 7: "搬运工", 8: "探险家", 9: "酿酒师", 10: "杂技演员", 11: "煎饼摊主",
            13: "风筝艺人", 14: "挑山工"},
    places={12: "转盘"},
    # One hiding place per special product, the last with two, clear of the
    # tasks' things.
    hiding=[((-12.0, -4.2),), ((-3.0, -2.0),), ((0.6, -2.0),), ((4.2, -2.0),), ((7.2, -3.4),),
            ((10.8, -3.2),), ((8.4, 5.6),), ((-6.6, 1.6), (1.8, 7.6))],
    # slot: (item name, item places, giver place)
    plain={
        11: ("煎饼", [(7.8, 6.8), (13.8, -1.0)], giver_at(11)),
        13: ("风筝", [(10.2, 6.8), (6.6, -1.6)], giver_at(13)),
        14: ("泰山石", [(12.6, 6.8), (9.6, -1.4)], giver_at(14)),
    },
    passersby=[(1, [14.4, 4.6, 0]), (2, [15.0, -3.2, 0]), (3, [-1.2, -3.2, 0])])

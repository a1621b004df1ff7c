"""Lhasa (LS, 拉萨, city 17): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below; puzzles and games are the city's own. Lhasa runs on the base
task manager."""
import citykit

citykit.package(
    __name__, "LS",
    scene=["base", "tasks", "puzzles", "games"],
    task_manager="ATBaseMananger",
    givers={0: "僧人", 1: "藏戏演员", 2: "阿佳", 3: "乘客", 4: "画师", 5: "银匠", 6: "珠宝商",
            7: "卓玛", 8: "药师", 9: "织工", 10: "农夫", 11: "牧民", 12: "转经人", 13: "导游",
            14: "牧童"},
    # slot: (item name, item places, giver place)
    plain={10: ("青稞", [(-8, -1.2), (-6.75, -1.2)], (5, -6)),
           11: ("经幡", [(-5, -1.2), (-3.75, -1.2)], (7.5, -6)),
           12: ("转经筒", [(2.5, -1.2), (3.75, -1.2)], (10, -6)),
           13: ("哈达", [(5, -1.2), (6.25, -1.2)], (12.5, -6)),
           14: ("牦牛", [(7.5, -1.2), (8.75, -1.2)], (15, -6))},
)

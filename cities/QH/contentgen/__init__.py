"""Qinghai (QH, city 32): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below; the areas desert and station take their slots out of
"plain"."""
import citykit

citykit.package(
    __name__, "QH",
    scene=["base", "tasks", "desert", "station"],
    task_manager="ATBaseMananger_QH",
    level_manager="LevelSceneMananger_QH",
    givers={0: "报务员", 1: "雕刻师", 3: "小女孩", 4: "向导", 5: "司机", 6: "考古队长",
            7: "研究员", 8: "图书管理员", 9: "画家", 10: "牧民", 11: "农妇", 12: "僧人",
            13: "茶馆老板", 14: "渔夫"},
    places={2: "彩色密码门"},
    # slot: (item name, item places, giver place); givers stand along y -6,
    # slot s at x -15 + 2.15 s, items on the areas' free cells of the field.
    plain={
        10: ("牦牛", [(-12.5, 3.4), (2.5, 3.4)], (6.5, -6)),
        11: ("青稞", [(-10, 3.4), (5, 3.4)], (8.65, -6)),
        12: ("哈达", [(-7.5, 3.4), (7.5, 3.4)], (10.8, -6)),
        13: ("酥油茶", [(-5, 3.4), (10, 3.4)], (12.95, -6)),
        14: ("湟鱼", [(-2.5, 3.4), (12.5, 3.4)], (15.1, -6)),
    })

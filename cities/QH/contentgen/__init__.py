"""QH (青海, city 32): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below; an area of the city's own joins "scene" and takes its slots out
of "plain"."""
import citykit

citykit.package(
    __name__, "QH",
    scene=["base", "tasks"],
    task_manager="ATBaseMananger_QH",
    level_manager="LevelSceneMananger_QH",
    givers={
        0: "委托人1", 1: "委托人2", 2: "委托人3", 3: "委托人4", 4: "委托人5",
        5: "委托人6", 6: "委托人7", 7: "委托人8", 8: "委托人9", 9: "委托人10",
        10: "委托人11", 11: "委托人12", 12: "委托人13", 13: "委托人14", 14: "委托人15"},
    # slot: (item name, item places, giver place)
    plain={
        0: ("物品1", [(-15, -3), (7.5, 0.5)], (-15, -6)),
        1: ("物品2", [(-11.25, -3), (11.25, 0.5)], (-12.85, -6)),
        2: ("物品3", [(-7.5, -3), (15, 0.5)], (-10.7, -6)),
        3: ("物品4", [(-3.75, -3), (-15, 4)], (-8.55, -6)),
        4: ("物品5", [(0, -3), (-11.25, 4)], (-6.4, -6)),
        5: ("物品6", [(3.75, -3), (-7.5, 4)], (-4.25, -6)),
        6: ("物品7", [(7.5, -3), (-3.75, 4)], (-2.1, -6)),
        7: ("物品8", [(11.25, -3), (0, 4)], (0.05, -6)),
        8: ("物品9", [(15, -3), (3.75, 4)], (2.2, -6)),
        9: ("物品10", [(-15, 0.5), (7.5, 4)], (4.35, -6)),
        10: ("物品11", [(-11.25, 0.5), (11.25, 4)], (6.5, -6)),
        11: ("物品12", [(-7.5, 0.5), (15, 4)], (8.65, -6)),
        12: ("物品13", [(-3.75, 0.5), (-15, 7.5)], (10.8, -6)),
        13: ("物品14", [(0, 0.5), (-11.25, 7.5)], (12.95, -6)),
        14: ("物品15", [(3.75, 0.5), (-7.5, 7.5)], (15.1, -6)),
    })

"""HZ (杭州, city 18): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below; an area of the city's own joins "scene" and takes its slots out
of "plain"."""
import citykit

citykit.package(
    __name__, "HZ",
    scene=["base", "tasks", "finds"],
    sounds={
        "iceCream": 1.0,
        "DJJ": 1.0,
    },
    givers={
        0: "委托人1", 1: "委托人2", 2: "委托人3", 3: "委托人4", 4: "委托人5",
        5: "厨师", 6: "委托人7", 7: "剧组导演", 8: "花灯老板",
        10: "委托人11", 11: "委托人12", 12: "委托人13", 13: "委托人14", 14: "委托人15"},
    places={9: "灵隐钟楼"},
    # slot: (item name, item places, giver place)
    plain={
        0: ("物品1", [(-15, -3), (7.5, 0.5)], (-15, -6)),
        1: ("物品2", [(-11.25, -3), (11.25, 0.5)], (-12.85, -6)),
        2: ("物品3", [(-7.5, -3), (15, 0.5)], (-10.7, -6)),
        3: ("物品4", [(-3.75, -3), (-15, 4)], (-8.55, -6)),
        4: ("物品5", [(0, -3), (-11.25, 4)], (-6.4, -6)),
        6: ("物品7", [(7.5, -3), (-3.75, 4)], (-2.1, -6)),
        10: ("物品11", [(-11.25, 0.5), (11.25, 4)], (6.5, -6)),
        11: ("物品12", [(-7.5, 0.5), (15, 4)], (8.65, -6)),
        12: ("物品13", [(-3.75, 0.5), (-15, 7.5)], (10.8, -6)),
        13: ("物品14", [(0, 0.5), (-11.25, 7.5)], (12.95, -6)),
        14: ("物品15", [(3.75, 0.5), (-7.5, 7.5)], (15.1, -6)),
    })

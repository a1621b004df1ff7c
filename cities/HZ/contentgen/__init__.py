"""HZ (杭州, city 18): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below; finds.py, games.py and chain.py hold the place's own slots,
the other slots are plain finds."""
import citykit

citykit.package(
    __name__, "HZ",
    scene=["base", "tasks", "finds", "games", "chain"],
    sounds={
        "iceCream": 0.5,  # the catch: every ingredient caught
        "DJJ": 12.852,    # the lock's clue, as long as the music stays lowered for it
    },
    givers={
        0: "绣娘", 1: "守桥人", 3: "画师", 4: "菜农",
        5: "厨师", 7: "剧组导演", 8: "花灯老板",
        10: "委托人11", 11: "委托人12", 12: "委托人13", 13: "委托人14", 14: "委托人15"},
    places={2: "冰淇淋摊", 6: "雷峰塔", 9: "灵隐钟楼"},
    # slot: (item name, item places, giver place)
    plain={
        10: ("物品11", [(-11.25, 0.5), (11.25, 4)], (6.5, -6)),
        11: ("物品12", [(-7.5, 0.5), (15, 4)], (8.65, -6)),
        12: ("物品13", [(-3.75, 0.5), (-15, 7.5)], (10.8, -6)),
        13: ("物品14", [(0, 0.5), (-11.25, 7.5)], (12.95, -6)),
        14: ("物品15", [(3.75, 0.5), (-7.5, 7.5)], (15.1, -6)),
    })

"""Shanghai (SH, city 15): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below; games.py and place.py hold the place's own slots."""
import citykit

citykit.package(
    __name__, "SH",
    scene=["base", "tasks", "games", "place"],
    givers={0: "魔术师", 1: "白领", 2: "收藏家", 3: "小朋友", 4: "擦窗工", 5: "男朋友",
            6: "报童", 7: "老克勒", 8: "摊主", 9: "导游", 10: "老板娘", 11: "游客", 12: "阿姨",
            13: "司机", 14: "画家"},
    # slot: (item name, item places, giver place)
    plain={
        11: ("生煎", [(6, 4), (7, 4)], (10, -6)),
        12: ("月份牌", [(8.5, 4), (9.5, 4)], (11.7, -6)),
        13: ("旗袍", [(11, 4), (12, 4)], (13.4, -6)),
        14: ("大白兔", [(13.5, 4), (14.5, 4)], (15, -6)),
    })

"""Taiwan (TW, city 14): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below; games.py and place.py hold the place's own slots."""
import citykit

from . import places

citykit.package(
    __name__, "TW",
    scene=["base", "tasks", "games", "place"],
    level_manager="LevelSceneMananger_TW",
    givers={1: "钟表匠", 2: "擂主", 4: "电台主持", 5: "锁匠", 6: "拼图爷爷", 7: "追星女孩",
            8: "卖蛋阿嬷", 9: "手作姐姐", 10: "调酒师", 11: "机车骑士", 12: "灯笼师傅",
            13: "糕点师", 14: "小吃摊主"},
    places={0: "凉亭", 3: "石板路"},
    # slot: (item name, item places, giver place)
    plain={
        8: ("茶叶蛋", places.PLAIN_ITEMS[8], places.giver(8)),
        13: ("凤梨酥", places.PLAIN_ITEMS[13], places.giver(13)),
    })

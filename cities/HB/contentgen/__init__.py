"""Hebei (HB, city 19): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below; finds.py and panels.py hold the place's own slots."""
import citykit

from . import places

citykit.package(
    __name__, "HB",
    scene=["base", "tasks", "finds", "panels"],
    task_manager="ATBaseMananger_HB",
    level_manager="LevelSceneMananger_HB",
    givers={1: "灯光师", 3: "收藏家", 4: "房东", 5: "饭店老板", 6: "前台", 7: "学步人",
            8: "火烧摊主", 9: "剪纸艺人", 10: "风筝匠", 11: "泥人张", 12: "茶馆掌柜",
            13: "杂技演员", 14: "寻宝人"},
    places={0: "保险箱", 2: "棋盘"},
    # slot: (item name, item places, giver place)
    plain={
        8: ("驴肉火烧", places.PLAIN_ITEMS[8], places.giver(8)),
        9: ("剪纸", places.PLAIN_ITEMS[9], places.giver(9)),
        10: ("风筝", places.PLAIN_ITEMS[10], places.giver(10)),
        11: ("泥人", places.PLAIN_ITEMS[11], places.giver(11)),
        12: ("铜壶", places.PLAIN_ITEMS[12], places.giver(12)),
        13: ("杂技碗", places.PLAIN_ITEMS[13], places.giver(13)),
    })

"""Macao (澳门, city 29): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below; the areas finds, games and casino take their slots out of
"plain". The level manager counts the visits and keeps the casino's
progress; it tells the piano (slot 9), the casino (13) and the welcome
sign (10) what they need at every load."""
import citykit

from . import cells as C

citykit.package(
    __name__, "Macao",
    scene=["base", "tasks", "finds", "games", "casino"],
    level_manager="LevelManager_Macao",
    level_manager_refs={"_task09": "task_9", "_task13": "task_13", "_at10Macao": "task_10"},
    # the piano's seven notes, played by these names (key -> seconds of silence)
    sounds={"_do": 0.3, "_ruai": 0.3, "_mi": 0.3, "_fa": 0.3, "_suo": 0.3, "_la": 0.3,
            "_xi": 0.3},
    givers={0: "面包师", 1: "饼店老板", 2: "赌场经理", 3: "厨师", 4: "小吃摊主", 5: "舞龙队长",
            6: "糖果店主", 7: "游客", 8: "骰子庄家", 9: "钢琴家", 10: "导游", 11: "侦探",
            12: "老奶奶", 13: "赌客", 14: "主持人"},
    pictures=["macao_art"],
    # slot: (item name, item places, giver place); givers stand along y -6,
    # slot s at x -15 + 2.15 s, items on the free cells of cells.py.
    plain={
        1: ("杏仁饼", [C.A[1], C.C[4]], C.giver(1)),
        4: ("猪扒包", [C.A[4], C.B[3]], C.giver(4)),
        6: ("花生糖", [C.A[6], C.B[5]], C.giver(6)),
        7: ("莲花灯", [C.A[8], C.D[2]], C.giver(7)),
    })

"""Harbin (HRB, city 5): its content generator, which tools/contentgen finds
by its folder as it finds every city's (gen_city.py says what a city's package
gives). citykit.py makes its art, base, tasks and _layout from the table
below."""
import citykit

citykit.package(
    __name__, "HRB",
    scene=["base", "tasks", "tasks_a", "tasks_b"],
    level_manager="LevelSceneMananger_HRB",
    # key -> seconds of silence, beside the music BGM_<CODE>
    sounds={"clip_Gezi": 1.0},
    givers={0: "导游", 1: "老师", 2: "冰灯师傅", 3: "钓鱼大爷", 4: "面包师", 5: "剪纸奶奶", 6: "冰雕师", 7: "小朋友", 8: "游客", 9: "神父", 10: "店主", 11: "卖花姑娘", 12: "冰棍小贩", 13: "列车员", 14: "喂鸽人"},
    # slot: (item name, item places, giver place)
    plain={
        0: ("冰糖葫芦", [(-15, -3), (7.5, 0.5)], (-15, -6)),
        8: ("围巾", [(15, -3), (3.75, 4)], (2.2, -6)),
        9: ("铜铃", [(-15, 0.5), (7.5, 4)], (4.35, -6)),
        13: ("车票", [(0, 0.5), (-11.25, 7.5)], (12.95, -6)),
    })

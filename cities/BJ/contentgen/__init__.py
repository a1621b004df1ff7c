"""Beijing (BJ, city 7): its content generator, which tools/contentgen finds
by its folder as it finds every city's (gen_city.py says what a city's package
gives). citykit.py makes its art, base, tasks and _layout from the table
below."""
import citykit

citykit.package(
    __name__, "BJ",
    scene=["base", "tasks", "streets", "market", "stadium", "workshop"],
    task_manager="ATBaseMananger_BJ",
    audio_source="AudioDataSource",
    givers={0: "遛鸟大爷", 1: "工艺师", 2: "胡同大妈", 3: "画师", 4: "保安", 5: "小妞妞", 6: "厨师", 7: "小伙子", 8: "售货员", 9: "跳水教练", 10: "灯笼匠", 11: "票友", 12: "田径教练", 13: "三轮车夫", 14: "游客"},
    # slot: (item name, item places, giver place)
    plain={
        11: ("脸谱", [(-7.5, 0.5), (15, 4)], (8.65, -6)),
        13: ("兔儿爷", [(0, 0.5), (-11.25, 7.5)], (12.95, -6)),
        14: ("折扇", [(3.75, 0.5), (-7.5, 7.5)], (15.1, -6)),
    })

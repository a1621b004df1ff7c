"""Jilin (JL, city 27): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below; the areas teahouse, court and festival take their slots out of
"plain"."""
import citykit

citykit.package(
    __name__, "JL",
    scene=["base", "tasks", "teahouse", "court", "festival"],
    task_manager="ATBaseMananger_JL",
    # key -> seconds of silence, beside the music BGM_<CODE>
    sounds={
        "clickDrum": 0.2,   # a drum beat
    },
    givers={0: "茶馆老板", 1: "老嬷嬷", 2: "鼓手", 4: "寻友人", 5: "县官", 6: "小孩", 7: "摄影师",
            8: "采参人", 9: "舞者", 10: "货郎", 11: "冰灯师傅", 12: "山货商", 13: "农夫", 14: "小贩"},
    places={3: "烟花"},
    item_colours={"白长裤": (240, 240, 235), "黑色腰带": (40, 40, 45), "雾凇": (225, 235, 245),
                  "木耳": (60, 40, 35)},
    # slot: (item name, item places, giver place); givers stand along y -6,
    # slot s at x -15 + 2.15 s, items on the areas' free cells of the field.
    plain={
        8: ("人参", [(-12.5, -1.2), (10, 3.4)], (2.2, -6)),
        10: ("松子", [(-5, -3.5), (7.5, 1.1)], (6.5, -6)),
        11: ("冰灯", [(0, 5.7), (15, -1.2)], (8.65, -6)),
        12: ("木耳", [(-10, 3.4), (2.5, -1.2)], (10.8, -6)),
        14: ("糖葫芦", [(7.5, -3.5), (-2.5, 3.4)], (15.1, -6)),
    })

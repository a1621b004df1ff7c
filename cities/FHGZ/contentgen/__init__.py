"""Fenghuang old town (FHGZ, city 10): its content generator, which
tools/contentgen finds by its folder as it finds every city's (gen_city.py
says what a city's package gives). citykit.py makes its art, base, tasks and
_layout from the table below."""
import citykit

citykit.package(
    __name__, "FHGZ",
    scene=["base", "tasks", "river", "house", "town"],
    # key -> seconds of silence, beside the music BGM_<CODE>
    sounds={
        "Audio_OpenDoor_FHGZ": 0.5,  # house: a door of the first floor opens
    },
    givers={0: "鹦鹉", 1: "苗家姑娘", 3: "放灯阿婆", 4: "摄影师", 5: "厨娘", 6: "银匠", 7: "房东", 8: "绣娘", 9: "茶客", 10: "渔翁", 12: "游客", 13: "画家", 14: "小贩"},
    places={2: "跳岩", 11: "剑锁"},
    # slot: (item name, item places, giver place)
    plain={
        6: ("苗绣", [(7.5, -3), (-3.75, 4)], (-2.1, -6)),
        8: ("背篓", [(15, -3), (3.75, 4)], (2.2, -6)),
        9: ("茶杯", [(-15, 0.5), (7.5, 4)], (4.35, -6)),
        12: ("姜糖", [(-3.75, 0.5), (-15, 7.5)], (10.8, -6)),
        13: ("油纸伞", [(0, 0.5), (-11.25, 7.5)], (12.95, -6)),
        14: ("牛角梳", [(3.75, 0.5), (-7.5, 7.5)], (15.1, -6)),
    })

"""Chongqing (CQ, city 26): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below."""
import citykit

citykit.package(
    __name__, "CQ",
    scene=["base", "tasks", "hotpot", "street", "stage", "alley"],
    task_manager="ATBaseMananger_CQ",
    # Its level manager keeps the wandering figure's finds.
    level_manager="LevelSceneMananger_CQ",
    # key -> seconds of silence, beside the music BGM_<CODE>
    sounds={
        "Audio_JGGG_CQ": 0.5,   # a wrong pot of the hotpot
        "Audio_JCP_CQ": 2.0,    # the crosstalk's closing show
    },
    audio_fields={"JGGG": "Audio_JGGG_CQ", "JCP": "Audio_JCP_CQ"},
    givers={0: "火锅师傅", 1: "面馆老板", 2: "外卖小哥", 3: "守箱人", 4: "跑跑小哥", 5: "相声演员",
            6: "消防员", 7: "孩子妈妈", 8: "火锅老板娘", 9: "小面师傅", 10: "棒棒军", 11: "麻花师傅",
            12: "茶馆老板", 13: "船夫", 14: "灯会阿姨"},
    item_colours={"火苗": (240, 110, 40), "毛肚": (210, 200, 170), "鸭肠": (240, 200, 190)},
    # slot: (item name, item places, giver place); givers stand along y -6,
    # slot s at x -15.5 + 2.2 s, items on the free places of the field above
    # (clear of the hidden products and the areas).
    plain={
        9: ("面碗", [(-12.0, 7.2), (4.5, 2.5)], (4.3, -6)),
        10: ("扁担", [(-8.5, 1.8), (7.0, -0.8)], (6.5, -6)),
        11: ("麻花", [(-5.0, 4.2), (10.0, 5.5)], (8.7, -6)),
        12: ("盖碗", [(-2.5, 7.0), (13.5, 1.0)], (10.9, -6)),
        13: ("船桨", [(-14.5, 3.0), (6.0, -3.3)], (13.1, -6)),
        14: ("灯笼", [(9.0, -3.0), (12.5, -2.8)], (15.3, -6)),
    },
    # The passers-by, by element id, along the top row's right part.
    passersby=[(1, (0, 7.5)), (2, (3.75, 7.5)), (3, (7.5, 7.5)), (4, (11.25, 7.5)),
               (5, (15, 7.5))])

"""Hong Kong (HK, city 30): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below; the props' and panels' pictures come from props_art."""
import citykit

citykit.package(
    __name__, "HK",
    scene=["base", "clock", "tasks", "shop", "rings", "race", "bottles", "script", "chain",
           "story", "finds"],
    # Its level manager reads the clock "clock" (clock.py).
    level_manager="LevelSceneManager_HK",
    level_manager_refs={"time": "clock"},
    audio_source="AudioDataSource",
    # One hiding place per special product, the last with two, clear of the
    # tasks' places.
    hiding=[
        ((-14.2, -4.5),),
        ((-3.0, -4.5),),
        ((6.9, -4.5),),
        ((-9.0, 6.6),),
        ((-4.0, 6.6),),
        ((4.0, 7.0),),
        ((13.8, -4.5),),
        ((-15.5, 4.0), (0.5, -4.5)),
    ],
    # Slots with a giver in the scene; slot 3's giver stands in its panel.
    givers={0: "茶楼伙计", 1: "玩具摊主", 2: "导演", 3: "酒保", 4: "编剧", 5: "影迷",
            6: "阿飞", 7: "小吃摊主", 8: "电工", 9: "电车司机", 10: "报童", 11: "白领",
            12: "夜市阿婆", 13: "邮差", 14: "警察"},
    item_colours={"阿珠": (200, 40, 90), "女人": (180, 30, 60)},
    pictures=["props_art"],
    # slot: (item name, item places, giver place): the frame's task classes,
    # givers along y -6, their two items each at y -3.2 and -1.2.
    plain={
        9: ("电车票", [(3.6, -3.2), (3.2, -1.2)], (4.29, -6)),
        10: ("报纸", [(5.8, -3.2), (5.6, -1.2)], (6.43, -6)),
        11: ("雨伞", [(8.0, -3.2), (7.6, -1.2)], (8.57, -6)),
        13: ("信", [(12.3, -3.2), (11.8, -1.2)], (12.86, -6)),
    },
    passersby=[(1, (-6.5, 7.3)), (2, (2.2, 7.3)), (3, (11.0, 7.3))])

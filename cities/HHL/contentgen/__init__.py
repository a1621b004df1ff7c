"""The Yellow Crane tower (HHL, city 31): its content generator, which
tools/contentgen finds by its folder as it finds every city's (gen_city.py
says what a city's package gives). citykit.py makes its art, base, tasks
and _layout from the table below; the props' and panels' pictures come
from props_art."""
import citykit

citykit.package(
    __name__, "HHL",
    scene=["base", "tasks", "stones", "board", "crane", "claw", "finds"],
    level_manager="LevelSceneMananger_HHL",
    # The bell's strike, "Audio_QiaoZhong", is one of the common clips.
    audio_fields={"Audio_QiaoZhong": "Audio_QiaoZhong"},
    # One hiding place per special product, the last with two, clear of the
    # tasks' places.
    hiding=[
        ((-14.2, -4.5),),
        ((-3.6, -4.5),),
        ((6.9, -4.5),),
        ((-9.0, 6.8),),
        ((-7.0, 0.8),),
        ((10.0, 5.5),),
        ((13.8, -4.5),),
        ((-12.0, 6.8), (0.6, -4.5)),
    ],
    givers={0: "考古学家", 1: "工匠", 3: "道士", 4: "游客小孩", 6: "钟楼师傅", 7: "守楼人",
            8: "画家", 9: "导游", 10: "书生", 11: "茶馆老板", 12: "失主", 13: "诗人",
            14: "乐师"},
    places={2: "华容道", 5: "宝箱"},
    pictures=["props_art"],
    # slot: (item name, item places, giver place): the frame's task classes,
    # givers along y -6, their two items each at y -3.2 and -1.2.
    plain={
        9: ("门票", [(3.6, -3.2), (3.2, -1.2)], (4.29, -6)),
        10: ("折扇", [(5.8, -3.2), (5.6, -1.2)], (6.43, -6)),
        11: ("茶叶", [(8.0, -3.2), (7.6, -1.2)], (8.57, -6)),
        13: ("诗集", [(12.3, -3.2), (11.8, -1.2)], (12.86, -6)),
    },
    passersby=[(1, (-6.5, 7.3)), (2, (4.4, 7.6)), (3, (12.5, 7.3))])

"""Tianjin (TJ, city 20): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a
city's package gives). citykit.py makes its art, base, tasks and _layout
from the table below; the place's own objects' pictures come from
props_art."""
import citykit

citykit.package(
    __name__, "TJ",
    scene=["base", "tasks", "street", "finds", "shows", "games"],
    task_manager="ATBaseMananger_TJ",
    level_manager="LevelSceneMananger_TJ",
    audio_source="AudioDataSource",
    # One hiding place per special product, the last with two, clear of the
    # place's stages and rows.
    hiding=[
        ((-14.4, -2.4),),
        ((-12, 5.2),),
        ((2.6, -4.2),),
        ((13.2, 1.6),),
        ((-10.4, 5.2),),
        ((11.8, -3.6),),
        ((4.2, 1.4),),
        ((13.8, -2.4), (-13.2, 5.2)),
    ],
    # Slots with a giver; a slot without one shows its place's name instead.
    givers={0: "奶奶", 1: "老大爷", 2: "相声迷", 3: "摊主", 4: "捧哏", 5: "店老板", 6: "戏班班主",
            7: "爸爸", 9: "主持人", 10: "麻花师傅", 11: "画师", 12: "放风筝的", 13: "炸糕师傅"},
    places={8: "小狗", 14: "地板"},
    item_colours={"剪刀": (45, 45, 60), "红纸": (214, 48, 49)},
    pictures=["props_art"],
    # slot: (item name, item places, giver place)
    plain={
        10: ("麻花", [(-15, 6.5), (11, 6.5)], (4.8, -6)),
        12: ("风筝", [(-1.5, 5.2), (14, 1.2)], (12, -6)),
        13: ("炸糕", [(-9, 1.2), (8.5, 5.2)], (14.4, -6)),
    },
    passersby=[(1, (3.6, -4.2)), (2, (14.6, -3.8)), (3, (-3.6, -4.2))])

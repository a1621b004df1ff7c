"""Guangdong (GD, city 21): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a
city's package gives). citykit.py makes its art, base, tasks and _layout
from the table below; the place's own objects' pictures come from
props_art."""
import citykit

from .places import giver_at

citykit.package(
    __name__, "GD",
    scene=["base", "tasks", "games", "music", "harbour"],
    task_manager="ATBaseMananger_GD",
    # One hiding place per special product, the last with two, clear of the
    # place's rows.
    hiding=[
        ((-13, 1.2),),
        ((-10.5, 1.2),),
        ((-2, 1.2),),
        ((1, 1.2),),
        ((4, 1.2),),
        ((7, 1.2),),
        ((14, 1.2),),
        ((10, -4.3), (-12, -4.3)),
    ],
    # key -> seconds of silence, beside the music BGM_<CODE>
    sounds={
        "GD_ShouYingJiZong": 1.0,
        **{f"GD_ShouYingJi{k}": 0.5 for k in range(1, 6)},
    },
    audio_fields={"clip_ShouYingJiZong": "GD_ShouYingJiZong",
                  **{f"clip_ShouYingJi{k}": f"GD_ShouYingJi{k}" for k in range(1, 6)}},
    # Slots with a giver; a slot without one shows its place's name instead.
    givers={0: "看门人", 1: "老师", 2: "侦探", 4: "乐师", 5: "司机", 6: "船家", 7: "茶楼伙计",
            8: "醒狮师傅", 9: "凉茶铺老板", 10: "粤剧演员", 11: "花农", 12: "街坊", 13: "龙舟队长",
            14: "骑楼掌柜"},
    places={3: "八个球"},
    pictures=["props_art"],
    # slot: (item name, item places, giver place)
    plain={
        7: ("虾饺", [(-12, 6.3), (3, 4.6)], giver_at(7)),
        8: ("绣球", [(-9, 6.3), (14, 4.6)], giver_at(8)),
        9: ("凉茶", [(-6, 6.3), (-13.5, 4.6)], giver_at(9)),
        10: ("扇子", [(-3, 6.3), (-10.5, 4.6)], giver_at(10)),
        11: ("木棉花", [(0, 6.3), (7.5, 4.6)], giver_at(11)),
        13: ("船桨", [(3, 6.3), (-1.5, 4.6)], giver_at(13)),
        14: ("灯笼", [(6, 6.3), (1.5, 4.6)], giver_at(14)),
    },
    passersby=[(1, (-3.8, -4.3)), (2, (4, -4.3)), (3, (13.5, -4.3))])

"""Tengwang pavilion (TWG, city 6): its content generator, which
tools/contentgen finds by its folder as it finds every city's (gen_city.py
says what a city's package gives). citykit.py makes its art, base, tasks and
_layout from the table below."""
import citykit

citykit.package(
    __name__, "TWG",
    scene=["base", "tasks", "rooms", "puzzles"],
    # key -> seconds of silence, beside the music BGM_<CODE>
    sounds={
        "Audio_BianZhong1_TWG": 1.0,
        "Audio_BianZhong2_TWG": 1.0,
        "Audio_BianZhong3_TWG": 1.0,
        "Audio_BianZhong4_TWG": 1.0,
        "Audio_BianZhong5_TWG": 1.0,
        "Audio_BianZhong6_TWG": 1.0,
    },
    givers={0: "守阁人", 1: "工匠", 2: "钟表匠", 3: "书法家", 4: "学士", 5: "采花姑娘", 6: "掌柜", 7: "货郎", 8: "小孩", 9: "哥哥", 10: "卖泡泡的", 11: "诗人", 12: "船夫", 13: "琴师", 14: "母亲"},
    # slot: (item name, item places, giver place)
    plain={
        12: ("船桨", [(-3.75, 0.5), (-15, 7.5)], (10.8, -6)),
    })

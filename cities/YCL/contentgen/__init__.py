"""Yuchang tulou (YCL, city 8): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below."""
import citykit

citykit.package(
    __name__, "YCL",
    scene=["base", "tasks", "house", "restaurant", "courtyard", "market"],
    # key -> seconds of silence, beside the music BGM_<CODE>
    sounds={"Audio_NvGui_YCL": 1.0},
    givers={0: "老宅主人", 1: "客家阿婆", 2: "转盘师傅", 3: "小孩", 4: "灯笼匠", 5: "玉器商", 6: "书生", 7: "主人家", 8: "石匠", 9: "木匠", 10: "土家姑娘", 11: "画师", 12: "夯土师傅", 13: "饭店老板", 14: "挑水人"},
    # slot: (item name, item places, giver place)
    plain={
        12: ("夯土锤", [(-3.75, 0.5), (-15, 7.5)], (10.8, -6)),
        14: ("水桶", [(3.75, 0.5), (-7.5, 7.5)], (15.1, -6)),
    })

"""Xinjiang (HYS, city 11): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below."""
import citykit

citykit.package(
    __name__, "HYS",
    scene=["base", "tasks", "panels", "bazaar", "herders", "shows"],
    audio_source="AudioDataSource",
    givers={0: "老奶奶", 1: "画家", 2: "灯匠", 3: "大婶", 4: "乐手", 5: "馕师傅", 6: "牧民", 7: "店主", 8: "姑娘", 9: "果农", 10: "绣娘", 11: "舞者", 12: "木偶艺人", 13: "地毯商", 14: "刀匠"},
    # slot: (item name, item places, giver place)
    plain={
        9: ("葡萄", [(-15, 0.5), (7.5, 4)], (4.35, -6)),
        13: ("地毯", [(0, 0.5), (-11.25, 7.5)], (12.95, -6)),
        14: ("小刀", [(3.75, 0.5), (-7.5, 7.5)], (15.1, -6)),
    })

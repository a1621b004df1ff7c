"""Ningxia (NX, 宁夏, city 16): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, tasks and _layout from the table
below; base, finds and games are the city's own."""
import citykit

from .sounds import SOUNDS

citykit.package(
    __name__, "NX",
    scene=["base", "tasks", "finds", "games"],
    sounds=SOUNDS,
    givers={0: "老板娘", 1: "说书人", 2: "寻宝人", 3: "木偶艺人", 4: "牛魔王", 5: "烤串师傅",
            6: "至尊宝", 7: "掌柜", 8: "厨娘", 9: "寨主", 10: "护林员", 11: "新郎",
            12: "牌友", 13: "牧童", 14: "果农"},
    # slot: (item name, item places, giver place)
    plain={14: ("枸杞", [(12.5, -3), (13.75, -3)], (12.5, -6))},
    passersby=[(eid, (x, y, 0)) for eid, (x, y) in
               [(1, (-3.75, 7.5)), (2, (0, 7.5)), (3, (3.75, 7.5)), (4, (7.5, 7.5)),
                (5, (11.25, 7.5)), (6, (15, 7.5))]],
)

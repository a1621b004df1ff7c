"""Inner Mongolia (NMG, city 4): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below."""
import citykit

citykit.package(
    __name__, "NMG",
    scene=["base", "tasks", "core", "games_a", "games_b"],
    # key -> seconds of silence, beside the music BGM_<CODE>
    sounds={
        "Audio_ClickMGD_NMG": 1.0,
        "Audio_DianHuo_NMG": 1.0,
        "Audio_GouJiao_NMG": 1.0,
        "Audio_HuaSha_NMG": 1.0,
        "Audio_KaoYu_NMG": 1.0,
        "Audio_LangJiao_NMG": 1.0,
        "Audio_YangJiao_NMG": 1.0,
    },
    givers={0: "考古学家", 2: "巫医", 3: "蒙古族姑娘", 4: "烤鱼师傅", 5: "牧羊人", 6: "驼队向导", 7: "新娘", 8: "滑沙少年", 9: "琴师", 10: "画家", 11: "马具匠", 12: "乐队队长", 13: "车夫", 14: "游客"},
    places={1: "蒙古刀"},
    # slot: (item name, item places, giver place)
    plain={
        14: ("哈达", [(3.75, 0.5), (-7.5, 7.5)], (15.1, -6)),
    })

"""Suzhou (SZ, city 13): its content generator, which tools/contentgen finds
by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base and _layout from the table
below; tasks.py (the item tasks of its own classes) is the city's own."""
import citykit

citykit.package(
    __name__, "SZ",
    scene=["base", "tasks", "garden", "games"],
    task_manager="ATBaseMananger_SZ",
    level_manager="LevelSceneMananger_SZ",
    audio_source="AudioDataSource",
    # Every slot has a giver.
    givers={0: "茶娘", 1: "园丁", 2: "扇铺掌柜", 3: "绣娘", 4: "小姑娘", 5: "守门人",
            6: "小怪主人", 7: "书生", 8: "绣庄老板", 9: "船娘", 10: "点心师傅",
            11: "阿婆", 12: "管家", 13: "画扇人", 14: "灯笼匠"})

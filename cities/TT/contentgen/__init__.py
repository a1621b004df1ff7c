"""The rice terraces (TT, city 12): its content generator, which
tools/contentgen finds by its folder as it finds every city's (gen_city.py
says what a city's package gives). citykit.py makes its art, base, tasks and
_layout from the table below."""
import citykit

citykit.package(
    __name__, "TT",
    scene=["base", "tasks", "fields", "games", "village", "festival"],
    task_manager="ATBaseMananger_TT",
    level_manager="LevelSceneMananger_TT",
    # key -> seconds of silence, beside the music BGM_<CODE>
    sounds={"Audio_NiuJiao_TT": 1.0},
    givers={0: "壮族阿妹", 1: "画师", 3: "猎人", 4: "阿婆", 5: "歌王", 7: "养鸡大婶", 8: "寨老", 9: "背篓阿姐", 10: "挑夫", 11: "赶鸭人", 12: "养鸟大爷", 13: "织锦阿姐", 14: "做饭阿嫂"},
    places={2: "牛吃草", 6: "石环"})

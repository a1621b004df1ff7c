"""The Hukou waterfall (HKPB, city 22): its content generator, which
tools/contentgen finds by its folder as it finds every city's (gen_city.py
says what a city's package gives). citykit.py makes its art, base, tasks
and _layout from the table below; games.py and place.py hold the place's
own slots, places.py where everything stands."""
import citykit

from . import places

citykit.package(
    __name__, "HKPB",
    scene=["base", "tasks", "games", "place"],
    level_manager="LevelSceneMananger_HKPB",
    hiding=places.HIDING,
    givers={0: "鳄鱼", 1: "河神使者", 2: "棋手", 3: "石匠", 4: "画师", 5: "老石匠",
            6: "绣娘", 7: "小童", 8: "美女", 9: "后生", 10: "艄公", 11: "枣农",
            12: "剪纸婆婆", 13: "鼓手", 14: "放羊娃"},
    passersby=places.PASSERSBY,
    # slot: (item name, item places, giver place)
    plain={
        11: ("红枣", places.PLAIN_ITEMS[11], places.giver(11)),
        12: ("剪纸", places.PLAIN_ITEMS[12], places.giver(12)),
        13: ("腰鼓", places.PLAIN_ITEMS[13], places.giver(13)),
        14: ("羊肚手巾", places.PLAIN_ITEMS[14], places.giver(14)),
    })

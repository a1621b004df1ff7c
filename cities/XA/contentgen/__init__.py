"""Xi'an (XA, city 28): its content generator, which tools/contentgen finds
by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below."""
import citykit

citykit.package(
    __name__, "XA",
    scene=["base", "tasks", "palace", "lanes", "market"],
    # Its level manager holds the other panels back while the colour grid
    # prepares.
    level_manager="LevelMananger_XA",
    audio_source="AudioDataSource",
    # Slots with a giver; a slot without one shows its place's name instead.
    givers={1: "守城兵", 2: "画师", 3: "谋士", 4: "先生", 5: "武师", 6: "庙祝", 7: "沉香",
            8: "敲钟人", 9: "守城将", 10: "面馆师傅", 11: "考古学家", 12: "僧人", 13: "皮影艺人",
            14: "泡馍师傅"},
    places={0: "棋盘"},
    # slot: (item name, item places, giver place); givers stand along y -6,
    # slot s at x -15.5 + 2.2 s, items on the free places of the field above
    # (clear of the hidden products and the areas).
    plain={
        8: ("铜铃", [(-12.0, 7.2), (4.5, 2.5)], (2.1, -6)),
        9: ("旗子", [(-8.5, 1.8), (7.0, -0.8)], (4.3, -6)),
        11: ("兵马俑", [(-5.0, 4.2), (10.0, 5.5)], (8.7, -6)),
        12: ("风铃", [(-2.5, 7.0), (13.5, 1.0)], (10.9, -6)),
        13: ("皮影人", [(-14.5, 3.0), (6.0, -3.3)], (13.1, -6)),
    },
    # The passers-by, by element id, along the top row's right part.
    passersby=[(1, (0, 7.5)), (2, (3.75, 7.5)), (3, (7.5, 7.5)), (4, (11.25, 7.5)),
               (5, (15, 7.5))])

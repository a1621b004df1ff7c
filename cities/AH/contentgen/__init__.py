"""Anhui (AH, 安徽, city 33): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below; the place's own tasks and panels are anhui.py's, their
pictures anhui_art's."""
import citykit

citykit.package(
    __name__, "AH",
    scene=["base", "tasks", "anhui"],
    task_manager="ATBaseMananger_AH",
    level_manager="LevelSceneMananger_AH",
    givers={0: "老先生", 1: "笔匠", 2: "茶农", 3: "墨工", 4: "厨师", 5: "伞匠",
            6: "木匠", 7: "竹农", 8: "渔夫", 9: "砖雕师", 10: "纸匠", 12: "主任",
            13: "拼图师", 14: "砚工"},
    places={11: "扫雷"},
    # slot: (item name, item places, giver place): the frame's task classes.
    plain={
        2: ("茶叶", [(-7.5, -3), (15, 0.5)], (-10.7, -6)),
        4: ("毛豆腐", [(0, -3), (-11.25, 4)], (-6.4, -6)),
        5: ("油纸伞", [(3.75, -3), (-7.5, 4)], (-4.25, -6)),
        6: ("木雕", [(7.5, -3), (-3.75, 4)], (-2.1, -6)),
        8: ("臭鳜鱼", [(15, -3), (3.75, 4)], (2.2, -6)),
        9: ("砖雕", [(-15, 0.5), (7.5, 4)], (4.35, -6)),
    })

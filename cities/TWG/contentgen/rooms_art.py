"""The placeholder pictures of Tengwang pavilion's rooms area (rooms.py): the
two doors, the kettle room's kettle and lotuses, the bells, the notes and the
grid walk's cells, arrows and figures."""
import placeholders as ph

SIZE = (100, 100)
DOOR, DOOR_OPEN = "TWG_RoomDoor", "TWG_RoomDoorOpen"
MAZE_DOOR, MAZE_DOOR_OPEN = "TWG_MazeDoor", "TWG_MazeDoorOpen"
KETTLE, KETTLE_OPEN, POUR = "TWG_Kettle", "TWG_KettleOpen", "TWG_Pour"
LOTUS, LOTUS_WHITE, LOTUS_RED = "TWG_Lotus", "TWG_LotusWhite", "TWG_LotusRed"
BELL = "TWG_Bell"
NOTE = "TWG_Note"
CELL, CELL_WHITE, CELL_HOLE, CELL_BLOCK = "TWG_Cell", "TWG_CellWhite", "TWG_CellHole", "TWG_CellBlock"
ARROW = "TWG_Arrow"
FIGURES = {"zhujue": ("TWG_ZhuJue", "主角"), "muqin": ("TWG_MuQin", "母亲"),
           "bangfei": ("TWG_BangFei", "绑匪")}
WALKER = "TWG_Walker"


def pictures(localization):
    P = ph.Picture
    out = [
        P("prop", DOOR, "门", (140, 180), shape="arch", colour=(150, 60, 40)),
        P("prop", DOOR_OPEN, "开", (140, 180), shape="hole", colour=(90, 50, 30)),
        P("prop", MAZE_DOOR, "迷宫", (140, 180), shape="arch", colour=(70, 110, 80)),
        P("prop", MAZE_DOOR_OPEN, "开", (140, 180), shape="hole", colour=(50, 80, 60)),
        P("prop", KETTLE, "茶壶", SIZE, shape="box", colour=(120, 90, 60)),
        P("prop", KETTLE_OPEN, "开壶", SIZE, shape="hole", colour=(120, 90, 60)),
        P("prop", POUR, "倒", SIZE, shape="wall", colour=(150, 200, 230)),
        P("prop", LOTUS, "莲", SIZE, shape="wheel", colour=(240, 150, 190)),
        P("prop", LOTUS_WHITE, "白莲", SIZE, shape="wheel", colour=(240, 240, 240)),
        P("prop", LOTUS_RED, "红莲", SIZE, shape="wheel", colour=(220, 50, 50)),
        P("prop", BELL, "钟", (80, 120), shape="tower", colour=(180, 140, 60)),
        P("prop", NOTE, "音", (40, 40), shape="wheel", colour=(250, 250, 250)),
        P("prop", CELL, None, (60, 60), colour=(200, 190, 160)),
        P("plain", CELL_WHITE, None, (60, 60), colour=(250, 250, 250)),
        P("prop", CELL_HOLE, "洞", (60, 60), shape="hole", colour=(60, 40, 30)),
        P("prop", CELL_BLOCK, "石", (60, 60), shape="box", colour=(110, 110, 110)),
        P("label", ARROW, "走", (40, 40), colour=(250, 200, 60)),
        P("prop", WALKER, "小孩", (50, 56), shape="tower", colour=(60, 120, 200)),
    ]
    out += [P("prop", key, name, (60, 90), shape="tower", colour=(160, 100, 140))
            for key, name in FIGURES.values()]
    return out

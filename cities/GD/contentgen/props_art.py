"""The pictures of Guangdong's own objects: the doors, the blackboard and
the ball stand in the scene, the role bubbles, the music room's dials,
notes and cups, the road, car and obstacles, the boat, yachts, flowers and
numbers, the crutch with its owner, and every panel's parts."""
import placeholders as ph

P = ph.Picture

DOOR = "GD_Door"
BLACKBOARD = "GD_HeiBan"
BALL_STAND = "GD_QiuJia"
ROLES = ["GD_Role_JingCha", "GD_Role_XiongShou", "GD_Role_PingMin"]
_ROLE_NAMES = ["警察", "凶手", "平民"]
_ROLE_COLOURS = [(30, 90, 200), (214, 48, 49), (30, 150, 70)]
BUBBLE = "GD_PaoPao"
DIGITS = [f"GD_Digit_{d}" for d in range(10)]
DOT = "GD_Dian"
LINE = "GD_Xian"
BALLS = [f"GD_Qiu_{i}" for i in range(8)]
_BALL_COLOURS = [(214, 48, 49), (30, 90, 200), (250, 200, 30), (30, 150, 70), (140, 60, 190),
                 (245, 125, 20), (0, 165, 170), (230, 70, 160)]
PLACE = "GD_QiuWei"
ROOM_DOOR_CLOSED = "GD_MenGuan"
ROOM_DOOR_OPEN = "GD_MenKai"
CUPS_IN_SCENE = "GD_BeiZi"
DIAL = "GD_ZhuanPan"
DIAL_DONE = "GD_ZhuanPanDone"
NOTE = "GD_YinFu"
CUP = "GD_Bei"
ROAD_DOOR = "GD_CheKu"
ROAD = "GD_Lu"
CAR = "GD_Che"
OBSTACLE = "GD_ZhangAi"
BOAT = "GD_Chuan"
YACHTS = [f"GD_YouTing_{k}" for k in range(4)]
FLOWERS = [f"GD_Hua_{k}" for k in range(4)]
_FLOWER_NAMES = ["木棉", "紫荆", "莲花", "兰花"]
_FLOWER_COLOURS = [(214, 48, 49), (140, 60, 190), (230, 70, 160), (30, 150, 70)]
CRUTCH_WITH_HER = "GD_GuaiZhang"
WINDOW = "GD_Window"


def pictures(localization):
    """Every picture of Guangdong's own objects."""
    del localization
    out = [
        P("prop", DOOR, "密码门", (110, 150), shape="arch", colour=(150, 100, 50)),
        P("prop", BLACKBOARD, "黑板", (140, 100), shape="wall", colour=(40, 70, 50)),
        P("prop", BALL_STAND, "球架", (110, 100), shape="box", colour=(200, 150, 60)),
        P("disc", BUBBLE, None, (100, 100), colour=(255, 250, 230)),
        P("disc", DOT, None, (40, 40), colour=(60, 50, 40)),
        P("plain", LINE, None, (10, 10)),
        P("disc", PLACE, None, (60, 60), colour=(200, 190, 170)),
        P("prop", ROOM_DOOR_CLOSED, "音乐室", (110, 150), shape="arch", colour=(120, 60, 140)),
        P("prop", ROOM_DOOR_OPEN, "进门", (110, 150), shape="hole", colour=(60, 30, 70)),
        P("prop", CUPS_IN_SCENE, "杯子", (120, 60), shape="box", colour=(230, 230, 220)),
        P("label", DIAL, "转盘", (120, 120), colour=(90, 180, 245)),
        P("label", DIAL_DONE, "好", (120, 120), colour=(30, 150, 70)),
        P("label", NOTE, "音", (70, 70), colour=(250, 200, 30)),
        P("prop", CUP, "杯", (90, 100), shape="box", colour=(235, 235, 235)),
        P("prop", ROAD_DOOR, "车库", (120, 130), shape="arch", colour=(90, 90, 100)),
        P("panel", ROAD, None, (100, 100), colour=(90, 90, 95)),
        P("label", CAR, "车", (90, 130), colour=(214, 48, 49)),
        P("label", OBSTACLE, "障碍", (110, 70), colour=(250, 200, 30)),
        P("prop", BOAT, "花船", (160, 90), shape="box", colour=(150, 100, 50)),
        P("prop", CRUTCH_WITH_HER, "拐杖", (40, 110), shape="tower", colour=(150, 100, 50)),
        P("panel", WINDOW, None, (100, 100), colour=(245, 235, 210)),
    ]
    out += [P("label", key, name, (70, 70), colour=c)
            for key, name, c in zip(ROLES, _ROLE_NAMES, _ROLE_COLOURS)]
    out += [P("label", DIGITS[d], str(d), (80, 100), colour=(45, 45, 60)) for d in range(10)]
    out += [P("disc", key, None, (70, 70), colour=c) for key, c in zip(BALLS, _BALL_COLOURS)]
    out += [P("label", key, str(k + 1), (110, 70), colour=(245, 245, 255)) for k, key in enumerate(YACHTS)]
    out += [P("label", key, name, (70, 70), colour=c)
            for key, name, c in zip(FLOWERS, _FLOWER_NAMES, _FLOWER_COLOURS)]
    return out

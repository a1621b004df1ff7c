"""The pictures of Fenghuang old town's house (house.py): the house, the
first floor's rooms, doors and stairs, the second floor's sealed and open
door, talisman and way down, the third floor's altar, and the duck flock."""
import placeholders as ph

HOUSE = "FHGZ_FHDX_House"
ROOM = "FHGZ_FHDX_Room"
DOOR = "FHGZ_FHDX_Door"
STAIR_DOOR = "FHGZ_FHDX_StairDoor"
STAIRS = "FHGZ_FHDX_Stairs"
SEALED_DOOR = "FHGZ_FHDX_SealedDoor"
OPEN_DOOR = "FHGZ_FHDX_OpenDoor"
TALISMAN = "FHGZ_FHDX_FuZhi"
WALK_DOWN = "FHGZ_FHDX_WalkDown"
ALTAR = "FHGZ_FHDX_Altar"
DUCK = "FHGZ_XBY_Duck"


def pictures(localization):
    """Every picture of the house area."""
    del localization
    P = ph.Picture
    return [
        P("prop", HOUSE, "老屋", (160, 180), shape="tent", colour=(120, 80, 60)),
        P("plain", ROOM, None, (100, 100), colour=(225, 205, 170)),
        P("prop", DOOR, "门", (90, 130), shape="arch", colour=(150, 90, 50)),
        P("prop", STAIR_DOOR, "楼梯", (90, 130), shape="arch", colour=(90, 60, 110)),
        P("prop", STAIRS, "回", (80, 80), shape="tower", colour=(140, 110, 80)),
        P("prop", SEALED_DOOR, "封门", (200, 260), shape="arch", colour=(130, 40, 40)),
        P("prop", OPEN_DOOR, "开", (200, 260), shape="hole", colour=(70, 40, 30)),
        P("prop", TALISMAN, "符", (60, 120), shape="wall", colour=(240, 210, 60)),
        P("prop", WALK_DOWN, "下楼", (100, 80), shape="tower", colour=(110, 90, 70)),
        P("prop", ALTAR, "供桌", (420, 120), shape="box", colour=(140, 60, 40)),
        P("prop", DUCK, "鸭", (80, 80), shape="wheel", colour=(235, 235, 225)),
    ]

"""The riddles' own pictures: the waiter's two looks and the guests' cups.
The lamps' lights are the city's glow, tinted."""
import placeholders as ph

WAITER_WALK = "EMS_Waiter_Walk"
WAITER_POUR = "EMS_Waiter_Pour"
CUP = "EMS_TeaCup"

WAITER = (100, 160)
CUP_SIZE = (40, 40)


def pictures():
    P = ph.Picture
    return [
        P("giver", WAITER_WALK, "跑堂", WAITER, colour=(120, 150, 110)),
        P("giver", WAITER_POUR, "倒茶", WAITER, colour=(90, 170, 90)),
        P("disc", CUP, None, CUP_SIZE),
    ]

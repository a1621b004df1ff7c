"""The pictures of the rice terraces' festival area (festival.py): the ribbons
hung on the arch, the hen, the door shut and open, the sheep and the patch of
grass it leaves."""
import placeholders as ph

TAPES = ["TT_HungRibbonRed", "TT_HungRibbonGreen", "TT_HungRibbonBlue"]
_TAPE_COLOURS = [(210, 50, 60), (60, 170, 80), (60, 110, 210)]
HEN = "TT_Hen"
DOOR, DOOR_OPEN = "TT_Door", "TT_DoorOpen"
SHEEP, KEN = "TT_Sheep", "TT_SheepBite"


def pictures(localization):
    """Every picture of the festival area."""
    del localization
    P = ph.Picture
    out = [P("prop", key, None, (25, 70), colour=c) for key, c in zip(TAPES, _TAPE_COLOURS)]
    out += [
        P("prop", HEN, "母鸡", (100, 90), shape="box", colour=(190, 120, 60)),
        P("prop", DOOR, "门", (80, 100), shape="arch", colour=(140, 90, 50)),
        P("prop", DOOR_OPEN, "开", (80, 100), shape="hole", colour=(140, 90, 50)),
        P("prop", SHEEP, "羊", (120, 90), shape="box", colour=(235, 235, 225)),
        P("prop", KEN, "草", (50, 40), shape="box", colour=(120, 170, 70)),
    ]
    return out

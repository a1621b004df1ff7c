"""The pictures of Xinjiang's bazaar area (bazaar.py): the cloth stall's
curtain drawn shut and drawn open, the bolt of cloth shown on success and the
stall boy."""
import placeholders as ph

CLOTH_SHUT, CLOTH_OPEN, BOLT = "HYS_StallShut", "HYS_StallOpen", "HYS_ClothBolt"
STALL_BOY = "HYS_StallBoy"


def pictures(localization):
    """Every picture of the bazaar area."""
    del localization
    P = ph.Picture
    return [
        P("prop", CLOTH_SHUT, "布帘", (300, 120), shape="box", colour=(150, 40, 60)),
        P("prop", CLOTH_OPEN, "布帘", (300, 40), shape="box", colour=(150, 40, 60)),
        P("prop", BOLT, "布", (50, 50), shape="box", colour=(200, 120, 200)),
        P("prop", STALL_BOY, "伙计", (90, 140), shape="box", colour=(90, 120, 160)),
    ]

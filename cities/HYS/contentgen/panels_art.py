"""The pictures of Xinjiang's panels area (panels.py): the date picker's
digits, the direction panel's pictures, the lamps' lit look and the lamp
game's bubble."""
import placeholders as ph

DIGITS = [f"HYS_DateDigit{d}" for d in range(10)]
# The direction pictures in play order: which way each one points.
DIRECTIONS = ["左", "右", "右", "左", "右"]
PICTURES = [f"HYS_DirPicture{i}" for i in range(len(DIRECTIONS))]
LAMP_LIT, LAMP_BUBBLE = "HYS_LampLit", "HYS_LampBubble"


def pictures(localization):
    """Every picture of the panels area."""
    del localization
    P = ph.Picture
    out = [P("label", key, str(d), (90, 120), colour=(235, 220, 180)) for d, key in enumerate(DIGITS)]
    out += [P("label", key, f"向{side}看", (300, 300), colour=(170, 200, 230))
            for key, side in zip(PICTURES, DIRECTIONS)]
    out += [P("prop", LAMP_LIT, "亮", (60, 60), shape="wheel", colour=(250, 215, 60)),
            P("label", LAMP_BUBBLE, "五灯齐亮", (160, 60), colour=(250, 245, 230))]
    return out

"""The pictures of Laojun mountain's code panels (games.py): the code tablet
and the digit tiles."""
import placeholders as ph

SIZE = (100, 100)
TABLET = "LJS_Tablet"
DIGIT = "LJS_Digit"


def pictures():
    """Every picture of the panels."""
    P = ph.Picture
    return [
        P("prop", TABLET, "密码碑", (100, 130), colour=(150, 150, 140)),
        P("plain", DIGIT, None, SIZE),
    ]

"""The pictures of Laojun mountain's code panels (games.py): the code tablet,
the chest with its looks, the scroll and the digit tiles."""
import placeholders as ph

SIZE = (100, 100)
TABLET = "LJS_Tablet"
CHEST, CHEST_OPEN, TREASURE = "LJS_Chest", "LJS_ChestOpen", "LJS_Treasure"
SCROLL, SCROLL_OPEN, SCROLL_CODE = "LJS_Scroll", "LJS_ScrollOpen", "LJS_ScrollCode"
DIGIT = "LJS_Digit"
LOCK_CODE = (1, 5, 6, 9)  # the chest lock's code, fixed by its panel; the scroll shows it


def pictures():
    """Every picture of the panels."""
    code_text = " ".join(str(d) for d in LOCK_CODE)
    P = ph.Picture
    return [
        P("prop", TABLET, "密码碑", (100, 130), colour=(150, 150, 140)),
        P("prop", CHEST, "宝箱", (140, 100), shape="box", colour=(150, 95, 45)),
        P("prop", CHEST_OPEN, "开", (140, 100), shape="hole", colour=(110, 70, 35)),
        P("prop", TREASURE, "宝物", SIZE, shape="wheel", colour=(245, 200, 40)),
        P("prop", SCROLL, "条幅", (50, 140), shape="wall", colour=(200, 60, 50)),
        P("prop", SCROLL_OPEN, None, (140, 60), shape="wall", colour=(235, 220, 180)),
        P("label", SCROLL_CODE, code_text, (120, 50), colour=(235, 220, 180)),
        P("plain", DIGIT, None, SIZE),
    ]

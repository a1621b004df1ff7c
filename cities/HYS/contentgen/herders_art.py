"""The pictures of Xinjiang's herders area (herders.py): the yak with both
horns, the horn lying in the grass, the flies over the yak, the draw box and
its two props."""
import placeholders as ph

YAK_HORNS, HORN, FLIES = "HYS_YakTwoHorns", "HYS_LostHorn", "HYS_YakFlies"
DRAW_BOX, STONE, KEY = "HYS_DrawBox", "HYS_DrawStone", "HYS_DrawKey"


def pictures(localization):
    """Every picture of the herders area."""
    del localization
    P = ph.Picture
    return [
        P("prop", YAK_HORNS, "牦牛", (120, 100), shape="box", colour=(110, 80, 60)),
        P("prop", HORN, "角", (60, 40), shape="box", colour=(230, 215, 180)),
        P("prop", FLIES, None, (60, 30), shape="box", colour=(60, 60, 60)),
        P("prop", DRAW_BOX, "抽", (100, 100), shape="box", colour=(200, 60, 50)),
        P("prop", STONE, "石", (40, 40), shape="box", colour=(130, 130, 130)),
        P("prop", KEY, "钥", (40, 40), shape="box", colour=(230, 190, 60)),
    ]

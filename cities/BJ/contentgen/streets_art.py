"""The placeholder pictures of Beijing's streets area: the small and the big
fire of the brazier task and the lit lanterns of the lantern task."""
import placeholders as ph

FIRE_SMALL = "BJ_Fire_Small"
FIRE_BIG = "BJ_Fire_Big"
LANTERN_LIT = "BJ_Lantern_Lit"


def pictures(localization):
    P = ph.Picture
    return [
        P("disc", FIRE_SMALL, None, (40, 40), colour=(240, 120, 30)),
        P("item", FIRE_BIG, "大火", (160, 160), colour=(230, 80, 30)),
        P("item", LANTERN_LIT, "亮宫灯", (100, 100), colour=(250, 200, 60)),
    ]

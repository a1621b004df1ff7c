"""The placeholder pictures of Inner Mongolia's games b area (games_b.py): the
wolf, the red paper, the finish line of the sand slope and the fish grill's
parts."""
import placeholders as ph

SIZE = (100, 100)

WOLF = "NMG_Lang"
RED_PAPER = "NMG_HongZhi"
END_LINE = "NMG_ZhongDianXian"
PIT = "NMG_HuoKeng"
FISH = ["NMG_Yu_Sheng", "NMG_Yu_Shu", "NMG_Yu_Jiao"]  # raw, cooked, burnt
BAG = ["NMG_DaiZi_Kong", "NMG_DaiZi_Man"]            # empty, with fish
SMOKE = "NMG_Yan"
COLLECTED = "NMG_YiShou"


def pictures(localization):
    P = ph.Picture
    return [
        P("prop", WOLF, "狼", (140, 100), shape="box", colour=(110, 110, 120)),
        P("label", RED_PAPER, "红纸", (60, 60), colour=(214, 48, 49)),
        P("prop", END_LINE, "终点线", (700, 20), shape="wall", colour=(240, 240, 240)),
        P("prop", PIT, "火坑", SIZE, shape="hole", colour=(120, 60, 30)),
        P("label", FISH[0], "生鱼", SIZE, colour=(150, 170, 190)),
        P("label", FISH[1], "熟鱼", SIZE, colour=(230, 170, 70)),
        P("label", FISH[2], "焦鱼", SIZE, colour=(50, 40, 30)),
        P("label", BAG[0], "空袋", SIZE, colour=(200, 180, 140)),
        P("label", BAG[1], "鱼袋", SIZE, colour=(230, 150, 60)),
        P("disc", SMOKE, None, (60, 60), colour=(200, 200, 200)),
        P("disc", COLLECTED, None, (40, 40), colour=(60, 180, 80)),
    ]

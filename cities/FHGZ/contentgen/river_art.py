"""The pictures of Fenghuang old town's river (river.py): the jumper and
its fallen look, the stepping stones, the water, the pointer bar, the
splash covers; the sword lock's swords, tracks and box; the chickens' coop
and the stars."""
import placeholders as ph

JUMPER = "FHGZ_FHD_Jumper"
JUMPER_FALLEN = "FHGZ_FHD_Fallen"
HIT = "FHGZ_FHD_Hit"        # the jumper's all but invisible hit area
STONE = "FHGZ_FHD_Stone"
WATER = "FHGZ_FHD_Water"
BAR = "FHGZ_FHD_Bar"
GOOD = "FHGZ_FHD_Good"      # the bar's good part
POINTER = "FHGZ_FHD_Pointer"
SPLASH = "FHGZ_FHD_Splash"

SWORDS = [f"FHGZ_LFHP_Jian{s}" for s in range(3)]
TRACK = "FHGZ_LFHP_Track"
BOX_CLOSED = "FHGZ_LFHP_BoxClosed"
BOX_OPEN = "FHGZ_LFHP_BoxOpen"
LATCH = "FHGZ_LFHP_Latch"

COOP = "FHGZ_JQ_Coop"
STAR = "FHGZ_Star"


def pictures(localization):
    """Every picture of the river area."""
    del localization
    P = ph.Picture
    out = [
        P("giver", JUMPER, "过河的阿妹", (100, 160), colour=(200, 70, 80)),
        P("prop", JUMPER_FALLEN, "落水了", (160, 100), colour=(120, 150, 200)),
        P("plain", HIT, None, (100, 160)),
        P("disc", STONE, None, (120, 50), colour=(140, 135, 125)),
        P("plain", WATER, None, (100, 100)),
        P("plain", BAR, None, (100, 100)),
        P("plain", GOOD, None, (100, 100)),
        P("plain", POINTER, None, (100, 100)),
        P("disc", SPLASH, None, (120, 80), colour=(200, 225, 250)),
        P("plain", TRACK, None, (100, 100)),
        P("prop", BOX_CLOSED, "宝匣", (180, 80), shape="box", colour=(150, 100, 60)),
        P("prop", BOX_OPEN, "打开的宝匣", (180, 80), colour=(200, 160, 90)),
        P("disc", LATCH, None, (40, 40), colour=(220, 190, 80)),
        P("prop", COOP, "鸡笼", (140, 100), shape="box", colour=(170, 140, 90)),
        P("disc", STAR, None, (40, 40), colour=(255, 240, 150)),
    ]
    out += [P("prop", key, f"剑{s + 1}", (45, 110), colour=(200, 205, 215))
            for s, key in enumerate(SWORDS)]
    return out

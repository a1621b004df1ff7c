"""The pictures of Inner Mongolia's games a area (games_a.py): the dinosaur
eggs and their nest, the knife rack and its two kinds of knife, the line
markers, the cauldron with its potions, drops and tray."""
import placeholders as ph

SIZE = (100, 100)

NEST, EGG_HOME = "NMG_EggNest", "NMG_EggHome"
BLUE_EGGS = [f"NMG_EggBlue_{n}" for n in range(1, 6)]
YELLOW_EGGS = [f"NMG_EggYellow_{n}" for n in range(1, 6)]

RACK = "NMG_KnifeRack"
KNIVES = ["NMG_Knife_0", "NMG_Knife_1"]            # by knife type
KNIVES_SELECTED = ["NMG_KnifeSel_0", "NMG_KnifeSel_1"]
LINE_MARKS = ["NMG_LineWrong", "NMG_LineRight"]    # [0] not yet right, [1] right

CAULDRON, PALLET = "NMG_Cauldron", "NMG_Pallet"
# The five potions by index: their colours and names.
POTION_COLOURS = [(214, 60, 50), (245, 200, 40), (50, 110, 210), (60, 170, 80), (150, 70, 180)]
POTION_NAMES = ["红", "黄", "蓝", "绿", "紫"]
BOTTLES = [f"NMG_Potion_{k}" for k in range(5)]
DROPS = [f"NMG_Drop_{k}" for k in range(5)]
WATERS = ["NMG_Water_Empty"] + [f"NMG_Water_{k}" for k in range(5)]  # [k + 1] after potion k

BLUE, YELLOW = (70, 130, 220), (240, 200, 60)
KNIFE_COLOURS = [(190, 190, 200), (200, 140, 60)]


def pictures(localization):
    P = ph.Picture
    out = [
        P("prop", NEST, "恐龙蛋", (120, 100), shape="hole", colour=(170, 140, 90)),
        P("ring", EGG_HOME, None, SIZE),
        P("prop", RACK, "蒙古刀", (120, 100), shape="wall", colour=(140, 100, 60)),
        P("prop", CAULDRON, "药锅", (120, 100), shape="box", colour=(90, 80, 70)),
        P("plain", PALLET, None, (200, 40)),
    ]
    out += [P("label", key, str(n + 1), SIZE, colour=BLUE) for n, key in enumerate(BLUE_EGGS)]
    out += [P("label", key, str(n + 1), SIZE, colour=YELLOW) for n, key in enumerate(YELLOW_EGGS)]
    out += [P("label", key, "刀", SIZE, colour=c) for key, c in zip(KNIVES, KNIFE_COLOURS)]
    out += [P("label", key, "选", SIZE, colour=tuple(min(255, v + 50) for v in c))
            for key, c in zip(KNIVES_SELECTED, KNIFE_COLOURS)]
    out += [P("disc", LINE_MARKS[0], None, (40, 40), colour=(200, 70, 60)),
            P("disc", LINE_MARKS[1], None, (40, 40), colour=(70, 190, 80))]
    out += [P("label", key, name, (60, 100), colour=c)
            for key, name, c in zip(BOTTLES, POTION_NAMES, POTION_COLOURS)]
    out += [P("disc", key, None, (30, 30), colour=c) for key, c in zip(DROPS, POTION_COLOURS)]
    out += [P("disc", WATERS[0], None, (200, 100), colour=(120, 110, 100))]
    out += [P("disc", key, None, (200, 100), colour=c)
            for key, c in zip(WATERS[1:], POTION_COLOURS)]
    return out

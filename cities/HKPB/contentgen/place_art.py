"""The pictures of the Hukou waterfall's place tasks (place.py): the five
stones with their tag, options and labels, the bead kinds, the glass jar
with its water and stones, the flowers, the river god and its shrine."""
import placeholders as ph

STONE_NAMES = ["甲", "乙", "丙", "丁", "戊"]
STONES = [f"HKPB_ShiBei_{k}" for k in range(5)]
OPTIONS = [f"HKPB_XuanXiang_{k}" for k in range(5)]
LABELS = [f"HKPB_BiaoQian_{k}" for k in range(5)]
TAGS = [f"HKPB_WeiZhi_{p}" for p in range(5)]

BEAD_COLOURS = [(220, 60, 60), (240, 140, 40), (240, 210, 50), (90, 190, 80), (60, 180, 200),
                (60, 100, 220), (150, 80, 210), (230, 110, 180), (140, 100, 60)]
BEADS = [f"HKPB_Zhu_{k}" for k in range(1, 10)]   # kind k is BEADS[k - 1]
STRING = "HKPB_ZhuChuan"

JAR_BEFORE, JAR_AFTER = "HKPB_PingZi_0", "HKPB_PingZi_1"
WATER = "HKPB_Shui"
PEBBLE = "HKPB_ShiZi"

FLOWERS = [f"HKPB_Hua_{k}" for k in range(4)]
FLOWER_COLOURS = [(230, 80, 110), (250, 200, 60), (170, 110, 220), (250, 140, 60)]
RIVER_GOD = "HKPB_HeShen"
SHRINE = "HKPB_HeShenMiao"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("plain", STRING, None, (460, 16)),
        P("prop", JAR_BEFORE, "空瓶", (100, 100), shape="box", colour=(170, 200, 210)),
        P("prop", JAR_AFTER, "满瓶", (100, 100), shape="box", colour=(90, 150, 210)),
        P("plain", WATER, None, (70, 30)),
        P("disc", PEBBLE, None, (40, 40), colour=(130, 125, 115)),
        P("giver", RIVER_GOD, "河神", (100, 160), index=30),
        P("prop", SHRINE, "河神庙", (110, 110), shape="tower", colour=(170, 60, 50)),
    ]
    out += [P("label", key, f"{name}碑", (60, 100), colour=(160, 150, 135))
            for key, name in zip(STONES, STONE_NAMES)]
    out += [P("label", key, name, (30, 30), colour=(230, 220, 190))
            for key, name in zip(OPTIONS, STONE_NAMES)]
    out += [P("label", key, f"{name}碑", (80, 30), colour=(250, 245, 230))
            for key, name in zip(LABELS, STONE_NAMES)]
    out += [P("label", key, f"第{p + 1}", (60, 40), colour=(240, 200, 90))
            for p, key in enumerate(TAGS)]
    out += [P("disc", key, None, (50, 50), colour=c) for key, c in zip(BEADS, BEAD_COLOURS)]
    out += [P("disc", key, None, (40, 40), colour=c) for key, c in zip(FLOWERS, FLOWER_COLOURS)]
    return out

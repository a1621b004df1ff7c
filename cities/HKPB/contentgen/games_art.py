"""The pictures of the Hukou waterfall's games (games.py): the panels'
entries, the song's syllables and pointer, the quiz's characters and box,
the five troop kinds and the battle results, the wall's patterns and
blocks, the paths' cells and lights."""
import placeholders as ph

STAGE = "HKPB_XiTai"          # opens the duet
WALL = "HKPB_ShiBi"           # opens the wall patterns
BOX = "HKPB_BaoXiang"
NPC2_LOOKS = ["HKPB_YuNiang_0", "HKPB_YuNiang_1"]

# The song: 25 syllables in ten rows of 2, 4, 2, 2, 3, 3, 2, 2, 2, 3.
LYRIC = "黄河九十九道弯弯壶口瀑布响咱们俩对唱一段信天游呀嘿"
SYLLABLES = [f"HKPB_GeCi_{i}" for i in range(25)]
POINTER = "HKPB_ZhiZhen"
SINGER_BUTTON = "HKPB_GeShou"

TROOP_NAMES = ["骑兵", "步兵", "弓兵", "枪兵", "盾兵"]
TROOPS = [f"HKPB_Bing_{k}" for k in range(5)]
FIELD = "HKPB_ZhanChang"
RESULTS = ["HKPB_Sheng", "HKPB_Fu", "HKPB_Ping"]   # victory, defeat, draw
RESULT_NAMES = ["胜", "负", "平"]

PATTERN_COLOURS = [(200, 80, 60), (70, 130, 200), (90, 170, 90), (220, 170, 50)]
PATTERNS = [f"HKPB_TuAn_{i}_{s}" for i in range(4) for s in range(3)]
BLOCKS = [f"HKPB_Kuai_{p}" for p in range(5)]   # patterns 0 to 3, then mixed

CELL_COLOURS = [(220, 70, 60), (60, 120, 220), (80, 180, 90), (240, 190, 40), (170, 90, 200)]
CELLS = [f"HKPB_Ge_Se_{c}" for c in range(5)]
TIPS = [f"HKPB_TiShi_{c}" for c in range(5)]
LIGHT = "HKPB_Guang"
CELL_FRAME = "HKPB_GeZi"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("prop", STAGE, "戏台", (120, 110), shape="arch", colour=(180, 80, 60)),
        P("prop", WALL, "石壁", (120, 110), shape="wall", colour=(150, 140, 120)),
        P("prop", BOX, "宝箱", (80, 70), shape="box", colour=(170, 110, 50)),
        P("giver", NPC2_LOOKS[0], "渔娘", (90, 140), index=20),
        P("giver", NPC2_LOOKS[1], "渔娘", (90, 140), index=21),
        P("disc", POINTER, None, (24, 24), colour=(240, 60, 40)),
        P("plain", SINGER_BUTTON, None, (140, 140)),
        P("label", FIELD, "战场", (200, 120), colour=(200, 180, 140)),
        P("plain", CELL_FRAME, None, (70, 70)),
        P("ring", LIGHT, None, (70, 70)),
    ]
    out += [P("label", key, ch, (40, 40), colour=(255, 255, 255))
            for key, ch in zip(SYLLABLES, LYRIC)]
    out += [P("label", key, name, (100, 100), colour=(200, 170, 120))
            for key, name in zip(TROOPS, TROOP_NAMES)]
    out += [P("label", key, name, (120, 120), colour=c)
            for key, name, c in zip(RESULTS, RESULT_NAMES,
                                    [(230, 190, 60), (120, 120, 130), (180, 180, 170)])]
    out += [P("label", PATTERNS[i * 3 + s], f"{i + 1}-{s}", (110, 110),
              colour=ph.muted(PATTERN_COLOURS[i], 0.25 * s))
            for i in range(4) for s in range(3)]
    out += [P("disc", key, None, (40, 40), colour=c)
            for key, c in zip(BLOCKS, PATTERN_COLOURS + [(90, 60, 40)])]
    out += [P("disc", key, None, (70, 70), colour=c) for key, c in zip(CELLS, CELL_COLOURS)]
    out += [P("disc", key, None, (60, 60), colour=c) for key, c in zip(TIPS, CELL_COLOURS)]
    return out

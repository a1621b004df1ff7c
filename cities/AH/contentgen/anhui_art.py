"""The pictures of Anhui's props and panels: the ink mill, the mine hill,
the office desk, the puzzle table, the inkstone quarry, the bamboo spots,
the chips and their counts, the sequence's six kinds, the digits, the
reaction game's three colours, the tiles and the lattice's pieces."""
import placeholders as ph

MILL = "AH_MoFang"          # opens the tapping panel
HILL = "AH_SaoLei"          # opens the mine grid
DESK = "AH_BanGong"         # opens the reaction game
TABLE = "AH_PinTu"          # slot 13's trigger
QUARRY = "AH_YanShi"        # opens the stacked tiles
BAMBOO = "AH_ZhuLin"        # a hidden brush holder's spot
SPARK = "AH_TeXiao"         # its effect
TALKER = "AH_XianSheng"     # the figure who talks until the quiz opens
CHIP, CHIP_RED, CHIP_BLUE, MINE = "AH_Chip", "AH_Chip_Red", "AH_Chip_Blue", "AH_Lei"
COUNTS = [f"AH_Count_{n}" for n in range(7)]
KINDS = [f"AH_Kind_{k}" for k in range(6)]
KINDS_DONE = [f"AH_KindOk_{k}" for k in range(6)]
FRAMES = [f"AH_Ani_{k}" for k in range(3)]
DIGITS = [f"AH_Digit_{d}" for d in range(10)]
BAR = "AH_Bar"
BEAT = "AH_ChuDao"          # the tapping button
POSES = ["AH_MoGong_0", "AH_MoGong_1"]
PLUS, ONE = "AH_Plus", "AH_One"
COLOURS = ["AH_Green", "AH_Blue", "AH_Red"]
TILES = [f"AH_Tile_{k}" for k in range(3)]
PIECES = [f"AH_Piece_{k}" for k in range(4)]
ARROWS = [f"AH_Arrow_{d}" for d in range(4)]
KIND_COLOURS = [(200, 60, 60), (60, 150, 220), (230, 190, 40), (80, 170, 90), (150, 80, 200),
                (240, 130, 50)]


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("prop", MILL, "墨坊", (120, 110), shape="box", colour=(60, 60, 70)),
        P("prop", HILL, "石子", (120, 100), shape="hole", colour=(150, 140, 120)),
        P("prop", DESK, "办公桌", (120, 100), shape="box", colour=(150, 100, 60)),
        P("prop", TABLE, "拼图", (110, 100), shape="box", colour=(120, 160, 200)),
        P("prop", QUARRY, "砚石", (120, 100), shape="wall", colour=(90, 100, 110)),
        P("prop", BAMBOO, "竹子", (80, 120), shape="tower", colour=(70, 150, 70)),
        P("disc", SPARK, None, (60, 60), colour=(250, 240, 150)),
        P("giver", TALKER, "老先生", (100, 160), index=5),
        P("disc", CHIP, None, (90, 90), colour=(170, 160, 140)),
        P("disc", CHIP_RED, None, (90, 90), colour=(220, 60, 50)),
        P("disc", CHIP_BLUE, None, (90, 90), colour=(80, 150, 230)),
        P("label", MINE, "雷", (50, 50), colour=(40, 40, 40)),
        P("plain", BAR, None, (40, 40)),
        P("prop", BEAT, "捣", (160, 160), shape="wheel", colour=(120, 80, 50)),
        P("giver", POSES[0], "墨工", (110, 160), index=3),
        P("giver", POSES[1], "捣墨", (110, 160), index=4),
        P("label", PLUS, "+", (40, 50), colour=(240, 200, 80)),
        P("label", ONE, "+1", (60, 50), colour=(250, 220, 90)),
        P("disc", COLOURS[0], None, (80, 80), colour=(60, 180, 80)),
        P("disc", COLOURS[1], None, (80, 80), colour=(60, 110, 220)),
        P("disc", COLOURS[2], None, (80, 80), colour=(220, 50, 50)),
    ]
    out += [P("label", key, str(n), (40, 50), colour=(250, 250, 240), index=n)
            for n, key in enumerate(COUNTS)]
    out += [P("label", key, str(d), (40, 56), colour=(250, 240, 220), index=d)
            for d, key in enumerate(DIGITS)]
    out += [P("disc", key, None, (70, 70), colour=KIND_COLOURS[k]) for k, key in enumerate(KINDS)]
    out += [P("label", key, "✓", (70, 70), colour=KIND_COLOURS[k])
            for k, key in enumerate(KINDS_DONE)]
    out += [P("label", key, str(k + 1), (120, 120), colour=(230, 220, 200), index=k)
            for k, key in enumerate(FRAMES)]
    out += [P("label", key, "石", (90, 70), colour=(120 + 40 * k, 110, 150 - 30 * k), index=k)
            for k, key in enumerate(TILES)]
    out += [P("disc", key, None, (40, 40), colour=(200, 80 + 40 * k, 60)) for k, key in enumerate(PIECES)]
    out += [P("label", key, a, (70, 70), colour=(220, 210, 180))
            for key, a in zip(ARROWS, ["上", "左", "下", "右"])]
    return out

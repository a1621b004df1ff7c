"""The pictures of Tengwang pavilion's puzzles (puzzles.py): the ring wheel, the
clock, the plaques, the butterflies' tree, the vats and the water jets."""
import placeholders as ph

SIZE = (100, 100)
WHEEL, RING, INNER, PILLAR, RING_BTN = "TWG_Wheel", "TWG_Ring", "TWG_Inner", "TWG_Pillar", "TWG_RingBtn"
DRILL, HOLE = "TWG_Drill", "TWG_DrillHole"
CLOCK, FACE, HOUR, MINUTE = "TWG_Clock", "TWG_ClockFace", "TWG_HourHand", "TWG_MinuteHand"
VAT, SPRAY, PROP = "TWG_Vat", "TWG_Spray", "TWG_ClockProp"
PLAQUE_FRAME, HIGHLIGHT, HINT, ERROR = "TWG_PlaqueFrame", "TWG_PlaqueLight", "TWG_PairHint", "TWG_PairError"
TREE, MASK, BROTHER = "TWG_Tree", "TWG_Mask", "TWG_Brother"
PAIR_NAMES = ["落", "霞", "孤", "鹜", "秋", "水"]  # plaque k of the pairs
SORT_NAMES = ["滕", "王", "高", "阁"]  # sorted plaque k


def pair_plaque(k):
    return f"TWG_PairPlaque{k}"


def sort_plaque(k):
    return f"TWG_SortPlaque{k}"


def pictures(localization):
    """Every picture of the puzzles."""
    del localization
    P = ph.Picture
    out = [
        P("prop", WHEEL, None, (300, 300), shape="wheel", colour=(160, 120, 70)),
        P("prop", RING, None, (60, 30), shape="box", colour=(200, 170, 60)),
        P("prop", INNER, None, (120, 120), shape="wheel", colour=(120, 90, 50)),
        P("prop", PILLAR, None, (30, 90), shape="wall", colour=(90, 60, 40)),
        P("plain", RING_BTN, None, SIZE),
        P("prop", DRILL, "钻", (40, 40), shape="box", colour=(180, 180, 190)),
        P("prop", HOLE, None, (40, 40), shape="hole", colour=(60, 50, 40)),
        P("prop", CLOCK, "钟", (120, 140), shape="tower", colour=(170, 120, 60)),
        P("prop", FACE, None, (300, 300), shape="wheel", colour=(240, 230, 200)),
        P("prop", HOUR, None, (24, 110), shape="wall", colour=(40, 30, 20)),
        P("prop", MINUTE, None, (14, 160), shape="wall", colour=(80, 40, 20)),
        P("prop", VAT, "缸", (90, 80), shape="box", colour=(90, 110, 120)),
        P("prop", SPRAY, None, (40, 120), shape="wall", colour=(120, 180, 240)),
        P("prop", PROP, "水瓢", (70, 70), shape="box", colour=(150, 110, 70)),
        P("prop", PLAQUE_FRAME, None, (90, 60), shape="box", colour=(110, 60, 30)),
        P("prop", HIGHLIGHT, None, (100, 70), shape="hole", colour=(250, 220, 60)),
        P("label", HINT, "找出成对的牌匾", (220, 50), colour=(240, 220, 160)),
        P("label", ERROR, "错了", (120, 50), colour=(220, 80, 60)),
        P("prop", TREE, "树", (180, 220), shape="tower", colour=(70, 130, 60)),
        P("prop", MASK, "面具", (50, 40), shape="box", colour=(200, 60, 60)),
        P("prop", BROTHER, "弟弟", (60, 90), shape="tower", colour=(230, 180, 140)),
    ]
    out += [P("label", pair_plaque(k), n, (70, 45), colour=(230, 200, 120))
            for k, n in enumerate(PAIR_NAMES)]
    out += [P("label", sort_plaque(k), n, (70, 45), colour=(220, 190, 150))
            for k, n in enumerate(SORT_NAMES)]
    return out

"""The pictures of Liaoning's market (market.py): the die's six faces, the
walking child's two looks and the squares of the walk."""
import placeholders as ph

FACES = [f"LN_ShaiZi_{v}" for v in range(1, 7)]
WALKING, ARRIVED = "LN_XiaoHai_Zou", "LN_XiaoHai_Dao"
SQUARE = "LN_FangGe"
LAST_SQUARE = "LN_FangGe_ZhongDian"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("giver", WALKING, "小孩", (100, 160), index=4),
        P("giver", ARRIVED, "到了", (100, 160), index=5),
        P("disc", SQUARE, None, (90, 60), colour=(200, 190, 160)),
        P("disc", LAST_SQUARE, None, (90, 60), colour=(240, 170, 60)),
    ]
    out += [P("label", key, str(v + 1), (70, 70), colour=(250, 250, 245))
            for v, key in enumerate(FACES)]
    return out

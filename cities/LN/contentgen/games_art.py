"""The pictures of Liaoning's games (games.py): the swap puzzle's pieces and
frame, the birds, crosshair and shots, the model birds and their outline
parts, the balance's beam, pans and items, the bird sign and the walkers."""
import placeholders as ph

PIECES = [f"LN_PinHua_{p}" for p in range(4)]
PIECE_COLOURS = [(200, 90, 70), (230, 170, 60), (90, 160, 90), (80, 120, 200)]
PIECE_SIZE = (140, 200)
FRAME = "LN_KuangXuan"
BIRD, BIRD_HIT = "LN_Niao", "LN_Niao_Zhong"
CROSS, CROSS_HIT = "LN_ZhunXing", "LN_ZhunXing_Zhong"
SHOT, MARKER = "LN_ZiDan", "LN_DanYao"
PART = "LN_LunKuo"
BEAM, PAN = "LN_TianPing", "LN_TuoPan"
WEIGHTS = [f"LN_ChengWu_{k}" for k in range(6)]
# By home, the names of the items the balance weighs.
WEIGHT_NAMES = ["鸡蛋", "苹果", "南瓜", "白菜", "土豆", "西瓜"]
SLOT = "LN_GeZi"
SIGN = "LN_NiaoPai"
WALKER = "LN_XingRen"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("ring", FRAME, None, (150, 210), colour=(240, 200, 40)),
        P("label", BIRD, "鸟", (90, 70), colour=(120, 90, 60)),
        P("label", BIRD_HIT, "中", (90, 70), colour=(200, 60, 50)),
        P("label", CROSS, "+", (80, 80), colour=(200, 200, 200)),
        P("label", CROSS_HIT, "+", (80, 80), colour=(230, 70, 50)),
        P("disc", SHOT, None, (24, 24), colour=(60, 60, 60)),
        P("disc", MARKER, None, (36, 36), colour=(200, 150, 40)),
        P("plain", PART, None, (120, 60)),
        P("plain", BEAM, None, (360, 16)),
        P("label", PAN, "秤盘", (150, 90), colour=(180, 170, 150)),
        P("plain", SLOT, None, (90, 90)),
        P("prop", SIGN, "鸟牌", (100, 100), shape="wall", colour=(150, 110, 70)),
        P("passerby", WALKER, None, (90, 140)),
    ]
    out += [P("label", key, str(p + 1), PIECE_SIZE, colour=c)
            for p, (key, c) in enumerate(zip(PIECES, PIECE_COLOURS))]
    out += [P("label", key, name, (80, 80), colour=(230, 215, 180))
            for key, name in zip(WEIGHTS, WEIGHT_NAMES)]
    return out

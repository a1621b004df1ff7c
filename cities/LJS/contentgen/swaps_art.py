"""Pictures of Laojun mountain's swap and light puzzles (swaps.py): the
viewing platform and its plates, the golden elixir and its beams, the
nine-piece board, the taiji painting with its paint buckets."""
import placeholders as ph

SIZE = (100, 100)

PLATFORM, ELIXIR, ELIXIR_OPEN = "LJS_GuanJingTai", "LJS_JinDan", "LJS_JinDanKai"
PLATES = [f"LJS_Plate_{n}" for n in range(1, 7)]
PIECES = [f"LJS_Piece_{n}" for n in range(1, 10)]
HOME, BOARD, BEAM, BEAM_BASE = "LJS_Home", "LJS_Board", "LJS_Beam", "LJS_BeamBase"
TAIJI, CANVAS, RESET = "LJS_Taiji", "LJS_TaijiCanvas", "LJS_TaijiReset"
BUCKETS = ["LJS_Bucket_0", "LJS_Bucket_1", "LJS_Bucket_2"]

# The primary paints by index: red, yellow, blue.
PAINTS = [(214, 48, 49), (250, 200, 30), (30, 90, 200)]
PAINT_NAMES = ["红", "黄", "蓝"]


def pictures():
    P = ph.Picture
    out = [
        P("prop", PLATFORM, "观景台", (140, 120), shape="tower", colour=(150, 130, 100)),
        P("prop", ELIXIR, "丹炉", (100, 120), shape="box", colour=(190, 140, 40)),
        P("disc", ELIXIR_OPEN, None, SIZE, colour=(250, 200, 30)),
        P("ring", HOME, None, SIZE),
        P("plain", BOARD, None, SIZE),
        P("plain", BEAM, None, (20, 100)),
        P("disc", BEAM_BASE, None, SIZE, colour=(120, 110, 100)),
        P("disc", TAIJI, None, SIZE),
        P("ring", CANVAS, None, SIZE),
        P("label", RESET, "再画", SIZE, colour=(235, 225, 200)),
    ]
    out += [P("label", key, str(n + 1), SIZE, index=n, colour=(240, 235, 220))
            for n, key in enumerate(PLATES)]
    out += [P("label", key, str(n + 1), SIZE, index=n, colour=(200, 170, 120))
            for n, key in enumerate(PIECES)]
    out += [P("label", key, name, SIZE, colour=c)
            for key, name, c in zip(BUCKETS, PAINT_NAMES, PAINTS)]
    return out

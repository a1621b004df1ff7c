"""The pictures of Taiwan's place tasks (place.py): the countdown device's
buttons, numbers, cover and light, the earrings and the puzzle's pieces."""
import placeholders as ph

START_UP, START_DOWN = "TW_KaiShi_Up", "TW_KaiShi_Down"
PAUSE_UP, PAUSE_DOWN = "TW_TingZhi_Up", "TW_TingZhi_Down"
BUTTON_BASE = "TW_AnNiu"
NUMBERS = [f"TW_ShuZi_{n}" for n in range(16)]
COVER = "TW_MuBu"
LIGHT = "TW_PinDao"
EARRING = "TW_ErHuan"
PIECES = [f"TW_PinTu_{p}" for p in range(4)]
PIECE_COLOURS = [(220, 90, 70), (240, 180, 40), (80, 170, 90), (70, 120, 210)]
PIECE_SIZE = (200, 200)  # shown at scale 0.5


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("prop", BUTTON_BASE, None, (80, 80), shape="box", colour=(120, 120, 130)),
        P("label", START_UP, "开始", (70, 50), colour=(90, 190, 100)),
        P("label", START_DOWN, "开始", (70, 50), colour=(60, 110, 70)),
        P("label", PAUSE_UP, "停", (70, 50), colour=(220, 80, 70)),
        P("label", PAUSE_DOWN, "停", (70, 50), colour=(120, 60, 60)),
        P("plain", COVER, None, (90, 70)),
        P("disc", LIGHT, None, (30, 30), colour=(250, 220, 60)),
        P("disc", EARRING, None, (30, 30), colour=(240, 220, 230)),
    ]
    out += [P("label", key, str(n), (70, 60), colour=(250, 245, 230))
            for n, key in enumerate(NUMBERS)]
    out += [P("label", key, str(p + 1), PIECE_SIZE, colour=c)
            for p, (key, c) in enumerate(zip(PIECES, PIECE_COLOURS))]
    return out

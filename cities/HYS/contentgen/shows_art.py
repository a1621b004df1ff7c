"""The pictures of Xinjiang's shows area (shows.py): the lights in their two
colours and their sockets, the puppet pieces plain and selected, the
curtains, the show behind them, the puppeteer and the two stages that open
the panels."""
import placeholders as ph

LIGHT_RED, LIGHT_GREEN, SOCKET = "HYS_LightRed", "HYS_LightGreen", "HYS_LightSocket"
PIECE_COUNT = 5
PIECES = [f"HYS_PuppetPiece{k}" for k in range(PIECE_COUNT)]
PIECES_SELECTED = [f"HYS_PuppetPieceSel{k}" for k in range(PIECE_COUNT)]
CURTAIN, CURTAIN_OPEN, SHOW, PUPPETEER = ("HYS_Curtain", "HYS_CurtainOpen", "HYS_PuppetShow",
                                          "HYS_Puppeteer")
LIGHT_STAGE, PUPPET_STAGE = "HYS_LightStage", "HYS_PuppetStage"


def pictures(localization):
    """Every picture of the shows area."""
    del localization
    P = ph.Picture
    out = [P("prop", LIGHT_RED, "红", (80, 80), shape="wheel", colour=(220, 50, 40)),
           P("prop", LIGHT_GREEN, "绿", (80, 80), shape="wheel", colour=(60, 190, 80)),
           P("prop", SOCKET, None, (90, 90), shape="box", colour=(90, 80, 70))]
    out += [P("label", key, str(k + 1), (90, 110), colour=(210, 170, 120))
            for k, key in enumerate(PIECES)]
    out += [P("label", key, str(k + 1), (90, 110), colour=(250, 220, 90))
            for k, key in enumerate(PIECES_SELECTED)]
    out += [P("label", CURTAIN, "门帘", (140, 180), colour=(170, 40, 60)),
            P("label", CURTAIN_OPEN, "开", (140, 180), colour=(240, 200, 200)),
            P("label", SHOW, "木偶戏", (110, 110), colour=(250, 230, 120)),
            P("label", PUPPETEER, "艺人", (90, 130), colour=(200, 180, 150)),
            P("prop", LIGHT_STAGE, "彩灯台", (150, 110), shape="box", colour=(120, 60, 140)),
            P("prop", PUPPET_STAGE, "木偶台", (150, 110), shape="box", colour=(150, 90, 50))]
    return out

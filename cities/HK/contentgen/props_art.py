"""The pictures of Hong Kong's props and panels: the night shade, the
tea house, the rings' box and balls, the race's targets and bar, the bar
at day and night with its bottles, figures and gauges, the quiz stage and
its actors, the watch, the lit sign and the night market's lantern."""
import placeholders as ph

NIGHT = "HK_Night"              # laid over the scene at night
TEA_HOUSE = "HK_ChaLou"
RING_BOX = "HK_JXJ_Box"         # opens the rings panel
RING = "HK_Ring"
BALLS = [f"HK_Qiu_{v}" for v in range(12)]
TARGET = "HK_Qiang"             # a race target
BAR = "HK_Bar"                  # the race's time bar
PUB_DAY, PUB_NIGHT = "HK_JiuBa_Day", "HK_JiuBa_Night"
BOTTLE, BOTTLE_CAP, BOTTLE_HELD = "HK_PingZi", "HK_PingGai", "HK_PingYou"
SPARKS = [f"HK_Zhen_{k}" for k in range(3)]
STANDING = ["HK_ZhanRen_1", "HK_ZhanRen_2"]
CROUCHING = ["HK_DengRen_1", "HK_DengRen_2"]
POINTER, NEEDLE, GAUGE = "HK_JianTou", "HK_ZhiZhen", "HK_YiBiao"
STAGE = "HK_WuTai"              # opens the night quiz
ACTORS = ["HK_FeiTu", "HK_WaiMai"]
WATCH, HAND = "HK_ShouBiao", "HK_BiaoZhen"
SIGN_LIT = "HK_ZhaoPai_Liang"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("shade", NIGHT, None, (100, 100), colour=(15, 25, 70)),
        P("prop", TEA_HOUSE, "茶楼", (140, 120), shape="box", colour=(190, 60, 50)),
        P("prop", RING_BOX, "转球", (100, 100), shape="wheel", colour=(60, 120, 200)),
        P("ring", RING, None, (300, 300)),
        P("disc", TARGET, None, (90, 90), colour=(220, 60, 60)),
        P("plain", BAR, None, (40, 40)),
        P("prop", PUB_DAY, "酒吧", (130, 120), shape="box", colour=(120, 110, 100)),
        P("prop", PUB_NIGHT, "酒吧", (130, 120), shape="box", colour=(230, 80, 200)),
        P("prop", BOTTLE, "瓶子", (80, 130), shape="box", colour=(60, 150, 90)),
        P("disc", BOTTLE_CAP, None, (50, 30), colour=(170, 120, 60)),
        P("item", BOTTLE_HELD, "纸条", (60, 60), index=2, colour=(250, 230, 150)),
        P("giver", STANDING[0], "站着", (90, 150), index=1),
        P("giver", STANDING[1], "站着", (90, 150), index=2),
        P("giver", CROUCHING[0], "蹲下", (90, 110), index=1),
        P("giver", CROUCHING[1], "蹲下", (90, 110), index=2),
        P("plain", POINTER, None, (20, 60)),
        P("plain", NEEDLE, None, (12, 140)),
        P("label", GAUGE, None, (520, 120), colour=(230, 230, 220)),
        P("prop", STAGE, "舞台", (130, 110), shape="arch", colour=(200, 50, 60)),
        P("giver", ACTORS[0], "肥兔", (110, 160), index=3),
        P("giver", ACTORS[1], "外卖", (110, 160), index=4),
        P("ring", WATCH, None, (320, 320)),
        P("plain", HAND, None, (16, 140)),
        P("label", SIGN_LIT, "亮", (70, 70), colour=(255, 240, 80)),
    ]
    out += [P("label", key, str(v), (56, 56), index=v) for v, key in enumerate(BALLS)]
    out += [P("disc", key, None, (40, 40), colour=(255, 200 - 60 * k, 60))
            for k, key in enumerate(SPARKS)]
    return out

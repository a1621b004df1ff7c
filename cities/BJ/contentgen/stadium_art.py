"""The placeholder pictures of Beijing's stadium (stadium.py): the diving
hall and the ticket machine that open the two panels, and the panels' parts."""
import placeholders as ph

POOL = "BJ_TST_ShuiGuan"       # the diving hall that opens the diving panel
TICKET = "BJ_NC_QuPiaoJi"      # the ticket machine that opens the race panel
BUBBLE = "BJ_PaoPao"           # a choice bubble's back
# a diver, by stage
DIVER_WAIT, DIVER_STAND, DIVER_AIR, DIVER_WATER, DIVER_DONE = (
    "BJ_TST_DaiDing", "BJ_TST_TiaoTai", "BJ_TST_KongZhong", "BJ_TST_RuShui", "BJ_TST_TiaoWan")
POOL_WATER = "BJ_TST_Shui"
# a runner, by pose (the rival's drawn in red)
RUNNER_POSES = ["start", "ready", "qipao", "running", "over"]
_POSE_NAMES = {"start": "候场", "ready": "就位", "qipao": "起跑", "running": "奔跑", "over": "到达"}
TRACK = "BJ_NC_PaoDao"


def digit(d):
    return "BJ_TST_Num_%d" % d


def runner(pose, rival):
    return "BJ_NC_%s_%s" % (pose, "M" if rival else "C")


def pictures(localization):
    P = ph.Picture
    out = [
        P("prop", POOL, "跳水馆", (240, 160), shape="arch", colour=(90, 150, 200)),
        P("prop", TICKET, "取票机", (120, 160), shape="box", colour=(200, 120, 60)),
        P("plain", BUBBLE, None, (100, 60)),
        P("label", DIVER_WAIT, "候场", (60, 80), colour=(230, 200, 160)),
        P("label", DIVER_STAND, "站台", (60, 80), colour=(240, 170, 90)),
        P("label", DIVER_AIR, "空中", (60, 80), colour=(250, 220, 100)),
        P("label", DIVER_WATER, "入水", (60, 80), colour=(120, 190, 240)),
        P("label", DIVER_DONE, "跳完", (60, 80), colour=(150, 210, 150)),
        P("plain", POOL_WATER, None, (100, 40)),
        P("plain", TRACK, None, (100, 20)),
    ]
    out += [P("label", digit(d), str(d), (40, 60), colour=(250, 250, 240)) for d in range(10)]
    for rival in (False, True):
        colour = (220, 90, 80) if rival else (80, 140, 230)
        out += [P("label", runner(pose, rival), _POSE_NAMES[pose], (60, 80), colour=colour)
                for pose in RUNNER_POSES]
    return out

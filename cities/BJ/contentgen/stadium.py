"""Beijing's stadium: the diving game (slot 9, panel TC_Game0_TST_BJ,
gameID 0) behind the diving hall and the stadium race (slot 12, panel
TC_Game1_NC_BJ, gameID 1) behind the ticket machine.

Both givers stand in their panels: a won panel stays open until its
souvenir is taken, and its giver's reward bubble holds the souvenir there.

Tap guide (object names):
  diving: BJ_TiaoShuiGuan/main/content opens the panel; in it
    TC_Game0_TST_BJ/main/giver_9 (main/content) gives the task. Then for
    each diver: a platform button main/tiaotai_0 (high) or main/tiaotai_1
    (low) opens its bubble, and main/paopao_0/high_<i> or
    main/paopao_1/low_<i> sends diver i. The win: divers 0, 1, 3, 4 high and
    diver 2 low (high, high, low, high, high), in any order; a bubble
    closes by itself 5 s after it has opened. After the success pop-up
    and the task-done notice (SucTellTC/main/btn, 0.5 s after it shows),
    giver_9 again for the reward bubble and, 1 s later, souvenir_9.
    main/btn_Skip skips by ad.
  race: BJ_QuPiaoJi/main/content opens the panel; in it
    TC_Game1_NC_BJ/main/giver_12 gives the task; once the bubbles have
    risen, main/paopao_<i>/pick_<i> sends runner i into the next heat.
    The win: runner 1, then (after the heat's run, about 3 s) runner 2.
    After the success pop-up and the task-done notice, giver_12 again for
    the reward bubble and, 1 s later, souvenir_12. main/btn_Skip skips by
    ad.
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import stadium_art as sa
from ._layout import LAYOUT
from ._layout import task as _task

DARK = (0.2, 0.2, 0.3, 1)

POOL_POS = (7.5, 4)
TICKET_POS = (-3.75, 0.5)
SOUVENIR_9 = (-15, 0.5)
SOUVENIR_12 = (-15, 7.5)


def _skip(ctx, key):
    return citylayout.skip_button(ctx, key, x=170, y=-310, size=(220, 64))


def _title(label):
    return ui("title", [text(label, 30, DARK)], rect=at(-20, 320, 560, 50))


def _look(ctx, key, name, sprite, x, y, w=60, h=80, active=True, colour=(1, 1, 1, 1)):
    return ui(name, [image(list(colour), sprite=sprite)], rect=at(x, y, w, h), active=active,
              node_id=ctx.id(f"{key}/{name}"))


def _label(ctx, key, name, t, x, y, w=160, h=40, size=28):
    return ui(name, [text(t, size, DARK)], rect=at(x, y, w, h), node_id=ctx.id(f"{key}/{name}"))


def _refs(ctx, key, names):
    return [ctx.ref(f"{key}/{n}") for n in names]


# ---- diving (slot 9) -------------------------------------------------------------------

TST = "tst"
DIVERS = 5
DIVER_XS = [-150 + 75 * i for i in range(DIVERS)]
HIGH_Y, LOW_Y, WATER_Y, SIDE_Y = 110, 10, -110, -200
BUBBLE_AT = [(40, 100), (40, 0)]  # where each bubble rests closed; it opens 100 higher


def diving_nodes(ctx):
    pool = citylayout.world_element(ctx, "lybb", "BJ_TiaoShuiGuan", sa.POOL, POOL_POS, (2, 1.4),
                                    {"type": "IElmement", "id": ctx.id("lybb")})
    task = _task(ctx, 9, "AT_IssueTask_LYBB_BJ", {
        "elementContent_lybb": ctx.ref("lybb/content"), "tC_Game0_TST_BJ": ctx.ref(TST)})
    return [pool, LAYOUT.world_souvenir(ctx, 9, SOUVENIR_9, top=True), task]


def _bubble(ctx, k, kind):
    x, y = BUBBLE_AT[k]
    buttons = [button(f"{kind}_{i}", at(-150 + 75 * i, 0, 64, 56), [1, 1, 1, 1],
                      label=str(i + 1), node_id=ctx.id(f"{TST}/{kind}_{i}"))
               for i in range(DIVERS)]
    b = ui(f"paopao_{k}", [image([0.85, 0.95, 1, 0.95], sprite=sa.BUBBLE)], buttons,
           rect=at(x, y, 400, 80), node_id=ctx.id(f"{TST}/paopao_{k}"))
    b["scale"] = [0, 0, 0]
    return b


def diving_panel(ctx):
    key = TST
    platforms = []
    for k, (label, y) in enumerate([("高台", HIGH_Y + 60), ("低台", LOW_Y + 60)]):
        p = button(f"tiaotai_{k}", at(-270, y, 100, 60), [0.95, 0.8, 0.5, 1], label=label,
                   node_id=ctx.id(f"{key}/tiaotai_{k}"))
        p["components"][2]["fields"]["interactable"] = False  # armed by the task
        platforms.append(p)
    divers = []
    for i, x in enumerate(DIVER_XS):
        divers += [
            _look(ctx, key, f"daiding_{i}", sa.DIVER_WAIT, x, SIDE_Y),
            _look(ctx, key, f"tiaotai_high_{i}", sa.DIVER_STAND, x, HIGH_Y, active=False),
            _look(ctx, key, f"tiaotai_low_{i}", sa.DIVER_STAND, x, LOW_Y, active=False),
            _look(ctx, key, f"kongzhong_high_{i}", sa.DIVER_AIR, x, HIGH_Y, active=False),
            _look(ctx, key, f"kongzhong_low_{i}", sa.DIVER_AIR, x, LOW_Y, active=False),
            _look(ctx, key, f"rushui_high_{i}", sa.DIVER_WATER, x, WATER_Y, active=False),
            _look(ctx, key, f"rushui_low_{i}", sa.DIVER_WATER, x, WATER_Y, active=False),
            _look(ctx, key, f"tiaowan_{i}", sa.DIVER_DONE, x, SIDE_Y, active=False),
        ]
    water = _look(ctx, key, "water", sa.POOL_WATER, 0, WATER_Y, 420, 60,
                  colour=(0.5, 0.75, 0.95, 1))
    digits = [_look(ctx, key, f"score_{d}", sa.digit(0), -100 + 50 * d, 260, 40, 60)
              for d in range(5)]
    kids = ([_title("五名队员各跳一次，总分要正好44805"), water] + digits + platforms + divers
            + [_bubble(ctx, 0, "high"), _bubble(ctx, 1, "low"),
               LAYOUT.panel_giver(ctx, 9, -270, -270), _skip(ctx, key)])

    def per_diver(stage):
        return _refs(ctx, key, [f"{stage}_{i}" for i in range(DIVERS)])

    fields = {"gameID": 0, "tiaotaichufa": _refs(ctx, key, ["tiaotai_0", "tiaotai_1"]),
              "paopao": _refs(ctx, key, ["paopao_0", "paopao_1"]),
              "paopaoBtn_high": per_diver("high"), "paopaoBtn_low": per_diver("low"),
              "aT_IssueTask_LYBB_BJ": ctx.ref("task_9"),
              "scoreImage": _refs(ctx, key, [f"score_{d}" for d in range(5)]),
              "scoreSprites": [sa.digit(d) for d in range(10)],
              "skipButton": ctx.ref(key + "/skip")}
    for stage in ["daiding", "tiaotai_high", "tiaotai_low", "kongzhong_high", "kongzhong_low",
                  "rushui_high", "rushui_low", "tiaowan"]:
        fields[stage] = per_diver(stage)
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_TST_BJ", fields, kids, tap_elements=True)


# ---- race (slot 12) -------------------------------------------------------------------

NC = "nc"
RUNNERS = 3
LANE_Y = {"C": 130, "M": 40}
START_X, MID_X, FINISH_X = -230, 0, 230
BENCH_Y = -70
BUBBLE_XS = [-90, 70, 230]
BUBBLE_Y = -210  # closed; it rises 30 as it opens


def race_nodes(ctx):
    machine = citylayout.world_element(ctx, "qupiaoji", "BJ_QuPiaoJi", sa.TICKET, TICKET_POS,
                                       (1, 1.4), {"type": "IElmement", "id": ctx.id("qupiaoji")})
    task = _task(ctx, 12, "AT_IssueTask_ZLYYY_BJ", {"tC_Game1_NC_BJ": ctx.ref(NC)})
    return [machine, LAYOUT.world_souvenir(ctx, 12, SOUVENIR_12, top=True), task]


def _runners(ctx, side):
    key, rival, y = NC, side == "M", LANE_Y[side]
    out = []
    for i in range(RUNNERS):
        bench_x = (-250 if not rival else 70) + 60 * i
        out += [
            _look(ctx, key, f"start_{side}_{i}", sa.runner("start", rival), bench_x, BENCH_Y),
            _look(ctx, key, f"ready_{side}_{i}", sa.runner("ready", rival), START_X, y,
                  active=False),
            _look(ctx, key, f"qipao_{side}_{i}", sa.runner("qipao", rival), START_X, y,
                  active=False),
            _look(ctx, key, f"running_{side}_{i}", sa.runner("running", rival), START_X, y,
                  active=False),
            _look(ctx, key, f"over_{side}_{i}", sa.runner("over", rival), 150 + 50 * i, y - 5,
                  50, 66, active=False),
        ]
    waypoints = [ui(f"path_{side}_{k}", rect=at(x, y, 10, 10), node_id=ctx.id(f"{key}/path_{side}_{k}"))
                 for k, x in enumerate([MID_X, FINISH_X])]
    track = _look(ctx, key, f"track_{side}", sa.TRACK, 0, y - 40, 520, 8,
                  colour=(0.9, 0.5, 0.4, 1))
    return [track] + out + waypoints


def _race_bubble(ctx, i):
    pick = button(f"pick_{i}", at(0, 0, 180, 110), [1, 1, 1, 1], label=f"{i + 1}号",
                  node_id=ctx.id(f"{NC}/pick_{i}"), active=False)
    pick["components"][2]["fields"]["interactable"] = False  # once its bubble has risen
    b = ui(f"paopao_{i}", [image([0.85, 0.95, 1, 0.95], sprite=sa.BUBBLE)], [pick],
           rect=at(BUBBLE_XS[i], BUBBLE_Y, 200, 130), node_id=ctx.id(f"{NC}/paopao_{i}"))
    b["scale"] = [0, 0, 0]
    return b


def race_panel(ctx):
    key = NC
    board = [_label(ctx, key, "label_C", "我方", -200, 290, size=26),
             _label(ctx, key, "label_M", "对手", 160, 290, size=26),
             _label(ctx, key, "score_C", "0", -200, 250), _label(ctx, key, "score_M", "0", 160, 250),
             _label(ctx, key, "time_C", "00:00", -200, 210), _label(ctx, key, "time_M", "00:00", 160, 210)]
    kids = ([_title("三局两胜：每局选一名队员")] + board + _runners(ctx, "C") + _runners(ctx, "M")
            + [_race_bubble(ctx, i) for i in range(RUNNERS)]
            + [LAYOUT.panel_giver(ctx, 12, -270, -270), _skip(ctx, key)])

    def per_runner(pose, side):
        return _refs(ctx, key, [f"{pose}_{side}_{i}" for i in range(RUNNERS)])

    fields = {"gameID": 1, "elementContent_qupiaoji": ctx.ref("qupiaoji/content"),
              "aT_IssueTask_ZLYYY_BJ": ctx.ref("task_12"),
              "paopao": _refs(ctx, key, [f"paopao_{i}" for i in range(RUNNERS)]),
              "threeBigButton": _refs(ctx, key, [f"pick_{i}" for i in range(RUNNERS)]),
              "skipButton": ctx.ref(key + "/skip"),
              "path_C": _refs(ctx, key, ["path_C_0", "path_C_1"]),
              "path_M": _refs(ctx, key, ["path_M_0", "path_M_1"]),
              "scoreText": _refs(ctx, key, ["score_C", "score_M"]),
              "timeText": _refs(ctx, key, ["time_C", "time_M"])}
    for pose, field in [("start", "startState"), ("ready", "readyState"), ("qipao", "qipaoState"),
                        ("running", "runningState"), ("over", "overState")]:
        for side in ("C", "M"):
            fields[f"{field}_{side}"] = per_runner(pose, side)
    return LAYOUT.panel_shell(ctx, key, "TC_Game1_NC_BJ", fields, kids, tap_elements=True)


def nodes(ctx):
    return diving_nodes(ctx) + race_nodes(ctx)


def panel_nodes(ctx):
    return [diving_panel(ctx), race_panel(ctx)]

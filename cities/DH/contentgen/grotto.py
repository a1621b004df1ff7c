"""The grotto: its door in the scene, the slot-2 task and souvenir, and the
statue-light panel (tc_2, gameID 2).

Taps that win the panel: after the countdown each turn's flash ends (about
2 s), tap main/foxiang_<target> where the arrow stopped; with the random
first turn a script reads the target from the arrow's place, or skips by ad
with main/btn_Skip."""
from . import art
from ._grotto_parts import (at, button, element, image, panel_shell, souvenir,
                              sprite_node, text, ui)

# A free corner of the place, clear of the other areas' tap targets.
GROTTO_POS = (12.5, 5.0)
STATUE_X = [-240, -80, 80, 240]
STATUE_COLORS = [[0.55, 0.5, 0.45, 1]] * 4


def nodes(ctx):
    door_children = [
        sprite_node(ctx, "grotto/doorGuan", "doorGuan", art.PLAIN, (0.45, 0.3, 0.2, 1),
                    (0, -0.2), order=11, scale=(0.4, 0.5)),
        sprite_node(ctx, "grotto/doorKai", "doorKai", art.PLAIN, (0.05, 0.05, 0.05, 1),
                    (0, -0.2), order=11, active=False, scale=(0.4, 0.5)),
        sprite_node(ctx, "grotto/suo", "suo", art.PLAIN, (0.85, 0.7, 0.2, 1),
                    (0, -0.2), order=12, scale=(0.1, 0.1)),
    ]
    # The 1-unit placeholder scaled to the grotto's 2.6 units; doors in its units.
    grotto = element(ctx, "grotto", "DH_Grotto", art.GROTTO, GROTTO_POS, (1, 1),
                     children=door_children, scale=2.6)
    sou = souvenir(ctx, 2, (GROTTO_POS[0] + 2.2, GROTTO_POS[1]))
    task = {"name": "Task_2", "components": [{"type": "AT_TaskBase_ShiKu_DH",
                                              "id": ctx.id("task_2"), "fields": {
        "achievementID": 2, "taskName": "石窟佛光", "ATelements": [],
        "finishElement": ctx.ref("souvenir_2"),
        "shiku_elementContent": ctx.ref("grotto/content"),
        "suo": ctx.ref("grotto/suo"), "doorKai": ctx.ref("grotto/doorKai"),
        "doorGuan": ctx.ref("grotto/doorGuan")}}]}
    return [grotto, sou, task]


def panel_nodes(ctx):
    key = "tc_2"
    kids = [ui("title", [text("石窟", 36, (0.25, 0.2, 0.15, 1))], rect=at(0, 320, 400, 60))]
    statues, stops, images, buttons, lit = [], [], [], [], []
    for i, x in enumerate(STATUE_X):
        overlay = ui("color", [image([1, 1, 1, 0])], node_id=ctx.id(key + "/img%d" % i))
        scripture = ui("jingwen", [image([1, 0.9, 0.3, 1])], rect=at(0, 110, 100, 30),
                       active=False, node_id=ctx.id(key + "/lit%d" % i))
        statues.append(button("foxiang_%d" % i, at(x, 40, 120, 180), STATUE_COLORS[i],
                              node_id=ctx.id(key + "/btn%d" % i)))
        statues[-1]["children"] = [overlay, scripture]
        stops.append(ui("jtPos_%d" % i, rect=at(x, -110, 10, 10),
                        node_id=ctx.id(key + "/stop%d" % i)))
        images.append(ctx.ref(key + "/img%d" % i))
        buttons.append(ctx.ref(key + "/btn%d" % i))
        lit.append(ctx.ref(key + "/lit%d" % i))
    kids += statues + stops
    kids.append(ui("jiantou", [image([0.9, 0.1, 0.1, 1])], rect=at(STATUE_X[0], -110, 40, 40),
                   node_id=ctx.id(key + "/arrow")))
    kids.append(ui("foshou_final", [image([0.95, 0.8, 0.5, 1])], rect=at(0, -28.7, 140, 60),
                   active=False, node_id=ctx.id(key + "/hand0")))
    kids.append(ui("foshou_down", [image([0.95, 0.8, 0.5, 1])], rect=at(0, 250, 140, 60),
                   node_id=ctx.id(key + "/hand1")))
    kids.append(button("btn_Skip", at(0, -290, 220, 70), [0.93, 0.55, 0.2, 1], ctx.ref(key),
                       "OnClickSkipButton", "看广告跳过", node_id=ctx.id(key + "/skip"),
                       active=False))
    fields = {"gameID": 2, "jtPos": [ctx.ref(key + "/stop%d" % i) for i in range(4)],
              "jiantou": ctx.ref(key + "/arrow"), "fourImages": images,
              "foxiang_Buttons": buttons, "jingwen_liang": lit,
              "foshou": [ctx.ref(key + "/hand0"), ctx.ref(key + "/hand1")],
              "skip_button": ctx.ref(key + "/skip"),
              "aT_TaskBase_ShiKu_DH": ctx.ref("task_2")}
    return [panel_shell(ctx, key, "TC_Game3_ShiKu_DH", fields, kids)]

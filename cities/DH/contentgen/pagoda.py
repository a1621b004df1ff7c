"""The pagoda: its door in the scene (owned by the jigsaw panel's script),
the jigsaw (tc_3, gameID 3, reached by nothing in the city), the pagoda's
inside (tc_4, gameID 4), the underground palace (tc_5, gameID 5), and the
slot-10 task with its souvenir.

Taps: the pagoda door twice (first opens it for good, then enters tc_4);
in tc_4 main/dizhuan then main/dizhuan_kai/tongdao (opens tc_5 0.5 s after
tc_4 closed); in tc_5 main/jingwen_0 .. main/jingwen_5 once each, then the
show (about 4 s) reveals souvenir_10 in the scene."""
from . import art
from ._grotto_parts import (at, button, element, image, panel_shell, souvenir,
                              sprite_node, text, ui)
from . import tent2

# A free corner of the place, clear of the other areas' tap targets.
PAGODA_POS = (-14.0, -4.5)


def nodes(ctx):
    doors = [
        sprite_node(ctx, "pagoda/door_open", "door_open", art.PLAIN, (0.05, 0.05, 0.05, 1),
                    (0, -0.25), order=11, active=False, scale=(0.4, 0.35)),
        sprite_node(ctx, "pagoda/door_closed", "door_closed", art.PLAIN, (0.5, 0.25, 0.15, 1),
                    (0, -0.25), order=11, scale=(0.4, 0.35)),
    ]
    # The 1-unit placeholder scaled to the pagoda's 2.2 x 3.2 units.
    pagoda = element(ctx, "pagoda", "DH_Pagoda", art.PAGODA, PAGODA_POS, (1, 1),
                     children=doors, scale=(2.2, 3.2))
    sou = souvenir(ctx, 10, (PAGODA_POS[0] + 2.0, PAGODA_POS[1]), "AT_CollectElement_JGSL_DH",
                   {"size_guang": 0.8})
    task = {"name": "Task_10", "components": [{"type": "AT_TaskBase", "id": ctx.id("task_10"),
                                               "fields": {
        "achievementID": 10, "taskName": "金光舍利", "ATelements": [],
        "finishElement": ctx.ref("souvenir_10")}}]}
    return [pagoda, sou, task]


def _jigsaw(ctx):
    key = "tc_3"
    kids = [ui("title", [text("拼图", 36, (0.25, 0.2, 0.15, 1))], rect=at(0, 320, 400, 60))]
    pieces = []
    for i in range(16):
        x = -165 + 110 * (i % 4)
        y = 175 - 110 * (i // 4)
        mark = ui("mark", [image([0.3, 0.2, 0.1, 1])], rect=at(0, 35, 20, 20))
        b = button("pintu_%d" % i, at(x, y, 100, 100), [0.8, 0.7, 0.5, 1],
                   node_id=ctx.id(key + "/piece%d" % i))
        b["children"] = [mark]
        pieces.append(b)
    kids += pieces
    kids.append(button("btn_Skip", at(0, -290, 220, 70), [0.93, 0.55, 0.2, 1], ctx.ref(key),
                       "OnClickSkipButton", "看广告跳过", node_id=ctx.id(key + "/skip"),
                       active=False))
    refs = [ctx.ref(key + "/piece%d" % i) for i in range(16)]
    fields = {"gameID": 3, "pintu": refs, "pintu_button": refs,
              "fengshata_elementContent": ctx.ref("pagoda/content"),
              "fengshata_door": [ctx.ref("pagoda/door_open"), ctx.ref("pagoda/door_closed")],
              "skip_Button": ctx.ref(key + "/skip")}
    return panel_shell(ctx, key, "TC_Game4_1_PinTu_DH", fields, kids)


def _inside(ctx):
    key = "tc_4"
    kids = [ui("title", [text("佛塔", 36, (0.25, 0.2, 0.15, 1))], rect=at(0, 320, 400, 60)),
            ui("diaoxiang", [image([0.6, 0.55, 0.5, 1])], rect=at(150, 60, 140, 260)),
            ui("diaoxiang_head", [image([0.7, 0.6, 0.5, 1])], rect=at(150, 230, 90, 90),
               active=False, node_id=ctx.id(key + "/head"))]
    # The head's giver waits inside: its finished task holds the close button.
    kids += tent2.pagoda_main_children(ctx)
    passage = button("tongdao", at(0, 0, 140, 90), [0.1, 0.1, 0.1, 1], ctx.ref(key),
                     "Z_ClickTongDao", "通道", node_id=ctx.id(key + "/tongdao"))
    hole = ui("dizhuan_kai", [image([0.2, 0.15, 0.1, 1])], [passage], at(-120, -180, 180, 120),
              active=False, node_id=ctx.id(key + "/brick1"))
    brick = button("dizhuan", at(-120, -180, 180, 120), [0.55, 0.45, 0.35, 1], ctx.ref(key),
                   "Z_ClickDiZhuan", "地砖", node_id=ctx.id(key + "/brick0"))
    kids += [hole, brick]
    fields = {"gameID": 4, "diaoxiang_head": ctx.ref(key + "/head"),
              "dizhuan": [ctx.ref(key + "/brick0"), ctx.ref(key + "/brick1")],
              "tongdao_button": ctx.ref(key + "/tongdao")}
    return panel_shell(ctx, key, "TC_Game4_2_FengShaTa_DH", fields, kids, tap_elements=True)


def _filled(name, node_id, rect, color, method):
    return ui(name, [image(color, extra={"type": 3, "fillMethod": method, "fillAmount": 0})],
              rect=rect, node_id=node_id)


def _palace(ctx):
    key = "tc_5"
    kids = [ui("bigZheZhao", [image([0, 0, 0, 0.35])], rect=at(0, 0, 2400, 2400), active=False,
               node_id=ctx.id(key + "/bigmask")),
            ui("title", [text("地宫", 36, (0.25, 0.2, 0.15, 1))], rect=at(0, 320, 400, 60)),
            ui("door", [image([0.35, 0.25, 0.15, 1])], rect=at(0, 160, 200, 180),
               node_id=ctx.id(key + "/door")),
            ui("jujiaodian", [image([1, 1, 0.6, 1])], rect=at(0, 160, 40, 40), active=False,
               node_id=ctx.id(key + "/focus")),
            ui("baozhu_jihuo", [image([1, 0.85, 0.2, 1])], rect=at(0, 160, 70, 70),
               active=False, node_id=ctx.id(key + "/jewel"))]
    for i in range(6):
        lit = ui("liang", [image([1, 0.9, 0.3, 1])], rect=at(0, 0, 70, 100), active=False,
                 node_id=ctx.id(key + "/lit%d" % i))
        b = button("jingwen_%d" % i, at(-250 + 100 * i, -220, 80, 110), [0.8, 0.75, 0.6, 1],
                   node_id=ctx.id(key + "/jw%d" % i))
        b["children"] = [lit]
        kids.append(b)
    for i in range(4):
        kids.append(ui("huoju_%d" % i, [image([1, 0.45, 0.1, 1])],
                       rect=at(-300 + 200 * i, 280, 30, 60), active=False,
                       node_id=ctx.id(key + "/torch%d" % i)))
    for i in range(2):
        kids.append(ui("dian_%d" % i, [image([1, 1, 0.7, 1])], rect=at(-220 + 440 * i, 60, 30, 30),
                       active=False, node_id=ctx.id(key + "/light%d" % i)))
        kids.append(_filled("tieshui_%d" % i, ctx.id(key + "/iron%d" % i),
                            at(-160 + 320 * i, -80, 200, 24), [1, 0.4, 0.1, 1], 0))
    for i in range(4):
        kids.append(_filled("jiguang_%d" % i, ctx.id(key + "/beam%d" % i),
                            at(-120 + 80 * i, 40, 16, 200), [1, 1, 0.5, 0.9], 1))
    fields = {"gameID": 5,
              "jingwen_buttons": [ctx.ref(key + "/jw%d" % i) for i in range(6)],
              "jingwen_liang": [ctx.ref(key + "/lit%d" % i) for i in range(6)],
              "huoju_modules": [ctx.ref(key + "/torch%d" % i) for i in range(4)],
              "diaoxiang_dian": [ctx.ref(key + "/light%d" % i) for i in range(2)],
              "tieshuiImages": [ctx.ref(key + "/iron%d" % i) for i in range(2)],
              "jiguangImages": [ctx.ref(key + "/beam%d" % i) for i in range(4)],
              "jujiaodian": ctx.ref(key + "/focus"), "baozhu_jihuo": ctx.ref(key + "/jewel"),
              "door": ctx.ref(key + "/door"), "aT_TaskBase_jgsl": ctx.ref("task_10"),
              "bigZheZhao": ctx.ref(key + "/bigmask")}
    return panel_shell(ctx, key, "TC_Game4_3_DiGong_DH", fields, kids)


def panel_nodes(ctx):
    return [_jigsaw(ctx), _inside(ctx), _palace(ctx)]

"""The quiz giver (slot 3) and its three-question panel (tc_7, gameID 7).

Taps that win: giver_3 in the scene (main/content), then in the panel
main/q1/answer_0, wait 0.5 s, main/q2/answer_1, wait 0.5 s,
main/q3/answer_0; after the success pop-up the panel closes and giver_3
holds the reward. main/btn_Skip skips by ad."""
from ._grotto_parts import at, button, image, panel_shell, text, ui
from ._tents_parts import world_giver, world_souvenir

GIVER_POS = (-1.5, -2.5)
FIRST_ANSWERS = ["A. 莫高窟", "B. 月牙泉", "C. 鸣沙山"]
QUESTIONS = ["灯神问：你最想先去哪里看看？", "到了那里，你会怎么做？", "最后，你会怎么做？"]
DARK = (0.25, 0.2, 0.15, 1)


def nodes(ctx):
    task = {"name": "Task_3", "components": [{"type": "AT_IssueTask_PB_DH",
                                              "id": ctx.id("task_3"), "fields": {
        "achievementID": 3, "taskName": "琵琶", "ATelements": [],
        "finishElement": ctx.ref("souvenir_3"), "triggerEle": ctx.ref("giver_3")}}]}
    return [world_giver(ctx, 3, GIVER_POS),
            world_souvenir(ctx, 3, (GIVER_POS[0], GIVER_POS[1] + 1.6)), task]


def _group(ctx, key, q, answers, shown):
    """Question q's group: its question line and answer buttons (image, button
    and the answer text, bound to the handlers by the panel)."""
    kids = [ui("question", [text(QUESTIONS[q - 1], 30, DARK)], rect=at(0, 150, 600, 60))]
    for i, label in enumerate(answers):
        alpha = 1 if shown else 0
        t = ui("Text", [{"type": "Text", "id": ctx.id(key + "/t%d_%d" % (q, i)), "fields": {
            "text": label, "fontSize": 28, "alignment": 4, "color": list(DARK),
            "raycastTarget": False}}])
        kids.append(ui("answer_%d" % i, [image([0.96, 0.92, 0.82, alpha], True),
                                         {"type": "Button"}], [t],
                       at(0, 60 - 95 * i, 460, 80), node_id=ctx.id(key + "/a%d_%d" % (q, i))))
    return ui("q%d" % q, None, kids, at(0, 20, 600, 420), active=shown,
              node_id=ctx.id(key + "/q%d" % q))


def panel_nodes(ctx):
    key = "tc_7"
    fail_text = ui("text", [{"type": "Text", "id": ctx.id(key + "/failText"), "fields": {
        "text": "", "fontSize": 30, "alignment": 4, "color": [1, 1, 1, 1],
        "raycastTarget": False}}])
    fail = ui("FailTC", [image([0.45, 0.15, 0.1, 0.95])], [fail_text], at(0, 0, 520, 260),
              node_id=ctx.id(key + "/fail"))
    fail["scale"] = [0, 0, 0]
    kids = [ui("title", [text("灯神的三个问题", 36, DARK)], rect=at(0, 320, 500, 60),
               node_id=ctx.id(key + "/title")),
            _group(ctx, key, 1, FIRST_ANSWERS, True),
            _group(ctx, key, 2, ["", ""], False),
            _group(ctx, key, 3, ["", ""], False),
            fail,
            button("btn_Skip", at(0, -300, 220, 70), [0.93, 0.55, 0.2, 1], ctx.ref(key),
                   "OnClickSkipButton", "看广告跳过", node_id=ctx.id(key + "/skip"), active=False)]

    def refs(q, n):
        return [ctx.ref(key + "/a%d_%d" % (q, i)) for i in range(n)]
    fields = {"gameID": 7,
              "first_buttons": refs(1, 3), "first_images": refs(1, 3),
              "second_buttons": refs(2, 2), "second_images": refs(2, 2),
              "thirdly_buttons": refs(3, 2), "thirdly_images": refs(3, 2),
              "_texts": [ctx.ref(key + "/t2_0"), ctx.ref(key + "/t2_1"),
                         ctx.ref(key + "/t3_0"), ctx.ref(key + "/t3_1")],
              "title": ctx.ref(key + "/title"), "FailTC": ctx.ref(key + "/fail"),
              "text_failTC": ctx.ref(key + "/failText"),
              "aT_IssueTask_PB_DH": ctx.ref("task_3"), "skipButton": ctx.ref(key + "/skip")}
    return [panel_shell(ctx, key, "TC_Game6_DengShen_DH", fields, kids)]

"""The locked chest (slot 12, no giver) and its four-digit lock (tc_6,
gameID 6).

Taps that win: the chest in the scene (DH_ShenFanGouXiang/main/content), then in the
panel main/mima_0 x3, main/mima_1 x6, main/mima_2 x1, main/mima_3 x8 (the
code the panel shows as its hint); after the success pop-up the souvenir
souvenir_12 shows above the chest. main/btn_Copy copies the service number;
main/btn_Skip skips by ad."""
from . import art
from ._grotto_parts import at, button, image, panel_shell, text, ui
from ._tents_parts import world_element, world_souvenir

CHEST_POS = (14.5, -4.5)
PASSWORD = [3, 6, 1, 8]
WHEEL_X = [-195, -65, 65, 195]


def _look(ctx, name, sprite, color, active=True):
    n = {"name": name, "id": ctx.id("chest/" + name), "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": sprite, "color": color,
                                              "sortingLayerName": "Game", "sortingOrder": 11}}]}
    if not active:
        n["active"] = False
    return n


def nodes(ctx):
    # Closed, the chest with its name; open, its dark inside with the
    # glint of what lies there.
    looks = [_look(ctx, "closed", art.CHEST, [1, 1, 1, 1]),
             _look(ctx, "open", art.CHEST, [0.35, 0.3, 0.25, 1], active=False),
             _look(ctx, "inside", art.PLAIN, [0.9, 0.8, 0.4, 1], active=False)]
    looks[2]["scale"] = [0.5, 0.5, 1]
    looks[2]["position"] = [0, 0.3, 0]
    chest = world_element(ctx, "chest", "DH_ShenFanGouXiang", art.CHEST, CHEST_POS, (1.4, 1.1),
                          color=(0.55, 0.35, 0.2, 0), extra_main=looks)
    task = {"name": "Task_12", "components": [{"type": "AT_TaskBase_SFGX_DH",
                                               "id": ctx.id("task_12"), "fields": {
        "achievementID": 12, "taskName": "神符宝匣", "ATelements": [],
        "finishElement": ctx.ref("souvenir_12"),
        "elementContent_baoxiang": [ctx.ref("chest/content")],
        "baoxiang": [ctx.ref("chest/closed"), ctx.ref("chest/open"), ctx.ref("chest/inside")]}}]}
    return [chest, world_souvenir(ctx, 12, (CHEST_POS[0], CHEST_POS[1] + 1.4)), task]


def panel_nodes(ctx):
    key = "tc_6"
    kids = [ui("title", [text("密码锁", 36, (0.25, 0.2, 0.15, 1))], rect=at(0, 320, 400, 60)),
            ui("hint", [text("暗号：" + " ".join(str(d) for d in PASSWORD), 28,
                             (0.45, 0.3, 0.2, 1))], rect=at(0, 240, 400, 50))]
    fields = {"gameID": 6, "aT_TaskBase_SFGX_DH": ctx.ref("task_12"), "password": PASSWORD,
              "skipButton": ctx.ref(key + "/skip")}
    buttons = []
    for w, x in enumerate(WHEEL_X):
        digits = [ui("num_%d" % d, [text(str(d), 60, (0.2, 0.15, 0.1, 1))],
                     active=(d == 0), node_id=ctx.id(key + "/w%d/%d" % (w, d)))
                  for d in range(10)]
        kids.append(ui("wheel_%d" % w, [image([0.95, 0.9, 0.8, 1])], digits, at(x, 80, 110, 140)))
        # Bound to Z_ClickMiMa(w) by the panel itself: scene calls carry no index.
        kids.append(button("mima_%d" % w, at(x, -40, 110, 70), [0.75, 0.55, 0.3, 1],
                           label="转", node_id=ctx.id(key + "/mima%d" % w)))
        fields["nums%d" % (w + 1)] = [ctx.ref(key + "/w%d/%d" % (w, d)) for d in range(10)]
        buttons.append(ctx.ref(key + "/mima%d" % w))
    fields["mima_buttons"] = buttons
    kids.append(button("btn_Copy", at(-150, -170, 220, 70), [0.4, 0.6, 0.8, 1], ctx.ref(key),
                       "Z_CopyNums", "复制群号"))
    kids.append(button("btn_Skip", at(150, -170, 220, 70), [0.93, 0.55, 0.2, 1], ctx.ref(key),
                       "OnClickSkipButton", "看广告跳过", node_id=ctx.id(key + "/skip"),
                       active=False))
    return [panel_shell(ctx, key, "TC_Game5_ShenFanGouXiang_DH", fields, kids)]

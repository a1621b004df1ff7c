"""The second tent (tc_1, gameID 1) with the cup task (slot 1) and the statue
head in its chest (slot 8, whose giver stands in the pagoda panel tc_4).

Taps that win the cup task: the tent in the scene (DH_ZhangPeng2/main/content),
in the panel main/giver_1 (its main/content), main/btn_LaZhu, then main/ygb/item_1_0;
then main/giver_1 again for the reward bubble and its souvenir.
The head: giver_8 (in tc_4 once the pagoda module takes it, until then
beside the pagoda in the scene); in tc_1 main/btn_BaoXiang, then (0.1 s later)
main/baoxiang_2/item_8_0; then giver_8 again for the reward."""
from . import art
from ._grotto_parts import at, button, image, panel_shell, text, ui
from ._tents_parts import (panel_giver, panel_item, world_element, world_giver,
                              world_souvenir)

TENT_POS = (-14.0, -1.5)
# Beside the pagoda, for a pagoda panel that does not take the slot-8 giver.
GIVER_8_FALLBACK = (8.3, 0.5)
_placed = {"giver_8": False}


def nodes(ctx):
    tent = world_element(ctx, "tent2", "DH_ZhangPeng2", art.TENT, TENT_POS, (2.6, 2.2))
    out = [tent,
           world_souvenir(ctx, 1, (TENT_POS[0] - 0.8, TENT_POS[1] + 1.8), top=True),
           world_souvenir(ctx, 8, (TENT_POS[0] + 0.8, TENT_POS[1] + 1.8), top=_placed["giver_8"])]
    out.append({"name": "Task_1", "components": [{"type": "AT_IssueTask_YGB_DH",
                                                  "id": ctx.id("task_1"), "fields": {
        "achievementID": 1, "taskName": "夜光杯", "ATelements": [ctx.ref("item_1_0")],
        "finishElement": ctx.ref("souvenir_1"), "triggerEle": ctx.ref("giver_1"),
        "tC_Game1_ZhangPeng2_DH": ctx.ref("tc_1"),
        "eleContent_zhangpang2": ctx.ref("tent2/content")}}]})
    out.append({"name": "Task_8", "components": [{"type": "AT_IssueTask_FSS_DH",
                                                  "id": ctx.id("task_8"), "fields": {
        "achievementID": 8, "taskName": "佛首", "ATelements": [ctx.ref("item_8_0")],
        "finishElement": ctx.ref("souvenir_8"), "triggerEle": ctx.ref("giver_8"),
        "tC_Game4_2_FengShaTa_DH": ctx.ref("tc_4")}}]})
    # The panels are built first (by the base module): without the giver in
    # the pagoda the task would have none at all.
    if not _placed["giver_8"]:
        out.append(world_giver(ctx, 8, GIVER_8_FALLBACK))
    return out


def pagoda_main_children(ctx):
    """The slot-8 giver, for the pagoda panel's main (module pagoda)."""
    _placed["giver_8"] = True
    return [panel_giver(ctx, 8, -200, 40)]


def panel_nodes(ctx):
    key = "tc_1"
    chest = [
        ui("baoxiang_0", [image([0.55, 0.35, 0.2, 1])], rect=at(-170, -190, 160, 110),
           node_id=ctx.id(key + "/chest0")),
        ui("baoxiang_1", [image([0.3, 0.2, 0.12, 1])], rect=at(-170, -190, 160, 110),
           active=False, node_id=ctx.id(key + "/chest1")),
        ui("baoxiang_2", None, [panel_item(ctx, 8, 0, 0, 0, "佛首")],
           rect=at(-170, -60, 100, 100), active=False, node_id=ctx.id(key + "/chest2")),
    ]
    kids = [
        # A renderer sorts above the whole panel canvas: kept clear of the
        # tent's things so it covers none of them.
        {"name": "picture", "id": ctx.id(key + "/picture"), "position": [-230, 230, 0],
         "scale": [40, 40, 1],
         "components": [{"type": "SpriteRenderer", "fields": {
             "sprite": art.TENT, "color": [1, 1, 1, 1], "sortingLayerName": "Game",
             "sortingOrder": 301}}]},
        ui("title", [text("帐篷", 36, (0.25, 0.2, 0.15, 1))], rect=at(0, 320, 400, 60)),
        ui("zhuhuo", [image([1, 0.6, 0.1, 1])], rect=at(120, -80, 30, 50),
           node_id=ctx.id(key + "/flame")),
        button("btn_LaZhu", at(120, -160, 60, 110), [0.95, 0.9, 0.8, 1], ctx.ref(key),
               "Z_ClickLaZhu", "蜡烛", node_id=ctx.id(key + "/candle")),
        ui("mask", [image([0, 0, 0.08, 0.7])], active=False, node_id=ctx.id(key + "/mask")),
        ui("ygb", None, [panel_item(ctx, 1, 0, 0, 0, "夜光杯")], rect=at(-20, 60, 100, 100),
           active=False, node_id=ctx.id(key + "/ygb")),
    ] + chest + [
        button("btn_BaoXiang", at(-170, -190, 160, 110), [0.55, 0.35, 0.2, 0.01],
               ctx.ref(key), "Z_OpenBaoXiang", "宝箱", node_id=ctx.id(key + "/chestBtn")),
        panel_giver(ctx, 1, 200, 60),
    ]
    fields = {"gameID": 1, "ygb": ctx.ref(key + "/ygb"), "lazhuButton": ctx.ref(key + "/candle"),
              "aT_IssueTask_YGB_DH": ctx.ref("task_1"), "mask": ctx.ref(key + "/mask"),
              "zhuhuo": ctx.ref(key + "/flame"), "spriteRenderer": ctx.ref(key + "/picture"),
              "baoxiang": [ctx.ref(key + "/chest%d" % i) for i in range(3)],
              "baoxiang_button": ctx.ref(key + "/chestBtn"),
              "aT_TaskItem_FSS": ctx.ref("item_8_0"),
              "aT_IssueTask_FSS_DH": ctx.ref("task_8")}
    return [panel_shell(ctx, key, "TC_Game2_ZhangPeng2_DH", fields, kids, tap_elements=True)]

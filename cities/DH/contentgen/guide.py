"""The guide's tasks of the first city and the first tent.

  slot 0  AT_Task_0_FTPP_DH   giver_0, two items in the scene
  slot 6  AT_IssueTask_TY_DH  giver_6; its item lies in the first tent (tc_0,
                              gameID 0), which the tent in the scene opens
  slot 13 AT_IssueTask_SJ_DH  giver_13, three items flying along SJ_Path

Taps that win each task (object paths; scene roots unless noted):
  slot 0:  giver_0/main/content, item_0_0/main/content, item_0_1/main/content,
           giver_0/main/content again (reward bubble), then its souvenir.
  slot 6:  giver_6/main/content, tent1/main/content (opens tc_0), in the panel
           main/btn_TongYin; close the panel, giver_6/main/content again.
  slot 13: giver_13/main/content, then item_13_0..2/main/content (each stops
           where it is tapped), giver_13/main/content again.
"""
from guidegen.targets import SCENE, apply, target

from . import art
from .config import item_fields
from ._grotto_parts import at, button, image, panel_shell, text, ui
from ._tents_parts import panel_item, world_element, world_giver, world_souvenir

FTPP_GIVER = (7.0, -3.0)
FTPP_ITEMS = [("琵琶", (8.5, 2.5)), ("飘带", (5.0, 4.5))]
TENT1 = (-8.0, 2.0)
TY_GIVER = (-5.5, -1.0)
SJ_GIVER = (2.5, -5.0)
# Each flyer crosses its own loop of points; the first point is where it
# starts (the node's own position), the path returns there.
SJ_PATHS = [
    [(-6.0, 5.5), (-2.0, 6.5), (2.0, 5.0), (-1.0, 3.0), (-6.0, 5.5)],
    [(6.0, 6.0), (3.0, 3.5), (7.5, 1.0), (8.5, 4.5), (6.0, 6.0)],
    [(-3.0, -5.5), (0.0, -3.0), (4.5, -2.5), (1.0, -6.0), (-3.0, -5.5)],
]
SJ_NAMES = ["红丝巾", "蓝丝巾", "绿丝巾"]


def _task(ctx, slot, type_, name, items, extra=None):
    fields = {"achievementID": slot, "taskName": name,
              "ATelements": [ctx.ref(i) for i in items],
              "finishElement": ctx.ref(f"souvenir_{slot}"),
              "triggerEle": ctx.ref(f"giver_{slot}")}
    fields.update(extra or {})
    return {"name": f"Task_{slot}", "components": [
        {"type": type_, "id": ctx.id(f"task_{slot}"), "fields": fields}]}


def _item(ctx, slot, i, pos, name, comp_type="AT_TaskItem", extra=None):
    key = f"item_{slot}_{i}"
    fields = item_fields(name)
    fields.update(extra or {})
    comp = {"type": comp_type, "id": ctx.id(key), "fields": fields}
    return world_element(ctx, key, key, art.item(name), pos, (0.7, 0.7), comp, scale=0.8)


def _ftpp(ctx):
    out = [world_giver(ctx, 0, FTPP_GIVER), world_souvenir(ctx, 0, (FTPP_GIVER[0], FTPP_GIVER[1] + 2))]
    out += [_item(ctx, 0, i, pos, name) for i, (name, pos) in enumerate(FTPP_ITEMS)]
    out.append(_task(ctx, 0, "AT_Task_0_FTPP_DH", "飞天琵琶", ["item_0_0", "item_0_1"]))
    return out


def _ty(ctx):
    tent = world_element(ctx, "tent1", "tent1", art.TENT, TENT1, (2.6, 2.2))
    return [tent, world_giver(ctx, 6, TY_GIVER),
            world_souvenir(ctx, 6, (TY_GIVER[0], TY_GIVER[1] + 2)),
            _task(ctx, 6, "AT_IssueTask_TY_DH", "铜印", ["item_6_0"],
                  {"eleContent_zhangpang1": ctx.ref("tent1/content")})]


def _sj(ctx):
    out = [world_giver(ctx, 13, SJ_GIVER), world_souvenir(ctx, 13, (SJ_GIVER[0], SJ_GIVER[1] + 2))]
    points = []
    for i, path in enumerate(SJ_PATHS):
        refs = []
        for k, (x, y) in enumerate(path[1:]):
            key = f"sj_path_{i}_{k}"
            points.append({"name": key, "id": ctx.id(key), "position": [x, y, 0]})
            refs.append(ctx.ref(key))
        out.append(_item(ctx, 13, i, path[0], SJ_NAMES[i], "AT_TaskItem_SJ_DH",
                         {"flyPathPos": refs, "dirction": [1, 0, 0]}))
    out.append({"name": "SJ_Path", "children": points})
    out.append(_task(ctx, 13, "AT_IssueTask_SJ_DH", "丝巾", [f"item_13_{i}" for i in range(3)]))
    return out


def nodes(ctx):
    return _ftpp(ctx) + _ty(ctx) + _sj(ctx)


def panel_nodes(ctx):
    key = "tc_0"
    seal = panel_item(ctx, 6, 0, 0, 0, "铜印")
    seal["components"][0]["fields"]["sizeDelta"] = [90, 90]
    btn = button("btn_TongYin", at(160, -150, 90, 90), [0.75, 0.55, 0.3, 1], ctx.ref(key),
                 "ClickCollectItem", node_id=ctx.id(key + "/btn"), comp_id=ctx.id(key + "/clickBtn"))
    btn["children"] = [seal]  # the item is the button's first child
    kids = [
        ui("title", [text("帐篷", 36, (0.25, 0.2, 0.15, 1))], rect=at(0, 300, 400, 60)),
        ui("rug", [image([0.7, 0.3, 0.25, 1])], rect=at(0, -200, 520, 120)),
        btn,
    ]
    return [panel_shell(ctx, key, "TC_Game1_ZhangPeng1_DH",
                        {"gameID": 0, "taskComp": ctx.ref("task_6"),
                         "clickBtn": ctx.ref(key + "/clickBtn")}, kids)]


PANELS = "Canvas_Panels/SceneGamePanelMananger/"
# What the guide points at in this city (names as GuideNavNodeName).
TARGETS = [
    ("giver_6", target(1000, SCENE, (1.6, 2.2), (0, 0.2))),             # DH_MINER
    ("tent1", target(1001, SCENE, (3.0, 2.6))),                          # DH_MINER_1
    (PANELS + "TC_Game1_ZhangPeng1_DH/main/btn_TongYin", target(1002)),  # DH_MINER_2
    (PANELS + "TC_Game1_ZhangPeng1_DH/main/btn_Close", target(1003)),    # DH_MINER_3
    (PANELS + "TC_Game2_ZhangPeng2_DH/main/btn_Close", target(1022)),    # DH_MINER_CLOSE_TENT
    ("DH_Grotto", target(1013, SCENE, (3.0, 3.0))),                      # DH_AT2
    (PANELS + "TC_Game3_ShiKu_DH/main/btn_Close", target(1014)),         # DH_AT2_CLOSE
    (PANELS + "TC_Game3_ShiKu_DH/main/title", target(1024)),             # DH_SHIKU_TRIGGER_TIPS
    ("giver_13", target(1015, SCENE, (1.6, 2.2), (0, 0.2))),             # DH_AT13
    ("giver_0", target(1016, SCENE, (1.6, 2.2), (0, 0.2))),              # DH_AT0
    ("item_13_0", target(1017, SCENE, (1.4, 1.4))),                      # DH_AT13_ITEM
    ("DH_ZhangPeng2", target(1004, SCENE, (3.0, 2.6))),                  # DH_MINER_4
    ("CollectMgr/Group_7/Special_7_0", target(1018, SCENE, (1.2, 1.2))), # DH_SPECIALTY_8
    ("CollectMgr/Group_7/Special_7_1", target(1019, SCENE, (1.2, 1.2))), # DH_SPECIALTY_9
    ("CollectMgr", target(1020, SCENE, (16.0, 9.0))),                    # SCENE_SPECIAL_TIPS
    ("giver_6/main/chatPos", target(1021, SCENE, (3.0, 1.4))),           # DH_MINER_CHAT
    (PANELS + "TC_Game1_ZhangPeng1_DH/main/title", target(1023)),        # DH_MINER_TIPS_TXT
    ("giver_13/main/chatPos", target(1025, SCENE, (3.0, 1.4))),          # DH_SJ_CHAT
    ("giver_0/main/chatPos", target(1026, SCENE, (3.0, 1.4))),           # DH_FTPP_CHAT
] + [(f"CollectMgr/Group_{p}/Special_{p}_0", target(1006 + p, SCENE, (1.2, 1.2)))
     for p in range(7)]                                                  # DH_SPECIALTY_1..7


def finish(ctx, objects):
    apply(objects, TARGETS)
    # The first visit shows no hidden items; the guide's progress decides.
    for o in objects:
        if o.get("name") == "CollectMgr":
            o["components"].append({"type": "NewGuideCollectControl"})

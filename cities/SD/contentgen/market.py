"""Shandong's market: the seafood (slot 0), the Shouguang vegetables (slot
1) and the e-jiao cake's ingredients with the donkey (slot 2).

Taps (object names; "X" means X/main/content; all scene roots):
  seafood: giver_0 gives the task; then the prawns item_0_0 .. item_0_2,
    the scallops item_0_3, item_0_4 and the sea cucumbers item_0_5,
    item_0_6; the giver's line counts each kind (3, 2, 2).
  vegetables: giver_1, then the tomatoes item_1_0 .. item_1_2, the sweet
    peppers item_1_3 .. item_1_5 and the cucumbers item_1_6, item_1_7.
  ingredients: giver_2, then the donkey sd_lv (it walks off over 4 s and
    uncovers item_2_0, the raw hide, which becomes the e-jiao and
    findable 30 s later), then item_2_1 .. item_2_4 at any time and
    item_2_0 once it is the e-jiao.
"""
from . import market_art as ma
from ._layout import LAYOUT, _v, element, giver_and_souvenir, item, task

SEAFOOD = [("对虾", (-15.0, 6.8)), ("对虾", (-11.4, 5.4)), ("对虾", (-7.8, 2.6)),
           ("扇贝", (-13.8, 1.2)), ("扇贝", (-9.0, 6.8)),
           ("海参", (-15.0, -0.2)), ("海参", (-10.2, -1.6))]
VEGETABLES = [("番茄", (-13.8, 6.8)), ("番茄", (-10.2, 4.0)), ("番茄", (-6.6, 5.4)),
              ("甜椒", (-12.6, 2.6)), ("甜椒", (-15.0, 4.0)), ("甜椒", (-9.0, 1.2)),
              ("密刺黄瓜", (-6.6, -0.2)), ("密刺黄瓜", (-12.6, -1.6))]
DONKEY_AT = (-8.4, -3.0)
DONKEY_TO = (-5.4, -3.0)
INGREDIENTS = [("阿胶", DONKEY_AT), ("黑芝麻", (-12.6, 5.4)), ("核桃仁", (-7.8, 4.0)),
               ("黄酒", (-11.4, 0.0)), ("冰糖", (-14.4, -3.0))]


def _finds(ctx, slot, type_, things, fields=None):
    items = [item(ctx, f"item_{slot}_{i}", pos, name) for i, (name, pos) in enumerate(things)]
    t = task(ctx, slot, type_, fields, items=[f"item_{slot}_{i}" for i in range(len(things))])
    return giver_and_souvenir(ctx, slot) + items + [t]


def cake_nodes(ctx):
    nodes = _finds(ctx, 2, "AT_IssueTask_SGAJG_SD", INGREDIENTS, {
        "lv": ctx.ref("sd_lv"), "lv_Pos": ctx.ref("sd_lv_pos"),
        "eJiao": LAYOUT.art.item("阿胶")})
    # The hide stands behind the donkey until it walks away.
    hide = nodes[2]
    hide["children"][0]["children"][0]["components"][0]["fields"]["sprite"] = ma.RAW_HIDE
    donkey = element(ctx, "sd_lv", {"type": "ChatElement", "id": ctx.id("sd_lv"), "fields": {
        "chatStr": "", "elementID": -1, "isAutoInitChat": False}}, DONKEY_AT, ma.DONKEY,
        (1.4, 1.2), order=12)
    donkey["children"][0]["children"][0]["components"][2]["fields"] = {
        "clickEvent": [{"target": ctx.ref("task_2"), "method": "Z_LvMove"}]}
    target = {"name": "sd_lv_pos", "id": ctx.id("sd_lv_pos"), "position": _v(*DONKEY_TO)}
    return nodes + [donkey, target]


def nodes(ctx):
    return (_finds(ctx, 0, "AT_IssueTask_LFYZS_SD", SEAFOOD)
            + _finds(ctx, 1, "AT_IssueTask_SGSCL_SD", VEGETABLES) + cake_nodes(ctx))

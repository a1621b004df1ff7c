"""Xinjiang: the item lists (slots 3 and 4), the decoys (5) and the two
pick-one tasks (8; 10, offered once slot 9 is done).

Taps (object names; all scene roots):
  fruit list (3): giver_3, then item_3_0 to item_3_10 in any order, then
    giver_3 and souvenir_3.
  instruments (4): giver_4, then item_4_0 to item_4_5, giver_4, souvenir_4.
  naan (5): giver_5, then item_5_0 to item_5_4; item_5_5 and item_5_6 are
    the wooden decoys and fail the task; then giver_5 and souvenir_5.
  hats (8): giver_8, then item_8_4 (the gold-threaded one; any other fails
    the task), giver_8 and souvenir_8.
  cloth (10): only on a visit that starts with slot 9's souvenir taken
    (else the stall is shut and giver_10 just says so): giver_10, then
    item_10_2 (the atlas silk; any other fails), giver_10 and souvenir_10.
    stallboy_10 says the stall is open.
"""
import citylayout

from . import bazaar_art as ba
from . import config
from ._layout import LAYOUT

_v = citylayout._v

FRUITS_GIVER = (-8.55, -6)
FRUITS = [("石榴", (-5.0, -2.6)), ("石榴", (-3.75, -2.6)),
          ("青葡萄", (-2.5, -2.6)), ("青葡萄", (-5.0, -3.4)), ("青葡萄", (-3.75, -3.4)),
          ("核桃", (-2.5, -3.4)),
          ("梨", (-15, 3.6)), ("梨", (-14.1, 3.6)),
          ("无花果", (-13.2, 3.6)), ("无花果", (-14.55, 4.4)), ("无花果", (-13.65, 4.4))]
MUSIC_GIVER = (-6.4, -6)
INSTRUMENTS = [("热瓦普", (-0.9, -2.6)), ("热瓦普", (0.9, -2.6)),
               ("卡龙琴", (0, -3.4)), ("卡龙琴", (-11.7, 3.6)),
               ("达甫", (-10.8, 3.6)), ("达甫", (-11.25, 4.4))]
NAAN_GIVER = (-4.25, -6)
NAAN = [("馕", (2.9, -2.6)), ("馕", (4.6, -2.6)), ("馕", (2.9, -3.4)), ("馕", (4.6, -3.4)),
        ("馕", (-8.4, 4)), ("木馕", (-7.5, 4)), ("木馕", (-6.6, 4))]
HATS_GIVER = (2.2, -6)
HATS = [("花帽", (1.95, 4)), ("花帽", (2.85, 4)), ("花帽", (3.75, 4)), ("花帽", (4.65, 4)),
        ("金线花帽", (5.55, 4))]
CLOTH_GIVER = (6.5, -6)
CLOTHS = [("棉布", (10.35, 4)), ("丝巾", (11.25, 4)), ("艾德莱斯绸", (12.15, 4))]
STALL_AT = (11.25, 4)
STALL_BOY_AT = (-11.25, 0.5)


def _task(ctx, slot, type_, items, giver, extra=None):
    return LAYOUT.issue_task(ctx, slot, config.AT_CONFIG[slot]["atName"], [(n, _v(*p)) for n, p in items], _v(*giver),
                             type_, extra)


def _no_hint(nodes, slot, indices):
    """The paid hint glows every item that may glow: decoys and wrong picks
    must not, or the hint would lead the player into a failure."""
    names = {f"item_{slot}_{i}" for i in indices}
    for n in nodes:
        if n["name"] in names:
            n["components"][0]["fields"]["isShowTipsEffect"] = False
    return nodes


def _sprite(ctx, name, sprite, pos, active=True, order=11):
    return citylayout.sprite_node(ctx, name, name, sprite, (1, 1, 1, 1), pos, order,
                                  active=active)


def cloth_nodes(ctx):
    nodes = _no_hint(_task(ctx, 10, "AT_IssueTask_XJDT_HYS", CLOTHS, CLOTH_GIVER, {
        "aTBaseMananger": ctx.ref("atMgr"),
        "closCloth": ctx.ref("closcloth_10"), "openCloth": ctx.ref("opencloth_10"),
        "bu": ctx.ref("bu_10"), "chatElement": ctx.ref("stallboy_10")}), 10, (0, 1))
    # A wrong pick swells to full size before the stall fails the task.
    for n in nodes:
        if n["name"].startswith("item_10_"):
            n["scale"] = [0.85, 0.85, 1]
    boy = citylayout.element(ctx, "stallboy_10", "ChatElement", _v(*STALL_BOY_AT),
                             {"chatStr": "", "elementID": -1}, ba.STALL_BOY, (0.9, 1.4))
    # The stall starts open: only a visit that does not offer the task shuts it.
    shut = _sprite(ctx, "closcloth_10", ba.CLOTH_SHUT, STALL_AT, active=False, order=12)
    awning = _sprite(ctx, "opencloth_10", ba.CLOTH_OPEN, (STALL_AT[0], STALL_AT[1] + 0.8))
    bolt = _sprite(ctx, "bu_10", ba.BOLT, (CLOTH_GIVER[0] + 0.85, CLOTH_GIVER[1] + 0.4))
    return nodes + [boy, shut, awning, bolt]


def nodes(ctx):
    return (_task(ctx, 3, "AT_IssueTask_ADLSC_HYS", FRUITS, FRUITS_GIVER)
            + _task(ctx, 4, "AT_IssueTask_SMYP_HYS", INSTRUMENTS, MUSIC_GIVER,
                    {"aT_IssueTask_XJDT_HYS": ctx.ref("task_10")})
            + _no_hint(_task(ctx, 5, "AT_IssueTask_YMS_HYS", NAAN, NAAN_GIVER), 5, (5, 6))
            + _no_hint(_task(ctx, 8, "AT_IssueTask_MZLT_HYS", HATS, HATS_GIVER), 8, range(4))
            + cloth_nodes(ctx))


def panel_nodes(ctx):
    return []

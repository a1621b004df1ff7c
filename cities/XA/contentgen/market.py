"""Xi'an's market: the bowl (slot 10) and the ingredients (slot 14).

Taps (object names; all scene roots):
  bowl: giver_10, then item_10_0 .. item_10_2; each find fills the bowl
    XA_Bowl one stage.
  ingredients: giver_14, then item_14_0 .. item_14_3 (one of each); the
    request counts each.
"""
import citylayout
import cityparts as P

from . import market_art as ma
from ._layout import LAYOUT

_v = citylayout._v

BOWL_GIVER, BOWL_AT = (6.5, -6), (6.5, -4.2)
BOWL_ITEMS = [("面条", (8.0, 3.2)), ("辣子", (12.5, -1.2)), ("醋", (14.0, 5.2))]
INGREDIENTS_GIVER = (15.3, -6)
INGREDIENTS = [("馍", (-12.5, 5.0)), ("羊肉", (-3.5, -0.8)), ("粉丝", (3.5, 5.5)), ("木耳", (15.0, -2.8))]


def nodes(ctx):
    bowl = P.sprite(ctx, "bowl_10", "XA_Bowl", ma.BOWL_STAGES[0], BOWL_AT, order=11)
    out = [bowl] + LAYOUT.issue_task(ctx, 10, "油泼面", [(n, _v(*p)) for n, p in BOWL_ITEMS],
                                     _v(*BOWL_GIVER), type_="AT_Task10_MMSLP_XA",
                                     extra={"wan": ctx.ref("bowl_10"), "sprite_wan": list(ma.BOWL_STAGES)})
    out += LAYOUT.issue_task(ctx, 14, "泡馍", [(n, _v(*p)) for n, p in INGREDIENTS],
                             _v(*INGREDIENTS_GIVER), type_="AT_Task14_NJJ_XA")
    return out


def panel_nodes(ctx):
    return []

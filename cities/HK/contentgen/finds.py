"""Hong Kong's smaller finds: the fish balls (slot 7, AT07_XGSL_HK), the
broken signs (slot 8, AT08_SBPK_HK), the night market (slot 12,
AT12_TMJ_HK) and the fleeing figure (slot 14, AT14_CHJ_HK).

Tap guide ("X" means X/main/content):
  fish balls: giver_7 (0, -6), then the twelve snacks item_7_0 .. item_7_11
    on the grid x -7.2 / -5.6 / -4.0 / -2.4 (one kind a column: items 0-2,
    3-5, 6-8, 9-11) by y 1 / 2.5 / 4; the giver's line counts each kind.
  broken signs: giver_8 (2.14, -6), then the signs item_8_0 .. item_8_3 at
    (-0.6, 1.3), (1.0, 2.8), (2.6, 1.3), (4.2, 2.8): a tap straightens a
    sign, only a tap at night lights it and counts.
  night market: giver_12 (10.71, -6), then item_12_0 .. item_12_5 along
    y 5 from x -0.8 to 9.2; items 0, 3, 4 and 5 are there only at night.
  fleeing figure: giver_14 (15, -6), then item_14_0 (-14.6, -1.2) six
    times: after each tap she speaks, and 5 s later waits at the next place
    along y -1.2: x -11, -7, -3, 1, 14.6. The sixth wins 3.5 s later.
"""
import citylayout
from citylayout import _v

from . import props_art as pa
from ._layout import LAYOUT, task

# ---- the fish balls (slot 7) -------------------------------------------------------

SNACK_GIVER = (0, -6)
SNACKS = ["咖喱鱼蛋", "烧卖", "牛杂", "鸡蛋仔"]
SNACK_XS, SNACK_YS = (-7.2, -5.6, -4.0, -2.4), (1.0, 2.5, 4.0)


def snack_nodes(ctx):
    snacks = [LAYOUT.find_item(ctx, f"item_7_{3 * k + r}", (x, y), SNACKS[k])
              for k, x in enumerate(SNACK_XS) for r, y in enumerate(SNACK_YS)]
    t = task(ctx, 7, "AT07_XGSL_HK", items=12)
    return LAYOUT.giver_and_souvenir(ctx, 7, SNACK_GIVER) + snacks + [t]


# ---- the broken signs (slot 8) -----------------------------------------------------

SIGN_GIVER = (2.14, -6)
SIGNS = [(-0.6, 1.3), (1.0, 2.8), (2.6, 1.3), (4.2, 2.8)]


def sign_nodes(ctx):
    signs = []
    for k, pos in enumerate(SIGNS):
        lit = citylayout.sprite_node(ctx, f"item_8_{k}/lit", "obj_Liang", pa.SIGN_LIT,
                                     (1, 1, 1, 1), order=11, active=False)
        n = LAYOUT.find_item(ctx, f"item_8_{k}", pos, "招牌", type_="AT08_TaskItem_SBPK_HK",
                             extra={"isSlanting": k % 2 == 0, "rotateZ": -10,
                                    "obj_Liang": ctx.ref(f"item_8_{k}/lit"), "isDestory": False})
        n["children"][0]["children"].append(lit)
        signs.append(n)
    t = task(ctx, 8, "AT08_SBPK_HK", items=len(SIGNS))
    return LAYOUT.giver_and_souvenir(ctx, 8, SIGN_GIVER) + signs + [t]


# ---- the night market (slot 12) ----------------------------------------------------

MARKET_GIVER = (10.71, -6)
GOODS = [("灯笼", (-0.8, 5.3)), ("玩具", (1.2, 4.8)), ("手表", (3.2, 5.3)), ("旧唱片", (5.2, 4.8)),
         ("明信片", (7.2, 5.3)), ("折扇", (9.2, 4.8))]


def market_nodes(ctx):
    goods = [LAYOUT.find_item(ctx, f"item_12_{k}", pos, name)
             for k, (name, pos) in enumerate(GOODS)]
    t = task(ctx, 12, "AT12_TMJ_HK", items=len(GOODS))
    return LAYOUT.giver_and_souvenir(ctx, 12, MARKET_GIVER) + goods + [t]


# ---- the fleeing figure (slot 14) --------------------------------------------------

POLICE_AT = (15, -6)
FIGURE_AT = (-14.6, -1.2)
PLACES = [(-11, -1.2), (-7, -1.2), (-3, -1.2), (1, -1.2), (14.6, -1.2)]


def figure_nodes(ctx):
    figure = LAYOUT.find_item(ctx, "item_14_0", FIGURE_AT, "女人", line="……", size=(0.9, 1.4))
    places = [{"name": f"place_14_{k}", "id": ctx.id(f"place_14_{k}"), "position": _v(*p)}
              for k, p in enumerate(PLACES)]
    t = task(ctx, 14, "AT14_CHJ_HK",
             {"trans_Pos": [ctx.ref(f"place_14_{k}") for k in range(len(PLACES))]}, items=1)
    return LAYOUT.giver_and_souvenir(ctx, 14, POLICE_AT) + [figure] + places + [t]


def nodes(ctx):
    return snack_nodes(ctx) + sign_nodes(ctx) + market_nodes(ctx) + figure_nodes(ctx)


def panel_nodes(ctx):
    return []

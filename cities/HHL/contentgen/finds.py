"""The Yellow Crane tower's lighter tasks: the view (slot 8, AT_8_HHL;
panel tc_8, Game8_AT8_HHL, gameID 8), the wallet chain (slot 12, AT_12_HHL)
and the mallets (slot 14, AT_14_HHL).

Tap guide ("X" means X/main/content):
  view: view_8 (2.14, -3.2) opens tc_8 at any time; main/giver_8 gives the
    task; find main/item_8_0 .. item_8_2 in the view; giver_8 then holds
    the souvenir, and tc_8 cannot be closed until souvenir_8 is taken.
  wallet: giver_12 (10.71, -6) gives the task; tap item_12_0 (10, 1.5),
    item_12_1 (12.5, 2.8), item_12_2 (15, 1.5) in turn; 2 s after the third
    giver_12 holds the souvenir.
  mallets: giver_14 (15, -6) gives the task; find the mallets item_14_0 ..
    item_14_5 and the sticks item_14_6, item_14_7 on the left of the scene;
    the giver's line counts each kind.
"""
from citylayout import prop

from . import props_art as pa
from ._layout import LAYOUT, task
from .look import title

VIEW_AT = (2.14, -3.2)
VIEW_ITEMS = [("帆船", -150, 100), ("江鸥", 40, 220), ("长江大桥", 200, 0)]

WALLET_GIVER = (10.71, -6)
WALLET = [("保安", (10.0, 1.5), "这里一切正常。"), ("少先队员", (12.5, 2.8), "我要做个好孩子。"),
          ("管理员", (15.0, 1.5), "失物招领处在这里。")]

MALLET_GIVER = (15, -6)
MALLETS = [(-15, 1.5), (-13, 2.6), (-11, 1.5), (-15, 4.6), (-13, 5.6), (-11, 4.6)]
STICKS = [(-9.0, 3.0), (-7.0, 4.6)]


def view_nodes(ctx):
    view = prop(ctx, "view_8", VIEW_AT, pa.VIEW, (1.2, 1.2))
    t = task(ctx, 8, "AT_8_HHL", {"ele": ctx.ref("view_8/content")}, items=len(VIEW_ITEMS),
             node_id=True)
    return [view, LAYOUT.world_souvenir(ctx, 8, (2.14, -5.8), top=True), t]


def wallet_nodes(ctx):
    persons = [LAYOUT.find_item(ctx, f"item_12_{k}", pos, name, line=line,
                                type_="AT_TaskItem_Colored", size=(0.9, 1.4),
                                extra={"isShowTipsEffect": False})
               for k, (name, pos, line) in enumerate(WALLET)]
    return (LAYOUT.giver_and_souvenir(ctx, 12, WALLET_GIVER) + persons
            + [task(ctx, 12, "AT_12_HHL", items=len(WALLET), node_id=True)])


def mallet_nodes(ctx):
    things = [LAYOUT.find_item(ctx, f"item_14_{k}", pos, "木槌") for k, pos in enumerate(MALLETS)]
    things += [LAYOUT.find_item(ctx, f"item_14_{6 + k}", pos, "木棒")
               for k, pos in enumerate(STICKS)]
    return (LAYOUT.giver_and_souvenir(ctx, 14, MALLET_GIVER) + things
            + [task(ctx, 14, "AT_14_HHL", items=8, node_id=True)])


def nodes(ctx):
    return view_nodes(ctx) + wallet_nodes(ctx) + mallet_nodes(ctx)


def panel_nodes(ctx):
    key = "tc_8"
    kids = [LAYOUT.panel_giver(ctx, 8, -230, -200)]
    kids += [LAYOUT.panel_item(ctx, 8, k, x, y, name) for k, (name, x, y) in enumerate(VIEW_ITEMS)]
    return [LAYOUT.panel_shell(ctx, key, "Game8_AT8_HHL", {"gameID": 8, "task": ctx.ref("task_8")},
                               [title("登楼远眺")] + kids, tap_elements=True)]

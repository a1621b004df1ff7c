"""Hong Kong's story over the mornings and the watch (slot 6, AT06_WJN_HK;
panel tc_0, TC0_AT6_HK, gameID 0).

Tap guide: giver_6 (-2.14, -6) gives the task: the first part plays (three
lines of 1.5 s each), then the giver fades. At the next morning (06:00) he
comes back: tap giver_6 or item_6_0 (-1.3, -3.2) for the second part (two
lines), after which he fades again; the morning after, a tap plays the
third part (three lines) and tc_0 opens. Leave it open for the 30 s the
hand takes to go round: the success pop-up, the panel closes and giver_6
holds the souvenir. Closing it sooner (main/btn_Close) loses.
"""
import citylayout
from citylayout import WHITE, at, image, ui

from . import props_art as pa
from ._layout import LAYOUT, task

GIVER_AT = (-2.14, -6)
OTHER_AT = (-1.3, -3.2)


def nodes(ctx):
    other = LAYOUT.find_item(ctx, "item_6_0", OTHER_AT, "旧情人", line="……", size=(0.9, 1.4))
    t = task(ctx, 6, "AT06_WJN_HK", items=1)
    return LAYOUT.giver_and_souvenir(ctx, 6, GIVER_AT) + [other, t]


def panel_nodes(ctx):
    key = "tc_0"
    hand = ui("hand", [image([0.2, 0.2, 0.25, 1], sprite=pa.HAND)], rect=at(0, 60, 16, 120))
    kids = [citylayout.ui("title", [citylayout.text("看着表针走完一圈", 30, (0.2, 0.2, 0.25, 1))],
                          rect=at(0, 310, 620, 56)),
            ui("watch", [image(WHITE, sprite=pa.WATCH)], rect=at(0, 20, 320, 320)),
            ui("pivot", None, [hand], rect=at(0, 20, 10, 10), node_id=ctx.id(key + "/pivot"))]
    return [LAYOUT.panel_shell(ctx, key, "TC0_AT6_HK", {
        "gameID": 0, "trans_Rotate": ctx.ref(key + "/pivot"), "task": ctx.ref("task_6")}, kids)]

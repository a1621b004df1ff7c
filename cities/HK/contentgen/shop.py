"""Hong Kong's tea house (slot 0, AT00_DCHDJ_HK): its keeper giver_0
(-15, -6) under the tea house's sign.

Tap guide: giver_0 between 7:00 and 8:59 queues (the task starts); again
between 9:00:00 and 9:30:59 wins, at 9:31 or later fails. Before 7:00, or
after 9:30 without having queued, the keeper says the shop is closed; at
opening time without a queue, to queue first. Then giver_0 for the reward
bubble and souvenir_0.
"""
import citylayout

from . import props_art as pa
from ._layout import LAYOUT, task

KEEPER_AT = (-15, -6)
TEA_HOUSE_AT = (-15, -3.6)


def nodes(ctx):
    house = citylayout.sprite_node(ctx, "tea_house_0", "HK_ChaLou", pa.TEA_HOUSE, (1, 1, 1, 1),
                                   TEA_HOUSE_AT, order=8)
    return [house] + LAYOUT.giver_and_souvenir(ctx, 0, KEEPER_AT) + [task(ctx, 0, "AT00_DCHDJ_HK")]


def panel_nodes(ctx):
    return []

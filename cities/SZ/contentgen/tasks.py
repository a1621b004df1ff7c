"""Suzhou's item tasks and its passers-by: the plain finds (slots 0 and 9),
the later line (8), the double count (10), the halves (13) and the plain
task (14).

Taps (object names; scene roots; "X" means X/main/content):
  giver_<slot> gives the task; item_<slot>_<i> are its items; once the
  count is full giver_<slot> holds the reward bubble and souvenir_<slot>.
  slot 8: on the visits after its souvenir was taken, giver_8 says text
    1303 as the level loads, and slot 3's giver appears.
  slot 10: item_10_0 counts twice: the count reads 2/5 after it, the task
    completes with the fourth item (5/5).
  slot 13: items 1 and 2 are the two halves of one fan: the count reads
    0/5, 1/5, 1.5/5, 2/5 ... 5/5 for items 0, 1, 2, 3, 4, 5.
  passerby_<id>: chat only.
"""
import citylayout

from . import config
from . import places
from ._layout import LAYOUT

_v = citylayout._v

# slot: (task class, item names by index)
TASKS = {
    0: ("AT_IssueTask", ["茶叶", "茶叶"]),
    9: ("AT_IssueTask", ["船桨", "船桨"]),
    8: ("SZ_AT08", ["绣线", "绣线", "绣线"]),
    14: ("SZ_AT14", ["灯笼", "灯笼"]),
    10: ("SZ_AT10", ["海棠糕", "海棠糕", "海棠糕", "海棠糕"]),
    13: ("SZ_AT13", ["折扇", "半把折扇", "半把折扇", "折扇", "折扇", "折扇"]),
}


def _item_places(slot):
    return places.HALVES_ITEMS if slot == 13 else places.PLAIN_ITEMS[slot]


def nodes(ctx):
    out = []
    for slot, (type_, names) in sorted(TASKS.items()):
        items = [(name, _v(*pos)) for name, pos in zip(names, _item_places(slot))]
        out += LAYOUT.issue_task(ctx, slot, config.AT_CONFIG[slot]["atName"], items,
                                 _v(*places.giver(slot)), type_=type_)
    return out + LAYOUT.passersby(ctx, [(eid, _v(*pos)) for eid, pos in places.PASSERBY])


def panel_nodes(ctx):
    return []

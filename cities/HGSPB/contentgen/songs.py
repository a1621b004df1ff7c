"""Huangguoshu waterfall's songs: the delivery chain (slot 7) and the frog chorus (12).

Tap guide (object names; "X" means X/main/content):
  delivery chain (slot 7): giver_7, then the six persons item_7_0 ..
    item_7_5 in this order: the noodle seller item_7_0 (11.25, -3),
    the girl with braids item_7_1 (-15, 4), Xiaojuan in the red dress
    item_7_2 (15, 0.5), the boy in the red hat item_7_3 (-7.5, 4), the
    friend with the satchel item_7_4 (3.75, -1.25), the boy in green
    item_7_5 (0, 4). Each says whom the goods went to next and the glow
    moves on; a person out of turn only speaks, and tapping a person
    already reached repeats that step. 1.5 s after item_7_5 the task is
    complete: giver_7 for the reward bubble, then souvenir_7.
  frog chorus (slot 12): giver_12; 3 s later the frogs item_12_0 ..
    item_12_5 (the pond at y -1.25) croak one at a time, 3 s each, in an
    order shuffled at the giver tap (fixed by --seed): the croaking frog
    shows item_12_<i>/main/croak. Tap the frog whose bubble shows 12 to
    15 s after the giver tap (the fourth croak); then giver_12 for the
    reward bubble and souvenir_12. Any other frog tap fails the task for
    the visit at once (the failure pop-up: close it; no retry), and so
    does no tap until the sixth croak has ended (21 s, no pop-up).
"""
import citylayout

from . import config
from . import songs_art as art_songs
from ._layout import LAYOUT, task

_v = citylayout._v

# ---- the delivery chain (slot 7) -----------------------------------------------------

CHAIN_GIVER = (0.05, -6)
# The persons in the chain's order: place and own line.
CHAIN_PERSONS = [((11.25, -3), "花溪米粉，酸汤牛肉的最好吃！"),
                 ((-15, 4), "我的辫子是阿妈给我扎的。"),
                 ((15, 0.5), "这条红裙子是我自己缝的。"),
                 ((-7.5, 4), "我的红帽子好看吧？"),
                 ((3.75, -1.25), "我的斜挎包里装满了零食。"),
                 ((0, 4), "好饿啊，有什么好吃的吗？")]
PERSON_BOX = (0.9, 1.4)


def _offset(x):
    """The bubble's side (ChatOffset: 0 mid, 1 left, 2 right): towards the middle."""
    return 1 if x > 8 else 2 if x < -8 else 0

# ---- the frog chorus (slot 12) -------------------------------------------------------

FROG_GIVER = (10.8, -6)
FROGS = [(-14.1, -1.25), (-12.6, -1.25), (-11.1, -1.25), (-9.6, -1.25), (-8.1, -1.25),
         (-6.6, -1.25)]
FROG_BOX = (0.6, 0.5)
FROG_LINE = "呱呱！"
CROAK_AT = (0.35, 0.55)  # the bubble, over the frog's right shoulder


def _task(ctx, slot, type_, items, extra=None):
    return task(ctx, slot, type_, extra, items)


def chain_nodes(ctx):
    persons = []
    for i, (pos, line) in enumerate(CHAIN_PERSONS):
        # The glow starts on no one: the chain moves it along.
        fields = dict(config.item_fields(art_songs.PERSON_NAMES[i], line), isShowTipsEffect=False,
                      chatOffset=_offset(pos[0]))
        persons.append(citylayout.element(ctx, f"item_7_{i}", "AT_TaskItem_BJH_HGSPB", _v(*pos),
                                          fields, art_songs.PERSONS[i], PERSON_BOX))
    names = [f"item_7_{i}" for i in range(len(CHAIN_PERSONS))]
    return (LAYOUT.giver_and_souvenir(ctx, 7, CHAIN_GIVER) + persons +
            [_task(ctx, 7, "AT_IssueTask_BJH_New_HGSPB", names)])


def chorus_nodes(ctx):
    frogs = []
    for i, pos in enumerate(FROGS):
        bubble = citylayout.sprite_node(ctx, f"jc_croak_{i}", "croak", art_songs.CROAK_BUBBLE,
                                        (1, 1, 1, 1), CROAK_AT, 12, active=False)
        # A glow on every frog would point at none of them.
        fields = dict(config.item_fields("青蛙", FROG_LINE), isShowTipsEffect=False)
        frogs.append(citylayout.element(ctx, f"item_12_{i}", "AT_TaskItem", _v(*pos), fields,
                                        art_songs.FROG, FROG_BOX, extra_main=[bubble]))
    n = len(FROGS)
    return (LAYOUT.giver_and_souvenir(ctx, 12, FROG_GIVER) + frogs +
            [_task(ctx, 12, "AT_IssueTask_JC_HGSPB", [f"item_12_{i}" for i in range(n)], {
                "sprites1": [art_songs.FROG] * n, "sprites2": [art_songs.FROG_CROAK] * n,
                "chats": [ctx.ref(f"jc_croak_{i}") for i in range(n)]})])


def nodes(ctx):
    return chain_nodes(ctx) + chorus_nodes(ctx)


def panel_nodes(ctx):
    return []

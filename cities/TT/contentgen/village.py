"""The rice terraces' village: the dog chain (slot 3), the card pairs (4) and
the antiphonal singing (5).

Tap guide (object names; "X" means X/main/content):
  dog chain (slot 3): giver_3 (-8.55, -6), then the dogs along y 4 in the
    chain's order: item_3_0 小黑 (-12, 4), item_3_1 大黄 (-7.5, 4),
    item_3_2 花花 (-15, 4), item_3_3 小白 (-10.5, 4). The dog to ask next
    holds the tassel in its picture and each dog's line names the next. A
    dog asked again repeats its line; a dog further on, or one outside the
    chain (otherDogs_3/dog_3_0 旺财 (-13.5, 4), otherDogs_3/dog_3_1 阿福
    (-9, 4)), fails the task once its line has shown (the failure pop-up:
    close it; no retry). 2 s after item_3_3 the task is complete: giver_3
    for the reward bubble, then souvenir_3.
  card pairs (slot 4): giver_4 (-6.4, -6), then the nine cards item_4_0 ..
    item_4_8 on the 3 x 3 grid x 2.4/3.5/4.6, y -3.3/-2.1/-0.9, dealt to
    shuffled places each visit (fixed by --seed). The pairs are items 0+4,
    1+5, 2+6 and 3+7 (tap the two of a pair one after the other); item_4_8
    is the single: tapped after the four pairs it completes the task. Two
    different cards turn back after 1 s, and taps meanwhile do nothing.
    Then giver_4 for the reward bubble and souvenir_4.
  singing (slot 5): giver_5 (-4.25, -6); the singers stand along y -3:
    men item_5_0 .. item_5_3 at x -5.3, -3.1, -0.9, 1.3 and women
    woman_5_0 .. woman_5_2 at x -4.2, -2.0, 0.2 between them. Tap the men
    in order 0, 1, 2, 3, each once his waiting bubble shows (about 2.5 s
    after the previous man: his line, then a woman answers and the bubbles
    come back). After item_5_3 the task is complete: giver_5 for the
    reward bubble, then souvenir_5. A man out of order spoils the song:
    close the failure pop-up, then retry (an ad) or give up.
"""
import citylayout

from . import config
from . import village_art as art_v
from ._layout import LAYOUT, task

_v = citylayout._v


def _offset(x):
    """The bubble's side (ChatOffset: 0 mid, 1 left, 2 right): towards the middle."""
    return 1 if x > 8 else 2 if x < -8 else 0


def _task(ctx, slot, type_, items, extra=None):
    return task(ctx, slot, type_, extra, items)


def _element(ctx, name, pos, fields, sprite, size):
    fields = dict(fields, chatOffset=_offset(pos[0]))
    box = (size[0] / 100, size[1] / 100)
    return citylayout.element(ctx, name, "AT_TaskItem", _v(*pos), fields, sprite, box)


# ---- the dog chain (slot 3) ---------------------------------------------------------

DOG_GIVER = (-8.55, -6)
# The chain dogs in chain order: place and own line (once the chain is over).
CHAIN_DOGS = [((-12, 4), "汪汪！今天天气真好。"),
              ((-7.5, 4), "我最爱晒太阳了。"),
              ((-15, 4), "汪！陪我玩一会儿吧。"),
              ((-10.5, 4), "流苏真好看，汪！")]
OTHER_DOGS = [((-13.5, 4), "汪汪！我在看家呢。"),
              ((-9, 4), "呜……我饿了。")]


def dog_nodes(ctx):
    dogs = []
    for i, (pos, line) in enumerate(CHAIN_DOGS):
        # The chain moves the hint from dog to dog.
        fields = dict(config.item_fields(art_v.CHAIN_DOG_NAMES[i], line), isShowTipsEffect=False)
        dogs.append(_element(ctx, f"item_3_{i}", pos, fields, art_v.DOGS[i], art_v.DOG_SIZE))
    others = [_element(ctx, f"dog_3_{j}", pos, config.item_fields(art_v.OTHER_DOG_NAMES[j], line),
                       art_v.OTHER_DOGS[j], art_v.DOG_SIZE)
              for j, (pos, line) in enumerate(OTHER_DOGS)]
    parent = {"name": "otherDogs_3", "id": ctx.id("otherDogs_3"), "children": others}
    return (LAYOUT.giver_and_souvenir(ctx, 3, DOG_GIVER) + dogs + [parent] +
            [_task(ctx, 3, "AT_IssueTask_ZJ_TT", [f"item_3_{i}" for i in range(len(CHAIN_DOGS))], {
                "otherDogs": ctx.ref("otherDogs_3"), "normalSps": art_v.DOGS,
                "specialSps": art_v.DOGS_TASSEL})])


# ---- the card pairs (slot 4) --------------------------------------------------------

CARD_GIVER = (-6.4, -6)
CARD_XS, CARD_YS = (2.4, 3.5, 4.6), (-3.3, -2.1, -0.9)
CARD_LINE = "卡片上画着梯田里的东西。"


def card_nodes(ctx):
    places = [(x, y) for y in CARD_YS for x in CARD_XS]
    cards = [_element(ctx, f"item_4_{k}", pos, config.item_fields("图片", CARD_LINE),
                      art_v.CARD_BACK, art_v.CARD_SIZE)
             for k, pos in enumerate(places)]
    return (LAYOUT.giver_and_souvenir(ctx, 4, CARD_GIVER) + cards +
            [_task(ctx, 4, "AT_IssueTask_ZZWW_TT", [f"item_4_{k}" for k in range(len(places))],
                   {"sps": [art_v.CARD_BACK] + art_v.CARDS})])


# ---- the singing (slot 5) -----------------------------------------------------------

SONG_GIVER = (-4.25, -6)
SINGER_Y = -3.0
MEN_XS = (-5.3, -3.1, -0.9, 1.3)
WOMEN_XS = (-4.2, -2.0, 0.2)
MAN_LINE = "我们壮家人爱唱山歌。"
WOMAN_LINE = "对歌要一唱一和才好听。"


def song_nodes(ctx):
    men = [_element(ctx, f"item_5_{k}", (x, SINGER_Y), config.item_fields("阿哥", MAN_LINE),
                    art_v.MEN[k], art_v.SINGER)
           for k, x in enumerate(MEN_XS)]
    women = [_element(ctx, f"woman_5_{k}", (x, SINGER_Y), {"chatStr": WOMAN_LINE, "elementID": -1},
                      art_v.WOMEN[k], art_v.SINGER)
             for k, x in enumerate(WOMEN_XS)]
    man_names = [f"item_5_{k}" for k in range(len(MEN_XS))]
    return (LAYOUT.giver_and_souvenir(ctx, 5, SONG_GIVER) + men + women +
            [_task(ctx, 5, "AT_IssueTask_ZZTG_TT", man_names, {
                "mans": [ctx.ref(n) for n in man_names],
                "womans": [ctx.ref(f"woman_5_{k}") for k in range(len(WOMEN_XS))]})])


def nodes(ctx):
    return dog_nodes(ctx) + card_nodes(ctx) + song_nodes(ctx)


def panel_nodes(ctx):
    return []

"""Liaoning's find variants: the unlucky find (slot 6), the eggs (7), the
ice with looks (8), the duet's props (10), the dog (11), the former giver
(12, once slot 9 is finished) and the people and the tree (14, once slot
13 is finished).

Taps (object names; scene roots unless said; "X" means X/main/content):
  giver_<slot> gives the task; item_<slot>_<i> are its items.
  unlucky (slot 6): each find of item_6_<i> fails the task on a draw of
    0 (one in ten).
  eggs (slot 7): each find of item_7_<i> shows the next egg yw_egg_<k>.
  ice (slot 8): item_8_5 takes two looks at its first two taps, counts at
    the third.
  dog (slot 11): giver_11 stands at zcsc_dong; each further tap shows its
    next line; zcsc_bone shows once the task is done.
  former giver (slot 12): on a visit after slot 9's souvenir was taken,
    giver_9 is one of its items.
  people and tree (slot 14): smgs_ren_<k> (k 0 to 2) are the three people;
    smgs_grove/smgs_tree/shu (the tree's tap area) shakes the tree. Items
    0 and 1 open at the third talk, 3 to 5 (under the leaves) once three
    shakes have brought the leaves down, 2 once both; 6 and 7 at once.
"""
import citylayout

from . import finds_art as fa
from . import places
from ._layout import LAYOUT, task

_v = citylayout._v
WHITE = (1, 1, 1, 1)

UNLUCKY_LINES = ["", "", ""]
SMGS_ITEMS = ["蘑菇", "蘑菇", "鸟窝", "松果", "松果", "松果", "木耳", "木耳"]
SMGS_LINES = ["", "", "这是什么？", "", "", "", "", ""]


def _task(ctx, slot, type_, names, item_places, extra=None, giver_pos=None, lines=None):
    items = [LAYOUT.task_item(ctx, slot, i, p, n, line=(lines or [""] * len(names))[i])
             for i, (n, p) in enumerate(zip(names, item_places))]
    return (LAYOUT.giver_and_souvenir(ctx, slot, giver_pos or places.giver(slot))
            + [task(ctx, slot, type_, extra, len(names))] + items)


def _sprite(ctx, name, sprite, pos, active=True, order=11):
    return citylayout.sprite_node(ctx, name, name, sprite, WHITE, pos, order=order, active=active)


def unlucky_nodes(ctx):
    return _task(ctx, 6, "AT_IssueTask_JHQ_LN", ["风筝"] * 3, places.UNLUCKY)


def egg_nodes(ctx):
    eggs = [_sprite(ctx, f"yw_egg_{k}", fa.EGG, p, active=False)
            for k, p in enumerate(places.EGGS)]
    return _task(ctx, 7, "AT_IssueTask_YW_LN", ["鸭子"] * 3, places.DUCKS,
                 {"egg": [ctx.ref(f"yw_egg_{k}") for k in range(3)]}) + eggs


def ice_nodes(ctx):
    return _task(ctx, 8, "AT_IssueTask_BD_LN", ["冰块"] * 5 + ["冰雕"], places.ICE,
                 {"stateIma": list(fa.ICE_LOOKS)})


def duet_nodes(ctx):
    return _task(ctx, 10, "AT_IssueTask_ERZTZ_LN", ["手绢", "扇子"], places.DUET)


def dog_nodes(ctx):
    place = _sprite(ctx, "zcsc_dong", fa.KENNEL, places.DOG_PLACE, order=4)
    bone = _sprite(ctx, "zcsc_bone", fa.BONE, places.BONE, active=False)
    return _task(ctx, 11, "AT_IssueTask_ZCSC_LN", ["狗粮", "狗窝", "项圈"], places.DOG_FINDS,
                 {"guTou": ctx.ref("zcsc_bone"), "dong": ctx.ref("zcsc_dong")},
                 giver_pos=places.DOG_PLACE) + [place, bone]


def hunter_nodes(ctx):
    return _task(ctx, 12, "AT_IssueTask_JNB_LN", ["猎枪", "皮帽"], places.HUNTER_KIN,
                 {"jcb_TriggerElement": ctx.ref("giver_9")})


def _grove(ctx):
    tx, ty = places.TREE
    branches = [citylayout.sprite_node(ctx, f"smgs_branch_{b}", f"branch_{b}", fa.BRANCH,
                                       (0.45, 0.32, 0.2, 1), p, order=8)
                for b, p in enumerate(places.BRANCHES)]
    leaves = [citylayout.sprite_node(ctx, f"smgs_leaf_{k}", f"leaf_{k}", fa.LEAF, WHITE, p,
                                     order=13) for k, p in enumerate(places.LEAVES)]
    trunk = {"name": "trunk", "components": [{"type": "SpriteRenderer", "fields": {
        "sprite": fa.TRUNK, "sortingLayerName": "Game", "sortingOrder": 7}}]}
    # The tree's tap area: taps shake the tree.
    shu = {"name": "shu", "id": ctx.id("smgs_shu#node"), "position": [0, -0.2, 0],
           "components": [
               {"type": "BoxCollider2D", "id": ctx.id("smgs_shu"), "fields": {"size": [0.8, 1.6]}},
               {"type": "ElementContent", "fields": {
                   "clickEvent": [{"target": ctx.ref("task_14"), "method": "Z_ClickShu"}]}}]}
    tree = {"name": "smgs_tree", "id": ctx.id("smgs_tree"), "position": [tx, ty, 0],
            "children": [trunk, shu] + branches + leaves}
    landings = [{"name": f"smgs_land_{k}", "id": ctx.id(f"smgs_land_{k}"),
                 "position": [x, y, 0]} for k, (x, y) in enumerate(places.LANDINGS)]
    return {"name": "smgs_grove", "children": [tree] + landings}


def tree_nodes(ctx):
    people = []
    for k, pos in enumerate(places.PEOPLE):
        person = citylayout.element(ctx, f"smgs_ren_{k}", "ChatElement", _v(*pos),
                                    {"chatStr": "", "elementID": -1}, fa.PEOPLE[k], (0.9, 1.4))
        people.append(person)
        people.append(_sprite(ctx, f"smgs_ren2_{k}", fa.PEOPLE_TALKED[k], pos, active=False))
    marks = [_sprite(ctx, f"smgs_shui_{k}", fa.MARK, p, active=False, order=12)
             for k, p in enumerate(places.MARKS)]
    return _task(ctx, 14, "AT_IssueTask_SMGS_LN", SMGS_ITEMS, places.TREE_FINDS, {
        "ren": [ctx.ref(f"smgs_ren_{k}") for k in range(3)],
        "ren2": [ctx.ref(f"smgs_ren2_{k}") for k in range(3)],
        "shui": [ctx.ref(f"smgs_shui_{k}") for k in range(3)],
        "shu": ctx.ref("smgs_shu"),
        "shuZhi": [ctx.ref(f"smgs_branch_{b}") for b in range(3)],
        "yezi": [ctx.ref(f"smgs_leaf_{k}") for k in range(3)],
        "pos": [ctx.ref(f"smgs_land_{k}") for k in range(3)]},
        lines=SMGS_LINES) + people + marks + [_grove(ctx)]


def nodes(ctx):
    return (unlucky_nodes(ctx) + egg_nodes(ctx) + ice_nodes(ctx) + duet_nodes(ctx)
            + dog_nodes(ctx) + hunter_nodes(ctx) + tree_nodes(ctx))

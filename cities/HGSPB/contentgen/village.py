"""Huangguoshu waterfall's village: the village's small tasks: the order of taps (slot 1), the visit stages (11), the person stepping aside (13), the bird and its feather (6), the luck tap (8), the plain finds with their own item classes (0, 4, 14) and the task manager.

Tap guide (object names; "X" means X/main/content):
  headscarves (slot 0): giver_0, then item_0_0 .. item_0_6 in any order;
    item_0_7 is hidden until a visit after the fishing souvenir (slot 10)
    was taken, so the task can only be won on such a visit; then giver_0
    and souvenir_0.
  drums (slot 1, no giver): tap cms_drum_0, cms_drum_1, cms_drum_2,
    cms_drum_3 (the numbers 一 to 四 on them; they stand out of order); the
    souvenir souvenir_1 then shows over the last drum: tap it. A drum out of
    turn loses: close the failure pop-up, then the try-again pop-up retries
    (ad) or gives up.
  hide and seek (slot 4): giver_4; the three dolls item_4_0 .. item_4_2 pop
    up at half size (5-9 s away, 3-6 s up, somewhere of their showPoss):
    tap each while it is up; then giver_4 and souvenir_4.
  bird (slot 6): giver_6; the fruits item_6_0 .. item_6_6; the feather
    item_6_7 sits in the bird's tree: the first tap brings it down, a
    second tap finds it; then giver_6 and souvenir_6.
  luck (slot 8): giver_8, then the cylinder lhctx_cylinder once. With the
    draw of the last giver tap 7 in 10 lose (the lantern floats away, the
    task fails for the visit; play it again on a later visit) and 3 in 10
    win: the souvenir rises out of the cylinder, then giver_8 and
    souvenir_8.
  peanuts (slot 11): each visit shows the next stage of the field
    (ypxd_field_0/1/2; stored in the first city's record). giver_11, the
    peanuts item_11_0 .. item_11_5, and item_11_6 at the field, which can
    only be found on a stage 2 visit (the third); then giver_11 and
    souvenir_11.
  sandals (slot 13): tap jmjz_p66 (the aunt) so that jmjz_p65 steps aside
    and frees item_13_5; giver_13, then item_13_0 .. item_13_5 (item_13_0
    makes jmjz_pJI speak); then giver_13 and souvenir_13.
  flags (slot 14): giver_14, item_14_0 and item_14_1; then giver_14 and
    souvenir_14.
"""
import citylayout

from . import config
from . import village_art as va
from ._layout import LAYOUT, task

_v = citylayout._v

# ---- the headscarves (slot 0) ------------------------------------------------------------------

LS_GIVER = (-15, -6)
# Item 7 waits, hidden, for the fishing souvenir.
LS_ITEMS = [(-15, -3), (-14.05, -3), (7.5, 0.5), (8.45, 0.5), (-4.7, 4), (-3.75, 4), (-2.8, 4),
            (9.4, 0.5)]
LS_HIDDEN_ITEM = 7

# ---- the drums (slot 1) --------------------------------------------------------------------------

CMS_SOUVENIR = (-12.85, -6)
# Drum i (the order of taps) stands here: out of order, so the numbers count.
CMS_DRUMS = [(-11.2, -3), (-13.1, -3), (-10.25, -3), (-12.15, -3)]
DRUM_BOX = (0.7, 0.7)

# ---- hide and seek (slot 4) ----------------------------------------------------------------------

MZWW_GIVER = (-6.4, -6)
# Per doll: where it hides (at scale 0) and where it may pop up.
MZWW_DOLLS = [
    ((0, -3), [(-0.95, -3), (0.95, -3)]),
    ((-11.25, 4), [(-12.2, 4), (-11.25, 4.6)]),
    ((-10.6, 3.7), [(-10.3, 4), (-11.25, 3.4)]),
]
DOLL_SIZE, DOLL_BOX = (1, 1), (0.8, 0.8)  # half of it while shown

# ---- the bird and its feather (slot 6) -----------------------------------------------------------

KLNL_GIVER = (-2.1, -6)
KLNL_FRUITS = [(6.55, -3), (7.5, -3), (8.45, -3), (2.35, 4), (3.3, 4), (4.25, 4), (5.2, 4)]
# The feather's parent: the task moves the feather to (5, 5.6) in it, the
# foot of the tree at (11.25, 0.5).
KLNL_TREE = (6.25, -5.1)
FEATHER_START = (5, 7.1)  # in the tree, at (11.25, 2)
BIRD_AT = (12.4, 2.3)
BIRD_FLIGHTS = [("bird1", 2.0), ("bird2", 2.5), ("bird3", 2.0)]

# ---- the luck tap (slot 8) -----------------------------------------------------------------------

LHCTX_GIVER = (2.2, -6)
CYLINDER_AT = (15, -3)
CYLINDER_BOX = (0.8, 1.0)
LANTERN_AT = (13.9, -2.6)
# The souvenir's parent: the task puts the souvenir at (-3.2, 6.56) in it,
# just over the cylinder, and lets it sink to 5.58.
LHCTX_SOUVENIR_PARENT = (18.2, -8.46)

# ---- the peanuts (slot 11) -----------------------------------------------------------------------

YPXD_GIVER = (8.65, -6)
YPXD_PEANUTS = [(-8.45, 0.5), (-7.5, 0.5), (-6.55, 0.5), (13.1, 4), (14.05, 4), (15, 4)]
FIELD_AT = (0, 0.5)
RIPE_AT = (0, 0.8)  # item 6, at the field
RIPE_LINE = "花生还没熟呢，过些日子再来吧。"

# ---- the sandals (slot 13) -----------------------------------------------------------------------

JMJZ_GIVER = (12.95, -6)
# Items 0..4 in the open; item 5 behind the man who steps aside.
JMJZ_SANDALS = [(-11.25, 7.5), (-10.3, 7.5), (-8.45, 7.5), (-7.5, 7.5), (-6.55, 7.5), (5.4, 0.5)]
# The persons' parent: the task moves them to (-4.8, -1.8) and (-4.4, -1) in
# it, that is (4.2, 0.5) and (4.6, 1.3).
JMJZ_YARD = (9.0, 2.3)
P65_START = (-3.6, -1.8)  # in front of item 5
P66_START = (-2.7, -1.0)
PJI_AT = (-12.5, 7.5)
PERSON_BOX = (0.6, 1.0)
PERSON_LINES = {"p65": "赶了一天集，在这儿歇歇脚。", "p66": "老头子，你挡着人家的路了！",
                "pJI": "那是我阿公的草鞋！"}

# ---- the flags (slot 14) -------------------------------------------------------------------------

ZBB_GIVER = (15.1, -6)
ZBB_ITEMS = [(0, -1.25), (7.5, -1.25)]


def _task(ctx, slot, type_, items, extra=None, giver=True):
    return task(ctx, slot, type_, extra, items, giver)


def _items(ctx, slot, name, places, type_="AT_TaskItem", first=0):
    out = []
    for i, pos in enumerate(places, first):
        item = LAYOUT.item(ctx, slot, i, _v(*pos), name)
        item["components"][0]["type"] = type_
        out.append(item)
    return out


def _names(slot, count):
    return [f"item_{slot}_{i}" for i in range(count)]


def _group(ctx, name, pos, children):
    return {"name": name, "id": ctx.id(name + "#node"), "position": _v(*pos),
            "children": children}


def headscarf_nodes(ctx):
    items = _items(ctx, 0, "布依头帕", LS_ITEMS)
    items[LS_HIDDEN_ITEM]["active"] = False
    return (LAYOUT.giver_and_souvenir(ctx, 0, LS_GIVER) + items +
            [_task(ctx, 0, "AT_IssueTask_LS_HGSPB", _names(0, len(LS_ITEMS)))])


def drum_nodes(ctx):
    drums = []
    for i, pos in enumerate(CMS_DRUMS):
        drums.append(citylayout.element(ctx, f"cms_drum_{i}", "AT_TaskItem", _v(*pos),
                                        dict(config.item_fields("铜鼓"), isShowName=False),
                                        va.DRUMS[i], (0.8, 0.8), box=DRUM_BOX))
    return ([LAYOUT.souvenir(ctx, 1, _v(*CMS_SOUVENIR))] + drums +
            [_task(ctx, 1, "AT_BaseTask_CMS_HGSPB", [f"cms_drum_{i}" for i in range(len(CMS_DRUMS))],
                   {"sprites1": list(va.DRUMS), "sprites2": list(va.DRUMS_STRUCK)}, giver=False)])


def doll_nodes(ctx):
    dolls = []
    for i, (hide, shows) in enumerate(MZWW_DOLLS):
        fields = dict(config.item_fields("布娃娃"), showPoss=[_v(*p) for p in shows],
                      hidePos=_v(*hide))
        doll = citylayout.element(ctx, f"item_4_{i}", "AT_TaskItem_MZWW_HGSPB", _v(*hide), fields,
                                  LAYOUT.art.item("布娃娃"), DOLL_SIZE, box=DOLL_BOX)
        doll["scale"] = [0, 0, 0]  # away until it first pops up
        dolls.append(doll)
    return (LAYOUT.giver_and_souvenir(ctx, 4, MZWW_GIVER) + dolls +
            [_task(ctx, 4, "AT_IssueTask_MZWW_HGSPB", _names(4, len(dolls)))])


def bird_nodes(ctx):
    fruits = _items(ctx, 6, "野果", KLNL_FRUITS)
    feather = LAYOUT.item(ctx, 6, len(KLNL_FRUITS), _v(*FEATHER_START), "鸟羽")
    feather["components"][0]["fields"]["chatStr"] = "羽毛挂在树上，够得着吗？"
    tree = _group(ctx, "klnl_tree", KLNL_TREE, [feather])
    clips = {"animations": [{"name": n, "duration": d, "repeatCount": 1} for n, d in BIRD_FLIGHTS]}
    bird = citylayout.sprite_node(ctx, "klnl_bird", "klnl_bird", va.BIRD, (1, 1, 1, 1), BIRD_AT)
    bird["components"].append({"type": "ClipPlayer", "id": ctx.id("klnl_bird/anim"),
                               "fields": {"clips": clips}})
    return (LAYOUT.giver_and_souvenir(ctx, 6, KLNL_GIVER) + fruits + [tree, bird] +
            [_task(ctx, 6, "AT_IssueTask_KLNL_HGSPB", _names(6, len(KLNL_FRUITS) + 1),
                   {"anim": ctx.ref("klnl_bird/anim"),
                    "at_taskItem": ctx.ref(f"item_6_{len(KLNL_FRUITS)}")})])


def luck_nodes(ctx):
    cylinder = citylayout.world_element(ctx, "lhctx_cylinder", "lhctx_cylinder", va.CYLINDER,
                                        CYLINDER_AT, CYLINDER_BOX)
    lantern = citylayout.sprite_node(ctx, "lhctx_lantern", "lhctx_lantern", va.LANTERN,
                                     (1, 1, 1, 1), LANTERN_AT)
    px, py = LHCTX_SOUVENIR_PARENT
    souvenir = LAYOUT.souvenir(ctx, 8, _v(LHCTX_GIVER[0] - px, LHCTX_GIVER[1] - py))
    holder = _group(ctx, "lhctx_souvenir_holder", LHCTX_SOUVENIR_PARENT, [souvenir])
    return ([LAYOUT.giver(ctx, 8, _v(*LHCTX_GIVER)), holder, cylinder, lantern] +
            [_task(ctx, 8, "AT_BaseTask_LHCTX_HGSPB", [],
                   {"click_button": ctx.ref("lhctx_cylinder/content"),
                    "content": ctx.ref("lhctx_lantern")})])


def peanut_nodes(ctx):
    peanuts = _items(ctx, 11, "花生", YPXD_PEANUTS)
    ripe = _items(ctx, 11, "熟花生", [RIPE_AT], "AT_TaskItem_HGSPB", first=len(YPXD_PEANUTS))
    ripe[0]["components"][0]["fields"]["chatStr"] = RIPE_LINE
    looks = [citylayout.sprite_node(ctx, f"ypxd_field_{i}", f"ypxd_field_{i}", key, (1, 1, 1, 1),
                                    FIELD_AT, order=9, active=False)
             for i, key in enumerate(va.FIELDS)]
    return (LAYOUT.giver_and_souvenir(ctx, 11, YPXD_GIVER) + looks + peanuts + ripe +
            [_task(ctx, 11, "AT_IssueTask_YPXD_HGSPB", _names(11, len(YPXD_PEANUTS) + 1),
                   {"peanut6": [ctx.ref(f"ypxd_field_{i}") for i in range(len(va.FIELDS))],
                    "itemComp": ctx.ref(f"item_11_{len(YPXD_PEANUTS)}")})])


def _person(ctx, key, type_, pos):
    name = va.PERSON_NAMES[key]
    fields = {"chatStr": PERSON_LINES[key], "elementID": -1}
    if type_ != "ChatElement_Item_HGSPB":
        fields.update(taskItemName=name, isShowName=False)
    return citylayout.element(ctx, f"jmjz_{key}", type_, _v(*pos), fields, va.PERSONS[key],
                              (0.8, 1.2), box=PERSON_BOX)


def sandal_nodes(ctx):
    sandals = _items(ctx, 13, "草鞋", JMJZ_SANDALS)
    yard = _group(ctx, "jmjz_yard", JMJZ_YARD,
                  [_person(ctx, "p65", "ChatElement_Item_HGSPB", P65_START),
                   _person(ctx, "p66", "AT_TaskItem_HGSPB", P66_START)])
    speaker = _person(ctx, "pJI", "AT_TaskItem_HGSPB", PJI_AT)
    return (LAYOUT.giver_and_souvenir(ctx, 13, JMJZ_GIVER) + sandals + [yard, speaker] +
            [_task(ctx, 13, "AT_IssueTask_JMJZ_HGSPB", _names(13, len(JMJZ_SANDALS)),
                   {"p65": ctx.ref("jmjz_p65"), "p66": ctx.ref("jmjz_p66"),
                    "pJI": ctx.ref("jmjz_pJI")})])


def flag_nodes(ctx):
    return (LAYOUT.giver_and_souvenir(ctx, 14, ZBB_GIVER) + _items(ctx, 14, "导游旗", ZBB_ITEMS) +
            [_task(ctx, 14, "AT_IssueTask_ZBB_HGSPB", _names(14, len(ZBB_ITEMS)))])


def nodes(ctx):
    return (headscarf_nodes(ctx) + drum_nodes(ctx) + doll_nodes(ctx) + bird_nodes(ctx) +
            luck_nodes(ctx) + peanut_nodes(ctx) + sandal_nodes(ctx) + flag_nodes(ctx))


def panel_nodes(ctx):
    return []


def finish(ctx, objects):
    """The task manager's reference to the headscarf task."""
    for o in objects:
        for comp in o.get("components", []):
            if comp.get("type") == "ATBaseMananger_HGSPB":
                comp["fields"]["ls_comp"] = ctx.ref("task_0")

"""Tengwang pavilion's puzzles and small tasks (slots 0 to 11; slot 12 stays a
plain find): the ring puzzle (slot 0, panel tc_0, gameID 0), the clock (slot
1, panel tc_5, gameID 5), plaque pairs (2), plaque sorting (3), butterfly
timing (4, no giver), four item lists with counted requests (5 to 8), the
toy trail (9), the masked brother (10) and the narrow bubble (11).

Taps (object names; scene roots unless nested):
  ring: giver_0, then item_0_0 opens tc_0; its buttons main/btns/btn_<i>
    raise ring i; steps 1, 3, 2, 4 on rings 0-3 match (RING_ORDER).
    main/btn_Skip skips by ad. Then giver_0 and souvenir_0.
  clock: giver_1, then TWG_Clock opens tc_5; main/face/hand_hour and
    main/face/hand_minute (on top where both point the same way) turn the
    hands a twelfth each; eight o'clock sprays and shows
    TWG_ClockProp (when the task runs), whose tap completes it.
  pairs: giver_2, then plaques item_2_<i> (index = i): 4+5, 2+3, 0+1.
  sorting: giver_3, then two plaques item_3_<i> at a time swap.
  butterflies: item_4_<i> sends butterfly i; tap 2, then 1 a second
    later, then 0 another second later; then souvenir_4.
  item lists: giver_<slot>, then item_<slot>_<i>.
  toy trail: giver_9, item_9_0, item_9_1, then the toy item_9_2.
  masked brother: giver_10, then a hiding place item_10_<i>; the right one
    moves aside and its next tap finds him.
  narrow bubble: giver_11, then item_11_<i>.
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import art
from . import puzzles_art as pa
from ._layout import LAYOUT
from .config import item_fields

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
RING_ORDER = [1, 3, 2, 4]
CLOCK_POS = (-11.25, -3)


def _giver_pos(slot):
    return (-15 + 2.15 * slot, -6)


def _sprite(ctx, name, node_name, sprite, pos, color=(1, 1, 1, 1), active=True, order=11):
    return citylayout.sprite_node(ctx, name, node_name, sprite, color, pos, order, active)


def _task(ctx, slot, comp_type, name, fields, children, giver=True):
    base = {"achievementID": slot, "taskName": name, "finishTime": 180, "addTime": 180,
            "ATelements": [], "finishElement": ctx.ref(f"souvenir_{slot}")}
    if giver:
        base["triggerEle"] = ctx.ref(f"giver_{slot}")
    base.update(fields)
    return {"name": f"task_{slot}", "components": [{"type": comp_type, "id": ctx.id(f"task_{slot}"),
                                                    "fields": base}], "children": children}


def _item(ctx, slot, i, pos, name, type_="AT_TaskItem", extra=None, sprite=None, line="",
          extra_main=(), active=True):
    fields = item_fields(name, line)
    fields.update(extra or {})
    n = citylayout.element(ctx, f"item_{slot}_{i}", type_, _v(*pos), fields,
                           sprite or art.item(name), (0.6, 0.6), extra_main, scale=0.9,
                           box=(0.4, 0.4))
    if not active:
        n["active"] = False
    return n


def _giver_task(ctx, slot, comp_type, name, items, fields=None, giver_type="AT_TriggerElement",
                giver=None, extra_nodes=()):
    """A giver at its slot's place with items [(name, pos), ...] or prebuilt nodes."""
    gp = _v(*_giver_pos(slot))
    kids = [giver or LAYOUT.giver(ctx, slot, gp, type_=giver_type)]
    refs = []
    for i, it in enumerate(items):
        kids.append(it if isinstance(it, dict) else _item(ctx, slot, i, it[1], it[0]))
        refs.append(ctx.ref(f"item_{slot}_{i}"))
    kids.append(LAYOUT.souvenir(ctx, slot, gp))
    kids += list(extra_nodes)
    f = {"ATelements": refs}
    f.update(fields or {})
    return _task(ctx, slot, comp_type, name, f, kids)


# ---- ring puzzle (slot 0) ----------------------------------------------------------

def ring_nodes(ctx):
    opener = _item(ctx, 0, 0, (-15, -3), "磁钻盒")
    # The drill pieces lie by the box and fly into its holes on a match.
    pieces = [_sprite(ctx, f"zuan_{k}", f"zuan_{k}", pa.DRILL, (-14.6 + 0.8 * k, -1.9))
              for k in range(2)]
    holes = [_sprite(ctx, f"dong_{k}", f"dong_{k}", pa.HOLE, (-15.2 + 0.4 * k, -3.2), order=12)
             for k in range(2)]
    for h in holes:
        h["scale"] = [0.5, 0.5, 1]
    return [_giver_task(ctx, 0, "AT_IssueTask_JZ_TWG", "磁钻", [opener],
                        {"tc_Game1_CiZhuan_TWG": ctx.ref("tc_0")}, extra_nodes=pieces + holes)]


def ring_panel(ctx):
    key = "tc_0"
    rings = []
    for i in range(len(RING_ORDER)):
        r = ui(f"ring_{i}", [image([1, 1, 1, 1], sprite=pa.RING)], rect=at(0, 0, 60, 30),
               node_id=ctx.id(f"{key}/ring{i}"))
        rings.append(ui(f"spoke_{i}", None, [r], rect=at(0, 0, 10, 10)))
        rings[-1]["rotation"] = [0, 0, -90 * i]
        r["components"][0]["fields"]["anchoredPosition"] = [0, 95]
    wheel = ui("wheel", [image([1, 1, 1, 1], sprite=pa.WHEEL)], rings, at(0, 90, 300, 300),
               node_id=ctx.id(f"{key}/wheel"))
    inner = ui("inner", [image([1, 1, 1, 1], sprite=pa.INNER)], rect=at(0, 90, 120, 120),
               node_id=ctx.id(f"{key}/inner"))
    pillar = ui("pillar", [image([1, 1, 1, 1], sprite=pa.PILLAR)], rect=at(0, 90, 30, 90),
                node_id=ctx.id(f"{key}/pillar"))
    btns = [button(f"btn_{i}", at(-180 + 120 * i, -140, 100, 70), [0.86, 0.67, 0.24, 1],
                   node_id=ctx.id(f"{key}/btn{i}"), label=f"环{i + 1}")
            for i in range(len(RING_ORDER))]
    time = ui("time", [text("25", 40, DARK)], rect=at(0, 290, 160, 60),
              node_id=ctx.id(f"{key}/time"))
    skip = citylayout.skip_button(ctx, key, x=0, y=-250, size=(220, 70))
    kids = [time, wheel, inner, pillar, ui("btns", None, btns), skip]
    return LAYOUT.panel_shell(ctx, key, "TC_Game1_CiZuan_TWG", {
        "gameID": 0, "btns": [ctx.ref(f"{key}/btn{i}") for i in range(len(RING_ORDER))],
        "trans": [ctx.ref(f"{key}/ring{i}") for i in range(len(RING_ORDER))],
        "correctOrder": RING_ORDER, "bigCircle": ctx.ref(f"{key}/wheel"),
        "smallCircle": ctx.ref(f"{key}/inner"), "zhuzi": ctx.ref(f"{key}/pillar"),
        "textTime": ctx.ref(f"{key}/time"),
        "zuan": [ctx.ref(f"zuan_{k}") for k in range(2)],
        "dong": [ctx.ref(f"dong_{k}") for k in range(2)],
        "skip": ctx.ref(key + "/skip"), "aT_IssueTask_JZ_TWG": ctx.ref("task_0")}, kids)


# ---- clock (slot 1) ----------------------------------------------------------------

def clock_nodes(ctx):
    clock = citylayout.world_element(ctx, "zhong", "TWG_Clock", pa.CLOCK, CLOCK_POS, (1.2, 1.4),
                                     {"type": "IElmement", "id": ctx.id("zhong")})
    prop = citylayout.world_element(ctx, "clockProp", "TWG_ClockProp", pa.PROP,
                                    (CLOCK_POS[0], -1.3), (0.7, 0.7),
                                    {"type": "IElmement", "id": ctx.id("clockProp")})
    clear = (1, 1, 1, 0)  # the vats fade in once the clock is set
    vats = [_sprite(ctx, f"gang_{k}", f"gang_{k}", pa.VAT, (CLOCK_POS[0] - 1.4 + 2.8 * k, -1.3),
                    clear) for k in range(2)]
    sprays = [_sprite(ctx, f"spray_{k}", f"spray_{k}", pa.SPRAY,
                      (CLOCK_POS[0] - 1.4 + 2.8 * k, -0.4), active=False, order=12)
              for k in range(2)]
    return [_giver_task(ctx, 1, "AT_IssueTask_THYW_TWG", "时钟", [], {
        "tC_Game4_THYW_TWG": ctx.ref("tc_5"), "zhong": ctx.ref("zhong"),
        "prop": ctx.ref("clockProp"), "gang": ctx.ref("gang_0"), "gang2": ctx.ref("gang_1"),
        "sprays": [ctx.ref(f"spray_{k}") for k in range(2)]},
        extra_nodes=[clock, prop] + vats + sprays)]


def clock_panel(ctx):
    key = "tc_5"
    # Each hand turns about its foot at the face's centre, so it points at one
    # hour only and its middle lies clear of the other hand unless both point
    # the same way.
    foot = {"pivot": [0.5, 0]}
    hour = ui("hand_hour", [image([1, 1, 1, 1], True, pa.HOUR), {"type": "Button",
                                                                 "id": ctx.id(f"{key}/hour")}],
              rect={**at(0, 0, 40, 130), **foot})
    minute = ui("hand_minute", [image([1, 1, 1, 1], True, pa.MINUTE),
                                {"type": "Button", "id": ctx.id(f"{key}/minute")}],
                rect={**at(0, 0, 24, 190), **foot})
    face = ui("face", [image([1, 1, 1, 1], sprite=pa.FACE)], [hour, minute], at(0, 40, 320, 320))
    title = citylayout.title("把时钟拨到八点", y=300, size=34, color=DARK, width=560)
    return LAYOUT.panel_shell(ctx, key, "TC_Game4_THYW_TWG", {
        "gameID": 5, "sz_Btn": ctx.ref(f"{key}/hour"), "fz_Btn": ctx.ref(f"{key}/minute"),
        "aT_IssueTask_THYW_TWG": ctx.ref("task_1")}, [title, face])


# ---- plaque pairs (slot 2) and sorting (slot 3) --------------------------------------

PAIR_XS = [-8.75, -7.5, -6.25, -5, -3.75, -2.5]
SORT_XS = [0, 1.25, 2.5, 3.75]


def _plaque(ctx, slot, i, x, type_, pic_sprite, extra):
    pic = _sprite(ctx, f"plaque_{slot}_{i}/pic", "pic", pic_sprite, (0, 0), order=12)
    return _item(ctx, slot, i, (x, -3), "匾额", type_, extra, pa.PLAQUE_FRAME, extra_main=[pic])


def pairs_nodes(ctx):
    plaques = [_plaque(ctx, 2, i, x, "AT_TaskItem_ZNBF_TWG", pa.pair_plaque(i), {"index": i})
               for i, x in enumerate(PAIR_XS)]
    home = (-5.6, -1.6)
    lights = [_sprite(ctx, f"pair_light_{i}", f"light_{i}", pa.HIGHLIGHT, (0, 0), active=False,
                      order=9) for i in range(6)]
    light_home = {"name": "pair_lights", "position": _v(*home), "children": lights}
    hints = [_sprite(ctx, f"pair_hint_{k}", f"hint_{k}", pa.HINT, (-5.6, -4.3), active=False)
             for k in range(3)]
    errors = [_sprite(ctx, f"pair_error_{k}", f"error_{k}", pa.ERROR, (-5.6, -4.3),
                      active=False, order=12) for k in range(3)]
    return [_giver_task(ctx, 2, "AT_IssueTask_ZNBF_TWG", "牌匾", plaques, {
        "startIma": [ctx.ref(f"plaque_2_{i}/pic") for i in range(6)],
        "yellowIma": [ctx.ref(f"pair_light_{i}") for i in range(6)],
        "correctIma": [ctx.ref(f"pair_hint_{k}") for k in range(3)],
        "errorIma": [ctx.ref(f"pair_error_{k}") for k in range(3)]},
        extra_nodes=[light_home] + hints + errors)]


def sorting_nodes(ctx):
    plaques = [_plaque(ctx, 3, i, x, "AT_TaskItem_YLP_TWG", pa.sort_plaque(i),
                       {"index": i, "ima": ctx.ref(f"plaque_3_{i}/pic")})
               for i, x in enumerate(SORT_XS)]
    return [_giver_task(ctx, 3, "AT_IssueTask_YLP_TWG", "排序", plaques, {
        "sprPaiBian": [pa.sort_plaque(k) for k in range(len(SORT_XS))],
        "aT_TaskItem_YLP_TWGs": [ctx.ref(f"item_3_{i}") for i in range(len(SORT_XS))]})]


# ---- butterflies (slot 4) --------------------------------------------------------------

BUTTERFLY_XS = [7.5, 8.75, 10]
TREE_POS = (12.5, -3)
BUTTERFLY_END = (14.6, -3.8)


def butterfly_nodes(ctx):
    items = [_item(ctx, 4, i, (x, -3), "蝴蝶") for i, x in enumerate(BUTTERFLY_XS)]
    tree = _sprite(ctx, "gx_tree", "TWG_Tree", pa.TREE, TREE_POS, order=8)
    landing = citylayout.point(ctx, "gx_landing", _v(TREE_POS[0], TREE_POS[1] + 0.4))
    end = citylayout.point(ctx, "gx_end", _v(*BUTTERFLY_END))
    souvenir = LAYOUT.souvenir(ctx, 4, _v(TREE_POS[0], TREE_POS[1] + 0.4))
    return [_task(ctx, 4, "AT_TaskBase_GX_TWG", "蝴蝶", {
        "ATelements": [ctx.ref(f"item_4_{i}") for i in range(3)],
        "hudie": [ctx.ref(f"item_4_{i}#node") for i in range(3)], "pos": ctx.ref("gx_landing"),
        "endTime": 4, "prop": ctx.ref("souvenir_4"), "endPos": ctx.ref("gx_end")},
        items + [tree, landing, end, souvenir], giver=False)]


# ---- item lists (slots 5 to 8) -----------------------------------------------------------

# An item counts under the name the request gives its counter: the list's
# request names item 3 first (the orchid), then items 0, 1 and 2.
LISTS = {
    5: ("AT_IssueTask_NCCBH_TWG", "清单", [("迎客松", (-15, 4)), ("孔雀", (-11.25, 4)),
                                           ("仙鹤", (-7.5, 4)), ("兰花", (-3.75, 4))]),
    6: ("AT_IssueTask_WZXB_TWG", "货郎", [("紫衣阿姨", (0, 4)), ("红衣阿姨", (3.75, 4)),
                                          ("橘衣阿姨", (7.5, 4))]),
    7: ("AT_IssueTask_YFMBZ_TWG", "造纸", [("竹帘", (11.25, 4)), ("竹帘", (15, 4)),
                                           ("舂桶", (-15, 0.5)), ("舂桶", (-11.25, 0.5)),
                                           ("舂桶", (-7.5, 0.5))]),
    8: ("AT_IssueTask_HHHHZ_TWG", "铜器", [("编钟模型", (7.5, 0.5)), ("编钟模型", (11.25, 0.5)),
                                           ("当卢模型", (15, 0.5)), ("当卢模型", (5.6, -1.3)),
                                           ("鱼雁宫灯模型", (9.4, -1.3)),
                                           ("鱼雁宫灯模型", (13.1, -1.3))]),
}


def list_nodes(ctx):
    out = []
    for slot, (type_, name, items) in sorted(LISTS.items()):
        fields = {}
        extra = []
        if slot == 7:
            # The finished screen stands by the giver once the tools are found.
            extra = [_sprite(ctx, "yfmbz_show", "TWG_PaperScreen", art.item("竹帘"),
                             (_giver_pos(7)[0] + 0.9, -5.2), active=False)]
            fields["showObj"] = ctx.ref("yfmbz_show")
        out.append(_giver_task(ctx, slot, type_, name, items, fields, extra_nodes=extra))
    return out


# ---- toy trail (9), masked brother (10), narrow bubble (11) ---------------------------------

def trail_nodes(ctx):
    people = [_item(ctx, 9, 0, (-7.5, -1.3), "小朋友", "AT_TaskItem_HRJZ_TWG",
                    line="今天阁里人真多。"),
              _item(ctx, 9, 1, (-3.75, -1.3), "戴帽子的同学", "AT_TaskItem_HRJZ_TWG",
                    line="我的新帽子好看吗？"),
              _item(ctx, 9, 2, (-1.5, -1.3), "玩具", active=False)]
    return [_giver_task(ctx, 9, "AT_IssueTask_HRJZ_TWG", "玩具", people)]


NMJ_XS = [9.5, 11.5, 13.5, 15.3]


def masked_nodes(ctx):
    gp = _v(*_giver_pos(10))
    mask = _sprite(ctx, "nmj_giver_mask", "mianju", pa.MASK, (0, 0.5), order=12)
    giver = citylayout.element(ctx, "giver_10", "AT_TriggerElement_NMJ_TWG", gp,
                               {"chatStr": "", "elementID": -1, "mianju": ctx.ref("nmj_giver_mask")},
                               art.giver(10), (1, 1.6), LAYOUT.marks() + [mask])
    names = ["花盆", "屏风", "水缸", "箩筐"]
    places = [_item(ctx, 10, i, (x, 5.8), names[i]) for i, x in enumerate(NMJ_XS)]
    brother_mask = _sprite(ctx, "nmj_mask", "TWG_Mask", pa.MASK, (12.4, 7), order=12)
    brother = _sprite(ctx, "nmj_didi", "TWG_Brother", pa.BROTHER, (12.4, 6.6), active=False)
    return [_giver_task(ctx, 10, "AT_IssueTask_NMJ_TWG", "面具", places,
                        {"mianju": ctx.ref("nmj_mask"), "didi": ctx.ref("nmj_didi")},
                        giver=giver, extra_nodes=[brother_mask, brother])]


def narrow_nodes(ctx):
    return [_giver_task(ctx, 11, "AT_IssueTask_LDMB_TWG", "诗文",
                        [("诗卷", (-13, 5.8)), ("诗卷", (-7.5, 5.8))])]


def nodes(ctx):
    return (ring_nodes(ctx) + clock_nodes(ctx) + pairs_nodes(ctx) + sorting_nodes(ctx)
            + butterfly_nodes(ctx) + list_nodes(ctx) + trail_nodes(ctx) + masked_nodes(ctx)
            + narrow_nodes(ctx))


def panel_nodes(ctx):
    return [ring_panel(ctx), clock_panel(ctx)]

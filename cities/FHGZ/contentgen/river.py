"""Fenghuang old town's river: the stepping-stone jumps (slot 2), the stray
chickens that land in their coop (10), the sword lock (11) and the
twinkling stars.

Taps (object names; each tap on NAME/main/content):
  stepping stones (slot 2, no giver): FHGZ_FHD_Jumper speaks; 3 s later the
    pointer bar FHGZ_FHD_Bar shows and, after 0.3 s more, its pointer
    sweeps from the left end (local x -1.8) to the right end (1.8) in 2 s and
    back, endlessly. A tap on the jumper stops it: at or left of the
    threshold (local x -0.6, the green part) the jumper makes the next
    stone, beyond it falls in. The pointer resumes where it stopped, 0.3 s
    after a good jump. Winning by taps: tap the jumper, wait 3.3 s, tap,
    wait 0.4 s, tap, wait 0.45 s, tap; 0.3 s later souvenir_2 pops up on
    the far bank; tap it. A fall opens the failure pop-up (text 1027), then
    the retry pop-up (1026): a bought retry puts the jumper back on the
    bank with the pointer sweeping and the next tap jumps at once; giving
    up fails the slot and leaves the jumper lying in the water.
  chickens (slot 10): giver_10 starts; item_10_0 .. item_10_2 in any order,
    each landing small in the coop FHGZ_JQ_Pos, where it clucks when
    tapped; then giver_10 for the reward bubble and souvenir_10. A later
    visit with the souvenir taken finds the first chicken in the coop.
  sword lock (slot 11, no giver): the swords FHGZ_LFHP_Jian_0 .. _2 (under
    FHGZ_LFHP_Lock) stand on track positions 0, 3 and 5; a tap steps sword
    0 and 1 (sword 0), all three (sword 1) or 1 and 2 (sword 2) one position
    down, 0 wrapping to 5. Winning by taps: sword 0 four times, sword 1
    twice, sword 2 three times, in any order; the box slides away in 1 s
    and souvenir_11 shows; tap it. A later visit with the souvenir taken
    shows the swords on position 0, untappable.
"""
import citylayout

from . import config
from . import river_art as ra
from ._layout import LAYOUT

_v = citylayout._v
GAME = citylayout.GAME

# ---- stepping stones (slot 2) -----------------------------------------------------------
# On the right, above the house's roof (y -2.1) and below the hidden item
# at (9.4, 2.2): the jumper stands at its place; each stone's place is
# where it stands on it.
JUMPER_AT = (8.6, -0.6)
STONES = [(10.6, -0.6), (12.6, -0.6), (14.6, -0.6)]
ARCS = [(9.6, 0.3), (11.6, 0.3), (13.6, 0.3)]
WATER_AT = [(9.6, -1.5), (11.6, -1.5), (13.6, -1.5)]
FEET = -0.9  # a stone's picture below the place of the jumper standing on it
WATER_Y = -1.45
JUMPER_BOX = (1, 1.6)
JUMPER_LINE = "帮我看准时机，跳过这三块石头！"
BAR_AT = (11.6, 1.7)
SWEEP_FROM, SWEEP_TO, THRESHOLD = -1.8, 1.8, -0.6  # the pointer's local x
JUMP_SOUVENIR_AT = (14.6, 1.0)

# ---- chickens (slot 10) -----------------------------------------------------------------
CHICKEN_GIVER = (6.5, -6)
CHICKENS = [(-11.25, 0.5), (-7.5, 0.5), (11.25, 4)]
CHICKEN_LINE = "咯咯咯！"
COOP_AT = (8.6, -5.1)
LANDING_AT = (8.6, -4.85)

# ---- sword lock (slot 11) ---------------------------------------------------------------
LOCK_AT = (13.5, 4.3)
SWORD_X = [-1.1, 0, 1.1]  # local
TRACK_Y0, TRACK_STEP = -0.9, 0.5  # local y of position 0, and of each step up
SWORD_START = [0, 3, 5]
SWORD_BOX = (0.5, 1.1)
BOX_AT = (0, -1.8)  # local
LOCK_SOUVENIR_AT = (13.5, 2.6)

# ---- stars ---------------------------------------------------------------------------------
STARS = [((-1.5, 9.7), 1.5), ((1.5, 10.3), 0.8), ((13.5, 9.8), 2.0)]


def _sprite(ctx, name, sprite, pos, order, colour=(1, 1, 1, 1), scale=None, active=True):
    return citylayout.sprite_node(ctx, name, name, sprite, colour, pos, order, active, scale)


def _task(ctx, slot, type_, fields, children):
    base = {"achievementID": slot, "taskName": config.AT_CONFIG[slot]["atName"],
            "finishTime": 180, "addTime": 180, "ATelements": [],
            "finishElement": ctx.ref(f"souvenir_{slot}")}
    base.update(fields)
    return {"name": f"task_{slot}",
            "components": [{"type": type_, "id": ctx.id(f"task_{slot}"), "fields": base}],
            "children": children}


def _jumper(ctx):
    """The jumper: its content's sprite is the hit area (all but invisible
    while it stands), child 0 of the content its figure."""
    name = "FHGZ_FHD_Jumper"
    figure = {"name": "figure", "components": [{"type": "SpriteRenderer", "fields": {
        "sprite": ra.JUMPER, "color": [1, 1, 1, 1], "sortingLayerName": GAME,
        "sortingOrder": 13}}]}
    content = {"name": "content", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": ra.HIT, "color": [1, 1, 1, 1 / 255],
                                              "sortingLayerName": GAME, "sortingOrder": 12}},
        {"type": "BoxCollider2D", "fields": {"size": list(JUMPER_BOX)}},
        {"type": "ElementContent", "id": ctx.id(name + "/content")}], "children": [figure]}
    main = {"name": "main", "children": [content,
                                         {"name": "chatPos", "position": _v(0, JUMPER_BOX[1] * 0.6)}]}
    # The task owns its taps: the level's chat set-up must not make it a talker.
    fields = {"chatStr": JUMPER_LINE, "elementID": -1, "isAutoInitChat": False}
    return {"name": name, "id": ctx.id(name + "#node"), "position": _v(*JUMPER_AT),
            "components": [{"type": "ChatElement_FHD_FHGZ", "id": ctx.id(name), "fields": fields}],
            "children": [main]}


def _pointer_bar(ctx):
    """The bar, hidden until a jump can be made; the pointer and the three
    markers are its children, in one space."""
    width = SWEEP_TO - SWEEP_FROM
    good = THRESHOLD - SWEEP_FROM
    kids = [
        _sprite(ctx, "FHGZ_FHD_BarBack", ra.BAR, (0, 0), 14, (0.85, 0.7, 0.45, 1), (width + 0.2, 0.3)),
        _sprite(ctx, "FHGZ_FHD_BarGood", ra.GOOD, (SWEEP_FROM + good / 2, 0), 15,
                (0.35, 0.8, 0.35, 1), (good, 0.3)),
        _sprite(ctx, "FHGZ_FHD_Pointer", ra.POINTER, (SWEEP_FROM, 0), 16, (0.8, 0.15, 0.1, 1),
                (0.1, 0.6)),
    ] + [citylayout.point(ctx, f"FHGZ_FHD_Tran_{i}", _v(x, 0))
         for i, x in enumerate([SWEEP_FROM, SWEEP_TO, THRESHOLD])]
    return {"name": "FHGZ_FHD_Bar", "id": ctx.id("FHGZ_FHD_Bar"), "position": _v(*BAR_AT),
            "active": False, "children": kids}


def stepping_stones(ctx):
    x0, x1 = JUMPER_AT[0] - 0.8, STONES[-1][0] + 0.8
    water = _sprite(ctx, "FHGZ_FHD_Water", ra.WATER, ((x0 + x1) / 2, WATER_Y), 3,
                    (0.45, 0.65, 0.85, 1), (x1 - x0, 0.9))
    stones = [_sprite(ctx, f"FHGZ_FHD_Stone_{i}", ra.STONE, (x, y + FEET), 4)
              for i, (x, y) in enumerate([JUMPER_AT] + STONES)]
    places = ([citylayout.point(ctx, f"FHGZ_FHD_Move_{k}", _v(*p)) for k, p in enumerate(STONES)]
              + [citylayout.point(ctx, f"FHGZ_FHD_Mid_{k}", _v(*p)) for k, p in enumerate(ARCS)]
              + [citylayout.point(ctx, f"FHGZ_FHD_Fall_{k}", _v(*p))
                 for k, p in enumerate(WATER_AT)])
    covers = [_sprite(ctx, f"FHGZ_FHD_Cover_{k}", ra.SPLASH, (x, y + 0.1), 16, active=False)
              for k, (x, y) in enumerate(WATER_AT)]
    # Scaled to nothing until the jumper gives up in the water.
    fallen = _sprite(ctx, "FHGZ_FHD_FallPerson", ra.JUMPER_FALLEN, WATER_AT[1], 14, scale=(0, 0))
    task = _task(ctx, 2, "AT_TaskBase_FHD_FHGZ", {
        "triggerEle": ctx.ref("FHGZ_FHD_Jumper"),
        "zhizhen": ctx.ref("FHGZ_FHD_Pointer"),
        "zhizhen_Tran": [ctx.ref(f"FHGZ_FHD_Tran_{i}") for i in range(3)],
        "movePos": [ctx.ref(f"FHGZ_FHD_Move_{k}") for k in range(3)],
        "midPos": [ctx.ref(f"FHGZ_FHD_Mid_{k}") for k in range(3)],
        "fallPos": [ctx.ref(f"FHGZ_FHD_Fall_{k}") for k in range(3)],
        "zhedang_zhuzi": [ctx.ref(f"FHGZ_FHD_Cover_{k}") for k in range(3)],
        "fallSprite": ra.JUMPER_FALLEN, "startSprite": ra.HIT,
        "fallPerson": ctx.ref("FHGZ_FHD_FallPerson")}, [])
    return ([water] + stones + places + covers + [fallen, _jumper(ctx), _pointer_bar(ctx),
                                                 LAYOUT.souvenir(ctx, 2, _v(*JUMP_SOUVENIR_AT)), task])


def chickens(ctx):
    coop = _sprite(ctx, "FHGZ_JQ_Coop", ra.COOP, COOP_AT, 4)
    landing = citylayout.point(ctx, "FHGZ_JQ_Pos", _v(*LANDING_AT))
    nodes = LAYOUT.issue_task(ctx, 10, config.AT_CONFIG[10]["atName"],
                              [("小鸡", _v(*p)) for p in CHICKENS], _v(*CHICKEN_GIVER),
                              type_="AT_IssueTask_JQ_FHGZ", extra={"pos": ctx.ref("FHGZ_JQ_Pos")})
    for n in nodes:
        if n["name"].startswith("item_10_"):
            n["components"][0]["fields"]["chatStr"] = CHICKEN_LINE
    return [coop, landing] + nodes


def sword_lock(ctx):
    kids = []
    for s, x in enumerate(SWORD_X):
        kids.append(_sprite(ctx, f"FHGZ_LFHP_Track_{s}", ra.TRACK,
                            (x, TRACK_Y0 + 2.5 * TRACK_STEP), 6, (0.3, 0.25, 0.2, 1),
                            (0.12, 6 * TRACK_STEP)))
        kids += [citylayout.point(ctx, f"FHGZ_LFHP_Path_{s}_{p}", _v(x, TRACK_Y0 + p * TRACK_STEP))
                 for p in range(6)]
        kids.append(citylayout.world_element(
            ctx, f"FHGZ_LFHP_Jian_{s}", f"FHGZ_LFHP_Jian_{s}", ra.SWORDS[s],
            (x, TRACK_Y0 + SWORD_START[s] * TRACK_STEP), SWORD_BOX))
    # Under the closed box; drawn above the box once it is open.
    latch = _sprite(ctx, "FHGZ_LFHP_Latch", ra.LATCH, (BOX_AT[0], BOX_AT[1] + 0.1), 8)
    latch["components"][0]["id"] = ctx.id("FHGZ_LFHP_Latch/renderer")
    kids += [latch,
             _sprite(ctx, "FHGZ_LFHP_BoxClosed", ra.BOX_CLOSED, BOX_AT, 12),
             _sprite(ctx, "FHGZ_LFHP_BoxOpen", ra.BOX_OPEN, BOX_AT, 12, active=False)]
    lock = {"name": "FHGZ_LFHP_Lock", "position": _v(*LOCK_AT), "children": kids}
    task = _task(ctx, 11, "AT_TaskBase_LFHP_FHGZ", {
        "jian": [ctx.ref(f"FHGZ_LFHP_Jian_{s}#node") for s in range(3)],
        **{f"jianPath_{s}": [ctx.ref(f"FHGZ_LFHP_Path_{s}_{p}") for p in range(6)]
           for s in range(3)},
        "box": [ctx.ref("FHGZ_LFHP_BoxClosed"), ctx.ref("FHGZ_LFHP_BoxOpen")],
        "spriteRendererMask": ctx.ref("FHGZ_LFHP_Latch/renderer")}, [])
    return [lock, LAYOUT.souvenir(ctx, 11, _v(*LOCK_SOUVENIR_AT)), task]


def stars(ctx):
    out = []
    for i, (pos, brighten) in enumerate(STARS):
        n = _sprite(ctx, f"FHGZ_Star_{i}", ra.STAR, pos, 2, (1, 0.95, 0.6, 1))
        n["components"].append({"type": "StarsBuling_FHGZ", "fields": {"toLighttimer": brighten}})
        out.append(n)
    return out


def nodes(ctx):
    return stepping_stones(ctx) + chickens(ctx) + sword_lock(ctx) + stars(ctx)


def panel_nodes(ctx):
    return []

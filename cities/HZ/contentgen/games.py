"""Hangzhou's games: the line cutting (slot 0, panel tc_0, gameID 0), the
sound clue and the five-wheel lock (slot 1, tc_1), the ice-cream catch
(slot 2, no giver, tc_2), the colouring (slot 3, tc_3) and the water plants
that pop up round the pagoda (slot 4, no panel).

Taps (object names; scene roots unless said; "X" means X/main/content;
panels under Canvas_Panels/SceneGamePanelMananger):
  cutting (slot 0): giver_0 gives the task; then frame_0 opens
    TC_Game0_FNTK_HZ: main/cover lifts the cloth (the 3-minute clock
    starts), main/threads/line_<k> for k = 0, 5, 6, 1, 3, 7, 2, 4, each
    0.6 s after the one before, wins; giver_0, souvenir_0. main/btn_Skip
    skips by ad.
  lock (slot 1): giver_1 gives the task; bell_1 (the item_1_0 bell) rings
    the clue and stays at back_1 to talk; lockbox_1 (shown from the grant)
    opens TC_Game1_DJJ_HZ: main/wheels/wheel_<i> steps wheel i a digit;
    1 3 1 2 1 wins; giver_1, souvenir_1.
  catch (slot 2): stall_2 (once a visit) opens TC_Game2_BQLJS_HZ: after
    the count-down ingredients fall in four lanes; main/btn_Left and
    main/btn_Right move the cone (from the middle: left to lane 1, right to
    lane 2); catch 香草球, 龙井球, 桂花球, 奶油, then 坚果 and 樱桃 either way;
    anything else caught loses (retry or give up). The win closes the panel
    and souvenir_2 shows by the stall. main/btn_Skip skips by ad.
  colouring (slot 3): giver_3 gives the task; then easel_3 opens
    TC_Game3_LP_HZ: main/colours/colour_<c> picks a colour (0 white, 1
    red, 2 green, 3 yellow), main/mask/part_<r>_<c> fills; from part_1_3
    yellow, white, green, red, yellow make all 32 yellow in five changes;
    giver_3, souvenir_3. main/btn_Skip skips by ad.
  pop-ups (slot 4): giver_4 gives the task; after the count-down every 4 s
    two or three of item_4_0.._7 rise for 2 s at the lily pads hole_4_<h>
    round the pagoda (hidden meanwhile); item_4_0.._5 count, item_4_6 and
    item_4_7 (the frog and the turtle) fail the task. giver_4, souvenir_4.
"""
import citylayout
import cityparts as P
from citylayout import at, text, ui

from . import config
from . import games_art as ga
from . import places
from ._layout import LAYOUT
from ._layout import task as made_task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = (1, 1, 1, 1)
CLEAR = (1, 1, 1, 0)
BTN = (0.55, 0.4, 0.3, 1)
SKIP = (0.93, 0.55, 0.2, 1)


def title(label, y=310):
    return ui("title", [text(label, 30, DARK)], rect=at(0, y, 640, 60))


def hint(label, y):
    return ui("hint", [text(label, 22, DARK)], rect=at(0, y, 640, 40))


def task(ctx, slot, type_, items=0, fields=None, giver=True):
    """Slot `slot`'s task over its items item_<slot>_0.., named by its row."""
    return made_task(ctx, slot, type_, fields, items, giver)


def giver_and_souvenir(ctx, slot):
    pos = _v(*places.giver(slot))
    return [LAYOUT.giver(ctx, slot, pos), LAYOUT.souvenir(ctx, slot, pos)]


def opener(ctx, key, sprite, pos, size=(1.2, 1.2)):
    """A thing of the place whose tap opens a game (ElementContent key/content)."""
    return P.tap_element(ctx, key, key, sprite, pos, size)


def skip(ctx, key, y, width=220, x=0):
    return P.button(ctx, key + "/skip", "btn_Skip", at(x, y, width, 60), colour=SKIP,
                    target=ctx.ref(key), method="OnClickSkipButton", words="看广告跳过",
                    active=False)


def tap_image(ctx, key, name, rect, sprite=None, colour=WHITE, raycast=True, target=None,
              method=None, active=True, children=None, words=None):
    """A UI image with a button: Image `key/img`, Button `key/btn`, node `key`;
    its taps are off until the game switches them on when `raycast` is false."""
    node = P.button(ctx, key, name, rect, sprite, colour, target, method, words, active, children)
    node["components"][1]["fields"]["raycastTarget"] = raycast
    return node


# ---- the cutting (slot 0) --------------------------------------------------------------------

# The threads' colours, left to right; the order to cut is 0 5 6 1 3 7 2 4.
THREAD_COLOURS = [(0.9, 0.3, 0.3, 1), (0.95, 0.6, 0.2, 1), (0.95, 0.85, 0.25, 1),
                  (0.45, 0.75, 0.35, 1), (0.3, 0.7, 0.8, 1), (0.35, 0.45, 0.9, 1),
                  (0.6, 0.4, 0.85, 1), (0.85, 0.45, 0.7, 1)]
THREAD_XS = [-245 + 70 * k for k in range(8)]
ORDER = [0, 5, 6, 1, 3, 7, 2, 4]


def cutting_nodes(ctx):
    return giver_and_souvenir(ctx, 0) + [
        opener(ctx, "frame_0", ga.FRAME, places.CUTTING),
        task(ctx, 0, "AT_IssueTask_FBTK_HZ", 0, {"elementContent": ctx.ref("frame_0/content")})]


def cutting_panel(ctx):
    key = "tc_0"
    lines = [tap_image(ctx, f"{key}/line{k}", f"line_{k}", at(x, 0, 24, 300), ga.THREAD,
                       THREAD_COLOURS[k], raycast=False) for k, x in enumerate(THREAD_XS)]
    # Which thread comes when: the numbers stitched under them.
    order = [ui(f"n_{k}", [text(str(ORDER.index(k) + 1), 22, DARK)],
                rect=at(x, -175, 40, 30)) for k, x in enumerate(THREAD_XS)]
    cover = tap_image(ctx, f"{key}/cover", "cover", at(0, 0, 580, 380), ga.COVER,
                      target=ctx.ref(key), method="Z_ClickBox")
    # The lifted cloth slides out of the frame, clipped by it.
    threads = ui("threads", [{"type": "RectClip"}], lines + order + [cover], at(0, -20, 600, 400))
    blade = P.image(ctx, f"{key}/blade", "blade", ga.BLADE, at(20, 10, 60, 16),
                    colour=(0.5, 0.55, 0.6, 1))
    scissor = P.image(ctx, f"{key}/scissor", "scissor", ga.SCISSORS, at(250, -260, 90, 90),
                      children=[blade])
    rest = ui("startPos", None, None, at(250, -260, 10, 10), node_id=ctx.id(f"{key}/rest"))
    clock = P.label(ctx, f"{key}/time", "time", "03:00", 36, (0, 0, 0, 1), at(0, 230, 200, 50))
    kids = [title("按绣谱的顺序剪断八根丝线", 300), clock, threads, rest, scissor,
            skip(ctx, key, -300)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_FNTK_HZ", {
        "gameID": 0, "aT_IssueTask_FBTK_HZ": ctx.ref("task_0"),
        "lineImgs": [ctx.ref(f"{key}/line{k}/img") for k in range(8)],
        "breakLineSprites": [ga.THREAD_CUT] * 8,
        "coverBox": ctx.ref(f"{key}/cover"), "scissor": ctx.ref(f"{key}/scissor#node"),
        "scissor_one": ctx.ref(f"{key}/blade#node"), "startPos": ctx.ref(f"{key}/rest"),
        "timeText": ctx.ref(f"{key}/time"), "skipButton": ctx.ref(f"{key}/skip")}, kids)


# ---- the sound clue and the lock (slot 1) ----------------------------------------------------

CODE = [1, 3, 1, 2, 1]
WHEEL_XS = [-220, -110, 0, 110, 220]


def lock_nodes(ctx):
    bell = LAYOUT.item(ctx, 1, 0, _v(*places.BELL), "铜铃")
    box = opener(ctx, "lockbox_1", ga.LOCKBOX, places.LOCK)
    return giver_and_souvenir(ctx, 1) + [
        bell, box, P.point(ctx, "back_1", "back_1", places.BELL_BACK),
        task(ctx, 1, "AT_IssueTask_DJJ_HZ", 1, {
            "elementContent": ctx.ref("lockbox_1/content"), "chatElement": ctx.ref("item_1_0"),
            "pos": ctx.ref("back_1"), "tC_Game1_DJJ_HZ": ctx.ref("tc_1")})]


def lock_panel(ctx):
    key = "tc_1"
    wheels = []
    for i, x in enumerate(WHEEL_XS):
        digits = [P.label(ctx, f"{key}/w{i}d{d}", f"d_{d}", str(d), 48, DARK, at(0, 0, 80, 80),
                          active=d == 0) for d in range(10)]
        wheels.append(tap_image(ctx, f"{key}/wheel{i}", f"wheel_{i}", at(x, 40, 100, 100),
                                ga.WHEEL, children=digits))
    kids = [title("密码箱"), hint("铃声响了几下？每个转轮点一下进一位", 220),
            ui("wheels", None, wheels, at(0, 0, 600, 200))]
    return LAYOUT.panel_shell(ctx, key, "TC_Game1_DJJ_HZ", {
        "gameID": 1, "aT_IssueTask_DJJ_HZ": ctx.ref("task_1"),
        "di_Img": [ctx.ref(f"{key}/wheel{i}/img") for i in range(5)],
        "nums": [ctx.ref(f"{key}/w{i}d{d}#node") for i in range(5) for d in range(10)]}, kids)


# ---- the ice-cream catch (slot 2) ------------------------------------------------------------

LANE_XS = [-240, -80, 80, 240]
DROP_Y = 300                # the lanes' managers; drops fall from here
CONE_Y = DROP_Y - 572 - 38  # the cone's middle, its top at the catch band
FIRST_DELAYS = [0.3, 1.05, 1.8, 2.55]
FALL_SPEED = 200            # canvas units a second
DROP_SECONDS = 3


def catch_nodes(ctx):
    return [opener(ctx, "stall_2", ga.STALL, places.STALL, (1.3, 1.3)),
            LAYOUT.souvenir(ctx, 2, _v(*places.STALL_SOUVENIR)),
            task(ctx, 2, "AT_TaskBase_BQLJS_HZ", 0,
                 {"elementContent": ctx.ref("stall_2/content")}, giver=False)]


def _lane(ctx, key, m, x):
    lkey = f"{key}/lane{m}"
    drops = [ui(f"drop_{p}", [{"type": "Image", "fields": {
        "color": list(WHITE), "raycastTarget": False, "sprite": ga.INGREDIENTS[0]}},
        {"type": "TC_Drop_BQLJS_HZ", "fields": {"speed": FALL_SPEED}}],
        rect=at(0, 0, 80, 80), active=False) for p in range(4)]
    return ui(f"lane_{m}", [{"type": "TC_DropMgr_BQLJS_HZ", "id": ctx.id(lkey), "fields": {
        "tC_Game2_BQLJS_HZ": ctx.ref(key), "posIndex": m, "timer": DROP_SECONDS,
        "dealyTime": FIRST_DELAYS[m]}}], drops, at(x, DROP_Y, 80, 80))


def catch_panel(ctx):
    key = "tc_2"
    layers = [P.image(ctx, f"{key}/layer{k}", f"layer_{k}", ga.INGREDIENTS[k],
                      at(0, 60 + 34 * k if k < 4 else 60 + 34 * 4 + 30 * (k - 4),
                         70, 40), active=False) for k in range(6)]
    cone = ui("cone", [{"type": "Image", "fields": {"color": list(WHITE), "raycastTarget": False,
                                                     "sprite": ga.CONE}}],
              layers, at(0, CONE_Y, 80, 100), node_id=ctx.id(f"{key}/cone"))
    places_ = [ui(f"place_{m}", None, None, at(x, CONE_Y, 10, 10),
                  node_id=ctx.id(f"{key}/place{m}")) for m, x in enumerate(LANE_XS)]
    lanes = [_lane(ctx, key, m, x) for m, x in enumerate(LANE_XS)]
    arrows = [tap_image(ctx, f"{key}/left", "btn_Left", at(-175, -390, 150, 60), ga.ARROW_L,
                        target=ctx.ref(key), method="Z_ClickLeft"),
              tap_image(ctx, f"{key}/right", "btn_Right", at(175, -390, 150, 60), ga.ARROW_R,
                        target=ctx.ref(key), method="Z_ClickRight")]
    recipe = "、".join(ga.INGREDIENT_NAMES[:4]) + "，再加" + "和".join(ga.INGREDIENT_NAMES[4:])
    kids = [title("西湖冰淇淋", 395), hint("依次接住" + recipe, 350)] + lanes + places_ \
        + [cone] + arrows + [skip(ctx, key, -390, width=180)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_BQLJS_HZ", {
        "gameID": 2, "aT_TaskBase_BQLJS_HZ": ctx.ref("task_2"), "sprites": list(ga.INGREDIENTS),
        "tianTong": ctx.ref(f"{key}/cone"),
        "pos": [ctx.ref(f"{key}/place{m}") for m in range(4)],
        "buttonImg": [ctx.ref(f"{key}/left/img"), ctx.ref(f"{key}/right/img")],
        "yuancailiao_Tiantong": [ctx.ref(f"{key}/layer{k}#node") for k in range(6)],
        "tC_DropMgr_BQLJS_HZs": [ctx.ref(f"{key}/lane{m}") for m in range(4)],
        "skipButton": ctx.ref(f"{key}/skip")}, kids, body_rect=at(0, 150, 680, 860))


# ---- the colouring (slot 3) ------------------------------------------------------------------

ROWS, COLS = 4, 8
# The colours by ColorType: white, red, green, yellow (out of 255).
FOUR = [(255, 255, 255), (255, 146, 218), (160, 230, 131), (237, 211, 126)]
CENTRE = (1, 3)
# Rings round the centre by their distance (0 and 1 the first): each change
# from the centre takes in the next ring, so five changes from it, in the
# rings' colours, make the mask one colour (the last ring's).
RING_COLOURS = [1, 3, 0, 2, 1, 3]


def part_ring(r, c):
    d = abs(r - CENTRE[0]) + abs(c - CENTRE[1])
    return max(0, d - 1)


def start_colour(r, c):
    return RING_COLOURS[part_ring(r, c)]


def neighbours(r, c):
    return [(r + dr, c + dc) for dr, dc in ((-1, 0), (0, -1), (0, 1), (1, 0))
            if 0 <= r + dr < ROWS and 0 <= c + dc < COLS]


def colouring_nodes(ctx):
    return giver_and_souvenir(ctx, 3) + [
        opener(ctx, "easel_3", ga.EASEL, places.EASEL),
        task(ctx, 3, "AT_IssueTask_LP_HZ", 0, {"elementContent": ctx.ref("easel_3/content")})]


def _part(ctx, key, r, c):
    pkey = f"{key}/part{r}_{c}"
    colour = [v / 255 for v in FOUR[start_colour(r, c)]] + [1]
    x, y = -262.5 + 75 * c, 112.5 - 75 * r  # in the mask, 4 x 8 of 75
    return ui(f"part_{r}_{c}", [
        {"type": "Image", "id": ctx.id(pkey + "/img"),
         "fields": {"color": colour, "raycastTarget": False, "sprite": ga.PART}},
        {"type": "Button", "fields": {}},
        {"type": "TC_PartsColorServices_LP_HZ", "id": ctx.id(pkey), "fields": {
            "colorType": start_colour(r, c), "tC_Game3_LP_HZ": ctx.ref(key),
            "adjacentELe": [ctx.ref(f"{key}/part{a}_{b}") for a, b in neighbours(r, c)]}}],
        rect=at(x, y, 70, 70))


def colouring_panel(ctx):
    key = "tc_3"
    parts = [_part(ctx, key, r, c) for r in range(ROWS) for c in range(COLS)]
    mask = ui("mask", None, parts, at(0, 15, 600, 300))
    colours = []
    for k, rgb in enumerate(FOUR):
        check = P.image(ctx, f"{key}/check{k}", "check", ga.CHECK, at(35, 20, 30, 30),
                        active=k == 0)
        colours.append(tap_image(ctx, f"{key}/colour{k}", f"colour_{k}",
                                 at(-180 + 120 * k, -190, 90, 60), ga.PART,
                                 [v / 255 for v in rgb] + [1], raycast=False, children=[check]))
    gourds = [P.image(ctx, f"{key}/gourd{k}", f"gourd_{k}", ga.GOURD,
                      at(-120 + 60 * k, 200, 50, 62)) for k in range(5)]
    tips_text = ui("Text", [text("", 22, DARK)], rect=at(0, 0, 560, 70))
    tips = P.image(ctx, f"{key}/tips", "tips", ga.PAPER, at(0, 275, 600, 80),
                   children=[tips_text])
    tips["scale"] = [1, 0, 1]
    sample_mask = P.image(ctx, f"{key}/zhezhao2", "zhezhao_Second", None,
                          at(-200, -295, 230, 130), colour=(0, 0, 0, 0.3), active=False)
    sample = P.image(ctx, f"{key}/body2", "body_Second", ga.SAMPLE, at(-200, -295, 200, 110))
    sample["scale"] = [0, 0, 1]
    trigger = tap_image(ctx, f"{key}/chufa", "btn_Sample", at(20, -295, 150, 60), None, BTN,
                        target=ctx.ref(key), method="OpenSecondTC", words="看样图")
    kids = [title("给脸谱涂色：五次内涂成一种颜色", 340), tips,
            ui("colours", None, colours, at(0, 0, 600, 100)),
            ui("gourds", None, gourds, at(0, 0, 400, 80)), mask,
            sample_mask, sample, trigger, skip(ctx, key, -295, width=180, x=210)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_LP_HZ", {
        "gameID": 3, "aT_IssueTask_LP_HZ": ctx.ref("task_3"),
        "images": [ctx.ref(f"{key}/part{r}_{c}/img") for r in range(ROWS) for c in range(COLS)],
        "colorButtonImgs": [ctx.ref(f"{key}/colour{k}/img") for k in range(4)],
        "colorButtonCheck": [ctx.ref(f"{key}/check{k}#node") for k in range(4)],
        "hulu": [ctx.ref(f"{key}/gourd{k}#node") for k in range(5)],
        "tips": ctx.ref(f"{key}/tips#node"), "zhezhao_Second": ctx.ref(f"{key}/zhezhao2#node"),
        "body_Second": ctx.ref(f"{key}/body2#node"), "chufaImg": ctx.ref(f"{key}/chufa/img"),
        "skipButton": ctx.ref(f"{key}/skip")}, kids, body_rect=at(0, 90, 680, 760))


# ---- the pop-ups (slot 4) --------------------------------------------------------------------

WATER_PLANTS = ["茭白", "莲藕", "水芹", "芡实", "慈姑", "荸荠"]
TRAPS = ["青蛙", "乌龟"]


def popup_nodes(ctx):
    holes = []
    for h, pos in enumerate(places.HOLES):
        holes.append(P.sprite(ctx, f"hole_4_{h}", f"hole_4_{h}", ga.LILY, pos, order=9))
    items = []
    for i, name in enumerate(WATER_PLANTS + TRAPS):
        node = citylayout.element(ctx, f"item_4_{i}", "AT_TaskItem",
                                  _v(*places.HOLES[i % len(places.HOLES)]),
                                  config.item_fields(name), LAYOUT.art.item(name), (1.1, 1.1))
        node["scale"] = [0, 0, 0]  # risen by the waves only
        items.append(node)
    return giver_and_souvenir(ctx, 4) + holes + items + [
        task(ctx, 4, "AT_IssueTask_LFTMX_HZ", 8, {
            "pos": [ctx.ref(f"hole_4_{h}#node") for h in range(len(places.HOLES))],
            "atSix_SCBGL_Chufa": ctx.ref("pagoda_6#node")})]


def nodes(ctx):
    return (cutting_nodes(ctx) + lock_nodes(ctx) + catch_nodes(ctx) + colouring_nodes(ctx)
            + popup_nodes(ctx))


def panel_nodes(ctx):
    return [cutting_panel(ctx), lock_panel(ctx), catch_panel(ctx), colouring_panel(ctx)]

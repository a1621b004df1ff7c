"""Lhasa's games: the four-digit lock (slot 0, panel 0), the pointer on
three floors (slot 1, panel 1), the weighing (slot 2, panel 2) and the
train (slot 3, panel 3).

Taps (object names; scene roots unless said; "X" means X/main/content;
panels under Canvas_Panels/SceneGamePanelMananger):
  lock (slot 0): giver_0; cabinet_0 then opens TC_Game0_FXSB_LS:
    main/digit_0..3 step a digit a tap; 2 7 1 6 (the prayer flag clue_0)
    opens it; main/btn_Skip skips by ad. giver_0, souvenir_0.
  pointer (slot 1): giver_1; mask_1_0 or mask_1_1 opens TC_Game1_ZX_LS:
    main/btn_Start, then main/btn_Stop while the needle crosses the green
    zone, main/btn_Next; three floors (4, 3, 2 s a turn). A stop outside
    loses (retry or give up); main/btn_Skip skips by ad.
  weighing (slot 2): bucket_2 opens TC_Game2_YST_LS at any time; its
    main/giver_2 gives the task; then main/content/food_<k> (k 0..7 the
    right weights; food_8 and food_9 wrong) and main/bucket, optionally
    main/scale between; all eight in makes 100. main/giver_2 holds out
    souvenir_2 while the panel waits.
  train (slot 3): train_3 opens TC_Game3_WZJQ_LS; its main/quolim gives
    the task; main/items/nishu, window 1's main/tc_0/answer_3, window 2's
    main/tc_1/answer_2, the exchange (32 s), main/money, the passengers
    main/items/passenger_0, _1, then _2; police hands over souvenir_3.
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import games_art as ga
from . import places
from .puzzles import giver_and_souvenir, task
from ._layout import LAYOUT

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]
BTN = [0.55, 0.4, 0.3, 1]


def _title(label, y=310):
    return citylayout.title(label, y=y, size=32, color=DARK, width=600)


def _label(name, label, rect, size=24, active=True, node_id=None):
    return ui(name, [text(label, size, DARK)], rect=rect, active=active, node_id=node_id)


def _entry(ctx, name, sprite, pos):
    return citylayout.world_element(ctx, name, name, sprite, pos, (1.0, 1.2),
                                    {"type": "IElmement", "id": ctx.id(name)})


def _skip(ctx, key, y, method="OnclickSkipButton"):
    return citylayout.skip_button(ctx, key, method, x=0, y=y, size=(220, 70))


# ---- the lock (slot 0, panel 0) ------------------------------------------------------------

CODE = [2, 7, 1, 6]
START_DIGITS = [0, 0, 0, 0]
DIGIT_XS = [-195, -65, 65, 195]


def lock_nodes(ctx):
    clue = citylayout.sprite_node(ctx, "clue_0", "clue_0", ga.CLUE, WHITE, places.CLUE)
    return giver_and_souvenir(ctx, 0) + [_entry(ctx, "cabinet_0", ga.LOCK, places.LOCK), clue,
                                         task(ctx, 0, "AT_Issue_FoXiangShouBan", [], {
                                             "entry": ctx.ref("cabinet_0/content"),
                                             "tc_comp": ctx.ref("tc_0")})]


def lock_panel(ctx):
    key = "tc_0"
    digits = [button(f"digit_{k}", at(x, 40, 110, 140), [0.95, 0.9, 0.8, 1], label=str(d),
                     comp_id=ctx.id(f"{key}/digit{k}"))
              for k, (x, d) in enumerate(zip(DIGIT_XS, START_DIGITS))]
    kids = [_title("佛龛的密码锁"), _label("hint", "点数字换数，对上经幡上的密码", at(0, 200, 560, 40))]
    kids += digits + [_skip(ctx, key, -200)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_FXSB_LS", {
        "gameID": 0, "pwd_btns": [ctx.ref(f"{key}/digit{k}") for k in range(4)],
        "skip_btn": ctx.ref(key + "/skip")}, kids)


# ---- the pointer (slot 1, panel 1) --------------------------------------------------------

ZONE_RADIUS = 150


def pointer_nodes(ctx):
    masks = [_entry(ctx, f"mask_1_{k}", ga.MASKS[k], pos) for k, pos in enumerate(places.MASKS)]
    return giver_and_souvenir(ctx, 1) + masks + [task(ctx, 1, "AT_Issue_ZangXiang", [], {
        "entrys": [ctx.ref(f"mask_1_{k}/content") for k in range(len(masks))],
        "tc_comp": ctx.ref("tc_1")})]


def pointer_panel(ctx):
    key = "tc_1"
    needle = ui("needle", [image(WHITE, sprite=ga.NEEDLE),
                           {"type": "BoxCollider2D", "fields": {"size": [16, 200],
                                                                "isTrigger": True}}],
                rect=at(0, 100, 16, 200))
    pointer = ui("pointer", None, [needle], rect=at(0, 40, 10, 10),
                 node_id=ctx.id(key + "/pointer"))
    zone = ui("zone", [image(WHITE, sprite=ga.ZONE),
                       {"type": "BoxCollider2D", "fields": {"size": [60, 60], "isTrigger": True}},
                       {"type": "Game1_TC_Collider_LS", "id": ctx.id(key + "/sensor")}],
              rect=at(0, ZONE_RADIUS, 60, 60), node_id=ctx.id(key + "/zone"))
    holder = ui("zoneHolder", None, [zone], rect=at(0, 40, 10, 10))
    dial = ui("dial", [image(WHITE, sprite=ga.DIAL)], rect=at(0, 40, 400, 400))
    start = button("btn_Start", at(-200, -250, 160, 70), BTN, label="开始",
                   comp_id=ctx.id(key + "/start"))
    stop = button("btn_Stop", at(0, -250, 160, 70), BTN, label="停",
                  comp_id=ctx.id(key + "/stop"), active=False)
    labels = [_label("next", "上一层", at(0, 0, 160, 70), node_id=ctx.id(key + "/label0")),
              _label("done", "登顶", at(0, 0, 160, 70), active=False,
                     node_id=ctx.id(key + "/label1"))]
    nxt = ui("btn_Next", [image([0.3, 0.55, 0.35, 1], True),
                          {"type": "Button", "id": ctx.id(key + "/next")}], labels,
             at(200, -250, 160, 70))
    floor = ui("floor", [dict(text("第 1 层", 28, DARK), id=ctx.id(key + "/floor"))],
               rect=at(0, 270, 300, 50))
    goods = ui("goods", [image(WHITE, sprite=ga.PRIZE)], rect=at(0, 40, 200, 200), active=False,
               node_id=ctx.id(key + "/goods"))
    kids = [_title("面具楼", 330), floor, dial, holder, pointer, goods, start, stop, nxt,
            _skip(ctx, key, -330)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game1_ZX_LS", {
        "gameID": 1, "pointer": ctx.ref(key + "/pointer"), "next_obj": ctx.ref(key + "/zone"),
        "collider_comp": ctx.ref(key + "/sensor"), "start_btn": ctx.ref(key + "/start"),
        "stop_btn": ctx.ref(key + "/stop"), "next_btn": ctx.ref(key + "/next"),
        "btn_texts": [ctx.ref(key + "/label0"), ctx.ref(key + "/label1")],
        "text": ctx.ref(key + "/floor"), "goods": ctx.ref(key + "/goods"),
        "skip_btn": ctx.ref(key + "/skip")}, kids, body_rect=at(0, 60, 680, 780))


# ---- the weighing (slot 2, panel 2) ---------------------------------------------------------

# (kind, weight): one of each kind at its own weight, then two of a wrong one.
FOODS = [(0, 20), (1, 5), (2, 5), (3, 10), (4, 10), (5, 10), (6, 15), (7, 25), (0, 15), (6, 20)]
FOOD_PLACES = [(-250 + 125 * (k % 5), 230 - 110 * (k // 5)) for k in range(len(FOODS))]


def weighing_nodes(ctx):
    return [_entry(ctx, "bucket_2", ga.BUCKET_ENTRY, places.BUCKET),
            LAYOUT.world_souvenir(ctx, 2, places.SOUVENIR_2, top=True),
            task(ctx, 2, "AT_Issue_YouSuTong", [], {"entry": ctx.ref("bucket_2/content"),
                                                    "tc_comp": ctx.ref("tc_2")})]


def weighing_panel(ctx):
    key = "tc_2"
    foods = []
    for k, ((kind, weight), (x, y)) in enumerate(zip(FOODS, FOOD_PLACES)):
        name = ga.INGREDIENT_NAMES[kind]
        foods.append(ui(f"food_{k}", [image(WHITE, True, ga.INGREDIENTS[kind]), {"type": "Button"},
                                      {"type": "Game2_Item_YST_LS",
                                       "fields": {"item_id": kind, "weight": weight}}],
                        [_label("name", name, at(0, -50, 110, 26), 18)], at(x, y, 80, 80)))
    content = ui("content", None, foods, node_id=ctx.id(key + "/content"))
    scale = ui("scale", [image(WHITE, True, ga.SCALE), {"type": "Button", "id": ctx.id(key + "/scale")}],
               [ui("display", [text("0", 30, (0.1, 0.7, 0.2, 1))], rect=at(0, -25, 120, 40)),
                ui("pan", rect=at(0, 40, 10, 10))], at(-160, -120, 160, 110))
    bucket = ui("bucket", [image(WHITE, True, ga.BUCKET),
                           {"type": "Button", "id": ctx.id(key + "/bucket")}],
                [ui("mouth", rect=at(0, 60, 10, 10))], at(140, -120, 140, 160))
    kids = [_title("打酥油茶", 330), _label("hint", "按各自的重量放进桶里，正好一百", at(0, 290, 600, 36), 22),
            content, scale, bucket, LAYOUT.panel_giver(ctx, 2, -250, -290)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_YST_LS", {
        "gameID": 2, "content": ctx.ref(key + "/content"), "electronicScale": ctx.ref(key + "/scale"),
        "bucket": ctx.ref(key + "/bucket")}, kids, body_rect=at(0, 60, 680, 800),
        tap_elements=True)


# ---- the train (slot 3, panel 3) ------------------------------------------------------------

PASSENGERS = 3


def train_nodes(ctx):
    clips = {"animations": [{"name": "train", "duration": 8.0, "repeatCount": 1}]}
    train = citylayout.world_element(ctx, "train_3", "train_3", ga.TRAIN, places.TRAIN, (2.0, 1.2),
                                     {"type": "ClipPlayer", "id": ctx.id("train_3/anim"),
                                      "fields": {"clips": clips}})
    return [train, LAYOUT.world_souvenir(ctx, 3, places.SOUVENIR_3, top=True),
            task(ctx, 3, "AT_Issue_WuZeiJinQi", [], {
                "entry": ctx.ref("train_3/content"), "tc_comp": ctx.ref("tc_3"),
                "train_anim": ctx.ref("train_3/anim"), "triggerEle": ctx.ref("quolim_3")})]


def _figure(ctx, name, type_, x, y, sprite, line="", marks=False, marker=False):
    w, h = 100, 150
    extra = LAYOUT._panel_marks(w, h) if marks else ()
    n = LAYOUT.panel_element(ctx, name, type_, {"chatStr": line, "elementID": -1}, x, y, w, h,
                             sprite, extra)
    if marker:  # child 1: shown while the character is the next to tap
        n["children"].append(ui("marker", [image([1, 0.85, 0.2, 1])], rect=at(0, 95, 30, 30),
                                active=False))
    return n


def _window(ctx, key, k, type_, answers):
    buttons = [button(f"answer_{i}", at(0, 110 - 75 * i, 420, 60), BTN, label=a,
                      comp_id=ctx.id(f"{key}/tc{k}/answer{i}")) for i, a in enumerate(answers)]
    return ui(f"tc_{k}", [image([0.97, 0.93, 0.85, 1], True),
                          {"type": type_, "id": ctx.id(f"{key}/tc{k}"), "fields": {
                              "select_btns": [ctx.ref(f"{key}/tc{k}/answer{i}")
                                              for i in range(len(answers))]}}],
              [_label("q", ["小偷会把钱包藏在哪儿？", "该找谁来帮忙？"][k], at(0, 180, 440, 40))]
              + buttons, at(0, 0, 480, 440), active=False, node_id=ctx.id(f"{key}/tc{k}#node"))


def train_panel(ctx):
    key = "tc_3"
    fig = ga.FIGURES
    pastren = _figure(ctx, "pastren", "AT_TaskItem_LS", -220, 120, fig["pastren"][0])
    nishu = _figure(ctx, "nishu", "AT_TaskItem_LS", -60, 120, fig["nishu"][0], marker=True)
    jiefei2 = _figure(ctx, "jiefei2", "AT_TaskItem_LS", 100, 120, fig["jiefei2"][0], marker=True)
    passengers = [_figure(ctx, f"passenger_{k}", "ChatElement", -200 + 140 * k, -110,
                          fig["passenger"][0], "这车真挤。") for k in range(PASSENGERS)]
    items = ui("items", None, [pastren, nishu, jiefei2] + passengers,
               node_id=ctx.id(key + "/items"))
    quolim = _figure(ctx, "quolim_3", "AT_TriggerElement_LS", 250, 120, LAYOUT.art.giver(3),
                     marks=True)
    police = _figure(ctx, "police_3", "AT_TriggerElement_LS", 250, -110, fig["police"][0],
                     "我是乘警。", marks=True)
    money = button("money", at(-200, -300, 160, 60), [0.9, 0.7, 0.3, 1], label="钱包",
                   comp_id=ctx.id(key + "/money"))
    bg = ui("tc_bg", [image([0, 0, 0, 0.4], True)], rect=at(0, 0, 680, 760), active=False,
            node_id=ctx.id(key + "/bg"))
    windows = [_window(ctx, key, 0, "Game3_TC1_LS",
                       ["行李架上", "座位底下", "口袋里", "帽子里"]),
               _window(ctx, key, 1, "Game3_TC2_LS", ["列车员", "司机", "乘警"])]
    kids = [_title("车厢", 330), items, quolim, police, money, bg] + windows
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_WZJQ_LS", {
        "gameID": 3, "quolim": ctx.ref("quolim_3"), "police": ctx.ref("police_3"),
        "nishu": ctx.ref("nishu"), "pastren": ctx.ref("pastren"), "jiefei2": ctx.ref("jiefei2"),
        "money": ctx.ref(key + "/money"), "items": ctx.ref(key + "/items"),
        "tc_bg": ctx.ref(key + "/bg"), "tcs": [ctx.ref(f"{key}/tc{k}#node") for k in range(2)],
        "allPeopel": [ctx.ref(f"passenger_{k}") for k in range(PASSENGERS)]}, kids,
        body_rect=at(0, 60, 680, 780), tap_elements=True)


def nodes(ctx):
    return lock_nodes(ctx) + pointer_nodes(ctx) + weighing_nodes(ctx) + train_nodes(ctx)


def panel_nodes(ctx):
    return [lock_panel(ctx), pointer_panel(ctx), weighing_panel(ctx), train_panel(ctx)]

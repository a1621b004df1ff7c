"""Guangdong's harbour: the road dodge (slot 5, panel tc_4, gameID 4), the
flower code and yachts (slot 6, panel tc_5, gameID 5) and the crutch for
the old woman (slot 12).

Taps (object names; "X" means X/main/content):
  road (slot 5): giver_5 gives the task; gd_cheku opens Game4_HHSTC_GD; a
    count-down, then the road runs: main/btn_Left and main/btn_Right move
    the car main/road/car between three lanes; the pieces main/road/lu_0 and
    lu_1 each show one obstacle (Obstacles_0 .. Obstacles_2, lanes -1, 0, 1)
    drawn anew when they wrap; 15 passes win, a crash offers a retry.
    main/btn_Skip skips by ad.
  yachts (slot 6): giver_6 gives the task; gd_chuan opens Game5_XYL_GD,
    where main/num_<n> shows number n's six flowers (main/flowers/hua_<c>);
    over the rows of 2, 3, 5 and 8 the kinds occur 8, 7, 5 and 4 times, and
    that order of kinds is the order of the yachts gd_youting_<kind> to tap.
  crutch (slot 12): giver_12 gives the task; the old woman item_laopopo then
    asks; a tap on her makes the crutch item_shouzhang (far left) findable;
    found, it stands with her (gd_guaizhang) and her next tap hands over the
    wife cake (item_12_0), completing the task: giver_12, souvenir_12.
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import config
from . import props_art as pa
from ._layout import LAYOUT, task
from .places import giver_at

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]

# ---- the road dodge (slot 5) -------------------------------------------------------

ROAD_DOOR_AT = (5.5, -2.6)
LANES = [-142, 0, 142]


def road_nodes(ctx):
    door = citylayout.world_element(ctx, "gd_cheku", "gd_cheku", pa.ROAD_DOOR, ROAD_DOOR_AT,
                                    (1.2, 1.3))
    t = task(ctx, 5, "AT_Task05_HSH_GD", {"element_Door": ctx.ref("gd_cheku/content")})
    return [LAYOUT.giver(ctx, 5, _v(*giver_at(5))), door,
            LAYOUT.souvenir(ctx, 5, _v(*giver_at(5))), t]


def _piece(ctx, key, k, y):
    name = f"{key}/lu{k}"
    obstacles = []
    for o, x in enumerate(LANES):
        obstacles.append(ui(f"Obstacles_{o}", [image(WHITE, False, pa.OBSTACLE),
                                               {"type": "BoxCollider2D", "fields": {"size": [100, 60]}}],
                            rect=at(x, 0, 110, 70), active=False,
                            node_id=ctx.id(f"{name}/obstacle{o}")))
    return ui(f"lu_{k}", [image([1, 1, 1, 1], False, pa.ROAD),
                          {"type": "Game4_HHSTC_Lu_Step_GD", "id": ctx.id(name), "fields": {
                              "obstacles": [ctx.ref(f"{name}/obstacle{o}") for o in range(3)]}}],
              obstacles, rect=at(0, y, 440, 745))


def road_panel(ctx):
    key = "tc_4"
    car = ui("car", [image(WHITE, False, pa.CAR),
                     {"type": "BoxCollider2D", "fields": {"size": [80, 110], "isTrigger": True}},
                     {"type": "Game4_HHSTC_Car_GD", "id": ctx.id(key + "/car")}],
             rect=at(0, -369, 90, 130))
    road = ui("road", [{"type": "RectClip"}], [_piece(ctx, key, 0, 0), _piece(ctx, key, 1, 745), car],
              rect=at(0, -20, 440, 900))
    left = button("btn_Left", at(-270, -180, 110, 90), [0.3, 0.55, 0.35, 1], ctx.ref(key + "/car"),
                  "Z_BtnCLick_Left", "左", comp_id=ctx.id(key + "/left"))
    right = button("btn_Right", at(270, -180, 110, 90), [0.3, 0.55, 0.35, 1],
                   ctx.ref(key + "/car"), "Z_BtnCLick_Right", "右", comp_id=ctx.id(key + "/right"))
    for b in (left, right):
        b["components"][2]["fields"]["interactable"] = False
    skip = button("btn_Skip", at(270, 200, 150, 70), [0.93, 0.55, 0.2, 1], ctx.ref(key),
                  "Z_BtnCLick_Skip", "跳过", node_id=ctx.id(key + "/skip"), active=False)
    kids = [road, left, right, skip, ui("title", [text("躲车", 36, DARK)], rect=at(-240, 400, 200, 60))]
    return LAYOUT.panel_shell(ctx, key, "Game4_HHSTC_GD", {
        "gameID": 4, "step": ctx.ref(f"{key}/lu0"), "step1": ctx.ref(f"{key}/lu1"),
        "car": ctx.ref(key + "/car"), "task": ctx.ref("task_5"),
        "btn_Left": ctx.ref(key + "/left"), "btn_Right": ctx.ref(key + "/right"),
        "obj_Skip": ctx.ref(key + "/skip"), "sucTurn": 15, "speed": -0.16}, kids,
        body_rect=at(0, 0, 680, 1000))


# ---- the flower code and yachts (slot 6) --------------------------------------------------

BOAT_AT = (8.5, -2.6)
YACHTS_AT = [(10.4, -1.6), (11.8, -1.6), (13.2, -1.6), (14.6, -1.6)]


def yacht_nodes(ctx):
    boat = citylayout.world_element(ctx, "gd_chuan", "gd_chuan", pa.BOAT, BOAT_AT, (1.6, 0.9),
                                    {"type": "IElmement", "id": ctx.id("gd_chuan")})
    yachts = [citylayout.world_element(ctx, f"gd_youting_{k}", f"gd_youting_{k}", pa.YACHTS[k], p,
                                       (1.1, 0.7), {"type": "IElmement",
                                                    "id": ctx.id(f"gd_youting_{k}")})
              for k, p in enumerate(YACHTS_AT)]
    t = task(ctx, 6, "AT_Task06_XYL_GD", {
        "elemt_Chuan": ctx.ref("gd_chuan"),
        "element_YouTing": [ctx.ref(f"gd_youting_{k}") for k in range(4)]})
    return [LAYOUT.giver(ctx, 6, _v(*giver_at(6))), boat] + yachts + [
        LAYOUT.souvenir(ctx, 6, _v(*giver_at(6))), t]


def yacht_panel(ctx):
    key = "tc_5"
    nums = []
    for n in range(10):
        name = f"{key}/num{n}"
        r, c = divmod(n, 5)
        nums.append(button(f"num_{n}", at(-240 + 120 * c, -120 - 110 * r, 100, 90), [1, 1, 1, 1],
                           label=str(n), comp_id=ctx.id(name + "/btn")))
        nums[-1]["components"].append({"type": "Game5_Num_XYL_GD", "id": ctx.id(name),
                                       "fields": {"btn_CLickNum": ctx.ref(name + "/btn")}})
        nums[-1]["children"][0]["components"][1]["fields"]["color"] = list(DARK)
    flowers = []
    for c in range(6):
        name = f"{key}/hua{c}"
        f = ui(f"hua_{c}", [image([1, 1, 1, 0], False), {"type": "Game5_Hua_XYL_GD", "id": ctx.id(name),
                                                          "fields": {"img_Hua": ctx.ref(name + "/img")}}],
               rect=at(-250 + 100 * c, 130, 80, 80))
        f["components"][1]["id"] = ctx.id(name + "/img")
        flowers.append(f)
    kids = [citylayout.title("花的密码", y=300, size=36, color=DARK, width=400),
            ui("flowers", None, flowers, rect=at(0, 0, 10, 10)),
            ui("nums", None, nums, rect=at(0, 0, 10, 10))]
    return LAYOUT.panel_shell(ctx, key, "Game5_XYL_GD", {
        "gameID": 5, "huas": [ctx.ref(f"{key}/hua{c}") for c in range(6)],
        "nums": [ctx.ref(f"{key}/num{n}") for n in range(10)], "task": ctx.ref("task_6"),
        "sprite_Hua": list(pa.FLOWERS)}, kids)


# ---- the crutch (slot 12) ---------------------------------------------------------------

WOMAN_AT = (11, 3.4)
CAKE_AT = (12.3, 3.4)
CRUTCH_AT = (-14.4, 6.3)
CRUTCH_WITH_HER_AT = (10.2, 3.4)
WOMAN_LINE = "哎哟，我的拐杖放哪儿了？"


def crutch_nodes(ctx):
    def person(name, type_, pos, item_name, line, effect):
        fields = dict(config.item_fields(item_name, line))
        node = citylayout.element(ctx, name, type_, _v(*pos), fields, LAYOUT.art.item(item_name),
                                  (0.6, 0.6), scale=0.9, box=(0.5, 0.5))
        if effect is not None:
            node["components"].append({"type": "EffectObj", "id": ctx.id(name + "/glow"),
                                       "fields": {"isShowEffect": effect}})
        return citylayout.content_ids(ctx, node, name)

    woman = person("item_laopopo", "AT_TaskItem", WOMAN_AT, "老婆婆", WOMAN_LINE, True)
    crutch = person("item_shouzhang", "AT_TaskItem", CRUTCH_AT, "拐杖", "", False)
    cake = LAYOUT.task_item(ctx, 12, 0, CAKE_AT, "老婆饼")
    with_her = citylayout.sprite_node(ctx, "gd_guaizhang", "gd_guaizhang", pa.CRUTCH_WITH_HER,
                                      (1, 1, 1, 1), CRUTCH_WITH_HER_AT, active=False)
    t = task(ctx, 12, "AT_Task12_FSJZ_GD", {
        "item_LaoPoPo": ctx.ref("item_laopopo"), "obj_LaoPoBing": ctx.ref("item_12_0"),
        "item_ShouZhang": ctx.ref("item_shouzhang"), "obj_ShouZhang": ctx.ref("gd_guaizhang"),
        "effectObjs": [ctx.ref("item_shouzhang/glow"), ctx.ref("item_laopopo/glow")]}, items=1)
    return [LAYOUT.giver(ctx, 12, _v(*giver_at(12))), woman, crutch, cake, with_her,
            LAYOUT.souvenir(ctx, 12, _v(*giver_at(12))), t]


def nodes(ctx):
    return road_nodes(ctx) + yacht_nodes(ctx) + crutch_nodes(ctx)


def panel_nodes(ctx):
    return [road_panel(ctx), yacht_panel(ctx)]

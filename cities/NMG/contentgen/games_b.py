"""Inner Mongolia: the fish grill (slot 4), the wolf and sheepdogs (5), the camel pick (6), the red paper (8) and the sand slide (9).

Taps (object names; all scene roots unless said):
  fish grill: grill_door_4 (main/content) opens tc_3; in it giver_4 gives
    the task and the game starts 2 s later; the pits main/pits/pit_<i> turn
    cooked fish ten times, then bag four; after the win souvenir_4 (top).
  wolf: giver_5; the dogs dog_5_<i> (main/content), ten of them; then
    giver_5 for the reward bubble and souvenir_5. The wolf comes only from
    the count's fourth stored load on, at even odds.
  camels: giver_6; then one of camel_6_<i>; the right one is drawn.
  red paper: giver_8; eagle_8, then frog_8 twice; the bystanders
    bystander_8_<k> fail the task before the eagle has spoken.
  sand slide: giver_9; the sliders slider_9_<i>, all four within a second
    of each other (each arrives 2 s after its tap).
"""
import citylayout
from citylayout import at, image, ui

from . import config
from . import games_b_art as ga
from ._layout import LAYOUT, task

_v = citylayout._v
ART = LAYOUT.art


def _task(ctx, slot, type_, items, extra=None):
    return task(ctx, slot, type_, extra, items)


def _item(ctx, name, item_name, pos, type_="AT_TaskItem_NMG", line="", comps=(), extra_main=(),
          size=(0.6, 0.6), scale=0.9, box=(0.4, 0.4)):
    node = citylayout.element(ctx, name, type_, _v(*pos), config.item_fields(item_name, line),
                              ART.item(item_name), size, extra_main=extra_main, scale=scale, box=box)
    node["components"] += list(comps)
    return node


def _sprite(ctx, name, sprite, pos, active=True, scale=None, order=11):
    return citylayout.sprite_node(ctx, name, name, sprite, (1, 1, 1, 1), pos, order,
                                  active=active, scale=scale)


def _skeleton(ctx, name, loop):
    return {"name": "skin", "components": [{"type": "SkeletonPlayer", "id": ctx.id(name + "#skin"),
                                            "fields": {"animations": {"animations": [
                                                {"name": "animation", "duration": 1.0,
                                                 "repeatCount": 0 if loop else 1}]}}}]}


# ---- the fish grill (slot 4) -----------------------------------------------------------

DOOR_AT = (0, -3)
OLD_MAN_AT = (3.75, -3)
GRILL_SOUVENIR_AT = (-6.4, -6)
PITS = [(-180, 60), (0, 60), (180, 60), (-90, -120), (90, -120)]


def grill_nodes(ctx):
    door = _item(ctx, "grill_door_4", "木门", DOOR_AT, size=(0.8, 1), scale=1, box=(0.8, 1))
    door["components"][0]["fields"]["isAutoInitChat"] = False
    old = _item(ctx, "grill_oldman_4", "老爷爷", OLD_MAN_AT, line="烤鱼要看准火候。")
    task = _task(ctx, 4, "AT_IssueTask_XMGB_NMG", [], {
        "door": ctx.ref("grill_door_4"), "tc_comp": ctx.ref("tc_3"),
        "oldMan": ctx.ref("grill_oldman_4")})
    return [door, old, LAYOUT.world_souvenir(ctx, 4, GRILL_SOUVENIR_AT, top=True), task]


def _pit(ctx, key, i, x, y):
    mark = ui("collected", [image([1, 1, 1, 1], sprite=ga.COLLECTED)], rect=at(50, 50, 40, 40),
              active=False)
    smoke = ui("smoke", [image([1, 1, 1, 0.8], sprite=ga.SMOKE),
                         {"type": "PXUvPlay_Image", "fields": {"uvs": [ga.SMOKE], "loops": 1,
                                                                "isAwakePlay": False}}],
               rect=at(0, 60, 60, 60), active=False)
    fish = ui("fish", [image([1, 1, 1, 1], sprite=ga.FISH[0]) | {"id": ctx.id(f"{key}/fish_{i}")}],
              rect=at(0, 0, 100, 60))
    return ui(f"pit_{i}", [image([1, 1, 1, 1], True, ga.PIT), {"type": "Button"}],
              [mark, smoke, fish], rect=at(x, y, 140, 120), node_id=ctx.id(f"{key}/pit_{i}"))


def grill_panel(ctx):
    key = "tc_3"
    pits = [_pit(ctx, key, i, x, y) for i, (x, y) in enumerate(PITS)]
    bag = ui("bag", [image([1, 1, 1, 1], sprite=ga.BAG[0]) | {"id": ctx.id(key + "/bag")}],
             rect=at(250, -250, 100, 100))
    cook = LAYOUT.panel_element(ctx, "grill_cook_4", "AT_TaskItem_NMG",
                                config.item_fields("烤鱼师傅", "火要旺，鱼要翻！"),
                                -80, -250, 90, 120, ART.PASSER)
    kids = [citylayout.title("烤鱼：先翻十次，再装四条", width=560),
            ui("pits", None, pits, rect=at(0, 20, 560, 400)), bag, cook,
            LAYOUT.panel_giver(ctx, 4, -250, -230)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_XiaoMengGuBao_NMG", {
        "gameID": 3, "firePits": [ctx.ref(f"{key}/pit_{i}") for i in range(len(PITS))],
        "fishs": [ctx.ref(f"{key}/fish_{i}") for i in range(len(PITS))],
        "fishPics": ga.FISH, "bag": ctx.ref(key + "/bag"), "bagPics": ga.BAG,
        "zhuchang": ctx.ref("grill_cook_4")}, kids, tap_elements=True)


# ---- the wolf and sheepdogs (slot 5) ---------------------------------------------------------

WOLF_GIVER = (-4.25, -6)
WOLF_AT = (-4.6, -2.2)
DOGS_AT = [(-3.5 + 0.8 * i, -1.3) for i in range(10)]


def wolf_nodes(ctx):
    dogs, sheep = [], []
    for i, (x, y) in enumerate(DOGS_AT):
        # Child 3 of the dog's main object carries its bark.
        dogs.append(_item(ctx, f"dog_5_{i}", "牧羊犬", (x, y), type_="AT_TaskItem",
                          extra_main=[{"name": "marks"}, _skeleton(ctx, f"dog_5_{i}", False)],
                          scale=0.7))
        for k, dx in enumerate((-0.2, 0.2)):
            sheep.append(_item(ctx, f"sheep_5_{2 * i + k}", "羊", (x + dx, -0.4),
                               type_="AT_TaskItem", line="咩～", scale=0.45, box=(0.5, 0.5)))
    # Hidden as authored: only an unfinished slot's load may bring it.
    wolf = _sprite(ctx, "wolf_5", ga.WOLF, WOLF_AT, active=False, scale=(1, 1))
    giver = LAYOUT.giver_and_souvenir(ctx, 5, WOLF_GIVER)
    giver[0]["components"][0]["fields"]["chatStr"] = "最近草原很太平，羊儿吃得正香。"
    task = _task(ctx, 5, "AT_IssueTask_HD_NMG", [f"dog_5_{i}" for i in range(len(DOGS_AT))], {
        "wolf": ctx.ref("wolf_5"),
        "sheep_group": [ctx.ref(f"sheep_5_{s}") for s in range(2 * len(DOGS_AT))]})
    return giver + dogs + sheep + [wolf, task]


# ---- the camel pick (slot 6) -------------------------------------------------------------------

CAMEL_GIVER = (-2.1, -6)
CAMELS_AT = [(7.5, -3), (7.5, 4), (-3.75, 4)]


def camel_nodes(ctx):
    camels = []
    for i, pos in enumerate(CAMELS_AT):
        walk = {"type": "ClipPlayer", "fields": {"clips": {"animations": [
            {"name": "walk", "duration": 2.0, "repeatCount": 0}]}}}
        camels.append(_item(ctx, f"camel_6_{i}", "骆驼", pos, comps=[walk],
                            extra_main=[_skeleton(ctx, f"camel_6_{i}", True)], scale=1,
                            size=(0.8, 0.8), box=(0.8, 0.8)))
    task = _task(ctx, 6, "AT_IssueTask_ALSTR_NMG", [f"camel_6_{i}" for i in range(len(CAMELS_AT))])
    return LAYOUT.giver_and_souvenir(ctx, 6, CAMEL_GIVER) + camels + [task]


# ---- the red paper (slot 8) --------------------------------------------------------------------

PAPER_GIVER = (2.2, -6)
EAGLE_AT = (15, -3)
FROG_AT = (3.75, 4)
PAPER_AT = (4.5, 4.6)
BYSTANDERS = [((13.1, -3), "别烦我，我在看云呢。"), ((-15, 0.5), "我什么也没看见。")]


def paper_nodes(ctx):
    eagle = _item(ctx, "eagle_8", "老鹰", EAGLE_AT, type_="AT_TaskItem", line="我在天上看得最清楚。",
                  scale=1, size=(0.8, 0.8), box=(0.8, 0.8))
    frog = _item(ctx, "frog_8", "青蛙", FROG_AT, type_="AT_TaskItem", line="呱呱，池塘真凉快。",
                 scale=1, size=(0.8, 0.8), box=(0.8, 0.8))
    bystanders = [_item(ctx, f"bystander_8_{k}", "牧民", pos, line=line, scale=1,
                        size=(0.8, 1.2), box=(0.8, 1.2))
                  for k, (pos, line) in enumerate(BYSTANDERS)]
    paper = _sprite(ctx, "red_paper_8", ga.RED_PAPER, PAPER_AT, active=False, scale=(0.6, 0.6),
                    order=12)
    task = _task(ctx, 8, "AT_IssueTask_BTJZ_NMG", ["eagle_8", "frog_8"], {
        "redPaper": ctx.ref("red_paper_8"),
        "taskItems": [ctx.ref(f"bystander_8_{k}") for k in range(len(BYSTANDERS))]})
    return (LAYOUT.giver_and_souvenir(ctx, 8, PAPER_GIVER) + [eagle, frog] + bystanders
            + [paper, task])


# ---- the sand slide (slot 9) ---------------------------------------------------------------------

SLIDE_GIVER = (4.35, -6)
SLIDERS_AT = [(-11.25, 4), (-9.4, 4), (-7.5, 4), (-5.6, 4)]
SLIDE_SECONDS = 2.0  # from the tap to the arrival event
END_LINE_AT = (-8.4, 3.2)


def slide_nodes(ctx):
    sliders = []
    for i, pos in enumerate(SLIDERS_AT):
        # A placeholder slide: its arrival event reaches the slider's item.
        slide = {"type": "ClipPlayer", "fields": {"clips": {"animations": [
            {"name": "slide", "duration": SLIDE_SECONDS, "repeatCount": 1,
             "events": [{"time": SLIDE_SECONDS, "name": "CheckResult"}]}]}}}
        sliders.append(_item(ctx, f"slider_9_{i}", "沙板", pos, comps=[slide], scale=1,
                             size=(0.8, 0.8), box=(0.8, 0.8)))
    line = _sprite(ctx, "end_line_9", ga.END_LINE, END_LINE_AT, scale=(1, 1), order=9)
    task = _task(ctx, 9, "AT_IssueTask_MGW_NMG", [f"slider_9_{i}" for i in range(len(SLIDERS_AT))],
                 {"endLine": ctx.ref("end_line_9")})
    return LAYOUT.giver_and_souvenir(ctx, 9, SLIDE_GIVER) + sliders + [line, task]


def nodes(ctx):
    return (grill_nodes(ctx) + wolf_nodes(ctx) + camel_nodes(ctx) + paper_nodes(ctx)
            + slide_nodes(ctx))


def panel_nodes(ctx):
    return [grill_panel(ctx)]

"""Fenghuang old town's town: the parrot quiz and the teahouse panel (slot 0,
gameID 0), the riddle (1), the floating lantern (3) and the group photo (4).

Taps (object names; the tasks' givers, items and souvenirs are nested under
task_<slot>, the panels under the panel canvas):
  parrot quiz: the teahouse teahouse_0 (main/content) opens the panel
    TC_Game0_CG_FHGZ; in it main/giver_0 gives the task; wait for its bubble
    (about 3 s), then tap main/giver_0 for each line and press
    main/answers/paopao/answer_<k>:
    k = 9, 5, 3, 1, 2, 7, 4, 6, 8 (the guests who said lines 1 to 9; wait
    out each line's bubble, about 2.6 s, before the next parrot tap). Then
    main/giver_0 for the reward bubble and souvenir_0; the panel closes only
    once the souvenir is taken. A wrong pick opens the failure and retry
    pop-ups (retry: from line 1). main/btn_Skip skips by ad.
  riddle: giver_1 gives the task (the young men greet 2 s later); tap
    giver_1 (the riddle; wait out the bubble), then giver_1 again to open
    the choice, and pick_1/paopao_1/pick_1_2 (the third young man, item_1_2).
    item_1_<i> say their answers when tapped. Then giver_1 and souvenir_1.
    A wrong pick opens the failure and retry pop-ups (retry reopens the
    choice).
  lantern: giver_3 launches the lantern river_3/item_3_0; about 2.5 s later
    a seeded draw (--seed) lands it (complete about 6.3 s after the draw)
    or lets it drift off (the failure pop-up 1.5 s after the draw, then the
    retry pop-up: a bought retry waits for the next giver_3 tap, which
    launches again with a new draw). Then giver_3 and souvenir_3.
  photo: giver_4 gives the task and raises the camera; tap the tourists
    tourist_4_<i>/tap_4_<i> to swap their looks until 1 and 3 (the second
    and fourth) show 苗服 and 0, 2, 4 show 便装 (look_4_<i>_0 / _1 shown),
    tap cat_4 until it sits on stone 2 (catpos_4_1; it moves on one stone a
    tap, 5 back to 1), then camera_stand_4/camera_4. The start is seeded and
    never wins. A wrong photo opens the failure and retry pop-ups (retry:
    the camera rises again, everything as it was). Then giver_4 and
    souvenir_4.
"""
import citylayout
from citylayout import at, image, text, ui

from . import town_art as ta
from ._layout import LAYOUT

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)

TEAHOUSE_AT, PARROT_SOUVENIR_AT = (-15, -3), (-15, -6)
RIDDLE = {"giver": (-12.85, -6), "men": [(-13, -3), (-11.25, -3), (-9.5, -3)],
          "choice": (-11.25, -1.5)}
# The lantern's river: the lantern starts 4.6 below the river's head and
# lands at the code's landing place, behind the cover.
LANTERN = {"giver": (-15, 4), "river": (-12.6, 10.3), "start": (0, -4.6),
           "cover": (-0.643, -6.573)}
PHOTO = {"giver": (-6.4, -6), "tourists": [-5.0, -3.75, -2.5, -1.25, 0.0], "row": -3,
         "stones": -4.3, "camera": (-7.6, -4.8)}
YOUTH_LINES = ["我是阿勇，山歌唱得最好。", "我是阿强，力气最大。", "我是阿山，读过几年书。"]


def _task(ctx, slot, comp_type, name, items, fields, children):
    base = {"achievementID": slot, "taskName": name, "finishTime": 180, "addTime": 180,
            "ATelements": [ctx.ref(f"item_{slot}_{i}") for i in range(items)],
            "finishElement": ctx.ref(f"souvenir_{slot}"),
            "triggerEle": ctx.ref(f"giver_{slot}")}
    base.update(fields)
    return {"name": f"task_{slot}", "components": [{"type": comp_type, "id": ctx.id(f"task_{slot}"),
                                                    "fields": base}],
            "children": children}


def _sprite(ctx, name, sprite, pos, order=11, active=True, scale=None):
    return citylayout.sprite_node(ctx, name, name, sprite, (1, 1, 1, 1), pos, order, active, scale)


def _plain(ctx, name, sprite, pos, size, scale=None):
    """A tap target without a component of its own: the code binds its taps."""
    node = citylayout.world_element(ctx, name, name, sprite, pos, size)
    if scale is not None:
        node["scale"] = list(scale)
    return node


# ---- parrot quiz (slot 0) ---------------------------------------------------------------

def quiz_nodes(ctx):
    return [_plain(ctx, "teahouse_0", ta.TEAHOUSE, TEAHOUSE_AT, (1.8, 1.6)),
            LAYOUT.world_souvenir(ctx, 0, PARROT_SOUVENIR_AT, top=True),
            _task(ctx, 0, "AT_IssueTask_CJZT_FHGZ", "鹦鹉", 0, {
                "elementContent_chaguan": ctx.ref("teahouse_0/content"),
                "tC_Game0_CG_FHGZ": ctx.ref("tc_0"), "paopao": ctx.ref("tc_0/paopao"),
                "paopaoButton": [ctx.ref(f"tc_0/answer_{k + 1}#button")
                                 for k in range(len(ta.GUESTS))]}, [])]


def _answer(ctx, k, x, y):
    """Answer k's button, closed: scaled to 0 and not pressable. Opened it is
    drawn mirrored (x scale -0.4), so its number is mirrored back."""
    label = ui("number", [text(str(k), 90, DARK)])
    label["scale"] = [-1, 1, 1]
    b = {"type": "Button", "id": ctx.id(f"tc_0/answer_{k}#button"),
         "fields": {"interactable": False}}
    node = ui(f"answer_{k}", [image([1, 1, 1, 1], True, ta.ANSWERS[k - 1]), b], [label],
              at(x, y, 200, 200), node_id=ctx.id(f"tc_0/answer_{k}"))
    node["scale"] = [0, 0, 0]
    return node


def quiz_panel(ctx):
    key = "tc_0"
    guests = [ui(f"guest_{k + 1}", [image([1, 1, 1, 1], False, sprite)],
                 rect=at(-210 + 210 * (k % 3), 220 - 90 * (k // 3), 190, 80))
              for k, sprite in enumerate(ta.GUEST_PICTURES)]
    answers = [_answer(ctx, k + 1, -95 + 95 * (k % 3), 95 - 95 * (k // 3))
               for k in range(len(ta.GUESTS))]
    bubble = ui("paopao", None, answers, at(0, -30, 300, 300), node_id=ctx.id(key + "/paopao"))
    kids = [citylayout.title("鹦鹉学的是谁的话？", size=34, color=DARK, width=600),
            ui("guests", None, guests, rect=at(0, 0, 680, 720)),
            LAYOUT.panel_giver(ctx, 0, -240, -170),
            ui("answers", None, [bubble], rect=at(110, -150, 300, 300)),
            citylayout.skip_button(ctx, key, x=-230, size=(200, 56))]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_CG_FHGZ", {
        "gameID": 0, "skipButton": ctx.ref(key + "/skip"),
        "aT_IssueTask_CJZT_FHGZ": ctx.ref("task_0")}, kids, tap_elements=True)


# ---- riddle (slot 1) --------------------------------------------------------------------

def riddle_nodes(ctx):
    slot = 1
    kids = [LAYOUT.giver(ctx, slot, _v(*RIDDLE["giver"]))]
    for i, ((x, y), name) in enumerate(zip(RIDDLE["men"], ta.YOUTHS)):
        kids.append(citylayout.element(ctx, f"item_{slot}_{i}", "AT_TaskItem_DQXW_FHGZ", _v(x, y),
                                       LAYOUT.item_fields(name, YOUTH_LINES[i]),
                                       ta.YOUTH_PICTURES[i], (0.9, 1.4)))
    kids.append(LAYOUT.souvenir(ctx, slot, _v(*RIDDLE["giver"])))
    cx, cy = RIDDLE["choice"]
    picks = [_plain(ctx, f"pick_1_{i}", ta.PICKS[i], (x - cx, 0), (0.7, 0.7))
             for i, (x, _) in enumerate(RIDDLE["men"])]
    # The choice starts scaled to 0, half a unit below where it opens.
    bubble = {"name": "paopao_1", "id": ctx.id("paopao_1"), "position": _v(0, -0.5),
              "scale": [0, 0, 0], "children": picks}
    kids.append({"name": "pick_1", "position": _v(cx, cy), "children": [bubble]})
    return _task(ctx, slot, "AT_IssueTask_DQXW_FHGZ", "谜语", len(ta.YOUTHS), {
        "paopao": ctx.ref("paopao_1"),
        "paopaoButton": [ctx.ref(f"pick_1_{i}/content") for i in range(len(ta.YOUTHS))]}, kids)


# ---- lantern (slot 3) -------------------------------------------------------------------

def lantern_nodes(ctx):
    slot = 3
    lantern = LAYOUT.item(ctx, slot, 0, _v(*LANTERN["start"]), "河灯")
    lantern["components"][0]["fields"]["chatStr"] = "愿河灯漂到对岸。"
    cover = _sprite(ctx, "zhedang_3", ta.COVER, LANTERN["cover"], order=14)
    river = {"name": "river_3", "position": _v(*LANTERN["river"]), "children": [lantern, cover]}
    kids = [LAYOUT.giver(ctx, slot, _v(*LANTERN["giver"])), river,
            LAYOUT.souvenir(ctx, slot, _v(*LANTERN["giver"]))]
    return _task(ctx, slot, "AT_IssueTask_NFCCMX_FHGZ", "河灯", 1,
                 {"zhedang": ctx.ref("zhedang_3")}, kids)


# ---- photo (slot 4) ---------------------------------------------------------------------

def _tourist(ctx, i, x, y):
    looks = [_sprite(ctx, f"look_4_{i}_{j}", ta.TOURIST_LOOKS[i][j], (0, 0), order=11)
             for j in range(2)]
    tap = {"name": f"tap_4_{i}", "active": False, "components": [
        {"type": "BoxCollider2D", "fields": {"size": [0.9, 1.4]}},
        {"type": "ElementContent", "id": ctx.id(f"tap_4_{i}")}]}
    return {"name": f"tourist_4_{i}", "position": _v(x, y), "children": looks + [tap]}


def photo_nodes(ctx):
    slot = 4
    xs, row, stones_y = PHOTO["tourists"], PHOTO["row"], PHOTO["stones"]
    kids = [LAYOUT.giver(ctx, slot, _v(*PHOTO["giver"]))]
    kids += [_tourist(ctx, i, x, row) for i, x in enumerate(xs)]
    kids += [_sprite(ctx, f"stone_4_{k}", ta.STONES[k], (x, stones_y - 0.3), order=9)
             for k, x in enumerate(xs)]
    kids += [citylayout.point(ctx, f"catpos_4_{k}", _v(x, stones_y)) for k, x in enumerate(xs)]
    kids.append(citylayout.element(ctx, "cat_4", "ChatElement", _v(xs[0], stones_y),
                                   {"chatStr": "喵～", "elementID": -1}, ta.CAT, (0.8, 0.8)))
    camera = _plain(ctx, "camera_4", ta.CAMERA, (0, 0), (1, 1), scale=(0, 0, 0))
    kids.append({"name": "camera_stand_4", "position": _v(*PHOTO["camera"]), "children": [camera]})
    kids.append(LAYOUT.souvenir(ctx, slot, _v(*PHOTO["giver"])))
    return _task(ctx, slot, "AT_IssueTask_YKZ_FHGZ", "合影", 0, {
        "youke": [ctx.ref(f"look_4_{i}_{j}") for i in range(len(xs)) for j in range(2)],
        "maomao": ctx.ref("cat_4#node"),
        "maomaoTranPos": [ctx.ref(f"catpos_4_{k}") for k in range(len(xs))],
        "paopao": ctx.ref("camera_4#node"),
        "elementContents": [ctx.ref(f"tap_4_{i}") for i in range(len(xs))]}, kids)


def nodes(ctx):
    return quiz_nodes(ctx) + [riddle_nodes(ctx), lantern_nodes(ctx), photo_nodes(ctx)]


def panel_nodes(ctx):
    return [quiz_panel(ctx)]

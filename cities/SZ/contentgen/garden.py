"""Suzhou's garden: the answer bubbles (slot 1), the mother's photo (4), the
little monster's search (6), the mouse and the cats (11) and the three
groups (12).

Taps (object names; scene roots; "X" means X/main/content):
  answers (slot 1): giver_1 gives the task (the guests guest_1_0..2 speak
    their hints); giver_1 again shows the bubbles answer_1_0..2 once a
    visit; answer_1_0 (明代) wins: giver_1 then holds the reward and
    souvenir_1. Another answer fails.
  photo (slot 4): the mother SZ_Mom changes pose every 2 s from the load
    while the souvenir is not taken (seeded draws); giver_4 gives the task
    and shows camera_4; tap camera_4 while the mother looks at the camera
    (pose 1, the picture "妈妈看镜头") to win; pose 0 loses: close the
    failure, then retry (an ad) or give up.
  search (slot 6): giver_6 gives the task; giver_6 again starts the search
    (1.5 s), one of three treasures comes up (seeded): the third, 玉佩,
    wins (giver_6 for the reward, souvenir_6); the others fail, and only a
    later visit searches again.
  mouse (slot 11): giver_11 gives the task; mouse_11 (at any time) fells
    the mouse and the cats item_11_0 and item_11_1 run out (1.4 s); tap
    both, then giver_11 and souvenir_11.
  groups (slot 12): giver_12, then of item_12_0..23 (y 4, left to right:
    0-6 the stone table's cups, 7-12 the shelf's vases, 13-23 the basket's
    loquats) one of 0-6 and one of 13-23, in either order (items 3 and 15,
    say); a second of a group or any of 7-12 fails once its pop-up is
    closed. Then giver_12 and souvenir_12.
"""
import citylayout

from . import config
from . import garden_art as ga
from . import places
from ._layout import LAYOUT, task

_v = citylayout._v
WHITE = (1, 1, 1, 1)




def _giver_and_souvenir(ctx, slot):
    return LAYOUT.giver_and_souvenir(ctx, slot, places.giver(slot))


def _sprite(ctx, name, sprite, pos, order=11, active=True, color=WHITE):
    return citylayout.sprite_node(ctx, name, name, sprite, color, pos, order=order, active=active)


# ---- the answers (slot 1) ---------------------------------------------------------------

GUEST_DEFAULT = ["园子里的花开得真好。", "我最爱这里的假山。", "这座亭子真雅致。"]
GUEST_HINTS = ["听说拙政园是王献臣辞官回乡后建的。", "王献臣是明朝的御史。",
               "园子建在明朝正德年间。"]


def answer_nodes(ctx):
    guests = [citylayout.element(ctx, f"guest_1_{k}", "AT_TaskItem", _v(*pos),
                                 config.item_fields("客人", GUEST_DEFAULT[k]), LAYOUT.art.item("客人"),
                                 (0.9, 1.4))
              for k, pos in enumerate(places.GUESTS)]
    answers = [citylayout.world_element(ctx, f"answer_1_{k}", f"answer_1_{k}", ga.ANSWERS[k],
                                        pos, (0.9, 0.7))
               for k, pos in enumerate(places.ANSWERS)]
    group = {"name": "answers_1", "id": ctx.id("answers_1"), "children": answers}
    names = [f"guest_1_{k}" for k in range(len(places.GUESTS))]
    t = task(ctx, 1, "SZ_AT_01", {
        "ChatElements": [ctx.ref(n) for n in names], "defaultContents": GUEST_DEFAULT,
        "showContents": GUEST_HINTS, "_threePaoPaos": ctx.ref("answers_1"),
        "_threeclcik": [ctx.ref(f"answer_1_{k}/content") for k in range(len(places.ANSWERS))]},
        items=names)
    return _giver_and_souvenir(ctx, 1) + guests + [group, t]


# ---- the photo (slot 4) -------------------------------------------------------------

POSE_SECONDS = 2


def photo_nodes(ctx):
    mom = _sprite(ctx, "SZ_Mom", ga.MOM_POSES[0], places.MOTHER)
    camera = citylayout.world_element(ctx, "camera_4", "camera_4", ga.CAMERA, places.CAMERA,
                                      (0.7, 0.6))
    return _giver_and_souvenir(ctx, 4) + [mom, camera, task(ctx, 4, "SZ_AT04", {
        "_spriteRenderer": ctx.ref("SZ_Mom"), "_momsStates": list(ga.MOM_POSES),
        "_timespace": POSE_SECONDS, "_elementContent": ctx.ref("camera_4/content")})]


# ---- the search (slot 6) -----------------------------------------------------------------

SEARCH_SECONDS = 1.5


def search_nodes(ctx):
    monster = _sprite(ctx, "SZ_XiaoGuai", ga.MONSTER[0], places.SEARCHER)
    dust = {"name": "search", "id": ctx.id("search_6"), "position": [0, 0, -0.1],
            "components": [
                {"type": "SpriteRenderer", "fields": {"sortingLayerName": "Game",
                                                      "sortingOrder": 12}},
                {"type": "PXUvPlay_Sprite", "id": ctx.id("search_6/uv"), "fields": {
                    "uvs": list(ga.SEARCH), "isAwakePlay": False, "loops": 1,
                    "duration": SEARCH_SECONDS}}]}
    monster["children"] = [dust]
    treasures = [_sprite(ctx, f"treasure_6_{k}", ga.TREASURES[k], pos, active=True)
                 for k, pos in enumerate(places.TREASURES)]
    return _giver_and_souvenir(ctx, 6) + [monster] + treasures + [task(ctx, 6, "SZ_AT06", {
        "_treasures": [ctx.ref(f"treasure_6_{k}") for k in range(len(places.TREASURES))],
        "_SpriteRenderer": ctx.ref("SZ_XiaoGuai"), "_TriigerImages": list(ga.MONSTER),
        "UvPlaySprite": ctx.ref("search_6/uv")})]


# ---- the mouse and the cats (slot 11) -------------------------------------------------------


def mouse_nodes(ctx):
    live = _sprite(ctx, "mouse_live", ga.MOUSE_LIVE, (0, 0.1), order=12)
    die = _sprite(ctx, "mouse_die", ga.MOUSE_DIE, (0, 0.1), order=12, active=False)
    ghost = _sprite(ctx, "mouse_ghost", ga.GHOST, (0, 0), order=13)
    mouse = citylayout.world_element(ctx, "mouse_11", "mouse_11", ga.MOUSE_GROUND, places.MOUSE,
                                     (0.9, 0.6), extra_main=[live, die, ghost])
    cats = [LAYOUT.item(ctx, 11, k, _v(*pos), "猫咪") for k, pos in enumerate(places.CATS)]
    targets = [citylayout.point(ctx, f"catTarget_11_{k}", _v(*pos))
               for k, pos in enumerate(places.CAT_TARGETS)]
    return _giver_and_souvenir(ctx, 11) + [mouse] + cats + targets + [
        task(ctx, 11, "SZ_AT11", items=2, fields={
            "_clickContent": ctx.ref("mouse_11/content"), "_mouseLive": ctx.ref("mouse_live"),
            "_mouseDie": ctx.ref("mouse_die"), "_gost": ctx.ref("mouse_ghost"),
            "_cat1": ctx.ref("item_11_0"), "_cat2": ctx.ref("item_11_1"),
            "_cat1Move": ctx.ref("catTarget_11_0"), "_cat2Move": ctx.ref("catTarget_11_1")})]


# ---- the three groups (slot 12) -----------------------------------------------------------

GROUPS = [("石桌茶杯", 7), ("木架花瓶", 6), ("竹篮枇杷", 11)]


def group_nodes(ctx):
    names = [name for name, count in GROUPS for _ in range(count)]
    items = [LAYOUT.item(ctx, 12, i, _v(places.GROUP_X0 + places.GROUP_STEP * i, places.GROUP_Y),
                         name) for i, name in enumerate(names)]
    return _giver_and_souvenir(ctx, 12) + items + [
        task(ctx, 12, "SZ_AT12", items=len(names))]


def nodes(ctx):
    return (answer_nodes(ctx) + photo_nodes(ctx) + search_nodes(ctx) + mouse_nodes(ctx) +
            group_nodes(ctx))


def panel_nodes(ctx):
    return []

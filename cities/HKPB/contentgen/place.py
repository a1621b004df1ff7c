"""The Hukou waterfall's place tasks: the height ordering (slot 5), the
beads (6), the glass jar (7), the sun-protection list (8), the flowers (9)
and the river god (10).

Taps (object names; scene roots; "X" means X/main/content):
  giver_<slot> gives the task; once done it holds the reward bubble and
  souvenir_<slot>.
  heights (slot 5): item_5_0..4 tell their heights; hkpb_tag opens the
    options hkpb_options/option_<k> (k = item); choose 4, 2, 0, 1, 3 (the
    tag again before each, 0.6 s for the row to open).
  beads (slot 6): item_6_0..11 carry kinds 3 7 1 5 9 2 7 4 6 2 8 5; one
    bead of each of the nine kinds wins (items 0, 1, 2, 3, 4, 5, 7, 8, 10).
  jar (slot 7): item_7_1..5 are the stones, item_7_0 the crow, which ends
    the task (0.5 s).
  list (slot 8): item_8_0..4, the fan, parasol, sunglasses, sunscreen, hat.
  flowers (slot 9): item_9_0..3. river god (slot 10): item_10_0..2;
    hkpb_shrine shows the river god.
"""
import citylayout
import cityparts

from . import config
from . import place_art as pa
from . import places
from ._layout import LAYOUT, task

_v = citylayout._v
WHITE = (1, 1, 1, 1)


def _task(ctx, slot, type_, items, fields=None):
    return task(ctx, slot, type_, fields, items)


def _given(ctx, slot):
    giver = _v(*places.giver(slot))
    return [LAYOUT.giver(ctx, slot, giver), LAYOUT.souvenir(ctx, slot, giver)]


def _item(ctx, slot, i, pos, name, line="", type_="AT_TaskItem", sprite=None, extra=None):
    node = LAYOUT.task_item(ctx, slot, i, pos, name, line, type_, extra)
    if sprite:
        cityparts.content_sprite(node)["fields"]["sprite"] = sprite
    return node


def _row(ctx, key, name, pos, sprites, step, active=False, order=12, scale=None):
    kids = [citylayout.sprite_node(ctx, f"{key}/{k}", f"{name}_{k}", s, WHITE, (k * step, 0),
                                   order=order, active=active, scale=scale)
            for k, s in enumerate(sprites)]
    return {"name": key, "id": ctx.id(key), "position": _v(*pos), "children": kids}


# ---- the height ordering (slot 5) ------------------------------------------------------------

def height_nodes(ctx):
    stones = [_item(ctx, 5, k, p, "石碑", sprite=pa.STONES[k]) for k, p in enumerate(places.STONES)]
    tag = {"name": "hkpb_tag", "id": ctx.id("hkpb_tag#node"), "position": _v(*places.TAG),
           "components": [{"type": "BoxCollider2D", "fields": {"size": [0.6, 0.45]}},
                          {"type": "ElementContent", "id": ctx.id("hkpb_tag/content")}],
           "children": [citylayout.sprite_node(ctx, "hkpb_tag/sprite", "look", pa.TAGS[0], WHITE,
                                               order=14)]}
    options = []
    for k, sprite in enumerate(pa.OPTIONS):
        options.append({"name": f"option_{k}", "position": _v((k - 2) * places.OPTION_STEP, 0),
                        "components": [
                            {"type": "SpriteRenderer", "fields": {
                                "sprite": sprite, "sortingLayerName": "Game", "sortingOrder": 15}},
                            {"type": "BoxCollider2D", "fields": {"size": [0.25, 0.25]}},
                            {"type": "ElementContent"}]})
    option_row = {"name": "hkpb_options", "id": ctx.id("hkpb_options"),
                  "position": _v(*places.OPTIONS), "scale": [0, 0, 0], "children": options}
    labels = [citylayout.sprite_node(ctx, f"hkpb_labels/{k}", f"label_{k}", s, WHITE,
                                     ((k - 2) * places.OPTION_STEP * 3, places.LABEL_DROP),
                                     order=15) for k, s in enumerate(pa.LABELS)]
    label_row = {"name": "hkpb_labels", "id": ctx.id("hkpb_labels"),
                 "position": _v(*places.OPTIONS), "scale": [0, 0, 0], "children": labels}
    return _given(ctx, 5) + stones + [tag, option_row, label_row, _task(
        ctx, 5, "AT_Issue_RZZS_HKPB", 5, {
            "locationP": ctx.ref("hkpb_tag/content"), "option_obj": ctx.ref("hkpb_options"),
            "text_obj": ctx.ref("hkpb_labels"), "tag_sps": list(pa.TAGS)})]


# ---- the beads (slot 6) -----------------------------------------------------------------------

def bead_nodes(ctx):
    beads = [_item(ctx, 6, i, p, "珠子", type_="TaskItem_LJJLH_HKPB",
                   sprite=pa.BEADS[kind - 1], extra={"type": kind})
             for i, (p, kind) in enumerate(zip(places.BEADS, places.BEAD_KINDS))]
    x, y = places.BEAD_STRING
    string = citylayout.sprite_node(ctx, "hkpb_beadstring", "hkpb_beadstring", pa.STRING, WHITE,
                                    (x + 2, y), order=11)
    shown = _row(ctx, "hkpb_beads", "bead", places.BEAD_STRING, pa.BEADS, places.BEAD_STEP,
                 scale=(0.8, 0.8))
    return _given(ctx, 6) + beads + [string, shown, _task(
        ctx, 6, "AT_Issue_LJJLH_HKPB", len(beads), {"bead_parent": ctx.ref("hkpb_beads")})]


# ---- the glass jar (slot 7) ---------------------------------------------------------------------

def jar_nodes(ctx):
    items = [_item(ctx, 7, 0, places.JAR_ITEMS[0], "乌鸦", "呱呱，好渴啊。")]
    items += [_item(ctx, 7, k, places.JAR_ITEMS[k], "石子", "一块小石子。", sprite=pa.PEBBLE)
              for k in range(1, 6)]
    jar = {"name": "hkpb_jar", "position": _v(*places.JAR), "children": [
        citylayout.sprite_node(ctx, "hkpb_jar/0", "jar_0", pa.JAR_BEFORE, WHITE, order=12),
        citylayout.sprite_node(ctx, "hkpb_jar/1", "jar_1", pa.JAR_AFTER, WHITE, order=12,
                               active=False),
        citylayout.sprite_node(ctx, "hkpb_jar/water", "water", pa.WATER, (0.4, 0.6, 0.9, 0.8),
                               (0, 0), order=13, active=False)]}
    return _given(ctx, 7) + items + [jar, _task(ctx, 7, "AT_Issue_BS_HKPB", 0, {
        "items": [ctx.ref(f"item_7_{k}") for k in range(6)],
        "glassJars": [ctx.ref("hkpb_jar/0"), ctx.ref("hkpb_jar/1")],
        "mask": ctx.ref("hkpb_jar/water")})]


# ---- the sun-protection list (slot 8) -----------------------------------------------------------

SUN_NAMES = ["扇子", "太阳伞", "墨镜", "防晒霜", "帽子"]


def list_nodes(ctx):
    items = [_item(ctx, 8, i, p, n) for i, (p, n) in enumerate(zip(places.SUN_ITEMS, SUN_NAMES))]
    return _given(ctx, 8) + items + [_task(ctx, 8, "AT_Issue_CLXP_HKPB", len(items))]


# ---- the flowers (slot 9) and the river god (slot 10) -------------------------------------------

def flower_nodes(ctx):
    items = [_item(ctx, 9, i, p, "鲜花") for i, p in enumerate(places.FLOWER_ITEMS)]
    shown = _row(ctx, "hkpb_flowers", "flower", places.FLOWERS, pa.FLOWERS, places.FLOWER_STEP)
    return _given(ctx, 9) + items + [shown, _task(
        ctx, 9, "AT_Issue_SGXR_HKPB", len(items), {"flower_parent": ctx.ref("hkpb_flowers")})]


GOD_NAMES = ["供果", "香烛", "黄酒"]


def god_nodes(ctx):
    items = [_item(ctx, 10, i, p, n) for i, (p, n) in enumerate(zip(places.GOD_ITEMS, GOD_NAMES))]
    god = citylayout.sprite_node(ctx, "hkpb_rivergod", "hkpb_rivergod", pa.RIVER_GOD, WHITE,
                                 places.RIVER_GOD, order=11, active=False)
    shrine = cityparts.tap_element(ctx, "hkpb_shrine", "hkpb_shrine", pa.SHRINE, places.SHRINE,
                                   (1.1, 1.1), calls=[(ctx.ref("task_10"), "ShowRiverGod")])
    return _given(ctx, 10) + items + [god, shrine, _task(
        ctx, 10, "AT_Issue_HYSQ_HKPB", len(items), {"riverGod": ctx.ref("hkpb_rivergod")})]


def nodes(ctx):
    return (height_nodes(ctx) + bead_nodes(ctx) + jar_nodes(ctx) + list_nodes(ctx)
            + flower_nodes(ctx) + god_nodes(ctx))


def panel_nodes(ctx):
    return []

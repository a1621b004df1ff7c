"""The shared city layout bound to Shandong's art and item texts, and the
small builders Shandong's areas share: the task objects, scene elements
whose picture, box and tap part carry ids of their own, the panels' openers
and the panels' small parts."""
import citylayout
from citylayout import GAME, at, ui

from . import art, config
from .config import item_fields
from .spots import giver_at

LAYOUT = citylayout.Layout(art, item_fields)
_v = citylayout._v
DARK = (0.2, 0.18, 0.15, 1)
WHITE = [1, 1, 1, 1]


# task(ctx, slot, type_, fields, items, giver): task_<slot>, named by its row.
task = citylayout.slot_task(config)


def giver_and_souvenir(ctx, slot):
    return LAYOUT.giver_and_souvenir(ctx, slot, giver_at(slot))


def element(ctx, name, comp, pos, sprite, size=(0.6, 0.6), box=None, order=10, active=True,
            extra_main=(), extra_comps=()):
    """NAME / main / {content, chatPos}: the content's SpriteRenderer is
    `name/sr`, its BoxCollider2D `name/box`, its ElementContent
    `name/content`; the node is `name#node`; `comp` (with its id) rides on
    the node."""
    content = {"name": "content", "components": [
        {"type": "SpriteRenderer", "id": ctx.id(name + "/sr"), "fields": {
            "sprite": sprite, "sortingLayerName": GAME, "sortingOrder": order}},
        {"type": "BoxCollider2D", "id": ctx.id(name + "/box"), "fields": {"size": list(box or size)}},
        {"type": "ElementContent", "id": ctx.id(name + "/content")}]}
    main = {"name": "main", "children": [content, {"name": "chatPos",
                                                   "position": _v(0, size[1] * 0.6 + 0.1)}]
            + list(extra_main)}
    n = {"name": name, "id": ctx.id(name + "#node"), "position": _v(*pos),
         "components": ([comp] if comp else []) + list(extra_comps), "children": [main]}
    if not active:
        n["active"] = False
    return n


def item(ctx, name, pos, item_name, line="", type_="AT_TaskItem", extra=None, sprite=None,
         size=(0.6, 0.6), order=10, extra_comps=()):
    """A task item named `name` (item_<slot>_<i>) showing `item_name`."""
    fields = dict(item_fields(item_name, line), **(extra or {}))
    comp = {"type": type_, "id": ctx.id(name), "fields": fields}
    return element(ctx, name, comp, pos, sprite or art.item(item_name), size, order=order,
                   extra_comps=extra_comps)


def opener(ctx, name, sprite, pos, size, game_id):
    """A scene element whose tap opens panel `game_id` through OpenTC_SD."""
    n = element(ctx, name, {"type": "IElmement", "id": ctx.id(name)}, pos, sprite, size)
    ec = n["children"][0]["children"][0]["components"][2]
    ec["fields"] = {"clickEvent": [{"target": ctx.ref("openTC"), "method": f"Z_Open{game_id}"}]}
    return n


def title(label, y=330):
    return citylayout.title(label, y, 32, DARK, 620, 56)


def label(ctx, key, name, words, x, y, w, h, size=26, colour=DARK):
    """A text node whose Text is `key`."""
    return ui(name, [citylayout.text_comp(ctx, key, words, size, colour)], rect=at(x, y, w, h))


def skip_button(ctx, key, x=250, y=-330, active=True):
    """The panel's skip button `key/skip`, shown from the start."""
    return citylayout.skip_button(ctx, key, x=x, y=y, active=active)


def panel_tap(ctx, key, name, comp_type, x, y, w, h, sprite, colour=WHITE, calls=(), fields=None,
              children=None):
    """A tappable part of a panel (an ElementContent of `comp_type`, id
    `key`, its box `key/box`): it takes taps only while a panel is open."""
    ec_fields = {"isTcElementContent": True}
    if calls:
        ec_fields["clickEvent"] = [{"target": t, "method": m} for t, m in calls]
    ec_fields.update(fields or {})
    # The renderer draws nothing; it ranks the box above the scene's boxes.
    pick = {"type": "SpriteRenderer", "fields": {"sortingLayerName": GAME, "sortingOrder": 310}}
    return ui(name, [citylayout.image(list(colour), False, sprite), pick,
                     {"type": "BoxCollider2D", "id": ctx.id(key + "/box"), "fields": {"size": [w, h]}},
                     {"type": comp_type, "id": ctx.id(key), "fields": ec_fields}],
              children, rect=at(x, y, w, h), node_id=ctx.id(key + "#node"))

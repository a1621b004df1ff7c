"""Node builders city generators share on top of citylayout's: UI images,
texts and buttons, plain sprites and tappable scene elements whose parts
carry ids of their own (the tasks and panels refer to those parts); the
parts are citylayout's components, given their ids by citylayout.with_id(lead=True)."""
import citylayout
from citylayout import at, renderer, ui, with_id

_v = citylayout._v


def image(ctx, key, name, sprite=None, rect=None, colour=(1, 1, 1, 1), raycast=False,
          active=True, children=None, extra=None):
    """A UI node with an Image whose id is `key`; the node's is `key#node`."""
    comps = [with_id(citylayout.image(list(colour), raycast, sprite), ctx.id(key), lead=True)]
    comps += list(extra or [])
    return ui(name, comps, children, rect or at(0, 0, 60, 60), active, ctx.id(key + "#node"))


def label(ctx, key, name, words, size, colour, rect, active=True):
    """A UI node with a Text whose id is `key`."""
    return ui(name, [with_id(citylayout.text(words, size, colour), ctx.id(key), lead=True)],
              rect=rect, active=active, node_id=ctx.id(key + "#node"))


def button(ctx, key, name, rect, sprite=None, colour=(1, 1, 1, 1), target=None, method=None,
           words=None, active=True, children=None):
    """A UI button (Image `key/img`, Button `key/btn`, node `key`), its click
    bound to target's method when given."""
    fields = {}
    if target is not None:
        fields["onClick"] = [{"target": target, "method": method}]
    kids = list(children or [])
    if words:
        kids.append(ui("Text", [citylayout.text(words, 26, (0.2, 0.15, 0.1, 1))]))
    img = citylayout.image(list(colour), True, sprite)
    return ui(name, [with_id(img, ctx.id(key + "/img"), lead=True),
                     {"type": "Button", "id": ctx.id(key + "/btn"), "fields": fields}],
              kids or None, rect, active, ctx.id(key))


def sprite(ctx, key, name, key_sprite, pos, colour=(1, 1, 1, 1), order=11, active=True,
           scale=None, children=None):
    """A plain world picture: SpriteRenderer `key`, node `key#node`."""
    n = {"name": name, "id": ctx.id(key + "#node"), "position": _v(*pos),
         "components": [with_id(renderer(key_sprite, colour, order), ctx.id(key), lead=True)]}
    if not active:
        n["active"] = False
    if scale is not None:
        n["scale"] = [scale, scale, 1]
    if children:
        n["children"] = children
    return n


def point(ctx, key, name, pos):
    return {"name": name, "id": ctx.id(key), "position": _v(*pos)}


def tap_element(ctx, key, name, key_sprite, pos, size, calls=(), order=10, colour=(1, 1, 1, 1),
                comp=None, active=True, extra_main=()):
    """A tappable scene element NAME / main / {content, chatPos}: the
    content's SpriteRenderer is `key/sprite`, its ElementContent
    `key/content` with the scene calls [(target, method)]; the node
    `key#node`."""
    ec = {"type": "ElementContent", "id": ctx.id(key + "/content")}
    if calls:
        ec["fields"] = {"clickEvent": [{"target": t, "method": m} for t, m in calls]}
    content = {"name": "content", "components": [
        with_id(renderer(key_sprite, colour, order), ctx.id(key + "/sprite"), lead=True),
        {"type": "BoxCollider2D", "fields": {"size": list(size)}}, ec]}
    main = {"name": "main", "children": [content, {"name": "chatPos",
                                                   "position": [0, size[1] * 0.6, 0]}]
            + list(extra_main)}
    n = {"name": name, "id": ctx.id(key + "#node"), "position": _v(*pos),
         "components": [comp or {"type": "IElmement", "id": ctx.id(key)}], "children": [main]}
    if not active:
        n["active"] = False
    return n


def content_sprite(node):
    """The SpriteRenderer of an element made by citylayout (NODE/main/content)."""
    return node["children"][0]["children"][0]["components"][0]


def skeleton(animations, start="daiji", ui_player=False):
    """A skeleton player recording these animations ({name: seconds})."""
    return {"type": "UiSkeletonPlayer" if ui_player else "SkeletonPlayer", "fields": {
        "animations": {"animations": [{"name": n, "duration": d} for n, d in animations.items()]},
        "startAnimation": start, "loop": True}}

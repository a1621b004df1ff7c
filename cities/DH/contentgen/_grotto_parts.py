"""Small node builders shared by the grotto and pagoda modules."""
from . import art


def ui(name, comps=None, children=None, rect=None, active=True, node_id=None):
    """A UI node: its rect first (anchoredPosition/sizeDelta or full stretch)."""
    r = {"type": "UiRect", "fields": rect or {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                  "sizeDelta": [0, 0]}}
    n = {"name": name, "components": [r] + (comps or [])}
    if node_id is not None:
        n["id"] = node_id
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def at(x, y, w, h):
    return {"anchoredPosition": [x, y], "sizeDelta": [w, h]}


def image(color, raycast=False, sprite=None, extra=None):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    if extra:
        f.update(extra)
    return {"type": "Image", "fields": f}


def text(t, size=28, color=(1, 1, 1, 1)):
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "alignment": 4,
                                       "color": list(color), "raycastTarget": False}}


def button(name, rect, color, target=None, method=None, label=None, node_id=None,
           comp_id=None, active=True):
    fields = {}
    if target is not None:
        fields["onClick"] = [{"target": target, "method": method}]
    b = {"type": "Button", "fields": fields}
    if comp_id is not None:
        b["id"] = comp_id
    kids = [ui("Text", [text(label)])] if label else None
    return ui(name, [image(color, True), b], kids, rect, active, node_id)


def panel_shell(ctx, key, comp_type, fields, body_children, body_rect=None, tap_elements=False):
    """A panel root with its mask, its body and a close button in the body.
    key is the panel component's ctx name ("tc_<gameID>") and the prefix of
    its parts' names. While the mask shows, scene taps go to the panel's own
    elements only; a panel without such elements (tap_elements False) also
    holds every touch, which would shut its elements out."""
    fields = dict(fields)
    fields["main"] = ctx.ref(key + "/main")
    fields["zhezhao"] = ctx.ref(key + "/zhezhao")
    fields["obj_Close"] = ctx.ref(key + "/close")
    comp = {"type": comp_type, "id": ctx.id(key), "fields": fields}
    close = button("btn_Close", at(300, 300, 80, 80), [0.6, 0.2, 0.1, 1],
                   ctx.ref(key), "CloseWindow", "X", node_id=ctx.id(key + "/close"))
    markers = [{"type": "JudgeIsTCOpen"}] + ([] if tap_elements else [{"type": "LockTcArea"}])
    mask = ui("zhezhao", [image([0, 0, 0, 0.5], True)] + markers, active=False,
              node_id=ctx.id(key + "/zhezhao"))
    body = ui("main", [image([0.99, 0.96, 0.9, 1], True, art.PANEL)],
              body_children + [close], body_rect or at(0, 80, 680, 720), active=False,
              node_id=ctx.id(key + "/main"))
    return {"name": comp_type, "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                      "sizeDelta": [0, 0]}}, comp],
        "children": [mask, body]}


def element(ctx, name, node_name, sprite, pos, size, color=(1, 1, 1, 1), order=10,
            comps=None, children=None, content_id=None, scale=None, active=True):
    """A scene element: NAME / main / content (sprite, box, ElementContent) and
    main/chatPos."""
    content = {"name": "content", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": sprite, "color": list(color),
                                              "sortingLayerName": "Game",
                                              "sortingOrder": order}},
        {"type": "BoxCollider2D", "fields": {"size": list(size)}},
        {"type": "ElementContent", "id": content_id if content_id is not None
         else ctx.id(name + "/content")}]}
    main = {"name": "main", "children": [content, {"name": "chatPos",
                                                   "position": [0, size[1] / 2 + 0.3, 0]}]
            + (children or [])}
    n = {"name": node_name, "position": [pos[0], pos[1], 0], "components": comps or [],
         "children": [main]}
    if scale is not None:
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        n["scale"] = [sx, sy, 1]
    if not active:
        n["active"] = False
    return n


def sprite_node(ctx, name, node_name, sprite, color, pos=(0, 0), order=11, active=True,
                scale=None):
    n = {"name": node_name, "id": ctx.id(name), "position": [pos[0], pos[1], 0],
         "components": [{"type": "SpriteRenderer", "fields": {
             "sprite": sprite, "color": list(color), "sortingLayerName": "Game",
             "sortingOrder": order}}]}
    if not active:
        n["active"] = False
    if scale is not None:
        n["scale"] = [scale[0], scale[1], 1]
    return n


def souvenir(ctx, slot, pos, comp_type="AT_CollectElement", fields=None):
    name = "souvenir_%d" % slot
    return element(ctx, name, "Souvenir_%d" % slot, art.souvenir(slot), pos, (1, 1), order=20,
                   comps=[{"type": comp_type, "id": ctx.id(name), "fields": fields or {}}])

"""Node builders of the second tent, chest and quiz modules: scene elements
in the world and elements that stand inside a panel (UI nodes whose content
carries the tap box in canvas pixels)."""
from . import art
from .config import item_fields
from ._grotto_parts import at, image, ui

GAME = "Game"


def world_content(ctx, name, sprite, size, color=None, order=10):
    sr = {"sprite": sprite, "sortingLayerName": GAME, "sortingOrder": order}
    if color:
        sr["color"] = list(color)
    return {"name": "content", "components": [
        {"type": "SpriteRenderer", "fields": sr},
        {"type": "BoxCollider2D", "fields": {"size": list(size)}},
        {"type": "ElementContent", "id": ctx.id(name + "/content")}]}


def world_element(ctx, name, node_name, sprite, pos, size, comp=None, color=None,
                  extra_main=(), scale=None):
    """NAME / main / {content, chatPos}: a tappable thing of the scene."""
    main = [world_content(ctx, name, sprite, size, color),
            {"name": "chatPos", "position": [0, size[1] * 0.6, 0]}] + list(extra_main)
    n = {"name": node_name, "id": ctx.id(name + "#node"), "position": [pos[0], pos[1], 0],
         "components": [comp] if comp else [], "children": [{"name": "main", "children": main}]}
    if scale:
        n["scale"] = [scale, scale, 1]
    return n


def world_marks():
    def mark(name, color):
        return {"name": name, "scale": [0, 0, 0], "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": art.MARK, "color": color,
                                                  "sortingLayerName": GAME, "sortingOrder": 12}}]}
    return [{"name": "taskIconPos", "position": [0.55, 0.9, 0], "children": [
        {"name": "icon", "components": [{"type": "BoxCollider2D", "fields": {"size": [0.5, 0.5]}},
                                        {"type": "ElementContent"}]},
        mark("TMark", [1, 0.85, 0.2, 1]), mark("EMark", [0.3, 0.6, 1, 1]),
        mark("QMark", [0.3, 0.9, 0.3, 1]), mark("WMark", [0.6, 0.6, 0.6, 1])]}]


def world_giver(ctx, slot, pos, line=""):
    comp = {"type": "AT_TriggerElement", "id": ctx.id("giver_%d" % slot),
            "fields": {"chatStr": line, "elementID": -1}}
    return world_element(ctx, "giver_%d" % slot, "giver_%d" % slot, art.giver(slot), pos, (1, 1.6),
                         comp, extra_main=world_marks())


def world_souvenir(ctx, slot, pos, top=False):
    """A souvenir in the scene; `top` when its giver stands in a panel, whose
    reward bubble holds it out while the panel is open."""
    fields = {"sprites_guang": [art.GLOW, art.GLOW], "size_guang": 0.8}
    if top:
        fields["isTopElement"] = True
    comp = {"type": "AT_CollectElement", "id": ctx.id("souvenir_%d" % slot), "fields": fields}
    return world_element(ctx, "souvenir_%d" % slot, "souvenir_%d" % slot, art.souvenir(slot), pos,
                         (0.8, 0.8), comp, scale=0.8)


# ---- elements inside a panel ------------------------------------------------------

def _panel_marks(w, h):
    def mark(name, color):
        n = ui(name, [image(color)], rect=at(0, 0, 36, 36))
        n["scale"] = [0, 0, 0]
        return n
    icon = ui("icon", [{"type": "BoxCollider2D", "fields": {"size": [50, 50]}},
                       {"type": "ElementContent"}], rect=at(0, 0, 50, 50))
    return [ui("taskIconPos", None, [icon, mark("TMark", [1, 0.85, 0.2, 1]),
                                     mark("EMark", [0.3, 0.6, 1, 1]),
                                     mark("QMark", [0.3, 0.9, 0.3, 1]),
                                     mark("WMark", [0.6, 0.6, 0.6, 1])],
               rect=at(w / 2, h / 2, 50, 50))]


def panel_element(ctx, name, comp_type, fields, x, y, w, h, sprite, extra_main=(), active=True):
    """A scene element standing in a panel: it answers taps only while a panel
    is open (isTopElement), its box measured in canvas pixels; its picture
    carries its name."""
    fields = dict(fields)
    fields["isTopElement"] = True
    # The renderer draws nothing; it ranks the box above the scene's boxes
    # under the open panel when a tap is picked.
    pick = {"type": "SpriteRenderer", "fields": {"sortingLayerName": "Game", "sortingOrder": 310}}
    content = ui("content", [image([1, 1, 1, 1], sprite=sprite), pick,
                             {"type": "BoxCollider2D", "fields": {"size": [w, h]}},
                             {"type": "ElementContent", "id": ctx.id(name + "/content")}])
    chat = ui("chatPos", rect=at(0, h / 2 + 30, 10, 10))
    main = ui("main", None, [content, chat] + list(extra_main))
    return ui(name, [{"type": comp_type, "id": ctx.id(name), "fields": fields}], [main],
              rect=at(x, y, w, h), active=active, node_id=ctx.id(name + "#node"))


def panel_giver(ctx, slot, x, y):
    w, h = 110, 170
    return panel_element(ctx, "giver_%d" % slot, "AT_TriggerElement",
                         {"chatStr": "", "elementID": -1}, x, y, w, h, art.giver(slot),
                         _panel_marks(w, h))


def panel_item(ctx, slot, i, x, y, name, line=""):
    return panel_element(ctx, "item_%d_%d" % (slot, i), "AT_TaskItem",
                         item_fields(name, line), x, y, 80, 80, art.item(name))

"""The shared city layout bound to Tianjin's art and item texts, and the
small builders its areas share."""
import citylayout

from . import art
from .config import item_fields

LAYOUT = citylayout.Layout(art, item_fields)
_v = citylayout._v


def content_ids(ctx, node, name):
    """Gives the picture and the tap part of an element built by
    citylayout.element (NAME/main/content) the ids NAME/sr and NAME/content."""
    content = node["children"][0]["children"][0]
    for comp in content["components"]:
        if comp["type"] == "SpriteRenderer":
            comp["id"] = ctx.id(name + "/sr")
        elif comp["type"] == "ElementContent":
            comp["id"] = ctx.id(name + "/content")
    return node


def item(ctx, slot, i, pos, name, line="", type_="AT_TaskItem", extra=None):
    """Task item i of `slot` (item_<slot>_<i>), its tap part named too."""
    fields = dict(citylayout_fields(name, line), **(extra or {}))
    node = citylayout.element(ctx, f"item_{slot}_{i}", type_, _v(*pos), fields, art.item(name),
                              (0.6, 0.6), scale=0.9, box=(0.5, 0.5))
    return content_ids(ctx, node, f"item_{slot}_{i}")


def citylayout_fields(name, line=""):
    return item_fields(name, line)


def task(ctx, slot, type_, items, extra, giver=True):
    """The task object task_<slot> of `type_` over `items` (names of nodes)."""
    from . import config
    fields = {"achievementID": slot, "taskName": config.AT_CONFIG[slot]["atName"],
              "finishTime": 180, "addTime": 180, "ATelements": [ctx.ref(n) for n in items],
              "finishElement": ctx.ref(f"souvenir_{slot}")}
    if giver:
        fields["triggerEle"] = ctx.ref(f"giver_{slot}")
    fields.update(extra)
    return {"name": f"task_{slot}", "components": [{"type": type_, "id": ctx.id(f"task_{slot}"),
                                                    "fields": fields}]}


def world_canvas(ctx, name, pos, children, unit=0.01):
    """A world-space canvas at `pos` for the UI parts that stand in the
    scene: its units are `unit` world units (hundredths for pictures drawn
    at their pixel size; whole units for parts that scale themselves)."""
    return {"name": name, "id": ctx.id(name + "#node"), "position": [pos[0], pos[1], 0],
            "scale": [unit, unit, unit], "components": [
                {"type": "Canvas", "id": ctx.id(name),
                 "fields": {"mode": 2, "sortingLayerName": "Game", "sortingOrder": 20,
                            "worldCamera": ctx.ref("camera")}},
                # A root rect places its canvas: its anchored position is the
                # canvas's world position.
                {"type": "UiRect", "fields": {"anchoredPosition": [pos[0], pos[1]],
                                              "sizeDelta": [100, 100]}}],
            "children": children}

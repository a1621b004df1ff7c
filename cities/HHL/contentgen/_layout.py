"""The shared city layout bound to the Yellow Crane tower's art and item
texts, and the small builders its modules share."""
import citylayout

from . import art, config
from .config import item_fields

LAYOUT = citylayout.Layout(art, item_fields)
_v = citylayout._v
DARK = (0.2, 0.2, 0.25, 1)
WHITE = [1, 1, 1, 1]


def offset(x):
    """The bubble's side (ChatOffset: 0 mid, 1 left, 2 right): towards the middle."""
    return 1 if x > 8 else 2 if x < -8 else 0


def task(ctx, slot, type_, fields=None, children=None, items=(), giver=True):
    """task_<slot>: the task component over its items, souvenir and giver."""
    f = {"achievementID": slot, "taskName": config.AT_CONFIG[slot]["atName"],
         "finishTime": config.finish_time(slot), "addTime": 180,
         "ATelements": [ctx.ref(i) for i in items], "finishElement": ctx.ref(f"souvenir_{slot}")}
    if giver:
        f["triggerEle"] = ctx.ref(f"giver_{slot}")
    f.update(fields or {})
    n = {"name": f"task_{slot}", "id": ctx.id(f"task_{slot}#node"),
         "components": [{"type": type_, "id": ctx.id(f"task_{slot}"), "fields": f}]}
    if children:
        n["children"] = children
    return n


def item(ctx, name, pos, item_name, line="", type_="AT_TaskItem", size=(0.6, 0.6), extra=None,
         sprite=None):
    fields = dict(item_fields(item_name, line), chatOffset=offset(pos[0]))
    fields.update(extra or {})
    return citylayout.element(ctx, name, type_, _v(*pos), fields, sprite or art.item(item_name),
                              size)


def opener(ctx, name, pos, sprite, size, event=None, active=True):
    """A tappable prop NAME/main/content (its ElementContent "<name>/content");
    `event` = (target name, method) the tap also calls."""
    n = citylayout.world_element(ctx, name, name, sprite, pos, size)
    content = n["children"][0]["children"][0]
    if event:
        content["components"][2]["fields"] = {
            "clickEvent": [{"target": ctx.ref(event[0]), "method": event[1]}]}
    if not active:
        content["active"] = False
    return n


def title(label, y=310, size=30):
    return citylayout.ui("title", [citylayout.text(label, size, DARK)],
                         rect=citylayout.at(0, y, 620, 56))


def text_comp(ctx, key, t, size=26, colour=DARK):
    return dict(citylayout.text(t, size, colour), id=ctx.id(key))


def skip_button(ctx, key, method="Z_BtnClick_Skip", x=250, y=-320, active=False, target=None):
    return citylayout.button("btn_Skip", citylayout.at(x, y, 180, 64), [0.93, 0.55, 0.2, 1],
                             ctx.ref(target or key), method, "看广告跳过",
                             node_id=ctx.id(key + "/skip"), active=active)

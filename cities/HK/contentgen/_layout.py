"""The shared city layout bound to Hong Kong's art and item texts, and the
small builders Hong Kong's modules share."""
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
    n = {"name": f"task_{slot}", "components": [{"type": type_, "id": ctx.id(f"task_{slot}"),
                                                  "fields": f}]}
    if children:
        n["children"] = children
    return n


def giver_and_souvenir(ctx, slot, pos):
    return [LAYOUT.giver(ctx, slot, _v(*pos)), LAYOUT.souvenir(ctx, slot, _v(*pos))]


def item(ctx, name, pos, item_name, line="", type_="AT_TaskItem", sprite=None, size=(0.6, 0.6),
         extra=None, active=True):
    """A findable thing of the scene named `name`, shown as `item_name`."""
    fields = dict(item_fields(item_name, line), chatOffset=offset(pos[0]))
    fields.update(extra or {})
    n = citylayout.element(ctx, name, type_, _v(*pos), fields, sprite or art.item(item_name), size)
    if not active:
        n["active"] = False
    return n


def prop(ctx, name, pos, sprite, size, comp=None, active=True):
    """A tappable prop: NAME/main/content, its ElementContent named
    "<name>/content"."""
    n = citylayout.world_element(ctx, name, name, sprite, pos, size, comp)
    if not active:
        n["active"] = False
    return n


def title(label, y=310):
    return citylayout.ui("title", [citylayout.text(label, 30, DARK)],
                         rect=citylayout.at(0, y, 620, 56))


def label(name, t, x, y, w, h, size=26, colour=DARK, node_id=None, active=True):
    return citylayout.ui(name, [citylayout.text(t, size, colour)],
                         rect=citylayout.at(x, y, w, h), node_id=node_id, active=active)


def text_comp(ctx, key, t, size=26, colour=DARK):
    """A text component with an id of its own (a field's target)."""
    return dict(citylayout.text(t, size, colour), id=ctx.id(key))


def skip_button(ctx, key, method="OnClickSkipButton", x=250, y=-320, active=False):
    return citylayout.button("btn_Skip", citylayout.at(x, y, 180, 64), [0.93, 0.55, 0.2, 1],
                             ctx.ref(key), method, "看广告跳过", node_id=ctx.id(key + "/skip"),
                             active=active)


def quiz_card(ctx, key, answers, y=-40, active=True):
    """A quiz panel's card (`key`/card): the group over the question
    (txt_Infos[0]) and `answers` answer buttons (main/card/answer_<k>, whose
    backgrounds are img_Infos[k] and texts txt_Infos[k + 1]); returns the
    card node and the panel's fields for it."""
    from citylayout import at, image, ui
    question = ui("question", [text_comp(ctx, f"{key}/info_0", "", 28)], rect=at(0, 150, 600, 90))
    rows = []
    for k in range(answers):
        txt = ui("Text", [text_comp(ctx, f"{key}/info_{k + 1}", "", 26)], rect=at(0, 0, 440, 70))
        rows.append(ui(f"answer_{k}", [dict(image(WHITE, True), id=ctx.id(f"{key}/answer_{k}")),
                                       {"type": "Button"}], [txt],
                       rect=at(0, 60 - 85 * k, 460, 70)))
    card = ui("card", [{"type": "UiGroup", "id": ctx.id(key + "/group"),
                        "fields": {"alpha": 0, "interactable": False}}],
              [question] + rows, rect=at(0, y, 640, 460), active=active,
              node_id=ctx.id(key + "/card"))
    fields = {"group": ctx.ref(key + "/group"),
              "txt_Infos": [ctx.ref(f"{key}/info_{k}") for k in range(answers + 1)],
              "img_Infos": [ctx.ref(f"{key}/answer_{k}") for k in range(answers)],
              "skip": ctx.ref(key + "/skip")}
    return card, fields

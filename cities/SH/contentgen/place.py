"""Shanghai's place tasks: the couple (slot 5), the signal order (6), the
answer bubbles (7), the lucky draw (8) and the two person finds (9, 10).

Taps (object names; scene roots; "X" means X/main/content):
  giver_<slot> gives the task; item_<slot>_<i> are its items; once done
  giver_<slot> holds the reward bubble and souvenir_<slot>.
  couple (slot 5): giver_5 moves the talk on: tap 1 her first line, tap 2
    his request; find item_5_0 (her next line comes), tap, find item_5_1,
    tap, find item_5_2; item_5_3 (the decoy) fails the task.
  signal order (slot 6): after the grant find item_6_0 (the radio): the
    device and the lamp show; lcp_switch brings out item_6_1..5; tap them
    in the lamp's order 2, 3, 1, 4, 5.
  answer bubbles (slot 7): after the grant each item_7_k asks; tap its
    answer jdhcb_7_<k>_<right> (the first for all three); another fails.
  lucky draw (slot 8): open item_8_i three at a time; a reveal of the
    double portrait wins; the ninth opening of a visit always does.
  persons (slots 9, 10): each found item brings out person_<slot>_<i>.
"""
import citylayout

from . import config
from . import places
from . import place_art as pa
from ._layout import LAYOUT

_v = citylayout._v
WHITE = (1, 1, 1, 1)
CLEAR = (1, 1, 1, 0)


def _issue(ctx, slot, type_, names, item_places, extra=None, item_type=None, item_extra=None):
    items = [(n, _v(*p)) for n, p in zip(names, item_places)]
    out = LAYOUT.issue_task(ctx, slot, config.AT_CONFIG[slot]["atName"], items,
                            _v(*places.giver(slot)), type_=type_, extra=extra)
    for n in out:
        name = n.get("name", "")
        if name.startswith(f"item_{slot}_"):
            comp = n["components"][0]
            if item_type:
                comp["type"] = item_type
            if item_extra:
                comp["fields"].update(item_extra(int(name.rsplit("_", 1)[1])))
    return out


def _sprite(ctx, name, sprite, pos, active=True, order=11, color=WHITE, scale=None):
    return citylayout.sprite_node(ctx, name, name, sprite, color, pos, order=order,
                                  active=active, scale=scale)


# ---- the couple (slot 5) ----------------------------------------------------------------

def couple_nodes(ctx):
    x, y = places.WOMAN
    woman = _sprite(ctx, "woman_5", pa.WOMAN, places.WOMAN, order=10)
    return _issue(ctx, 5, "AT_IssueTask_SIXGOD_SH", ["扇子", "冰淇淋", "按摩锤", "臭豆腐"],
                  places.COUPLE_ITEMS, {"chatpos2": ctx.ref("chatpos2_5")}) + [
        woman, citylayout.point(ctx, "chatpos2_5", _v(x, y + 1.1))]


# ---- the signal order (slot 6) ------------------------------------------------------------

def signal_nodes(ctx):
    names = ["收音机"] + ["音符"] * 5
    out = _issue(ctx, 6, "AT_IssueTask_LCP_SH", names, [places.RADIO] + places.SIGNALS, {
        "sprRenderer": ctx.ref("lcp_lamp"), "triggerBox": ctx.ref("lcp_switch/content"),
        "musicSPr": list(pa.SIGNALS), "CJ": ctx.ref("lcp_device")})
    for n in out:
        if n.get("name", "").startswith("item_6_") and n["name"] != "item_6_0":
            k = int(n["name"].rsplit("_", 1)[1])
            n["scale"] = [0, 0, 1]
            n["children"][0]["children"][0]["components"][0]["fields"]["sprite"] = pa.SIGNALS[k]
    switch = citylayout.world_element(ctx, "lcp_switch", "lcp_switch", pa.SWITCH, places.SWITCH,
                                      (0.8, 0.8), {"type": "IElmement", "id": ctx.id("lcp_switch")})
    return out + [_sprite(ctx, "lcp_lamp", pa.LAMP, places.LAMP, order=10),
                  _sprite(ctx, "lcp_device", pa.DEVICE, places.DEVICE, order=10), switch]


# ---- the answer bubbles (slot 7) -----------------------------------------------------------

def _answers(ctx, k):
    x, _ = places.ASKERS[k]
    out = []
    for b, dx in enumerate((-places.ANSWER_DX, places.ANSWER_DX)):
        name = f"jdhcb_7_{k}_{b}"
        node = citylayout.world_element(ctx, name, name, pa.answer_key(k, b),
                                        (x + dx, places.ANSWER_Y), (0.8, 0.55),
                                        {"type": "IElmement", "id": ctx.id(name)},
                                        color=CLEAR)
        out.append(node)
    return out


def answer_nodes(ctx):
    def fields(k):
        return {"taskDialog": pa.QUESTIONS[k], "rightBtn": pa.RIGHT[k],
                "btns": [ctx.ref(f"jdhcb_7_{k}_{b}/content") for b in range(2)]}
    out = _issue(ctx, 7, "AT_IssueTask_JDHCB_SH", ["路人"] * 3, places.ASKERS,
                 item_type="AT_TaskItem_JDHCB_SH", item_extra=fields)
    for k in range(3):
        out += _answers(ctx, k)
    return out


# ---- the lucky draw (slot 8) ----------------------------------------------------------------

def draw_nodes(ctx):
    reveals = [_sprite(ctx, f"reveal_8_{i}", pa.FIGURES[0], (x, y + places.REVEAL_DY),
                       active=False, order=12) for i, (x, y) in enumerate(places.DRAW)]
    return _issue(ctx, 8, "AT_IssueTask_HB_SH", ["盲盒"] * 9, places.DRAW, {
        "openSpr": pa.OPENED, "person": list(pa.FIGURES), "doubleperson": pa.DOUBLE,
        "sprRender": [ctx.ref(f"reveal_8_{i}") for i in range(9)]}) + reveals


# ---- the person finds (slots 9, 10) ----------------------------------------------------------

def person_nodes(ctx):
    out = []
    for slot, type_, name, item_places in [(9, "AT_IssueTask_QP_SH", "相机", places.QP_ITEMS),
                                           (10, "AT_IssueTask_DFMZ_SH", "钥匙",
                                            places.DFMZ_ITEMS)]:
        persons = [_sprite(ctx, f"person_{slot}_{i}", pa.PERSON, (x, y + places.PERSON_DY),
                           order=10) for i, (x, y) in enumerate(item_places)]
        out += _issue(ctx, slot, type_, [name] * 3, item_places, {
            "persons": [ctx.ref(f"person_{slot}_{i}") for i in range(3)]}) + persons
    return out


def note_nodes(ctx):
    return [_sprite(ctx, "note_1", pa.NOTE, places.NOTE, order=10)]


def nodes(ctx):
    return (couple_nodes(ctx) + signal_nodes(ctx) + answer_nodes(ctx) + draw_nodes(ctx)
            + person_nodes(ctx) + note_nodes(ctx))


def panel_nodes(ctx):
    return []

"""Taiwan's place tasks: the duel (slot 2), the blind countdown (4), the
swap-piece puzzle (6), the settling posters (7), the earrings (9), the
three item lists (10, 11, 12) and the pair (14).

Taps (object names; scene roots; "X" means X/main/content):
  giver_<slot> gives the task; item_<slot>_<i> are its items; once done
  giver_<slot> holds the reward bubble and souvenir_<slot>.
  duel (slot 2): after the grant tap one of item_2_0..2; a 1.5 s bubble
    tells the outcome (won with a chance of 0.5): won, king_2 comes down
    at the king's place and the task completes; lost, the task fails.
  countdown (slot 4): after the grant gyhl_start starts 16 s; gyhl_pause
    stops it: with 7 to 8 s left (8 to 9 s after the start) it wins; the
    numbers are covered from 13 s left.
  puzzle (slot 6): the pieces item_6_0..3 show once the souvenirs of slots
    7, 5, 2 and 14 were taken; giver_6 only on a load after all four.
    Swap item_6_1 with item_6_3, then item_6_2 with item_6_3 (tap one,
    then the other).
  posters (slot 7): item_7_0..3 each come down at its end place.
  earrings (slot 9): item_9_i brings out earring_9_i.
  lists (slots 10, 11, 12): the bubble counts each kind; items in the
    kinds' order (slot 12: items 0-3 rice paper, 4-7 bamboo, 8 the brush).
  pair (slot 14): item_14_0 and item_14_4 are found together.
"""
import citylayout

from . import config
from . import places
from . import place_art as pa
from ._layout import LAYOUT

_v = citylayout._v
WHITE = (1, 1, 1, 1)


def _names(slot):
    return {
        2: ["徒弟"] * 3,
        7: ["海报"] * 4,
        9: ["贝壳"] * 3,
        10: ["朗姆酒", "甘蔗", "青柠", "青柠", "苏打水", "薄荷叶", "薄荷叶"],
        11: ["扳手", "螺丝", "螺丝", "后视镜", "后视镜", "机油", "轮胎", "轮胎"],
        12: ["宣纸"] * 4 + ["竹条"] * 4 + ["毛笔"],
        14: ["筷子", "碗", "汤匙", "盘子", "筷子"],
    }.get(slot, [])


def _issue(ctx, slot, type_, item_places, extra=None, lines=None):
    names = _names(slot)
    items = [(n, _v(*p)) for n, p in zip(names, item_places)]
    out = LAYOUT.issue_task(ctx, slot, config.AT_CONFIG[slot]["atName"], items,
                            _v(*places.giver(slot)), type_=type_, extra=extra)
    for i, line in enumerate(lines or []):
        for n in out:
            if n.get("name") == f"item_{slot}_{i}":
                n["components"][0]["fields"]["chatStr"] = line
    return out


def _point(ctx, name, pos):
    return citylayout.point(ctx, name, _v(*pos))


def _sprite(ctx, name, sprite, pos, active=True, order=11, color=WHITE):
    return citylayout.sprite_node(ctx, name, name, sprite, color, pos, order=order, active=active)


# ---- the duel (slot 2) ---------------------------------------------------------------------

CHALLENGER_LINES = ["来比一场！", "我可不好惹。", "放马过来！"]


def duel_nodes(ctx):
    king = citylayout.element(ctx, "king_2", "AT_TaskItem", _v(*places.KING),
                              LAYOUT.item_fields("国王", "我是国王。"), LAYOUT.art.item("国王"),
                              (0.6, 0.6), scale=0.9, box=(0.4, 0.4))
    return _issue(ctx, 2, "AT_Task2_WWZHB_TW", places.CHALLENGERS, {
        "atTask_king": ctx.ref("king_2"), "kingPos": ctx.ref("kingPos_2"),
        "paixu": ctx.ref("task_6")}, CHALLENGER_LINES) + [
        king, _point(ctx, "kingPos_2", places.KING)]


# ---- the blind countdown (slot 4) -----------------------------------------------------------

def _button(ctx, name, pos, up, down, up_active):
    looks = [citylayout.sprite_node(ctx, name + "/up", "up", up, WHITE, order=12,
                                    active=up_active),
             citylayout.sprite_node(ctx, name + "/down", "down", down, WHITE, order=12,
                                    active=not up_active)]
    return citylayout.world_element(ctx, name, name, pa.BUTTON_BASE, pos, (0.8, 0.8),
                                    {"type": "IElmement", "id": ctx.id(name)}, extra_main=looks)


def countdown_nodes(ctx):
    x, y = places.DISPLAY
    numbers = [_sprite(ctx, f"gyhl_num_{n}", key, (x, y), active=False, order=12)
               for n, key in enumerate(pa.NUMBERS)]
    cover = _sprite(ctx, "gyhl_cover", pa.COVER, (x, y), order=13)
    light = _sprite(ctx, "gyhl_light", pa.LIGHT, (x + 0.7, y + 0.3), active=False)
    device = [_button(ctx, "gyhl_start", places.START, pa.START_UP, pa.START_DOWN, True),
              _button(ctx, "gyhl_pause", places.PAUSE, pa.PAUSE_UP, pa.PAUSE_DOWN, False),
              {"name": "gyhl_display", "children": numbers + [cover, light]}]
    return _issue(ctx, 4, "AT_Task4_GYHL_TW", [], {
        "obj_Num": [ctx.ref(f"gyhl_num_{n}") for n in range(16)],
        "ele_Start": ctx.ref("gyhl_start/content"), "ele_Pause": ctx.ref("gyhl_pause/content"),
        "obj_StartUp": ctx.ref("gyhl_start/up"), "obj_StartDown": ctx.ref("gyhl_start/down"),
        "obj_PauseUp": ctx.ref("gyhl_pause/up"), "obj_PauseDown": ctx.ref("gyhl_pause/down"),
        "obj_Mubu": ctx.ref("gyhl_cover"), "obj_Pingdao": ctx.ref("gyhl_light")}) + device


# ---- the swap-piece puzzle (slot 6) ---------------------------------------------------------

START_ORDER = [0, 1, 3, 2]  # piece p stands at place START_ORDER[p]


def puzzle_nodes(ctx):
    giver = _v(*places.giver(6))
    out = [LAYOUT.giver(ctx, 6, giver)]
    refs = []
    for p in range(4):
        name = f"item_6_{p}"
        piece = citylayout.element(ctx, name, "AT_TaskItem",
                                   _v(*places.PUZZLE[START_ORDER[p]]),
                                   LAYOUT.item_fields("拼图块"), pa.PIECES[p], (2, 2))
        piece["scale"] = [0.5, 0.5, 1]
        out.append(piece)
        refs.append(ctx.ref(name))
    out.append(LAYOUT.souvenir(ctx, 6, giver))
    out.append({"name": "task_6", "components": [{
        "type": "AT_Task6_OXJYD_TW", "id": ctx.id("task_6"),
        "fields": {"achievementID": 6, "taskName": config.AT_CONFIG[6]["atName"],
                   "finishTime": 180, "addTime": 180, "ATelements": refs,
                   "finishElement": ctx.ref("souvenir_6"), "triggerEle": ctx.ref("giver_6")}}]})
    return out


# ---- the posters, the earrings, the lists and the pair ---------------------------------------

def poster_nodes(ctx):
    points = [_point(ctx, f"poster_start_{i}", p) for i, p in enumerate(places.POSTER_START)]
    points += [_point(ctx, f"poster_end_{i}", p) for i, p in enumerate(places.POSTER_END)]
    return _issue(ctx, 7, "AT_Task7_F4HB_TW", places.POSTER_START, {
        "transStartPos": [ctx.ref(f"poster_start_{i}") for i in range(4)],
        "transEndPos": [ctx.ref(f"poster_end_{i}") for i in range(4)],
        "paixu": ctx.ref("task_6")}) + points


def earring_nodes(ctx):
    rings = [_sprite(ctx, f"earring_9_{i}", pa.EARRING, p, order=12)
             for i, p in enumerate(places.EARRINGS)]
    return _issue(ctx, 9, "AT_Task9_SGEH_TW", places.SHELLS, {
        "erhuan": [ctx.ref(f"earring_9_{i}") for i in range(3)]}) + rings


def list_nodes(ctx):
    return (_issue(ctx, 10, "AT_Task10_PCMX_TW", places.MOJITO)
            + _issue(ctx, 11, "AT_Task11_NHJC_TW", places.BIKE)
            + _issue(ctx, 12, "AT_Task12_ZDL_TW", places.LANTERN))


def pair_nodes(ctx):
    return _issue(ctx, 14, "AT_Task14_ZJYB_TW", places.PAIR, {"paixu": ctx.ref("task_6")})


def nodes(ctx):
    return (duel_nodes(ctx) + countdown_nodes(ctx) + puzzle_nodes(ctx) + poster_nodes(ctx)
            + earring_nodes(ctx) + list_nodes(ctx) + pair_nodes(ctx))


def panel_nodes(ctx):
    return []

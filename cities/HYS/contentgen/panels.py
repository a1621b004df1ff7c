"""Xinjiang: the date picker (slot 0, gameID 0), the direction judging panel
(1, gameID 1) and the lamp sequence (2).

Taps (object names; the tasks' givers, items and souvenirs are nested under
task_<slot>, the panels under the panel canvas):
  date picker: giver_0, then the calendar item_0_0 opens tc_0; in it
    main/wheel_month x7 (01 -> 08), main/wheel_day_ten x3 (01 -> 31), then
    main/btn_Yes.
    The panel closes and giver_0 holds the souvenir: tap it, then
    souvenir_0. One confirmation only: a wrong date fails the task.
    main/btn_Skip skips by ad.
  direction panel: giver_1, then the picture item_1_0 opens tc_1; in it
    main/btn_Left, btn_Right, btn_Right, btn_Left, btn_Right (each picture
    shrinks away in 0.5 s; the last one's end wins, with no pop-up), then
    giver_1 and souvenir_1. A wrong side opens the failure and retry
    pop-ups. main/btn_Skip skips by ad.
  lamps: giver_2, then the lamps item_2_4, item_2_0, item_2_2 (lit 3, 2 and
    2 s), then item_2_1, item_2_3 (1 s each) and at once the lamp stand
    item_2_5 (the check: all five must be lit); then giver_2 and souvenir_2.
    A check with a lamp out opens the failure and retry pop-ups.
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import panels_art as pa
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.25, 0.2, 0.15, 1)

DATE = {"giver": (-15, -6), "item": ("日历", (-15, -3))}
DIRECTION = {"giver": (-12.85, -6), "item": ("图片", (-11.25, -3))}
LAMPS = {"giver": (-10.7, -6), "lamps": [(-9.1, -3), (-8.3, -3), (-7.5, -3), (-6.7, -3), (-5.9, -3)],
         "check": ("灯台", (-7.5, -2.1)), "bubble": (-10.7, -4.9)}
# Month tens, month units, day tens, day units: the digits shown at the start.
WHEELS = [("wheel_month_ten", "Z_ClickMonthTen", "imaTimeMonthTen", -250, 0),
          ("wheel_month", "Z_ClickMonth", "imaTimeMonth", -130, 1),
          ("wheel_day_ten", "Z_ClickDayTen", "imaTimeDayTen", 60, 0),
          ("wheel_day", "Z_ClickDay", "imaTimeDay", 180, 1)]


def _task(ctx, slot, comp_type, giver, items, fields=None, children=()):
    """task_<slot> holding its giver, items (names and places) and souvenir."""
    kids = [LAYOUT.giver(ctx, slot, _v(*giver))]
    kids += [LAYOUT.item(ctx, slot, i, _v(*pos), item) for i, (item, pos) in enumerate(items)]
    kids.append(LAYOUT.souvenir(ctx, slot, _v(*giver)))
    return task(ctx, slot, comp_type, fields, len(items), children=kids + list(children))


def _sprite(ctx, name, sprite, pos, active=True, order=12, scale=None):
    return citylayout.sprite_node(ctx, name, name, sprite, (1, 1, 1, 1), pos, order, active,
                                  scale)


def lamp_nodes(ctx):
    items = [("油灯", pos) for pos in LAMPS["lamps"]] + [LAMPS["check"]]
    lights = [_sprite(ctx, f"lit_2_{k}", pa.LAMP_LIT, pos, active=False)
              for k, pos in enumerate(LAMPS["lamps"])]
    bubble = {"name": "bubble_2", "position": _v(*LAMPS["bubble"]), "children": [
        _sprite(ctx, "paopao_2", pa.LAMP_BUBBLE, (0, 0), order=13)]}
    bubble["children"][0]["scale"] = [0, 0, 0]  # raised (scaled in) while the game runs
    return _task(ctx, 2, "AT_IssueTask_KSTT_HYS", LAMPS["giver"], items,
                 {"lightIma": [ctx.ref(f"lit_2_{k}") for k in range(5)],
                  "paopao": ctx.ref("paopao_2"), "delayTime": [2, 1, 2, 1, 3]},
                 lights + [bubble])


def nodes(ctx):
    return [_task(ctx, 0, "AT_IssueTask_CJBBT_HYS", DATE["giver"], [DATE["item"]]),
            _task(ctx, 1, "AT_IssueTask_TSGHM_HYS", DIRECTION["giver"],
                  [DIRECTION["item"]]),
            lamp_nodes(ctx)]


# ---- panels ----------------------------------------------------------------------

def _button(ctx, key, name, method, label, x, y, w=220, h=80, colour=(0.3, 0.55, 0.35, 1),
            active=True):
    return button(name, at(x, y, w, h), list(colour), ctx.ref(key), method, label,
                  node_id=ctx.id(f"{key}/{name}"), active=active)


def date_panel(ctx):
    key = "tc_0"
    fields = {"gameID": 0, "timeSpr": list(pa.DIGITS), "aT_IssueTask_CJBBT_HYS": ctx.ref("task_0"),
              "skipBtn": ctx.ref(f"{key}/btn_Skip"), "yesBtn": ctx.ref(f"{key}/btn_Yes")}
    kids = [citylayout.title("选出日期", y=300, size=36, color=DARK, width=400),
            ui("month", [text("月", 40, DARK)], rect=at(-40, 60, 60, 60)),
            # Kept within the panel's frame (half width 340), or the screen cuts it.
            ui("day", [text("日", 40, DARK)], rect=at(270, 60, 60, 60))]
    for name, method, field, x, digit in WHEELS:
        kids.append(ui(name, [image([1, 1, 1, 1], True, pa.DIGITS[digit]),
                              {"type": "Button", "fields": {"onClick": [
                                  {"target": ctx.ref(key), "method": method}]}}],
                       rect=at(x, 60, 100, 130), node_id=ctx.id(f"{key}/{name}")))
        fields[field] = ctx.ref(f"{key}/{name}")
    kids.append(_button(ctx, key, "btn_Yes", "IsGameOver", "确定", 0, -120))
    kids.append(_button(ctx, key, "btn_Skip", "OnClickSkipButton", "看广告跳过", 0, -240,
                        colour=(0.93, 0.55, 0.2, 1)))
    return LAYOUT.panel_shell(ctx, key, "TC_Game1_CJBBT_HYS", fields, kids)


def direction_panel(ctx):
    key = "tc_1"
    n = len(pa.DIRECTIONS)
    pictures = [ui(f"picture_{i}", [image([1, 1, 1, 1], False, pa.PICTURES[i]),
                                    {"type": "TC_Game2_ImageDirection_HYS",
                                     "fields": {"direction": 0 if pa.DIRECTIONS[i] == "左" else 1}}],
                   rect=at(0, 70, 300, 300), node_id=ctx.id(f"{key}/picture_{i}"))
                for i in range(n)]
    fields = {"gameID": 1, "allIma": [ctx.ref(f"{key}/picture_{i}") for i in range(n)],
              "left": ctx.ref(f"{key}/btn_Left"), "right": ctx.ref(f"{key}/btn_Right"),
              "skipButton": ctx.ref(f"{key}/btn_Skip"),
              "aT_IssueTask_TSGHM_HYS": ctx.ref("task_1")}
    # The first picture is drawn last, on top of the stack.
    kids = [citylayout.title("看图选方向", y=300, size=36, color=DARK, width=400)]
    kids += list(reversed(pictures))
    kids += [_button(ctx, key, "btn_Left", "ClickLeft", "左", -170, -150, 180),
             _button(ctx, key, "btn_Right", "ClickRight", "右", 170, -150, 180),
             _button(ctx, key, "btn_Skip", "OnClickSkipButton", "看广告跳过", 0, -260,
                     colour=(0.93, 0.55, 0.2, 1), active=False)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game2_TSGHM_HYS", fields, kids)


def panel_nodes(ctx):
    return [date_panel(ctx), direction_panel(ctx)]

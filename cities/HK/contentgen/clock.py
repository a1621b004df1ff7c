"""Hong Kong's scene clock (DayAndNightControl_HK "clock"): a visit starts at
06:50:00 and runs a game minute each real second; the night (21:00:00 to
05:59:59) lays the shade "HK_NightShade" over the scene. Its debug overlay
(Canvas_Clock/overlay: the time, the step and the +1 / -1 buttons in the
top right corner) is off."""
import citylayout
from citylayout import button, text, ui

from . import props_art as pa

START = 6 * 3600 + 50 * 60
# The shade covers the camera's boundary: no view shows past it.
SHADE_SCALE = (44, 30)


def _corner(x, y, w=50, h=50):
    """A rect hung from the top-right corner, (x, y) from that corner to its
    top-left, as the overlay's places are given."""
    return {"anchorMin": [1, 1], "anchorMax": [1, 1],
            "anchoredPosition": [x + w / 2, -(y + h / 2)], "sizeDelta": [w, h]}


def nodes(ctx):
    shade = citylayout.sprite_node(ctx, "night_shade", "HK_NightShade", pa.NIGHT,
                                   (1, 1, 1, 0), (0, 0), order=60)
    shade["scale"] = [SHADE_SCALE[0], SHADE_SCALE[1], 1]
    shade["components"][0]["id"] = ctx.id("night_shade/sr")
    overlay = ui("overlay", None, [
        ui("txt_Time", [dict(text("0:0:0", 20), id=ctx.id("clock/time"))], rect=_corner(-100, 90)),
        ui("txt_Step", [dict(text("1", 20), id=ctx.id("clock/step"))], rect=_corner(-30, 90)),
        button("btn_Add", _corner(-100, 40), [0.3, 0.6, 0.3, 1], ctx.ref("clock"), "Z_AddStep",
               "+1"),
        button("btn_Sub", _corner(-50, 40), [0.6, 0.3, 0.3, 1], ctx.ref("clock"), "Z_SubStep",
               "-1"),
    ], active=False, node_id=ctx.id("clock/overlay"))
    canvas = {"name": "Canvas_Clock", "components": [
        {"type": "Canvas", "fields": {"mode": 1, "sortingLayerName": "Game", "sortingOrder": 350,
                                      "worldCamera": ctx.ref("camera")}},
        citylayout.rect_full()], "children": [overlay]}
    clock = {"name": "DayNightClock", "components": [
        {"type": "DayAndNightControl_HK", "id": ctx.id("clock"), "fields": {
            "nowTime": START, "preFrameAddCount": 1, "dayMorning": 6, "dayNight": 20,
            "isOGUI": False, "sp_Night": ctx.ref("night_shade/sr"),
            "overlay": ctx.ref("clock/overlay"), "txt_Time": ctx.ref("clock/time"),
            "txt_Step": ctx.ref("clock/step")}}]}
    return [shade, clock, canvas]


def panel_nodes(ctx):
    return []

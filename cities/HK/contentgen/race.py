"""Hong Kong's search with a camera flight and the six-tap race (slot 2,
AT02_AZDMJ_HK; panel tc_3, TC3_AT2_HK, gameID 3).

Tap guide: giver_2 (-10.71, -6) gives the task; find item_2_0 (-15, 1),
item_2_1 (-13, 2.2), item_2_2 (-11, 1) and, only at night, item_2_3
(-9.2, 2.2). The last find zooms the camera in and flies it to the film set
(-12, 4): azhu_2 shows, speaks, and tc_3 opens. After the countdown tap
main/targets/target_0 .. target_5 in that order before the bar
(main/bar) runs out (4.5 s): the success pop-up, the panel closes and
giver_2 holds the souvenir; azhu_2 then says she lost. A target out of
order or the bar's end loses, with a retry. main/btn_Skip skips by ad.
"""
import citylayout
from citylayout import WHITE, _v, at, image, skip_button, ui

from . import props_art as pa
from ._layout import LAYOUT, task

GIVER_AT = (-10.71, -6)
ITEMS = [("摄像机", (-15, 1.0)), ("场记板", (-13, 2.2)), ("剧照", (-11, 1.0)),
         ("霓虹灯牌", (-9.2, 2.2))]
FIGURE_AT = (-12, 5.3)
CAMERA_GOAL = (-12, 4.0)
KEY = "tc_3"
# The targets' places in the panel (pixels from its body's centre), in their order.
TARGETS = [(-220, 120), (40, 190), (230, 60), (-80, -20), (160, -150), (-200, -160)]


def nodes(ctx):
    items = [LAYOUT.find_item(ctx, f"item_2_{i}", pos, name) for i, (name, pos) in enumerate(ITEMS)]
    figure = LAYOUT.find_item(ctx, "azhu_2", FIGURE_AT, "阿珠", line="……", size=(0.9, 1.4),
                              active=False)
    goal = {"name": "azhu_2_camera", "id": ctx.id("azhu_2_camera"), "position": _v(*CAMERA_GOAL)}
    t = task(ctx, 2, "AT02_AZDMJ_HK", {"transTarget": ctx.ref("azhu_2_camera"),
                                       "task_Azhu": ctx.ref("azhu_2")}, items=len(ITEMS))
    return LAYOUT.giver_and_souvenir(ctx, 2, GIVER_AT) + items + [figure, goal, t]


def panel_nodes(ctx):
    targets = []
    for k, (x, y) in enumerate(TARGETS):
        num = ui("Text", [citylayout.text(str(k + 1), 34)], rect=at(0, 0, 90, 90))
        targets.append(ui(f"target_{k}", [dict(image(WHITE, True, pa.TARGET),
                                               id=ctx.id(f"{KEY}/target_{k}")),
                                          {"type": "Button"}], [num], rect=at(x, y, 90, 90)))
    bar = ui("bar", [dict(image([0.3, 0.75, 0.35, 1], sprite=pa.BAR,
                                extra={"type": 3, "fillMethod": 0, "fillAmount": 1}),
                          id=ctx.id(KEY + "/bar"))], rect=at(0, 260, 560, 28))
    area = ui("targets", [{"type": "UiGroup", "id": ctx.id(KEY + "/group"),
                           "fields": {"alpha": 0}}], targets)
    kids = [citylayout.ui("title", [citylayout.text("按1到6的顺序快速点击", 30,
                                                   (0.2, 0.2, 0.25, 1))],
                          rect=at(0, 310, 620, 56)),
            bar, area, skip_button(ctx, KEY, "Z_BtnClick_Skip", x=0, y=-290)]
    return [LAYOUT.panel_shell(ctx, KEY, "TC3_AT2_HK", {
        "gameID": 3, "img_Qiangs": [ctx.ref(f"{KEY}/target_{k}") for k in range(len(TARGETS))],
        "img_Progress": ctx.ref(KEY + "/bar"), "group_Buttom": ctx.ref(KEY + "/group"),
        "skip": ctx.ref(KEY + "/skip"), "task": ctx.ref("task_2")}, kids)]

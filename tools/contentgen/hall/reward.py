"""A city's reward box window: the gold, stamina and staff rows (each shown
only when the city's row pays some), the claim button and the hidden coin
effect."""
import scenegen  # noqa: F401  (the windows' ids come from the builder's context)

from guidegen.targets import with_target

from . import art, windows
from .ui import WHITE, image, label, node, rect

SIZE = (580, 640)
ROWS = (("gold", "金币", "Gold", [1, 0.82, 0.2, 1]),
        ("sp", "体力", "Stamina", [0.45, 0.8, 0.4, 1]),
        ("staff", "临时工", "Staff", [0.35, 0.65, 0.9, 1]))


def _row(i, key, caption, colour, ctx):
    return node(f"obj_{key}", [rect((0, 150 - i * 110), (460, 90)), image([1, 1, 1, 0.6])], [
        node("img_Icon", [rect((-170, 0), (70, 70)), image(colour)]),
        label("txt_Name", caption, (-50, 0), (140, 60), 28),
        label("txt_Value", "+0", (120, 0), (180, 60), 32, cid=ctx.id(key + "_value")),
    ], nid=ctx.id(key))


def _body(ctx):
    rows = [_row(i, key, caption, colour, ctx)
            for i, (key, caption, _, colour) in enumerate(ROWS)]
    return rows + [
        with_target(node("btn_GetReward", [rect((0, -210), (260, 90)),
                                           image(windows.CONFIRM, raycast=True),
                                           {"type": "Button", "id": ctx.id("claim")}],
                         [label("txt", "领取", (0, 0), (240, 80), 34, WHITE)]),
                    1222),  # BOX_GET_OK
        node("eff_Gold", [rect((0, 0), (120, 120)), image(sprite=art.icon("Gold"))],
             nid=ctx.id("effect"), active=False),
    ]


def _fields(ctx):
    return {
        "_getRewardButton": ctx.ref("claim"),
        "_goldVlaueText": ctx.ref("gold_value"), "_spValueText": ctx.ref("sp_value"),
        "_recuritmentText": ctx.ref("staff_value"),
        "_goldObj": ctx.ref("gold"), "_spObj": ctx.ref("sp"), "_recutitementObj": ctx.ref("staff"),
        "_goldEffect": ctx.ref("effect"),
    }


def template():
    """(key, text) of the reward box window."""
    return windows.window("GetRewardWindow", "领取奖励", windows.NORMAL, SIZE, _body, _fields)

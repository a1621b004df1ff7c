"""The pictures of Hebei's panels (panels.py): the openers in the place, the
restaurant's dishes, table and customers, the hotel's guests and safe, the
keypad's keys, the swap grid's tiles and frame, the rooms and their spots."""
import placeholders as ph

RESTAURANT, HOTEL, ROOMS, GRID = "HB_FanDian", "HB_JiuDian", "HB_KeFang", "HB_QiPan"

DISHES = ["驴肉火烧", "烧饼", "饺子", "扒鸡", "糖葫芦", "八宝粥", "豆腐脑", "饸饹面"]
DISH = [f"HB_Cai_{k}" for k in range(len(DISHES))]
TABLE, BUBBLE = "HB_CanZhuo", "HB_PaoPao"
CUSTOMERS = [f"HB_GuKe_{c}" for c in range(5)]
HOST = "HB_LaoBanNiang"

GUESTS = [f"HB_KeRen_{g}" for g in range(4)]
GUEST_NAMES = ["一号客人", "二号客人", "三号客人", "四号客人"]
SAFE = "HB_BaoXianXiang"

KEY_LABELS = [str(d) for d in range(10)] + ["."]
KEYS = [f"HB_Jian_{k}" for k in range(len(KEY_LABELS))]

TILE_COLOURS = [("红", (214, 48, 49)), ("绿", (30, 150, 70)), ("蓝", (30, 90, 200))]
TILE_SHAPES = [("圆", 0), ("菱", 2), ("星", 4)]  # shapes of the product pictures
TILES = [[f"HB_Kuai_{r}_{c}" for c in range(3)] for r in range(3)]
FRAME = "HB_XuanKuang"

ROOM_NAMES = ["客厅", "卧室", "厨房"]
ROOM_BACK = [f"HB_FangJian_{r}" for r in range(3)]
STAIN = "HB_WuZi"
MESS = [f"HB_LuanWu_{k}" for k in range(11)]
TIDY = [f"HB_ZhengQi_{k}" for k in range(11)]


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("prop", RESTAURANT, "饭店", (120, 120), shape="tower", colour=(190, 70, 50)),
        P("prop", HOTEL, "酒店", (120, 120), shape="box", colour=(90, 110, 170)),
        P("prop", ROOMS, "客房", (120, 120), shape="arch", colour=(150, 120, 80)),
        P("prop", GRID, "棋盘", (120, 120), shape="wall", colour=(120, 150, 120)),
        P("prop", TABLE, "餐桌", (320, 120), colour=(160, 110, 60)),
        P("plain", BUBBLE, None, (80, 80)),
        P("giver", HOST, "老板娘", (90, 130), index=30),
        P("prop", SAFE, "保险箱", (100, 90), shape="box", colour=(110, 110, 120)),
        P("ring", FRAME, None, (160, 160)),
        P("disc", STAIN, "污渍", (70, 70), colour=(120, 90, 50)),
    ]
    out += [P("product", key, name, (90, 90), index=k) for k, (key, name) in
            enumerate(zip(DISH, DISHES))]
    out += [P("giver", key, "顾客", (90, 120), index=10 + c) for c, key in enumerate(CUSTOMERS)]
    out += [P("giver", key, name, (90, 130), index=40 + g)
            for g, (key, name) in enumerate(zip(GUESTS, GUEST_NAMES))]
    out += [P("label", key, label, (80, 80), colour=(245, 240, 225))
            for key, label in zip(KEYS, KEY_LABELS)]
    for r, (colour_name, colour) in enumerate(TILE_COLOURS):
        for c, (shape_name, shape_index) in enumerate(TILE_SHAPES):
            out.append(P("product", TILES[r][c], colour_name + shape_name, (130, 130),
                         index=shape_index, colour=colour))
    out += [P("panel", key, None, (320, 210), colour=(235, 225, 205))
            for key in ROOM_BACK]
    out += [P("prop", key, "乱", (80, 80), shape="box", colour=(150, 110, 90)) for key in MESS]
    out += [P("label", key, "净", (80, 80), colour=(200, 230, 240)) for key in TIDY]
    return out

"""The pictures of Chongqing's street (street.py): the queue at the noodle
stall and its people, the delivery man's bubble, basket and route, and the
phone keypad."""
import placeholders as ph

QUEUE = "CQ_DuiWu"
STALL = "CQ_MianGuan"
BUBBLE = "CQ_DianHuaPaoPao"
BASKET, BASKET_FULL, BASKET_EMPTY = "CQ_LanZi", "CQ_WaiMai", "CQ_KongLanZi"
COURIER_CALLED = "CQ_WaiMaiYuanB"
ROUTE = "CQ_LuXian"
PHONE = "CQ_ShouJi"
STAR, SCREEN = "CQ_XingHao", "CQ_PingMu"
CALL_IDLE, CALL_READY = "CQ_BoHao", "CQ_BoHaoLiang"
DELETE = "CQ_ShanChu"
PERSON_SIZE = (40, 90)


def person(i):
    return f"CQ_PaiDui_{i}"


def arrival(a):
    return f"CQ_ChaDui_{a}"


def digit(d):
    return f"CQ_ShuZi_{d}"


def key(d):
    return f"CQ_AnJian_{d}"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("prop", QUEUE, "排队", (160, 100), shape="wall", colour=(180, 150, 110)),
           P("prop", STALL, "面馆", (600, 160), shape="tent", colour=(200, 90, 60)),
           P("label", BUBBLE, "打电话", (120, 80), colour=(250, 250, 240)),
           P("prop", BASKET, "篮子", (70, 60), shape="box", colour=(170, 130, 70)),
           P("prop", BASKET_FULL, "外卖", (70, 60), shape="box", colour=(220, 150, 60)),
           P("prop", BASKET_EMPTY, "空篮", (70, 60), shape="box", colour=(150, 120, 90)),
           P("giver", COURIER_CALLED, "送外卖", (100, 160), index=2),
           P("disc", ROUTE, None, (16, 16), colour=(250, 230, 80)),
           P("prop", PHONE, "手机", (360, 560), shape="box", colour=(60, 70, 90)),
           P("label", STAR, "*", (50, 70), colour=(230, 230, 230)),
           P("label", SCREEN, None, (300, 90), colour=(200, 230, 210)),
           P("label", CALL_IDLE, "拨号", (90, 80), colour=(150, 170, 150)),
           P("label", CALL_READY, "拨号", (90, 80), colour=(60, 200, 80)),
           P("label", DELETE, "删除", (90, 80), colour=(220, 140, 120))]
    out += [P("giver", person(i), f"{i + 1}号", PERSON_SIZE, index=i) for i in range(11)]
    out += [P("giver", arrival(a), "路人", PERSON_SIZE, index=11 + a) for a in range(7)]
    out += [P("label", digit(d), str(d), (50, 70), colour=(240, 240, 240)) for d in range(10)]
    out += [P("label", key(d), str(d), (90, 80), colour=(230, 225, 210)) for d in range(10)]
    return out

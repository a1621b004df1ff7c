"""The order board: the gold, the warehouse gauge, the good finger with its
info panel, the gauge of deliverable orders, the recycling list of order
cells (one per slot; the cell template waits under an inactive holder),
deliver-all with its red dot and refresh-all with its TV badge, the blocker
that keeps taps out while the board moves, the coin pool and the gold claim
window inside it."""
import scenegen  # noqa: F401  (the windows' ids come from the builder's context)

from guidegen.targets import with_target

from . import windows
from .ui import (INK, WHITE, button, comp, filled, full_rect, image, label, node, rect, text)

SIZE = (720, 1240)
LIST = (680, 820)
CELL = (660, 210)
SLOTS = 4  # goods per cell: the most an order row asks for is 3
SLOT = (100, 120)
TRACK = [0.8, 0.75, 0.65, 1]
FILL = [0.95, 0.65, 0.2, 1]
GREEN = [0.3, 0.65, 0.3, 1]
RED = [0.9, 0.2, 0.15, 1]
CELL_BG = [0.93, 0.86, 0.72, 1]
DONE_BG = [0.8, 0.92, 0.7, 1]
COIN = [1, 0.82, 0.2, 1]
TV = [1, 0.9, 0.4, 1]
BUBBLE = [1, 1, 1, 0.95]


def _slot(c, i, ctx):
    k = f"{c}_s{i}"
    return node(f"WantItem_{i}", [
        rect((0, 0), SLOT), image([1, 1, 1, 0.5], raycast=True), comp("Button", ctx.id(k + "_btn")),
        comp("OrderWantItem", ctx.id(k), _sourceImg=ctx.ref(k + "_img"),
             _selectImg=ctx.ref(k + "_select"), _schedule=ctx.ref(k + "_sche"),
             _NicerOutline=ctx.ref(k + "_sche"), _clickButton=ctx.ref(k + "_btn"),
             _introductionInfo=ctx.ref(k + "_info"), _introductionTrna=ctx.ref(k + "_bubble"),
             _Horizontal=ctx.ref(f"{c}_row"))], [
        node("img_Select", [rect((0, 0), (SLOT[0] + 8, SLOT[1] + 8)),
                            image([0.95, 0.6, 0.1, 0.55], cid=ctx.id(k + "_select"))]),
        node("img_Wood", [rect((0, 12), (84, 84)), image(cid=ctx.id(k + "_img"))]),
        node("txt_Schedule", [rect((0, -46), (100, 30)),
                              text("", 24, WHITE, ctx.id(k + "_sche"))]),
        node("bubble", [rect((0, 120), (260, 90)), image(BUBBLE)], [
            node("txt_Info", [rect((0, 0), (250, 84)), text("", 22, INK, ctx.id(k + "_info"))])],
             nid=ctx.id(k + "_bubble")),
    ])


def _cell(ctx):
    """The cell template. Its first child "Row" is what the list's
    animations move; the cell itself keeps its slot."""
    c = "cell"
    p = f"{c}_"
    row = node("Row", [rect((0, 0), CELL)], [
        node("img_UnCompletedBg", [full_rect(), image(CELL_BG)], nid=ctx.id(p + "bg_un")),
        node("img_CompletedBg", [full_rect(), image(DONE_BG)], nid=ctx.id(p + "bg_done"),
             active=False),
        node("img_CityBg", [rect((-250, 30), (120, 120)), image(cid=ctx.id(p + "citybg"))]),
        node("img_Head", [rect((-250, 30), (110, 110)), image(cid=ctx.id(p + "head"))]),
        node("txt_City", [rect((-250, -60), (170, 34)), text("", 20, INK, ctx.id(p + "city"))]),
        node("img_Mix", [rect((-250, -60), (120, 34)), image([0.55, 0.4, 0.75, 1])],
             [label("txt", "混合订单", (0, 0), (120, 34), 20, WHITE)], nid=ctx.id(p + "mix")),
        node("Wants", [rect((0, 10), (SLOTS * (SLOT[0] + 10), SLOT[1])),
                       comp("RowLayout", ctx.id(f"{c}_row"), spacing=10, childAlignment=4)],
             [_slot(c, i, ctx) for i in range(SLOTS)]),
        node("txt_Reward", [rect((240, 50), (150, 44)), text("", 30, INK, ctx.id(p + "fee"))]),
        node("obj_Complete", [rect((240, -40), (150, 70))], [
            button("btn_Complete", "交付", (0, 0), (150, 70), windows.CONFIRM, ctx,
                   p + "complete")], nid=ctx.id(p + "done"), active=False),
        node("obj_UnComplete", [rect((240, -40), (150, 70))], [
            # HALL_ORDER_GO: the first cell made holds it.
            with_target(button("btn_Goto", "去采购", (0, 0), (150, 70), windows.CANCEL, ctx,
                               p + "goto"), 1202)],
             nid=ctx.id(p + "undone")),
        node("img_RedPoint", [rect((310, 90), (26, 26)), image(RED, cid=ctx.id(p + "dot"))],
             active=False),
        node("img_New", [rect((-300, 90), (60, 30)), image(RED, cid=ctx.id(p + "new"))],
             [label("txt", "新", (0, 0), (60, 30), 20, WHITE)]),
    ])
    fields = {
        "_WantItems": [ctx.ref(f"{c}_s{i}") for i in range(SLOTS)],
        "_rewardValue": ctx.ref(p + "fee"), "_redPoint": ctx.ref(p + "dot"),
        "_isNew": ctx.ref(p + "new"), "_uncompletedBg": ctx.ref(p + "bg_un"),
        "_completedBg": ctx.ref(p + "bg_done"), "_nuCompleteObj": ctx.ref(p + "undone"),
        "_completeObj": ctx.ref(p + "done"), "_completeButton": ctx.ref(p + "complete"),
        "_unCompleteButton": ctx.ref(p + "goto"), "_headImage": ctx.ref(p + "head"),
        "_orderInfoSingle": ctx.ref(p + "city"), "_orderInfoMix": ctx.ref(p + "mix"),
        "_orderTypeCityBg": ctx.ref(p + "citybg"),
    }
    # Anchored at the top of the content, as the list lays cells downward.
    return node("OrderItem", [rect((0, 0), CELL, (0.5, 1), (0.5, 1)),
                              comp("OrderWindowItem", ctx.id(c), **fields)], [row],
                nid=ctx.id("cell#node"))


def _list(ctx):
    content = node("Content", [rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1),
                                    cid=ctx.id("content"))])
    return with_target(node("OrderList", [
        rect((0, -60), LIST, cid=ctx.id("viewport")), image([1, 1, 1, 0.25], raycast=True),
        comp("RectClip"),
        comp("ScrollView", ctx.id("scroll"), content=ctx.ref("content"),
             viewport=ctx.ref("viewport"), horizontal=False, vertical=True, movement=1),
        comp("ScrollViewResue", ctx.id("list"), ScrollDirection=0, _initialOffset=10)],
        [content]), 1225)


def _finger(ctx):
    """The good finger: progress and a button that opens its info panel."""
    return node("GoodFinger", [
        rect((-200, 450), (260, 90)),
        comp("OrderGoodFingerService", ctx.id("finger"), _slider=ctx.ref("finger_fill"),
             _ratio=ctx.ref("finger_ratio"), _clickFingerButton=ctx.ref("finger_btn"),
             _goodFingerAni=ctx.ref("finger_ani")),
        comp("OrderGoodFingerAni", ctx.id("finger_ani"), _fingerInfoTran=ctx.ref("finger_info"),
             _smallFingerTran=ctx.ref("finger_thumb"),
             _AddFingerParticleSystem=ctx.ref("finger_particles"))], [
        button("btn_Finger", "", (-95, 0), (70, 70), [1, 0.85, 0.5, 1], ctx, "finger_btn",
               children=[node("img_Thumb", [rect((0, 0.7), (50, 50)), image(GREEN)],
                              nid=ctx.id("finger_thumb"))]),
        node("img_SliderBg", [rect((40, 10), (180, 24)), image(TRACK)], [
            node("img_Slider", [full_rect(), filled(FILL, ctx.id("finger_fill"))])]),
        node("txt_Ratio", [rect((40, -24), (180, 30)), text("", 22, INK, ctx.id("finger_ratio"))]),
        node("particles", [rect((-95, 0), (10, 10)),
                           comp("ParticleSystem", ctx.id("finger_particles"), playOnAwake=False,
                                loop=False)]),
        node("img_FingerInfo", [rect((60, -100), (300, 110)), image([1, 1, 1, 0.95])],
             [label("txt", "好评越多，订单栏位越多！", (0, 0), (280, 100), 22)],
             nid=ctx.id("finger_info")) | {"scale": [0, 1, 0]},
    ])


def _warehouse(ctx):
    return node("WareHourseShow", [
        rect((170, 450), (300, 80)),
        comp("OrderWareHourseShow", ctx.id("ware"), _slider=ctx.ref("ware_fill"),
             _sliderinfo=ctx.ref("ware_info"), _fullSlider=ctx.ref("ware_full"))], [
        node("txt_Info", [rect((0, 18), (300, 30)), text("", 22, INK, ctx.id("ware_info"))]),
        node("img_SliderBg", [rect((0, -16), (280, 22)), image(TRACK)], [
            node("img_Slider", [full_rect(), filled(FILL, ctx.id("ware_fill"))]),
            node("img_Full", [rect((150, 0), (50, 26)), image(RED)],
                 [label("txt", "已满", (0, 0), (50, 26), 18, WHITE)], nid=ctx.id("ware_full"),
                 active=False)]),
    ])


def _coins(ctx):
    coin = node("Coin", [rect((0, 0), (10, 10)), comp("OrderGoldEffectItem", ctx.id("coin"),
                                                       _mainObj=ctx.ref("coin_img"))], [
        node("img_Coin", [rect((0, 0), (44, 44)), image(COIN)], nid=ctx.id("coin_img"),
             active=False)])
    return node("GoldEffectPool", [
        full_rect(), comp("OrderGoldEffectPool", ctx.id("coins"), _goldEffectObj=ctx.ref("coin"),
                          _usingTrna=ctx.ref("coins_using"), _unUsingTran=ctx.ref("coins_idle"))],
        [node("Using", [full_rect()], nid=ctx.id("coins_using")),
         node("Idle", [full_rect()], [coin], nid=ctx.id("coins_idle"))])


def _claim(ctx):
    p = "claim#"
    body = [
        label("txt_OrderCount", "", (0, 120), (480, 44), 30, cid=ctx.id(p + "count")),
        button("btn_Normal", "领取", (-130, -60), (220, 90), windows.CANCEL, ctx, p + "normal",
               children=[label("txt_Gold", "", (0, -70), (220, 40), 26, cid=ctx.id(p + "gold1"))]),
        with_target(button("btn_Double", "双倍领取", (130, -60), (220, 90), windows.CONFIRM, ctx,
               p + "double",
               children=[label("txt_Gold", "", (0, -70), (220, 40), 26, cid=ctx.id(p + "gold2")),
                         node("img_TV", [rect((-95, 35), (44, 44)), image(TV)],
                              nid=ctx.id(p + "tv"))]), 1204),  # HALL_ORDER_DOUBLEGET
    ]
    fields = {
        "_normalGoldValue": ctx.ref(p + "gold1"), "_doubleGoldVlaue": ctx.ref(p + "gold2"),
        "_normalButton": ctx.ref(p + "normal"), "_doubleButton": ctx.ref(p + "double"),
        "_adTvImage": ctx.ref(p + "tv"), "_ordercountText": ctx.ref(p + "count"),
    }
    win = windows.window_node("OrderGetGoldWindow", "领取报酬", windows.TOP, (580, 420), body,
                              fields, ctx=ctx, prefix=p)
    win["scale"] = [0, 0.01, 0]  # a window starts hidden; the factory hides only its own
    return win


def _body(ctx):
    return [
        label("txt_Gold", "", (220, 530), (220, 40), 28, cid=ctx.id("gold")),
        _finger(ctx),
        _warehouse(ctx),
        label("txt_Slider", "", (200, 385), (200, 32), 24, cid=ctx.id("slider_info")),
        node("img_SliderBg", [rect((-90, 385), (340, 26)), image(TRACK)], [
            node("img_Slider", [full_rect(), filled(GREEN, ctx.id("slider"))])]),
        _list(ctx),
        with_target(button("btn_GetAllOrders", "一键交付", (-150, -540), (240, 80), windows.CONFIRM,
                           ctx, "all", children=[node("img_RedPoint", [rect((110, 35), (26, 26)),
                                                                      image(RED)],
                                                      nid=ctx.id("all_dot"), active=False)]),
                    1203),  # HALL_ORDER_ALLSUBMIT
        button("btn_AddOrders", "刷新订单", (150, -540), (240, 80), windows.CANCEL, ctx,
               "refresh", children=[node("img_TV", [rect((-100, 0), (40, 40)), image(TV)])]),
        # Inactive, so the template's own parts (its guide target) never start.
        node("Templates", [rect((0, 0), (0, 0))], [_cell(ctx)], active=False),
        _coins(ctx),
        node("Blocker", [full_rect(), image([0, 0, 0, 0], raycast=True)], nid=ctx.id("blocker"),
             active=False),
        _claim(ctx),
    ]


def _fields(ctx):
    return {
        "_scrollViewResue": ctx.ref("list"), "_orderItemObj": ctx.ref("cell#node"),
        "_btnGetAllOrders": ctx.ref("all"), "_btnAddOrders": ctx.ref("refresh"),
        "_CanvasGroup": ctx.ref("blocker"), "_sliderInfo": ctx.ref("slider_info"),
        "_fakeSlider": ctx.ref("slider"), "_goldValue": ctx.ref("gold"),
        "_GoldEffectPool": ctx.ref("coins"), "_GetGoldWindow": ctx.ref("claim#window"),
        "_redpoint": ctx.ref("all_dot"), "_GoodFingerService": ctx.ref("finger"),
        "_WareHourseShow": ctx.ref("ware"), "_singleMaxCount": 2,
    }


def template():
    """(key, text) of the order board."""
    return windows.window("OrderWindow", "订单", windows.NORMAL, SIZE, _body, _fields,
                          back_target=1205)  # HALL_ORDER_CLOSE

"""City purchasing: the window with a row per unlocked city and the
warehouse's fill, its staff window (the recruited staff, three slots with
their figures), its receipt window (one row of eight goods per city) and
its overflow window (the goods that did not fit), and the templates of
rows, staff entries and the sixteen staff figures."""
import scenegen

from guidegen.targets import with_target

from . import art, windows
from .ui import INK, WHITE, button, comp, filled, full_rect, image, label, node, rect, text

ROW_KEY = "HallRoom_PurchasingCity"
RECEIPT_ROW_KEY = "HallRoom_ReceiptCity"
REMAINING_KEY = "HallRoom_RemainingItem"
STAFF_KEY = "HallRoom_StaffItem"
ROW = (600, 210)
RECEIPT_ROW = (560, 140)
GOODS_A_CITY = 8
SLOTS = 3
MAX_STAFF = 3
UPPER_CENTRE = 1

# Outline colours of a row: idle, purchasing, done.
STATE_COLOURS = [[0.3, 0.5, 0.75, 1], [0.95, 0.65, 0.2, 1], [0.25, 0.6, 0.35, 1]]
ROW_BG = [0.96, 0.91, 0.82, 1]
DONE_BG = [0.85, 0.95, 0.8, 1]
TRACK = [0.8, 0.75, 0.65, 1]
FILL = [0.95, 0.65, 0.2, 1]
RED = [0.9, 0.15, 0.15, 1]
TV = [1, 0.9, 0.4, 1]
CELL = [0.9, 0.86, 0.78, 1]
# The sixteen staff looks: shirt colours.
LOOKS = [[0.85, 0.3, 0.3, 1], [0.3, 0.5, 0.85, 1], [0.95, 0.75, 0.2, 1], [0.3, 0.7, 0.4, 1],
         [0.6, 0.35, 0.75, 1], [0.95, 0.55, 0.2, 1], [0.2, 0.65, 0.7, 1], [0.9, 0.4, 0.65, 1],
         [0.55, 0.4, 0.25, 1], [0.6, 0.8, 0.25, 1], [0.45, 0.7, 0.95, 1], [0.35, 0.35, 0.45, 1],
         [0.75, 0.55, 0.45, 1], [0.4, 0.55, 0.35, 1], [0.8, 0.7, 0.9, 1], [0.95, 0.85, 0.6, 1]]


def figure_key(look):
    return f"HallRoom_StaffFigure_{look}"


def _tv(ctx, key):
    return node("img_TV", [rect((-60, 0), (34, 34)), image(TV)],
                [label("txt", "TV", (0, 0), (34, 34), 14, INK)], nid=ctx.id(key))


def city_row():
    """(key, text) of one city's row."""
    ctx = scenegen.Ctx()
    w, h = ROW
    goods = [node(f"item_{i}", [rect((-150 + 52 * i, -10), (46, 46)), image(CELL),
                                comp("PuschasingShowItem", ctx.id(f"good{i}"),
                                     _sourcesImg=ctx.ref(f"good{i}_img"))],
                  [node("img", [full_rect(), image(cid=ctx.id(f"good{i}_img"))], active=False)])
             for i in range(GOODS_A_CITY)]
    buttons = [
        # HALL_DAIGOU_BUTTON: rows are made per city, the first row holds it.
        with_target(button("btn_Start", "派遣", (220, -20), (130, 60), windows.CONFIRM, ctx,
                           "start"), 1213),
        button("btn_Speed", "加速", (220, -20), (130, 60), windows.CANCEL, ctx, "speed",
               children=[_tv(ctx, "tv")]),
        button("btn_Receive", "收取", (220, -20), (130, 60), STATE_COLOURS[2], ctx, "receive"),
    ]
    root = node("PurchasingCity", [
        rect((0, 0), ROW),
        comp("PurchasingCityModule", ctx.id("row"), _titleName=ctx.ref("title"),
             _purchasingCityBg=ctx.ref("bg"), _infomationText=ctx.ref("info"),
             _timeTex=ctx.ref("time"),
             _clickButtons=[ctx.ref("start"), ctx.ref("speed"), ctx.ref("receive")],
             _redPoint=ctx.ref("dot"), _adTvImage=ctx.ref("tv"),
             _unCompletedBg=ctx.ref("uncompleted"), _completedBg=ctx.ref("completed"),
             _NicerOutline=ctx.ref("outline"), _colors=STATE_COLOURS,
             _showItems=[ctx.ref(f"good{i}") for i in range(GOODS_A_CITY)])], [
        node("img_Outline", [rect((0, 0), (w + 8, h + 8)), image(STATE_COLOURS[0],
                                                                 cid=ctx.id("outline"))]),
        node("img_UnCompleted", [full_rect(), image(ROW_BG)], nid=ctx.id("uncompleted")),
        node("img_Completed", [full_rect(), image(DONE_BG)], nid=ctx.id("completed"),
             active=False),
        node("img_City", [rect((-215, 40), (150, 85)), image(cid=ctx.id("bg"))]),
        label("txt_Title", "", (40, 70), (300, 44), 30, cid=ctx.id("title")),
        label("txt_Info", "", (40, 30), (340, 34), 22, cid=ctx.id("info")),
        *goods,
        label("txt_Time", "", (40, -70), (340, 36), 24, cid=ctx.id("time")),
        *buttons,
        node("img_RedPoint", [rect((280, 90), (26, 26)), image(RED)], nid=ctx.id("dot"),
             active=False),
    ])
    return ROW_KEY, scenegen.dumps_template(root)


def receipt_row():
    """(key, text) of one city in the receipt window."""
    ctx = scenegen.Ctx()
    slots = [node(f"item_{i}", [
        rect((-245 + 70 * i, -20), (60, 80)),
        comp("PrchasingSettlementItem", ctx.id(f"slot{i}"), _sourcesImg=ctx.ref(f"slot{i}_img"),
             _itemcount=ctx.ref(f"slot{i}_count"))], [
        node("img", [rect((0, 10), (56, 56)), image(cid=ctx.id(f"slot{i}_img"))]),
        node("txt_Count", [rect((0, -32), (60, 24)), text("", 20, INK, ctx.id(f"slot{i}_count"))])],
        active=False) for i in range(GOODS_A_CITY)]
    root = node("ReceiptCity", [
        rect((0, 0), RECEIPT_ROW), image(ROW_BG),
        comp("CityWoodsItem", ctx.id("row"), _cityName=ctx.ref("name"),
             _Items=[ctx.ref(f"slot{i}") for i in range(GOODS_A_CITY)])],
        [label("txt_CityName", "", (0, 45), (400, 40), 28, cid=ctx.id("name"))] + slots)
    return RECEIPT_ROW_KEY, scenegen.dumps_template(root)


def remaining_row():
    """(key, text) of one good in the overflow window."""
    ctx = scenegen.Ctx()
    root = node("RemainingItem", [
        rect((0, 0), (100, 120)), image(CELL, cid=ctx.id("bg")),
        comp("RemainingItem", _bgImg=ctx.ref("bg"), _sourceImg=ctx.ref("img"),
             _itemcoung=ctx.ref("count"))], [
        node("img", [rect((0, 12), (80, 80)), image(cid=ctx.id("img"))]),
        node("txt_Count", [rect((0, -45), (100, 28)), text("", 22, INK, ctx.id("count"))])])
    return REMAINING_KEY, scenegen.dumps_template(root)


def staff_entry():
    """(key, text) of one recruited member in the staff window's list."""
    ctx = scenegen.Ctx()
    root = node("StaffItem", [
        rect((0, 0), (80, 100)), image(WHITE, raycast=True, cid=ctx.id("img")),
        comp("Button", ctx.id("btn")),
        comp("StaffItem", _image=ctx.ref("img"), _clickButton=ctx.ref("btn"))])
    return STAFF_KEY, scenegen.dumps_template(root)


def staff_figure(look):
    """(key, text) of the animated figure of one look."""
    ctx = scenegen.Ctx()
    root = node(f"StaffFigure_{look}", [
        rect((0, 0), (70, 90)), image(LOOKS[look]),
        comp("ArmaturePlayer", ctx.id("armature"),
             animations={"animations": [{"name": "walk", "duration": 0.8, "repeatCount": 0}]},
             startAnimation="walk"),
        comp("StaffItemDragin", _id=look, _ArmatureComponent=ctx.ref("armature"))],
        [label("txt", f"工{look + 1}", (0, 0), (70, 40), 22, WHITE)])
    return figure_key(look), scenegen.dumps_template(root)


def _staff_body(ctx):
    p = "staff_"
    slots = [node(f"slot_{i}", [
        rect((-180 + 180 * i, 200), (150, 170)), image(CELL, raycast=True),
        comp("Button", ctx.id(f"{p}slot{i}_btn")),
        comp("StaffShowItem", ctx.id(f"{p}slot{i}"), _staffshowSp=ctx.ref(f"{p}slot{i}_img"),
             _clickButton=ctx.ref(f"{p}slot{i}_btn"))], [
        label("txt", "空位", (0, 0), (150, 40), 24),
        node("img", [rect((0, 0), (110, 140)), image(cid=ctx.id(f"{p}slot{i}_img"))],
             active=False)]) for i in range(SLOTS)]
    with_target(slots[0], 1217)  # HALL_ARRANGE
    return [
        label("txt_City", "", (0, 380), (560, 44), 32, cid=ctx.id(p + "title")),
        label("txt_Info", "", (0, 330), (560, 110), 24, cid=ctx.id(p + "info")),
        *slots,
        with_target(node("StaffList", [rect((0, -90), (580, 360)), image([1, 1, 1, 0.3]),
                                       comp("GridLayout", cellSize=[80, 100], spacing=[10, 10],
                                            constraint=1, constraintCount=6,
                                            childAlignment=UPPER_CENTRE)],
                         nid=ctx.id(p + "list")), 1218),  # HALL_ALL_STAFF
        node("IdleFigures", [full_rect()], nid=ctx.id(p + "idle"), active=False),
        node("GotoRecruitment", [rect((0, -90), (420, 160))], [
            label("txt", "还没有临时工，先去招募吧", (0, 40), (420, 40), 26),
            button("btn_GotoRecruitment", "去招募", (0, -30), (180, 64), windows.CANCEL, ctx,
                   p + "goto")], nid=ctx.id(p + "hint"), active=False),
        with_target(button("btn_OneClickAdd", "一键添加", (-130, -340), (200, 70), windows.CANCEL,
                           ctx, p + "add"), 1219),  # HALL_ONEKEY_ARRANGE
        with_target(button("btn_Confirm", "出发", (130, -340), (200, 70), windows.CONFIRM, ctx,
                           p + "confirm"), 1220),  # HALL_DAIGOU_OK
    ]


def _staff_fields(ctx):
    p = "staff_"
    return {"_titleName": ctx.ref(p + "title"), "_purchasingInfo": ctx.ref(p + "info"),
            "_showStaffs": [ctx.ref(f"{p}slot{i}") for i in range(SLOTS)],
            "_staffObj": STAFF_KEY, "_staffTransform": ctx.ref(p + "list"),
            "_sps_Staff": [art.staff(i) for i in range(art.STAFF_LOOKS)],
            "_Dragins": [figure_key(i) for i in range(art.STAFF_LOOKS)],
            "_iedlTran": ctx.ref(p + "idle"), "_comfirmButton": ctx.ref(p + "confirm"),
            "_oneClickAdd": ctx.ref(p + "add"), "_gotoRecuritment": ctx.ref(p + "hint"),
            "_gotoRecuritButton": ctx.ref(p + "goto"), "_maxStaffCount": MAX_STAFF}


def _receipt_body(ctx):
    p = "receipt_"
    return [
        node("Cities", [rect((0, 20), (RECEIPT_ROW[0], 640)),
                        comp("ColumnLayout", spacing=10, childAlignment=UPPER_CENTRE)],
             nid=ctx.id(p + "list")),
        button("btn_Confirm", "收取", (0, -360), (220, 76), windows.CONFIRM, ctx, p + "confirm"),
    ]


def _overflow_body(ctx):
    p = "overflow_"
    return [
        label("txt_Info", "仓库放不下这些特产了！关闭将放弃它们", (0, 200), (520, 80), 28),
        node("Items", [rect((0, 20), (520, 250)),
                       comp("GridLayout", cellSize=[100, 120], spacing=[10, 10], constraint=1,
                            constraintCount=4, childAlignment=UPPER_CENTRE)],
             nid=ctx.id(p + "list")),
        button("btn_StuffIn", "塞入仓库", (0, -220), (240, 76), windows.CONFIRM, ctx,
               p + "confirm", children=[_tv(ctx, p + "tv")]),
    ]


def _child(ctx, kind, title, size, body, fields):
    win = windows.window_node(kind, title, windows.NORMAL, size, body, fields, ctx=ctx,
                              prefix=kind + "#")
    win["scale"] = [0, 0.01, 0]  # a window starts hidden; the factory hides only its own
    return win


def _body(ctx):
    page = node("Page_0", [
        rect((0, 0), (ROW[0], 0), (0.5, 1), (0.5, 1), (0.5, 1)),
        comp("ColumnLayout", spacing=14, childAlignment=UPPER_CENTRE),
        comp("SizeFitter", fitWidth=False, fitHeight=True),
        comp("PurchasingPageService", ctx.id("page"), _PurchasingCityModule=ROW_KEY)],
        nid=ctx.id("page#node"))
    content = node("Content", [rect((0, 0), (0, 0), (0, 0), (1, 1), cid=ctx.id("content"))],
                   [page])
    pages = node("PageView", [
        rect((0, -40), (620, 800), cid=ctx.id("viewport")), image([1, 1, 1, 0.25], raycast=True),
        comp("RectClip"),
        comp("ScrollView", ctx.id("scroll"), content=ctx.ref("content"),
             viewport=ctx.ref("viewport"), horizontal=False, vertical=True),
        comp("PurchasingCityScrollViewHelper", ctx.id("helper"), _scrollbar=ctx.ref("scroll"),
             _tips=[ctx.ref("tip0")], _screenWidth=620)], [content])
    staff = _child(ctx, "PuschasingStaffService", "安排临时工", (640, 900), _staff_body,
                   _staff_fields)
    receipt = _child(ctx, "OneClickReceiptWindow", "代购收货", (620, 860), _receipt_body,
                     lambda c: {"_confirmButton": c.ref("receipt_confirm"),
                                "_completedCityObj": RECEIPT_ROW_KEY,
                                "_objParentTransform": c.ref("receipt_list")})
    overflow = _child(ctx, "InsufficientBackpackWindow", "仓库已满", (600, 600), _overflow_body,
                      lambda c: {"_confirmButton": c.ref("overflow_confirm"),
                                 "_remainingObj": REMAINING_KEY,
                                 "_parentItem": c.ref("overflow_list"),
                                 "_adTvImage": c.ref("overflow_tv")})
    return [
        label("txt_Level", "", (-170, 420), (260, 40), 28, cid=ctx.id("level")),
        node("img_SliderBg", [rect((80, 420), (260, 30)), image(TRACK)], [
            node("img_Slider", [full_rect(), filled(FILL, ctx.id("slider"))]),
            node("img_Full", [rect((160, 0), (60, 30)), image(RED)],
                 [label("txt", "已满", (0, 0), (60, 30), 20, WHITE)], nid=ctx.id("full"),
                 active=False)]),
        label("txt_SliderInfo", "", (80, 385), (300, 32), 22, cid=ctx.id("sliderinfo")),
        label("txt_Open", "派遣临时工，把城市的特产带回仓库", (0, 345), (560, 36), 24,
              nid=ctx.id("open")),
        label("txt_Close", "收集城市的纪念品即可开启代购", (0, 345), (560, 36), 24,
              nid=ctx.id("close")),
        pages,
        node("Tip_0", [rect((0, -455), (20, 20)), image(TRACK)],
             [node("on", [full_rect(), image(FILL)])], nid=ctx.id("tip0")),
        button("btn_OneClickGet", "一键收取", (0, -500), (240, 70), windows.CONFIRM, ctx, "all"),
        staff, receipt, overflow,
    ]


def _fields(ctx):
    return {"_helper": ctx.ref("helper"), "_pages": [ctx.ref("page")],
            "_oneClickButton": ctx.ref("all"),
            "_oneClickReceiptWindow": ctx.ref("OneClickReceiptWindow#window"),
            "_insufficientBackpackWindow": ctx.ref("InsufficientBackpackWindow#window"),
            "_puschasingStaffService": ctx.ref("PuschasingStaffService#window"),
            "_slider": ctx.ref("slider"), "_sliderinfo": ctx.ref("sliderinfo"),
            "_levleInfo": ctx.ref("level"), "_fullSlider": ctx.ref("full"),
            "_openObj": ctx.ref("open"), "_closeObj": ctx.ref("close")}


def template():
    """(key, text) of the purchasing window."""
    return windows.window("PurchasingWindow", "代购", windows.NORMAL, (660, 1100), _body, _fields)


def row_templates():
    """(key, text) of the rows, staff entries and figures the windows make."""
    return [city_row(), receipt_row(), remaining_row(), staff_entry()] + [
        staff_figure(i) for i in range(art.STAFF_LOOKS)]

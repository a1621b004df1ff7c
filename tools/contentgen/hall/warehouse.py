"""The warehouse window: the stored goods twelve to a page in a horizontal
scroll view (pages are copies of the inactive page template, made as they
are needed), the fill of the store, the selected good's info panel, the
upgrade and clearance buttons, and the sell window inside it with its entry
field and long-press plus and minus."""
import scenegen  # noqa: F401  (the windows' ids come from the builder's context)
from guidegen.targets import with_target

from . import windows
from .ui import (INK, WHITE, button, comp, filled, image, label, node, rect, text)

PAGE_CELLS = 12
COLUMNS = 4
CELL = (150, 170)
PAGE = (720, 730)  # the helper sets a page's width to the hall canvas's
SIZE = (720, 1240)
FIELD = [1, 1, 1, 1]
CELL_BG = [0.93, 0.86, 0.72, 1]
SELECT = [0.95, 0.6, 0.1, 0.55]
TRACK = [0.8, 0.75, 0.65, 1]
FILL = [0.95, 0.65, 0.2, 1]
FULL = [0.85, 0.25, 0.2, 1]
OFF = [0.5, 0.5, 0.5, 0.6]
COIN = [1, 0.82, 0.2, 1]
HOLD_SECONDS = 1  # a held plus or minus takes one more step once past it


def _cell(i, ctx):
    """A page cell: its button is the cell itself; the picture is hidden by
    scale until a good is shown; the frame marks the selection."""
    k = f"cell{i}"
    return node(f"Cell_{i}", [rect((0, 0), CELL), image(CELL_BG, raycast=True),
                              comp("Button", ctx.id(k + "_btn")),
                              comp("WareWoodModule", ctx.id(k), _woodSp=ctx.ref(k + "_img"),
                                   _woodCountTex=ctx.ref(k + "_count"),
                                   _selectImg=ctx.ref(k + "_select"),
                                   _selectButton=ctx.ref(k + "_btn"))], [
        node("img_Select", [rect((0, 0), (CELL[0] + 8, CELL[1] + 8)),
                            image(SELECT, cid=ctx.id(k + "_select"))], active=False),
        node("img_Wood", [rect((0, 14), (120, 120)), image(cid=ctx.id(k + "_img"))]) |
        {"scale": [0, 0, 0]},
        node("txt_Count", [rect((40, -64), (80, 36)), text("", 26, INK, ctx.id(k + "_count"))]),
    ])


def _page(ctx):
    cells = [_cell(i, ctx) for i in range(PAGE_CELLS)]
    grid = node("Cells", [rect((0, 0), (COLUMNS * (CELL[0] + 16), PAGE[1])),
                          comp("GridLayout", cellSize=list(CELL), spacing=[16, 60], constraint=1,
                               constraintCount=COLUMNS, childAlignment=4)], cells)
    return node("PageTemplate", [
        rect((0, 0), PAGE), comp("WareHoursePageSerivce", ctx.id("page"),
                                 _WareWoodModules=[ctx.ref(f"cell{i}")
                                                   for i in range(PAGE_CELLS)])],
        [grid], nid=ctx.id("page#node"), active=False)


def _pages(ctx):
    content = node("Content", [
        rect((0, 0), (0, 0), (0, 0), (0, 1), (0, 0.5), cid=ctx.id("content")),
        comp("RowLayout", spacing=0, childAlignment=3),
        comp("SizeFitter", fitWidth=True, fitHeight=False)])
    return node("PageScroll", [
        rect((0, 55), PAGE, cid=ctx.id("viewport")), image([1, 1, 1, 0.25], raycast=True),
        comp("RectClip"),
        comp("ScrollView", ctx.id("scroll"), content=ctx.ref("content"),
             viewport=ctx.ref("viewport"), horizontal=True, vertical=False),
        comp("WareHoursePagesHelper", ctx.id("helper"), _pageObj=ctx.ref("page#node"),
             pageMaxCount=PAGE_CELLS, _contentRec=ctx.ref("content"))], [content])


def _info(ctx):
    return node("WoodInfo", [rect((0, -385), (680, 130)), image([1, 1, 1, 0.6]),
                             comp("WareHourseWoodInfoService", ctx.id("info"),
                                  _woodImg=ctx.ref("info_img"), _woodInfo=ctx.ref("info_text"),
                                  _deleteButton=ctx.ref("info_sell"))], [
        node("img_Wood", [rect((-270, 0), (110, 110)), image(cid=ctx.id("info_img"))],
             active=False),
        node("txt_Info", [rect((-20, 0), (380, 120)),
                          text("", 22, INK, ctx.id("info_text"), richText=True)]),
        button("btn_Sell", "出售", (260, 0), (130, 70), windows.CANCEL, ctx, "info_sell"),
    ])


def _step_button(name, caption, pos, method, ctx, key):
    """Plus or minus: a tap steps once; held past HOLD_SECONDS it steps once
    more and the tap that ends the hold does nothing."""
    call = [{"target": ctx.ref("sell_window"), "method": method}]
    return node(name, [rect(pos, (80, 80)), image(windows.CONFIRM, raycast=True),
                       comp("WareHourseDeleteButton", ctx.id(key),
                            durationThreshold=HOLD_SECONDS, onClick=call, onLongPress=call)], [
        label("txt", caption, (0, 0), (80, 80), 44, WHITE),
        node("img_Off", [rect((0, 0), (80, 80)), image(OFF)], nid=ctx.id(key + "_off"),
             active=False)])


def _sell_window(ctx):
    body = [
        node("img_Wood", [rect((0, 170), (130, 130)), image(cid=ctx.id("sell_img"))]),
        label("txt_ItemCount", "", (0, 85), (300, 40), 28, cid=ctx.id("sell_count")),
        _step_button("btn_Slow", "-", (-170, 10), "Btn_Slow", ctx, "sell_slow"),
        node("input", [rect((0, 10), (200, 70)), image(FIELD, raycast=True),
                       comp("TextField", ctx.id("sell_input"), characterLimit=9,
                            textComponent=ctx.ref("sell_input_text"))], [
            node("txt", [rect((0, 0), (180, 60)), text("", 30, INK, ctx.id("sell_input_text"))])]),
        _step_button("btn_Add", "+", (170, 10), "Btn_Add", ctx, "sell_add"),
        label("txt_Reward", "", (0, -70), (300, 44), 30, cid=ctx.id("sell_reward")),
        label("txt_Gold", "", (-150, 230), (200, 40), 26, cid=ctx.id("sell_gold")),
        node("coin_Start", [rect((0, -70), (10, 10))], nid=ctx.id("sell_coin_start")),
        button("btn_Delete", "出售", (0, -180), (220, 80), windows.CONFIRM, ctx, "sell_delete"),
        node("img_Coin", [rect((0, 0), (50, 50)), image(COIN)], nid=ctx.id("sell_coin"),
             active=False),
    ]
    fields = {
        "_sourcesImg": ctx.ref("sell_img"), "_itemCount": ctx.ref("sell_count"),
        "_InputField": ctx.ref("sell_input"), "_addButton": ctx.ref("sell_add"),
        "_slowButton": ctx.ref("sell_slow"), "_addUnclick": ctx.ref("sell_add_off"),
        "_slowUnclick": ctx.ref("sell_slow_off"), "_deleteButton": ctx.ref("sell_delete"),
        "_rewardCount": ctx.ref("sell_reward"), "_goldText": ctx.ref("sell_gold"),
        "_goldEffect": ctx.ref("sell_coin"), "_goldTrna": ctx.ref("sell_coin_start"),
    }
    sell = windows.window_node("WareHourseDeleteWindow", "出售特产", windows.TOP, (560, 560),
                               body, fields, ctx=ctx, prefix="sell_")
    sell["scale"] = [0, 0.01, 0]  # a window starts hidden; the factory hides only its own
    return sell


def _body(ctx):
    return [
        label("txt_Gold", "", (220, 495), (220, 40), 28, cid=ctx.id("gold")),
        node("txt_TitleLevel", [rect((-150, 495), (360, 44)),
                                text("", 30, INK, ctx.id("title_level"), richText=True)]),
        label("txt_CountRatio", "", (-150, 450), (360, 40), 26, cid=ctx.id("ratio")),
        node("img_CountBg", [rect((170, 450), (300, 28)), image(TRACK)], [
            node("img_Count", [rect((0, 0), (300, 28)), filled(FILL, ctx.id("fill"))]),
            node("img_Full", [rect((175, 0), (40, 40)), image(FULL)], nid=ctx.id("full"),
                 active=False)]),
        _pages(ctx),
        _page(ctx),
        _info(ctx),
        label("txt_NextLevelInfo", "", (-220, -500), (260, 40), 24, cid=ctx.id("next_info")),
        label("txt_NextLevelCost", "", (-220, -545), (260, 40), 24, cid=ctx.id("next_cost")),
        with_target(button("btn_LevelUp", "升级", (30, -525), (200, 76), windows.CONFIRM, ctx,
                           "level"), 1209),
        with_target(button("btn_OneKeySell", "清仓甩卖", (250, -525), (200, 76), windows.CANCEL,
                           ctx, "one_key_sell"), 1210),
        _sell_window(ctx),
    ]


def _fields(ctx):
    return {
        "_helper": ctx.ref("helper"), "_titleLevel": ctx.ref("title_level"),
        "_nextLevelInfo": ctx.ref("next_info"), "_nextLevelCost": ctx.ref("next_cost"),
        "_countRatio": ctx.ref("ratio"), "_countRatioVisualization": ctx.ref("fill"),
        "_fullSlider": ctx.ref("full"), "_WoodInfo": ctx.ref("info"),
        "_levelButton": ctx.ref("level"), "_oneKeySellButton": ctx.ref("one_key_sell"),
        "_HourseDeleteWindow": ctx.ref("sell_window"), "_goldValue": ctx.ref("gold"),
    }


def template():
    """(key, text) of the warehouse window."""
    return windows.window("WareHourseWindow", "仓库", windows.NORMAL, SIZE, _body, _fields)

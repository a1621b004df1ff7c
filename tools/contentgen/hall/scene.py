"""The hall scene (content/scenes/HallRoom.json): the hall's managers, and
one portrait canvas with three swiped pages (the office, the city map, the
theater), the top bar, the icons column, the page buttons and the window
layers.

The pages lie side by side on one strip, the office first: page n of the
swipe sits n - 1 screen widths to the right, as the page location moves
the strip."""
from . import art, theater_page, windows
from .ui import (INK, WHITE, button, comp, filled, full_rect, image, label, node, rect, text)

BG = [0.93, 0.9, 0.82, 1]
# Plain fills: SDL's software renderer has read past a page-sized stretched
# picture's texture and crashed.
PAGE_COLOURS = [[0.95, 0.9, 0.8, 1], [0.85, 0.92, 0.95, 1], [0.92, 0.86, 0.92, 1]]
BAR = [0.42, 0.3, 0.2, 0.92]
PILL = [0.2, 0.14, 0.1, 0.55]
NAV = [0.55, 0.4, 0.25, 1]
BOARD = [1, 0.97, 0.9, 0.55]
RED = [0.9, 0.15, 0.15, 1]
GO = [0.85, 0.45, 0.15, 1]

PAGE_COUNT = 3
MAX_PS = 12
PS_SECONDS = 600
PS_RARE = 4
SIGN_IN_PLAYS = 5

# The office's desks (art.DESKS order) and where each stands; the desks
# that open later leave an empty table in their place.
DESK_POS = [(-10, 300), (220, 300), (-10, 50), (220, 50), (-10, -200)]
LOCKED = {1: ("_RecuritmentObj", "_obj_TitleRecuritment", "_emptyTableRecuritmentObj"),
          3: ("_purchasingObj", "_obj_TitlePurchsing", "_emptyTablePurchasingObj"),
          4: ("_delegationObj", "_obj_TitleDelegation", "_emptyTableDelegationObj")}
# The desks with a red dot, and the dot's question.
DESK_DOTS = {0: "OrderRedPointService", 1: "RecuitmentRedPointService",
             3: "PurchasingRedPointService"}
# Ten guests wait in the office; each pauses and plays in turns this long.
GUEST_SECONDS = [2.0, 3.5, 2.5, 4.0, 3.0, 2.2, 3.8, 2.8, 3.2, 4.4]
# The icons column, top down (VIP, free-ad gift, sign-in, tasks), and the
# two layouts: without the gift icon (it hides) and with it.
ICON_X = -300
# The VIP icon has its progress line below it.
ICONS_NORMAL = [(ICON_X, 440), (ICON_X, 440), (ICON_X, 290), (ICON_X, 170)]
ICONS_VIP = [(ICON_X, 440), (ICON_X, 290), (ICON_X, 170), (ICON_X, 50)]


def _skeleton(ctx, name, animations, start, loop=True):
    return comp("UiSkeletonPlayer", ctx.id(name),
                animations={"animations": [{"name": a, "duration": d} for a, d in animations]},
                startAnimation=start, loop=loop)


# ---- the office ----------------------------------------------------------------

def _desk(ctx, i):
    suffix, title, _ = art.DESKS[i]
    k = suffix.lower()
    # Order and recruitment show a sleeping sign while the clerk slacks; the
    # others a lit screen while the clerk works.
    slack_sign = i < 2
    marker = node("moyu" if slack_sign else "pingmu",
                  [rect((70, 70), (70, 44)),
                   image([0.35, 0.35, 0.45, 1] if slack_sign else [0.4, 0.8, 0.95, 1])],
                  [label("txt", "zzz" if slack_sign else "", (0, 0), (70, 44), 24, WHITE)],
                  nid=ctx.id(f"desk_{k}_marker"), active=not slack_sign)
    bubble = node("dialogBox", [rect((0, 140), (200, 60)), image(WHITE),
                                comp("UiGroup", ctx.id(f"desk_{k}_bubble"), alpha=0,
                                     blocksRaycasts=False)],
                  [label("txt", "被发现了！", (0, 0), (190, 50), 26)])
    dot = []
    comps = [rect(DESK_POS[i], (210, 230)), image(BOARD, raycast=True),
             comp("Button", ctx.id(f"desk_{k}_btn"))]
    if i in DESK_DOTS:
        comps.append(comp(DESK_DOTS[i], _redPoint=ctx.ref(f"desk_{k}_dot")))
        dot = [node("redPoint", [rect((90, 100), (28, 28)), image(RED, cid=ctx.id(f"desk_{k}_dot"))],
                    active=False)]
    return node(f"Desk_{suffix}", comps, [
        node("clerk", [rect((0, 8), (78, 121)), image(sprite=art.clerk(i)),
                       _skeleton(ctx, f"desk_{k}_clerk", [("youren", 1.2), ("moyu", 1.6)],
                                 "youren")]),
        node("img_Desk", [rect((0, -62), (210, 97)), image(sprite=art.desk(i))]),
        marker,
        node("title", [rect((0, 100), (160, 40)), image(NAV)],
             [label("txt", title, (0, 0), (160, 40), 28, WHITE)], nid=ctx.id(f"desk_{k}_title")),
        bubble] + dot, nid=ctx.id(f"desk_{k}"))


def _empty_table(ctx, i):
    x, y = DESK_POS[i]
    return node(f"EmptyTable_{art.DESKS[i][0]}",
                [rect((x, y - 62), (210, 97)), image(sprite=art.EMPTY_DESK)],
                nid=ctx.id(f"empty_{i}"), active=False)


def _office_fields(ctx):
    out = {}
    for i, field in enumerate(["Dingdan", "Zhaopin", "Cangku", "Daigou", "Weituo"]):
        k = art.DESKS[i][0].lower()
        out[f"skeletonAnimation_{field}"] = ctx.ref(f"desk_{k}_clerk")
        out[("moyu_" if i < 2 else "pingmu_") + field] = ctx.ref(f"desk_{k}_marker")
        out[f"dialogBox_{field}"] = ctx.ref(f"desk_{k}_bubble")
    for i, (desk, title, empty) in LOCKED.items():
        k = art.DESKS[i][0].lower()
        out[desk] = ctx.ref(f"desk_{k}")
        out[title] = ctx.ref(f"desk_{k}_title")
        out[empty] = ctx.ref(f"empty_{i}")
    return out


def _guests(ctx):
    out = []
    for i in range(len(art.GUESTS)):
        out.append(node(f"Guest_{i}", [
            rect((-315 + 70 * i, -420), (66, 106)), image(sprite=art.guest(i)),
            _skeleton(ctx, f"guest_{i}", [("idle", 1.5)], "idle")]))
    return out


OFFICE_TITLE = "经营大厅"


def _office(ctx, title):
    desks = node("EconomicArea", [
        full_rect(),
        comp("EconomicAreaService", ctx.id("economic"), **_office_fields(ctx))],
        [_desk(ctx, i) for i in range(len(art.DESKS))] +
        [_empty_table(ctx, i) for i in sorted(LOCKED)])
    go = button("btn_GoTravel", "出发旅行", (220, -200), (200, 90), GO, ctx, "go_map", font=32)
    return [label("txt_Title", title, (0, 470), (400, 60), 40, INK), desks, go] + _guests(ctx)


# ---- the map and the theater -------------------------------------------------------

# The map's scroll view: the tiles stand in one column from the bottom
# (city 0 lowest), a gap apart; three clouds cover the map's top until the
# player scrolls up to it.
MAP_GAP = 20
CLOUD_SIZE = (300, 150)
CLOUDS = [(-140, 360), (140, 360), (0, 420)]  # rest positions in the page


def _map(ctx):
    tile_h = art.TILE[1]
    content = node("Content", [
        rect((0, 0), (0, 0), (0, 0), (1, 0), (0.5, 0), cid=ctx.id("map_content"))])
    scroll = node("CityScroll", [
        rect((40, -30), (540, 920), cid=ctx.id("map_viewport")), image([1, 1, 1, 0.25], raycast=True),
        comp("RectClip"),
        comp("ScrollView", ctx.id("map_scroll"), content=ctx.ref("map_content"),
             viewport=ctx.ref("map_viewport"), horizontal=False, vertical=True)], [content])
    clouds = node("Clouds", [full_rect(), comp(
        "ChooseLevelCloudAni", ctx.id("clouds"),
        **{f"_cloud{i + 1}StartPos": [x, y, 0] for i, (x, y) in enumerate(CLOUDS)},
        **{f"_cloud{i + 1}Tran": ctx.ref(f"cloud{i}") for i in range(3)})],
        [node(f"img_Cloud{i + 1}", [rect((x, y), CLOUD_SIZE, cid=ctx.id(f"cloud{i}")),
                                    image([1, 1, 1, 0.92])]) for i, (x, y) in enumerate(CLOUDS)])
    to_theater = button("btn_GoToTheater", "", (335, 0), (50, 120), GO, ctx, "go_theater",
                        children=[label("arrow", "<", (0, 0), (50, 120), 48, WHITE)],
                        nid=ctx.id("go_theater#node"))
    to_theater["scale"] = [-1, 1, 1]
    return [label("txt_Title", "旅行地图", (0, 470), (400, 60), 40, INK),
            node("ChooseLevels", [
                full_rect(),
                comp("ChooseLevelsService", ctx.id("choose"), _cityModuleObj=windows.CITY_MODULE,
                     _moudleParentTrna=ctx.ref("map_content"),
                     _LevelSvrollViewHelper=ctx.ref("map_helper")),
                comp("ChooseLevelSvrollViewHelper", ctx.id("map_helper"),
                     _ScrollRect=ctx.ref("map_scroll"), _spadding=MAP_GAP,
                     _levelModuleheight=tile_h, _startSpadding=tile_h // 2 + MAP_GAP,
                     _cloudAni=ctx.ref("clouds"), _Choose=ctx.ref("choose"))]),
            scroll, clouds, to_theater]


def _theater(ctx):
    return [label("txt_Title", "剧场", (0, 540), (400, 60), 40, INK), theater_page.nodes(ctx)]


def _pages(ctx, office_title):
    pages = []
    for i, (name, kids) in enumerate([("Economic", _office(ctx, office_title)), ("Map", _map(ctx)),
                                       ("Theater", _theater(ctx))]):
        pages.append(node(f"Page_{name}", [
            full_rect(ctx.id(f"page_{name.lower()}"), (i, 0), (i + 1, 1)),
            image(PAGE_COLOURS[i], raycast=True)], kids))
    strip = node("PageStrip", [
        full_rect(),
        comp("HallRoomPageDrag", ctx.id("page_drag"), _percentThreshold=0.2,
             _totalPages=PAGE_COUNT, _currentPage=1),
        comp("HallRoomPageLocation", ctx.id("page_location")),
        comp("HallRoomPageSizerRegulator", _RectTransforms=[
            ctx.ref(f"page_{n}") for n in ("economic", "map", "theater")])], pages)
    return node("PageView", [full_rect(), comp("RectClip")], [strip])


# ---- the bar, the icons and the page buttons -------------------------------------------

def _player_info(ctx):
    stamina = node("Stamina", [rect((90, 0), (280, 70)), image(PILL)], [
        node("img_Icon", [rect((-110, 0), (60, 60)), image(sprite=art.icon("Stamina"))]),
        label("txt_Count", "", (-40, 0), (90, 60), 32, WHITE, cid=ctx.id("ps_count")),
        label("txt_Time", "", (42, 0), (90, 50), 22, WHITE, cid=ctx.id("ps_time")),
        button("btn_Add", "+", (115, 0), (50, 50), GO, ctx, "ps_add", font=36),
        node("spEffect", [rect((-110, 0), (80, 80)),
                          comp("ParticleSystem", ctx.id("ps_effect"), duration=0.6, loop=False,
                               playOnAwake=False)])], nid=ctx.id("ps_trna"))
    gold = node("Gold", [rect((-200, 0), (240, 70)), image(PILL)], [
        node("img_Icon", [rect((-90, 0), (60, 60)), image(sprite=art.icon("Gold"))]),
        label("txt_Gold", "", (25, 0), (170, 60), 32, WHITE, cid=ctx.id("gold"))])
    fly_ps = node("spEffectFly", [rect((0, 0), (50, 50)), image(sprite=art.icon("Stamina"))],
                  nid=ctx.id("ps_fly"), active=False)
    fly_gold = node("goldEffect", [rect((0, 0), (50, 50)), image(sprite=art.icon("Gold"))],
                    nid=ctx.id("gold_fly"), active=False)
    setting = button("btn_Setting", "", (305, 0), (80, 80), WHITE, ctx, "setting",
                     sprite=art.icon("Setting"))
    setting["children"] = []  # the picture says it
    return node("PlayerInfo", [
        rect((0, 0), (0, 120), (0, 1), (1, 1), (0.5, 1)), image(BAR, raycast=True),
        comp("PlayerInfoService", ctx.id("player_info"), _maxPSCount=MAX_PS,
             _redundantTime=PS_SECONDS, _psRareThreshold=PS_RARE, _isOnlineTime=False,
             _btnEnterSettingWindow=ctx.ref("setting"), _goldCount=ctx.ref("gold"),
             _physicalStrengthCount=ctx.ref("ps_count"), _physicalStrengthTrna=ctx.ref("ps_trna"),
             _physicalStrengthTime=ctx.ref("ps_time"), _addPhysicalStrength=ctx.ref("ps_add"),
             _spEffect=ctx.ref("ps_effect"), _spEffectFly=ctx.ref("ps_fly"),
             _goldEffect=ctx.ref("gold_fly")),
        comp("PlayerInfoPostionHelper")], [gold, stamina, setting, fly_ps, fly_gold])


def _red_dot(ctx, name, active=False):
    return node("redPoint", [rect((38, 38), (28, 28)), image(RED, cid=ctx.id(name))],
                active=active)


def _icon_rect(ctx, name, pos):
    return rect(pos, (100, 100), cid=ctx.id(f"icon_{name}"))


def _icons(ctx):
    vip = node("VipIcon", [
        _icon_rect(ctx, "vip", ICONS_NORMAL[0]), image([1, 1, 1, 0], raycast=True),
        comp("Button", ctx.id("vip_btn")),
        comp("VipIconService", ctx.id("vip"), btn_Vip=ctx.ref("vip_btn"),
             vipIconsObj=[ctx.ref("vip_look"), ctx.ref("vip_progress_look")],
             img_Progress=ctx.ref("vip_fill"), txt_Info=ctx.ref("vip_info"),
             obj_RedPoint=ctx.ref("vip_dot#node"), needSeeAdsCount=30)], [
        node("vipLook", [full_rect(), image(sprite=art.icon("Vip"))], nid=ctx.id("vip_look"),
             active=False),
        node("progressLook", [full_rect()], [
            node("img_Icon", [full_rect(), image([0.7, 0.7, 0.7, 1], sprite=art.icon("Vip"))]),
            node("img_ProgressBg", [rect((0, -62), (100, 14)), image(PILL)], [
                node("img_Progress", [full_rect(), filled([0.95, 0.75, 0.2, 1], ctx.id("vip_fill"))])]),
        ], nid=ctx.id("vip_progress_look")),
        label("txt_Info", "", (5, -84), (118, 40), 16, INK, cid=ctx.id("vip_info")),
        node("redPoint", [rect((38, 38), (28, 28)), image(RED)], nid=ctx.id("vip_dot#node"),
             active=False)])
    gift = node("FreeAdGift", [
        _icon_rect(ctx, "gift", ICONS_NORMAL[1]),
        comp("FreeAdGiftIcon", ctx.id("gift"), txt_Count=ctx.ref("gift_count"),
             img_Progress=ctx.ref("gift_fill"), obj_Icon=ctx.ref("gift_icon"),
             btn_Gift=ctx.ref("gift_btn"))], [
        node("icon", [full_rect(), image(sprite=art.icon("FreeAd"), raycast=True),
                      comp("Button", ctx.id("gift_btn"))], [
            node("img_ProgressBg", [rect((0, -62), (100, 14)), image(PILL)], [
                node("img_Progress", [full_rect(), filled([0.4, 0.8, 0.4, 1], ctx.id("gift_fill"))])]),
            label("txt_Count", "", (0, -86), (120, 34), 22, INK, cid=ctx.id("gift_count"))],
             nid=ctx.id("gift_icon"), active=False)])
    sign_in = node("SignInIcon", [
        _icon_rect(ctx, "sign_in", ICONS_NORMAL[2]), image(sprite=art.icon("SignIn"), raycast=True),
        comp("Button", ctx.id("sign_in_btn")),
        comp("DailySignInIcon", ctx.id("sign_in"), btn=ctx.ref("sign_in_btn"),
             img_Fill=ctx.ref("sign_in_fill"), txt_Info=ctx.ref("sign_in_info"),
             obj_RedPoint=ctx.ref("sign_in_dot#node"))], [
        node("img_ProgressBg", [rect((0, -62), (100, 14)), image(PILL)], [
            node("img_Progress", [full_rect(), filled([0.95, 0.55, 0.3, 1], ctx.id("sign_in_fill"))])]),
        label("txt_Info", "", (5, -84), (118, 40), 16, INK, cid=ctx.id("sign_in_info")),
        node("redPoint", [rect((38, 38), (28, 28)), image(RED)], nid=ctx.id("sign_in_dot#node"),
             active=False)])
    task = node("TaskEntry", [
        _icon_rect(ctx, "task", ICONS_NORMAL[3]), image(sprite=art.icon("Task"), raycast=True),
        comp("Button", ctx.id("task_btn")),
        comp("TaskEntry", button=ctx.ref("task_btn")),
        comp("TaskRedPointService", _redPoint=ctx.ref("task_dot"))],
        [_red_dot(ctx, "task_dot")])
    order = ["vip", "gift", "sign_in", "task"]
    return node("Icons", [
        full_rect(),
        comp("IconPosInfoService", ctx.id("icon_pos"),
             rect_Objects=[ctx.ref(f"icon_{n}") for n in order],
             rect_AnChorPostion_VIP=[list(p) for p in ICONS_VIP],
             rect_AnChorPostion_Normal=[list(p) for p in ICONS_NORMAL])],
        [vip, gift, sign_in, task])


def _nav(ctx):
    economic = button("btn_Economic", "经营", (-150, 8), (90, 90), WHITE, ctx, "go_economic",
                      sprite=art.icon("Economic"))
    choose = button("btn_Map", "地图", (150, 8), (90, 90), WHITE, ctx, "go_map_nav",
                    sprite=art.icon("Map"))
    return node("PageButtons", [
        rect((0, 0), (0, 130), (0, 0), (1, 0), (0.5, 0)), image(NAV, raycast=True),
        comp("HallRoomPageChanger", ctx.id("page_changer"),
             _btn_EnterChooseArea=ctx.ref("go_map_nav"), _btn_EnterChooseArea2=ctx.ref("go_map"),
             _btn_EnterEconomicArea=ctx.ref("go_economic"),
             _btn_EnterTheaterArea=ctx.ref("go_theater"))], [economic, choose])


# Layer containers in drawing order; the factory lists them by WindowLayer.
LAYERS = [("Layer_Normal", windows.NORMAL), ("Layer_Mid", windows.MID),
          ("Layer_InMidAndTop", windows.IN_MID_AND_TOP), ("Layer_Top", windows.TOP)]


def _windows(ctx, factory_fields):
    by_layer = sorted(LAYERS, key=lambda x: x[1])
    return node("Windows", [
        full_rect(),
        comp("HallRoomWindowFactory", ctx.id("factory"),
             _windowLayers=[ctx.ref(f"layer_{n}") for n, _ in by_layer], **factory_fields)],
        [node(n, [full_rect(ctx.id(f"layer_{n}"))]) for n, _ in LAYERS])


# ---- the scene ------------------------------------------------------------------------

def _managers(ctx):
    return node("HallRoomMgr", [
        comp("HallRoomService", ctx.id("service"),
             _PlayerInfoService=ctx.ref("player_info"), _ChooseLevelsService=ctx.ref("choose"),
             _EconomicAreaService=ctx.ref("economic"), _theaterTurn=ctx.ref("theater_turn"),
             signIn_Icon=ctx.ref("sign_in"), showSignInPanelPlayCount=SIGN_IN_PLAYS,
             vip_IconService=ctx.ref("vip"), freeAdCardService=ctx.ref("gift"),
             iconPosService=ctx.ref("icon_pos")),
        comp("HallRoomSpriteFactory", _orderHeadAltas=art.ORDER_HEAD_ATLAS,
             _TheaterAtlas=art.THEATER_ATLAS,
             _cityBigSprites=[art.city(i) for i in range(art.city_count())],
             _orderHeadExtension="{0}_order"),
        comp("HallRoomPageEventDispather", _pageDrag=ctx.ref("page_drag"),
             _pageLocation=ctx.ref("page_location"), _pageChanger=ctx.ref("page_changer"),
             _roomService=ctx.ref("service")),
        comp("HallRoomTheaterTurn", ctx.id("theater_turn"), _pageDrag=ctx.ref("page_drag"),
             _obj_ButtonGoToTheater=ctx.ref("go_theater#node")),
        comp("HallRoomMarroAniService",
             skeletonGraphics=[ctx.ref(f"guest_{i}") for i in range(len(art.GUESTS))],
             personAniTime=GUEST_SECONDS),
        # The older page animations, kept bound for the features that call them.
        comp("HallRoomAni", _HallcavasRectTransform=ctx.ref("canvas_rect"),
             _chooseLevlesArea=ctx.ref("page_map"), _economicArea=ctx.ref("page_economic"),
             _time=0.3),
        comp("HallRoomAniNew", _hallScroll=ctx.ref("map_scroll")),
        comp("TaskADCallBackRegsiter")])


def nodes(ctx, factory_fields, office_title=OFFICE_TITLE):
    """The scene's roots; the update test's copy differs in the office's title."""
    canvas = node("Canvas", [
        comp("Canvas", mode=0, sortingLayerName="UI", sortingOrder=0),
        full_rect(ctx.id("canvas_rect")), comp("HallCanvasSize")], [
        node("Bg", [full_rect(), image(BG)]),
        _pages(ctx, office_title), _player_info(ctx), _icons(ctx), _nav(ctx),
        _windows(ctx, factory_fields)])
    return [_managers(ctx), canvas]

"""The city map's tile: one city, with three faces (not open, locked,
unlocked) and the download overlay over them. The unlocked face carries
the city's picture (its click button), names, exploration bar with the
purchasing marker, the purchasing condition and the reward box; the locked
face the picture, names, the unlock button with its cost and the mask
shown while the gold is short."""
import scenegen
from guidegen.targets import target

from . import art
from .ui import WHITE, button, comp, filled, full_rect, image, label, node, rect

KEY = "HallRoom_CityModule"

FRAME = [0.95, 0.9, 0.8, 1]
BAR_BG = [0.8, 0.75, 0.65, 1]
BAR_FILL = [0.95, 0.65, 0.2, 1]
MARKER = [0.75, 0.3, 0.25, 1]
UNLOCK = [0.25, 0.6, 0.35, 1]
SHORT = [0.8, 0.2, 0.15, 1]
BOXES = [([0.6, 0.55, 0.5, 1], "未集满"), ([0.95, 0.75, 0.2, 1], "可领取"),
         ([0.55, 0.75, 0.55, 1], "已领取")]

# The right-hand column beside the picture, and the exploration bar in it.
COLUMN_X = 130
BAR_W = 180


def _picture(name, ctx, cid, extra=(), colour=(1, 1, 1, 1)):
    w, h = art.CITY_SIZE
    return node(name, [rect((-115, 0), (w, h)), image(list(colour), raycast=bool(extra),
                                                      cid=ctx.id(cid))] + list(extra))


def _names(ctx, prefix, title, city):
    return [label(f"txt_{prefix}Name", "", (COLUMN_X, 85), (230, 40), 30, cid=ctx.id(title)),
            label(f"txt_{prefix}CityName", "", (COLUMN_X, 52), (230, 30), 22, cid=ctx.id(city))]


def _unlocked(ctx):
    bar = node("img_ExplorBg", [rect((COLUMN_X - 25, 15), (BAR_W, 22)), image(BAR_BG)], [
        node("img_Explor", [full_rect(), filled(BAR_FILL, ctx.id("explor"))]),
        node("img_OpenMarker", [rect((-BAR_W / 2, 0), (6, 32), cid=ctx.id("marker")),
                                image(MARKER)])])
    purchasing = [label("txt_PurchasingClosed", "代购未开放", (COLUMN_X, -62), (230, 26), 18,
                        nid=ctx.id("pur0")),
                  label("txt_PurchasingOpen", "代购已开放", (COLUMN_X, -62), (230, 26), 18,
                        BAR_FILL, nid=ctx.id("pur1"))]
    boxes = [node(f"img_Box{i}", [rect((0, 0), (56, 46)), image(colour)], nid=ctx.id(f"box{i}"))
             for i, (colour, _) in enumerate(BOXES)]
    captions = [label(f"txt_Box{i}", caption, (0, 0), (120, 30), 20, nid=ctx.id(f"info{i}"))
                for i, (_, caption) in enumerate(BOXES)]
    return node("obj_Unlock", [full_rect()], [
        # Every tile carries the first city's target; city 0's tile is made
        # first, so it holds the name (the first registration wins).
        _picture("img_MainBg", ctx, "bg", [comp("Button", ctx.id("click")), target(1207)]),
        *_names(ctx, "Title", "title", "titleCity"),
        bar,
        label("txt_ExplorRatio", "0%", (COLUMN_X + 90, 15), (60, 26), 20, cid=ctx.id("ratio")),
        label("txt_PurchasingCondition", "", (COLUMN_X, -25), (230, 46), 17,
              cid=ctx.id("condition")),
        *purchasing,
        # LEVEL_BOX_GET: city 0's tile is made first and holds it.
        node("btn_Box", [rect((COLUMN_X - 70, -95), (60, 50)), image([1, 1, 1, 0], raycast=True),
                         comp("Button", ctx.id("boxBtn")), target(1221)], boxes),
        node("btn_BoxInfo", [rect((COLUMN_X + 40, -95), (130, 40)),
                             image([1, 1, 1, 0], raycast=True),
                             comp("Button", ctx.id("boxInfoBtn"))], captions),
    ], nid=ctx.id("unlocked"))


def _locked(ctx):
    cost = node("img_Unlock", [rect((0, -52), (160, 28))], [
        node("img_Gold", [rect((-55, 0), (26, 26)), image(sprite=art.icon("Gold"))]),
        label("txt_UnlockImageValue", "", (15, 0), (110, 28), 22, cid=ctx.id("imgValue"))],
        nid=ctx.id("unlockImg"))
    short = label("txt_UnlockCost", "", (0, -52), (160, 28), 22, SHORT, cid=ctx.id("cost"))
    # A target without a name until the hall guide names the next city's.
    return node("obj_Lock", [full_rect(), target(0)], [
        _picture("img_MainBgLock", ctx, "bgLock", [comp("Button", ctx.id("unlock1"))],
                 (0.55, 0.55, 0.55, 1)),
        # Beneath the button: the tap that answers "too little gold" must reach it.
        node("zhezhao", [full_rect(), image([0, 0, 0, 0.35])], nid=ctx.id("mask")),
        *_names(ctx, "UnlockTitle", "lockTitle", "lockTitleCity"),
        button("btn_Unlock", "解锁", (COLUMN_X, -30), (180, 60), UNLOCK, ctx, "unlock",
               children=[cost, short]),
    ], nid=ctx.id("locked"))


def _not_open(ctx):
    return node("obj_NoOpen", [full_rect(), image([0.7, 0.7, 0.7, 1])], [
        label("txt_NoOpen", "敬请期待", (0, 0), (300, 60), 34, WHITE)], nid=ctx.id("noOpen"))


def _download(ctx):
    w, h = art.CITY_SIZE
    return node("obj_DownLoad", [full_rect(), image([0, 0, 0, 0.25], raycast=True)], [
        node("img_DownloadBg", [rect((-115, 0), (w, h)), image(cid=ctx.id("bgDownload"))], [
            node("img_DownLoadFill", [full_rect(), filled([0, 0, 0, 0.6], ctx.id("fill"), 1)])]),
        button("btn_DownLoad", "下载中", (COLUMN_X, 0), (180, 60), [0.3, 0.5, 0.75, 1], ctx,
               "download"),
    ], nid=ctx.id("overlay"), active=False)


def city_tile():
    """(key, text) of the tile template the map makes its tiles from."""
    ctx = scenegen.Ctx()
    refs = lambda *names: [ctx.ref(n) for n in names]  # noqa: E731
    tile = comp(
        "LevleModuelService", ctx.id("tile"),
        _lockObj=ctx.ref("locked"), _unLockObj=ctx.ref("unlocked"), _noOpenObj=ctx.ref("noOpen"),
        _clickButton=ctx.ref("click"), _unlockButton=ctx.ref("unlock"),
        _unlockButton1=ctx.ref("unlock1"), _unlockConst=ctx.ref("cost"),
        _unlockImg=ctx.ref("unlockImg"), _unlockImageValue=ctx.ref("imgValue"),
        _zhehzao=ctx.ref("mask"), _explorVlaue=ctx.ref("explor"), _explorratio=ctx.ref("ratio"),
        _openTrna=ctx.ref("marker"), _minValueOpenPurchasing=-BAR_W // 2,
        _maxValueOpenPurchasing=BAR_W // 2, _purchsingTioajian=ctx.ref("condition"),
        _openPurchasingState=refs("pur0", "pur1"), _boxSatate=refs("box0", "box1", "box2"),
        _boxInfoState=refs("info0", "info1", "info2"), _getRewardButton=ctx.ref("boxBtn"),
        _getRewardButtonclose=ctx.ref("boxInfoBtn"), _titleName=ctx.ref("title"),
        _titleCityName=ctx.ref("titleCity"), _unlockTitleName=ctx.ref("lockTitle"),
        _unlocktitleCityName=ctx.ref("lockTitleCity"), _mainBg=ctx.ref("bg"),
        _mainBgLock=ctx.ref("bgLock"), _downloadBg=ctx.ref("bgDownload"),
        _DownLoader=ctx.ref("loader"))
    loader = comp("LevleAssetDownLoader", ctx.id("loader"), _downLoadSliderObj=ctx.ref("overlay"),
                  _downLoadSlider=ctx.ref("fill"), _downLoadButton=ctx.ref("download"),
                  _module=ctx.ref("tile"))
    root = node("CityModule", [rect((0, 0), art.TILE), image(FRAME), tile, loader],
                [_not_open(ctx), _locked(ctx), _unlocked(ctx), _download(ctx)])
    return KEY, scenegen.dumps_template(root)

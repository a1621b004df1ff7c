"""The templates the hall creates from content keys: its windows (the
window factory's fifteen) and the city map's tile. Every window is a
stretched root with its window component, a dimming mask ("zhezhao",
`_maskObj`), the panel ("main", `_mainObj`) with its title and, unless it
is the pop-up tip, a back button (`_btnBack`). Keys are flat catalogue
keys: the catalogue names a file by its name alone."""
import scenegen
from guidegen.targets import with_target

from . import art, signin, tasks, tile
from .ui import (INK, WHITE, button, comp, filled, full_rect, image, label, mask, node, rect,
                 text)

PANEL = [0.98, 0.95, 0.88, 1]
TITLE_BAR = [0.55, 0.38, 0.22, 1]
BACK = [0.75, 0.3, 0.25, 1]
CONFIRM = [0.25, 0.6, 0.35, 1]
CANCEL = [0.3, 0.5, 0.75, 1]

# WindowLayer: the container each window goes into.
NORMAL, MID, TOP, IN_MID_AND_TOP = 0, 1, 2, 3

CITY_MODULE = tile.KEY
TASKS_A_DAY = 8  # tasks a day; at most _maxRepeatCount of them may repeat yesterday's


def key(kind):
    return f"HallRoom_{kind}"


def window(kind, title, layer=NORMAL, size=(620, 820), body=(), fields=None, back=True,
           with_mask=True, name=None, back_target=None):
    """A window template of component `kind` (named `name`, else `kind`): (key, text).
    `back_target`: the guide's name for its back button."""
    root = window_node(kind, title, layer, size, body, fields, back, with_mask, name,
                       back_target=back_target)
    return key(name or kind), scenegen.dumps_template(root)


def window_node(kind, title, layer=NORMAL, size=(620, 820), body=(), fields=None, back=True,
                with_mask=True, name=None, ctx=None, prefix="", back_target=None):
    """The window's root object. With `ctx` (another template's) it can sit
    inside that template: its own ids are then named with `prefix`; the
    window component is ctx.id(prefix + "window")."""
    name = name or kind
    ctx = ctx or scenegen.Ctx()
    body = list(body(ctx) if callable(body) else body)
    own = dict(fields(ctx) if callable(fields) else (fields or {}))
    w, h = size
    panel_kids = [node("img_Title", [rect((0, h / 2 - 45), (w, 90)), image(TITLE_BAR)],
                       [label("txt_Title", title, (0, 0), (w - 160, 80), 40, WHITE)])]
    if back:
        btn = button("btn_Back", "返回", (w / 2 - 70, h / 2 - 45), (110, 64), BACK, ctx,
                     prefix + "back", font=28)
        panel_kids.append(with_target(btn, back_target) if back_target else btn)
    panel = node("main", [rect((0, 0), size), image(PANEL, raycast=True)],
                 panel_kids + body, nid=ctx.id(prefix + "main"))
    fields = {"_mainObj": ctx.ref(prefix + "main"), "_layer": layer}
    if with_mask:
        fields["_maskObj"] = ctx.ref(prefix + "mask")
    if back:
        fields["_btnBack"] = ctx.ref(prefix + "back")
    fields.update(own)
    kids = ([mask(nid=ctx.id(prefix + "mask"))] if with_mask else []) + [panel]
    return node(name, [full_rect(), comp(kind, ctx.id(prefix + "window"), **fields),
                       comp("HallWindowAni", _windowbase=ctx.ref(prefix + "window"),
                            _mainTran=ctx.ref(prefix + "main"))], kids)


def _tips_body(ctx):
    return [
        node("img_Info", [rect((0, 150), (90, 90)),
                          image(sprite=art.icon("SignIn"), cid=ctx.id("info"))]),
        label("txt_Content", "", (0, 20), (520, 200), 32, cid=ctx.id("content")),
        button("btn_Cancel", "取消", (-130, -130), (220, 80), CANCEL, ctx, "cancel",
               children=[node("img_TV", [rect((-85, 0), (44, 44)),
                                         image([1, 0.9, 0.4, 1], cid=ctx.id("tv"))])]),
        with_target(button("btn_Confirm", "确定", (130, -130), (220, 80), CONFIRM, ctx, "confirm"),
                    1211),  # GETTIPSWINDOW_OK
    ]


def tips_window():
    return window("TipsWindow", "提示", IN_MID_AND_TOP, (580, 440), _tips_body, lambda ctx: {
        "_mainContent": ctx.ref("content"), "_btnCancel": ctx.ref("cancel"),
        "_btnConfirm": ctx.ref("confirm"), "_infoimg": ctx.ref("info"), "_tvImg": ctx.ref("tv")})


def toast_window():
    """The pop-up tip: a strip in the screen's middle that fades in and
    out, above every other window, and takes no taps."""
    ctx = scenegen.Ctx()
    panel = node("panel", [rect((0, 0), (600, 100)), image([0, 0, 0, 0.72]),
                           comp("UiGroup", ctx.id("group"), alpha=0, blocksRaycasts=False)],
                 [label("txt", "", (0, 0), (560, 90), 32, WHITE, cid=ctx.id("text"))],
                 nid=ctx.id("panel"))
    ani = node("ani", [comp("TipsPopUpsWindowAni", ctx.id("ani"), _mainTransform=ctx.ref("panel"),
                            _cavasGroup=ctx.ref("group"))])
    root = node("TipsPopUpsWindow", [
        full_rect(),
        comp("TipsPopUpsWindow", ctx.id("window"), _mainObj=ctx.ref("panel"), _layer=TOP,
             _infoContent=ctx.ref("text"), _itemAni=ctx.ref("ani"))], [panel, ani])
    return key("TipsPopUpsWindow"), scenegen.dumps_template(root)


def _new_system_body(ctx):
    return [label("txt_Content", "", (0, 40), (520, 220), 32, cid=ctx.id("content"))]


def new_system_window(kind, picture=None, back_target=None):
    def body(ctx):
        out = _new_system_body(ctx)
        if picture:
            out.append(node("img_Theater", [rect((0, -130), (300, 170)), image(sprite=picture)]))
        return out
    return window(kind, "新功能", MID, (580, 560), body,
                  lambda ctx: {"_tipsContentText": ctx.ref("content")}, back_target=back_target)


def _gift_body(ctx):
    return [
        node("img_ProgressBg", [rect((0, 120), (460, 40)), image([0.8, 0.75, 0.65, 1])],
             [node("img_Progress", [full_rect(), filled([0.95, 0.65, 0.2, 1], ctx.id("fill"))])]),
        label("txt_RemainAds", "", (0, 50), (500, 60), 32, cid=ctx.id("remain")),
        node("img_Card", [rect((-70, -60), (100, 100)), image(sprite=art.icon("FreeAd"))]),
        label("txt_CardCount", "", (70, -60), (160, 60), 34, cid=ctx.id("cards")),
        label("txt_Tips", "", (0, -170), (520, 90), 26, cid=ctx.id("tips")),
    ]


def gift_window():
    return window("FreeAdCardGiftWindow", "免广告卡", NORMAL, (580, 520), _gift_body,
                  lambda ctx: {"img_Progress": ctx.ref("fill"), "txt_RemainAds": ctx.ref("remain"),
                               "txt_CardCount": ctx.ref("cards"), "txt_Tips": ctx.ref("tips")})


def templates():
    """(key, text) of every template, and the factory's fields naming them."""
    # they build on this module's windows
    from . import choose, delegation, orders, purchasing, recruitment, reward, settings, warehouse
    made = {
        "freecardGiftWindowObj": gift_window(),
        "_settingWindowObj": settings.template(),
        "_tipsObj": tips_window(),
        "_tipsPopUpsObj": toast_window(),
        "_levelChooseObj": choose.template(),
        "dailySignInObj_Vip": signin.sign_in_window(),
        # The delegation unlock's notice and the theater's (their OKs).
        "_newSystemTipsWindowObj": new_system_window("NewSystemTipsWindow", back_target=1232),
        "_newSystemTipsWindowObj_Theater": new_system_window(
            "NewSystemTipsWindow_Theater", art.theater(first_theater_icon()), back_target=1229),
        "_obj_TaskWindow": tasks.task_window(TASKS_A_DAY),
        "_purchasingObj": purchasing.template(),
        "_recruitmentObj": recruitment.template(),
        "_wareHouseObj": warehouse.template(),
        "_orderWindowObj": orders.template(),
        "_getRewardObj": reward.template(),
        "_delegationWindowObj": delegation.template(),
    }
    fields = {f: k for f, (k, _) in made.items()}
    docs = sorted(made.values()) + [tile.city_tile(), tasks.task_row()] + purchasing.row_templates()
    return docs, fields


def first_theater_icon():
    import gen_config
    return gen_config.THEATERS[0][5]

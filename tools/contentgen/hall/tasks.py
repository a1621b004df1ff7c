"""The daily-task window and its row template. The window lists the rows
top down in a column (a row hidden for a day with fewer tasks leaves no
gap) under the count of free-ad cards; a row shows the description, the
progress as text and bar, the in-progress label and the normal and VIP
claim columns."""
import scenegen

from . import art
from .ui import INK, WHITE, comp, full_rect, image, label, node, rect, text

ROW_KEY = "HallRoom_TaskItem"
ROW = (600, 96)
UPPER_CENTRE = 1  # the layout's top-centre alignment

BUTTONS = [[0.6, 0.6, 0.6, 1], [0.25, 0.6, 0.35, 1], [0.85, 0.45, 0.2, 1]]
ROW_BG = [0.96, 0.91, 0.82, 1]
YELLOW = [1, 0.85, 0.2, 1]


def _column(ctx, k, kind, x, reward_text, extra=None):
    fields = {"_img_GetReward": ctx.ref(f"{k}_taken"), "_img_Reward": ctx.ref(f"{k}_reward"),
              "_tex_RewardShow": ctx.ref(f"{k}_text"), "_buttonView": ctx.ref(f"{k}_btnview"),
              "_fadeHelper": ctx.ref(f"{k}_fade")}
    fields.update(extra or {})
    kids = [
        node("img_Reward", [rect((-40, 18), (32, 32)), image(sprite=art.icon("Gold"),
                                                               cid=ctx.id(f"{k}_reward"))]),
        node("txt_Reward", [rect((10, 18), (120, 28)),
                            text(reward_text, 16, INK, ctx.id(f"{k}_text"), outline=True,
                                 outlineColor=[1, 1, 1, 1])]),
        node("btn", [rect((0, -20), (120, 44)), comp("Button", ctx.id(f"{k}_btn")),
                     comp("TaskWindowDoubleItemButtonView", ctx.id(f"{k}_btnview"),
                          _img_Bg=ctx.ref(f"{k}_bg"), _tex_Label=ctx.ref(f"{k}_label"),
                          _button=ctx.ref(f"{k}_btn"))], [
            node("bg", [full_rect(), image(BUTTONS[0], raycast=True, cid=ctx.id(f"{k}_bg"))]),
            label("txt", "", (0, 0), (120, 44), 22, WHITE, cid=ctx.id(f"{k}_label"))]),
        node("img_GetReward", [rect((0, -20), (100, 40)),
                               image([0.5, 0.5, 0.5, 1], cid=ctx.id(f"{k}_taken"))],
             [label("txt", "已领取", (0, 0), (100, 40), 22, WHITE)], active=False),
    ]
    if "_img_RewardShow" in fields:
        kids.append(node("img_RewardShow", [rect((-40, 18), (32, 32)),
                                            image(cid=ctx.id(f"{k}_drawn"))], active=False))
    return node(kind, [rect((x, 0), (150, ROW[1] - 8)), comp("UiGroup", ctx.id(f"{k}_group")),
                       comp("TaskWindowDoubleItemFadeHelper", ctx.id(f"{k}_fade"),
                            _canvasGroup=ctx.ref(f"{k}_group"), _outlineText=ctx.ref(f"{k}_text")),
                       comp(kind, ctx.id(k), **fields)], kids)


def task_row():
    """(key, text) of one task's row."""
    ctx = scenegen.Ctx()
    w, h = ROW
    root = node("TaskItem", [
        rect((0, 0), ROW), image(ROW_BG),
        comp("TaskWindowDoubleItemView", ctx.id("view"), _tex_Title=ctx.ref("title"),
             _tex_Process=ctx.ref("process"), _item_Normal=ctx.ref("normal"),
             _item_Vip=ctx.ref("vip"), _obj_TaskIng=ctx.ref("ing")),
        comp("TaskWindowItemRefresh", _slider=ctx.ref("slider"), _view=ctx.ref("view"))], [
        label("txt_Title", "", (-150, 22), (290, 36), 22, INK, cid=ctx.id("title")),
        node("Slider", [rect((-170, -14), (220, 16)), image([0.8, 0.75, 0.65, 1]),
                        comp("Slider", ctx.id("slider"), minValue=0, maxValue=1, value=0,
                             fillRect=ctx.ref("fill"))], [
            node("fill", [full_rect(ctx.id("fill")), image([0.4, 0.75, 0.35, 1])])]),
        label("txt_Process", "", (-20, -14), (80, 28), 20, INK, cid=ctx.id("process")),
        node("txt_TaskIng", [rect((-150, -38), (200, 24)), text("任务中", 18, INK),
                             comp("TaskIngAni")], nid=ctx.id("ing")),
        _column(ctx, "normal", "TaskWindowDoubleItem_Normal", 95, "金币+0"),
        _column(ctx, "vip", "TaskWindowDoubleItem_Vip", 225, "可抽中金币或免广告卡",
                {"_img_RewardShow": ctx.ref("vip_drawn")}),
    ])
    return ROW_KEY, scenegen.dumps_template(root)


def _body(ctx):
    return [
        node("img_Card", [rect((-60, 410), (48, 48)), image(sprite=art.icon("FreeAd"))]),
        label("txt_CardsTitle", "免广告卡", (40, 410), (140, 40), 26, INK),
        label("txt_CardsCount", "0", (150, 410), (80, 40), 28, INK, cid=ctx.id("cards")),
        node("list", [rect((0, -40), (ROW[0], 860)),
                      comp("ColumnLayout", spacing=8, childAlignment=UPPER_CENTRE)],
             nid=ctx.id("list")),
        node("items", [full_rect(),
                       comp("TaskWindowItemController", ctx.id("items"), _maxRepeatCount=6,
                            itemSprites={"_buttonSp": [], "_rewardSps": [art.icon("Gold"),
                                                                          art.icon("FreeAd")],
                                         "_taskItemBgs": []},
                            _targetView=ROW_KEY, _targetTransform=ctx.ref("list"),
                            _tex_freeADCardsCount=ctx.ref("cards"))]),
    ]


def task_window(tasks_a_day):
    """(key, text) of the daily-task window."""
    from .windows import window
    return window("TaskWindowController", "每日任务", size=(660, 1040), body=_body,
                  fields=lambda ctx: {"_itemsController": ctx.ref("items"),
                                      "_maxItemCount": tasks_a_day})

"""The daily sign-in window: the cycle count, the seven milestone rewards
over the 30-day bar with its day markers, seven slot-machine columns of
three number cells (pitch 62, clipped to one cell) with the title badges
between them, one flying factor per column, the gold and stamina figures,
the sign-in button, the reward pop-up and the rules pop-up."""
import scenegen

from . import art
from .ui import INK, WHITE, comp, full_rect, image, label, mask, node, rect, text

PITCH = 62  # the columns' cell pitch: the roll recycles its cells by it
COLUMNS = 7
MILESTONES = [1, 2, 3, 5, 7, 15, 30]
BAR = [0, 100, 180, 260, 345, 408, 490]  # the bar's width at each milestone
BAR_LEFT = -245
COLUMN_X = [-270 + 90 * i for i in range(COLUMNS)]
ROW_Y = 20
# Reward icons by reward type: gold, stamina, temporary staff, orders.
REWARD_ICONS = [art.icon(k) for k in ("Gold", "Stamina", "Economic", "Task")]

GOLD = [0.95, 0.7, 0.15, 1]
STAMINA = [0.3, 0.6, 0.95, 1]
CELL = [1, 0.97, 0.9, 1]
LOCKED = [0.55, 0.55, 0.55, 1]
GREEN = [0.25, 0.6, 0.35, 1]
GREY = [0.6, 0.6, 0.6, 1]
RED = [0.9, 0.2, 0.2, 1]


def _award(ctx, i):
    k = f"award{i}"
    return node(f"DayAward_{i}", [
        rect((COLUMN_X[i], 330), (84, 118)), image([0.96, 0.9, 0.78, 1], raycast=True),
        comp("Button", ctx.id(f"{k}_btn")), comp("UiGroup", ctx.id(f"{k}_group")),
        comp("DayAwardItem", ctx.id(k), btn=ctx.ref(f"{k}_btn"), group=ctx.ref(f"{k}_group"),
             img_Icon=ctx.ref(f"{k}_icon"), txt_Type=ctx.ref(f"{k}_type"),
             txt_Count=ctx.ref(f"{k}_count"), txt_Days=[ctx.ref(f"{k}_days")],
             obj_RedPoint=ctx.ref(f"{k}_dot"), obj_Glow=ctx.ref(f"{k}_glow"),
             obj_Tick=ctx.ref(f"{k}_tick"))], [
        node("glow", [full_rect(), image([1, 0.9, 0.4, 0.6])], nid=ctx.id(f"{k}_glow"),
             active=False),
        label("txt_Days", "", (0, 44), (84, 28), 20, INK, cid=ctx.id(f"{k}_days")),
        node("img_Icon", [rect((0, 8), (48, 48)), image(cid=ctx.id(f"{k}_icon"))]),
        label("txt_Type", "", (0, -28), (84, 24), 18, INK, cid=ctx.id(f"{k}_type")),
        label("txt_Count", "", (0, -48), (84, 24), 18, INK, cid=ctx.id(f"{k}_count")),
        node("tick", [rect((24, -24), (32, 32)), text("✓", 28, GREEN)],
             nid=ctx.id(f"{k}_tick"), active=False),
        node("redPoint", [rect((36, 52), (22, 22)), image(RED)], nid=ctx.id(f"{k}_dot"),
             active=False)])


def _marker(ctx, i):
    k = f"marker{i}"
    return node(f"DayIcon_{i}", [
        rect((BAR_LEFT + BAR[i], 240), (40, 40)), image(LOCKED),
        comp("DayIconItem", ctx.id(k), txt_Days=[ctx.ref(f"{k}_days")],
             obj_Lit=ctx.ref(f"{k}_lit"), obj_Effect=ctx.ref(f"{k}_fx"))], [
        node("lit", [full_rect(), image(GOLD)], nid=ctx.id(f"{k}_lit")),
        node("effect", [rect((0, 0), (56, 56)), image([1, 0.9, 0.4, 0.5])],
             nid=ctx.id(f"{k}_fx"), active=False),
        label("txt_Days", "", (0, 0), (40, 40), 18, INK, cid=ctx.id(f"{k}_days"))])


def _bar(ctx):
    return node("ProgressBar", [rect((0, 240), (BAR[-1], 16)), image([0.8, 0.75, 0.65, 1])], [
        node("img_Progress", [rect((0, 0), (0, 16), (0, 0.5), (0, 0.5), (0, 0.5),
                                   cid=ctx.id("bar")), image(GOLD)])])


def _column(ctx, i):
    k = f"col{i}"
    cells = [node(f"cell{c}", [rect((0, c * PITCH), (80, PITCH), cid=ctx.id(f"{k}_cell{c}_rect")),
                               comp("RollingItem", ctx.id(f"{k}_cell{c}"),
                                    txt_Infos=ctx.ref(f"{k}_cell{c}_txt"),
                                    rect_this=ctx.ref(f"{k}_cell{c}_rect"))],
                  [label("txt", "0", (0, 0), (80, PITCH), 44, INK, cid=ctx.id(f"{k}_cell{c}_txt"))])
             for c in range(3)]
    return node(f"SignRoll_{i}", [
        rect((COLUMN_X[i], ROW_Y), (80, 200)),
        comp("SignRollItems", ctx.id(k), txt_Days=ctx.ref(f"{k}_days"),
             daysGroup=ctx.ref(f"{k}_group"), obj_suo=ctx.ref(f"{k}_lock"),
             items=[ctx.ref(f"{k}_cell{c}") for c in range(3)])], [
        node("header", [rect((0, 80), (88, 34)), comp("UiGroup", ctx.id(f"{k}_group"))],
             [label("txt_Days", "", (0, 0), (88, 34), 20, INK, cid=ctx.id(f"{k}_days"))]),
        node("obj_suo", [rect((30, 50), (24, 24)), image(LOCKED)], nid=ctx.id(f"{k}_lock")),
        node("di", [rect((0, 0), (80, PITCH + 8)), image(CELL)]),
        node("cells", [rect((0, 0), (80, PITCH)), comp("RectClip")], cells)])


def _badge(ctx, i):
    """The badge between columns i and i + 1, lit with column i + 1."""
    k = f"badge{i}"
    x = (COLUMN_X[i] + COLUMN_X[i + 1]) / 2
    return node(f"ChengHao_{i}", [
        rect((x, ROW_Y), (24, 24)),
        comp("SignRollChengHaoItem", ctx.id(k), obj_Lock=ctx.ref(f"{k}_lock"),
             obj_UnLock=ctx.ref(f"{k}_unlock"))], [
        node("lock", [full_rect(), text("×", 24, LOCKED)], nid=ctx.id(f"{k}_lock")),
        node("unlock", [full_rect(), text("×", 24, GOLD)], nid=ctx.id(f"{k}_unlock"),
             active=False)])


def _fly(ctx, i):
    k = f"fly{i}"
    return node(f"FlyItem_{i}", [
        rect((COLUMN_X[i], ROW_Y), (60, 60)),
        comp("DailySignInFlyItem", ctx.id(k), obj=ctx.ref(f"{k}_obj"),
             obj_Cheng=ctx.ref(f"{k}_cheng"), txt_Yellow=ctx.ref(f"{k}_gold"),
             txt_Blue=ctx.ref(f"{k}_power"))], [
        node("obj", [full_rect(), image([1, 1, 1, 0.85])], nid=ctx.id(f"{k}_obj"), active=False),
        node("obj_Cheng", [rect((-24, 0), (24, 30)), text("×", 26, GOLD)],
             nid=ctx.id(f"{k}_cheng"), active=False),
        node("txt_Yellow", [rect((6, 0), (50, 40)), text("", 32, GOLD, ctx.id(f"{k}_gold"))],
             active=False),
        node("txt_Blue", [rect((6, 0), (50, 40)), text("", 32, STAMINA, ctx.id(f"{k}_power"))],
             active=False)])


def _figures(ctx):
    return [
        node("GoldPanel", [rect((-130, -170), (220, 80)), image([1, 0.95, 0.8, 1])], [
            node("img_Gold", [rect((-75, 0), (50, 50)), image(sprite=art.icon("Gold"))]),
            node("goldTarget", [rect((-75, 0), (10, 10))], nid=ctx.id("gold_target")),
            label("txt_Reward", "0", (25, 0), (140, 60), 40, INK, cid=ctx.id("gold_figure"))]),
        # Dimmed until the player is VIP.
        node("PowerPanel", [rect((150, -170), (200, 80)), image([0.85, 0.92, 1, 1]),
                            comp("UiGroup", ctx.id("power_group"), alpha=0.4)], [
            node("img_Stamina", [rect((-65, 0), (50, 50)), image(sprite=art.icon("Stamina"))]),
            node("powerTarget", [rect((-65, 0), (10, 10))], nid=ctx.id("power_target")),
            label("txt_PowerReward", "0", (25, 0), (120, 60), 40, INK,
                  cid=ctx.id("power_figure"))]),
    ]


def _button(ctx):
    return node("SignInBtn", [
        rect((0, -300), (280, 90)), image([0, 0, 0, 0], raycast=True),
        comp("Button", ctx.id("sign_btn")),
        comp("SignInBtn", ctx.id("sign"), btn=ctx.ref("sign_btn"), txt_Info=ctx.ref("sign_txt"),
             obj_Get=ctx.ref("sign_get"), obj_Finish=ctx.ref("sign_finish"))], [
        node("get", [full_rect(), image(GREEN)], nid=ctx.id("sign_get")),
        node("finish", [full_rect(), image(GREY)], nid=ctx.id("sign_finish"), active=False),
        label("txt", "", (0, 0), (270, 80), 36, WHITE, cid=ctx.id("sign_txt"))])


def _show_tc(ctx):
    panel = node("panel", [rect((0, 0), (420, 360)), image([1, 0.97, 0.9, 1], raycast=True)], [
        node("effect", [rect((0, 60), (200, 200)), image([1, 0.85, 0.3, 0.5])],
             nid=ctx.id("show_fx")),
        node("img_Icon", [rect((0, 60), (110, 110)), image(cid=ctx.id("show_icon"))]),
        label("txt_Title", "", (0, 150), (380, 50), 34, INK, cid=ctx.id("show_title")),
        label("txt_Count", "", (0, -40), (380, 50), 36, INK, cid=ctx.id("show_count")),
        node("btn_Close", [rect((0, -130), (200, 70)), image(GREEN, raycast=True),
                           comp("Button", ctx.id("show_close"))],
             [label("txt", "确定", (0, 0), (200, 70), 30, WHITE)])],
        nid=ctx.id("show_panel"), active=False)
    return node("DailyGetShowTC", [
        full_rect(),
        comp("DailyGetShowTC", ctx.id("show"), panel=ctx.ref("show_panel"),
             mask=ctx.ref("show_mask"), img_Icon=ctx.ref("show_icon"),
             txt_Title=ctx.ref("show_title"), txt_Count=ctx.ref("show_count"),
             obj_Effect=ctx.ref("show_fx"), btn_Close=ctx.ref("show_close"))],
        [dict(mask(nid=ctx.id("show_mask")), active=False), panel])


RULES = ("每天可签到一次，连续签到的天数越多，金币倍数越多。\n"
         "累计签到1、2、3、5、7、15、30天可领取额外奖励，30天为一轮。\n"
         "成为VIP后，签到还可以获得体力。")


def _rules(ctx):
    panel = node("panel", [rect((0, 0), (540, 460)), image([1, 0.97, 0.9, 1], raycast=True),
                           comp("UiGroup", ctx.id("rule_group"))], [
        label("txt_Title", "签到规则", (0, 180), (500, 60), 36, INK),
        label("txt_Rules", RULES, (0, 20), (500, 240), 26, INK),
        node("btn_Close", [rect((0, -170), (200, 70)), image(GREEN, raycast=True),
                           comp("Button", ctx.id("rule_close"))],
             [label("txt", "知道了", (0, 0), (200, 70), 30, WHITE)])],
        nid=ctx.id("rule_panel"), active=False)
    rule_mask = node("zhezhao", [full_rect(), image([0, 0, 0, 0.6], raycast=True),
                                 comp("Button", onClick=[{"target": ctx.ref("rule"),
                                                          "method": "Z_CLoseWinowWhite"}])],
                     nid=ctx.id("rule_mask"), active=False)
    return node("DailyRuleInfoTC", [
        full_rect(),
        comp("DailyRuleInfoTC", ctx.id("rule"), panel=ctx.ref("rule_panel"),
             mask=ctx.ref("rule_mask"), group=ctx.ref("rule_group"),
             btn_Close=ctx.ref("rule_close"))], [rule_mask, panel])


def _marquee(ctx):
    def lights(name, offset):
        return node(name, [full_rect()], [
            node(f"light{i}", [rect((-300 + 40 * i + offset, 0), (14, 14)), image(GOLD)])
            for i in range(15)], nid=ctx.id(name))
    return node("PaoMaDeng", [
        rect((0, 470), (640, 20)),
        comp("DailyPaoMaDeng", obj1=ctx.ref("lights1"), obj2=ctx.ref("lights2"))],
        [lights("lights1", 0), lights("lights2", 20)])


def _body(ctx):
    out = [
        _marquee(ctx),
        node("img_Vip", [rect((-250, 410), (80, 80)), image(sprite=art.icon("Vip"))],
             nid=ctx.id("vip_badge")),
        label("txt_AccumSignDays", "", (0, 410), (300, 50), 32, INK, cid=ctx.id("accum")),
        node("btn_Rule", [rect((250, 410), (110, 56)), image([0.3, 0.5, 0.75, 1], raycast=True),
                          comp("Button", onClick=[{"target": ctx.ref("rule"),
                                                   "method": "OpenWindow"}])],
             [label("txt", "规则", (0, 0), (110, 56), 26, WHITE)]),
        _bar(ctx),
    ]
    out += [_award(ctx, i) for i in range(COLUMNS)]
    out += [_marker(ctx, i) for i in range(COLUMNS)]
    out += [_column(ctx, i) for i in range(COLUMNS)]
    out += [_badge(ctx, i) for i in range(COLUMNS - 1)]
    out += _figures(ctx)
    out += [_fly(ctx, i) for i in range(COLUMNS)]
    out += [_button(ctx), _show_tc(ctx), _rules(ctx)]
    return out


def _fields(ctx):
    return {
        "signInBtn": ctx.ref("sign"),
        "signRollItems": [ctx.ref(f"col{i}") for i in range(COLUMNS)],
        "chengHaoItems": [ctx.ref(f"badge{i}") for i in range(COLUMNS - 1)],
        "flyItems": [ctx.ref(f"fly{i}") for i in range(COLUMNS)],
        "obj_GoldTarget": ctx.ref("gold_target"),
        "obj_PowerTarget": ctx.ref("power_target"),
        "txt_Reward": ctx.ref("gold_figure"),
        "txt_PowerReward": ctx.ref("power_figure"),
        "txt_AccumSignDays": ctx.ref("accum"),
        "dayAwardItems": [ctx.ref(f"award{i}") for i in range(COLUMNS)],
        "dayIconItems": [ctx.ref(f"marker{i}") for i in range(COLUMNS)],
        "img_Progress": ctx.ref("bar"),
        "progress": BAR,
        "sprite_Icon": REWARD_ICONS,
        "dailyGetShowTC": ctx.ref("show"),
        "sprite_Today": art.icon("SignIn"),
        "rect_Vip": ctx.ref("vip_badge"),
        "powerGroup": ctx.ref("power_group"),
    }


def sign_in_window():
    """(key, text) of the sign-in window's template."""
    from .windows import window
    return window("DailyGetWindow_Vip", "每日签到", size=(680, 1060), body=_body, fields=_fields,
                  name="DailySignInWindow")

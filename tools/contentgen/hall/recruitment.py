"""The recruitment window: the staff bar against the staff cap, the
candidates and renewals left with their countdowns, the recruiter's
thinking bubble, the interview, renew and go-to-work buttons, the two tip
lines and the small figures that fly from a button to the staff bar."""
import scenegen  # noqa: F401  (the windows' ids come from the builder's context)

from guidegen.targets import with_target

from . import windows
from .ui import WHITE, button, comp, filled, full_rect, image, label, node, rect, text

SIZE = (640, 900)
BAR_BG = [0.8, 0.75, 0.65, 1]
BAR_FILL = [0.35, 0.65, 0.9, 1]
BUBBLE = [1, 1, 1, 0.95]
FIGURE = [0.95, 0.6, 0.2, 1]
RED_DOT = [0.9, 0.15, 0.15, 1]
# The numbers in the two count texts.
COUNT_COLOUR = [0.85, 0.3, 0.1, 1]

GROWTH_FACTOR = 3
ADD_FACTOR = 1
RENEWS_A_DAY = 3
POOL_FIGURES = 4

INTERVIEW_AT = (-170, -300)
RENEW_AT = (170, -300)
STAFF_BAR_AT = (0, 250)


def _figure(ctx):
    """The flying figure's template: a coloured shape with its "+1"."""
    return node("Figure", [rect((0, 0), (64, 64)), image(FIGURE),
                           comp("UiGroup", ctx.id("figure_group")),
                           comp("RecruitmentWindow_New_PoolItem", ctx.id("figure"),
                                _CanvasGroup=ctx.ref("figure_group"),
                                _text=ctx.ref("figure_text"))],
                [node("txt_Add", [rect((0, 0), (80, 40)),
                                  text("+1", 30, WHITE, ctx.id("figure_text"))])],
                active=False)


def _pool(ctx):
    # The anchors and the figures share one parent space: both containers
    # cover the panel exactly, so an anchor's local position is a figure's.
    return node("EffectPool", [full_rect(), comp(
        "RecruitmentWindow_New_EffectPool", ctx.id("pool"), _effect=ctx.ref("figure"),
        _useTransform=ctx.ref("used"), _unUseTrnasform=ctx.ref("unused"),
        _maxPoolCount=POOL_FIGURES)], [
        _figure(ctx),
        node("Unused", [full_rect()], nid=ctx.id("unused")),
        node("Used", [full_rect()], nid=ctx.id("used"))])


def _anchor(name, pos, ctx, key):
    return node(name, [rect(pos, (10, 10))], nid=ctx.id(key))


def _body(ctx):
    return [
        node("obj_Show", [rect((0, 340), (560, 50))],
             [label("txt_Show", "临时工可以去代购啦", (0, 0), (560, 50), 26)],
             nid=ctx.id("show")),
        node("obj_Hide", [rect((0, 340), (560, 50))],
             [label("txt_Hide", "代购尚未开放", (0, 0), (560, 50), 26)],
             nid=ctx.id("hide")),
        node("img_StaffBar", [rect(STAFF_BAR_AT, (460, 44)), image(BAR_BG)], [
            node("img_Fill", [full_rect(), filled(BAR_FILL, ctx.id("slider"))]),
            label("txt_Staff", "0/0", (0, 0), (300, 40), 28, cid=ctx.id("slider_text"))]),
        node("ThinkInfo", [rect((120, 120), (380, 110)), image(BUBBLE),
                           comp("RecruitmentWindow_New_ThinkInfoAni", ctx.id("bubble"),
                                _content=ctx.ref("bubble_text"))],
             [label("txt_Think", "", (0, 0), (350, 100), 24, cid=ctx.id("bubble_text"))]),
        label("txt_FaceTestCount", "", (-150, -20), (300, 50), 26, cid=ctx.id("face_count")),
        label("txt_FaceTestTime", "", (-150, -80), (300, 50), 22, cid=ctx.id("face_time")),
        label("txt_RenewCount", "", (150, -20), (300, 50), 26, cid=ctx.id("renew_count")),
        label("txt_RenewTime", "", (150, -80), (300, 50), 22, cid=ctx.id("renew_time")),
        label("txt_FaceTestTip", "", (-150, -200), (300, 50), 22, cid=ctx.id("face_tip")),
        label("txt_RenewTip", "", (150, -200), (300, 50), 22, cid=ctx.id("renew_tip")),
        with_target(button("btn_FaceTest", "面试", INTERVIEW_AT, (220, 90), windows.CONFIRM, ctx,
                           "interview"), 1215),  # HALL_MIANSHI_BUTTON
        node("RedPoint_FaceTest", [rect((INTERVIEW_AT[0] + 100, INTERVIEW_AT[1] + 40), (30, 30)),
                                   comp("RecruitmentWindow_New_RedPointModule", ctx.id("dot"),
                                        _redPointObj=ctx.ref("dot_img"))],
             [node("img_RedPoint", [full_rect(), image(RED_DOT)], nid=ctx.id("dot_img"),
                   active=False)]),
        button("btn_Renew", "续签", RENEW_AT, (220, 90), windows.CANCEL, ctx, "renew"),
        with_target(button("btn_GotoWork", "去安排", (0, -390), (260, 80), windows.TITLE_BAR, ctx,
                           "goto"), 1216),  # HALL_CONTINUE_WORK
        _anchor("anchor_FaceTest", INTERVIEW_AT, ctx, "from_interview"),
        _anchor("anchor_Renew", RENEW_AT, ctx, "from_renew"),
        _anchor("anchor_Staff", STAFF_BAR_AT, ctx, "to_staff"),
        _pool(ctx),
        node("Tips", [comp("RecruitmentWindow_TipsInitializer", _windowNew=ctx.ref("window"),
                           _tex_FaceTestTip=ctx.ref("face_tip"),
                           _tex_ReNewTip=ctx.ref("renew_tip"))]),
    ]


def _fields(ctx):
    return {
        "_btn_FaceTets": ctx.ref("interview"), "_btn_Renew": ctx.ref("renew"),
        "_btn_GotoWork": ctx.ref("goto"),
        "_showObj": ctx.ref("show"), "_hideObj": ctx.ref("hide"),
        "_dataSlider": ctx.ref("slider"), "_dataSliderText": ctx.ref("slider_text"),
        "_faceTestTime": ctx.ref("face_time"), "_faceTestCount": ctx.ref("face_count"),
        "t_renewTime": ctx.ref("renew_time"), "t_renewCount": ctx.ref("renew_count"),
        "_faceCountTextColor": COUNT_COLOUR,
        "_growthFactor": GROWTH_FACTOR, "_addFactor": ADD_FACTOR, "_isOnlineTime": False,
        "_renewMaxCount": RENEWS_A_DAY,
        "_ThinkInfoAni": ctx.ref("bubble"), "_Pool": ctx.ref("pool"),
        "_facetestRedPoint": ctx.ref("dot"),
        "_faceTestTempTrna": ctx.ref("from_interview"), "_renewTempTrna": ctx.ref("from_renew"),
        "_goldTempTran": ctx.ref("to_staff"),
    }


def template():
    """(key, text) of the recruitment window."""
    return windows.window("RecruitmentWindow_new", "招募", windows.NORMAL, SIZE, _body, _fields)

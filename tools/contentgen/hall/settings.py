"""The settings window: music and sound sliders, the version line, the
player id with its copy button, the two language toggles, the privacy page,
quitting, more games, and the gift-code entry with its waiting window and
reward window."""
import scenegen  # noqa: F401  (the windows' ids come from the builder's context)

from . import art, windows
from .ui import INK, WHITE, button, comp, full_rect, image, label, mask, node, rect, text

LANGUAGES = ["简体中文", "繁體中文"]
# The reward window's icons by reward type, as the gift-code reply numbers them.
REWARD_ICONS = ["FreeAd", "Gold", "Stamina", "Magnifier", "AddTime", "Delegation", "Staff"]
REWARD_CELLS = 4
FIELD = [1, 1, 1, 1]
TRACK = [0.8, 0.75, 0.65, 1]
FILL = [0.95, 0.65, 0.2, 1]


def _slider(name, caption, y, ctx, key):
    return node(name, [rect((60, y), (360, 30)), image(TRACK, raycast=True),
                       comp("Slider", ctx.id(key), value=1, fillRect=ctx.ref(key + "_fill"))], [
        node("Fill", [rect((0, 0), (0, 0), (0, 0), (0, 1), (0, 0.5)), image(FILL)],
             nid=ctx.id(key + "_fill")),
        label("txt", caption, (-250, 0), (120, 40), 28)])


def _toggle(i, name, ctx):
    x = -110 + 220 * i
    return node(f"toggle_{i}", [rect((x, 0), (200, 56)), image([1, 1, 1, 1], raycast=True),
                                comp("Toggle", ctx.id(f"toggle{i}"), isOn=i == 0,
                                     checkGraphic=ctx.ref(f"check{i}"),
                                     group=ctx.ref("languages"))], [
        node("check", [rect((-70, 0), (30, 30)), image(windows.CONFIRM, cid=ctx.id(f"check{i}"))]),
        label("txt", name, (20, 0), (140, 50), 26)])


def _check_window(ctx):
    """The wait while the server checks a code: its text cycles four times."""
    return node("CheckCDKWindow", [full_rect(), comp(
        "CheckCDKWindow", ctx.id("check"), main=ctx.ref("check_main"),
        zhezhao=ctx.ref("check_mask"), txt_Info=ctx.ref("check_text"))], [
        mask(nid=ctx.id("check_mask")) | {"active": False},
        node("main", [rect((0, 0), (460, 160)), image(windows.PANEL)],
             [label("txt_Info", "", (0, 0), (420, 120), 30, cid=ctx.id("check_text"))],
             nid=ctx.id("check_main"), active=False)])


def _reward_cell(i, ctx):
    return node(f"item_{i}", [rect((0, 0), (110, 150)), comp(
        "CDKRewardItem", ctx.id(f"item{i}"), img_Icon=ctx.ref(f"icon{i}"),
        txt_IconName=ctx.ref(f"name{i}"), txt_IconCount=ctx.ref(f"count{i}"))], [
        node("img_Icon", [rect((0, 25), (90, 90)), image(cid=ctx.id(f"icon{i}"))]),
        label("txt_IconName", "", (0, -38), (110, 30), 22, cid=ctx.id(f"name{i}")),
        label("txt_IconCount", "", (0, -66), (110, 30), 24, cid=ctx.id(f"count{i}"))],
        nid=ctx.id(f"item{i}#node"), active=False)


def _reward_window(ctx):
    cells = [_reward_cell(i, ctx) for i in range(REWARD_CELLS)]
    return node("CDKRewardWindow", [full_rect(), comp(
        "CDKRewardWindow", ctx.id("reward"), main=ctx.ref("reward_main"),
        zhezhao=ctx.ref("reward_mask"), items=[ctx.ref(f"item{i}") for i in range(REWARD_CELLS)],
        sp_Icons=[art.icon(k) for k in REWARD_ICONS])], [
        mask(nid=ctx.id("reward_mask")) | {"active": False},
        node("main", [rect((0, 0), (560, 420)), image(windows.PANEL, raycast=True)], [
            label("txt_Title", "恭喜获得", (0, 160), (400, 60), 36),
            node("items", [rect((0, 10), (500, 150)),
                           comp("RowLayout", spacing=12, childAlignment=4)], cells),
            button("btn_Close", "确定", (0, -150), (200, 76), windows.CONFIRM, ctx, "reward_close",
                   on_click=[{"target": ctx.ref("reward"), "method": "Z_OnClickClose"}])],
             nid=ctx.id("reward_main"), active=False)])


def _body(ctx):
    return [
        _slider("slider_Music", "音乐", 260, ctx, "music"),
        _slider("slider_Sound", "音效", 190, ctx, "sound"),
        label("txt_Version", "", (0, 120), (520, 40), 26, cid=ctx.id("version")),
        label("txt_PlayerID", "", (-60, 70), (400, 40), 24, cid=ctx.id("player")),
        button("btn_CopyID", "复制", (200, 70), (110, 50), windows.CANCEL, ctx, "copy", font=24),
        node("btn_ChangeLanguage", [rect((0, 0), (460, 60)),
                                    comp("ToggleGroup", ctx.id("languages"))],
             [_toggle(i, n, ctx) for i, n in enumerate(LANGUAGES)], nid=ctx.id("language#node")),
        node("btn_Conversion", [rect((0, -85), (520, 70))], [
            node("input", [rect((-80, 0), (330, 60)), image(FIELD, raycast=True),
                           comp("TextField", ctx.id("code"), characterLimit=32,
                                textComponent=ctx.ref("code_text"),
                                placeholder=ctx.ref("code_hint"))], [
                node("txt", [rect((0, 0), (310, 50)), text("", 26, INK, ctx.id("code_text"))]),
                node("hint", [rect((0, 0), (310, 50)),
                              text("请输入兑换码", 26, [0.6, 0.6, 0.6, 1], ctx.id("code_hint"))])]),
            button("btn_Sure", "兑换", (180, 0), (140, 60), windows.CONFIRM, ctx, "redeem",
                   font=28)], nid=ctx.id("conversion#node")),
        button("btn_Privacy", "隐私政策", (-150, -190), (220, 70), windows.CANCEL, ctx, "privacy",
               font=28),
        button("btn_OppMore", "更多游戏", (150, -190), (220, 70), windows.CANCEL, ctx, "more",
               font=28, nid=ctx.id("more#node"),
               on_click=[{"target": ctx.ref("window"), "method": "Z_ClickOppMoreGame"}]),
        button("btn_Quit", "退出游戏", (0, -290), (260, 76), windows.BACK, ctx, "quit", font=30),
        _check_window(ctx),
        _reward_window(ctx),
    ]


def _fields(ctx):
    return {
        "_volumeSlider": ctx.ref("music"), "_soundSlider": ctx.ref("sound"),
        "_gameVersion": ctx.ref("version"), "_playerID": ctx.ref("player"),
        "_cotyPlayerIDButton": ctx.ref("copy"), "privacyBtn": ctx.ref("privacy"),
        "_quitGameButton": ctx.ref("quit"),
        "toggles": [ctx.ref(f"toggle{i}") for i in range(len(LANGUAGES))],
        "btn_OppMore": ctx.ref("more#node"), "btn_Conversion": ctx.ref("conversion#node"),
        "btn_ChangeLanguage": ctx.ref("language#node"),
        "_RedemptionCodeButton": ctx.ref("redeem"), "_InputField": ctx.ref("code"),
        "checkWindow": ctx.ref("check"), "rewardWindow": ctx.ref("reward"),
    }


def template():
    """(key, text) of the settings window."""
    return windows.window("SettingWindow", "设置", windows.MID, (620, 760), _body, _fields)

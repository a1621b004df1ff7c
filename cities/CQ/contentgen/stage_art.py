"""The pictures of Chongqing's stage area (stage.py): the light switch, the
lamp and the code box; the code panel's marks and keys; the crosstalk's
cards, speakers and bubbles."""
import placeholders as ph

SWITCH, LAMP, BOX = "CQ_KaiGuan", "CQ_Deng", "CQ_MiMaXiang"
SHORT, LONG = "CQ_DuanShan", "CQ_ChangShan"
SHORT_KEY, LONG_KEY = "CQ_DuanAnJian", "CQ_ChangAnJian"
RIGHT, WRONG = "CQ_MiMaDui", "CQ_MiMaCuo"
CARD, CARD_PICKED = "CQ_TaiCi", "CQ_TaiCiXuanZhong"
CLOUD, CLOUD_FLASH = "CQ_QiPao", "CQ_QiPaoShan"
SPEAKER_NAMES = ["捧哏", "逗哏", "主演"]


def speaker(s):
    return f"CQ_YanYuan_{s}"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("prop", SWITCH, "开关", (80, 80), shape="box", colour=(200, 200, 190)),
           P("disc", LAMP, None, (90, 90), colour=(255, 240, 150)),
           P("prop", BOX, "密码箱", (90, 80), shape="box", colour=(120, 90, 60)),
           P("label", SHORT, "短", (44, 20), colour=(250, 220, 90)),
           P("label", LONG, "长", (70, 20), colour=(250, 170, 60)),
           P("label", SHORT_KEY, "短闪", (160, 90), colour=(250, 220, 90)),
           P("label", LONG_KEY, "长闪", (160, 90), colour=(250, 170, 60)),
           P("label", RIGHT, "对", (90, 90), colour=(80, 200, 90)),
           P("label", WRONG, "错", (90, 90), colour=(230, 60, 50)),
           P("label", CARD, None, (150, 70), colour=(245, 235, 215)),
           P("label", CARD_PICKED, None, (150, 70), colour=(250, 200, 90)),
           P("label", CLOUD, None, (200, 60), colour=(250, 250, 250)),
           P("label", CLOUD_FLASH, None, (200, 60), colour=(250, 230, 120))]
    out += [P("giver", speaker(s), n, (90, 150), index=s) for s, n in enumerate(SPEAKER_NAMES)]
    return out

"""The pictures of Macao's own areas: the dice table, dice and cup, the
welcome signs and their characters, the piano key, the number's clues, the
family's portraits, the casino's door, gamblers, cards and banners."""
import placeholders as ph

DICE_TABLE = "Macao_DiceTable"
DICE_CUP = "Macao_ShaiZhong"
DEALER = "Macao_ZhuangJia"
WELCOME, NOT_WELCOME = "Macao_HuanYing", "Macao_BuHuanYing"
PIANO_KEY = "Macao_QinJian"
CASINO_DOOR = "Macao_DuChang"
CARD_BACK, POINT_BACK = "Macao_PaiBei", "Macao_DianShuBei"
BADGE_WIN, BADGE_LOSE = "Macao_Sheng", "Macao_Fu"
UNDERCOVER_KEY = "Macao_WoDi"

SIGN_ROUNDS = ["欢迎来到", "澳门"]
CLUES = ["一根筷子", "一周七天", "一只手的手指", "九九归一"]
FAMILY = ["孙子", "爷爷", "奶奶", "爸爸", "妈妈"]
GAMBLERS = ["赌客甲", "赌客乙", "赌客丙", "赌客丁"]
CARDS = ["红桃A", "方块Q", "黑桃K", "梅花J"]
POINTS = [2, 3, 5, 6, 8, 9]
ROUNDS = ["第一轮", "第二轮"]


def die(n):
    return f"Macao_ShaiZi_{n}"


def sign_char(r, i):
    return f"Macao_Zi_{r}_{i}"


def clue(k):
    return f"Macao_XianSuo_{k}"


def person(i):
    return f"Macao_JiaRen_{i}"


def gambler(g):
    return f"Macao_DuKe_{g}"


def card(i):
    return f"Macao_Pai_{i}"


def point_card(points):
    return f"Macao_DianShu_{points}"


def round_banner(r):
    return f"Macao_LunCi_{r}"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("prop", DICE_TABLE, "骰子桌", (140, 100), shape="box", colour=(60, 120, 70)),
           P("disc", DICE_CUP, None, (130, 150), colour=(120, 60, 40)),
           P("giver", DEALER, "庄家", (110, 170), index=8),
           P("label", WELCOME, "欢迎来到澳门", (160, 100), colour=(230, 190, 80)),
           P("label", NOT_WELCOME, "字都歪了", (160, 100), colour=(150, 140, 130)),
           P("label", PIANO_KEY, None, (84, 280), colour=(250, 250, 245)),
           P("prop", CASINO_DOOR, "赌场", (120, 160), shape="arch", colour=(200, 160, 60)),
           P("label", CARD_BACK, "?", (120, 170), colour=(60, 80, 160)),
           P("label", POINT_BACK, "?", (100, 140), colour=(160, 60, 60)),
           P("label", BADGE_WIN, "胜", (60, 60), colour=(240, 200, 60)),
           P("label", BADGE_LOSE, "负", (60, 60), colour=(120, 120, 130)),
           P("label", UNDERCOVER_KEY, "卧底", (90, 90), colour=(200, 60, 60))]
    out += [P("label", die(n), str(n), (100, 100), colour=(245, 245, 240)) for n in range(1, 7)]
    out += [P("label", sign_char(r, i), ch, (110, 110), colour=(230, 190, 80))
            for r, chars in enumerate(SIGN_ROUNDS) for i, ch in enumerate(chars)]
    out += [P("label", clue(k), words, (360, 200), colour=(220, 210, 190))
            for k, words in enumerate(CLUES)]
    out += [P("giver", person(i), name, (130, 160), index=i) for i, name in enumerate(FAMILY)]
    out += [P("giver", gambler(g), name, (100, 160), index=10 + g)
            for g, name in enumerate(GAMBLERS)]
    out += [P("label", card(i), name, (120, 170), colour=(250, 245, 235))
            for i, name in enumerate(CARDS)]
    out += [P("label", point_card(p), str(p), (100, 140), colour=(250, 245, 235)) for p in POINTS]
    out += [P("label", round_banner(r), words, (400, 120), colour=(200, 60, 60))
            for r, words in enumerate(ROUNDS)]
    return out

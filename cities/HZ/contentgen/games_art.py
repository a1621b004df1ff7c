"""The pictures of Hangzhou's games (games.py): the openers in the place, the
threads and scissors of the cutting, the lock's wheels, the ice cream's
ingredients and cone, the mask's parts, gourds and marks, the lily pads."""
import placeholders as ph

FRAME = "HZ_XiuJia"
LOCKBOX = "HZ_MiMaXiang"
STALL = "HZ_BingQiLinTan"
EASEL = "HZ_HuaJia"
LILY = "HZ_HeYe"

THREAD, THREAD_CUT = "HZ_SiXian", "HZ_SiXianDuan"
SCISSORS, BLADE, COVER = "HZ_JianDao", "HZ_DaoRen", "HZ_GaiBu"

WHEEL = "HZ_MiMaLun"

# The ingredient types in recipe order: four scoops in turn, then the two
# toppings either way round.
INGREDIENT_NAMES = ["香草球", "龙井球", "桂花球", "奶油", "坚果", "樱桃"]
INGREDIENT_COLOURS = [(245, 235, 200), (150, 200, 120), (240, 200, 90), (250, 250, 245),
                      (170, 120, 70), (220, 50, 60)]
INGREDIENTS = [f"HZ_Liao_{k}" for k in range(len(INGREDIENT_NAMES))]
CONE = "HZ_TianTong"
ARROW_L, ARROW_R = "HZ_ZuoYi", "HZ_YouYi"

PART = "HZ_KuaiSe"
CHECK = "HZ_Gou"
GOURD = "HZ_HuLu"
SAMPLE = "HZ_YangTu"
PAPER = "HZ_ShuoMing"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("prop", FRAME, "绣架", (120, 110), shape="box", colour=(190, 120, 130)),
        P("prop", LOCKBOX, "密码箱", (110, 100), shape="box", colour=(140, 100, 60)),
        P("prop", STALL, "冰淇淋", (130, 130), shape="tent", colour=(120, 180, 210)),
        P("prop", EASEL, "画架", (110, 130), colour=(200, 160, 100)),
        P("disc", LILY, None, (90, 60), colour=(90, 160, 90)),
        P("plain", THREAD, None, (16, 200)),
        P("ring", THREAD_CUT, None, (16, 200)),
        P("label", SCISSORS, "剪刀", (90, 90), colour=(180, 190, 200)),
        P("plain", BLADE, None, (60, 16)),
        P("label", COVER, "掀开盖布", (560, 380), colour=(170, 60, 60)),
        P("disc", WHEEL, None, (100, 100), colour=(230, 215, 180)),
        P("label", CONE, "甜筒", (110, 150), colour=(215, 165, 90)),
        P("label", ARROW_L, "左移", (150, 80), colour=(120, 170, 210)),
        P("label", ARROW_R, "右移", (150, 80), colour=(120, 170, 210)),
        P("plain", PART, None, (70, 70)),
        P("disc", CHECK, None, (30, 30), colour=(40, 160, 70)),
        P("label", GOURD, "葫芦", (56, 70), colour=(220, 160, 60)),
        P("label", SAMPLE, "样图：全部一色", (200, 120), colour=(160, 230, 130)),
        P("panel", PAPER, None, (100, 100), colour=(250, 245, 225)),
    ]
    out += [P("label", key, name, (80, 80), colour=colour) for key, name, colour in
            zip(INGREDIENTS, INGREDIENT_NAMES, INGREDIENT_COLOURS)]
    return out

"""The pictures of Lhasa's games (games.py): the entries in the place, the
lock's clue, the pointer's dial, needle, zone and prize, the ingredients,
scale and bucket, the train and its carriage's characters."""
import placeholders as ph

LOCK = "LS_GuiZi"
CLUE = "LS_JingFan"
MASKS = ["LS_MianJu_0", "LS_MianJu_1"]
DIAL = "LS_PanMian"
NEEDLE = "LS_ZhiZhen"
ZONE = "LS_CaiQu"
PRIZE = "LS_MianJu_Jiang"
BUCKET_ENTRY = "LS_YouTong"
SCALE = "LS_DianZiCheng"
BUCKET = "LS_Tong"
INGREDIENT_NAMES = ["酥油", "盐", "碱", "砖茶", "牛奶", "核桃", "糌粑", "清水"]
INGREDIENTS = [f"LS_ShiCai_{k}" for k in range(8)]
TRAIN = "LS_HuoChe"
CARRIAGE = "LS_CheXiang"
FIGURES = {"pastren": ("LS_LvKe", "旅客"), "nishu": ("LS_DaiMao", "戴帽人"),
           "jiefei2": ("LS_XiaoTou", "小偷"), "police": ("LS_ChengJing", "乘警"),
           "passenger": ("LS_ChengKe", "乘客")}
MONEY = "LS_QianBao"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("prop", LOCK, "佛龛", (100, 120), shape="box", colour=(180, 130, 50)),
        P("label", CLUE, "经幡：二七一六", (190, 50), colour=(240, 220, 120)),
        P("prop", MASKS[0], "藏戏面具", (100, 120), shape="arch", colour=(220, 60, 60)),
        P("prop", MASKS[1], "面具楼", (100, 120), shape="tower", colour=(60, 120, 200)),
        P("disc", DIAL, None, (400, 400)),
        P("label", NEEDLE, "", (16, 200), colour=(200, 40, 40)),
        P("label", ZONE, "彩区", (60, 60), colour=(80, 200, 120)),
        P("item", PRIZE, "面具", (160, 160), index=3, colour=(230, 80, 80)),
        P("prop", BUCKET_ENTRY, "酥油桶", (100, 120), shape="box", colour=(200, 170, 110)),
        P("prop", SCALE, "电子秤", (160, 110), shape="box", colour=(160, 160, 170)),
        P("prop", BUCKET, "桶", (140, 160), shape="box", colour=(150, 100, 60)),
        P("prop", TRAIN, "火车", (200, 120), shape="box", colour=(60, 140, 90)),
        P("plain", CARRIAGE, None, (100, 100)),
        P("label", MONEY, "钱包", (140, 60), colour=(230, 180, 60)),
    ]
    out += [P("item", key, name, (80, 80), index=i)
            for i, (key, name) in enumerate(zip(INGREDIENTS, INGREDIENT_NAMES))]
    out += [P("giver", key, name, (100, 150), index=i)
            for i, (key, name) in enumerate(FIGURES.values())]
    return out

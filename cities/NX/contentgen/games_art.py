"""The pictures of Ningxia's games (games.py): the entries in the place, the
marionette, the fight's sun, staff, fence and second character, the
skewer and its foods, the moon and its clouds, the lock and its clue, the
desks and their host."""
import placeholders as ph

PUPPET_BOOTH = "NX_MuOuTai"
PUPPET = "NX_MuOu"
DOOR = "NX_BiWuChang"
DOOR_CLOSED = "NX_Men"
DOOR_OPEN = "NX_Men_Kai"
SUN = "NX_TaiYang"
STAFF = "NX_GunZi"
FENCE = "NX_ZhaLan"
ZIXIA = "NX_ZiXia"
STALL = "NX_KaoChuan"
SKEWER = "NX_QianZi"
FOOD_NAMES = ["羊肉", "辣椒", "洋葱"]  # food 0 is lamb
FOODS = ["NX_Shi_YangRou", "NX_Shi_LaJiao", "NX_Shi_YangCong"]
MOON_GATE = "NX_YueMen"
MOON = "NX_YueLiang"
CLOUD = "NX_Yun"
LOCK = "NX_Suo"
CLUE = "NX_MiMa"
SECOND_PERSON = "NX_LaoBing"
DESKS = "NX_YanXi"
DESK = "NX_ZhuoZi"
HOST = "NX_ChuShi"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [
        P("prop", PUPPET_BOOTH, "木偶台", (100, 120), shape="tent", colour=(180, 70, 60)),
        P("giver", PUPPET, "木偶", (200, 240), colour=(200, 120, 60)),
        P("prop", DOOR, "比武场", (100, 120), shape="arch", colour=(150, 90, 50)),
        P("prop", DOOR_CLOSED, "门", (240, 320), shape="arch", colour=(130, 90, 60)),
        P("prop", DOOR_OPEN, "门开了", (240, 320), shape="arch", colour=(230, 190, 90)),
        P("disc", SUN, None, (70, 70)),
        P("label", STAFF, "棍", (40, 120), colour=(150, 100, 40)),
        P("label", FENCE, "栅栏", (600, 60), colour=(120, 80, 40)),
        P("giver", ZIXIA, "紫霞", (100, 140), colour=(170, 110, 200)),
        P("prop", STALL, "烤串摊", (100, 120), shape="box", colour=(200, 120, 60)),
        P("label", SKEWER, "签", (40, 200), colour=(190, 160, 110)),
        P("prop", MOON_GATE, "月亮门", (100, 120), shape="arch", colour=(90, 100, 160)),
        P("disc", MOON, None, (200, 200)),
        P("label", CLOUD, "云", (150, 90), colour=(235, 235, 245)),
        P("prop", LOCK, "密码锁", (100, 120), shape="box", colour=(160, 140, 60)),
        P("label", CLUE, "锁边刻着 86630", (160, 50), colour=(230, 220, 180)),
        P("giver", SECOND_PERSON, "老兵", (90, 140), colour=(110, 120, 90)),
        P("prop", DESKS, "宴席", (100, 120), shape="tent", colour=(200, 160, 80)),
        P("plain", DESK, None, (160, 130)),
        P("giver", HOST, "厨师", (100, 140), colour=(230, 230, 230)),
    ]
    out += [P("item", key, name, (80, 80), index=i, colour=c)
            for i, (key, name, c) in enumerate(zip(FOODS, FOOD_NAMES,
                                                   [(190, 90, 60), (220, 40, 40), (200, 170, 220)]))]
    return out

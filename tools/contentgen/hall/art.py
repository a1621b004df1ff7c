"""The hall's placeholder pictures and their keys. City and theater
pictures are named from the texts (config/LocalLizationData.json, first
language); the rest carry the words the hall shows beside them. The order
and delegation boards take the customers' heads from the level's atlas
(LevelCommonRes_Find_Heads), so a customer looks the same on the board and
in the find level."""
import json

import gen_config
import placeholders as ph

CODE = "HallRoom"
TILE = (500, 230)          # a map tile, one to a row
CITY_SIZE = (235, 133)     # a city's picture: the tile shows it at its own size
THEATER_SIZE = (300, 170)
ICON_SIZE = (100, 100)
DESK_SIZE = (260, 120)
CLERK_SIZE = (90, 140)
GUEST_SIZE = (80, 128)
STAFF_SIZE = (80, 100)
STAFF_LOOKS = 16  # a recruited member's look id is 0..15

THEATER_ATLAS = "HallRoom_Theater"
ORDER_HEAD_ATLAS = "LevelCommonRes_Find_Heads"

# The office's desks, in the order of the office's children: key suffix,
# the desk's title, its clerk's name.
DESKS = [("Order", "订单", "订单员"), ("Recruitment", "招募", "招募员"),
         ("WareHouse", "仓库", "仓管员"), ("Purchasing", "代购", "代购员"),
         ("Delegation", "委托", "委托员")]
GUESTS = ["背包客", "摄影师", "老教授", "小画家", "美食家", "导游", "登山客", "学生", "歌手", "作家"]
ICONS = {"Vip": "VIP", "FreeAd": "免广告", "SignIn": "签到", "Task": "任务", "Setting": "设置",
         "Gold": "金币", "Stamina": "体力", "Economic": "经营", "Map": "地图",
         "Magnifier": "放大镜", "AddTime": "加时器", "Delegation": "委托", "Staff": "代购"}


def city(city_id):
    return f"{CODE}_City_{city_id}"


def icon(name):
    return f"{CODE}_Icon_{name}"


def desk(i):
    return f"{CODE}_Desk_{DESKS[i][0]}"


EMPTY_DESK = f"{CODE}_Desk_Empty"


def clerk(i):
    return f"{CODE}_Clerk_{DESKS[i][0]}"


def guest(i):
    return f"{CODE}_Guest_{i}"


def staff(look):
    return f"{CODE}_Staff_{look}"


def theater(icon_name):
    return f"{THEATER_ATLAS}:{icon_name}"


def city_count():
    return len(gen_config.CODES)


def _language(localization):
    with open(localization, encoding="utf-8") as f:
        return json.load(f)["languages"][0]["cfgInfo"]


def pictures(localization):
    cfg = _language(localization)
    P = ph.Picture
    out = [P("label", city(i), cfg["mapNameInfo"][i], CITY_SIZE, index=i)
           for i in range(city_count())]
    out += [P("label", icon(k), v, ICON_SIZE, index=n) for n, (k, v) in enumerate(ICONS.items())]
    for i, (_, title, name) in enumerate(DESKS):
        out.append(P("label", desk(i), title + "台", DESK_SIZE, index=i, colour=(150, 105, 60)))
        out.append(P("giver", clerk(i), name, CLERK_SIZE, index=i))
    out.append(P("prop", EMPTY_DESK, "空桌", DESK_SIZE, colour=(150, 120, 90)))
    out += [P("giver", guest(i), name, GUEST_SIZE, index=i + 5) for i, name in enumerate(GUESTS)]
    out += [P("giver", staff(i), f"临时工{i + 1}", STAFF_SIZE, index=i) for i in range(STAFF_LOOKS)]
    return out


def theater_pictures(localization):
    names = _language(localization)["theaterNameInfo"]
    return [ph.Picture("label", t[5], names[i], THEATER_SIZE, index=i + 2)
            for i, t in enumerate(gen_config.THEATERS)]

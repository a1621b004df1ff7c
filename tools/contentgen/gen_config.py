#!/usr/bin/python3
"""Writes content/config/DataConfig.json and content/config/LocalLizationData.json.

The city texts live in cities_a.py and cities_b.py; the numbers below are
authored rules, so the 34 cities' tables stay consistent with each other.
A city with a generator of its own (cities/<CODE>/contentgen, found by
citymods.py) fills its level row, its task and chat texts and adds its
dynamic texts. Traditional Chinese is converted from the simplified texts
with OpenCC's command-line tool (Debian package "opencc"). The output is
committed; the build never runs this script (gen_city.py runs it too).

    /usr/bin/python3 tools/contentgen/gen_config.py [--out ROOT]
"""

import json
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing left behind in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cities_a import CITIES_A  # noqa: E402
from cities_b import CITIES_B  # noqa: E402
import citymods  # noqa: E402
from gencommon import run  # noqa: E402

DATA_CONFIG = os.path.join("content", "config", "DataConfig.json")
LOCALIZATION = os.path.join("content", "config", "LocalLizationData.json")

SPECIALTIES_PER_CITY = 8
SOUVENIRS_PER_CITY = 15

# City id -> short code, as the game's city table has them.
CODES = ["DH", "SY", "EMS", "LJS", "NMG", "HRB", "TWG", "BJ", "YCL", "HGSPB", "FHGZ", "HYS",
         "TT", "SZ", "TW", "SH", "NX", "LS", "HZ", "HB", "TJ", "GD", "HKPB", "SD", "YN", "LN",
         "CQ", "JL", "XA", "Macao", "HK", "HHL", "QH", "AH"]


def entries(block, city, what, count):
    rows = []
    for line in block.strip().splitlines():
        name, sep, desc = line.partition("|")
        if not sep or not name.strip() or not desc.strip():
            sys.exit(f"{city['code']}: bad {what} line: {line!r}")
        rows.append((name.strip(), desc.strip()))
    if len(rows) != count:
        sys.exit(f"{city['code']}: {len(rows)} {what}, expected {count}")
    return rows


def load_cities():
    cities = CITIES_A + CITIES_B
    if [c["id"] for c in cities] != list(range(len(CODES))):
        sys.exit("cities must be listed by id 0..33")
    for c in cities:
        if c["code"] != CODES[c["id"]]:
            sys.exit(f"city {c['id']}: code {c['code']}, expected {CODES[c['id']]}")
        c["spec"] = entries(c["specialties"], c, "specialties", SPECIALTIES_PER_CITY)
        c["sou"] = entries(c["souvenirs"], c, "souvenirs", SOUVENIRS_PER_CITY)
    return cities


# ---- authored rules ---------------------------------------------------------

def specialty_price(city_id, rel):
    return 10 + city_id * 4 + rel * 3


def souvenir_cost(city_id, rel):
    return 50 + city_id * 15 + rel * 10


def unlock_cost(city_id):
    return 0 if city_id == 0 else int(round(300 * 1.18 ** city_id, -2))


def finish_tip(city, name):
    return f"帮助{city['name']}的委托人完成心愿，即可获得{name}。"


def trigger_tip(city):
    return f"委托人就在{city['name']}的场景中，留意头顶有提示的人物。"


THEATERS = [  # id, display name, souvenirs to unlock, rest s, reward gold, icon
    (100, "敦煌·飞天", 20, 3600, 500, "Theater_DH"),
    (101, "哈尔滨·冰雪", 60, 3600, 800, "Theater_HRB"),
    (102, "杭州·西湖", 120, 5400, 1200, "Theater_HZ"),
    (103, "拉萨·日光", 200, 7200, 1600, "Theater_LS"),
]

# type, target, text, normal gold, VIP (gold, weight), VIP (free-ad cards, weight)
DAILY_TASKS = [
    (0, 3, "完成3个订单", 200),
    (1, 5, "与场景中的人物互动5次", 150),
    (2, 3, "观看3次广告", 200),
    (3, 1, "进入剧场1次", 150),
    (4, 1, "完成1次委托", 200),
    (5, 2, "完成2次代购", 150),
    (6, 1, "招募1名临时工", 100),
    (7, 2, "使用2次放大镜", 100),
    (8, 3, "钓到3条鱼", 150),
    (9, 5, "消耗5点体力", 200),
    (10, 5, "出售5个特产", 150),
]

DYNAMIC_TEXTS = {
    # loading tips
    10000: "小提示：点击场景中头顶有提示的人物，就能接取任务哦~",
    10001: "小提示：双指捏合可以放大或缩小场景，看清每一个角落。",
    10002: "小提示：每座城市藏着8种特产，找到它们放进收集栏吧！",
    10003: "小提示：完成任务可以获得纪念品，领取纪念品还能得到金币。",
    10004: "小提示：收集栏装满后，旅行会自动结算。",
    10005: "小提示：仓库里的特产可以在订单中出售换取金币。",
    10006: "小提示：找不到物品时，看看推荐栏的提示吧。",
    10007: "小提示：收集足够的纪念品，就能解锁招募与委托。",
    10008: "小提示：每天记得签到，连续签到奖励更丰厚！",
    # collection bar
    20024: "收集栏已满，暂时无法收集更多特产！",
    20025: "收集栏已满，暂时无法接取新的任务！",
    # ending a level early
    20028: "确定要提前结束本次旅行吗？只会结算已完成的物品哦！",
    20029: "还有未完成的任务，确定要离开吗？",
    # recommend box: "剩余" + count + "次免费提示"
    20046: "剩余",
    20047: "次免费提示",
    # souvenir-taken pop-up
    20048: "额外奖励",
    20049: "金币+",
    # settlement tile gold line
    20050: "金币+",
    # handbook footer: "收集" + threshold + "个纪念品可解锁招募"
    20051: "收集",
    20052: "个纪念品可解锁招募",
    # level souvenir card
    20057: "额外奖励",
    20058: "无",
    20059: "已领取",
    20060: "未获得",
    # hall souvenir card
    30012: "金币奖励：",
    30013: "无",
    # the hall's top bar: refusals and the stamina refill offer
    20000: "金币不足！",
    20001: "体力不足！",
    20002: "体力已满，无需补充！",
    30006: "确定",
    30008: "观看一段广告即可补满体力，是否观看？",
    # refusal lines of a giver over the visit's limit
    30064: "※你找了别人，我这次不想跟你互动了,哼~",
    30065: "※贪心鬼，有了别人还想找我！",
    30066: "※你都找了别人，就别来找我了，哼！",
    30067: "※下次要早点来找我哦",
    # the hall's VIP icon: "再看" + ads still needed + "次广告成为VIP"
    30068: "已成为VIP",
    30069: "再看",
    30070: "次广告成为VIP",
    # souvenir-taken pop-up amounts
    30071: "VIP额外奖励：",
    30072: "金币奖励：",
    # settings: the version line's prefix
    10009: "版本号：",
    # city map and tiles
    20005: "请先解锁上一座城市！",
    30000: "恭喜！这座城市的代购已经开放，快去代购窗口看看吧！",
    30001: "恭喜！你已经探索完这座城市，快去领取探索宝箱吧！",
    # purchasing condition: 30002 + percent + "%" + line break + 30003
    30002: "探索度达到",
    30003: "开启代购",
    # the unlock question: 30004 + cost
    30004: "是否花费金币解锁这座城市？需要：",
    30005: "新的城市已解锁，是否刷新全部订单？",
    30007: "取消",
    # the province value of a map row without a province of its own
    30073: "无",
    # city content download
    20032: "下载失败，请检查网络后重试！",
    20033: "正在下载中，请稍候……",
    20034: "城市资源获取失败，请稍后再试！",
    # level choice foot line: 30047 + threshold + 30048, or 30049
    30047: "收集",
    30048: "个纪念品即可开启这座城市的代购",
    30049: "旅行时别忘了多和当地人聊聊天哦~",
    # daily sign-in: icon, toast, window
    20031: "今天进入城市的次数还不够，暂时不能签到哦！",
    30009: "再进入",
    30010: "次城市即可签到",
    30011: "可以签到啦！",
    30037: "签到中",
    30038: "天",
    30039: "签到",
    30040: "今日已签到",
    30041: "第",
    30042: "金币",
    30043: "体力",
    30044: "临时工",
    30045: "订单",
    30046: "已签到",
    # daily tasks: the animated in-progress label's frames
    20053: "进行中",
    20054: "进行中.",
    20055: "进行中..",
    20056: "进行中...",
    # economy: warehouse, purchasing, staff, recruitment
    20004: "暂时没有可以收取的代购哦！",
    20006: "代购位置已满！",
    20007: "请先安排临时工再出发！",
    20008: "仓库已经升到最高级啦！",
    20009: "仓库升级成功！",
    20010: "这座城市还没有收集到特产，暂时无法代购！",
    20011: "临时工已经太多啦，先去安排工作吧！",
    20012: "暂时没有面试者，请稍后再来！",
    20013: "今日续签次数已用完！",
    20014: "请先选择一件特产！",
    20015: "出售成功！",
    20016: "特产已存入仓库！",
    20017: "仓库里的特产都是订单需要的，暂时没有可甩卖的！",
    20023: "还没有临时工，先去招募吧！",
    30016: "仓库容量：",
    30017: "名称：",
    30018: "产地：",
    30020: "预计可获得",
    30021: "件特产",
    30022: "代购城市：",
    30023: "代购时间：",
    30024: "可以派遣临时工前往代购",
    30025: "代购中……",
    30026: "代购完成，快来收取吧！",
    30027: "共获得",
    30028: "件特产",
    30029: "快派临时工去代购特产吧！",
    30030: "探索城市收集纪念品，就能开启代购哦~",
    30031: "面试者：",
    30032: "剩余续签：",
    30033: "后增加",
    30034: "位面试者",
    30035: "续签冷却：",
    30036: "面试成功！面试者：",
    30053: "仓库",
    30054: "介绍：",
    30055: "已满级",
    30056: "无",
    30057: "下一级容量：",
    30060: "是否花费金币升级仓库？需要：",
    30061: "观看广告即可一键甩卖所有订单不需要的特产，是否甩卖？",
    30062: "甩卖",
    # economy: orders and delegations
    20003: "暂时没有可以交付的订单哦！",
    20018: "这座城市的关卡还没有开放！",
    20019: "请先解锁这座城市！",
    20020: "订单已全部刷新！",
    20035: "你有",
    20036: "条新增订单！",
    30014: "共",
    30015: "个订单",
    30019: "金币",
    30050: "还有可以交付的订单，确定要观看广告刷新全部订单吗？",
    30051: "观看广告即可刷新全部订单，是否刷新？",
    30052: "好评满满！订单栏位增加：",
}


# ---- tables -----------------------------------------------------------------

def city_generators():
    """The cities' own generators, each checked against the city table."""
    mods = citymods.load_all()
    for m in mods:
        if not 0 <= m.CITY_ID < len(CODES) or CODES[m.CITY_ID] != m.CODE:
            sys.exit(f"cities/{m.CODE}/contentgen: city id {m.CITY_ID} is not {m.CODE}'s")
    return mods


def level_infos(cities):
    levels = []
    for c in cities:
        # Two draw rows per product: one item (weight 2) or two items (weight 1).
        type_ids, ids, counts, weights = [], [], [], []
        for rel in range(SPECIALTIES_PER_CITY):
            for count, weight in ((1, 2), (2, 1)):
                type_ids.append(len(type_ids))
                ids.append(rel)
                counts.append(count)
                weights.append(weight)
        levels.append({
            "levelName": c["cfg"], "minSpecialCount": 4, "maxSpecialCount": 7,
            "specialTypeID": type_ids, "specialID": ids, "specialCount": counts,
            "speicalWeight": weights, "maxAtTriggerCount": 3, "NoLimitTriggerID": [],
            "AfterTriggerCloseID": [], "BeforeTriggerCloseID": [], "atConfig": [],
        })
    for m in city_generators():
        m.level_row(levels[m.CITY_ID])
    return {"levels": levels}


def city_table(cities):
    return {"lockCount": 0, "_cityCfgs": [{
        "_cityID": c["id"], "_unlockCost": unlock_cost(c["id"]),
        "_getPhysicalStrengthCount": 5 + c["id"] // 6,
        "_getGoldCount": 200 + c["id"] * 50,
        "_getRecuritmentCount": 1 + c["id"] // 12,
        "_getOrderCount": 1 + c["id"] // 17,
        "_incentiveGameMultiple": round(1 + c["id"] * 0.05, 2),
    } for c in cities]}


def map_table(cities):
    return {"_mapCfgs": [{
        "_mapID": c["id"], "_mapName": c["name"],
        "_mapProvinceName": c["province"] if c["province"] != c["name"] else DYNAMIC_TEXTS[30073],
        "_unlockThreshold": 5, "_maxCount": SOUVENIRS_PER_CITY,
    } for c in cities]}


def specialty_table(cities):
    rows = []
    for c in cities:
        for rel, (name, desc) in enumerate(c["spec"]):
            rows.append({
                "specialtyID": c["id"] * SPECIALTIES_PER_CITY + rel, "specialtyName": name,
                "specialtyDescription": desc, "cityBelongSpecialty": c["id"],
                "specialtySellingPrice": specialty_price(c["id"], rel),
            })
    return {"_SpecialtyCfgs": rows}


def souvenir_table(cities):
    rows = []
    for c in cities:
        for rel, (name, desc) in enumerate(c["sou"]):
            rows.append({
                "souvenirID": c["id"] * SOUVENIRS_PER_CITY + rel, "souvenirName": name,
                "souvenirDescription": desc, "souvenirTips": finish_tip(c, name),
                "triggerInfo": trigger_tip(c), "cityBelongSouvenir": c["id"],
                "souvenirCost": souvenir_cost(c["id"], rel),
            })
    return {"_SouvenirCfgs": rows}


def purchasing_table(cities):
    return {"_purchasingCitys": [{
        "_purMapID": c["id"], "_purMapName": c["name"],
        "_prchasingAbilityGrowth": [2, 3, 4, 5, 6],
        "_purchasingTime": 1800 + c["id"] * 120,
    } for c in cities]}


def order_tables(cities):
    all_orders, per_level = [], []

    def item(city_id, rel, count):
        c = cities[city_id]
        return {"_orderItemID": city_id * SPECIALTIES_PER_CITY + rel,
                "_orderItemName": c["spec"][rel][0], "_orderItemCoutn": count}

    def order(level, items, order_type):
        value = sum(specialty_price(i["_orderItemID"] // SPECIALTIES_PER_CITY,
                                    i["_orderItemID"] % SPECIALTIES_PER_CITY) * i["_orderItemCoutn"]
                    for i in items)
        o = {"_orderID": len(all_orders), "_orderLevel": level,
             "_minRemuneration": value * 12 // 10, "_maxRemuneration": value * 16 // 10,
             "_orderItems": items, "_orderType": order_type}
        all_orders.append(o)
        return o

    for c in cities:
        cid = c["id"]
        # Enough kinds that refreshing a full board can avoid every old kind.
        single = [order(cid, [item(cid, rel, count) for rel, count in goods], 0) for goods in (
            [(0, 2), (1, 1)], [(2, 2), (3, 2)], [(4, 1), (5, 2), (6, 1)], [(7, 3)],
            [(0, 1), (4, 2)], [(1, 2), (5, 1), (7, 1)], [(3, 3)], [(2, 1), (6, 2)])]
        mix = []
        if cid > 0:
            prev = cid - 1
            mix = [
                order(cid, [item(prev, cid % 8, 1), item(cid, (cid + 3) % 8, 2)], 1),
                order(cid, [item(prev, (cid + 5) % 8, 2), item(cid, (cid + 1) % 8, 1),
                            item(cid, (cid + 6) % 8, 1)], 1),
                order(cid, [item(prev, (cid + 2) % 8, 1), item(cid, (cid + 4) % 8, 1)], 1),
                order(cid, [item(prev, (cid + 7) % 8, 1), item(cid, (cid + 5) % 8, 2)], 1),
            ]
        per_level.append({"_levelOrder": [], "_singleOrders": single, "_mixOrders": mix})
    return {"_allLevelOrder": per_level, "_allOrderCfgs": all_orders}


def order_probability_table(cities):
    return {"_probabilityCfgs": [{
        "_orderLevle": c["id"], "_probilityItems": [
            {"_OrderProbability": 0.6, "_OrderMultiple": 1, "_OrderTime": 0},
            {"_OrderProbability": 0.3, "_OrderMultiple": 2, "_OrderTime": 0},
            {"_OrderProbability": 0.1, "_OrderMultiple": 3, "_OrderTime": 0},
        ]} for c in cities]}


def order_flash_table(cities):
    last = len(cities) - 1
    rows = []
    for c in cities:
        cid = c["id"]
        if cid == 0:
            city_p, mix_p = [0.3, 0.7, 0.0], [1.0, 0.0]
        elif cid == last:
            city_p, mix_p = [0.0, 0.7, 0.3], [0.7, 0.3]
        else:
            city_p, mix_p = [0.2, 0.6, 0.2], [0.7, 0.3]
        rows.append({"_orderLevel": cid, "_cityProbability": city_p,
                     "_mixAndSingleProbability": mix_p})
    return {"_flashProbability": rows}


def warehouse_table():
    capacities = [30, 50, 80, 120, 170, 230, 300, 380, 470, 570]
    rows = []
    for level, cap in enumerate(capacities):
        last = level == len(capacities) - 1
        rows.append({"_wareHourseLevel": level, "_warehouseCapacity": cap,
                     "_UpgradeCost": 0 if last else 500 * (level + 1) ** 2,
                     "_numberOfStuffed": 10 + level * 5})
    return {"_wareHourseCfgs": rows}


def recruit_table():
    return {"_faceTestPerCount": 1, "_faceTestMaxCount": 5, "_faceTestCoolingTime": 1800,
            "_faceTestSuccessRate": 0.6, "_renewMaxNumberCount": 3, "_renewCoolingTime": 3600}


def sign_in_table():
    day6 = [[5, 6, 7, 8, 9, 6], [6, 6, 7, 7, 8, 8], [5, 7, 7, 8, 8, 9]]
    day7 = [[5, 6, 6, 7, 8, 9, 9], [6, 6, 7, 7, 8, 8, 9], [5, 5, 6, 7, 8, 9, 9]]
    # Milestones 1, 2, 3, 5, 7, 15, 30 days: 0 gold, 1 stamina, 2 staff, 3 orders.
    turns = [
        ([0, 1, 0, 2, 0, 3, 0], [200, 5, 500, 1, 1000, 2, 3000]),
        ([0, 1, 0, 2, 0, 3, 0], [300, 8, 800, 2, 1500, 3, 5000]),
    ]
    return {"day6List": [{"dayInfo": d} for d in day6],
            "day7List": [{"dayInfo": d} for d in day7],
            "turnInfo": [{"rewardType": t, "rewardCount": n} for t, n in turns]}


def good_finger_table():
    return {"_curFingerCountLevle": 0,
            "_fingerCfgs": [{"_goodFingerCount": n, "_addOrderCount": 1}
                            for n in (5, 15, 30, 50, 80)],
            "_goodFingerProbability": 0.3, "_goodFingerAddType": 0}


def daily_task_table():
    gold, free_ad_card = 2, 3  # TaskRewardType values
    rows = []
    for i, (task_type, target, text, normal_gold) in enumerate(DAILY_TASKS):
        rows.append({
            "_taskID": i + 1, "_taskTargetCount": target, "_taskType": task_type,
            "_taskDiscription": text, "_taskGetTypes": [0, 1],
            "_taskRewardColdDatas": [
                {"_taskRewardTypes": [gold], "_taskRewardCount": [normal_gold],
                 "_taskRewardProbability": [100]},
                {"_taskRewardTypes": [gold, free_ad_card],
                 "_taskRewardCount": [normal_gold * 2, 1], "_taskRewardProbability": [70, 30]},
            ]})
    return {"_taskCfgs": rows}


def theater_table():
    return {"theaterCFGs": [{
        "theaterID": tid, "theaterName": name, "theaterUnLockSouvenirCount": need,
        "theaterColdingTime": rest, "theaterPassRewardGold": gold, "theaterIsOpen": True,
        "theaterIconName": icon} for tid, name, need, rest, gold, icon in THEATERS]}


def deleget_table():
    return {"criticalLevelID": [0, 5, 10, 15, 20],
            "criticalDeletegetCount": [3, 4, 5, 6, 8],
            "unlockNeedSouvenirCount": [10, 30, 60, 100, 150],
            "ezGamePreGolds": [10, 15, 20, 30, 40], "ezGameMaxCount": 10,
            "hardGamePreGolds": [20, 30, 40, 60, 80], "hardGameMaxCount": 20,
            "seeAdToUnlockVIPCount": 30, "delegetFlashTimeCount": 7200,
            "sendFreeAdCardNeedSeeAdCount": 5, "onceGiveFreeAdCount": 1,
            "vipSouGoldPrecentage": 0.2}


def data_config(cities):
    return {
        "levelInfo": level_infos(cities),
        "cityCfgDataAsset": city_table(cities),
        "mapCfgDataAsset": map_table(cities),
        "recruitCfgDataAssetNew": recruit_table(),
        "orderCfgDataAsset": order_tables(cities),
        "purchasingCfgDataAsset": purchasing_table(cities),
        "hourseCfgDataAsset": warehouse_table(),
        "specialtyCfgDataAsset": specialty_table(cities),
        "souvenirCfgDataAsset": souvenir_table(cities),
        "_orderProbabilityCfgDataAsset": order_probability_table(cities),
        "_orderFlashProbabilityCfgDataAsset": order_flash_table(cities),
        "signInCfgDataAsset": sign_in_table(),
        "goodFingerCfgDataAsset": good_finger_table(),
        "_taskCfgDataAssset": daily_task_table(),
        "theaterDataAssset": theater_table(),
        "delegetDataAssset": deleget_table(),
    }


# ---- languages ----------------------------------------------------------------

def simplified_language(cfg, cities):
    spec = cfg["specialtyCfgDataAsset"]["_SpecialtyCfgs"]
    sou = cfg["souvenirCfgDataAsset"]["_SouvenirCfgs"]
    texts = dict(DYNAMIC_TEXTS)
    for m in city_generators():
        clash = texts.keys() & m.DYNAMIC_TEXTS.keys()
        if clash:
            sys.exit(f"dynamic text ids given twice ({m.CODE}): {sorted(clash)}")
        texts.update(m.DYNAMIC_TEXTS)
    language = {
        "languageName": "简体中文",
        "passLevelLanguage": [{
            "levelID": c["id"], "levelName": c["name"],
            "atLanguageInfo": {"ATinfos": []}, "chatLanguageInfo": {"idChatDic": {}},
        } for c in cities],
        "cfgInfo": {
            "mapNameInfo": [c["name"] for c in cities],
            "provinceNameInfo": [c["province"] for c in cities],
            "specialNameInfo": [r["specialtyName"] for r in spec],
            "specialDesInfo": [r["specialtyDescription"] for r in spec],
            "souNameInfo": [r["souvenirName"] for r in sou],
            "souDesInfo": [r["souvenirDescription"] for r in sou],
            "souFinishTipsInfo": [r["souvenirTips"] for r in sou],
            "souTriggerTipsInfo": [r["triggerInfo"] for r in sou],
            "taskInfo": [r["_taskDiscription"] for r in cfg["_taskCfgDataAssset"]["_taskCfgs"]],
            "theaterNameInfo": [r["theaterName"] for r in cfg["theaterDataAssset"]["theaterCFGs"]],
        },
        "strDic": {},
        "dynamicTextDic": {str(k): v for k, v in sorted(texts.items())},
        "newGuideInfo": {},
    }
    for m in city_generators():
        m.language_row(language["passLevelLanguage"][m.CITY_ID])
    return language


def strings_of(value, out):
    if isinstance(value, str):
        out.append(value)
    elif isinstance(value, list):
        for v in value:
            strings_of(v, out)
    elif isinstance(value, dict):
        for v in value.values():
            strings_of(v, out)


def map_strings(value, table):
    if isinstance(value, str):
        return table[value]
    if isinstance(value, list):
        return [map_strings(v, table) for v in value]
    if isinstance(value, dict):
        return {k: map_strings(v, table) for k, v in value.items()}
    return value


def to_traditional(language):
    texts = []
    strings_of(language, texts)
    unique = sorted(set(texts))
    if any("\n" in t for t in unique):
        sys.exit("texts must not contain line breaks")
    try:
        run = subprocess.run(["opencc", "-c", "s2tw.json"], input="\n".join(unique) + "\n",
                             capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError) as e:
        sys.exit(f"opencc failed ({e}); install Debian's package 'opencc'")
    converted = run.stdout.split("\n")[:len(unique)]
    if len(converted) != len(unique):
        sys.exit("opencc returned a different number of lines")
    out = map_strings(language, dict(zip(unique, converted)))
    out["languageName"] = "繁體中文"
    return out


def write_json(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(doc, ensure_ascii=False, indent=1) + "\n")


def write(out_root):
    """Both files under out_root; returns their paths relative to it."""
    cities = load_cities()
    cfg = data_config(cities)
    zh_hans = simplified_language(cfg, cities)
    localization = {"nowLanguage": 0, "nowFont": "", "languages": [zh_hans, to_traditional(zh_hans)],
                    "tempStr": ""}
    write_json(os.path.join(out_root, DATA_CONFIG), cfg)
    write_json(os.path.join(out_root, LOCALIZATION), localization)
    return [DATA_CONFIG, LOCALIZATION]


if __name__ == "__main__":
    run(write)

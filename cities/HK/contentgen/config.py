# Hong Kong's (HK, city 30) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id (3000 to 3066). gen_config.py merges these into the configuration
# tables.
#
# Slots (index = souvenir relative id), by the module that fills them:
#   shop.py: the shop that opens at nine (slot 0).
#   rings.py: the rings of numbered balls (slot 1, panel 6).
#   race.py: the search, the camera flight and the six-tap race (slot 2, panel 3).
#   bottles.py: the night bottles and the timing gauges (slot 3, panels 4 and 5).
#   script.py: the script and its night quiz (slot 4, panels 7 and 2).
#   chain.py: the chain of five characters and the linked quiz (slot 5, panel 1).
#   story.py: the story over the mornings and the watch (slot 6, panel 0).
#   finds.py: the fish balls (slot 7), the broken signs (8), the night market
#     (12) and the fleeing figure (14).
#   __init__.py: the frame's plain finds ("plain", slots 9, 10, 11 and 13) and
#     the passers-by.

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 30

_row, _find_task = cityconfig.task_row, cityconfig.find_task



AT_CONFIG = [
    cityconfig.scripted_task(0, "排队"),
    cityconfig.scripted_task(1, "转球"),
    _find_task(2, "阿珠"),
    cityconfig.scripted_task(3, "瓶子"),
    cityconfig.scripted_task(4, "剧本"),
    cityconfig.scripted_task(5, "寻人"),
    cityconfig.scripted_task(6, "一分钟"),
    # The giver's line carries its own four counters.
    _row(7, "小吃", True, True, True, False, True),
    _find_task(8, "招牌"),
    _find_task(9, "电车"),
    _find_task(10, "报纸"),
    _find_task(11, "雨伞"),
    _find_task(12, "夜市"),
    _find_task(13, "邮筒"),
    cityconfig.scripted_task(14, "抓人"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
BEFORE_TRIGGER_CLOSE_IDS = []

# Seconds each slot's bar countdown gives once the task runs (the scene's
# finishTime). The queue waits two game hours (two real minutes) for nine
# o'clock; the story waits for two mornings, a game day lasting 24 real
# minutes; the night tasks may wait for the evening. The others' are 180 s
# (the made _layout.task reads this table).
FINISH_TIME = {0: 300, 3: 900, 4: 900, 5: 1200, 6: 3000}


# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("排队", "我们茶楼九点开门，想吃早茶要先排队哦！", "早茶好吃吧？这个送给你。", "错过开门的时间了，明天早点来吧。"),
    ("转球", "我的转球玩具乱了，帮我把两圈球转回去吧！", "转好了，这个送给你。", "球没转好，下次再来吧。"),
    ("阿珠", "拍戏的道具不见了，帮我找找吧，有一样晚上才看得见。", "戏拍成了，这个送给你。", "戏没拍成，下次再来吧。"),
    ("瓶子", "晚上来酒吧找我，陪我玩个游戏吧！", "身手真好，这个送给你。", "没能过关，下次再来吧。"),
    ("剧本", "这是我写的剧本，看完了晚上来答题吧！", "全答对了，这个送给你。", "没有答对，下次再来吧。"),
    ("寻人", "我想找电影里那位老伯，帮我问问大家吧！", "找到他了，这个送给你。", "人没找到，下次再来吧。"),
    ("一分钟", "陪我演一场戏吧，每天早上演一段。", "这一分钟我们会记住的，这个送给你。", "戏没演完，下次再来吧。"),
    ("小吃", "街头小吃摊等着开张，帮我找齐吧！", "小吃都齐了，这个送给你。", "小吃没找齐，下次再来吧。"),
    ("招牌", "街上的霓虹招牌坏了，晚上帮我一块块修好吧！", "招牌都亮了，这个送给你。", "招牌没修好，下次再来吧。"),
    ("电车", "我的电车票丢了两张，帮我找找吧！", "找到了，这个送给你。", "车票没找到，下次再来吧。"),
    ("报纸", "今天的报纸被风吹走了，帮我捡回来吧！", "谢谢你，这个送给你。", "报纸没找回来，下次再来吧。"),
    ("雨伞", "要下雨了，我的两把伞在哪里？", "有伞就不怕了，这个送给你。", "伞没找到，下次再来吧。"),
    ("夜市", "夜市的货还没摆齐，有几样晚上才出来，帮我找找吧！", "夜市开张了，这个送给你。", "货没找齐，下次再来吧。"),
    ("邮筒", "两封信要寄出去，帮我找找吧！", "信寄出去了，这个送给你。", "信没找到，下次再来吧。"),
    ("抓人", "那个女人又跑了，帮我抓住她六次！", "抓到她了，这个送给你。", "让她跑了，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "维港的夜景真漂亮。", 2: "天星小轮坐了一百多年了。", 3: "来一杯丝袜奶茶吧！"}

# Texts Hong Kong's tasks and panels read by id.
DYNAMIC_TEXTS = {
    # the shop (slot 0)
    3000: "想吃早茶？先排个队吧。",
    3001: "你没有排队哦，下次早点来排队吧。",
    3002: "茶楼还没开门呢，九点前来排队才有位子。\\n",
    3003: "现在是",
    3004: "点",
    3005: "分，九点开门，再等等吧。",
    # the search (slot 2)
    3006: "你们找到我了？那就比比谁的手快吧！",
    3007: "下次再比过吧。",
    3008: "你的手真快！",
    # the night elements (slots 3, 4)
    3009: "酒吧晚上才开门。",
    3010: "晚上才能答题哦。",
    # the chain (slot 5)
    3011: "电影里的那位老伯？他去茶餐厅了，你去问问伙计吧。",
    3012: "老伯刚吃完菠萝油，往码头那边走了。",
    3013: "码头？我看见他上了天星小轮。",
    3014: "他在钟楼下等人呢，晚上才出来。",
    3015: "答对我的问题，这个奖品就是你的！",
    # the story (slot 6)
    3016: "喂，你的表几点了？",
    3017: "差一分钟就三点。",
    3018: "这一分钟，我会记住的。",
    3019: "你还记得那一分钟吗？",
    3020: "我答应过你，会记住。",
    3021: "我明天还会来。",
    3022: "那我们就做一分钟的朋友。",
    3023: "从现在开始，一分钟。",
    3024: "这一分钟已经过去了。",
    3025: "以后的每一分钟呢？",
    3026: "都是我们的。",
    # the fish balls (slot 7), then the fleeing figure's lines (slot 14)
    3027: "街头小吃摊等着开张，帮我找齐咖喱鱼蛋",
    3028: "，烧卖",
    3029: "，牛杂",
    3030: "，鸡蛋仔",
    3031: "你抓不到我的！",
    3032: "我是一阵风，来去无踪。",
    3033: "下一站，我去尖沙咀。",
    3034: "我已经不在这里了。",
    3035: "再追也是白费力气。",
    3036: "好吧，被你抓到了。",
    # the watch (panel 0)
    3037: "还没到一分钟就走了！",
    # the linked quiz (panel 1)
    3038: "你最喜欢电影里的哪个角色？",
    3039: "侦探",
    3040: "厨师",
    3041: "船长",
    3042: "那他最常说的一句话是？",
    3043: "火候到了就出锅",
    3044: "真相只有一个",
    3045: "开船啦",
    3046: "答错了，要再答一次吗？",
    3047: "这个角色不会这么说！",
    # the night quiz (panel 2)
    3048: "老板，来一份叉烧饭！",
    3049: "好嘞，叉烧饭一份，还要什么？",
    3050: "一份叉烧饭多少钱？",
    3051: "一杯冻柠茶多少钱？",
    3052: "客人最后加点了什么？",
    3053: "云吞面",
    3054: "菠萝油",
    3055: "蛋挞",
    3056: "奶茶",
    3057: "一共要付多少钱？",
    3058: "答错了，要再答一次吗？",
    3059: "剧本里不是这样写的！",
    # the race (panel 3)
    3060: "慢了一步，要再比一次吗？",
    3061: "没有按顺序打中！",
    # the bottles and the gauges (panels 4, 5)
    3062: "先把纪念品拿走吧。",
    3063: "没停准，要再来一次吗？",
    3064: "指针没有停在范围里！",
    # the script (panel 7)
    3065: ("客人：老板，叉烧饭多少钱？　老板：三十二块。　客人：冻柠茶呢？　老板：十六块。　"
           "客人：再来一个蛋挞。　老板：六块，一共五十四块。"),
    3066: "《茶餐厅》",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id.
ITEM_NAMES = ["电车票", "报纸", "雨伞", "信"]
# race.py: the props of the search and the figure.
ITEM_NAMES += ["摄像机", "场记板", "剧照", "霓虹灯牌", "阿珠"]
# script.py: the script.
ITEM_NAMES += ["剧本"]
# chain.py: the five characters.
ITEM_NAMES += ["茶餐厅伙计", "码头阿伯", "船夫", "钟楼保安", "老伯"]
# story.py: the other character.
ITEM_NAMES += ["旧情人"]
# finds.py: the fish balls, the signs, the night market, the figure.
ITEM_NAMES += ["咖喱鱼蛋", "烧卖", "牛杂", "鸡蛋仔", "招牌", "灯笼", "玩具", "手表", "旧唱片",
               "明信片", "折扇", "女人"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID

# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "HK")

# Inner Mongolia's (NMG, city 4) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   core.py: the odd picture (slot 10), the reveal-on-find tasks (3 and 7), the shopping lists (11 and 12), the plain tasks (13 and 14) and the talking elements.
#   games_a.py: the dinosaur eggs (slot 0), the knife grid (1) and the potion cauldron (2).
#   games_b.py: the fish grill (slot 4), the wolf and sheepdogs (5), the camel pick (6), the red paper (8) and the sand slide (9).
# A slot no area has taken yet holds a plain giver find task ("plain" in
# __init__.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 4


_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _scripted_task(0, "恐龙蛋"),
    # The knife grid: no giver; the slot is taken with its souvenir.
    _place_task(1, "蒙古刀"),
    _scripted_task(2, "药水"),
    _find_task(3, "蒙古包"),
    _scripted_task(4, "烤鱼"),
    _find_task(5, "牧羊犬"),
    _scripted_task(6, "骆驼"),
    _find_task(7, "婚礼"),
    _scripted_task(8, "剪纸"),
    _scripted_task(9, "滑沙"),
    _row(10, "找不同", True, False, False, False, True),  # one tap decides: nothing to count
    _find_task(11, "皮画"),
    _find_task(12, "乐队"),
    _find_task(13, "勒勒车"),
    _find_task(14, "草原"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up (citykit's
# default); slots without a giver have no mark.
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("恐龙蛋", "化石坑里的恐龙蛋被人弄乱了，帮我把它们放回原位吧！", "恐龙蛋都回家了，这个送给你。", "恐龙蛋没摆好，下次再来吧。"),
    ("蒙古刀", "刀架上的蒙古刀摆乱了，把它们重新摆好吧！", "蒙古刀摆好了，这个送给你。", "蒙古刀没摆好，下次再来吧。"),
    ("药水", "帮我按配方把五种药水倒进锅里，每种的滴数一滴也不能多！", "药水调好了，这个送给你。", "药水没调成，下次再来吧。"),
    ("蒙古包", "搭蒙古包的毡片、木架和门帘不见了，帮我找回来吧！", "蒙古包搭好了，这个送给你。", "东西没找齐，蒙古包搭不成了。"),
    ("烤鱼", "鱼快烤好了，帮我看着火，烤焦之前翻面，再装四条进袋子！", "烤鱼真香，这个送给你。", "鱼烤坏了，下次再来吧。"),
    ("牧羊犬", "狼来了！快派牧羊犬把羊都赶回来！", "羊都回来了，这个送给你。", "羊没赶回来，下次再来吧。"),
    ("骆驼", "我的骆驼要出发了，哪一头是我的？只能选一次哦！", "就是它，这个送给你。", "骆驼走了，下次再来吧。"),
    ("婚礼", "婚礼用的银碗、奶酒和红盖头不见了，帮我找找，可别碰错东西！", "婚礼可以开始了，这个送给你。", "婚礼被搅乱了，下次再来吧。"),
    ("剪纸", "我的红纸被风吹走了，问问老鹰看见没有，别去打扰旁人！", "红纸找回来了，这个送给你。", "红纸没找回来，下次再来吧。"),
    ("滑沙", "让四个滑沙板一起冲过终点线吧！", "一起到了，这个送给你。", "没能一起到，下次再来吧。"),
    ("找不同", "这七幅画里只有一幅没有成对的，帮我找出来！", "眼力真好，这个送给你。", "看走眼了，下次再来吧。"),
    ("皮画", "帮我找齐做皮画的工具吧！", "工具齐了，皮画能做了，这个送给你。", "工具没找齐，下次再来吧。"),
    ("乐队", "帮我把乐队成员都找来吧！", "人齐了，演出开始，这个送给你。", "人没找齐，下次再来吧。"),
    ("勒勒车", "我的两个车轮不见了，帮我找回来吧！", "车轮找回来了，这个送给你。", "车轮没找齐，下次再来吧。"),
    ("草原", "我的两个哈达不见了，帮我找回来吧！", "哈达找回来了，这个送给你。", "哈达没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {
    1: "草原上的天空又高又蓝。",
    2: "晚上的篝火晚会可热闹了。",
    3: "尝尝我们的奶茶吧！",
    4: "骑马要抓紧缰绳哦。",
    5: "沙漠里的骆驼最能吃苦。",
    6: "那达慕大会就要开始了。",
}

# Texts Inner Mongolia's tasks and panels read by id; each area adds its own.
DYNAMIC_TEXTS = {}

# core: the odd picture's wrong pick (403 to 405), the wedding's decoys (410,
# 411), the leather painter's list (412 to 417) and the band's (420 to 424).
DYNAMIC_TEXTS.update({
    403: "不对哦，这幅画有一样的！",
    404: "再仔细找一次吗？",
    405: "选中的画还有一幅一样的",
    410: "碰到了不该碰的东西",
    411: "别碰我，我可不是你要找的！",
    412: "我要做一幅皮画，帮我找来牛皮",
    413: "、油彩",
    414: "、刷子",
    415: "、锤子",
    416: "、皮雕刀",
    417: "。",
    420: "乐队还差几位成员，帮我找来古筝",
    421: "、二胡",
    422: "、竹笛",
    423: "、主唱",
    424: "、鼓手",
})

# games_a: the potion cauldron's try-again question and failure reason.
DYNAMIC_TEXTS.update({
    425: "药水倒多了，要再试一次吗？",
    426: "有一种药水倒多了！",
})
# games_b: the camel pick, the red paper, the sand slide and the fish grill.
DYNAMIC_TEXTS.update({
    400: "我才是你要找的骆驼！",
    401: "选我选我，我跑得最快！",
    402: "选错骆驼了，驼队已经出发了。",
    406: "红纸掉进青蛙的池塘里了，快去问问青蛙吧。",
    407: "红纸在我这儿，可我不想给你。",
    408: "好吧好吧，红纸还给你。",
    409: "打扰了旁人，红纸没找回来。",
    418: "再滑一次吧？",
    419: "滑沙板没有一起到终点。",
    427: "鱼烤焦了，再烤一次吧？",
    428: "鱼烤焦了！",
    429: "点错了，再烤一次吧？",
    430: "鱼还没烤熟就被翻动了！",
})

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["恐龙化石", "蒙古刀", "药瓶", "毡帽", "烤鱼", "羊鞭", "驼铃", "红纸", "滑沙板", "马头琴", "画框", "马鞍", "鼓槌", "车轮", "哈达"]
# core: the odd picture (slot 10), the reveal-on-find tasks (3 and 7), the shopping lists (11 and 12), the plain tasks (13 and 14) and the talking elements.
ITEM_NAMES += ["毡片", "木架", "门帘", "银碗", "奶酒", "红盖头", "锤子", "牛皮", "油彩", "刷子", "皮雕刀", "竹笛", "二胡", "主唱", "古筝", "鼓手"]
# games_a: the dinosaur eggs (slot 0), the knife grid (1) and the potion cauldron (2).
ITEM_NAMES += []
# games_b: the fish grill (slot 4), the wolf and sheepdogs (5), the camel pick (6), the red paper (8) and the sand slide (9).
ITEM_NAMES += ["牧羊犬", "羊", "骆驼", "老鹰", "青蛙", "沙板", "木门", "老爷爷", "牧民", "烤鱼师傅"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "NMG")

# Beijing's (BJ, city 7) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   streets.py: the hutong's tasks: the bird cages (slot 0), the little fire (2), the lanterns (10), the paired finds (5) and the task manager's restore order.
#   market.py: the item list (slot 6), the chain of five persons (7), the decoys (8) and the line game (3).
#   stadium.py: the diving game (slot 9) and the stadium race (12).
#   workshop.py: the cloisonne workshop's three step panels (slot 1) and the window lights (4).
# A slot no area has taken yet holds a plain giver find task ("plain" in
# __init__.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 7


_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _find_task(0, "遛鸟"),
    _scripted_task(1, "景泰蓝"),
    _find_task(2, "胡同"),
    _scripted_task(3, "一笔画"),
    _scripted_task(4, "窗灯"),
    _find_task(5, "妞妞"),
    _find_task(6, "烤鸭"),
    # The chain of persons: nothing counted, the hint moves along them.
    _row(7, "布鞋", True, False, True, False, False),
    _find_task(8, "剪刀"),
    _scripted_task(9, "跳水"),
    _find_task(10, "宫灯"),
    _find_task(11, "京剧"),
    _scripted_task(12, "赛跑"),
    _find_task(13, "三轮"),
    _find_task(14, "游客"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up (citykit's
# default); slots without a giver have no mark.
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("遛鸟", "我的五个鸟笼不见了，帮我找回来挂好吧！", "鸟笼都挂好了，这个送给你。", "鸟笼没找齐，下次再来吧。"),
    ("景泰蓝", "来我的店里学做景泰蓝吧！第一步是画稿，点击店铺开始。", "景泰蓝做好了，这个送给你。", "景泰蓝没做成，下次再来吧。"),
    ("胡同", "小火苗在火盆间乱窜，快帮我抓住它六次！", "火烧旺了，这个送给你。", "火苗跑掉了，下次再来吧。"),
    ("一笔画", "帮我把这幅画一笔画完吧，每条线只能画一次！", "一笔画成，这个送给你。", "画断了，下次再来吧。"),
    ("窗灯", "这栋楼的灯乱了套，点一扇窗，同一行同一列都会变，帮我把所有窗户都点亮吧！", "整栋楼都亮了，这个送给你。", "灯没点亮，下次再来吧。"),
    ("妞妞", "我和妹妹的风车不见了，帮我们找回来吧！", "风车找回来了，这个送给你。", "风车没找齐，下次再来吧。"),
    ("烤鸭", "帮我找齐老北京的几样美食吧！", "老北京的味道齐了，这个送给你。", "美食没找齐，下次再来吧。"),
    ("布鞋", "大家脚上的布鞋看着真舒服，我也想买一双，帮我问问是在哪儿买的吧！", "买到老北京布鞋了，真舒服！这个送给你。", "没打听到布鞋在哪儿买，下次再来吧。"),
    ("剪刀", "帮我找两把真的王麻子剪刀，小心别拿到假货！", "是真的王麻子剪刀，这个送给你。", "买到假货了，下次再来吧。"),
    ("跳水", "五名队员各跳一次，帮我选好高台还是低台，总分要正好44805！", "总分正好，跳得漂亮！这个送给你。", "分数没凑对，下次再来吧。"),
    ("宫灯", "帮我把三盏宫灯都点亮吧！", "宫灯都亮了，这个送给你。", "宫灯没点齐，下次再来吧。"),
    ("京剧", "我的两个脸谱不见了，帮我找回来吧！", "脸谱找回来了，这个送给你。", "脸谱没找齐，下次再来吧。"),
    ("赛跑", "帮我排好出场顺序，三局两胜赢下这场比赛吧！", "赢了比赛，这个送给你。", "比赛输了，下次再来吧。"),
    ("三轮", "我的两个兔儿爷不见了，帮我找回来吧！", "兔儿爷找回来了，这个送给你。", "兔儿爷没找齐，下次再来吧。"),
    ("游客", "我的两个折扇不见了，帮我找回来吧！", "折扇找回来了，这个送给你。", "折扇没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {
    1: "不到长城非好汉。",
    2: "胡同里的槐花开了。",
    3: "天安门广场真大呀！",
    4: "来一串冰糖葫芦吧。",
    5: "鸟巢晚上亮灯可好看了。",
    6: "故宫的红墙真气派。",
}

# Texts Beijing's tasks and panels read by id; each area adds its own.
DYNAMIC_TEXTS = {}
# stadium: the diving game's try-again and failure texts, then the race's.
DYNAMIC_TEXTS.update({
    715: "再试一次，给每位队员选对跳台吧！",
    716: "总分不是44805，挑战失败！",
    717: "再来一次，换个出场顺序试试吧！",
    718: "三局两胜没拿下，比赛输了！",
})
# streets: the brazier task's items say this while the little fire is elsewhere.
DYNAMIC_TEXTS.update({712: "火苗不在我这儿，再找找吧！"})
# market: the chef's request pieces (700-704), the knock-off scissors
# (713 try again, 714 failure) and the line game (719 try again, 720 failure).
DYNAMIC_TEXTS.update({
    700: "老北京的味道，还差烤鸭",
    701: "、豆汁",
    702: "、炸酱面",
    703: "、糖葫芦",
    704: "，帮我找齐吧！",
    713: "买到假剪刀了，看广告再找一次？",
    714: "这是假冒的王麻子剪刀！",
    719: "线断了，看广告再画一次？",
    720: "这两点之间没有线可画了！",
})

# market: the chain of five persons' lines (707-711), in the chain's order.
DYNAMIC_TEXTS.update({
    707: "广场遛鸟的李大爷送我的好鞋。",
    708: "大楼上的蜘蛛人儿子给买的。",
    709: "广场上跳舞的我妈，给我带的。",
    710: "旁边《老北京布鞋》去买一双吧，穿着可舒服了。",
    711: "舒适透气的老北京布鞋，小伙儿来一双吗？",
})

# workshop: the shop giver's lines after the first two craft steps.
DYNAMIC_TEXTS.update({
    705: "真棒！完成了第一步，接下来点击店铺继续下一步掐丝吧。",
    706: "你看起来蛮有天赋的嘛，要来上班吗？接下来是点蓝，继续点击店铺吧。",
})

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["鸟笼", "珐琅瓶", "火盆", "毽子", "窗花", "风车", "烤鸭", "布鞋", "空竹", "泳镜", "宫灯", "脸谱", "跑鞋", "兔儿爷", "折扇"]
# streets: the hutong's tasks: the bird cages (slot 0), the little fire (2), the lanterns (10), the paired finds (5) and the task manager's restore order.
ITEM_NAMES += []
# market: the item list (slot 6), the chain of five persons (7), the decoys (8) and the line game (3).
ITEM_NAMES += ["豆汁", "糖葫芦", "炸酱面", "王麻子剪刀", "汪麻子剪刀", "晨练大叔", "李大爷", "蜘蛛人",
               "广场舞大妈", "布鞋店"]
# stadium: the diving game (slot 9) and the stadium race (12).
ITEM_NAMES += []
# workshop: the cloisonne workshop's three step panels (slot 1) and the window lights (4).
ITEM_NAMES += []
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "BJ")

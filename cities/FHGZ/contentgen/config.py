# Fenghuang old town's (FHGZ, city 10) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   river.py: the river crossing: the stepping-stone jumps (slot 2), the found items set on one place (10), the sword lock (11) and the twinkling stars.
#   house.py: the three-floor house and its offerings (slot 7) and the item list of the duck dish (5).
#   town.py: the parrot quiz and the teahouse panel (slot 0), the riddle (1), the floating lantern (3) and the group photo (4).
# A slot no area has taken yet holds a plain giver find task ("plain" in
# __init__.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 10


_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _scripted_task(0, "鹦鹉"),
    _scripted_task(1, "谜语"),
    # The stepping-stone jumps: no giver, the souvenir shown after three jumps.
    _row(2, "跳岩", False, True, False, False, False),
    _scripted_task(3, "河灯"),
    _scripted_task(4, "合影"),
    _find_task(5, "血粑鸭"),
    _find_task(6, "苗绣"),
    _find_task(7, "供品"),
    _find_task(8, "背篓"),
    _find_task(9, "茶杯"),
    _find_task(10, "鸡群"),
    # The sword lock: no giver, the souvenir shown when the box opens.
    _row(11, "古剑", False, True, False, False, False),
    _find_task(12, "姜糖"),
    _find_task(13, "油纸伞"),
    _find_task(14, "牛角梳"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up (citykit's
# default); slots without a giver have no mark.
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("鹦鹉", "嘎！茶馆里客人说的话我都学会了，你猜猜每句是谁说的？", "全猜对了，这个送给你。", "没猜出来，下次再来吧。"),
    ("谜语", "我出个谜语，看三位阿哥谁答得对！先听他们说，再来找我选。", "答对了，这个送给你。", "选错了，下次再来吧。"),
    ("跳岩", "", "", ""),
    ("河灯", "我来放一盏河灯，保佑它漂到对岸！", "河灯靠岸了，这个送给你。", "河灯漂走了，下次再来吧。"),
    ("合影", "拍合照啦！第二位和第四位游客穿苗服，其余的穿便装，小猫蹲在第二块石板上，再按相机！", "照片拍得真好，这个送给你。", "照片没拍成，下次再来吧。"),
    ("血粑鸭", "我想做一道血粑鸭，帮我把食材找齐吧！", "食材齐了，这个送给你。", "鸭子飞走了，下次再来吧。"),
    ("苗绣", "我的两个苗绣不见了，帮我找回来吧！", "苗绣找回来了，这个送给你。", "苗绣没找齐，下次再来吧。"),
    ("供品", "楼上要摆供品，帮我在老屋里把供品找齐吧！", "供品都摆好了，这个送给你。", "供品没找齐，下次再来吧。"),
    ("背篓", "我的两个背篓不见了，帮我找回来吧！", "背篓找回来了，这个送给你。", "背篓没找齐，下次再来吧。"),
    ("茶杯", "我的两个茶杯不见了，帮我找回来吧！", "茶杯找回来了，这个送给你。", "茶杯没找齐，下次再来吧。"),
    ("鸡群", "我家的三只小鸡跑出鸡笼了，帮我把它们找回来吧！", "小鸡都回笼了，这个送给你。", "小鸡没找齐，下次再来吧。"),
    ("古剑", "", "", ""),
    ("姜糖", "我的两个姜糖不见了，帮我找回来吧！", "姜糖找回来了，这个送给你。", "姜糖没找齐，下次再来吧。"),
    ("油纸伞", "我的两个油纸伞不见了，帮我找回来吧！", "油纸伞找回来了，这个送给你。", "油纸伞没找齐，下次再来吧。"),
    ("牛角梳", "我的两个牛角梳不见了，帮我找回来吧！", "牛角梳找回来了，这个送给你。", "牛角梳没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: '沱江的水真清呀。', 2: '吊脚楼一排排立在江边。', 3: '来尝尝凤凰的姜糖吧。', 4: '虹桥晚上亮灯可好看了。', 5: '苗家银饰叮当响。', 6: '古城墙上能看到整条沱江。'}

# Texts Fenghuang old town's tasks and panels read by id; each area adds its own.
DYNAMIC_TEXTS = {}
# town: the parrot's nine lines (the guests 9, 5, 3, 1, 2, 7, 4, 6, 8 said
# them) and the quiz's retry and failure; the riddle, its three answers (the
# third is right), the young men's greeting, retry and failure; the
# lantern's and the photo's retry and failure.
DYNAMIC_TEXTS.update({
    1000: "我孙女下个月就要出嫁啦！",
    1001: "这幅苗绣我绣了整整三个月。",
    1002: "这对银镯子刚打好，亮不亮？",
    1003: "客官，再给您续一壶茶！",
    1004: "上回书说到这里，欲知后事如何，且听下回分解！",
    1005: "沱江边的吊脚楼，我画了一遍又一遍。",
    1006: "坐船游沱江咯，快上船！",
    1007: "刚拉好的姜糖，又甜又辣！",
    1008: "明天就要考试了，我得再背几首诗。",
    1009: "再听鹦鹉学一遍吗？",
    1010: "鹦鹉学的不是这个人说的话！",
    1011: "猜个谜：什么东西越洗越脏？",
    1012: "是抹布！抹布越洗越旧。",
    1013: "是衣服！衣服洗多了就破了。",
    1014: "是水！水越洗越脏。",
    1015: "姑娘有什么难题，尽管问我！",
    1016: "再选一次吗？",
    1017: "这位阿哥答错了！",
    1018: "河灯漂走了，再放一盏吗？",
    1019: "河灯漂走了！",
    1024: "再拍一张吗？",
    1025: "照片没拍好！",
})

# river: the stepping-stone jumps' retry and failure, and the jumper's line
# once its souvenir is taken.
DYNAMIC_TEXTS.update({
    1026: "再跳一次吗？",
    1027: "没踩稳，掉进河里了！",
    1028: "谢谢你，我终于过河啦！",
})

# house: the duck dish's request in four pieces around its three counts
# (duck, rice, pepper).
DYNAMIC_TEXTS.update({
    1020: "我需要本地鸭",
    1021: "、糯米",
    1022: "、红辣椒",
    1023: "来做一道当地美食：血粑鸭。",
})

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ['鹦鹉', '银饰', '跳岩', '河灯', '相机', '血粑鸭', '苗绣', '供品', '背篓', '茶杯', '竹筏', '古剑', '姜糖', '油纸伞', '牛角梳']
# river: the river crossing: the stepping-stone jumps (slot 2), the found items set on one place (10), the sword lock (11) and the twinkling stars.
ITEM_NAMES += ["小鸡"]
# house: the three-floor house and its offerings (slot 7) and the item list of the duck dish (5).
ITEM_NAMES += ["古书", "蜡烛", "供果", "糯米", "本地鸭", "红辣椒"]
# town: the parrot quiz and the teahouse panel (slot 0), the riddle (1), the floating lantern (3) and the group photo (4).
ITEM_NAMES += ["阿勇", "阿强", "阿山"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "FHGZ")

# Emei golden summit's (EMS, city 2) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id): 0 bead ring and the hidden
# compartment, 1 sedan chair, 2 pillar order, 3 lamps, 4 who-drinks riddle,
# 5 tea or dish, 6 window order (behind the slot-6 reveal), 7 shaken items,
# 8 Buddha light, 9 cushions, 10-13 plain finds, 14 elephant swap.

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 2


_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _place_task(0, "佛家七宝"),
    _find_task(1, "滑竿"),
    _scripted_task(2, "平安符"),
    _scripted_task(3, "莲花灯"),
    # The next animal of the riddle carries the hint glow.
    _row(4, "谁偷喝了酒", True, False, True, False, False),
    _scripted_task(5, "茶还是斋"),
    _scripted_task(6, "心经窗"),
    _find_task(7, "摇一摇"),
    _place_task(8, "佛光"),
    _find_task(9, "蒲团"),
    _find_task(10, "香火"),
    _find_task(11, "猴子"),
    _find_task(12, "经书"),
    _find_task(13, "云海"),
    _scripted_task(14, "坐骑"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up (citykit's
# default); slots without a giver have no mark.
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("佛家七宝", "佛龛里藏着一个暗格，让念珠归位就能打开。", "暗格打开了，里面的宝贝归你了！", "暗格没打开，下次再来吧。"),
    ("滑竿", "帮我找一下竹竿、绳子、靠枕和布吧，我还需要一个滑竿轿。", "材料齐了，滑竿轿可以上山了！", "材料没找齐，下次再来吧。"),
    ("平安符", "按正确的顺序敲响石柱，就能求得平安符！", "平安符求到了，保佑你一路平安！", "顺序错了，平安符没求到。"),
    ("莲花灯", "点一盏莲花灯，它两边的灯就会变。帮我把四盏灯全部点亮吧！", "莲花灯全亮了，谢谢你！", "灯没点亮，下次再来吧。"),
    ("谁偷喝了酒", "我供的酒被偷喝了！问问小动物们，找出是谁！", "原来是大熊猫！谢谢你帮我找出来。", "线索弄乱了，下次再来吧。"),
    ("茶还是斋", "客人点单啦！要茶的客人点一下，要上菜的别点哦！", "客人都招呼好了，辛苦啦！", "招呼错了客人，下次再来吧。"),
    ("心经窗", "按心经的顺序推开窗户，经文就会显现！", "经文显现了，这个送给你。", "窗户推错了，下次再来吧。"),
    ("摇一摇", "山风把我的东西吹到树上去了，有的卡得很紧，多摇几下才掉得下来！", "东西都找回来了，谢谢你！", "东西没找齐，下次再来吧。"),
    ("佛光", "金顶的佛光可遇不可求，看到了就点一下吧！", "", ""),
    ("蒲团", "殿里的三个蒲团被挪走了，帮我找回来摆好吧！", "蒲团摆好了，可以打坐了。", "蒲团没找齐，下次再来吧。"),
    ("香火", "上香的两把香不见了，帮我找找吧！", "香找到了，愿你心想事成！", "香没找齐，下次再来吧。"),
    ("猴子", "调皮的猴子抢走了我的两个桃子，帮我找回来吧！", "桃子找回来了，这个送给你。", "桃子没找到，下次再来吧。"),
    ("经书", "藏经阁少了两卷经书，帮我找找吧！", "经书找齐了，功德无量！", "经书没找齐，下次再来吧。"),
    ("云海", "我在云海边丢了两台相机，帮我找找吧！", "相机找到了，快来拍云海！", "相机没找到，下次再来吧。"),
    ("坐骑", "帮六头小象互换两边吧，每头只能朝前走！", "小象们换好位置了，谢谢你！", "小象没换好，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {
    1: "金顶海拔三千多米，记得多穿一件衣服。",
    2: "峨眉山的猴子很调皮，小心你的包。",
    3: "十方普贤像有四十八米高呢。",
    4: "日出、云海、佛光、圣灯，是金顶四大奇观。",
    5: "从雷洞坪走上来，腿都酸了。",
    6: "峨眉雪芽是这里有名的好茶。",
}

# Texts Emei's tasks and panels read by id.
DYNAMIC_TEXTS = {}

# riddles: the tea orders, the riddle's clues, idle lines, opening and hint.
DYNAMIC_TEXTS.update({
    200: "<color=#56B522>倒茶</color>",
    201: "<color=#B52D22>上菜</color>",
    207: "小熊猫不会喝酒，白鹇会喝酒！",
    208: "白鹇不会喝酒，兔子会喝酒！",
    209: "兔子会喝酒！但是猴子偷走了酒！",
    210: "猴子会喝酒！但是大熊猫偷走了酒！",
    211: "我是小熊猫，最爱在树上睡觉。",
    212: "我是白鹇，峨眉山的山鸟。",
    213: "我是小兔子，蹦蹦跳跳真开心。",
    214: "我是猴子，金顶就是我的家！",
    215: "我的酒被偷喝了！按顺序问问小动物们，再回来告诉我是谁。",
    216: "先去问问小熊猫吧！",
})

# games.py: the pillars' try-again question and loss reason, the elephants'
# try-again question and loss reason
DYNAMIC_TEXTS.update({
    217: "敲错了，要再敲一次吗？",
    218: "石柱的顺序不对！",
    219: "小象们走不动了，要再来一次吗？",
    220: "小象们卡住了！",
})

# tasks.py: the sedan chair's request, between its four counters.
DYNAMIC_TEXTS.update({
    202: "帮我找一下竹竿",
    203: "、绳子",
    204: "、靠枕",
    205: "和布",
    206: "吧，我还需要一个滑竿轿。",
})

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id.
ITEM_NAMES = ["宝珠", "竹竿", "平安符", "莲花灯", "茶杯", "碗筷", "窗花", "铃铛", "镜片",
              "蒲团", "香", "桃子", "经书", "相机", "小象",
              # riddles
              "小熊猫", "白鹇", "兔子", "猴子", "客人",
              # tasks.py: the sedan chair's materials, the shaken items
              "绳子", "靠枕", "布", "草帽", "围巾", "念珠"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "EMS")

# Harbin's (HRB, city 5) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   tasks_a.py: the growing flower (slot 11), the number grid (1), the paper-cut pairs (5) and the picture swap with its door openers (10).
#   tasks_b.py: the riddle chain of the four kings, the pigeon flight, the ice fishing and the club chain with the small tasks.
# A slot no area has taken yet holds a plain giver find task ("plain" in
# __init__.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 5


_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _find_task(0, "中央大街"),
    # The number grid: no giver, its door opens the panel.
    _row(1, "魔方", False, True, False, False, False),
    _find_task(2, "冰灯"),
    _row(3, "狼牙棒", True, False, True, False, True),  # a chain to the club: no count
    _find_task(4, "面包"),
    # The paper-cut pairs: no giver, an opener in the scene.
    _row(5, "剪纸", False, True, False, False, False),
    _scripted_task(6, "冰钓"),
    _find_task(7, "雪人"),
    _find_task(8, "江畔"),
    _find_task(9, "索菲亚"),
    # The picture swap: no giver, an opener in the scene.
    _row(10, "门头拼图", False, True, False, False, False),
    # The growing flower: no giver, one tap a visit.
    _row(11, "七彩花", False, True, False, False, False),
    _row(12, "四大天王", True, True, False, True, False),  # four kings, counted 0/4
    _find_task(13, "小火车"),
    _scripted_task(14, "鸽子"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up (citykit's
# default); slots without a giver have no mark.
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("中央大街", "我的两个冰糖葫芦不见了，帮我找回来吧！", "冰糖葫芦找回来了，这个送给你。", "冰糖葫芦没找齐，下次再来吧。"),
    ("魔方", "推开魔方屋的门，把九个数字摆成四条线的目标和。", "数字都摆对了，这个送给你。", "数字没摆对，下次再来吧。"),
    ("冰灯", "我做的两盏冰灯不见了，找回来就能把灯架摆满啦！", "灯架摆满了，真漂亮，这个送给你。", "冰灯没找齐，灯架空着呢，下次再来吧。"),
    ("狼牙棒", "我的狼牙棒被人拿走了！去问问那边穿红棉袄的人吧。", "狼牙棒回来了，太谢谢你了，这个送给你。", "狼牙棒没找回来，下次再来吧。"),
    ("面包", "我的两个大列巴不见了，顾客都走光了，帮我找回来吧！", "大列巴找回来了，顾客也回来了，这个送给你。", "大列巴没找齐，下次再来吧。"),
    ("剪纸", "新春窗花里有十对一样的剪纸，把它们都找出来吧！", "剪纸都配成对了，这个送给你。", "剪纸没配完，下次再来吧。"),
    ("冰钓", "来试试冰钓吧！点我一下就甩一竿，钓够五条鱼就算你赢。", "钓了这么多鱼，这个送给你。", "哎呀，鱼跑了！下次再来吧。"),
    ("雪人", "我的雪人还缺鼻子和围巾，帮我找回来吧！", "雪人堆好了，这个送给你。", "雪人没堆好，下次再来吧。"),
    ("江畔", "我的两个围巾不见了，帮我找回来吧！", "围巾找回来了，这个送给你。", "围巾没找齐，下次再来吧。"),
    ("索菲亚", "我的两个铜铃不见了，帮我找回来吧！", "铜铃找回来了，这个送给你。", "铜铃没找齐，下次再来吧。"),
    ("门头拼图", "小店门头的画被打乱了，帮忙把它拼完整吧！", "门头的画拼好了，这个送给你。", "画没拼好，下次再来吧。"),
    ("七彩花", "每次来都给七彩花浇一次水，它就会慢慢开花。", "七彩花开了，这个送给你。", "七彩花没能开花，下次再来吧。"),
    ("四大天王", "我们四大天王各有姿势，照我的话把其他三位找出来，再回来找我。", "我们四大天王都认识你了，这个送给你。", "认错天王了，下次再来吧。"),
    ("小火车", "我的两个车票不见了，帮我找回来吧！", "车票找回来了，这个送给你。", "车票没找齐，下次再来吧。"),
    ("鸽子", "我的鸽子飞走了！快去追它，让它落三次就肯回来了。", "鸽子回来了，这个送给你。", "鸽子飞远了，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {
    1: "中央大街的面包石路有一百多年了。",
    2: "冬天的松花江冻得结结实实。",
    3: "马迭尔冰棍冬天吃才过瘾！",
    4: "冰雪大世界晚上最漂亮。",
    5: "索菲亚教堂前的鸽子真多。",
    6: "穿厚点，外面零下三十度呢。",
}

# Texts Harbin's tasks and panels read by id; each area adds its own.
DYNAMIC_TEXTS = {}
# tasks_a: a panel whose souvenir was taken (20026), an opener used up this visit (20027).
DYNAMIC_TEXTS.update({20026: "这个玩法已经完成啦！", 20027: "这里已经看过了，下次再来吧。"})

# tasks_b: the club chain (500-501), the fisher's catch lines (502-506), the
# four kings' riddles (507-510) and their closing line (511).
DYNAMIC_TEXTS.update({
    500: "狼牙棒？我看见一个卖冰的扛着它走了，你去问问他。",
    501: "那根狼牙棒啊，我放在冰雕旁边了，你去那儿找找。",
    502: "哟，是条鲫鱼，不错！",
    503: "这条鲤鱼真肥！",
    504: "嘿，小白鱼也算一条。",
    505: "好家伙，一条大鳌花！",
    506: "嚯！够了够了，谢谢你",
    507: "你找找看，谁的姿势威武，手持长剑。",
    508: "你找找看，谁比了个赞。",
    509: "你找找看，谁手拿琵琶，仿佛音乐大家。",
    510: "你找找看，谁的面色红润有光泽？",
    511: "都找对了！我们四大天王各有各的本事。",
})

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["冰糖葫芦", "数字块", "冰灯", "鱼竿", "大列巴", "剪纸", "冰锥", "胡萝卜", "围巾", "铜铃", "春联", "花盆", "冰棍", "车票", "鸽食"]
# tasks_a: the growing flower (slot 11), the number grid (1), the paper-cut pairs (5) and the picture swap with its door openers (10).
ITEM_NAMES += []
# tasks_b: the riddle chain of the four kings, the pigeon flight, the ice fishing and the club chain with the small tasks.
ITEM_NAMES += ["红衣人", "卖冰人", "狼牙棒"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "HRB")

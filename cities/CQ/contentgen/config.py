# Chongqing's (CQ, city 26) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   hotpot.py: the hotpot memory game (slot 0) and the ingredients (8).
#   street.py: the queue-jumpers (slot 1) and the delivery man's keypad (2).
#   stage.py: the light code (slot 3) and the crosstalk dialogue (5).
#   alley.py: the wandering figure and its chase (slot 4), the fires (6) and
#     the children's hide-and-seek (7).
# A slot no area has taken holds a plain giver find task ("plain" in
# __init__.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 26

_find_task = cityconfig.find_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _scripted_task(0, "火锅"),
    _scripted_task(1, "排队"),
    _scripted_task(2, "外卖"),
    _scripted_task(3, "灯语"),
    _scripted_task(4, "追逐"),
    _scripted_task(5, "相声"),
    _scripted_task(6, "灭火"),
    _find_task(7, "捉迷藏"),
    _find_task(8, "配菜"),
    _find_task(9, "小面"),
    _find_task(10, "棒棒"),
    _find_task(11, "麻花"),
    _find_task(12, "茶馆"),
    _find_task(13, "江边"),
    _find_task(14, "灯会"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up (citykit's default).
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("火锅", "记住每样菜下在哪一格，我报菜名，你来找锅！", "菜都找对了，这个送给你。", "菜没找对，下次再来吧。"),
    ("排队", "有人插队！帮我把插队的人一个个点出来吧！", "队伍排好了，这个送给你。", "队没排好，下次再来吧。"),
    ("外卖", "顾客的电话号码是3741，帮我打个电话吧！", "外卖送到了，这个送给你。", "外卖没送成，下次再来吧。"),
    ("灯语", "按开关看灯闪，短闪长闪记下来，再去密码箱输入吧！", "密码对了，这个送给你。", "密码没对上，下次再来吧。"),
    ("追逐", "怪物追来了！快帮我跑，坚持十秒！", "甩掉怪物了，这个送给你。", "被追上了，下次再来吧。"),
    ("相声", "帮我们把台词分给三个演员，排好这段相声吧！", "相声说得真好，这个送给你。", "台词没排好，下次再来吧。"),
    ("灭火", "三十秒里火苗会一个个冒出来，快把它们点灭！", "火都灭了，这个送给你。", "火太大了，下次再来吧。"),
    ("捉迷藏", "孩子们钻进洞里玩捉迷藏，把他们落下的玩具找回来吧！", "玩具都找到了，这个送给你。", "玩具没找齐，下次再来吧。"),
    ("配菜", "火锅配菜不够了！", "配菜齐了，这个送给你。", "配菜没找齐，下次再来吧。"),
    ("小面", "我的两个面碗不见了，帮我找回来吧！", "面碗找回来了，这个送给你。", "面碗没找齐，下次再来吧。"),
    ("棒棒", "我的两根扁担不见了，帮我找回来吧！", "扁担找回来了，这个送给你。", "扁担没找齐，下次再来吧。"),
    ("麻花", "刚炸好的麻花被风吹跑了两根，帮我找找！", "麻花找回来了，这个送给你。", "麻花没找齐，下次再来吧。"),
    ("茶馆", "茶馆里少了两个盖碗，帮我找找吧！", "盖碗找回来了，这个送给你。", "盖碗没找齐，下次再来吧。"),
    ("江边", "我的两支船桨漂走了，帮我找回来吧！", "船桨找回来了，这个送给你。", "船桨没找齐，下次再来吧。"),
    ("灯会", "灯会要开始了，还差两盏灯笼！", "灯笼挂好了，这个送给你。", "灯笼没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "重庆是座山城，出门就爬坡。", 2: "洪崖洞的夜景最好看。", 3: "坐一趟轻轨穿楼而过吧。",
              4: "长江和嘉陵江在朝天门汇合。", 5: "来重庆不吃火锅等于白来。"}

# Texts Chongqing's tasks and panels read by id.
DYNAMIC_TEXTS = {
    # the hotpot: the loss, the try-again offer and the four label pieces
    2600: "失败次数用完了，菜没找对。", 2601: "菜没找对，要再试一次吗？",
    2633: "剩余失败次数：", 2634: "次", 2635: "第  ", 2636: "  轮",
    # the queue
    2602: "点错人了，他没有插队！", 2603: "点错人了，要再试一次吗？",
    # the keypad: the wrong number's toast, the loss, the offer, the skip's toast
    2604: "号码不对，电话没打通！", 2605: "电话号码拨错了。", 2606: "号码拨错了，要再试一次吗？",
    2607: "已帮你拨通顾客电话...",
    # the wandering figure's companion
    2608: "那个神秘人跑到哪里去了？一共出现了六次呢！",
    # the chase
    2609: "被怪物追上了！", 2610: "被追上了，要再跑一次吗？",
    # the light code
    2611: "密码不对，箱子没打开。", 2612: "密码不对，要再试一次吗？",
    # the dialogue
    2621: "台词顺序不对，相声没说好。", 2622: "台词不对，要再排一次吗？",
    # the ingredients: the request around its two counts
    2626: "火锅配菜不够了，帮我找来毛肚", 2627: "，再来几根鸭肠",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id.
ITEM_NAMES = ["火锅", "队伍", "电话", "密码", "神秘人", "台词", "火苗", "弹珠", "毛肚", "面碗", "扁担",
              "麻花", "盖碗", "船桨", "灯笼"]
# alley: the wandering figure's companion, the children's toys.
ITEM_NAMES += ["小妹", "纸飞机", "毽子", "陀螺"]
# hotpot: the second ingredient.
ITEM_NAMES += ["鸭肠"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID

# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "CQ")

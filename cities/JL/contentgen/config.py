# Jilin's (JL, city 27) level row and texts: the fifteen task
# configurations, the task texts, the chat lines of the scene's passers-by
# and the dynamic texts its tasks and panels ask for by id. gen_config.py
# merges these into the configuration tables. The per-visit trigger lists
# this module does not set are citykit.DEFAULTS'.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   teahouse.py: the kettle (slot 0), the drums (2), the directions (6).
#   court.py: the court-rank lineup (slot 1) and the courtroom (5), each
#     held in its panel.
#   festival.py: the fireworks (slot 3, no giver), the right person (4),
#     the photographer (7), the crane-dance costume (9), the fence (13).
# The other slots hold plain giver find tasks ("plain" in __init__.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 27

_find_task, _place_task = cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _scripted_task(0, "泡茶"),
    _scripted_task(1, "位分"),
    _scripted_task(2, "击鼓"),
    _place_task(3, "烟花"),
    _scripted_task(4, "寻友"),
    _scripted_task(5, "断案"),
    _scripted_task(6, "反向"),
    _find_task(7, "摄影"),
    _find_task(8, "人参"),
    _find_task(9, "鹤舞"),
    _find_task(10, "松子"),
    _find_task(11, "冰灯"),
    _find_task(12, "木耳"),
    _find_task(13, "篱笆"),
    _find_task(14, "糖葫芦"),
]

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("泡茶", "泡这壶茶要正好80度的水，帮我把热水兑好吧！", "水温正好，这个送给你。", "水温没兑好，下次再来吧。"),
    ("位分", "娘娘们站乱了，帮她们按位分从高到低排好吧！", "排得真整齐，这个送给你。", "位分没排好，下次再来吧。"),
    ("击鼓", "听我敲鼓，分清是一槌还是两槌！", "鼓点全听对了，这个送给你。", "鼓点没听准，下次再来吧。"),
    ("烟花", "", "", ""),
    ("寻友", "我的朋友就在这几个人里，帮我把他认出来吧！", "就是他，这个送给你。", "没找到朋友，下次再来吧。"),
    ("断案", "这三个人里有一个是真凶，先查看证据，再来告诉我是谁！", "真相大白，这个送给你。", "案子没断清，下次再来吧。"),
    ("反向", "我指一个方向，你就按别的方向，可别按错！", "反应真快，这个送给你。", "方向按错了，下次再来吧。"),
    ("摄影", "帮我找到七处雾凇美景，还有跳鹤舞的演员，我要拍照！", "照片拍好了，这个送给你。", "照片没拍成，下次再来吧。"),
    ("人参", "帮我找到两棵人参吧！", "人参找到了，这个送给你。", "人参没找齐，下次再来吧。"),
    ("鹤舞", "", "服饰齐了，这个送给你。", "服饰没找齐，下次再来吧。"),
    ("松子", "帮我找到两袋松子吧！", "松子找到了，这个送给你。", "松子没找齐，下次再来吧。"),
    ("冰灯", "帮我找到两盏冰灯吧！", "冰灯找到了，这个送给你。", "冰灯没找齐，下次再来吧。"),
    ("木耳", "帮我找到两朵木耳吧！", "木耳找到了，这个送给你。", "木耳没找齐，下次再来吧。"),
    ("篱笆", "篱笆的木板被风吹散了，帮我找回四块木板吧！", "篱笆围好了，这个送给你。", "木板没找齐，下次再来吧。"),
    ("糖葫芦", "帮我找到两串糖葫芦吧！", "糖葫芦找到了，这个送给你。", "糖葫芦没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "欢迎来到吉林！", 2: "冬天来看雾凇最美。", 3: "长白山的天池你去过吗？",
              4: "吉林的人参可有名了。", 5: "松花江边的冰灯真漂亮。", 6: "别忘了带些纪念品回去。"}

# Texts Jilin's tasks and panels read by id.
DYNAMIC_TEXTS = {
    # the kettle: the try-again offer and the full kettle's loss
    2700: "水温不对，要再兑一次吗？", 2701: "水壶满了，水温还是不对！",
    # the court ladies' ranks, by item index
    2702: "我是皇贵妃", 2703: "我是皇后", 2704: "我是妃", 2705: "我是贵妃",
    2706: "我是贵人", 2707: "我是嫔", 2708: "我是答应", 2709: "我是常在",
    # the drums: the try-again offer, the time-out (also the directions'), a wrong answer
    2710: "鼓点没听准，要再听一次吗？", 2711: "时间到了，没来得及回答！",
    2712: "听错了，鼓不是这样敲的！",
    # the right person: the try-again offer and the wrong one
    2713: "认错人了，要再找一次吗？", 2714: "他不是我的朋友！",
    # the courtroom: the suspects' protest, the try-again offer, a wrong verdict
    2715: "冤枉啊！", 2716: "判错了，要重新审一次吗？", 2717: "冤枉好人了，真凶另有其人！",
    # the directions: the try-again offer and a press on the shown direction
    2718: "方向按错了，要再试一次吗？", 2719: "不能按和箭头一样的方向！",
    # the costume: the request and the four further pieces
    2722: "什么！要我表演‘鹤舞’？可是我没有带服饰啊？你先帮我把服饰找来把。羽毛上衣",
    2723: "、白长裤", 2724: "、黑色腰带", 2725: "、船型木鞋", 2726: "、鹤头饰",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id.
# festival: the right person's tourists, the photographer's sights and
# performer, the costume's five pieces, the fence's boards; court: the
# suspects and the court ladies; the plain finds.
ITEM_NAMES = ["游客", "雾凇", "鹤舞演员", "羽毛上衣", "白长裤", "黑色腰带", "船型木鞋", "鹤头饰", "木板",
              "嫌疑人", "娘娘", "人参", "松子", "冰灯", "木耳", "糖葫芦"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID

# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "JL")

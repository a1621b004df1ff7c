# Yuchang tulou's (YCL, city 8) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   house.py: the old house with its clue, apparition and ring lock (slot 0).
#   restaurant.py: the restaurant's orders (slot 13).
#   courtyard.py: the blinking finds with the bubble choice (slot 1), the ten-slot wheel (2), the turning items (3) and the lanterns (4).
#   market.py: the jade list (slot 5), the item lists (6, 7, 8), the sliding pieces (9), the chain of secrets (10) and the patient ask (11).
# A slot no area has taken yet holds a plain giver find task ("plain" in
# __init__.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 8


_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _scripted_task(0, "老宅"),
    _find_task(1, "八宝"),
    _scripted_task(2, "转盘"),
    _scripted_task(3, "风车"),
    _scripted_task(4, "灯笼"),
    _find_task(5, "玉器"),
    _find_task(6, "文房"),
    _find_task(7, "酒席"),
    _find_task(8, "工具"),
    _scripted_task(9, "滑块"),
    _row(10, "秘密", True, False, True, False, False),
    _scripted_task(11, "等候"),
    _find_task(12, "土楼"),
    _scripted_task(13, "客家菜"),
    _find_task(14, "水车"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up (citykit's
# default); slots without a giver have no mark.
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("老宅", "这是我出嫁时带来的木箱，铜锁上的四个字我记不清了，帮我打开它吧！", "木箱打开了，这个送给你。", "木箱没打开，下次再来吧。"),
    ("八宝", "我的八样宝贝一会儿现身一会儿不见，趁它们露面时帮我全找回来吧！", "你选中了谢礼，这个送给你。", "宝贝没找齐，下次再来吧。"),
    ("转盘", "帮我转转院里的转盘，二十秒内把十个格子全部点亮！", "十个格子全亮了，这个送给你。", "转盘没转好，下次再来吧。"),
    ("风车", "把院里的风车都转上半圈，让它们倒过来吧！", "风车都倒过来了，这个送给你。", "风车没转好，下次再来吧。"),
    ("灯笼", "灯笼挂乱了！两个两个地换，从左到右按一到四号挂好吧！", "灯笼挂好了，这个送给你。", "灯笼没挂好，下次再来吧。"),
    ("玉器", "我想买几样玉器，帮我挑挑吧！", "玉器都买齐了，这个送给你。", "玉器没买齐，下次再来吧。"),
    ("文房", "文房四宝还差三样，帮我找找吧！", "文房四宝齐了，这个送给你。", "文房四宝没凑齐，下次再来吧。"),
    ("酒席", "家里要办酒席，桌椅板凳还不够！", "桌椅板凳都齐了，这个送给你。", "桌椅板凳没找齐，下次再来吧。"),
    ("工具", "我的工具不见了，帮我找找吧！", "工具都找回来了，这个送给你。", "工具没找齐，下次再来吧。"),
    ("滑块", "把四块木块各推到记号上，推过头可就要往回走了！", "木块都到位了，这个送给你。", "木块没推到位，下次再来吧。"),
    ("秘密", "想知道我们土家族的秘密吗？先去问问那位阿妹吧！", "秘密都知道了，这个送给你。", "秘密没问完，下次再来吧。"),
    ("等候", "想要我的作品？那得排队等着。", "拿好，这是你的。", "等不及就下次再来吧。"),
    ("土楼", "我的两个夯土锤不见了，帮我找回来吧！", "夯土锤找回来了，这个送给你。", "夯土锤没找齐，下次再来吧。"),
    ("客家菜", "客人太多忙不过来了！听厨师报菜名，把每道菜送到点它的客人那一桌吧！", "菜都上对了，这个送给你。", "菜没上好，下次再来吧。"),
    ("水车", "我的两个水桶不见了，帮我找回来吧！", "水桶找回来了，这个送给你。", "水桶没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: '土楼是客家人的家。', 2: '裕昌楼的柱子是歪的，可它几百年都没倒。', 3: '来尝尝客家擂茶吧。', 4: '土楼的墙有一米多厚。', 5: '一座土楼能住几十户人家。', 6: '天井里的水井冬暖夏凉。'}

# Texts Yuchang tulou's tasks and panels read by id; each area adds its own.
DYNAMIC_TEXTS = {}
# house: its tasks' and panels' texts.
DYNAMIC_TEXTS.update({
    847: "铜环还没转对，要再试一次吗？",
    848: "铜环没有转对，木箱打不开。",
})

# restaurant: its tasks' and panels' texts.
DYNAMIC_TEXTS.update({
    # the chef's announcements, by dish, then all served
    809: "七星鱼丸好了~", 810: "沙茶面好了~", 811: "肉片汤好了~", 812: "姜母鸭好了~",
    813: "土笋冻好了~", 814: "海蛎煎好了~", 815: "佛跳墙好了~", 816: "芋子包好了~",
    817: "菜上完了",
    # the customers' orders, by customer
    818: "我点一个汤来喝", 819: "来一个咸味的主食", 820: "我还是喜欢吃猪肉",
    821: "来个鸭肉吃吃吧", 822: "想吃这里的特色小吃", 823: "来这里怎么可以不吃海鲜",
    824: "上个最贵的菜", 825: "想尝尝特色的客家菜",
    # a dish served to the wrong table: the try-again offer and the reason
    849: "菜上错桌了，要再试一次吗？",
    850: "这桌客人没有点这道菜！",
})
# the restaurant's old diner, once its souvenir was taken
CHAT_LINES.update({1301: "吃饱喝足！土楼的客家菜真地道。"})

# courtyard: its tasks' and panels' texts.
DYNAMIC_TEXTS.update({
    826: "八样宝贝都找到了！两个泡泡里有一个藏着谢礼，你挑一个吧！",
    827: "再挑一次吧，这回一定能选中！",
    828: "泡泡里空空的，没选中谢礼。",
    845: "再转一次吧！",
    846: "时间到了，格子没有全部点亮。",
})

# market: its tasks' and panels' texts.
DYNAMIC_TEXTS.update({
    # the tools list: its request in pieces around the counts
    800: "工具不见了能帮我找找吗？凿子", 801: "、锤子", 802: "、钎子", 803: "。",
    # the jade list
    804: "我要买玉凉席", 805: "、玉座垫", 806: "、玉枕", 807: "、玉拖鞋", 808: "。",
    # the stationery list
    829: "文房四宝，还差宣纸", 830: "、毛笔", 831: "、黑墨", 832: "三宝。",
    # the patient ask: the answers to the further asks
    834: "再等等，就快到你了", 835: "三顾茅庐的精神实在难得，但还是要等等",
    836: "前面客人的作品，马上就好了！", 837: "既然你这么坚持不懈，那就给你吧。",
    # the banquet list
    838: "家里做酒席需要，木椅", 839: "、木桌", 840: "、木凳", 841: "。",
    # the chain of secrets, by person
    842: "我们族的女生服装都是左袄开襟，滚镶2～3层花边，下一个秘密，穿着腰间系着红绳的老人知道。",
    843: "我们族有哭嫁的习惯。下一个秘密让在喝茶的那位老人告诉你。",
    844: "四月八、六月六和土家年是我们的主要节日。",
})

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ['木箱', '绣球', '转轮', '风车', '灯笼', '玉佩', '宣纸', '木椅', '凿子', '木块', '红绳', '画像', '夯土锤', '菜碟', '水桶']
# house: the old house with its clue, apparition and ring lock (slot 0).
ITEM_NAMES += []
# restaurant: the restaurant's orders (slot 13).
ITEM_NAMES += ['厨师', '食客']
# courtyard: the blinking finds with the bubble choice (slot 1), the ten-slot wheel (2), the turning items (3) and the lanterns (4).
ITEM_NAMES += ['铜锁', '木梳', '油纸伞', '竹篮', '瓷碗', '花布鞋', '算盘', '蒲扇']
# market: the jade list (slot 5), the item lists (6, 7, 8), the sliding pieces (9), the chain of secrets (10) and the patient ask (11).
ITEM_NAMES += ['玉凉席', '玉座垫', '玉枕', '玉拖鞋', '毛笔', '黑墨', '木桌', '木凳', '锤子', '钎子', '阿妹', '红绳老人', '喝茶老人']
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "YCL")

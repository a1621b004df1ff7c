# Liaoning's (LN, city 25) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   games.py: the swap puzzle (slot 0, panel 1), the colour outline (1,
#     panel 3), the balance and row (2, panel 4), the bird shooting (9,
#     panel 2).
#   market.py: the shopping sum (slot 3), the dice walk (4), the herbs (5).
#   finds.py: the unlucky find (6), the eggs (7), the ice with looks (8),
#     the duet's props (10), the dog (11), the former giver (12, once slot 9
#     is finished), the people and the tree (14, once slot 13 is finished).
#   tasks (the city's table): the plain find (slot 13).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 25

_find_task, _scripted_task = cityconfig.find_task, cityconfig.scripted_task

AT_CONFIG = [
    _scripted_task(0, "拼画"),
    _scripted_task(1, "涂色"),
    _scripted_task(2, "称重排序"),
    _scripted_task(3, "凑钱买菜"),
    _scripted_task(4, "掷骰子"),
    _find_task(5, "寻药材"),
    _find_task(6, "找风筝"),
    _find_task(7, "捡鸭蛋"),
    _find_task(8, "冰雕"),
    _scripted_task(9, "打鸟"),
    _find_task(10, "二人转"),
    _find_task(11, "小狗"),
    _find_task(12, "找猎人"),
    _find_task(13, "手套"),
    _find_task(14, "山货"),
]

# Three givers a visit; the dice walk, played over several visits, does not
# count towards them. The givers' offer marks close once the visit's givers
# are used up (citykit's default).
MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = [4]
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("拼画", "我的画被打乱了，帮我把四块拼回原位吧！", "画拼好了，这个送给你。", "画没拼好，下次再来吧。"),
    ("涂色", "点画板，照着鸟的样子把轮廓涂上颜色吧！", "涂得真像，这个送给你。", "颜色涂错了，下次再来吧。"),
    ("称重排序", "点秤，用天平称一称，把六样东西从轻到重排好！", "排得一点不差，这个送给你。", "顺序排错了，下次再来吧。"),
    ("凑钱买菜", "我只带了31到32块钱，30秒内帮我挑好要买的菜！", "钱刚好够，这个送给你。", "没凑好钱，下次再来吧。"),
    ("掷骰子", "点骰子，让我正好走到最后一格！", "走到终点了，这个送给你。", "没走到终点，下次再来吧。"),
    ("寻药材", "", "药材齐了，这个送给你。", "药材没找齐，下次再来吧。"),
    ("找风筝", "我的风筝散了，帮我找回三块！", "风筝又能飞了，这个送给你。", "风筝没找回来，下次再来吧。"),
    ("捡鸭蛋", "我的鸭子跑丢了，帮我把三只鸭子找回来！", "还下了蛋呢，这个送给你。", "鸭子没找齐，下次再来吧。"),
    ("冰雕", "帮我找齐冰块，最后那块还得雕一雕！", "冰雕完成了，这个送给你。", "冰块没找齐，下次再来吧。"),
    ("打鸟", "林子里的鸟太吵了，帮我打下三只！", "好枪法，这个送给你。", "没打中，下次再来吧。"),
    ("二人转", "演出要开始了，帮我找到手绢和扇子！", "道具齐了，这个送给你。", "道具没找齐，下次再来吧。"),
    ("小狗", "汪汪！", "骨头真香，这个送给你。", "汪……下次再来吧。"),
    ("找猎人", "我家那口子不见了，帮我找到他和他的东西！", "找到他了，这个送给你。", "人没找到，下次再来吧。"),
    ("手套", "我的两只手套掉了，帮我找找吧！", "手套找到了，这个送给你。", "手套没找齐，下次再来吧。"),
    ("山货", "帮我找齐山货吧，问问大家，摇摇大树！", "山货齐了，这个送给你。", "山货没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "欢迎来到辽宁！", 2: "沈阳故宫可气派了。", 3: "大连的海真蓝。",
              4: "来尝尝锅包肉吧！", 5: "冬天这里到处是冰雪。", 6: "别忘了带些人参回去。"}

# Texts Liaoning's tasks and panels read by id (2500 to 2547).
DYNAMIC_TEXTS = {
    2500: "我还差几味药材，人参",
    2501: "、细辛",
    2502: "、五味子",
    2503: "、天麻",
    2504: "、山楂",
    2505: "、锦灯笼",
    2506: "现在还拿不到，先去问问大家，摇摇大树吧。",
    2507: "画没有拼对！",
    2508: "画没拼对，要再试一次吗？",
    2509: "没有打中三只鸟！",
    2510: "没打中，要再试一次吗？",
    2511: "颜色涂错了！",
    2512: "没有正好走到终点！",
    2513: "没走到终点，要再掷一次吗？",
    2514: "顺序排错了！",
    2515: "顺序不对，要再排一次吗？",
    2516: "汪！",
    2517: "汪汪汪汪",
    2518: "汪汪汪汪汪汪汪",
    2519: "愚蠢的人类一定不知道我会说话",
    2520: "金窝银窝都不如我的丝绸狗窝",
    2521: "啊，想啃骨头",
    2522: "时间到了，没有凑够31到32块钱！",
    2523: "没凑够钱，要再试一次吗？",
    2526: "猎人",
    2547: "真倒霉，东西被风吹跑了！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["手套"]
# games: the easel and the scale.
ITEM_NAMES += ["画板", "秤"]
# market: the goods, the die and the herbs.
ITEM_NAMES += ["白菜", "土豆", "萝卜", "黄瓜", "茄子", "大葱", "骰子"]
ITEM_NAMES += ["人参", "细辛", "五味子", "天麻", "山楂", "锦灯笼"]
# finds: the kite, the ducks, the ice, the duet's props, the dog's finds, the
# hunter's things and the mountain goods.
ITEM_NAMES += ["风筝", "鸭子", "冰块", "冰雕", "手绢", "扇子", "狗粮", "狗窝", "项圈"]
ITEM_NAMES += ["猎枪", "皮帽", "蘑菇", "鸟窝", "松果", "木耳"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "LN")

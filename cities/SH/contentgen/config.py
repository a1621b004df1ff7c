# Shanghai's (SH, city 15) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   games.py: the six dials (slot 0, panel 0), the keypad (1, panel 1), the
#     memory boxes (2, close-up panel 2), the bubble burst (3, panel 3) and
#     the window cleaning (4, close-up panel 4).
#   place.py: the couple (slot 5), the signal order (6), the answer bubbles
#     (7), the lucky draw (8) and the two person finds (9, 10).
#   tasks (the city's table): the plain finds (slots 11 to 14).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 15

_find_task, _place_task = cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _scripted_task(0, "密码转盘"),
    _scripted_task(1, "打电话"),
    _scripted_task(2, "记忆盒子"),
    _scripted_task(3, "泡泡"),
    _scripted_task(4, "擦窗"),
    _find_task(5, "情侣"),
    _scripted_task(6, "信号灯"),
    _find_task(7, "答题"),
    _scripted_task(8, "抽奖"),
    _find_task(9, "外滩"),
    _find_task(10, "石库门"),
    _find_task(11, "生煎"),
    _find_task(12, "月份牌"),
    _find_task(13, "旗袍"),
    _find_task(14, "大白兔"),
]

# Four givers a visit: the fifteen givers over four visits.
MAX_TRIGGER_COUNT = 4
NO_LIMIT_TRIGGER_IDS = []
BEFORE_TRIGGER_CLOSE_IDS = []

NUMBER = "53916027"  # the keypad's number (TC_Game1_SHRX_SH::kNumber)

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("密码转盘", "把六个转盘拨成375212，就能打开我的魔术箱！", "箱子开了，这个送给你。", "没拨对，下次再来吧。"),
    ("打电话", f"帮我打个电话给同事，号码是{NUMBER}。", "电话通了，这个送给你。", "电话没打通，下次再来吧。"),
    ("记忆盒子", "盯好这五个盒子，有两个从来不变！", "眼力真好，这个送给你。", "没记住，下次再来吧。"),
    ("泡泡", "六次机会，把所有泡泡都戳破吧！", "泡泡全破了，这个送给你。", "泡泡还在，下次再来吧。"),
    ("擦窗", "我擦一块，你擦一块，听我说擦哪块！", "窗户亮了，这个送给你。", "擦错了，下次再来吧。"),
    ("情侣", "她要什么，我就找什么。", "女朋友开心了，这个送给你。", "拿错东西了，下次再来吧。"),
    ("信号灯", "先找到我的收音机，再按灯的顺序点！", "顺序全对，这个送给你。", "顺序错了，下次再来吧。"),
    ("答题", "他们每人都有一个问题，点对答案吧！", "全答对了，这个送给你。", "答错了，下次再来吧。"),
    ("抽奖", "每次能开三个盒子，开出双人像就赢！", "抽中了，这个送给你。", "没抽中，下次再来吧。"),
    ("外滩", "帮我找三个外滩的游客吧！", "人都到齐了，这个送给你。", "人没找齐，下次再来吧。"),
    ("石库门", "帮我把石库门的邻居们叫出来！", "邻居都来了，这个送给你。", "人没找齐，下次再来吧。"),
    ("生煎", "帮我找两个生煎吧！", "生煎真香，这个送给你。", "生煎没找齐，下次再来吧。"),
    ("月份牌", "帮我找两张月份牌吧！", "月份牌齐了，这个送给你。", "月份牌没找齐，下次再来吧。"),
    ("旗袍", "帮我找两件旗袍吧！", "旗袍真美，这个送给你。", "旗袍没找齐，下次再来吧。"),
    ("大白兔", "帮我找两颗大白兔奶糖吧！", "真甜，这个送给你。", "糖没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "欢迎来到上海！", 2: "外滩的夜景真美。", 3: "坐轮渡去浦东吧！",
              4: "来一碗小馄饨。", 5: "城隍庙好热闹。", 6: "东方明珠真高。"}

# Texts Shanghai's tasks and panels read by id.
DYNAMIC_TEXTS = {
    1517: "她可不要这个！",
    1518: "泡泡没戳完，要再来一次吗？",
    1519: "次数用完了！",
    1522: "收音机找到了，打开开关，按灯的顺序点吧！",
    1523: "号码不对！",
    1524: "打错了，要再打一次吗？",
    1525: "没抽中，要再抽一次吗？",
    1526: "这次没抽中双人像！",
    1527: "看清楚了吗？准备好就开始吧！",
    1528: "选错了，要再看一次吗？",
    1529: "这个盒子变过！",
    1530: "我擦好了这一块，请你擦十二点钟方向的那块。",
    1531: "擦好了，请擦八点钟方向的。",
    1532: "请擦四点钟方向的。",
    1533: "请擦十点钟方向的。",
    1534: "最后一块，十一点钟方向。",
    1535: "擦错了，要从头再来吗？",
    1536: "擦错窗户了！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["生煎", "月份牌", "旗袍", "大白兔"]
# games: the boxes and the panes.
ITEM_NAMES += ["盒子", "窗格"]
# place: the couple, the signals, the persons, the draw, the finds.
ITEM_NAMES += ["扇子", "冰淇淋", "按摩锤", "臭豆腐", "收音机", "音符", "路人", "盲盒", "相机",
               "钥匙"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "SH")

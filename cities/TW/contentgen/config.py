# Taiwan's (TW, city 14) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   games.py: the odd-one-out (slot 0, no giver), the dials (1), the
#     one-stroke path (3, no giver) and the digit lock (5).
#   place.py: the duel (slot 2), the blind countdown (4), the swap-piece
#     puzzle (6), the settling items (7), the earrings (9), the three
#     item lists (10, 11, 12) and the pair (14).
#   tasks (the city's table): the plain finds (slots 8 and 13).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 14

_find_task, _place_task = cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _place_task(0, "找不同"),
    _scripted_task(1, "时间轨迹"),
    _scripted_task(2, "挑战"),
    _place_task(3, "一笔画"),
    _scripted_task(4, "盲听倒数"),
    _scripted_task(5, "密码锁"),
    _scripted_task(6, "拼图"),
    _find_task(7, "海报"),
    _find_task(8, "茶叶蛋"),
    _find_task(9, "贝壳"),
    _find_task(10, "莫吉托"),
    _find_task(11, "修机车"),
    _find_task(12, "做灯笼"),
    _find_task(13, "凤梨酥"),
    _find_task(14, "筷子"),
]

# Four givers a visit: the thirteen givers (and a lost duel replayed) over
# four visits, the puzzle's giver on the visit after its four pieces.
MAX_TRIGGER_COUNT = 4
NO_LIMIT_TRIGGER_IDS = []
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("找不同", "", "", ""),
    ("时间轨迹", "钟表乱了，帮我把五个转盘都拨到第四格吧！", "时间对上了，这个送给你。", "转盘没拨好，下次再来吧。"),
    ("挑战", "敢和我的徒弟们比一场吗？点一个来挑战！", "你赢了，国王都出来了！这个送给你。", "输了就是输了，下次再来吧。"),
    ("一笔画", "", "", ""),
    ("盲听倒数", "按开始倒数16秒，数字会被盖住，在剩7到8秒时按停！", "掐得真准，这个送给你。", "没掐准，下次再来吧。"),
    ("密码锁", "我的箱子锁住了，密码写在便签上，帮我打开吧！", "箱子打开了，这个送给你。", "密码没对上，下次再来吧。"),
    ("拼图", "四块拼图都找回来了，帮我按顺序拼好吧！", "拼好了，这个送给你。", "没拼好，下次再来吧。"),
    ("海报", "我偶像的四张海报掉了，帮我找回来贴好！", "海报都贴好了，这个送给你。", "海报没找齐，下次再来吧。"),
    ("茶叶蛋", "帮我找两个茶叶蛋吧！", "茶叶蛋真香，这个送给你。", "茶叶蛋没找齐，下次再来吧。"),
    ("贝壳", "我要做耳环，帮我找三个贝壳吧！", "耳环做好了，这个送给你。", "贝壳没找齐，下次再来吧。"),
    ("莫吉托", "", "莫吉托调好了，这个送给你。", "材料没找齐，下次再来吧。"),
    ("修机车", "", "机车修好了，这个送给你。", "零件没找齐，下次再来吧。"),
    ("做灯笼", "", "灯笼做好了，这个送给你。", "材料没找齐，下次再来吧。"),
    ("凤梨酥", "帮我找两块凤梨酥吧！", "凤梨酥真甜，这个送给你。", "凤梨酥没找齐，下次再来吧。"),
    ("筷子", "我的碗筷不见了，帮我找齐吧，筷子要一双！", "碗筷齐了，这个送给你。", "碗筷没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "欢迎来到台湾！", 2: "夜市的小吃真多。", 3: "日月潭的风景真美。",
              4: "来杯珍珠奶茶吧！", 5: "阿里山的日出值得一看。", 6: "别忘了带凤梨酥回去。"}

# Texts Taiwan's tasks and panels read by id.
DYNAMIC_TEXTS = {
    1400: "你赢了，国王来了！",
    1401: "你输了！",
    1402: "手下败将，还想再比？",
    1403: "没掐准，要再试一次吗？",
    1404: "没有在剩7到8秒时按停！",
    1405: "调一杯莫吉托要朗姆酒",
    1406: "、甘蔗",
    1407: "、青柠",
    1408: "、苏打水",
    1409: "、薄荷叶",
    1410: "机车坏了，要找扳手",
    1411: "、螺丝",
    1412: "、后视镜",
    1413: "、机油",
    1414: "、轮胎",
    1415: "扎灯笼要竹条",
    1416: "、宣纸",
    1417: "、毛笔",
    1418: "选错了，要再来一次吗？",
    1419: "选错了！",
    1420: "时间到了，要再来一次吗？",
    1421: "时间到了！",
    1422: "路走不通了，要再来一次吗？",
    1423: "还有地方没有走到！",
    1424: "密码不对，要再试一次吗？",
    1425: "密码错误！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["茶叶蛋", "凤梨酥"]
# place: the duel, the puzzle, the posters, the shells, the lists, the pair.
ITEM_NAMES += ["徒弟", "国王", "拼图块", "海报", "贝壳"]
ITEM_NAMES += ["朗姆酒", "甘蔗", "青柠", "苏打水", "薄荷叶"]
ITEM_NAMES += ["扳手", "螺丝", "后视镜", "机油", "轮胎"]
ITEM_NAMES += ["竹条", "宣纸", "毛笔"]
ITEM_NAMES += ["筷子", "碗", "汤匙", "盘子"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "TW")

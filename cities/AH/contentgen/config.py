# AH's (安徽, city 33) level row and texts: the fifteen task
# configurations, the task texts, the chat lines of the scene's passers-by
# and the dynamic texts its tasks and panels ask for by id. gen_config.py
# merges these into the configuration tables. The per-visit trigger lists
# this module does not set are citykit.DEFAULTS'.
#
# Slots (index = souvenir relative id): each holds a plain giver find task
# ("plain" in __init__.py) until an area of the city's takes it.

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 33

_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task



AT_CONFIG = [
    cityconfig.scripted_task(0, "文房四宝"),
    cityconfig.scripted_task(1, "宣笔"),
    _find_task(2, "茶叶"),
    cityconfig.scripted_task(3, "徽墨"),
    _find_task(4, "毛豆腐"),
    _find_task(5, "油纸伞"),
    _find_task(6, "木雕"),
    _find_task(7, "笔杆"),
    _find_task(8, "臭鳜鱼"),
    _find_task(9, "砖雕"),
    # The giver's line carries its own two counters.
    _row(10, "宣纸", True, True, True, False, True),
    _place_task(11, "扫雷"),
    cityconfig.scripted_task(12, "办公"),
    cityconfig.scripted_task(13, "拼图"),
    cityconfig.scripted_task(14, "歙砚"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("文房四宝", "文房四宝你都了解了吗？来答几道题吧！", "全答对了，这个送给你。", "答错了，下次再来吧。"),
    ("宣笔", "看好画上的顺序，按顺序点下面的按钮！", "顺序全对，这个送给你。", "没按对，下次再来吧。"),
    ("茶叶", "帮我找到两包黄山毛峰吧！", "茶叶找到了，这个送给你。", "茶叶没找齐，下次再来吧。"),
    ("徽墨", "徽墨要反复杵捣才能做好，去墨坊帮我捣两百下吧！", "墨捣好了，这个送给你。", "墨没捣好，下次再来吧。"),
    ("毛豆腐", "帮我找到两块毛豆腐吧！", "毛豆腐找到了，这个送给你。", "毛豆腐没找齐，下次再来吧。"),
    ("油纸伞", "帮我找到两把油纸伞吧！", "伞找到了，这个送给你。", "伞没找齐，下次再来吧。"),
    ("木雕", "帮我找到两块木雕吧！", "木雕找到了，这个送给你。", "木雕没找齐，下次再来吧。"),
    ("笔杆", "做笔的笔杆藏在竹林里，多拍拍竹子找出来吧！", "笔杆找到了，这个送给你。", "笔杆没找齐，下次再来吧。"),
    ("臭鳜鱼", "帮我找到两条臭鳜鱼吧！", "鱼找到了，这个送给你。", "鱼没找齐，下次再来吧。"),
    ("砖雕", "帮我找到两块砖雕吧！", "砖雕找到了，这个送给你。", "砖雕没找齐，下次再来吧。"),
    ("宣纸", "宣纸作为文房四宝之一，帮我找齐原材料吧！", "原料齐了，这个送给你。", "原料没找齐，下次再来吧。"),
    ("扫雷", "翻开所有没有雷的石子吧！", "全翻开了，这个送给你。", "踩到雷了，下次再来吧。"),
    ("办公", "帮我处理一下今天的公文吧！", "处理得真快，这个送给你。", "公文没处理完，下次再来吧。"),
    ("拼图", "帮我把四块碎片移到原来的位置吧！", "拼好了，这个送给你。", "没拼好，下次再来吧。"),
    ("歙砚", "帮我按顺序取出砚台的石料吧！", "石料取完了，这个送给你。", "石料没取完，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: '欢迎来到安徽！', 2: '安徽的风景真美。', 3: '今天天气真好。', 4: '这里的特产可有名了。', 5: '你也是来旅游的吗？', 6: '别忘了带些纪念品回去。'}

# Texts the city's tasks and panels read by id; each area adds its own.
DYNAMIC_TEXTS = {
    # the quiz (slot 0): the talking figure, then four questions of five texts
    3300: "去了解一下文房四宝的制作工艺吧，我有一物赠与。",
    3301: "1.宣纸制作的步骤是？",
    3302: "A.选料，蒸煮，晾晒，漂白，捞纸，晾晒",
    3303: "B.选料，晾晒，蒸煮，捞纸，漂白，晾晒",
    3304: "C.选料，晾晒，蒸煮，漂白，捞纸，晾晒",
    3305: "D.晾晒，选料，蒸煮，漂白，捞纸，晾晒",
    3306: "2.制作宣笔最好的毛是什么？",
    3307: "A.鼠毛",
    3308: "B.兔毛",
    3309: "C.羊毛",
    3310: "D.狼毛",
    3311: "3.徽墨杵捣这个步骤需要敲打多少次？",
    3312: "A.100",
    3313: "B.200",
    3314: "C.300",
    3315: "D.400",
    3316: "4.歙砚的产地是哪里？",
    3317: "A.甘肃",
    3318: "B.广东",
    3319: "C.黄河",
    3320: "D.安徽",
    3321: "答错了，要再答一次吗？",
    3322: "回答错误！",
    # the sequence buttons (slot 1)
    3323: "没按对，要再来一次吗？",
    3324: "顺序错了或时间到了！",
    # the ten finds (slot 10)
    3332: "宣纸作为文房四宝之一，其制作工序有100多道，首先要找寻原材料，沙田稻草",
    3333: "、青檀树皮",
    3334: "。",
    # the mine grid (slot 11)
    3337: "踩到雷了，要再来一次吗？",
    3338: "踩到雷了！",
    # the reaction game (slot 12)
    3339: "蓝色是需要处理的任务，点一下。",
    3340: "红色是需要紧急处理的，给我点快点。",
    3341: "错误太多了，要再来一次吗？",
    3342: "错了五次，挑战失败！",
    3343: "错误：",
    # the stacked tiles (slot 14)
    3344: "歙砚的石料要按顺序一层层取出来。",
    3345: "先取最上面的那块。",
    # the tapping (slot 3)
    3346: "时间到了，要再捣一次吗？",
    3347: "时间到了，墨没捣好！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["茶叶", "毛豆腐", "油纸伞", "木雕", "臭鳜鱼", "砖雕"]
# anhui.py: the brush stand, the hidden brush holders, the paper's two
# materials, the office's two clerks and the inkstone's two carvers.
ITEM_NAMES += ["笔架", "笔杆", "沙田稻草", "青檀树皮", "文书", "主任", "石匠", "学徒"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "AH")

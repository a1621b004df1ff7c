# Xinjiang's (HYS, city 11) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   panels.py: the date picker (slot 0, gameID 0), the direction judging panel (1, gameID 1) and the lamp sequence (2).
#   bazaar.py: the item lists (slots 3 and 4), the decoys (5) and the two pick-one tasks (8; 10, offered once slot 9 is done).
#   herders.py: the missing horn (slot 6) and the key draw (7).
#   shows.py: the colour tap game with its host panel (slot 11, gameID 2) and the swap and curtain game with its host (12, gameID 3).
# A slot no area has taken yet holds a plain giver find task ("plain" in
# __init__.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 11


_find_task, _place_task = cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _scripted_task(0, "日期"),
    _scripted_task(1, "方向"),
    _scripted_task(2, "灯序"),
    _find_task(3, "水果"),
    _find_task(4, "乐器"),
    _find_task(5, "烤馕"),
    _find_task(6, "牛角"),
    _find_task(7, "钥匙"),
    _find_task(8, "帽子"),
    _find_task(9, "葡萄"),
    _find_task(10, "丝绸"),
    _scripted_task(11, "彩灯"),
    _scripted_task(12, "木偶"),
    _find_task(13, "地毯"),
    _find_task(14, "小刀"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up (citykit's
# default); slots without a giver have no mark.
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("日期", "我的日历上少了一个日子，帮我把它找回来吧！", "日子对了，这个送给你。", "日子选错了，下次再来吧。"),
    ("方向", "我画了好多画，你能看出每幅画朝哪边吗？", "全都答对了，这个送给你。", "方向看错了，下次再来吧。"),
    ("灯序", "把五盏油灯同时点亮，再敲一下灯台！有的灯亮得久，有的一会儿就灭。", "五盏灯都亮了，这个送给你。", "灯没能一起亮，下次再来吧。"),
    ("水果", "有朋友来了，要买些水果。", "水果买齐了，这个送给你。", "水果没买齐，下次再来吧。"),
    ("乐器", "我的乐器丢了帮我找找吧！", "乐器都找回来了，这个送给你。", "乐器没找齐，下次再来吧。"),
    ("烤馕", "帮我找回五个刚烤好的馕，别拿成木头做的假馕！", "馕都找回来了，这个送给你。", "馕没找齐，下次再来吧。"),
    ("牛角", "我家牦牛丢了一只角，帮我找找马鞭、奶桶和毡帽，再问问牦牛吧！", "牦牛的角找回来了，这个送给你。", "牛角没找回来，下次再来吧。"),
    ("钥匙", "帮我找齐马鞍、铜壶、羊毛、冬不拉和奶茶碗，再从抽奖箱里抽出木箱的钥匙！", "木箱打开了，这个送给你。", "钥匙没抽到，下次再来吧。"),
    ("帽子", "帮我找那顶绣着金线的花帽，别拿错了！", "就是这顶花帽，这个送给你。", "帽子拿错了，下次再来吧。"),
    ("葡萄", "我的两个葡萄不见了，帮我找回来吧！", "葡萄找回来了，这个送给你。", "葡萄没找齐，下次再来吧。"),
    ("丝绸", "帮我从布摊上挑出那匹艾德莱斯绸！", "就是这匹艾德莱斯绸，这个送给你。", "布挑错了，下次再来吧。"),
    ("彩灯", "彩灯亮成绿色时点它，点中十盏就算赢，可别点红灯！", "灯点得真准，这个送给你。", "点到红灯了，下次再来吧。"),
    ("木偶", "木偶拼图的顺序乱了，两块两块地换，把它们倒过来排好吧！", "木偶戏开演了，这个送给你。", "没找到木偶戏，下次再来吧。"),
    ("地毯", "我的两个地毯不见了，帮我找回来吧！", "地毯找回来了，这个送给你。", "地毯没找齐，下次再来吧。"),
    ("小刀", "我的两个小刀不见了，帮我找回来吧！", "小刀找回来了，这个送给你。", "小刀没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {
    1: "天山的雪水最甜了。",
    2: "大巴扎里什么都有。",
    3: "来尝尝刚烤好的馕吧！",
    4: "葡萄沟的葡萄熟了。",
    5: "一起来跳麦西来甫吧！",
    6: "吐鲁番的夏天可真热。",
}

# Texts Xinjiang's tasks and panels read by id; each area adds its own.
DYNAMIC_TEXTS = {}
# bazaar: the fruit list's and the instrument list's pieces, the wrong hat,
# the cloth stall's lines and the decoy naan.
DYNAMIC_TEXTS.update({
    1100: "有朋友来了，要买石榴",
    1101: "、青葡萄",
    1102: "、核桃",
    1103: "、梨",
    1104: "、无花果",
    1105: "。",
    1112: "这顶不是金线花帽！",
    1113: "我的乐器丢了帮我找找吧！热瓦普",
    1114: "、卡龙琴",
    1115: "、达甫",
    1116: "。",
    1120: "布摊还没开张，等果农忙完了再来吧。",
    1121: "布摊开张了，快去帮绣娘挑布吧！",
    1124: "这是木头做的假馕！",
})
# herders: the key draw's chest lines and its lost-draw reason.
DYNAMIC_TEXTS.update({
    1106: "箱子锁着呢，先去抽奖箱里抽出钥匙吧。",
    1107: "抽中钥匙了！快用它打开我吧。",
    1108: "没有抽中钥匙！",
    1109: "真可惜，钥匙没抽到。",
})
# shows: the curtain game's retry, wrong curtain and second line; the colour
# tap game's red light and retry.
DYNAMIC_TEXTS.update({
    1117: "再选一次门帘吧！",
    1118: "这个门帘后面没有木偶戏！",
    1119: "拼好了！木偶戏藏在哪个门帘后面呢？",
    1122: "点到红灯了！",
    1123: "再点一次彩灯吧！",
})

# panels: the lamp game's and the direction panel's failure and retry texts.
DYNAMIC_TEXTS.update({
    1110: "灯还没有一起亮，再试一次吗？",
    1111: "有一盏灯没亮！",
    1125: "再看一遍，重新来过吗？",
    1126: "方向选错了！",
})

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["日历", "图片", "油灯", "石榴", "热瓦普", "馕", "牛角", "钥匙", "花帽", "葡萄", "艾德莱斯绸", "彩灯", "木偶", "地毯", "小刀"]
# panels: the date picker (slot 0, gameID 0), the direction judging panel (1, gameID 1) and the lamp sequence (2).
ITEM_NAMES += ["灯台"]
# bazaar: the item lists (slots 3 and 4), the decoys (5) and the two pick-one tasks (8; 10, offered once slot 9 is done).
ITEM_NAMES += ["青葡萄", "核桃", "梨", "无花果", "卡龙琴", "达甫", "木馕", "金线花帽", "棉布", "丝巾"]
# herders: the missing horn (slot 6) and the key draw (7).
ITEM_NAMES += ["牦牛", "马鞭", "奶桶", "毡帽", "木箱", "马鞍", "铜壶", "羊毛", "冬不拉", "奶茶碗"]
# shows: the colour tap game with its host panel (slot 11, gameID 2) and the swap and curtain game with its host (12, gameID 3).
ITEM_NAMES += ["门帘"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "HYS")

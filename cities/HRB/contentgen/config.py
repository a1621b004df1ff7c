# Harbin's (HRB, city 5) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   tasks_a.py: the growing flower (slot 11), the number grid (1), the paper-cut pairs (5) and the picture swap with its door openers (10).
#   tasks_b.py: the riddle chain of the four kings, the pigeon flight, the ice fishing and the club chain with the small tasks.
# A slot no area has taken yet holds a plain giver find task (tasks.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 5


_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task


def _scripted_task(slot, name):
    """A giver whose task plays out its own way: nothing to count."""
    return _row(slot, name, True, False, False, False, False)


AT_CONFIG = [
    _find_task(0, "中央大街"),
    _find_task(1, "魔方"),
    _find_task(2, "冰灯"),
    _find_task(3, "冰钓"),
    _find_task(4, "面包"),
    _find_task(5, "剪纸"),
    _find_task(6, "冰雕"),
    _find_task(7, "雪人"),
    _find_task(8, "江畔"),
    _find_task(9, "索菲亚"),
    _find_task(10, "新春"),
    _find_task(11, "七彩花"),
    _find_task(12, "马迭尔"),
    _find_task(13, "小火车"),
    _find_task(14, "鸽子"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up; slots without a
# giver have no mark.
AFTER_TRIGGER_CLOSE_IDS = [row["atID"] for row in AT_CONFIG if row["isHaveTrigger"]]
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("中央大街", "我的两个冰糖葫芦不见了，帮我找回来吧！", "冰糖葫芦找回来了，这个送给你。", "冰糖葫芦没找齐，下次再来吧。"),
    ("魔方", "我的两个数字块不见了，帮我找回来吧！", "数字块找回来了，这个送给你。", "数字块没找齐，下次再来吧。"),
    ("冰灯", "我的两个冰灯不见了，帮我找回来吧！", "冰灯找回来了，这个送给你。", "冰灯没找齐，下次再来吧。"),
    ("冰钓", "我的两个鱼竿不见了，帮我找回来吧！", "鱼竿找回来了，这个送给你。", "鱼竿没找齐，下次再来吧。"),
    ("面包", "我的两个大列巴不见了，帮我找回来吧！", "大列巴找回来了，这个送给你。", "大列巴没找齐，下次再来吧。"),
    ("剪纸", "我的两个剪纸不见了，帮我找回来吧！", "剪纸找回来了，这个送给你。", "剪纸没找齐，下次再来吧。"),
    ("冰雕", "我的两个冰锥不见了，帮我找回来吧！", "冰锥找回来了，这个送给你。", "冰锥没找齐，下次再来吧。"),
    ("雪人", "我的两个胡萝卜不见了，帮我找回来吧！", "胡萝卜找回来了，这个送给你。", "胡萝卜没找齐，下次再来吧。"),
    ("江畔", "我的两个围巾不见了，帮我找回来吧！", "围巾找回来了，这个送给你。", "围巾没找齐，下次再来吧。"),
    ("索菲亚", "我的两个铜铃不见了，帮我找回来吧！", "铜铃找回来了，这个送给你。", "铜铃没找齐，下次再来吧。"),
    ("新春", "我的两个春联不见了，帮我找回来吧！", "春联找回来了，这个送给你。", "春联没找齐，下次再来吧。"),
    ("七彩花", "我的两个花盆不见了，帮我找回来吧！", "花盆找回来了，这个送给你。", "花盆没找齐，下次再来吧。"),
    ("马迭尔", "我的两个冰棍不见了，帮我找回来吧！", "冰棍找回来了，这个送给你。", "冰棍没找齐，下次再来吧。"),
    ("小火车", "我的两个车票不见了，帮我找回来吧！", "车票找回来了，这个送给你。", "车票没找齐，下次再来吧。"),
    ("鸽子", "我的两个鸽食不见了，帮我找回来吧！", "鸽食找回来了，这个送给你。", "鸽食没找齐，下次再来吧。"),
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

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["冰糖葫芦", "数字块", "冰灯", "鱼竿", "大列巴", "剪纸", "冰锥", "胡萝卜", "围巾", "铜铃", "春联", "花盆", "冰棍", "车票", "鸽食"]
# tasks_a: the growing flower (slot 11), the number grid (1), the paper-cut pairs (5) and the picture swap with its door openers (10).
ITEM_NAMES += []
# tasks_b: the riddle chain of the four kings, the pigeon flight, the ice fishing and the club chain with the small tasks.
ITEM_NAMES += []
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


def item_fields(name, line=""):
    """The authored fields of a task item named `name`, its chat line `line`."""
    return cityconfig.item_fields(_this, name, line)


def _texts():
    DYNAMIC_TEXTS.update({ITEM_NAME_FIRST_ID + i: n for i, n in enumerate(ITEM_NAMES)})


def level_row(row):
    """Fills the city's level row (a dict of gen_config's level_infos)."""
    cityconfig.level_row("HRB", _this, row)


def language_row(row):
    """Fills the city's passLevelLanguage entry (simplified Chinese)."""
    cityconfig.language_row("HRB", _this, row)


_texts()

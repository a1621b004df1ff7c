# Inner Mongolia's (NMG, city 4) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   core.py: the odd picture (slot 10), the reveal-on-find tasks (3 and 7), the shopping lists (11 and 12), the plain tasks (13 and 14) and the talking elements.
#   games_a.py: the dinosaur eggs (slot 0), the knife grid (1) and the potion cauldron (2).
#   games_b.py: the fish grill (slot 4), the wolf and sheepdogs (5), the camel pick (6), the red paper (8) and the sand slide (9).
# A slot no area has taken yet holds a plain giver find task (tasks.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 4


_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task


def _scripted_task(slot, name):
    """A giver whose task plays out its own way: nothing to count."""
    return _row(slot, name, True, False, False, False, False)


AT_CONFIG = [
    _find_task(0, "恐龙蛋"),
    _find_task(1, "蒙古刀"),
    _find_task(2, "药水"),
    _find_task(3, "蒙古包"),
    _find_task(4, "烤鱼"),
    _find_task(5, "牧羊犬"),
    _find_task(6, "骆驼"),
    _find_task(7, "红纸"),
    _find_task(8, "滑沙"),
    _find_task(9, "马头琴"),
    _find_task(10, "找不同"),
    _find_task(11, "马具"),
    _find_task(12, "乐队"),
    _find_task(13, "勒勒车"),
    _find_task(14, "草原"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up; slots without a
# giver have no mark.
AFTER_TRIGGER_CLOSE_IDS = [row["atID"] for row in AT_CONFIG if row["isHaveTrigger"]]
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("恐龙蛋", "我的两个恐龙化石不见了，帮我找回来吧！", "恐龙化石找回来了，这个送给你。", "恐龙化石没找齐，下次再来吧。"),
    ("蒙古刀", "我的两个蒙古刀不见了，帮我找回来吧！", "蒙古刀找回来了，这个送给你。", "蒙古刀没找齐，下次再来吧。"),
    ("药水", "我的两个药瓶不见了，帮我找回来吧！", "药瓶找回来了，这个送给你。", "药瓶没找齐，下次再来吧。"),
    ("蒙古包", "我的两个毡帽不见了，帮我找回来吧！", "毡帽找回来了，这个送给你。", "毡帽没找齐，下次再来吧。"),
    ("烤鱼", "我的两个烤鱼不见了，帮我找回来吧！", "烤鱼找回来了，这个送给你。", "烤鱼没找齐，下次再来吧。"),
    ("牧羊犬", "我的两个羊鞭不见了，帮我找回来吧！", "羊鞭找回来了，这个送给你。", "羊鞭没找齐，下次再来吧。"),
    ("骆驼", "我的两个驼铃不见了，帮我找回来吧！", "驼铃找回来了，这个送给你。", "驼铃没找齐，下次再来吧。"),
    ("红纸", "我的两个红纸不见了，帮我找回来吧！", "红纸找回来了，这个送给你。", "红纸没找齐，下次再来吧。"),
    ("滑沙", "我的两个滑沙板不见了，帮我找回来吧！", "滑沙板找回来了，这个送给你。", "滑沙板没找齐，下次再来吧。"),
    ("马头琴", "我的两个马头琴不见了，帮我找回来吧！", "马头琴找回来了，这个送给你。", "马头琴没找齐，下次再来吧。"),
    ("找不同", "我的两个画框不见了，帮我找回来吧！", "画框找回来了，这个送给你。", "画框没找齐，下次再来吧。"),
    ("马具", "我的两个马鞍不见了，帮我找回来吧！", "马鞍找回来了，这个送给你。", "马鞍没找齐，下次再来吧。"),
    ("乐队", "我的两个鼓槌不见了，帮我找回来吧！", "鼓槌找回来了，这个送给你。", "鼓槌没找齐，下次再来吧。"),
    ("勒勒车", "我的两个车轮不见了，帮我找回来吧！", "车轮找回来了，这个送给你。", "车轮没找齐，下次再来吧。"),
    ("草原", "我的两个哈达不见了，帮我找回来吧！", "哈达找回来了，这个送给你。", "哈达没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {
    1: "草原上的天空又高又蓝。",
    2: "晚上的篝火晚会可热闹了。",
    3: "尝尝我们的奶茶吧！",
    4: "骑马要抓紧缰绳哦。",
    5: "沙漠里的骆驼最能吃苦。",
    6: "那达慕大会就要开始了。",
}

# Texts Inner Mongolia's tasks and panels read by id; each area adds its own.
DYNAMIC_TEXTS = {}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["恐龙化石", "蒙古刀", "药瓶", "毡帽", "烤鱼", "羊鞭", "驼铃", "红纸", "滑沙板", "马头琴", "画框", "马鞍", "鼓槌", "车轮", "哈达"]
# core: the odd picture (slot 10), the reveal-on-find tasks (3 and 7), the shopping lists (11 and 12), the plain tasks (13 and 14) and the talking elements.
ITEM_NAMES += []
# games_a: the dinosaur eggs (slot 0), the knife grid (1) and the potion cauldron (2).
ITEM_NAMES += []
# games_b: the fish grill (slot 4), the wolf and sheepdogs (5), the camel pick (6), the red paper (8) and the sand slide (9).
ITEM_NAMES += []
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


def item_fields(name, line=""):
    """The authored fields of a task item named `name`, its chat line `line`."""
    return cityconfig.item_fields(_this, name, line)


def _texts():
    DYNAMIC_TEXTS.update({ITEM_NAME_FIRST_ID + i: n for i, n in enumerate(ITEM_NAMES)})


def level_row(row):
    """Fills the city's level row (a dict of gen_config's level_infos)."""
    cityconfig.level_row("NMG", _this, row)


def language_row(row):
    """Fills the city's passLevelLanguage entry (simplified Chinese)."""
    cityconfig.language_row("NMG", _this, row)


_texts()

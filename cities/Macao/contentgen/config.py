# Macao's (澳门, city 29) level row and texts: the fifteen task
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

CITY_ID = 29

_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task

AT_CONFIG = [
    _find_task(0, "任务1"),
    _find_task(1, "任务2"),
    _find_task(2, "任务3"),
    _find_task(3, "任务4"),
    _find_task(4, "任务5"),
    _find_task(5, "任务6"),
    _find_task(6, "任务7"),
    _find_task(7, "任务8"),
    _find_task(8, "任务9"),
    _find_task(9, "任务10"),
    _find_task(10, "任务11"),
    _find_task(11, "任务12"),
    _find_task(12, "任务13"),
    _find_task(13, "任务14"),
    _find_task(14, "任务15"),
]

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("任务1", "帮我找到两个物品1吧！", "物品1找到了，这个送给你。", "物品1没找齐，下次再来吧。"),
    ("任务2", "帮我找到两个物品2吧！", "物品2找到了，这个送给你。", "物品2没找齐，下次再来吧。"),
    ("任务3", "帮我找到两个物品3吧！", "物品3找到了，这个送给你。", "物品3没找齐，下次再来吧。"),
    ("任务4", "帮我找到两个物品4吧！", "物品4找到了，这个送给你。", "物品4没找齐，下次再来吧。"),
    ("任务5", "帮我找到两个物品5吧！", "物品5找到了，这个送给你。", "物品5没找齐，下次再来吧。"),
    ("任务6", "帮我找到两个物品6吧！", "物品6找到了，这个送给你。", "物品6没找齐，下次再来吧。"),
    ("任务7", "帮我找到两个物品7吧！", "物品7找到了，这个送给你。", "物品7没找齐，下次再来吧。"),
    ("任务8", "帮我找到两个物品8吧！", "物品8找到了，这个送给你。", "物品8没找齐，下次再来吧。"),
    ("任务9", "帮我找到两个物品9吧！", "物品9找到了，这个送给你。", "物品9没找齐，下次再来吧。"),
    ("任务10", "帮我找到两个物品10吧！", "物品10找到了，这个送给你。", "物品10没找齐，下次再来吧。"),
    ("任务11", "帮我找到两个物品11吧！", "物品11找到了，这个送给你。", "物品11没找齐，下次再来吧。"),
    ("任务12", "帮我找到两个物品12吧！", "物品12找到了，这个送给你。", "物品12没找齐，下次再来吧。"),
    ("任务13", "帮我找到两个物品13吧！", "物品13找到了，这个送给你。", "物品13没找齐，下次再来吧。"),
    ("任务14", "帮我找到两个物品14吧！", "物品14找到了，这个送给你。", "物品14没找齐，下次再来吧。"),
    ("任务15", "帮我找到两个物品15吧！", "物品15找到了，这个送给你。", "物品15没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: '欢迎来到澳门！', 2: '澳门的风景真美。', 3: '今天天气真好。', 4: '这里的特产可有名了。', 5: '你也是来旅游的吗？', 6: '别忘了带些纪念品回去。'}

# Texts the city's tasks and panels read by id; each area adds its own.
DYNAMIC_TEXTS = {}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["物品1", "物品2", "物品3", "物品4", "物品5", "物品6", "物品7", "物品8", "物品9", "物品10", "物品11", "物品12", "物品13", "物品14", "物品15"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "Macao")

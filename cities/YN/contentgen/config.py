# Yunnan's (YN, city 24) level row and texts: the fifteen task
# configurations, the task texts, the chat lines of the scene's passers-by
# and the dynamic texts its tasks and panels ask for by id. gen_config.py
# merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   games.py: the memory floor (slot 0), the symbol lock (1), the tower
#     lights (2) and the ring switches (3).
#   finds.py: the homework chat (4), the banquet (5), the sliders (6), pick
#     the right one (7), the mushrooms among decoys (8) and the clay pots
#     (13).
#   tasks (the city's table): the plain finds (slots 9 to 12 and 14).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 24

_find_task = cityconfig.find_task



AT_CONFIG = [
    cityconfig.scripted_task(0, "踩地板"),
    cityconfig.scripted_task(1, "符号锁"),
    cityconfig.scripted_task(2, "塔灯"),
    cityconfig.scripted_task(3, "点圆圈"),
    cityconfig.scripted_task(4, "作业"),
    _find_task(5, "长街宴"),
    cityconfig.scripted_task(6, "滑块"),
    cityconfig.scripted_task(7, "真银镯"),
    _find_task(8, "采松茸"),
    _find_task(9, "普洱茶"),
    _find_task(10, "马铃"),
    _find_task(11, "绣球"),
    _find_task(12, "渔网"),
    _find_task(13, "砂锅"),
    _find_task(14, "山茶花"),
]

# Four givers a visit: the fifteen over four visits.
MAX_TRIGGER_COUNT = 4

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("踩地板", "记住亮起的地砖，再从最后亮的那块倒着踩回去，就能走过去！", "你走过去了，这个送给你。", "掉下去了，下次再来吧。"),
    ("符号锁", "我的箱子上了符号锁，符号就刻在箱盖上，帮我打开吧！", "箱子打开了，这个送给你。", "箱子没打开，下次再来吧。"),
    ("塔灯", "塔上的灯会变色，点塔让灯停在对的颜色上！", "塔灯都亮对了，这个送给你。", "塔灯没亮对，下次再来吧。"),
    ("点圆圈", "把那边的圆圈都点亮吧，每个开关按一次就好。", "圆圈都亮了，这个送给你。", "圆圈没点亮，下次再来吧。"),
    ("作业", "孩子们在对作业，听听他们说的，再来告诉我谁做对了！", "答对了，这个送给你。", "答错了，下次再来吧。"),
    ("长街宴", "", "食材齐了，这个送给你。", "食材没找齐，下次再来吧。"),
    ("滑块", "把四个滑块都推到刻着记号的位置上吧！", "滑块都到位了，这个送给你。", "滑块没推好，下次再来吧。"),
    ("真银镯", "三只银镯里只有一只是真的，帮我挑出来！", "就是这只，这个送给你。", "没挑对，下次再来吧。"),
    ("采松茸", "帮我采十二朵松茸，可千万别碰毒蘑菇！", "松茸真鲜，这个送给你。", "碰了毒蘑菇，下次再来吧。"),
    ("普洱茶", "帮我找两饼普洱茶吧！", "普洱茶找到了，这个送给你。", "普洱茶没找齐，下次再来吧。"),
    ("马铃", "马帮的两个马铃丢了，帮我找找！", "马铃找到了，这个送给你。", "马铃没找齐，下次再来吧。"),
    ("绣球", "帮我找两个绣球吧！", "绣球找到了，这个送给你。", "绣球没找齐，下次再来吧。"),
    ("渔网", "帮我找两张渔网吧！", "渔网找到了，这个送给你。", "渔网没找齐，下次再来吧。"),
    ("砂锅", "帮我找四块陶土，每块都能做一口砂锅！", "砂锅都做好了，这个送给你。", "陶土没找齐，下次再来吧。"),
    ("山茶花", "帮我找两朵山茶花吧！", "山茶花找到了，这个送给你。", "山茶花没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "欢迎来到云南！", 2: "大理的风花雪月真美。", 3: "丽江古城的夜晚很热闹。",
              4: "来尝尝过桥米线吧！", 5: "雨后的山里到处是菌子。", 6: "别忘了带些鲜花饼回去。"}

# Texts Yunnan's tasks and panels read by id.
DYNAMIC_TEXTS = {
    2400: "掉下去了，要再试一次吗？",
    2401: "踩错了地砖！",
    2402: "这道题我做错了。",
    2403: "这题小红做对了。",
    2404: "这题我做错了。",
    2405: "答错了！",
    2406: "灯停错了，要再试一次吗？",
    2407: "灯的颜色不对！",
    2408: "挑错了，要再试一次吗？",
    2409: "这只是假的！",
    2417: "明天就要摆长街宴了，可是还差一点食材，你帮我找找吧。还需要猪肉",
    2418: "，鱼",
    2419: "，鸡",
    2420: "，鸭",
    2421: "，黄糯米",
    2424: "那是毒蘑菇！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["普洱茶", "马铃", "绣球", "渔网", "山茶花"]
# games: the locked box.
ITEM_NAMES += ["木箱"]
# finds: the children, the ingredients, the sliders, the bracelets, the
# mushrooms and the clay.
ITEM_NAMES += ["孩子", "黄糯米", "鸡", "鸭", "鱼", "猪肉", "滑块", "银镯", "松茸", "毒蘑菇", "陶土"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "YN")

# Sanya's (SY, city 1) level row and texts: the fifteen task configurations,
# the per-visit trigger lists, the task texts, the chat lines of the scene's
# passers-by and the dynamic texts its tasks and panels ask for by id.
# gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id): 0 dragon-boat bet, 1 incense sticks,
# 2 sunbather, 3 password exchange, 4 bamboo-pole dance (after slot 12),
# 5 conches, 6 tiger reunion, 7 flying creature, 8 sand castle, 9 fishing
# nets, 10 sunglasses, 11 digging for the bone, 12 kites, 13 balloons,
# 14 ring-disc puzzle and the sailing boat (after slot 12).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 1


_find_task, _place_task = cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _scripted_task(0, "龙舟赛"),
    _scripted_task(1, "香炉"),
    _scripted_task(2, "晒太阳"),
    _scripted_task(3, "对暗号"),
    _scripted_task(4, "竹竿舞"),
    _find_task(5, "海螺"),
    _scripted_task(6, "团聚"),
    _place_task(7, "飞鸟"),
    _find_task(8, "沙堡"),
    _find_task(9, "渔网"),
    _find_task(10, "太阳镜"),
    _scripted_task(11, "挖骨头"),
    _find_task(12, "风筝"),
    _find_task(13, "放气球"),
    _place_task(14, "帆船"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot. The dialogue givers
# (2, 3) speak their own lines, with no request before them.
AT_TEXTS = [
    ("龙舟赛", "龙舟赛要开始了！猜猜哪条龙舟会赢，点击你看好的那条！",
     "猜对啦！你的眼光真准，这个送给你。", "可惜猜错了，下次再来吧。"),
    ("香炉", "把四炷香都点燃，让它们一起燃尽，心愿才会灵验。",
     "四炷香一起燃尽了！心愿一定会实现，送你一件纪念品。", "香没有一起燃尽，下次再来吧。"),
    ("晒太阳", "", "谢谢你陪我晒太阳！", "我还想再睡一会儿，下次再聊吧。"),
    ("对暗号", "", "暗号对上了，是自己人！这个送给你。", "暗号没对上，下次再来吧。"),
    ("竹竿舞", "来跳竹竿舞吧！竹竿合上时别站在中间，张开时别站在两边！",
     "跳得真好！这件纪念品送给你。", "被竹竿夹住了，下次再来跳吧。"),
    ("海螺", "我捡的两只海螺被浪冲走了，帮我找回来吧！",
     "听，海螺里有大海的声音！送给你。", "海螺没找回来，下次再来吧。"),
    ("团聚", "小老虎和妈妈走散了，点击它们，帮它们一步步走到一起吧！",
     "它们终于团聚了！谢谢你。", "它们还没有团聚，下次再来帮忙吧。"),
    ("飞鸟", "", "", ""),
    ("沙堡", "我的沙堡还差一只小桶，帮我找一只来吧！",
     "沙堡堆好啦！这个送给你。", "没有小桶，沙堡只好下次再堆了。"),
    ("渔网", "明天要出海，三张渔网却不见了，帮我找齐吧！",
     "渔网都找齐了，明天一定满载而归！", "渔网没找齐，只好下次再出海了。"),
    ("太阳镜", "太阳太刺眼了，我的两副太阳镜去哪儿了？",
     "戴上太阳镜舒服多了！送你一件纪念品。", "没有太阳镜，眼睛都睁不开了。"),
    ("挖骨头", "我的骨头埋在沙堆里了，帮我挖出来吧！最多只能挖三个沙堆哦。",
     "汪汪！就是这根骨头！谢谢你。", "骨头没挖到，下次再来吧。"),
    ("风筝", "风筝线断了，三只风筝落在了海滩上，帮我找回来吧！",
     "风筝又能飞上天啦！这个送给你。", "风筝没找齐，下次再来吧。"),
    ("放气球", "按红、橙、黄、绿、蓝、紫的顺序放飞气球，就能看到金色的图案！",
     "金色的图案全亮了！送你一件纪念品。", "顺序放错了，图案没有出现。"),
    ("帆船", "", "", ""),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {
    1: "天涯海角的石头上，刻着古人的诗句。",
    2: "椰子水刚摘下来最好喝，清甜解渴！",
    3: "南山的海上观音有一百多米高呢。",
    4: "蜈支洲岛的海水清得能看见珊瑚。",
    5: "傍晚的三亚湾，晚霞把海面都染红了。",
    6: "小心涨潮，沙滩上的脚印一会儿就没了。",
    7: "清补凉要加椰奶才够地道。",
    8: "亚龙湾的沙子又细又白，像面粉一样。",
}

# Texts Sanya's tasks and panels read by id.
DYNAMIC_TEXTS = {
    # the bamboo-pole dance: the loss reason and the try-again question
    100: "竹竿夹住了你的脚！",
    101: "被竹竿夹住了，要再跳一次吗？",
    # the race bet: cheer of the chosen racer, win line, lose line, pick-me line
    102: "冲鸭！我是最棒的！",
    103: "我赢啦！",
    104: "我输了- 。-",
    105: "选我！",
    # the sunbather's thirteen lines
    106: "海风吹得人好舒服呀……",
    107: "躺在椰子树下晒太阳，真惬意。",
    108: "眼皮越来越沉了……",
    109: "呼……呼……",
    110: "（梦话）椰子……好多椰子……",
    111: "（梦话）别抢我的冰椰汁！",
    112: "（梦话）浪花……再高一点……",
    113: "呼噜……呼噜……",
    114: "（梦话）珍珠……好亮的珍珠……",
    115: "嗯？谁在叫我？",
    116: "哎呀，我睡着了吗？",
    117: "谢谢你陪我晒太阳，这条项链送给你吧。",
    118: "戴上它，大海会保佑你的！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on.
ITEM_NAMES = ["红龙舟", "蓝龙舟", "黄龙舟", "海螺", "虎妈妈", "小老虎", "小桶", "渔网", "太阳镜",
              "骨头", "风筝", "红气球", "橙气球", "黄气球", "绿气球", "蓝气球", "紫气球"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "SY")

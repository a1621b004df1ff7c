# Laojun mountain's (LJS, city 3) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id): 1 code breaker, 2 embroidered-shoe
# chain, 3 paired finds, 6 standing figures, 8 plate swap, 9 light beams,
# 10 nine-piece swap and 11 taiji painting (one of the two per visit),
# 13 chest with a combination lock, 14 lucky cloud; 0, 4, 5, 7, 12 plain
# finds.

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 3


_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _find_task(0, "山门"),
    _scripted_task(1, "破译密码"),
    # The shoe chain: nothing counted, the hint moves along the people.
    _row(2, "绣花鞋", True, False, True, False, False),
    _find_task(3, "成双成对"),
    _find_task(4, "道观"),
    _find_task(5, "松林"),
    _find_task(6, "立像"),
    _find_task(7, "云梯"),
    _scripted_task(8, "观景台"),
    _place_task(9, "金丹"),
    _scripted_task(10, "九宫"),
    _scripted_task(11, "太极图"),
    _find_task(12, "马鬃岭"),
    _scripted_task(13, "宝箱"),
    # The lucky cloud: no giver, taken with one tap.
    _row(14, "祥云", False, True, False, False, False),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up (citykit's
# default); slots without a giver have no mark.
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("山门", "我的两个铜铃不见了，帮我找回来吧！", "铜铃找回来了，这个送给你。", "铜铃没找齐，下次再来吧。"),
    ("破译密码", "石碑上的四位密码谁也解不开，你能在五次之内猜出来吗？", "密码解开了，真了不起！这个送给你。", "密码没解开，下次再来试试吧。"),
    ("绣花鞋", "我的绣花鞋被小猴子叼走了，你帮我问问山上的人吧！", "谢谢你找回我的绣花鞋，这个送给你。", "绣花鞋还是没找到，下次再来吧。"),
    ("成双成对", "两双草鞋各走丢了一只，帮我把它们找回来吧！", "草鞋成双成对了，这个送给你。", "草鞋没找齐，下次再来吧。"),
    ("道观", "我的两个拂尘不见了，帮我找回来吧！", "拂尘找回来了，这个送给你。", "拂尘没找齐，下次再来吧。"),
    ("松林", "我的两个松果不见了，帮我找回来吧！", "松果找回来了，这个送给你。", "松果没找齐，下次再来吧。"),
    ("立像", "我的四位游客走散了，帮我把他们找回来吧！", "大家都到齐了，这个送给你。", "游客没找齐，下次再来吧。"),
    ("云梯", "我的两个绳梯不见了，帮我找回来吧！", "绳梯找回来了，这个送给你。", "绳梯没找齐，下次再来吧。"),
    ("观景台", "观景台上的六个盘子被打乱了，帮我把它们换回原位吧！", "摆得真整齐，这个送给你。", "盘子没摆好，下次再来吧。"),
    ("金丹", "让四道光都照向金丹。", "金丹炼成了！", "金丹没有炼成。"),
    ("九宫", "九宫格的棋子被打乱了，帮我两两交换，把它们换回原位吧！", "九宫格复原了，这个送给你。", "棋子没换好，下次再来吧。"),
    ("太极图", "想来点创新，把这个太极图涂成绿色的！", "还是黑色的太极图最好看，这个送给你。", "太极图没画好，下次再来吧。"),
    ("马鬃岭", "我的两个马鞍不见了，帮我找回来吧！", "马鞍找回来了，这个送给你。", "马鞍没找齐，下次再来吧。"),
    ("宝箱", "这个宝箱上了密码锁，密码就藏在附近的条幅里，帮我打开它吧！", "宝箱打开了，这个送给你。", "宝箱没能打开，下次再来吧。"),
    ("祥云", "", "", ""),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {
    1: "老君山的金顶在云里若隐若现。",
    2: "传说太上老君在这里修炼过。",
    3: "十里画屏的栈道走起来有点腿软。",
    4: "冬天的雾凇像一片冰雪仙境。",
    5: "马鬃岭的山脊真像一匹骏马。",
    6: "山上的道观香火很旺。",
}

# Texts Laojun mountain's tasks and panels read by id.
DYNAMIC_TEXTS = {}

# swaps: the taiji painting's giver lines, try-again question and failure reason.
DYNAMIC_TEXTS.update({
    300: "啧啧啧，这绿色不好看，换成紫色试试呢？",
    301: "算了算了，这也不好看，还是用原来的黑色吧！",
    302: "想来点创新，把这个太极涂成绿色的！",
    303: "颜色调错了，要不要再试一次？",
    304: "颜色调错了！",
})

# games.py: the code breaker's confirm label (followed by the checks left),
# its try-again question and its failure reason.
DYNAMIC_TEXTS.update({
    309: "确认 剩余次数：",
    310: "密码没有解开，再试一次吗？",
    311: "五次机会用完了，密码还是不对",
})

# tasks: the shoe chain's lines, one per person in the chain's order.
DYNAMIC_TEXTS.update({
    305: "刚才一只小猴子叼着绣花鞋往山门跑了，你去问问守门的大哥吧。",
    306: "猴子把鞋扔在台阶上，被挑山工师傅捡走了，他往松林那边去了。",
    307: "那只绣花鞋我交给采药的姑娘了，她说要替主人收着。",
    308: "原来是老婆婆的绣花鞋呀，拿去吧，替我向她问好！",
})

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id.
ITEM_NAMES = ["铜铃", "密码纸", "绣花鞋", "草鞋", "拂尘", "松果", "葫芦", "绳梯", "望远镜", "丹炉", "棋子", "毛笔", "马鞍", "钥匙", "云朵"]
# tasks: the shoe chain's people, the lost visitors, the paired shoe.
ITEM_NAMES += ["小道童", "守门大哥", "挑山工", "采药姑娘", "红衣游客", "背包客", "摄影师", "老大爷",
               "另一只草鞋"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "LJS")

# Macao's (澳门, city 29) level row and texts: the fifteen task
# configurations, the task texts, the chat lines of the scene's passers-by
# and the dynamic texts its tasks and panels ask for by id. gen_config.py
# merges these into the configuration tables. The per-visit trigger lists
# this module does not set are citykit.DEFAULTS'.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   finds.py: the speaking egg tarts (slot 0), the dealers among look-alikes
#     (2), the curry's ingredients (3), the dragon's heads and tails (5).
#   games.py: the dice bluff (8), the piano (9), the welcome sign (10), the
#     number (11), the family tree (12).
#   casino.py: the casino's four games (13), the undercover (14).
# The other slots hold plain giver find tasks ("plain" in __init__.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 29

_find_task, _place_task = cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _find_task(0, "蛋挞"),
    _find_task(1, "杏仁饼"),
    _find_task(2, "荷官"),
    _find_task(3, "咖喱"),
    _find_task(4, "猪扒包"),
    _find_task(5, "舞龙"),
    _find_task(6, "花生糖"),
    _find_task(7, "莲花灯"),
    _scripted_task(8, "骰子"),
    _scripted_task(9, "钢琴"),
    _scripted_task(10, "欢迎"),
    _scripted_task(11, "密码"),
    _scripted_task(12, "家谱"),
    _scripted_task(13, "赌场"),
    _find_task(14, "卧底"),
]

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("蛋挞", "刚出炉的蛋挞跑丢了，帮我找回三个吧！", "蛋挞都回来了，这个送给你。", "蛋挞没找齐，下次再来吧。"),
    ("杏仁饼", "帮我找到两块杏仁饼吧！", "杏仁饼找到了，这个送给你。", "杏仁饼没找齐，下次再来吧。"),
    ("荷官", "赌场里混进了打扮成荷官的人，帮我找出六位真正的荷官！", "荷官都到齐了，这个送给你。", "找错人了，下次再来吧。"),
    ("咖喱", "我要做咖喱鸡，帮我把材料找齐吧！", "材料齐了，这个送给你。", "材料没找齐，下次再来吧。"),
    ("猪扒包", "帮我找到两个猪扒包吧！", "猪扒包找到了，这个送给你。", "猪扒包没找齐，下次再来吧。"),
    ("舞龙", "舞龙的龙头和龙尾不见了，帮我找回来吧！", "龙又能舞起来了，这个送给你。", "龙没拼好，下次再来吧。"),
    ("花生糖", "帮我找到两包花生糖吧！", "花生糖找到了，这个送给你。", "花生糖没找齐，下次再来吧。"),
    ("莲花灯", "帮我找到两盏莲花灯吧！", "莲花灯找到了，这个送给你。", "莲花灯没找齐，下次再来吧。"),
    ("骰子", "来和庄家玩骰子吧，猜猜他说的是真是假！", "你真会看人，这个送给你。", "你被庄家骗了，下次再来吧。"),
    ("钢琴", "琴键都被打乱了，帮我弹出这段旋律吧！", "弹得真好听，这个送给你。", "旋律没弹出来，下次再来吧。"),
    ("欢迎", "欢迎牌上的字都转歪了，帮我把它们摆正吧！", "欢迎来到澳门！这个送给你。", "字没摆正，下次再来吧。"),
    ("密码", "保险箱的密码藏在这几张图里，帮我解开吧！", "箱子打开了，这个送给你。", "密码没解开，下次再来吧。"),
    ("家谱", "我家的全家福乱了，帮我按辈分排好吧！", "一家人整整齐齐，这个送给你。", "全家福没排好，下次再来吧。"),
    ("赌场", "来赌场和我们玩一局吧！", "四局都赢了，这个送给你。", "这局输了，下次再来吧。"),
    ("卧底", "我们在玩谁是卧底，帮我们把两个卧底找出来吧！", "卧底都被找到了，这个送给你。", "找错人了，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "欢迎来到澳门！", 2: "大三巴牌坊就在前面。", 3: "葡式蛋挞一定要尝尝。",
              4: "晚上的赌场灯火通明。", 5: "你也是来旅游的吗？", 6: "别忘了带些手信回去。"}

# Texts Macao's tasks and panels read by id (2925 and 2937 to 2943 unused).
DYNAMIC_TEXTS = {
    # the dealers' look-alike
    2900: "我不是荷官，我只是喜欢这身打扮。",
    # the curry's kinds, the dragon's kinds
    2901: "需要鸡", 2902: "土豆", 2903: "洋葱", 2904: "咖喱盐", 2905: "龙头", 2906: "龙尾",
    # the dice dealer: the dealer wins, a right judgement, the three claims
    2907: "这次是我赢了哦~", 2908: "你猜对了！", 2909: "我这里有两个3，你信不信？",
    2910: "我这里有两个1，你信不信？", 2911: "我这里有一个6，你信不信？",
    # the dice: the try-again offer, the loss
    2912: "被庄家骗了，要再来一局吗？", 2913: "你没猜中庄家的骰子！",
    # the welcome sign: the loss
    2914: "还有字没摆正！",
    # the number: the try-again offer, the loss
    2915: "密码不对，要再试一次吗？", 2916: "密码错了，箱子打不开！",
    # the casino: the next-round line, the try-again offer, the loss, the
    # toast while the souvenir waits
    2917: "下一轮再来找我们玩儿吧", 2918: "这局输了，要再来一局吗？",
    2919: "这局输了，之前赢的局都不算了！", 2920: "当前弹窗还有未领取的奖励",
    # the points duel: a player win, a draw, a player loss
    2921: "你的点数更大", 2922: "你的点数和我一样", 2923: "你的点数更小",
    # the dice cups' tip
    2924: "猜骰子在哪个筛盅里",
    # the undercover: the try-again offer, the loss, the hints
    2926: "找错人了，要再玩一次吗？", 2927: "他不是卧底！",
    2928: "有很多颜色", 2929: "小时候妈妈会给我做", 2930: "有位歌手唱过一首关于它的歌",
    2931: "冷的时候穿", 2932: "很暖和",
    2933: "有时候很扎人", 2934: "脱的时候会产生静电", 2935: "女生有时候会送给男朋友",
    2936: "夏天不穿",
    # the casino's gamblers' offers, by game
    2944: "猜猜这张牌是什么？", 2945: "来回答两道澳门的问题吧！",
    2946: "来和我比比牌的点数！", 2947: "猜猜骰子在哪个筛盅里！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id.
# finds: the egg tarts, the dealers, the curry's kinds, the dragon's kinds;
# the plain finds; casino: the undercover's players.
ITEM_NAMES = ["蛋挞", "荷官", "鸡", "土豆", "洋葱", "咖喱盐", "龙头", "龙尾",
              "杏仁饼", "猪扒包", "花生糖", "莲花灯", "玩家"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID

# Four givers a visit; the casino, one game a visit over four visits, takes
# none of them.
MAX_TRIGGER_COUNT = 4
NO_LIMIT_TRIGGER_IDS = [13]

# Each scripted task's time in the bar: the casino's games and the
# undercover's rounds run long.
FINISH_TIME = {13: 300, 14: 300}

# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "Macao")

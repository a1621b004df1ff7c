# The Yellow Crane tower's (HHL, city 31) level row and texts: the fifteen
# task configurations, the per-visit trigger lists, the task texts, the chat
# lines of the scene's passers-by and the dynamic texts its tasks and panels
# ask for by id (3100 to 3118). gen_config.py merges these into the
# configuration tables.
#
# Slots (index = souvenir relative id), by the module that fills them:
#   stones.py: the stone characters and code lock (slot 0, panel 0) and the
#     rotating rings (slot 1, panel 1).
#   board.py: the sliding board (slot 2, panel 2) and the poster numbers and
#     chest code (slot 5, panels 5 and 6).
#   crane.py: the crane task's still symbol (slot 3, panel 3) and the mirror
#     light path (slot 7), one of them a visit.
#   claw.py: the claw machine (slot 4, panel 4) and the bell strikes (slot 6,
#     panel 7).
#   finds.py: the view (slot 8, panel 8), the wallet chain (12) and the
#     mallets (14).
#   __init__.py: the frame's plain finds ("plain", slots 9, 10, 11 and 13) and
#     the passers-by.

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 31

_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _scripted_task(0, "石碑"),
    _scripted_task(1, "转盘"),
    _place_task(2, "华容道"),
    _scripted_task(3, "仙鹤"),
    _scripted_task(4, "抓娃娃"),
    _place_task(5, "宝箱"),
    _scripted_task(6, "敲钟"),
    _scripted_task(7, "镜子"),
    _find_task(8, "远眺"),
    _find_task(9, "门票"),
    _find_task(10, "折扇"),
    _find_task(11, "茶叶"),
    _scripted_task(12, "钱包"),
    _find_task(13, "诗集"),
    # The giver's line carries its own two counters.
    _row(14, "编钟", True, True, True, False, True),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("石碑", "石碑上的字藏着宝箱的密码，你能打开它吗？只能试一次哦！", "宝箱打开了，这个送给你。", "密码不对，下次再来吧。"),
    ("转盘", "把三个转盘都转到正确的位置吧！", "转对了，这个送给你。", "没转好，下次再来吧。"),
    ("华容道", "", "", ""),
    ("仙鹤", "传说黄鹤楼上有仙鹤，找出一动不动的那个符号，仙鹤就会出现！", "仙鹤飞回来了，这个送给你。", "仙鹤没有出现，下次再来吧。"),
    ("抓娃娃", "帮我把那只小熊抓上来吧！", "抓到了，这个送给你。", "没抓到，下次再来吧。"),
    ("宝箱", "", "", ""),
    ("敲钟", "黄鹤楼的钟声最悦耳，去问问大家该敲几下吧！", "钟声真好听，这个送给你。", "敲错了，下次再来吧。"),
    ("镜子", "仙鹤被困在黑暗里了，转动镜子把光引到它身上吧！", "仙鹤亮起来了，这个送给你。", "光没有照到仙鹤，下次再来吧。"),
    ("远眺", "登楼远眺，帮我找找江上的东西吧！", "景色真美，这个送给你。", "没找齐，下次再来吧。"),
    ("门票", "我的两张门票不见了，帮我找找吧！", "找到了，这个送给你。", "门票没找到，下次再来吧。"),
    ("折扇", "我的折扇落在楼里了，帮我找回来吧！", "谢谢你，这个送给你。", "折扇没找到，下次再来吧。"),
    ("茶叶", "两包茶叶不知放哪儿了，帮我找找吧！", "茶叶找到了，这个送给你。", "茶叶没找到，下次再来吧。"),
    ("钱包", "我的钱包丢了，帮我问问大家吧！", "钱包找回来了，这个送给你。", "钱包没找回来，下次再来吧。"),
    ("诗集", "我的两本诗集找不到了，帮我找找吧！", "诗集找到了，这个送给你。", "诗集没找到，下次再来吧。"),
    ("编钟", "编钟演奏马上就要开始了，帮我把木槌和木棒找来吧！", "演奏开始了，这个送给你。", "没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "昔人已乘黄鹤去。", 2: "此地空余黄鹤楼。", 3: "白云千载空悠悠。"}

DYNAMIC_TEXTS = {
    # the wallet chain (slot 12)
    3100: "我看了监控记录，是一位少先队员捡到了。",
    3101: "啊，钱包呀，我刚刚交到了失物招领处，你们去那里找吧。",
    3102: "终于找到失主了，下次要注意保管好自己的财物。",
    # the mallets (slot 14)
    3103: "编钟演奏马上就要开始了，可是剩下的木槌",
    3104: "和木棒",
    3105: "却找不着了",
    # the bell (slot 6)
    3106: "你应该敲",
    3107: "下",
    # the panels held open, and the stones
    3108: "先把纪念品拿走吧。",
    3109: "宝箱密码甲丙丁戊",
    3110: "密码不对，宝箱没有打开！",
    3111: "时间到了，转盘没有转好！",
    3112: "选错了，要再找一次吗？",
    3113: "那个符号在动！",
    3114: "小熊掉下去了！",
    3115: "没有抓到小熊！",
    3116: "没抓到，要再抓一次吗？",
    3117: "敲错了，要再敲一次吗？",
    3118: "钟声的次数不对！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id.
ITEM_NAMES = ["门票", "折扇", "茶叶", "诗集"]
# finds.py: the view's things, the wallet chain's three, the mallets and sticks.
ITEM_NAMES += ["帆船", "江鸥", "长江大桥", "保安", "少先队员", "管理员", "木槌", "木棒"]
# claw.py: the bell's two tellers.
ITEM_NAMES += ["老师傅", "小和尚"]
# crane.py: the mirrors.
ITEM_NAMES += ["镜子"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID

# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "HHL")

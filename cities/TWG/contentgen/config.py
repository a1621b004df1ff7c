# Tengwang pavilion's (TWG, city 6) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   rooms.py: the three-room chain (slot 13) with its rooms and the grid walk (14).
#   puzzles.py: the ring, the clock, the in-scene puzzles, the item lists and the small tasks (slots 0 to 12).
# A slot no area has taken yet holds a plain giver find task (tasks.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 6


_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task


def _scripted_task(slot, name):
    """A giver whose task plays out its own way: nothing to count."""
    return _row(slot, name, True, False, False, False, False)


AT_CONFIG = [
    _find_task(0, "楼阁"),
    _find_task(1, "磁钻"),
    _find_task(2, "时钟"),
    _find_task(3, "牌匾"),
    _find_task(4, "排序"),
    _find_task(5, "蝴蝶"),
    _find_task(6, "清单"),
    _find_task(7, "货郎"),
    _find_task(8, "玩具"),
    _find_task(9, "面具"),
    _find_task(10, "气泡"),
    _find_task(11, "诗文"),
    _find_task(12, "江景"),
    _find_task(13, "三室"),
    _find_task(14, "迷宫"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up; slots without a
# giver have no mark.
AFTER_TRIGGER_CLOSE_IDS = [row["atID"] for row in AT_CONFIG if row["isHaveTrigger"]]
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("楼阁", "我的两个灯笼不见了，帮我找回来吧！", "灯笼找回来了，这个送给你。", "灯笼没找齐，下次再来吧。"),
    ("磁钻", "我的两个钻头不见了，帮我找回来吧！", "钻头找回来了，这个送给你。", "钻头没找齐，下次再来吧。"),
    ("时钟", "我的两个钟摆不见了，帮我找回来吧！", "钟摆找回来了，这个送给你。", "钟摆没找齐，下次再来吧。"),
    ("牌匾", "我的两个匾额不见了，帮我找回来吧！", "匾额找回来了，这个送给你。", "匾额没找齐，下次再来吧。"),
    ("排序", "我的两个竹简不见了，帮我找回来吧！", "竹简找回来了，这个送给你。", "竹简没找齐，下次再来吧。"),
    ("蝴蝶", "我的两个蝴蝶不见了，帮我找回来吧！", "蝴蝶找回来了，这个送给你。", "蝴蝶没找齐，下次再来吧。"),
    ("清单", "我的两个账本不见了，帮我找回来吧！", "账本找回来了，这个送给你。", "账本没找齐，下次再来吧。"),
    ("货郎", "我的两个拨浪鼓不见了，帮我找回来吧！", "拨浪鼓找回来了，这个送给你。", "拨浪鼓没找齐，下次再来吧。"),
    ("玩具", "我的两个风车不见了，帮我找回来吧！", "风车找回来了，这个送给你。", "风车没找齐，下次再来吧。"),
    ("面具", "我的两个面具不见了，帮我找回来吧！", "面具找回来了，这个送给你。", "面具没找齐，下次再来吧。"),
    ("气泡", "我的两个泡泡不见了，帮我找回来吧！", "泡泡找回来了，这个送给你。", "泡泡没找齐，下次再来吧。"),
    ("诗文", "我的两个毛笔不见了，帮我找回来吧！", "毛笔找回来了，这个送给你。", "毛笔没找齐，下次再来吧。"),
    ("江景", "我的两个船桨不见了，帮我找回来吧！", "船桨找回来了，这个送给你。", "船桨没找齐，下次再来吧。"),
    ("三室", "我的两个莲花不见了，帮我找回来吧！", "莲花找回来了，这个送给你。", "莲花没找齐，下次再来吧。"),
    ("迷宫", "我的两个地图不见了，帮我找回来吧！", "地图找回来了，这个送给你。", "地图没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {
    1: "落霞与孤鹜齐飞，秋水共长天一色。",
    2: "滕王阁就在赣江边上。",
    3: "登上顶楼能看到整个南昌。",
    4: "这里的编钟声音真好听。",
    5: "王勃就是在这里写下了序。",
    6: "晚上的灯光秀别错过。",
}

# Texts Tengwang pavilion's tasks and panels read by id; each area adds its own.
DYNAMIC_TEXTS = {}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["灯笼", "钻头", "钟摆", "匾额", "竹简", "蝴蝶", "账本", "拨浪鼓", "风车", "面具", "泡泡", "毛笔", "船桨", "莲花", "地图"]
# rooms: the three-room chain (slot 13) with its rooms and the grid walk (14).
ITEM_NAMES += []
# puzzles: the ring, the clock, the in-scene puzzles, the item lists and the small tasks (slots 0 to 12).
ITEM_NAMES += []
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


def item_fields(name, line=""):
    """The authored fields of a task item named `name`, its chat line `line`."""
    return cityconfig.item_fields(_this, name, line)


def _texts():
    DYNAMIC_TEXTS.update({ITEM_NAME_FIRST_ID + i: n for i, n in enumerate(ITEM_NAMES)})


def level_row(row):
    """Fills the city's level row (a dict of gen_config's level_infos)."""
    cityconfig.level_row("TWG", _this, row)


def language_row(row):
    """Fills the city's passLevelLanguage entry (simplified Chinese)."""
    cityconfig.language_row("TWG", _this, row)


_texts()

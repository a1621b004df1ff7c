# Tengwang pavilion's (TWG, city 6) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   rooms.py: the three-room chain (slot 13) with its rooms and the grid walk (14).
#   puzzles.py: the ring, the clock, the in-scene puzzles, the item lists and the small tasks (slots 0 to 12).
# A slot no area has taken yet holds a plain giver find task ("plain" in
# __init__.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 6


_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _scripted_task(0, "磁钻"),
    _scripted_task(1, "时钟"),
    _scripted_task(2, "牌匾"),
    _scripted_task(3, "排序"),
    # The butterflies have no giver: the souvenir is taken where it lands.
    _row(4, "蝴蝶", False, True, False, False, False),
    _find_task(5, "清单"),
    _find_task(6, "布匹"),
    _find_task(7, "造纸"),
    _find_task(8, "铜器"),
    # The toy trail: nothing counted, the hint moves along the people.
    _row(9, "玩具", True, False, True, False, False),
    _scripted_task(10, "面具"),
    _find_task(11, "气泡"),
    _find_task(12, "江景"),
    _scripted_task(13, "三室"),
    _scripted_task(14, "迷宫"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up (citykit's
# default); slots without a giver have no mark.
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("磁钻", "帮我把磁钻装回钻盒里吧！", "磁钻都归位了，这个送给你。", "磁钻没装好，下次再来吧。"),
    ("时钟", "帮我把钟拨到八点，好给水缸放水。", "水缸装满了，这个送给你。", "钟没拨好，下次再来吧。"),
    ("牌匾", "帮我把成对的牌匾挑出来吧！", "牌匾都配好对了，这个送给你。", "牌匾配错了，下次再来吧。"),
    ("排序", "牌匾的顺序乱了，帮我排好吧！", "顺序排好了，这个送给你。", "牌匾没排好，下次再来吧。"),
    ("蝴蝶", "让三只蝴蝶一起飞到树上吧！", "蝴蝶一起落在树上了。", "蝴蝶飞散了，下次再来吧。"),
    ("清单", "想找兰花、迎客松、孔雀、仙鹤来参考参考。", "都找齐了，这个送给你。", "没找齐，下次再来吧。"),
    ("布匹", "刚刚穿紫色、红色、橘色大褂的阿姨们，说想买我的布，帮我找找她们吧。", "阿姨们都来了，这个送给你。", "没找到阿姨们，下次再来吧。"),
    ("造纸", "造纸工具还差竹帘，舂桶。", "造纸工具齐了，这个送给你。", "工具没找齐，下次再来吧。"),
    ("铜器", "帮我找找青铜错金当卢模型，编钟模型，鱼雁宫灯模型，它们和桌上的东西长一样。", "模型都找齐了，这个送给你。", "模型没找齐，下次再来吧。"),
    ("玩具", "我的玩具不见了，帮我问问那边的小朋友吧！", "玩具找回来了，这个送给你。", "玩具没找回来，下次再来吧。"),
    ("面具", "我弟弟戴着面具躲起来了，帮我找找他吧！", "找到弟弟了，这个送给你。", "弟弟没找到，下次再来吧。"),
    ("气泡", "我的两卷诗稿被风吹散了，帮我找回来吧！", "诗稿找回来了，这个送给你。", "诗稿没找齐，下次再来吧。"),
    ("江景", "我的两个船桨不见了，帮我找回来吧！", "船桨找回来了，这个送给你。", "船桨没找齐，下次再来吧。"),
    ("三室", "帮我烧一壶好茶吧！", "三间屋子都走完了，这个送给你。", "没能走完三间屋子，下次再来吧。"),
    ("迷宫", "带我走出这片格子吧！", "终于走出来了，这个送给你。", "掉进陷阱了，下次再来吧。"),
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
# rooms: the three-room chain and its rooms (622, 625-639), the grid walk (640-650).
DYNAMIC_TEXTS.update({
    622: "这次没成，下次再来吧。",
    625: "再试一次吧？",
    626: "茶倒错了莲花！",
    627: "编钟的顺序敲错了！",
    628: "再敲一次吧？",
    629: "帮我往莲花上倒一壶茶吧！",
    630: "帮我按顺序敲响编钟吧！",
    631: "帮我把音符一个接一个连起来吧！",
    632: "茶香四溢，多谢你！去隔壁看看吧。",
    633: "钟声悠扬，多谢你！再往里走吧。",
    634: "曲子成了，多谢你！最里面的屋子有礼物。",
    635: "茶没倒好，下次再来吧。",
    636: "钟没敲对，下次再来吧。",
    637: "音符没连上，下次再来吧。",
    638: "再连一次吧？",
    639: "这个音符接不上！",
    640: "再走一次吧？",
    641: "踩到陷阱了！",
    642: "我们终于走出来了！",
    643: "孩子，你回来了！",
    644: "可恶，让他跑了！",
    645: "孩子还没回来……",
    646: "哈哈，谁也走不出去！",
    647: "我一定要走出去！",
    648: "小心脚下的陷阱！",
    649: "孩子，快回来！",
    650: "没有人能走出这里！",
})

# puzzles: the item lists (600-603, 606-610, 614-620), the toy trail (604-605),
# the masked brother (611-613), the butterflies (621, 665) and the ring (623-624).
DYNAMIC_TEXTS.update({
    600: "帮我找找青铜错金当卢模型",
    601: "，编钟模型",
    602: "，鱼雁宫灯模型",
    603: "，它们和桌上的东西长一样。",
    604: "玩具吗？已经不在我这里了，我给了戴帽子的同学。",
    605: "是这个玩具吗？给你。",
    606: "想找兰花",
    607: "、迎客松",
    608: "、孔雀",
    609: "、仙鹤",
    610: "来参考参考。",
    611: "这里没有人哦。",
    612: "弟弟还没找到，再找一次吗？",
    613: "找错地方了，弟弟不在这里",
    614: "刚刚穿紫色",
    615: "、红色",
    616: "、橘色",
    617: "大褂的阿姨们，说想买我的布，帮我找找她们吧。",
    618: "造纸工具还差竹帘",
    619: "，舂桶",
    620: "。",
    621: "蝴蝶没有一起落到树上",
    623: "时间到了，再试一次吗？",
    624: "时间到了，磁钻没有对上",
    665: "蝴蝶飞散了，再试一次吗？",
})

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["灯笼", "钻头", "钟摆", "匾额", "竹简", "蝴蝶", "账本", "拨浪鼓", "风车", "面具", "泡泡", "毛笔", "船桨", "莲花", "地图"]
# rooms: the three-room chain (slot 13) with its rooms and the grid walk (14).
ITEM_NAMES += []
# puzzles: the ring, the clock, the in-scene puzzles, the item lists and the small tasks (slots 0 to 12).
ITEM_NAMES += ["磁钻盒", "兰花", "迎客松", "孔雀", "仙鹤", "紫衣阿姨", "红衣阿姨", "橘衣阿姨", "竹帘", "舂桶", "编钟模型", "当卢模型", "鱼雁宫灯模型", "小朋友", "戴帽子的同学", "玩具", "花盆", "屏风", "水缸", "箩筐", "诗卷"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "TWG")

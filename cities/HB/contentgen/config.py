# Hebei's (HB, city 19) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   panels.py: the keypad (slot 0, no giver), the swap grid (2, no giver),
#     the rooms (4), the restaurant (5) and the hotel (6).
#   finds.py: the lighting figures (1), the ordered find (3), the chain of
#     persons (7) and the five-visit find (14).
#   tasks (the city's table): the plain finds (slots 8 to 13).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 19

_find_task, _place_task = cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _place_task(0, "圆周率密码"),
    _scripted_task(1, "灯下人偶"),
    _place_task(2, "消消变换"),
    _find_task(3, "按序寻物"),
    _scripted_task(4, "打扫客房"),
    _scripted_task(5, "饭店上菜"),
    _scripted_task(6, "酒店入住"),
    _scripted_task(7, "邯郸学步"),
    _find_task(8, "驴肉火烧"),
    _find_task(9, "剪纸"),
    _find_task(10, "风筝"),
    _find_task(11, "泥人"),
    _find_task(12, "铜壶"),
    _find_task(13, "吴桥杂技"),
    _find_task(14, "五次寻宝"),
]

# Four givers a visit; the five-visit find starts by itself on each of its
# visits and is not counted against them. The givers' offer marks close
# once the visit's givers are used up (citykit's default).
MAX_TRIGGER_COUNT = 4
NO_LIMIT_TRIGGER_IDS = [14]
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("圆周率密码", "", "", ""),
    ("灯下人偶", "人偶亮灯时快点它，连着点灭十个！", "眼疾手快，这个送给你。", "没跟上，下次再来吧。"),
    ("消消变换", "", "", ""),
    ("按序寻物", "帮我按顺序把东西找回来，先找两把扇子！", "一样不差，这个送给你。", "顺序乱了，下次再来吧。"),
    ("打扫客房", "客房太乱了，帮我把每个房间打扫干净！", "打扫得真干净，这个送给你。", "还没打扫完，下次再来吧。"),
    ("饭店上菜", "客人们都饿了，按他们点的菜上桌吧！", "客人都吃上了，这个送给你。", "上错菜了，下次再来吧。"),
    ("酒店入住", "听我报时，帮我找出该入住的客人。", "客人都入住了，这个送给你。", "排错了，下次再来吧。"),
    ("邯郸学步", "我想学走路，听说有人学得特别好。", "终于学会了，这个送给你。", "没学成，下次再来吧。"),
    ("驴肉火烧", "帮我找两个驴肉火烧吧！", "真香，这个送给你。", "没找齐，下次再来吧。"),
    ("剪纸", "帮我找两张剪纸吧！", "剪得真好，这个送给你。", "没找齐，下次再来吧。"),
    ("风筝", "帮我找两只风筝吧！", "风筝飞起来了，这个送给你。", "没找齐，下次再来吧。"),
    ("泥人", "帮我找两个泥人吧！", "捏得真像，这个送给你。", "没找齐，下次再来吧。"),
    ("铜壶", "帮我找两把铜壶吧！", "壶找回来了，这个送给你。", "没找齐，下次再来吧。"),
    ("吴桥杂技", "帮我找两个杂技道具吧！", "表演可以开始了，这个送给你。", "没找齐，下次再来吧。"),
    ("五次寻宝", "宝贝散落各处，每次来帮我找回一件吧！", "五件都齐了，这个送给你。", "没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "欢迎来到河北！", 2: "承德避暑山庄真凉快。", 3: "赵州桥有一千多年了。",
              4: "来个驴肉火烧吧！", 5: "山海关是天下第一关。", 6: "别忘了看吴桥杂技。"}

# Texts Hebei's tasks and panels read by id.
DYNAMIC_TEXTS = {
    1900: "按错了，要再试一次吗？",
    1901: "这个数字不对！",
    1902: "顺序错了，要再找一次吗？",
    1903: "还没轮到它！",
    1904: "没跟上，要再来一次吗？",
    1905: "时间到了，人偶没点灭！",
    1906: "点到没亮灯的人偶了！",
    1907: "亮灯了，快点我！",
    1908: "现在是北京时间下午2点。",
    1909: "现在是北京时间下午4点。",
    1910: "现在是北京时间傍晚5点。",
    1911: "现在是北京时间晚上8点。",
    1912: "我的入住时间是： 15:00",
    1913: "我的入住时间是： 20:00",
    1914: "我的入住时间是： 11:00",
    1915: "我的入住时间是： 04:00",
    1916: "选错客人了，要再来一次吗？",
    1917: "这位客人还不能入住！",
    1920: "我是去XXX模特学校学的，你去找我们老师吧。",
    1921: "报名吗？没钱？！那老娘可不伺候，去找邯郸人，他们走路好看。",
    1922: "你想学走路啊？先这样这样，再这样...你学会了吗？",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["驴肉火烧", "剪纸", "风筝", "泥人", "铜壶", "杂技碗"]
# finds: the figures, the ordered items, the persons, the five finds.
ITEM_NAMES += ["人偶"]
ITEM_NAMES += ["折扇", "团扇", "瓷瓶", "砚台", "玉佩", "铜镜", "木梳", "香囊"]
ITEM_NAMES += ["模特", "老师", "邯郸人"]
ITEM_NAMES += ["金锁", "银镯", "玉簪", "铜钱", "宝珠"]
# panels: the restaurant's customers and host, the hotel's guests.
ITEM_NAMES += ["顾客", "老板娘", "客人"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "HB")

# Suzhou's (SZ, city 13) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   garden.py: the answer bubbles (slot 1), the mother's photo (4), the
#     little monster's search (6), the mouse and the cats (11) and the three
#     groups (12).
#   games.py: the value guess (slot 2), the path puzzle (3), the rotation
#     puzzle (5) and the number box (7).
#   tasks.py: the plain finds (slots 0 and 9), the later line (8), the
#     double count (10), the halves (13) and the plain task (14).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 13

_find_task = cityconfig.find_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _find_task(0, "茶叶"),
    _scripted_task(1, "对答"),
    _scripted_task(2, "猜价"),
    _scripted_task(3, "寻路"),
    _scripted_task(4, "拍照"),
    _scripted_task(5, "旋钮"),
    _scripted_task(6, "寻宝"),
    _scripted_task(7, "密码箱"),
    _find_task(8, "绣线"),
    _find_task(9, "船桨"),
    _find_task(10, "糕点"),
    _find_task(11, "猫咪"),
    _scripted_task(12, "三组"),
    _find_task(13, "扇子"),
    _find_task(14, "灯笼"),
]

# Four givers a visit: the fifteen tasks (and a lost search replayed) over
# four visits.
MAX_TRIGGER_COUNT = 4
NO_LIMIT_TRIGGER_IDS = []
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("茶叶", "我要泡一壶碧螺春，帮我找两包茶叶吧！", "茶香四溢，这个送给你。", "茶叶没找齐，下次再来吧。"),
    ("对答", "先问问园子里的三位客人，再回来告诉我：拙政园是哪个朝代建的？", "答对了，这个送给你。", "答错了，下次再来吧。"),
    ("猜价", "猜猜这把檀香扇值多少钱？", "猜中了，这个送给你。", "没猜中，下次再来吧。"),
    ("寻路", "帮我在石板上找出通往绣楼的路吧！", "路找到了，这个送给你。", "路走错了，下次再来吧。"),
    ("拍照", "我妈妈总是转来转去，趁她看镜头的时候帮我们拍张照吧！", "拍得真好，这个送给你。", "没拍好，下次再来吧。"),
    ("旋钮", "园门上的四个旋钮乱了，帮我把它们都转回原位吧！", "园门开了，喷泉也喷起来了！这个送给你。", "旋钮没转好，下次再来吧。"),
    ("寻宝", "小怪能找到宝物，再点我一下，让它去找找看！", "找到宝物了，这个送给你。", "没找到宝物，下次再来吧。"),
    ("密码箱", "我的箱子锁住了，密码藏在园子里，帮我打开它吧！", "箱子打开了，这个送给你。", "密码错了，下次再来吧。"),
    ("绣线", "我要绣一幅苏绣，帮我找三卷绣线吧！", "绣线齐了，这个送给你。", "绣线没找齐，下次再来吧。"),
    ("船桨", "乌篷船要出发了，帮我找两支船桨吧！", "船可以出发了，这个送给你。", "船桨没找齐，下次再来吧。"),
    ("糕点", "海棠糕要两块才够，帮我把点心找齐吧！", "点心齐了，这个送给你。", "点心没找齐，下次再来吧。"),
    ("猫咪", "我的两只猫咪躲起来了，帮我找回来吧！", "猫咪回家了，这个送给你。", "猫咪没找到，下次再来吧。"),
    ("三组", "从石桌、木架和竹篮上各拿东西：石桌拿一件，竹篮拿一件，木架上的可别碰！", "拿得正好，这个送给你。", "拿错了，下次再来吧。"),
    ("扇子", "帮我找齐折扇，断成两半的那把也算！", "扇子齐了，这个送给你。", "扇子没找齐，下次再来吧。"),
    ("灯笼", "晚上要挂灯笼，帮我找两盏吧！", "灯笼挂好了，这个送给你。", "灯笼没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "上有天堂，下有苏杭。", 2: "园林里一步一景。", 3: "听一段评弹吧！",
              4: "小桥流水人家。", 5: "寒山寺的钟声真好听。", 6: "来尝尝松鼠鳜鱼。"}

# Texts Suzhou's tasks and panels read by id.
DYNAMIC_TEXTS = {
    1300: "三次都没猜中价格！",
    1301: "这条路走不通！",
    1302: "妈妈没有看镜头！",
    1303: "谢谢你帮我找齐绣线，绣楼那边有人在等你哦！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["茶叶", "客人", "绣线", "船桨", "海棠糕", "猫咪", "折扇", "灯笼", "半把折扇"]
# garden: the three groups' things (slot 12).
ITEM_NAMES += ["石桌茶杯", "木架花瓶", "竹篮枇杷"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "SZ")

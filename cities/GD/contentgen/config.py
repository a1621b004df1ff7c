# Guangdong's (GD, city 21) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask
# for by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   games.py: the six-digit lock (slot 0), the distance path (1), the role
#     guess (2) and the eight balls (3).
#   music.py: the music room (slot 4).
#   harbour.py: the road dodge (slot 5), the yachts (6) and the crutch (12).
#   __init__.py: plain giver find tasks ("plain", slots 7 to 11, 13 and 14).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 21

_find_task, _place_task = cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _scripted_task(0, "密码门"),
    _scripted_task(1, "连线"),
    _scripted_task(2, "谁是凶手"),
    _place_task(3, "八个球"),
    _scripted_task(4, "音乐室"),
    _scripted_task(5, "躲车"),
    _scripted_task(6, "游艇"),
    _find_task(7, "早茶"),
    _find_task(8, "醒狮"),
    _find_task(9, "凉茶"),
    _find_task(10, "粤剧"),
    _find_task(11, "木棉"),
    _find_task(12, "拐杖"),
    _find_task(13, "龙舟"),
    _find_task(14, "骑楼"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("密码门", "这扇门锁上了，门上写着175871，帮我打开它吧！", "门开了，这个送给你。", "门没打开，下次再来吧。"),
    ("连线", "黑板上的点连成一条线，从起点连到终点，长度正好46！", "连得真准，这个送给你。", "没连好，下次再来吧。"),
    ("谁是凶手", "听听他们三个说的话，按顺序选出警察、凶手和平民！", "猜对了，这个送给你。", "猜错了，下次再来吧。"),
    ("八个球", "", "", ""),
    ("音乐室", "音乐室的转盘乱了，帮我调好，再按音乐的顺序敲杯子！", "真好听，这个送给你。", "没敲对，下次再来吧。"),
    ("躲车", "帮我开车躲开路上的障碍，开过十五段路！", "开得真稳，这个送给你。", "车被撞了，下次再来吧。"),
    ("游艇", "船上的花藏着密码，按密码的顺序点游艇吧！", "顺序全对，这个送给你。", "顺序不对，下次再来吧。"),
    ("早茶", "饮早茶要有虾饺，帮我找两笼吧！", "虾饺真香，这个送给你。", "虾饺没找齐，下次再来吧。"),
    ("醒狮", "醒狮的绣球不见了，帮我找找！", "醒狮舞起来了，这个送给你。", "绣球没找到，下次再来吧。"),
    ("凉茶", "天热了，帮我找两碗凉茶解解暑！", "凉茶真解暑，这个送给你。", "凉茶没找齐，下次再来吧。"),
    ("粤剧", "唱粤剧的扇子找不到了，帮我找找！", "扇子找到了，这个送给你。", "扇子没找到，下次再来吧。"),
    ("木棉", "木棉花开了，帮我捡两朵落花吧！", "花真红，这个送给你。", "花没捡齐，下次再来吧。"),
    ("拐杖", "帮我找到拐杖，作为谢礼我将这老婆饼送给你", "谢谢你，这个送给你。", "拐杖没找到，下次再来吧。"),
    ("龙舟", "龙舟的船桨不见了，帮我找找！", "龙舟可以下水了，这个送给你。", "船桨没找齐，下次再来吧。"),
    ("骑楼", "骑楼下的灯笼掉了，帮我找回来吧！", "灯笼挂好了，这个送给你。", "灯笼没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "饮咗茶未呀？", 2: "广州塔晚上会变颜色。", 3: "骑楼下面最凉快。"}

# Texts Guangdong's tasks and panels read by id.
DYNAMIC_TEXTS = {
    2100: "身份猜错了！",
    2101: "游艇的顺序不对！",
    2102: "顺序不对，要不要再试一次？",
    2103: "帮我找到拐杖，作为谢礼我将这老婆饼送给你",
    2104: "谢谢你，这老婆饼你拿去吧",
    2105: "时间到了，门没有打开！",
    2106: "只能连接相邻的8个点呢",
    2107: "这条线已经被点过啦！",
    2108: "当前距离",
    2109: "长度不对，没能连好！",
    2110: "车被撞了，要不要再开一次？",
    2111: "车被撞坏了！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only.
ITEM_NAMES = ["虾饺", "绣球", "凉茶", "扇子", "木棉花", "船桨", "灯笼"]
# games: the role guess's people.
ITEM_NAMES += ["茶客"]
# harbour: the old woman, her crutch and the wife cake.
ITEM_NAMES += ["老婆婆", "拐杖", "老婆饼"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


cityconfig.bind(_this, "GD")

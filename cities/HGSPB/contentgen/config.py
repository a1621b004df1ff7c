# Huangguoshu waterfall's (HGSPB, city 9) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   village.py: the village's small tasks: the order of taps (slot 1), the visit stages (11), the person stepping aside (13), the bird and its feather (6), the luck tap (8), the plain finds with their own item classes (0, 4, 14) and the task manager.
#   dyeing.py: the fire-dyeing game (slot 3) and the wax-dyeing game (5).
#   falls.py: the merge game (slot 2), the code lock (9) and the fishing task (10).
#   songs.py: the delivery chain (slot 7) and the frog chorus (12).
# A slot no area has taken yet holds a plain giver find task ("plain" in
# __init__.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 9


_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _find_task(0, "布依头帕"),
    _place_task(1, "铜鼓"),
    _place_task(2, "调香水"),
    _scripted_task(3, "印花"),
    _find_task(4, "布娃娃"),
    _find_task(5, "蜡染"),
    _find_task(6, "鸟羽"),
    _row(7, "米粉", True, False, True, False, False),
    _scripted_task(8, "福袋"),
    _place_task(9, "翠柜密码"),
    _find_task(10, "瀑布捉鱼"),
    _find_task(11, "花生"),
    _row(12, "蛙鸣", True, False, False, False, True),
    _find_task(13, "草鞋"),
    _find_task(14, "导游旗"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up (citykit's
# default); slots without a giver have no mark.
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("布依头帕", "我的八块布依头帕不见了，有一块像是被河水冲走了，帮我找回来吧！", "头帕都找回来了，这个送给你。", "头帕没找齐，下次再来吧。"),
    ("铜鼓", "照着鼓上的数字，从一到四敲响铜鼓。", "铜鼓敲得真好听，这个送给你。", "鼓敲乱了，下次再来吧。"),
    ("调香水", "把相同的香料两两合在一起，调出一瓶香水吧！", "", ""),
    ("印花", "帮我把染缸烧到正好三十八度，火大火小都不行！", "温度正好，布印得真漂亮，这个送给你。", "火候没掌握好，下次再来吧。"),
    ("布娃娃", "我的三个布娃娃在跟我躲猫猫，它们一冒头你就抓住它们！", "布娃娃都抓到了，这个送给你。", "布娃娃没抓齐，下次再来玩吧。"),
    ("蜡染", "帮我把蜡染花片一片片放到布上，放错可就白染了！", "蜡染花布做好了，这个送给你。", "蜡染没做成，下次再来吧。"),
    ("鸟羽", "帮我找七个野果喂小鸟，再把树上那根鸟羽取下来吧！", "小鸟吃饱了，鸟羽也拿到了，这个送给你。", "野果和鸟羽没找齐，下次再来吧。"),
    ("米粉", "我等的米粉和玉米怎么还没送到？帮我去米粉店问问吧！", "原来玉米被吃掉了，谢谢你帮我问清楚，这个送给你。", "还是不知道米粉送到哪了，下次再来吧。"),
    ("福袋", "摇一摇签筒，看看你今天的运气吧！", "好签！这个福袋送给你。", "运气差了点，下次再来试试吧。"),
    ("翠柜密码", "翠柜上了锁，密码就刻在旁边的石碑上。", "", ""),
    ("瀑布捉鱼", "瀑布下的鱼会跳出水面，趁它跳起来时抓住8条，再叫一声老渔夫！", "鱼篓装满了，这个送给你。", "鱼都游走了，下次再来吧。"),
    ("花生", "帮我捡回六颗花生，再摘一颗地里的熟花生吧！", "花生都齐了，这个送给你。", "花生没找齐，下次再来吧。"),
    ("蛙鸣", "池塘的青蛙要一只接一只地唱歌，第四只开口唱的时候快点它，早了晚了都不行！", "你点中了第四只唱歌的青蛙，这个送给你。", "没点中第四只唱歌的青蛙，下次再来吧。"),
    ("草鞋", "我的六只草鞋不见了，有一只被人挡住了，帮我找回来吧！", "草鞋找回来了，这个送给你。", "草鞋没找齐，下次再来吧。"),
    ("导游旗", "我的两面导游旗不见了，帮我找回来吧！", "导游旗找回来了，这个送给你。", "导游旗没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: '瀑布的声音好大呀！', 2: '水帘洞里能看到彩虹。', 3: '布依族的蜡染真好看。', 4: '天星桥的石头千奇百怪。', 5: '来一碗花溪牛肉粉吧。', 6: '陡坡塘的瀑布最宽。'}

# Texts Huangguoshu waterfall's tasks and panels read by id; each area adds its own.
DYNAMIC_TEXTS = {}
# village: the drums' failure and try-again reasons, the man who steps aside.
DYNAMIC_TEXTS.update({
    900: "鼓声乱了，要不要再敲一次？",
    901: "没有按顺序敲响铜鼓！",
    909: "好好好，我让开，你自己找吧。",
})

# falls: the merge board's try-again question and its dead-end reason.
DYNAMIC_TEXTS.update({
    910: "香料合不下去了，要再调一次吗？",
    911: "没有相同的香料挨在一起了！",
})

# songs: the delivery chain's lines, person by person, and the frog chorus's failure reason.
DYNAMIC_TEXTS.update({
    902: "你问米粉啊？我刚刚让我妹妹送过去了，她扎着两个辫子，穿着花衣服，很好认的。",
    903: "我送到了，不信你去看看，小娟姐姐穿着一条红长裙，可美了！",
    904: "米粉我收到了，我也给大力哥送了玉米，我刚给我戴红帽子的弟弟了。",
    905: "玉米呀，我让我朋友送过去了，他梳了个分分头，背着斜挎包。",
    906: "你说那个呀，我让我弟弟送过去了，他穿着绿色上衣。",
    907: "啊、、、那个玉米闻着太香了我没忍住吃掉了，你能帮我给大力哥道个歉吗？",
    908: "没有在第四声蛙鸣时点中那只青蛙！",
})

# dyeing: the wax game's try-again question and its failure reason.
DYNAMIC_TEXTS.update({
    912: "花片放错了，要再染一次吗？",
    913: "花片没有放到对的纹样上！",
})

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ['布依头帕', '木梳', '香水瓶', '火盆', '花灯', '蜡染布', '鸟羽', '背篓', '福袋', '铜锁', '鱼篓', '花生', '芦笙', '扁担', '导游旗']
# village: the village's small tasks: the order of taps (slot 1), the visit stages (11), the person stepping aside (13), the bird and its feather (6), the luck tap (8), the plain finds with their own item classes (0, 4, 14) and the task manager.
ITEM_NAMES += ['铜鼓', '布娃娃', '野果', '熟花生', '草鞋']
# dyeing: the fire-dyeing game (slot 3) and the wax-dyeing game (5).
ITEM_NAMES += ['蜡染花布']
# falls: the merge game (slot 2), the code lock (9) and the fishing task (10).
ITEM_NAMES += ['鱼', '老渔夫']
# songs: the delivery chain (slot 7) and the frog chorus (12).
ITEM_NAMES += ['米粉店老板', '扎辫子的妹妹', '红裙小娟', '红帽弟弟', '分头朋友', '绿衣弟弟', '青蛙']
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "HGSPB")

# The rice terraces's (TT, city 12) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask for
# by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   fields.py: the buffalo and haystacks (slot 2), the stone ring (6), the finds in order (9) and the catch among shuffled items (11).
#   games.py: the ball throw (slot 0), the one-stroke drawing (1) and the carrying pole (10).
#   village.py: the dog chain (slot 3), the card pairs (4) and the antiphonal singing (5).
#   festival.py: the ribbons (slot 13), the hen and the door (7), the greetings (8), the bird's food (12) and the dyed rice (14).
# A slot no area has taken yet holds a plain giver find task ("plain" in
# __init__.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 12


_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _scripted_task(0, "绣球"),
    _scripted_task(1, "一笔画"),
    _place_task(2, "牛吃草"),
    _find_task(3, "狗"),
    _find_task(4, "翻牌"),
    _scripted_task(5, "对歌"),
    _place_task(6, "石环"),
    _find_task(7, "母鸡"),
    _find_task(8, "问好"),
    _find_task(9, "顺序"),
    # The pole flies up as found when the porter notices it: its glow plays.
    _row(10, "扁担", True, False, False, False, True),
    _scripted_task(11, "抓鸭"),
    _find_task(12, "鸟食"),
    _find_task(13, "彩带"),
    _find_task(14, "五色饭"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up (citykit's
# default); slots without a giver have no mark.
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("绣球", "今天抛绣球！帮我把绣球抛给戴红花的阿哥吧！", "绣球抛中了，这个送给你。", "绣球没抛中，下次再来吧。"),
    ("一笔画", "用一笔画出我的梯田图吧：从起点出发，每个点只走一次，最后停在18号点！", "画得真好，这个送给你。", "图没画成，下次再来吧。"),
    ("牛吃草", "把五个草垛摆到田埂上，让水牛一路吃过去吧！", "", ""),
    ("狗", "我的流苏被小黑叼走了，狗狗们你传我我传你，顺着问问它们吧！", "流苏找回来了，这个送给你。", "流苏没找回来，下次再来吧。"),
    ("翻牌", "九张图片藏着四对，两张两张地翻，配完四对再翻开剩下那张！", "眼力真好，这个送给你。", "图片没配完，下次再来吧。"),
    ("对歌", "阿哥们从左到右轮流开唱，阿妹们对上歌，帮我们把山歌对完吧！", "山歌对得真好听，这个送给你。", "山歌没对上，下次再来吧。"),
    ("石环", "让石环上的每块石头回到同号的位置，中间留空。", "", ""),
    ("母鸡", "我家母鸡下的三个鸡蛋不见了，帮我找回来吧！", "鸡蛋都找回来了，这个送给你。", "鸡蛋没找齐，下次再来吧。"),
    ("问好", "寨子里的娃娃们在跟你打招呼呢，帮我把他们都找来吧！", "娃娃们都来了，这个送给你。", "娃娃没找齐，下次再来吧。"),
    ("顺序", "上山干活要按顺序拿东西：先拿斗笠，再拿竹篓，最后拿镰刀，顺序错了可不行！", "东西都按顺序拿齐了，这个送给你。", "顺序弄错了，下次再来吧。"),
    ("扁担", "我的扁担不见了，帮我找找吧！", "扁担找到了，这个送给你。", "扁担没找到，下次再来吧。"),
    ("抓鸭", "我的花鸭混进鸭群里了！它们一会儿就换位置，盯住花鸭，连抓五次！", "花鸭抓住了，这个送给你。", "花鸭又跑了，下次再来吧。"),
    ("鸟食", "我的小鸟儿饿了，能给我的小鸟儿找点吃食吗？", "小鸟儿吃饱了，这个送给你。", "吃食没找齐，下次再来吧。"),
    ("彩带", "过节要挂彩带，帮我把三条节日彩带找来，旧的破的可别拿！", "彩带都挂上了，这个送给你。", "彩带拿错了，下次再来吧。"),
    ("五色饭", "过节了，帮我找齐染五色糯米饭的东西吧！", "五色糯米饭做好了，这个送给你。", "东西没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: '龙脊梯田像一条条银带。', 2: '春天梯田里灌满了水，像镜子一样。', 3: '来尝尝竹筒饭吧！', 4: '壮族的山歌唱不完。', 5: '秋天的梯田金灿灿的。', 6: '这里的辣椒可辣了。'}

# Texts the rice terraces's tasks and panels read by id; each area adds its own.
DYNAMIC_TEXTS = {}
# fields: the buffalo's retry question, loss and line; the catch's retry
# question and losses; the finds in order's failure.
DYNAMIC_TEXTS.update({
    1200: "草垛没摆好，要不要再摆一次？",
    1201: "水牛够不着下一个草垛了！",
    1202: "哞……下一个草垛太远了，我走不动了。",
    1204: "花鸭跑掉了，要不要再抓一次？",
    1205: "没有及时抓住花鸭！",
    1206: "抓错了，那不是花鸭！",
    1218: "没有按顺序找到东西！",
})

# games: its tasks' and panels' texts.
DYNAMIC_TEXTS.update({
    1213: "扁担你找到了？",
    1214: "让你找扁担，找我干嘛？",
    1215: "原来扁担在我背上啊？",
    1236: "没画成，要再画一次吗？",
    1237: "没能一笔画完所有的点！",
    1238: "抛错人了，要再抛一次吗？",
    1239: "绣球抛给了别的阿哥！",
})

# village: its tasks' and panels' texts.
DYNAMIC_TEXTS.update({
    1219: "流苏？我玩了一会儿，叼给大黄了。",
    1220: "我把流苏送给花花了，汪！",
    1221: "流苏被小白抢走啦！",
    1222: "流苏在我这儿，还给你吧！",
    1223: "汪？我可没见过什么流苏。",
    1224: "你问错狗了，流苏找不回来了。",
    1226: "不怕滩险弯又多！",
    1227: "那边和来这边唱！",
    1228: "稻谷金黄满山坡！",
    1229: "山歌好比春江水哟！",
    1230: "唱山歌来这边唱来那边和！",
    1231: "梯田层层上云端哟！",
    1232: "今天对歌真快活！",
    1233: "山歌还没对完，再来一次吧？",
    1234: "唱歌的顺序错了，山歌对不上了！",
    1235: "该我唱了吗？",
})

# festival: its tasks' and panels' texts.
DYNAMIC_TEXTS.update({
    1203: "你好呀！欢迎来龙脊过节！",
    1207: "过节了，准备要做五色糯米饭了，首先要染色，能帮我去找找紫蕃藤",
    1208: "、黄花",
    1209: "、枫叶",
    1210: "、红蓝",
    1211: "、糯米",
    1212: "吗？",
    1216: "我的小鸟儿饿了，能给我的小鸟儿找点吃食吗？蝴蝶",
    1217: "、虫子",
    1225: "这条彩带不是过节挂的，拿错啦！",
})

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ['绣球', '画笔', '草垛', '流苏', '图片', '山歌本', '石头', '鸡蛋', '银饰', '竹篓', '扁担', '鸭子', '蝴蝶', '彩带', '紫蕃藤']
# fields: the buffalo and haystacks (slot 2), the stone ring (6), the finds in order (9) and the catch among shuffled items (11).
ITEM_NAMES += ['水牛', '石匠', '斗笠', '镰刀', '花鸭']
# games: the ball throw (slot 0), the one-stroke drawing (1) and the carrying pole (10).
ITEM_NAMES += []
# village: the dog chain (slot 3), the card pairs (4) and the antiphonal singing (5).
ITEM_NAMES += ['小黑', '大黄', '花花', '小白', '旺财', '阿福', '阿哥']
# festival: the ribbons (slot 13), the hen and the door (7), the greetings (8), the bird's food (12) and the dyed rice (14).
ITEM_NAMES += ['虫子', '黄花', '糯米', '枫叶', '红蓝', '瑶娃', '壮娃', '侗娃', '旧彩带', '破彩带']
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "TT")

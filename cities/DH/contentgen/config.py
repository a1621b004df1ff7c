# The first city's (DH, city 0) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask
# for by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id): 0 flying pipa, 1 luminous cup
# (second tent), 2 grotto, 3 quiz, 4 sachet, 5 bird, 6 bronze seal (first
# visit's guide task), 7 camel bells, 8 statue head, 9 scriptures, 10
# underground palace, 11 water gourds, 12 locked chest, 13 silk scarves
# (third visit's guide task), 14 geckos.

import sys

import cityconfig

_this = sys.modules[__name__]


_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task


AT_CONFIG = [
    _find_task(0, "飞天琵琶"),
    _find_task(1, "夜光杯"),
    _place_task(2, "石窟佛光"),
    # The quiz panel is the task: nothing to count or find in the scene.
    _row(3, "琵琶", True, False, False, False, False),
    # The sachet's request counts each kind itself, so the bubble adds no
    # total after it.
    _row(4, "香囊", True, True, True, False, True),
    _place_task(5, "青鸾"),
    # The guide points at the seal itself; no hint glow.
    _row(6, "铜印", True, True, False, True, True),
    _find_task(7, "驼铃"),
    _find_task(8, "佛首"),
    _find_task(9, "经卷"),
    _place_task(10, "金光舍利"),
    _find_task(11, "水葫芦"),
    _place_task(12, "神符宝匣"),
    _find_task(13, "丝巾"),
    _place_task(14, "壁虎"),
]

# The guide drives slots 6 and 13, so the per-visit limit never refuses
# them; the other givers' offer marks close once the limit is used up.
MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = [6, 13]
AFTER_TRIGGER_CLOSE_IDS = [0, 1, 3, 4, 7, 8, 9, 11]
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("飞天琵琶", "飞天的琵琶散落了，帮我找回琵琶和飘带吧。",
     "琵琶声又响起来了！这件纪念品送给你。", "琵琶还没找齐，下次再来吧。"),
    ("夜光杯", "帐篷里太亮了，吹灭蜡烛，才能看见夜光杯。",
     "夜光杯在黑暗里果然会发光！送你一件纪念品。", "蜡烛还亮着，夜光杯就藏起来了。"),
    ("石窟佛光", "", "", ""),
    ("琵琶", "回答灯神的三个问题，就能得到宝物。",
     "答得好！这件宝物归你了。", "答错了，灯神已经走了。"),
    # The sachet's request is rebuilt from texts 0 to 3 when it starts; this
    # one stands in for it before that.
    ("香囊", "端午要缝香囊，还缺艾草、丁香和彩线，帮我找来吧！",
     "香囊缝好啦，满屋都是香味！这个送给你。", "材料没凑齐，香囊只好下次再缝了。"),
    ("青鸾", "", "", ""),
    ("铜印", "我的铜印落在帐篷里了，快进帐篷帮我找找！",
     "就是这枚铜印！谢谢你，送你一件纪念品。", "铜印还在帐篷里，下次再来帮我吧。"),
    ("驼铃", "驼队的铃铛掉了两只，没有铃声骆驼会走散的！",
     "叮当叮当，驼队又能上路了！这个送给你。", "铃铛没找回来，驼队只好先歇着了。"),
    ("佛首", "塔里的佛像丢了头，听说佛首被锁在帐篷的宝箱里。",
     "佛像终于完整了！这是给你的谢礼。", "佛首还没找回来，下次再来吧。"),
    ("经卷", "风把我晾晒的三卷经卷吹散了，帮我捡回来吧。",
     "经卷一卷不少，多谢施主！", "经卷还散在外面，下次再来帮我吧。"),
    ("金光舍利", "", "", ""),
    ("水葫芦", "穿越沙漠前得装满水，我的两个水葫芦去哪儿了？",
     "有水就不怕戈壁了！这件纪念品送给你。", "没有水可不敢上路，下次再说吧。"),
    ("神符宝匣", "", "", ""),
    ("丝巾", "风把我的丝巾吹跑了，它们正在天上飞，快点击抓住它们！",
     "丝巾都找回来了！这份礼物送给你。", "丝巾都飞走了，下次再来帮我吧。"),
    ("壁虎", "", "", ""),
]

# Chat lines of the scene's passers-by, by element id (the scene's
# ChatElement.elementID); the elements of the other areas carry their own
# lines (element id -1).
CHAT_LINES = {
    1: "鸣沙山的沙子会唱歌，风一吹就嗡嗡响。",
    2: "月牙泉千百年都没被黄沙埋住，真是奇迹。",
    3: "骆驼是沙漠之舟，走得慢却走得远。",
    4: "莫高窟里有七百多个洞窟，壁画连起来有好几十里长。",
    5: "听说九层楼里供着一尊大佛，抬头都看不到顶。",
    6: "反弹琵琶的飞天，是我最喜欢的壁画。",
    7: "天好热呀，来一碗杏皮水解解渴吧！",
    8: "夜光杯斟上葡萄酒，月光下会闪闪发亮。",
    9: "驴肉黄面是敦煌的招牌，来了一定要尝尝。",
    10: "西出阳关无故人，古人走到这里都要回头望一眼。",
    11: "我在这里画了三十年壁画，每天都有新发现。",
    12: "小心脚下，沙坡很滑！",
}

# Texts the first city's tasks and panels read by id.
DYNAMIC_TEXTS = {
    # the sachet request: text 0, kind-1 count, 1, kind-2 count, 2, kind-3 count, 3
    0: "端午要缝香囊，还缺艾草",
    1: "、丁香",
    2: "和彩线",
    3: "，帮我找来吧！",
    # the grotto's statue-light game
    4: "佛像没点对，要再试一次吗？",
    5: "点错了佛像，机关没有打开！",
    # the chest lock's number copy
    6: "号码已复制到剪贴板",
    # the quiz: failure texts (9 is never shown), answers of questions 2 and 3
    7: "窟里要保持安静，灯神被你吓跑了！",
    8: "壁画不能用手摸，灯神生气了！",
    9: "灯神若有所思。",
    10: "油灯灭了，窟里一片漆黑，什么也看不见！",
    11: "泉水不能随便喝，灯神摇了摇头。",
    12: "泉水被你搅浑了，灯神不高兴了！",
    13: "回去得太早，灯神还没来得及出现。",
    14: "夜里的沙漠太冷，你着凉了！",
    15: "骆驼跑得太快，你摔了下来！",
    16: "在驼背上睡着了，错过了灯神！",
    17: "爬山太累，你半路就折返了。",
    18: "走正门进窟",
    19: "提着油灯进窟",
    20: "在泉边歇脚",
    21: "绕着泉边散步",
    22: "骑骆驼上山",
    23: "徒步爬上山",
    24: "大声喊灯神",
    25: "伸手摸壁画",
    26: "把灯举高看壁画",
    27: "吹灭油灯",
    28: "喝一口泉水",
    29: "往泉里扔石子",
    30: "天黑前返回",
    31: "留在泉边过夜",
    32: "让骆驼快跑",
    33: "在驼背上睡觉",
    34: "从沙坡滑下去",
    35: "躺在沙上看星星",
    # answer prefixes of the quiz
    48: "A. ",
    49: "B. ",
    # the slot-0 giver while the third visit's guide runs
    30074: "先把手头的任务完成，再来找我吧！",
}

# The names shown over found task items ("<name>+1"), from text 60 on.
ITEM_NAMES = ["铜印", "琵琶", "飘带", "红丝巾", "蓝丝巾", "绿丝巾", "艾草", "丁香", "彩线",
              "夜光杯", "佛首", "驼铃", "经卷", "水葫芦"]
ITEM_NAME_FIRST_ID = 60


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "DH")

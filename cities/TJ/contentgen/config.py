# Tianjin's (TJ, city 20) level row and texts: the fifteen task
# configurations, the per-visit trigger lists, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and windows ask
# for by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   street.py: the escort (slot 1), the leaflets (5) and the opera masks (6).
#   finds.py: the paper-cutting (slot 0), the crosstalk audience (2) and the pairs (3).
#   shows.py: the crosstalk order (slot 4) and the counting show (7).
#   games.py: the lucky dog (slot 8), the digit lock (9), the tile puzzle (11)
#     and the loose floorboard (14).
#   __init__.py: plain giver find tasks ("plain", slots 10, 12 and 13).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 20

_find_task, _place_task = cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _find_task(0, "剪纸"),
    _find_task(1, "逛街"),
    _find_task(2, "听相声"),
    _find_task(3, "配对"),
    _scripted_task(4, "说学逗唱"),
    _scripted_task(5, "发传单"),
    _find_task(6, "脸谱"),
    _scripted_task(7, "数一数"),
    _place_task(8, "小狗"),
    _scripted_task(9, "密码锁"),
    _find_task(10, "麻花"),
    _scripted_task(11, "拼年画"),
    _find_task(12, "风筝"),
    _find_task(13, "炸糕"),
    _place_task(14, "地板"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up (citykit's
# default); slots without a giver have no mark.
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("剪纸", "今天我要教我的孙女们剪纸手艺，帮我找找剪刀和红纸", "剪纸课可以开始了，这个送给你。", "东西没找齐，下次再来吧。"),
    ("逛街", "我陪老伴逛街，走累了，你陪我们走一段吧！", "逛得真开心，这个送给你。", "老伴等不及先走了，下次再来吧。"),
    ("听相声", "相声要开场了，帮我把走散的七位听众都找回来吧！", "听众都到齐了，这个送给你。", "听众没找齐，下次再来吧。"),
    ("配对", "摊上的东西都是成对的，一对一对地帮我找回来，可别拿错了！", "都配好对了，这个送给你。", "配错对了，下次再来吧。"),
    ("说学逗唱", "相声讲究说学逗唱，听听大家的提示，按顺序点出来吧！", "顺序全对，这个送给你。", "顺序没排对，下次再来吧。"),
    ("发传单", "我找了三个人发传单，你帮我听听他们谁说的是实话。", "都查清楚了，这个送给你。", "没查清楚，下次再来吧。"),
    ("脸谱", "戏班的脸谱散落在街上了，帮我找回来，一张张挂回墙上吧！", "脸谱都挂好了，这个送给你。", "脸谱没找齐，下次再来吧。"),
    ("数一数", "来看表演吧！表演完孩子会考考大人，帮我回答他！", "答得真好，这个送给你。", "答错了，下次再来吧。"),
    ("小狗", "", "", ""),
    ("密码锁", "话筒锁在箱子里了，密码是9731，帮我打开吧！", "话筒拿到了，这个送给你。", "箱子没打开，下次再来吧。"),
    ("麻花", "我的大麻花放凉了找不到了，帮我找找吧！", "麻花找到了，这个送给你。", "麻花没找齐，下次再来吧。"),
    ("拼年画", "年画被风吹乱了，帮我把每一块都转正吧！", "年画拼好了，这个送给你。", "年画没拼好，下次再来吧。"),
    ("风筝", "我的风筝线断了，风筝落在哪儿了？帮我找找！", "风筝找到了，这个送给你。", "风筝没找到，下次再来吧。"),
    ("炸糕", "刚出锅的炸糕被我放丢了，帮我找回来吧！", "炸糕找回来了，这个送给你。", "炸糕没找齐，下次再来吧。"),
    ("地板", "", "", ""),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "来天津一定要尝尝煎饼果子！", 2: "海河两岸的夜景真美。", 3: "天津人说话都像说相声。",
              4: "五大道的小洋楼一栋一栋都有故事。", 5: "狗不理包子十八个褶。", 6: "天津之眼转一圈要半个多小时。"}

# Texts Tianjin's tasks and windows read by id; each area adds its own.
DYNAMIC_TEXTS = {}
# street: the escort's four requests; the leaflet people's and giver's lines
# on the visits that do not offer the task; the leaflets' loss.
DYNAMIC_TEXTS.update({
    2004: "走不动啦，我想喝点水。",
    2005: "我刚买的东西还没拿。你帮我拿！",
    2006: "再买个泥人送人吧。",
    2007: "好累啊，我歇歇吧。",
    2011: "我从中午12点发到现在下午5点。",
    2012: "再发3小时我就发满7小时了。",
    2013: "我连续发了7小时了。",
    2014: "今天找了三人帮忙发传单，你帮我看看发得怎么样啦",
    2041: "看错了，要不要再看一次？",
    2042: "判断错了！",
})
# finds: the paper-cutting request's two parts; the pairs' loss.
DYNAMIC_TEXTS.update({
    2018: "今天我要教我的孙女们剪纸手艺，帮我找找剪刀",
    2019: "和红纸",
    2040: "这两样不是一对！",
})
# shows: the crosstalk clues, its loss and reaction; the show's lines and loss.
DYNAMIC_TEXTS.update({
    2020: "先<color=green>唱</color>两句",
    2021: "最后该<color=purple>逗</color>逗乐了~",
    2022: "唱完<color=orange>学</color>两句",
    2023: "<color=blue>说</color>说新鲜事儿呀。",
    2024: "顺序错了，要不要再来一次？",
    2025: "说学逗唱的顺序不对！",
    2026: "吁——",
    2028: "刚才有几只小兔子过去？",
    2029: "有几只小小兔呀？",
    2030: "有几只小羊呀？",
    2031: "有几只母兔呀？",
    2032: "爸爸",
    2033: "妈妈",
    2034: "调皮！看，下一场开始了",
    2035: "难不倒我！看，下一场开始了",
    2036: "认真看，下一场开始了",
    2037: "诶",
    2038: "数错了，要不要再看一遍？",
    2039: "数错了！",
})

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["剪刀", "红纸", "麻花", "风筝", "炸糕"]
# street: the escort's three things, the leaflet people, the masks.
ITEM_NAMES += ["矿泉水", "购物袋", "泥人", "发传单的", "脸谱"]
# finds: the audience, the group markers, the pairs.
ITEM_NAMES += ["听众", "座位牌", "茶杯", "茶壶", "鞋子", "袜子", "筷子", "碗"]
# shows: the performers, the flower, the child and the mother.
ITEM_NAMES += ["演员", "花", "孩子", "妈妈"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "TJ")

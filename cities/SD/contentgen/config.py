# Shandong's (SD, city 23) level row and texts: the fifteen task
# configurations, the task texts, the chat lines of the scene's passers-by
# and the dynamic texts its tasks and panels ask for by id. gen_config.py
# merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   market.py: the seafood (slot 0), the vegetables (1), the e-jiao cake's
#     ingredients with the donkey (2).
#   folk.py: the story-tellers (3), the pair swap (4), the riddle contest
#     (5), the three requests (6).
#   games.py: the box order (7, panel 0), the grid maze (8, panel 2), the
#     water pouring (9, panel 5), the platform survival (10, panel 3) and
#     the arrow dial (12, panel 1, no giver).
#   tasks (citykit's plain finds): slots 11, 13 and 14.

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 23

_find_task, _place_task = cityconfig.find_task, cityconfig.place_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _find_task(0, "海鲜"),
    _find_task(1, "寿光蔬菜"),
    _find_task(2, "阿胶糕"),
    _find_task(3, "聊斋故事"),
    _scripted_task(4, "换位置"),
    _scripted_task(5, "猜谜大赛"),
    _find_task(6, "三个心愿"),
    _scripted_task(7, "箱子归位"),
    _scripted_task(8, "迷宫"),
    _scripted_task(9, "分水"),
    _scripted_task(10, "平台求生"),
    _find_task(11, "煎饼"),
    _place_task(12, "转盘"),
    _find_task(13, "风筝"),
    _find_task(14, "泰山石"),
]

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("海鲜", "来山东一定要吃海鲜啊！", "海鲜真新鲜，这个送给你。", "海鲜没找齐，下次再来吧。"),
    ("寿光蔬菜", "帮我找找寿光蔬菜吧！", "蔬菜真好，这个送给你。", "蔬菜没找齐，下次再来吧。"),
    ("阿胶糕", "我的阿胶糕还差一些原材料。", "阿胶糕做好了，这个送给你。", "原料没找齐，下次再来吧。"),
    ("聊斋故事", "听说这里的人都会讲聊斋故事，去听听他们讲的是哪个故事吧！",
     "故事真精彩，这个送给你。", "故事没听完，下次再来吧。"),
    ("换位置", "他们站错了位置，男的和男的换，女的和女的换，让每个人都站到搭档原来的位置上吧！",
     "都站好了，这个送给你。", "没站好，下次再来吧。"),
    ("猜谜大赛", "猜谜大赛要开始了，仔细听他们的回答！", "你记得真清楚，这个送给你。",
     "记错了，下次再来吧。"),
    ("三个心愿", "他们每人都丢了东西，帮他们找回来吧！", "心愿都了了，这个送给你。",
     "东西送错了，下次再来吧。"),
    ("箱子归位", "箱子被打乱了，把它们按顺序放回原位吧！", "箱子都归位了，这个送给你。",
     "箱子没放好，下次再来吧。"),
    ("迷宫", "帮我走出这个迷宫，找到出口！", "走出来了，这个送给你。", "没走出来，下次再来吧。"),
    ("分水", "用这三个桶，帮我在大桶里量出8升水！", "正好8升，这个送给你。", "没分好，下次再来吧。"),
    ("平台求生", "在平台上坚持30秒，别掉下去，也别碰到炸弹！", "坚持住了，这个送给你。",
     "掉下去了，下次再来吧。"),
    ("煎饼", "帮我找两张煎饼吧！", "煎饼真香，这个送给你。", "煎饼没找齐，下次再来吧。"),
    ("转盘", "", "", ""),
    ("风筝", "潍坊的风筝飞丢了，帮我找两只回来！", "风筝找到了，这个送给你。", "风筝没找齐，下次再来吧。"),
    ("泰山石", "帮我找两块泰山石吧！", "石头真好，这个送给你。", "石头没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "欢迎来到山东！", 2: "泰山日出可美了。", 3: "去趵突泉看看吧。"}

# Texts Shandong's tasks read by id.
DYNAMIC_TEXTS = {
    # the story-tellers' stories
    2300: "我知道一个关于画皮的故事",
    2301: "我知道一个关于地府判官的故事",
    2302: "我知道一个关于穷书生和香獐子的故事",
    2303: "我知道一个关于牡丹的故事",
    2304: "我知道一个关于狐狸小妖的故事",
    # the three requests
    2305: "我怀里的小孩跑去玩了，你能帮我把他找回来吗？",
    2306: "我的玉如意不知被谁拿了，你帮我找找吧！",
    2307: "我的仙桃不知丢在了哪里，可否帮我寻回？",
    # the seafood's request, piece by piece
    2308: "来山东一定要吃海鲜啊！对虾",
    2309: "，扇贝",
    2310: "，海参",
    2311: "。",
    # the vegetables'
    2312: "我是从寿光来的，想看看这里卖的寿光蔬菜质量怎么样？可以去帮我找找吗？番茄",
    2313: "，甜椒",
    2314: "，密刺黄瓜",
    2315: "。",
    # the e-jiao cake's
    2316: "我的阿胶糕还差一些原材料，阿胶",
    2317: "，黑芝麻",
    2318: "，核桃仁",
    2319: "，黄酒",
    2320: "，冰糖",
    2321: "。",
    # the riddle contest: three riddles and the final question, then the
    # four contestants' answers: the second answers best (two right; the
    # first and the fourth one each, the third none), as the task accepts
    # only that choice
    2322: "冬瓜、黄瓜、西瓜、南瓜都能吃，什么瓜不能吃？",
    2323: "盆里有6只馒头，6个小朋友每人分到1只，但盆里还留着1只，为什么？",
    2324: "你能以最快速度，把冰变成水吗？",
    2325: "他们中是谁回答问题正确率最高，你记得吗？",
    2326: "地瓜",
    2327: "最后一个小朋友把盆子一起拿走了",
    2328: "把冰放到阳光下",
    2329: "傻瓜",
    2330: "不知道",
    2331: "“冰”字去掉两点",
    2332: "丝瓜",
    2333: "其实有7个馒头",
    2334: "把冰丢进热水里面",
    2335: "苦瓜",
    2336: "不知道",
    2337: "“冰”字去掉两点",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id.
# market: seafood, vegetables, the cake's ingredients.
ITEM_NAMES = ["对虾", "扇贝", "海参", "番茄", "甜椒", "密刺黄瓜", "阿胶", "黑芝麻", "核桃仁", "黄酒",
              "冰糖"]
# folk: the story-tellers, the people of the pair swap, the contestants,
# the requesters and their props.
ITEM_NAMES += ["说书人", "男子", "女子", "选手", "求助人", "小孩", "玉如意", "木如意", "仙桃"]
# the plain finds (slots 11, 13, 14)
ITEM_NAMES += ["煎饼", "风筝", "泰山石"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "SD")

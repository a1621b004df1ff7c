# HZ's (杭州, city 18) level row and texts: the fifteen task
# configurations, the task texts, the chat lines of the scene's passers-by
# and the dynamic texts its tasks and panels ask for by id. gen_config.py
# merges these into the configuration tables. The per-visit trigger lists
# this module does not set are citykit.DEFAULTS'.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   games.py: the cutting (slot 0), the sound clue and lock (1), the catch
#     (2, no giver), the colouring (3) and the pop-ups (4).
#   chain.py: the pagoda's five floors (6, no giver).
#   finds.py: the vinegar fish (5), the props (7), the display (8) and the
#     bells (9, no giver).
#   tasks (the city's table): the plain finds (slots 10 to 14).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 18

_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task




AT_CONFIG = [
    cityconfig.scripted_task(0, "剪丝线"),
    cityconfig.scripted_task(1, "钟声密码"),
    _place_task(2, "西湖冰淇淋"),
    cityconfig.scripted_task(3, "涂脸谱"),
    _find_task(4, "水八仙"),
    _find_task(5, "西湖醋鱼"),
    _place_task(6, "雷峰塔"),
    _find_task(7, "白娘子道具"),
    _find_task(8, "花好月圆"),
    _row(9, "灵隐钟声", False, True, True, True, True),
    _find_task(10, "任务11"),
    _find_task(11, "任务12"),
    _find_task(12, "任务13"),
    _find_task(13, "任务14"),
    _find_task(14, "任务15"),
]

# Four givers a visit: the twelve givers over three visits, the three
# tasks without a giver besides.
MAX_TRIGGER_COUNT = 4

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("剪丝线", "绣好的西湖图要收线了，帮我按绣谱剪断那八根丝线吧！", "线剪得真齐，这个送给你。",
     "线剪乱了，下次再来吧。"),
    ("钟声密码", "我的密码箱打不开了，密码藏在断桥的铃声里，帮我找找铜铃！", "箱子开了，这个送给你。",
     "箱子还锁着，下次再来吧。"),
    ("西湖冰淇淋", "", "", ""),
    ("涂脸谱", "帮我把这张脸谱涂成一种颜色，只能换五次颜色哦！", "涂得真匀，这个送给你。",
     "没涂好，下次再来吧。"),
    ("水八仙", "荷塘里的水八仙冒出来了，帮我捞六样，小心别碰到青蛙和乌龟！", "都捞齐了，这个送给你。",
     "碰到捣乱的了，下次再来吧。"),
    ("西湖醋鱼", "我想做西湖醋鱼给我媳妇吃，帮我找找材料。", "材料齐了，这个送给你。", "材料没找齐，下次再来吧。"),
    ("雷峰塔", "", "", ""),
    ("白娘子道具", "道具呢？快帮我找齐道具！", "道具齐了，这个送给你。", "道具没找齐，下次再来吧。"),
    ("花好月圆", "帮我把花灯和月饼找回来摆好吧！", "都摆好了，这个送给你。", "没摆齐，下次再来吧。"),
    ("灵隐钟声", "钟声响过两次，铜钟和木鱼才会现身。", "找到了，纪念品出现了。", "没找齐，下次再来吧。"),
    ("任务11", "帮我找到两个物品11吧！", "物品11找到了，这个送给你。", "物品11没找齐，下次再来吧。"),
    ("任务12", "帮我找到两个物品12吧！", "物品12找到了，这个送给你。", "物品12没找齐，下次再来吧。"),
    ("任务13", "帮我找到两个物品13吧！", "物品13找到了，这个送给你。", "物品13没找齐，下次再来吧。"),
    ("任务14", "帮我找到两个物品14吧！", "物品14找到了，这个送给你。", "物品14没找齐，下次再来吧。"),
    ("任务15", "帮我找到两个物品15吧！", "物品15找到了，这个送给你。", "物品15没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: '欢迎来到杭州！', 2: '杭州的风景真美。', 3: '今天天气真好。', 4: '这里的特产可有名了。', 5: '你也是来旅游的吗？', 6: '别忘了带些纪念品回去。'}

# Texts the city's tasks and panels read by id; each area adds its own.
DYNAMIC_TEXTS = {
    # the props' bubble (slot 7)
    1800: "《白娘子》第一百八十幕马上开拍了,道具呢？道具呢！道具蛇", 1801: "、法海帽",
    1802: "、白头纱", 1803: "、还有金钵", 1804: "，快快快！",
    # the sound clue (slot 1)
    # The clue's silent placeholder clip rings 1 3 1 2 1; the found bell says so.
    1805: "叮——叮叮叮——叮——叮叮——叮：一、三、一、二、一。", 1806: "你听到那段铃声了吗？密码就藏在里面。",
    1807: "仔细听，声音里藏着密码……",
    # the pop-ups (slot 4)
    1808: "点到了捣乱的东西！",
    # the ingredients' bubble (slot 5)
    1809: "我想做西湖醋鱼给我媳妇吃，现在还差草鱼", 1810: "、米醋", 1811: "、酱油",
    1812: "、淀粉", 1813: "，帮我找找。",
    # the line cutting (slot 0)
    1814: "再剪一次吗？", 1815: "剪的顺序不对！", 1816: "时间到了！",
    # the catch (slot 2)
    1817: "再接一次吗？", 1818: "接错了材料！",
    # the colouring (slot 3)
    1819: "再涂一次吗？", 1820: "次数用完了！", 1821: "点下面的颜色，把所有区域涂成同一种颜色，只有五次机会。",
    # the stage chain (slot 6)
    1822: "帮我抓住那只乱跑的小东西！", 1823: "抓到了！上楼梯吧。", 1824: "顺序不对，再试一次。",
    1825: "这两幅画有四处不同，帮我找出来。", 1826: "找到了！楼梯出现了。",
    1827: "谢谢你，我们去最后一层吧。",
    # the fisherman (slot 5)
    1828: "鱼？我今天还没出船呢。", 1829: "等等，我网里好像有一条。", 1830: "喏，草鱼就在那边，拿去吧！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["物品1", "物品2", "物品3", "物品4", "物品5", "物品6", "物品7", "物品8", "物品9", "物品10", "物品11", "物品12", "物品13", "物品14", "物品15",
              "草鱼", "米醋", "酱油", "淀粉", "道具蛇", "法海帽", "白头纱", "金钵",
              "花灯", "月饼", "荷花", "桂花", "玉兔", "铜钟", "木鱼",
              "铜铃", "茭白", "莲藕", "水芹", "芡实", "慈姑", "荸荠", "青蛙", "乌龟", "小白蛇"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "HZ")

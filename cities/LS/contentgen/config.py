# Lhasa's (LS, city 17) level row and texts: the fifteen task
# configurations, the per-visit trigger list, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask
# for by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   games.py: the four-digit lock (slot 0), the pointer (1), the weighing
#     (2) and the train (3).
#   puzzles.py: the windows (4), the words (5), the lights (6), the ordered
#     items (7), the musk deer (8) and the vanishing finds (9); the tents.
#   tasks.py: the plain finds (slots 10 to 14).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 17

_find_task = cityconfig.find_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    _scripted_task(0, "佛像手办"),
    _scripted_task(1, "藏戏面具"),
    _scripted_task(2, "酥油茶"),
    _scripted_task(3, "乌贼进城"),
    _scripted_task(4, "碧眼狐"),
    _scripted_task(5, "嘎乌盒"),
    _scripted_task(6, "天珠"),
    _find_task(7, "卓玛刀"),
    _find_task(8, "麝香"),
    _find_task(9, "扎囊氆氇"),
    _find_task(10, "青稞"),
    _find_task(11, "经幡"),
    _find_task(12, "转经筒"),
    _find_task(13, "哈达"),
    _find_task(14, "牦牛"),
]

# Four givers a visit.
MAX_TRIGGER_COUNT = 4
NO_LIMIT_TRIGGER_IDS = []
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("佛像手办", "佛像手办锁在柜子里了，密码就在经幡上，帮我打开吧！", "柜子开了，这个送给你。", "锁没打开，下次再来吧。"),
    ("藏戏面具", "面具楼有三层，每层都要让指针停在彩区里，帮我爬上去吧！", "爬到顶层了，这个送给你。", "没能爬上去，下次再来吧。"),
    ("酥油茶", "帮我把食材称好倒进桶里，正好一百才能打出酥油茶！", "酥油茶打好了，这个送给你。", "茶没打成，下次再来吧。"),
    ("乌贼进城", "车厢里好像有小偷，先问问那个戴帽子的人吧！", "抓到小偷了，这个送给你。", "小偷跑了，下次再来吧。"),
    ("碧眼狐", "三扇窗里总有一扇是下一幅画，跟着顺序点对它！", "顺序全对，这个送给你。", "顺序错了，下次再来吧。"),
    ("嘎乌盒", "嘎乌盒上的字被打乱了，点两个字就能换位，帮我排好吧！", "字排好了，这个送给你。", "字没排好，下次再来吧。"),
    ("天珠", "天珠的光一闪一闪的，看到就点它！", "天珠都收好了，这个送给你。", "天珠没收好，下次再来吧。"),
    ("卓玛刀", "按顺序点这五样东西，听它们讲讲卓玛刀的故事。", "故事听完了，这个送给你。", "故事没听完，下次再来吧。"),
    ("麝香", "帮我找到马麝和林麝吧！", "找齐了，这个送给你。", "没找齐，下次再来吧。"),
    ("扎囊氆氇", "帮我找四块氆氇，找到的会马上收起来。", "氆氇找齐了，这个送给你。", "氆氇没找齐，下次再来吧。"),
    ("青稞", "帮我找两袋青稞吧！", "青稞找到了，这个送给你。", "青稞没找齐，下次再来吧。"),
    ("经幡", "帮我找两面经幡吧！", "经幡找到了，这个送给你。", "经幡没找齐，下次再来吧。"),
    ("转经筒", "帮我找两个转经筒吧！", "转经筒找到了，这个送给你。", "转经筒没找齐，下次再来吧。"),
    ("哈达", "帮我找两条哈达吧！", "哈达找到了，这个送给你。", "哈达没找齐，下次再来吧。"),
    ("牦牛", "我的两头小牦牛跑丢了，帮我找找吧！", "牦牛找回来了，这个送给你。", "牦牛没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "扎西德勒！", 2: "布达拉宫真壮观。", 3: "来一碗酥油茶吧。",
              4: "八廓街好热闹。", 5: "纳木错的湖水真蓝。", 6: "小心高原反应哦。"}

# Texts Lhasa's tasks and panels read by id.
DYNAMIC_TEXTS = {
    1700: "就是这扇！",
    1701: "麝香是很名贵的药材，马麝和林麝在这这儿能找到，别伤害它们。马麝",
    1702: "、林麝",
    1703: "刀鞘上刻着吉祥八宝。",
    1704: "刀柄是牦牛角做的。",
    1705: "刀刃是拉萨的铁匠打的。",
    1706: "卓玛是度母的意思。",
    1707: "这把刀要送给远方的朋友。",
    1708: "第 ",
    1709: " 层",
    1710: "没停在彩区里，要再试一次吗？",
    1711: "指针停在了彩区外！",
    1712: "重量不对，要重新称一次吗？",
    1713: "这样食材的重量不对！",
    1714: "这位大哥，你这是要去哪儿啊？",
    1715: "听说车上有人丢了钱包。",
    1716: "我可什么都没看见。",
    1717: "你别瞎说，我一直坐在这儿。",
    1718: "那你看见是谁拿的吗？",
    1719: "好像是个戴帽子的人。",
    1720: "戴帽子的人多了去了。",
    1721: "那我们去找乘警吧！",
    1722: "去拉萨，转转大昭寺。",
    1723: "真的吗？我得看好我的包。",
    1724: "我也没说是你呀。",
    1725: "别急，大家都坐好。",
    1726: "太挤了，没看清。",
    1727: "帽子？车上就那么几个人戴帽子。",
    1728: "我们一个个问问吧。",
    1729: "好，我这就去。",
    1730: "答对了！再想想下一个问题。",
    1731: "钱包在这儿！就在他的帽子里！",
    1732: "我……我是捡到的！",
    1733: "别装了，我都看见了！",
    1734: "哈哈哈！",
    1735: "乘警同志，小偷就是他！",
    1736: "谢谢你们帮忙，我这就带走他。",
    1737: "终于抓到了，大家可以放心了。",
    1738: "我再也不敢了……",
    1739: "一路平安，扎西德勒！",
    1740: "答错了，要再来一次吗？",
    1741: "这个回答不对！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["青稞", "经幡", "转经筒", "哈达", "牦牛"]
# puzzles: the ordered items, the musk deer, the vanishing finds.
ITEM_NAMES += ["刀鞘", "刀柄", "刀刃", "度母像", "礼盒"]
ITEM_NAMES += ["林麝", "马麝", "氆氇"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "LS")

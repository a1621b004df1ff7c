# Xi'an's (XA, city 28) level row and texts: the fifteen task configurations,
# the per-visit trigger lists, the task texts, the chat lines of the scene's
# passers-by and the dynamic texts its tasks and panels ask for by id.
# gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   palace.py: the knight board (slot 0), the combination lock (1), the
#     colour grid (2), the pillar path (3) and the duel (5).
#   lanes.py: the rhyme (slot 4), the luck draw (6) and the mountain (7).
#   market.py: the bowl (slot 10) and the ingredients (14).
# A slot no area has taken holds a plain giver find task ("plain" in
# __init__.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 28

_row, _find_task = cityconfig.task_row, cityconfig.find_task
_scripted_task = cityconfig.scripted_task

AT_CONFIG = [
    # The knight board has no giver: its board in the scene opens the game.
    _row(0, "骑士", False, False, False, False, False),
    _scripted_task(1, "密码锁"),
    _scripted_task(2, "色块"),
    _scripted_task(3, "石柱"),
    _scripted_task(4, "口诀"),
    _scripted_task(5, "比武"),
    _scripted_task(6, "抽签"),
    _find_task(7, "华山"),
    _find_task(8, "钟楼"),
    _find_task(9, "城墙"),
    _find_task(10, "油泼面"),
    _find_task(11, "兵马俑"),
    _find_task(12, "大雁塔"),
    _find_task(13, "皮影"),
    _find_task(14, "泡馍"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
# Offer marks close once the visit's givers are used up (citykit's
# default); slot 0 has none.
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("骑士", "用两匹马吃掉五个士兵吧！", "士兵都被吃掉了，这个送给你。", "士兵冲过来了，下次再来吧。"),
    ("密码锁", "帮我打开这把密码锁吧，密码是甲丁壬丙戊辛的顺序。", "锁打开了，这个送给你。", "锁没打开，下次再来吧。"),
    ("色块", "记住目标颜色和每一格的颜色，再把那种颜色的格子全点出来！", "颜色全找对了，这个送给你。", "颜色找错了，下次再来吧。"),
    ("石柱", "记住石柱亮起的顺序，带着秦王一路走过去，别被追上！", "秦王脱险了，这个送给你。", "秦王被追上了，下次再来吧。"),
    ("口诀", "这个字怎么写？听大家念口诀，把念对的三个人选出来！", "口诀选对了，这个送给你。", "口诀选错了，下次再来吧。"),
    ("比武", "四位高手轮流出招，你用对的招式破解吧！", "你赢了比武，这个送给你。", "比武输了，下次再来吧。"),
    ("抽签", "来抽个签吧，抽中金球就有奖！", "手气真好，这个送给你。", "没抽中，下次再来吧。"),
    ("华山", "我要去华山劈山救母，帮我找到宝莲灯和神斧！", "东西齐了，这个送给你。", "东西没找齐，下次再来吧。"),
    ("钟楼", "钟楼的两个铜铃不见了，帮我找回来吧！", "铜铃找回来了，这个送给你。", "铜铃没找齐，下次再来吧。"),
    ("城墙", "城墙上的两面旗子被风吹跑了！", "旗子找回来了，这个送给你。", "旗子没找齐，下次再来吧。"),
    ("油泼面", "我要做一碗油泼面，帮我把面条、辣子和醋找来！", "面做好了，这个送给你。", "面没做成，下次再来吧。"),
    ("兵马俑", "两个小兵马俑跑丢了，帮我找找！", "兵马俑找回来了，这个送给你。", "兵马俑没找齐，下次再来吧。"),
    ("大雁塔", "塔上少了两只风铃，帮我找回来吧！", "风铃找回来了，这个送给你。", "风铃没找齐，下次再来吧。"),
    ("皮影", "皮影戏要开演了，还差两个皮影人！", "皮影人找齐了，这个送给你。", "皮影人没找齐，下次再来吧。"),
    ("泡馍", "羊肉泡馍的料还没备齐！", "料都齐了，这个送给你。", "料没备齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "西安古称长安，是十三朝古都。", 2: "城墙上可以骑自行车绕一圈。",
              3: "回民街的小吃吃不完。", 4: "大雁塔下的音乐喷泉很壮观。", 5: "一碗泡馍要自己掰。"}

# Texts Xi'an's tasks and panels read by id.
DYNAMIC_TEXTS = {
    # the knight board: the try-again question and the loss
    2800: "士兵冲过来了，要再试一次吗？", 2801: "士兵冲破了防线！",
    # the rhyme, by person: three right lines, three altered
    2802: "一点飞上天", 2803: "黄河两道湾", 2804: "八字大张口",
    2805: "一点落下地", 2806: "长江三道湾", 2807: "十字大张口",
    # the duel: the answers, the opponents' skills, the winner's taunt, the
    # try-again question and the loss
    2808: "以柔克刚", 2809: "以快打慢", 2810: "以静制动",
    2811: "看我的慢拳！", 2812: "看我连环快攻！", 2813: "吃我一记重拳！", 2814: "看我的太极！",
    2815: "你还差得远呢！", 2816: "比武输了，要再比一次吗？", 2817: "招式不对，你被打倒了！",
    # the ingredients: the request around its four counts
    2818: "做泡馍还差馍", 2819: "、羊肉", 2820: "、粉丝", 2821: "和木耳",
    # the colour grid
    2822: "颜色选错了，要再试一次吗？", 2823: "这一格不是目标颜色！",
    # the close guard of the pillar path and the duel
    2824: "先领取纪念品再离开吧！",
    # the pillar path
    2825: "走错了石柱，要再试一次吗？", 2826: "秦王被追上了！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id.
ITEM_NAMES = ["棋子", "密码", "色块", "石柱", "念口诀的人", "高手", "签", "宝莲灯", "铜铃", "旗子",
              "面条", "兵马俑", "风铃", "皮影人", "馍"]
# lanes: the mountain's axe.
ITEM_NAMES += ["神斧"]
# market: the bowl's chilli and vinegar, the ingredients' lamb, vermicelli and fungus.
ITEM_NAMES += ["辣子", "醋", "羊肉", "粉丝", "木耳"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID

# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "XA")

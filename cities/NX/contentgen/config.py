# Ningxia's (NX, city 16) level row and texts: the fifteen task
# configurations, the per-visit trigger list, the task texts, the chat lines
# of the scene's passers-by and the dynamic texts its tasks and panels ask
# for by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   finds.py: the mill (slot 0, one of the two alternatives), the staged
#     story (1), the treasure maps (2), the two-kind requests (9, 10, 11),
#     the memory pairs (12) and the partners (13, the other alternative).
#   games.py: the marionette (slot 3), the door and fight (4), the skewer
#     catch (5), the moon (6), the number lock (7) and the six desks (8).
#   tasks.py: the plain find (slot 14).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 16

_row, _find_task = cityconfig.task_row, cityconfig.find_task
_scripted_task = cityconfig.scripted_task

def _quiet_count(slot, name):
    """Counted in the bar only (the giver's bubble shows no count)."""
    return _row(slot, name, True, True, True, False, True)


AT_CONFIG = [
    _quiet_count(0, "磨面"),
    _find_task(1, "传世好剑"),
    _find_task(2, "藏宝图"),
    _scripted_task(3, "提线木偶"),
    _scripted_task(4, "比武"),
    _scripted_task(5, "烤羊肉串"),
    _find_task(6, "月光宝盒"),
    _scripted_task(7, "密码锁"),
    _scripted_task(8, "摆桌"),
    _find_task(9, "柳叶镖"),
    _find_task(10, "胡杨红柳"),
    _find_task(11, "催妆礼"),
    _find_task(12, "翻牌配对"),
    _find_task(13, "结伴"),
    _find_task(14, "枸杞"),
]

# Four givers a visit; slots 0 and 13 are offered one a visit.
MAX_TRIGGER_COUNT = 4
NO_LIMIT_TRIGGER_IDS = []
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("磨面", "家里要做玉米面饼，帮我把玉米磨成面，再把两桶面送给客人吧！", "面饼做好了，这个送给你。", "面没磨成，下次再来吧。"),
    ("传世好剑", "我给你讲个故事：从前有一对侠客……帮我找找故事里的东西吧！", "故事讲完了，这把剑的模型送给你。", "故事没讲完，下次再来吧。"),
    ("藏宝图", "我们的寻宝工具不见了，先帮我找找吧！", "藏宝图拼好了，这个送给你。", "藏宝图没找齐，下次再来吧。"),
    ("提线木偶", "木偶戏要开场了，帮我把木偶摆成举手踢腿的样子！", "木偶摆好了，这个送给你。", "木偶没摆好，下次再来吧。"),
    ("比武", "敢和我比试比试吗？推开那扇门进来吧！", "好身手！这个送给你。", "你输了，下次再来吧。"),
    ("烤羊肉串", "帮我用签子接住三块羊肉，别的可不要！", "羊肉串烤好了，这个送给你。", "羊肉串没做成，下次再来吧。"),
    ("月光宝盒", "帮我找找金箍和月光宝盒吧！", "我可以回去了，这个送给你。", "宝盒没找到，下次再来吧。"),
    ("密码锁", "这把锁的密码我忘了……", "锁打开了，这个送给你。", "锁没打开，下次再来吧。"),
    ("摆桌", "宴席要开始了，帮我把六样东西摆到各自的桌子上！", "摆得正好，这个送给你。", "摆错了，下次再来吧。"),
    ("柳叶镖", "帮我找柳叶镖和柳叶刀吧！", "东西齐了，这个送给你。", "东西没找齐，下次再来吧。"),
    ("胡杨红柳", "帮我找胡杨和红柳吧！", "谢谢你帮我找齐树苗，这个送给你。", "树苗没找齐，下次再来吧。"),
    ("催妆礼", "帮我找蒸饼和羊肉吧！", "催妆礼备齐了，这个送给你。", "催妆礼没备齐，下次再来吧。"),
    ("翻牌配对", "两两翻开这些牌，找出成对的，翻错一次就算输哦！", "全都配对了，这个送给你。", "配错了，下次再来吧。"),
    ("结伴", "我的小伙伴们走散了，帮我把它们找回来吧！", "大家都回来了，这个送给你。", "伙伴没找齐，下次再来吧。"),
    ("枸杞", "帮我找两包宁夏枸杞吧！", "枸杞找到了，这个送给你。", "枸杞没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by and of the place's persons, by element id.
CHAT_LINES = {1: "天下黄河富宁夏。", 2: "沙湖的芦苇真美。", 3: "去沙坡头滑沙吧！",
              4: "西夏王陵好壮观。", 5: "尝尝手抓羊肉吧。", 6: "贺兰山下风光好。"}

# Texts Ningxia's tasks and panels read by id.
DYNAMIC_TEXTS = {
    1600: "因为种种原因他们不得不一起面对敌人。",
    1601: "虽然打败了敌人，但男主重伤，女主细心照顾，两人渐生情愫。",
    1602: "最后他们幸福的在一起了，还得到了一把传世好剑！",
    1603: "然后发现准备好的藏宝图也不见了！有些藏宝图是撕碎的，找的时候要注意下",
    1604: "今天我要去给未婚妻家送上催妆礼，需要蒸饼",
    1605: "、羊肉",
    1606: ",它们都用碗装起来了，帮我找找吧。",
    1607: "每样东西都有自己的桌子，看清楚再放哦！",
    1608: "东西放错桌子了！",
    1609: "宴席摆好啦，谢谢你！",
    1610: "这两张牌不是一对！",
    1611: "听说胡杨",
    1612: "、红柳",
    1613: "对保护环境有很好的效果。",
    1614: "我的伙伴还没回来呢。",
    1615: "点击老板娘可以听她说话，先去磨盘那里磨玉米吧！",
    1616: "密码我记得，是八六六三零！",
    1617: "对对对，就是这个密码，快去开锁吧！",
    1618: "来到我的地盘，得帮我做点事，找到柳叶镖",
    1619: "、柳叶刀",
    1620: "，给我。",
    1621: "找到了金箍，快去看看月亮吧！",
    1622: "师父还在等我，先帮我找找金箍",
    1623: "，再帮我找找月光宝盒",
    1624: "，我要回去。",
    1625: "烤串失败了，要再来一次吗？",
    1626: "签子上串了别的东西！",
    1627: "左右移动签子，只接羊肉哦！",
    1628: "金箍找到了？月光宝盒就藏在月亮后面！",
    1629: "啊，可恶，被你打到了！",
    1630: "哼，运气不错！",
    1631: "呃，好痛好痛！",
    1632: "呵，就这？",
    1633: "我认输了，你果然厉害！",
    1634: "至尊宝，我们走吧！",
    1635: "比武输了，要再比一次吗？",
    1636: "这一回合你没有打中！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["枸杞"]
# finds: the mill's buckets and finds, the story's and the maps' things.
ITEM_NAMES += ["玉米面", "玉米", "面袋", "擀面杖", "面盆", "蒸笼", "柴火", "面饼"]
ITEM_NAMES += ["剑穗", "剑鞘", "玉佩", "药碗", "绷带", "红烛", "喜字", "宝剑"]
ITEM_NAMES += ["罗盘", "铲子", "藏宝图", "半张藏宝图"]
# finds: the two-kind requests, the pairs and the partners.
ITEM_NAMES += ["柳叶镖", "柳叶刀", "胡杨", "红柳", "蒸饼", "羊肉"]
ITEM_NAMES += ["骆驼牌", "羊皮筏牌", "枸杞牌", "沙枣牌", "骆驼", "羊", "骏马", "沙鸡"]
# games: the hoop and the box, the six desks' things.
ITEM_NAMES += ["金箍", "月光宝盒", "茶碗", "馓子", "油香", "八宝茶", "羊杂碎", "酿皮"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "NX")

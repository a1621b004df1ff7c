# Qinghai's (QH, city 32) level row and texts: the fifteen task
# configurations, the task texts, the chat lines of the scene's passers-by
# and the dynamic texts its tasks and panels ask for by id. gen_config.py
# merges these into the configuration tables. The per-visit trigger lists
# this module does not set are citykit.DEFAULTS'.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   desert.py: the turning figures (slot 1), the coloured door (2, no
#     giver), the sandstorm story (4), the queue (8), the fading pictures (9).
#   station.py: the signal machine (slot 0, panel 0), the bubble code (3,
#     panel 3), the gas button (5, panel 5), the equipment choice (6, its
#     giver in panel 6), the experiments (7, its giver in panel 7); the
#     door's keypad (panel 2).
# The other slots hold plain giver find tasks ("plain" in __init__.py).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 32

_row, _find_task = cityconfig.task_row, cityconfig.find_task



AT_CONFIG = [
    cityconfig.scripted_task(0, "信号机"),
    cityconfig.scripted_task(1, "转向石像"),
    # The door has no giver; the bar counts its one souvenir.
    _row(2, "彩色密码门", False, True, False, False, False),
    cityconfig.scripted_task(3, "气泡密码"),
    cityconfig.scripted_task(4, "沙暴"),
    _find_task(5, "加油"),
    cityconfig.scripted_task(6, "挑选装备"),
    cityconfig.scripted_task(7, "三个实验"),
    _find_task(8, "排队还书"),
    _find_task(9, "褪色的画"),
    _find_task(10, "牦牛"),
    _find_task(11, "青稞"),
    _find_task(12, "哈达"),
    _find_task(13, "酥油茶"),
    _find_task(14, "湟鱼"),
]

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("信号机", "信号机在传递密码，看清指针指向的数字，把密码输进去！", "密码对了，这个送给你。",
     "密码没解开，下次再来吧。"),
    ("转向石像", "把这些石像都转到同一个方向吧！", "石像都转好了，这个送给你。",
     "石像没转好，下次再来吧。"),
    ("彩色密码门", "", "", ""),
    ("气泡密码", "气泡里藏着密码，点开气泡输入密码吧！", "密码对了，这个送给你。",
     "密码没解开，下次再来吧。"),
    ("沙暴", "前面好像有块石碑，帮我们去看看吧！", "找到出路了，这个送给你。",
     "没找到出路，下次再来吧。"),
    ("加油", "车子没油了，快帮我加油！", "车子发动了，这个送给你。", "车子没发动，下次再来吧。"),
    ("挑选装备", "帮我挑选合适的装备，把宝贝吊上来！", "宝贝吊上来了，这个送给你。",
     "宝贝没吊上来，下次再来吧。"),
    ("三个实验", "帮我做完三个实验吧，选出正确的结果！", "三个实验都成功了，这个送给你。",
     "实验失败了，下次再来吧。"),
    ("排队还书", "大家要按顺序去还书，帮我一个一个叫他们去吧！", "书都还了，这个送给你。",
     "书没还完，下次再来吧。"),
    ("褪色的画", "这四幅画要褪掉颜色，帮我点一点吧！", "画都褪色了，这个送给你。",
     "画没褪完，下次再来吧。"),
    ("牦牛", "帮我找到两头牦牛吧！", "牦牛找到了，这个送给你。", "牦牛没找齐，下次再来吧。"),
    ("青稞", "帮我找到两捆青稞吧！", "青稞找到了，这个送给你。", "青稞没找齐，下次再来吧。"),
    ("哈达", "帮我找到两条哈达吧！", "哈达找到了，这个送给你。", "哈达没找齐，下次再来吧。"),
    ("酥油茶", "帮我找到两碗酥油茶吧！", "酥油茶找到了，这个送给你。", "酥油茶没找齐，下次再来吧。"),
    ("湟鱼", "帮我找到两条湟鱼吧！", "湟鱼找到了，这个送给你。", "湟鱼没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "欢迎来到青海！", 2: "青海湖的水真蓝。", 3: "大漠里常有沙暴。",
              4: "这里的牦牛可壮了。", 5: "你也是来旅游的吗？", 6: "别忘了带些纪念品回去。"}

# Texts Qinghai's tasks and panels read by id.
DYNAMIC_TEXTS = {
    # the sandstorm story's four stages
    3200: "一周前我们出发去寻找传说中的仙山，突然就遇到了沙尘暴，不知道什么时候才能走出去？",
    3201: "大漠中的沙暴真不少呀，这是我们第二次遇到了，还好粮食水源都很充足",
    3202: "我们已经在大戈壁走了半个多月了，还是没有找到‘她’，重要的水源快用完了，这该死的沙暴！",
    3203: "我们的水源已经用完了，还碰到个巨大的沙尘暴，现在根本已经分不清方向了，难道就这样结束了吗？……前面好像有块石碑",
    # the gas button: the try-again offer, the drained bar, the giver's four lines
    3206: "油门松了，要再试一次吗？", 3207: "油量见底了，车子熄火了！",
    3208: "不行帮我去找点木头来吧。", 3209: "好，我们现在再试试看？",
    3210: "还是不行，再找点石头来吧。", 3211: "这次应该可以了，来加把劲。",
    # the equipment choice: each round's two condition lines, try again, failure
    3212: "下面情况蛮复杂的", 3213: "看起来很蛮空旷的",
    3214: "应该蛮深的", 3215: "高度看起来不高",
    3216: "是个大家伙", 3217: "应该是个精致的小家伙",
    3218: "这硬度够高啊", 3219: "这土地沙化严重",
    3220: "装备没选好，要再试一次吗？", 3221: "钩子没钩住，宝贝掉下去了！",
    # the experiments: a passed one, try again, a wrong pick
    3222: "今天的实验非常成功，明天我们进一步研究。", 3223: "选错了，要再选一次吗？",
    3224: "实验结果不对！",
    # the queue, by place
    3228: "哦哦，时间到了吗？不好意思，我马上就去还。", 3229: "我记得我前面还有呀，他到了吗？",
    3230: "那两位都去还了吗？", 3231: "我这个应该还有一会儿吧，前后都有人呀。",
    3232: "我不是最后一个吧？", 3233: "是要关门了吗？都到我了。",
    # the keypads: try again and a wrong code, panels 0, 2 and 3
    3237: "密码不对，要再输一次吗？", 3238: "信号机的密码不对！",
    3239: "密码不对，要再输一次吗？", 3240: "门没有打开！",
    3241: "密码不对，要再输一次吗？", 3242: "气泡里的密码不是这个！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id.
ITEM_NAMES = ["石像", "驼队成员", "石碑", "木头", "石头", "还书人", "画", "讲解员", "牦牛", "青稞",
              "哈达", "酥油茶", "湟鱼"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID

# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "QH")

# The Hukou waterfall's (HKPB, city 22) level row and texts: the fifteen
# task configurations, the per-visit trigger lists, the task texts, the chat
# lines of the scene's passers-by and the dynamic texts its tasks and panels
# ask for by id. gen_config.py merges these into the configuration tables.
#
# Slots (index = souvenir relative id), by the area that fills them:
#   games.py: the duet (slot 0, its giver in panel 0), the river-god quiz
#     (1), the war-chess duel (2), the wall patterns (3, its giver in panel
#     3) and the paths (4).
#   place.py: the height ordering (5), the beads (6), the glass jar (7),
#     the sun-protection list (8), the flowers (9) and the river god (10).
#   tasks (the city's table): the plain finds (slots 11 to 14).

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = 22

_find_task = cityconfig.find_task



def _reward_at_once(row):
    """The reward bubble opens by itself once the success is told."""
    row = dict(row)
    row["isAutoShowRewardPanel"] = True
    return row


AT_CONFIG = [
    cityconfig.scripted_task(0, "对唱"),
    cityconfig.scripted_task(1, "河神问答"),
    cityconfig.scripted_task(2, "战棋"),
    # The wall's panel stays shut from the win to the souvenir.
    _reward_at_once(cityconfig.scripted_task(3, "河图")),
    cityconfig.scripted_task(4, "连线"),
    cityconfig.scripted_task(5, "石碑高矮"),
    _find_task(6, "串珠"),
    cityconfig.scripted_task(7, "乌鸦喝水"),
    _find_task(8, "防晒"),
    _find_task(9, "送花"),
    _find_task(10, "河神"),
    _find_task(11, "枣子"),
    _find_task(12, "剪纸"),
    _find_task(13, "腰鼓"),
    _find_task(14, "羊肚手巾"),
]

MAX_TRIGGER_COUNT = 3
NO_LIMIT_TRIGGER_IDS = []
BEFORE_TRIGGER_CLOSE_IDS = []

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
    ("对唱", "和我们一起对唱吧！指针扫到哪个字，就点唱这个字的人。", "唱得真好，这个送给你。", "没唱好，下次再来吧。"),
    ("河神问答", "回答河神的问题吧！", "答对了，这个送给你。", "答错了，下次再来吧。"),
    ("战棋", "来和我下一盘战棋吧，三局里多赢几局就算你胜！", "你赢了，这个送给你。", "你输了，下次再来吧。"),
    ("河图", "石壁上的河图乱了，帮我把四块图案转回原样！", "河图复原了，这个送给你。", "河图没复原，下次再来吧。"),
    ("连线", "把同样颜色的两个点连起来，线要铺满整个格子！", "全连上了，这个送给你。", "没连好，下次再来吧。"),
    ("石碑高矮", "点一点石碑听听它有多高，再按从矮到高的顺序摆好！", "摆得真对，这个送给你。", "顺序不对，下次再来吧。"),
    ("串珠", "帮我找九颗不一样的珠子串成一串，同样的珠子不要拿两次！", "珠子串好了，这个送给你。", "珠子没串好，下次再来吧。"),
    ("乌鸦喝水", "乌鸦渴了，把小石子放进瓶子里，再让乌鸦来喝水吧！", "乌鸦喝到水了，这个送给你。", "乌鸦没喝到水，下次再来吧。"),
    ("防晒", "", "东西都齐了，这个送给你。", "东西没找齐，下次再来吧。"),
    ("送花", "帮我找几朵花，我要送给心上人！", "花真漂亮，这个送给你。", "花没找齐，下次再来吧。"),
    ("河神", "听说河神会保佑渡河的人，帮我找齐供品吧！", "供品齐了，这个送给你。", "供品没找齐，下次再来吧。"),
    ("枣子", "帮我找两颗红枣吧！", "红枣真甜，这个送给你。", "红枣没找齐，下次再来吧。"),
    ("剪纸", "帮我找两张剪纸吧！", "剪纸真好看，这个送给你。", "剪纸没找齐，下次再来吧。"),
    ("腰鼓", "帮我找两面腰鼓吧！", "腰鼓找到了，这个送给你。", "腰鼓没找齐，下次再来吧。"),
    ("羊肚手巾", "帮我找两条羊肚手巾吧！", "手巾找到了，这个送给你。", "手巾没找齐，下次再来吧。"),
]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {1: "欢迎来到壶口瀑布！", 2: "黄河水从这里奔腾而下。", 3: "瀑布的声音像打雷一样。",
              4: "天晴的时候能看到彩虹。", 5: "这里的红枣可有名了。", 6: "别忘了带些纪念品回去。"}

# Texts the city's tasks and panels read by id.
DYNAMIC_TEXTS = {
    2200: "天太热了，给美女找点避暑和防晒的东西来吧！墨镜",
    2201: "，帽子",
    2202: "，防晒霜",
    2203: "，太阳伞",
    2204: "，扇子",
    2205: "同样的珠子拿了两次，要再来一次吗？",
    2206: "这种珠子已经有了！",
    2207: "谢谢你，我的宝箱找回来了！",
    # The heights of the five stones, items 0 to 4; from low to high they
    # stand 4, 2, 0, 1, 3.
    2208: "7.2米",
    2209: "7.9米",
    2210: "6.7米",
    2211: "8.2米",
    2212: "6.2米",
    2213: "顺序摆错了，要再来一次吗？",
    2214: "石碑的顺序不对！",
    2215: "没唱好，要再来一次吗？",
    2216: "唱错了！",
    2217: "答错了，要再试一次吗？",
    2218: "回答错误！",
    2219: "输了，要再来一局吗？",
    2220: "战棋输了！",
}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = ["红枣", "剪纸", "腰鼓", "羊肚手巾"]
# games: the quiz's characters, the duet's mussel.
ITEM_NAMES += ["船夫", "渔娘", "河蚌"]
# place: the stones, the beads, the jar, the list, the flowers, the offerings.
ITEM_NAMES += ["石碑", "珠子", "石子", "乌鸦"]
ITEM_NAMES += ["扇子", "太阳伞", "墨镜", "防晒霜", "帽子"]
ITEM_NAMES += ["鲜花", "供果", "香烛", "黄酒"]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "HKPB")

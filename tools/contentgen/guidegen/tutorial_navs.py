"""The step lists of the tutorial scene's navs (0 and 20 to 25), in the
order the guide plays them. Each step is a dict of the fields of one guide
step; a key left out keeps that field's default (isShowNextGuide true, the
rest 0, empty or false). nodeName is a target name (0: a word step with no
target); a target step names a node that is registered while it shows.

Per-step actions the guide runs itself: nav 0 step 2 shows the think
bubbles, entries and fingers; nav 24 step 1 shows the button into the first
city, so that step waits a moment before pointing at it."""

from guidegen.navs import LEFT, RIGHT, TOP, T, W, nav

NEWSCENE_SHOW = 1300
NEWSCENE_PUBLISHER1 = 1301
NEWSCENE_PUBLISHER2 = 1302
NEWSCENE_GO_DH = 1305
NEWSCENE_ENTER = 1306

SCENE_POS, GIVER_POS, PANEL_POS = 0.3, 0.25, 0.75  # text box heights


def _panel(nav_id, name, delay, first, last):
    """A panel's two word steps: the first a moment after it opens, the
    last ending the nav."""
    return nav(nav_id, name, [W(first, PANEL_POS, delayTime=delay),
                              W(last, PANEL_POS, isShowNextGuide=False)])


NAVS = [
    nav(0, "新手场景入场", [
        W("欢迎来到旅行小镇！出发去敦煌之前，先在这里熟悉一下吧。", SCENE_POS, delayTime=0.5),
        T(NEWSCENE_PUBLISHER1, "这位是展馆的管理员，他的展品被弄乱了。", finger=RIGHT,
          pos=GIVER_POS),
        W("看，他们头上冒出了想法泡泡，说明有事想请你帮忙。", SCENE_POS, delayTime=0.6),
        T(NEWSCENE_PUBLISHER2, "这位是小飞的朋友，他正为找人发愁。", finger=LEFT,
          pos=GIVER_POS),
        # Last on the middle of the square, so both entries are in view: the
        # tutorial's camera does not pan.
        T(NEWSCENE_SHOW, "点一点他们身旁的入口就能帮忙。", pos=SCENE_POS, isHideYuan=True,
          isShowNextGuide=False),
    ]),
    _panel(20, "新手小游戏一说明", 0.4, "展品的顺序被打乱了，每块屏幕对应一个位置。",
           "先点“开始”，再先后点两件展品就能交换它们，让所有屏幕都亮起来吧！"),
    _panel(21, "新手小游戏一完成", 0.3, "干得漂亮，展品全部归位了！",
           "管理员送了你一些金币作为谢礼。"),
    _panel(22, "新手小游戏二说明", 0.4, "前面那位朋友走得飞快，小飞得跟上他。",
           "先点“开始”，每到一个路口，就按箭头选一个方向。选错了可以再选。"),
    _panel(23, "新手小游戏二完成", 0.3, "真相大白！原来他是去吃螺蛳粉了。",
           "朋友们也送了你一些金币。"),
    nav(24, "新手场景前往敦煌", [
        W("两位朋友的忙都帮完了，你已经是合格的旅行家啦！", SCENE_POS, delayTime=0.4),
        T(NEWSCENE_GO_DH, "点这里，出发去第一站敦煌吧！", touch=True, finger=TOP, pos=SCENE_POS,
          delayTime=0.4, isShowNextGuide=False),
    ]),
    nav(25, "新手场景另一个入口", [
        T(NEWSCENE_ENTER, "还有一位朋友在等你，点这里去帮帮他吧！", touch=True, finger=TOP,
          pos=SCENE_POS, delayTime=0.4, isShowNextGuide=False),
    ]),
]

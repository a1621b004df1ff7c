"""The step lists of the tutorial scene's navs (0 and 20 to 25), in the
order the guide plays them. Each step is a dict of the fields of one guide
step; a key left out keeps that field's default (isShowNextGuide true, the
rest 0, empty or false). nodeName is a target name (0: a word step with no
target); a target step names a node that is registered while it shows.

Per-step actions the guide runs itself: nav 0 step 2 shows the think
bubbles, entries and fingers; nav 24 step 1 shows the button into the first
city, so that step waits a moment before pointing at it."""

NONE = 0
NEWSCENE_SHOW = 1300
NEWSCENE_PUBLISHER1 = 1301
NEWSCENE_PUBLISHER2 = 1302
NEWSCENE_GO_DH = 1305
NEWSCENE_ENTER = 1306

LEFT, RIGHT, TOP, BUTTOM = 0, 1, 2, 3

NAVS = [
    {"navId": 0, "navName": "新手场景入场", "steps": [
        {"delayTime": 0.5, "contentStr": "欢迎来到旅行小镇！出发去敦煌之前，先在这里熟悉一下吧。",
         "newGuideContentPos": 0.3},
        {"contentStr": "这位是展馆的管理员，他的展品被弄乱了。", "newGuideContentPos": 0.25,
         "nodeName": NEWSCENE_PUBLISHER1, "fingerPos": RIGHT},
        {"delayTime": 0.6, "contentStr": "看，他们头上冒出了想法泡泡，说明有事想请你帮忙。",
         "newGuideContentPos": 0.3},
        {"contentStr": "这位是小飞的朋友，他正为找人发愁。", "newGuideContentPos": 0.25,
         "nodeName": NEWSCENE_PUBLISHER2, "fingerPos": LEFT},
        # Last on the middle of the square, so both entries are in view: the
        # tutorial's camera does not pan.
        {"contentStr": "点一点他们身旁的入口就能帮忙。", "newGuideContentPos": 0.3,
         "nodeName": NEWSCENE_SHOW, "isHideYuan": True, "isShowNextGuide": False},
    ]},
    {"navId": 20, "navName": "新手小游戏一说明", "steps": [
        {"delayTime": 0.4, "contentStr": "展品的顺序被打乱了，每块屏幕对应一个位置。",
         "newGuideContentPos": 0.75},
        {"contentStr": "先点“开始”，再先后点两件展品就能交换它们，让所有屏幕都亮起来吧！",
         "newGuideContentPos": 0.75, "isShowNextGuide": False},
    ]},
    {"navId": 21, "navName": "新手小游戏一完成", "steps": [
        {"delayTime": 0.3, "contentStr": "干得漂亮，展品全部归位了！", "newGuideContentPos": 0.75},
        {"contentStr": "管理员送了你一些金币作为谢礼。", "newGuideContentPos": 0.75,
         "isShowNextGuide": False},
    ]},
    {"navId": 22, "navName": "新手小游戏二说明", "steps": [
        {"delayTime": 0.4, "contentStr": "前面那位朋友走得飞快，小飞得跟上他。",
         "newGuideContentPos": 0.75},
        {"contentStr": "先点“开始”，每到一个路口，就按箭头选一个方向。选错了可以再选。",
         "newGuideContentPos": 0.75, "isShowNextGuide": False},
    ]},
    {"navId": 23, "navName": "新手小游戏二完成", "steps": [
        {"delayTime": 0.3, "contentStr": "真相大白！原来他是去吃螺蛳粉了。", "newGuideContentPos": 0.75},
        {"contentStr": "朋友们也送了你一些金币。", "newGuideContentPos": 0.75,
         "isShowNextGuide": False},
    ]},
    {"navId": 24, "navName": "新手场景前往敦煌", "steps": [
        {"delayTime": 0.4, "contentStr": "两位朋友的忙都帮完了，你已经是合格的旅行家啦！",
         "newGuideContentPos": 0.3},
        {"delayTime": 0.4, "contentStr": "点这里，出发去第一站敦煌吧！", "newGuideContentPos": 0.3,
         "nodeName": NEWSCENE_GO_DH, "isTouch": True, "fingerPos": TOP,
         "isShowNextGuide": False},
    ]},
    {"navId": 25, "navName": "新手场景另一个入口", "steps": [
        {"delayTime": 0.4, "contentStr": "还有一位朋友在等你，点这里去帮帮他吧！",
         "newGuideContentPos": 0.3, "nodeName": NEWSCENE_ENTER, "isTouch": True,
         "fingerPos": TOP, "isShowNextGuide": False},
    ]},
]

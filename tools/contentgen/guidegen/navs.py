"""The step lists of the navs the hall, the first city and the level screen
start (the tutorial's are in tutorial_navs.py). Each step: a word step
(W, the whole screen dark, any tap goes on) or a target step (T, a hole
over a registered target; with touch=True only a tap in the hole goes on,
and that tap also reaches what lies under it).

Where code acts at a step (nav, index), the step's index is fixed: nav 10
1, 8, 10, 11, 16, 17, 19-23; nav 11 6, 9; nav 13 8, 10-15; nav 14 1-4 and
10 (the darkening stays from there); nav 17 2; nav 2 6 (the next city's
lock becomes HALL_CHOOSE_SY). Each nav's last step is tapped before its
scene is left, so its callback runs."""

LEFT, RIGHT, TOP, BOTTOM = 0, 1, 2, 3

# Target names (GuideNavNodeName).
DH_MINER, DH_MINER_1, DH_MINER_2, DH_MINER_3 = 1000, 1001, 1002, 1003
DH_SPECIALTY = [1006, 1007, 1008, 1009, 1010, 1011, 1012]
DH_AT2, DH_AT2_CLOSE, DH_AT13, DH_AT0, DH_AT13_ITEM = 1013, 1014, 1015, 1016, 1017
DH_MINER_CLOSE_TENT, DH_SHIKU_TRIGGER_TIPS = 1022, 1024
INTRODECE_AT, INTRODECE_SUC_OK, INTRODECE_GET_AT_CLOSE = 1100, 1103, 1104
INTRODECE_SPECIALTY_RESULT_OK, INTRODECE_RETURN_HALL, INTRODECE_ALL_BOOK = 1109, 1113, 1116
HALL_WAREHOUSE, HALL_ORDER, HALL_SWITCH_CHOOSE, HALL_DH, HALL_ENTER_DH = 1200, 1201, 1206, 1207, 1208
HALL_WAREHOURSE_UP, HALL_WAREHOURSE_CLEAR = 1209, 1210
HALL_DAIGOU, HALL_ZHAOMU_BUTTON, HALL_SWITCH_ROOM = 1212, 1214, 1223
HALL_CHOOSE_SY, HALL_DELEGATION = 1224, 1226
HALL_DELEGATION_TODAYREMAININGTIMES, HALL_DELEGATION_FLASHALL = 1227, 1228
HALL_SWITCHTOTHEATER = 1230

LOW, HIGH = 0.08, 0.72  # text box heights (× the canvas height from the bottom)


def W(text, pos=LOW, **more):
    step = {"contentStr": text, "newGuideContentPos": pos}
    step.update(more)
    return step


def T(name, text, touch=False, finger=TOP, pos=LOW, **more):
    step = {"nodeName": name, "contentStr": text, "isTouch": touch, "fingerPos": finger,
            "newGuideContentPos": pos}
    step.update(more)
    return step


def nav(nav_id, name, steps):
    return {"navId": nav_id, "navName": name, "steps": steps}


HALL = [
    nav(1, "第一次进大厅", [
        W("欢迎回到旅行社！这里是经营大厅。"),
        T(HALL_ORDER, "订单员会用金币收购你带回的特产。"),
        T(HALL_WAREHOUSE, "带回的特产都存放在仓库里。"),
        T(HALL_SWITCH_CHOOSE, "点这里打开旅行地图。", touch=True, pos=HIGH),
        T(HALL_DH, "敦煌还有很多秘密，再去看看吧！", touch=True, finger=LEFT, delayTime=0.5,
          pos=HIGH),
        T(HALL_ENTER_DH, "点击出发。", touch=True, delayTime=0.5, pos=HIGH),
    ]),
    nav(2, "第二次进大厅", [
        W("欢迎回来！这次带回了不少特产。"),
        T(HALL_ORDER, "交给订单员就能换成金币。"),
        T(HALL_WAREHOUSE, "仓库满了就装不下新的特产，记得常来交货。"),
        W("完成订单还能解锁新的订单。"),
        T(HALL_SWITCH_CHOOSE, "再打开地图看看。", touch=True, pos=HIGH),
        W("这是你的旅行地图。", delayTime=0.5, pos=HIGH),
        T(HALL_CHOOSE_SY, "集齐敦煌的纪念品，就能解锁下一站三亚。", pos=HIGH),
        T(HALL_DH, "继续去敦煌吧！", touch=True, finger=LEFT, pos=HIGH),
    ]),
    nav(3, "第三次进大厅", [
        W("你已经是一名合格的旅行家了！"),
        T(HALL_DAIGOU, "代购员可以替你去城市采购特产。"),
        T(HALL_ZHAOMU_BUTTON, "招募员负责招募新员工。"),
        W("祝你旅途愉快！"),
    ]),
    nav(4, "第一次进仓库", [
        T(HALL_WAREHOURSE_UP, "仓库可以花金币升级，放下更多特产。", pos=HIGH),
        T(HALL_WAREHOURSE_CLEAR, "订单用不上的特产可以一键清理。", pos=HIGH),
    ]),
    nav(5, "代购介绍", [
        W("城市解锁以后，就能派员工去那里代购特产。", pos=HIGH),
        # The guide shows the map page here, so it points at the way to the desks.
        T(HALL_SWITCH_ROOM, "代购员在经营区，从这里过去安排代购。", pos=HIGH),
        W("代购回来的特产会直接送进仓库。", pos=HIGH),
    ]),
    nav(26, "剧场解锁", [
        W("新的剧场开放了！"),
        T(HALL_SWITCHTOTHEATER, "从这里去剧场看看。", finger=LEFT),
    ]),
    nav(27, "委托解锁", [
        W("委托功能解锁了！"),
        T(HALL_DELEGATION, "委托员会帮你接下各地的委托。"),
    ]),
    nav(28, "委托介绍", [
        T(HALL_DELEGATION_TODAYREMAININGTIMES, "每天能做的委托次数有限。", pos=HIGH),
        T(HALL_DELEGATION_FLASHALL, "不满意可以刷新全部委托。", pos=HIGH),
    ]),
    nav(29, "剧场介绍", [
        W("这里是剧场。"),
        W("在限定时间内找出所有物品，就能获得奖励。"),
    ]),
]

FIRST_CITY = [
    nav(10, "敦煌第一次", [
        W("欢迎来到敦煌！我是你的向导。"),                                     # 0
        W("双指张开可以放大场景。", isNeedShowScaleFinger=True),                # 1
        W("双指捏合可以缩小场景。", isNeedShowNarrowFinger=True),               # 2
        T(DH_MINER, "这位矿工好像遇到了麻烦。"),                                # 3
        W("咦，收到一条消息。", isNeedShowPhoneMessage=True),                   # 4
        W("帮助当地人完成心愿，就能得到纪念品。"),                              # 5
        T(INTRODECE_AT, "接下的任务会放进下面的收集栏。", pos=HIGH),            # 6
        W("先听听矿工怎么说。"),                                                # 7
        T(DH_MINER, "矿工把铜印弄丢了。", delayTime=0.5, pos=HIGH),             # 8 task given
        W("任务占用了收集栏的一个格子。"),                                      # 9
        W("这是矿工的另一顶帐篷，里面黑漆漆的。", delayTime=0.6, pos=HIGH),     # 10 tent 2 opens
        W("铜印不在这里。", pos=HIGH),                                          # 11
        T(DH_MINER_CLOSE_TENT, "先关上这顶帐篷。", touch=True, pos=HIGH),       # 12
        T(DH_MINER_1, "铜印应该在这顶帐篷里。", delayTime=0.5),                 # 13
        W("点一点帐篷就能进去。"),                                              # 14
        W("这次我带你进去。"),                                                  # 15
        W("帐篷里的东西先别乱碰。"),                                            # 16
        W("这就是帐篷里面。", delayTime=0.6, pos=HIGH),                         # 17 tent 1 opens
        T(DH_MINER_2, "铜印就在这里！", pos=HIGH),                              # 18
        T(INTRODECE_SUC_OK, "找到铜印了！点这里确认。", touch=True, delayTime=1.0,
          pos=HIGH),                                                            # 19 found
        T(DH_MINER_3, "关上帐篷，把铜印还给矿工。", touch=True, delayTime=0.5,
          pos=HIGH),                                                            # 20
        W("矿工收下了铜印，非常高兴。", delayTime=0.8),                         # 21 handed in
        W("他送给你一件纪念品！", delayTime=0.8),                               # 22 souvenir
        W("纪念品收进了图鉴，关掉窗口继续旅程吧。", pos=HIGH),                  # 23 zoom
    ]),
    nav(11, "石窟", [
        W("纪念品会收藏在图鉴里。"),
        T(INTRODECE_ALL_BOOK, "随时可以在这里翻看图鉴。", finger=LEFT, pos=HIGH),
        W("附近还有人需要帮助。"),
        T(DH_AT2, "石窟前的画师在等你。"),
        W("他想请你点亮石窟里的佛像。"),
        W("我们先看看整个敦煌。"),
        W("这就是敦煌的全貌。", delayTime=0.3),                                # 6 zoom out
        W("石窟就在这里。"),
        W("我们进去看看。"),
        T(DH_SHIKU_TRIGGER_TIPS, "在时间用完之前点亮所有佛像！", delayTime=0.6,
          pos=HIGH),                                                            # 9 grotto opens
    ]),
    nav(12, "石窟再来", [
        W("石窟的佛像还没有全部点亮，继续加油！"),
    ]),
    nav(13, "敦煌第二次", [
        W("又见面了！这次来认识一下特产。"),
        T(DH_SPECIALTY[0], "场景里藏着敦煌的特产。"),
        W("找到的特产会放进收集栏。"),
        T(INTRODECE_AT, "收集栏一共有七个格子。", pos=HIGH),
        W("收集栏装满，这次旅行就结束了。"),
        W("带回去的特产可以换成金币。"),
        W("这次我来帮你找。"),
        W("看好了！"),
        W("找到第一件！"),                                                      # 8
        W("特产飞进了收集栏。"),
        W("第二件！"),                                                          # 10
        W("第三件！"),
        W("第四件！"),
        W("第五件！"),
        W("第六件！"),
        W("最后一件！", delayTime=0.5),                                         # 15
        W("收集栏满了，领取奖励回大厅吧。", delayTime=1.0, pos=HIGH),
    ]),
    nav(14, "敦煌第三次", [
        W("第三次来敦煌，有人在等你。"),
        T(DH_AT13, "这位姑娘的丝巾被风吹走了。", delayTime=0.5, pos=HIGH),     # 1 task given
        T(DH_AT13_ITEM, "丝巾在天上飞，点它就能抓住。"),                        # 2
        T(DH_AT0, "这位乐师也有事相求，", pos=HIGH),                            # 3
        W("可收集栏的格子有限，先帮完手头的忙吧。"),                            # 4
        T(INTRODECE_AT, "每个任务都会占一个格子。", pos=HIGH),
        W("完成任务，格子就会空出来。"),
        W("敦煌的其他人也都可以帮了。"),
        W("记得把特产也找齐。"),
        W("准备好了吗？"),
        W("去抓住飞走的丝巾吧！"),                                              # 10
        W("出发！"),
    ]),
    nav(15, "看视频", [
        W("看一段视频就能获得奖励。"),
    ]),
    nav(16, "天黑了", [
        W("天色不早了。"),
        W("", isShowBlackScreen=True, isShowNextGuide=False),
    ]),
    nav(17, "丝巾找回", [
        W("丝巾都找回来了！"),
        T(DH_AT13, "姑娘要送你一件纪念品。", pos=HIGH),
        W("收好纪念品。"),                                                      # 2 zoom
    ]),
    nav(18, "继续探索", [
        W("现在所有人的任务都可以接了。"),
        W("把收集栏填满，就能结束这次旅行。"),
    ]),
    nav(19, "收集栏满", [
        W("收集栏满了！这次旅行收获满满。"),
        T(INTRODECE_SPECIALTY_RESULT_OK, "领取奖励，回大厅吧。", touch=True, delayTime=0.5,
          pos=HIGH),
    ]),
]


def navs():
    from guidegen.tutorial_navs import NAVS
    return HALL + FIRST_CITY + list(NAVS)

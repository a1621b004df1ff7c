#pragma once

// The guide's authored enums: they are written into content files by value.

// What a guide target is: a UI element (located by its rectangle) or a scene
// object (the camera moves to it).
enum class NewGuideType {
    UiGuide = 0,
    TouchGuide = 1,
};

// The side on which the finger points at a target.
enum class NewGuideFingerPos {
    Left = 0,
    Right = 1,
    Top = 2,
    Buttom = 3,
};

// The names guide targets register under. Below 1000 a node never registers
// by itself, so such a name is never found by a step.
enum class GuideNavNodeName {
    None = 0,
    // first city
    DH_MINER = 1000,
    DH_MINER_1 = 1001,
    DH_MINER_2 = 1002,
    DH_MINER_3 = 1003,
    DH_MINER_4 = 1004,
    DH_SPECIALTY_1 = 1006,
    DH_SPECIALTY_2 = 1007,
    DH_SPECIALTY_3 = 1008,
    DH_SPECIALTY_4 = 1009,
    DH_SPECIALTY_5 = 1010,
    DH_SPECIALTY_6 = 1011,
    DH_SPECIALTY_7 = 1012,
    DH_AT2 = 1013,
    DH_AT2_CLOSE = 1014,
    DH_AT13 = 1015,
    DH_AT0 = 1016,
    DH_AT13_ITEM = 1017,
    DH_SPECIALTY_8 = 1018,
    DH_SPECIALTY_9 = 1019,
    SCENE_SPECIAL_TIPS = 1020,
    DH_MINER_CHAT = 1021,
    DH_MINER_CLOSE_TENT = 1022,
    DH_MINER_TIPS_TXT = 1023,
    DH_SHIKU_TRIGGER_TIPS = 1024,
    DH_SJ_CHAT = 1025,
    DH_FTPP_CHAT = 1026,
    // the level screen
    Introdece_AT = 1100,
    Introdece_AT_HELP = 1101,
    Introdece_TIPS_CLOSE = 1102,
    Introdece_SUC_OK = 1103,
    Introdece_GET_AT_CLOSE = 1104,
    Introdece_OPEN_PROP = 1105,
    Introdece_SPECIALTY_TIPS = 1106,
    Introdece_SPECIALTY_ALL_TIPS = 1107,
    Introdece_SPECIALTY_NUM = 1108,
    Introdece_SPECIALTY_RESULT_OK = 1109,
    Introdece_BOOK_ITEM2 = 1110,
    Introdece_BOOK_TRIGGER_TIPS = 1111,
    Introdece_BOOK_CLOSE = 1112,
    Introdece_RETURN_HALL = 1113,
    Introdece_TC_SOUINFO_CONTENT = 1114,
    Introdece_SPECIALTY_BAR_ITEM_NUM = 1115,
    Introdece_ALL_BOOK = 1116,
    // the hall
    HALL_WAREHOUSE = 1200,
    HALL_ORDER = 1201,
    HALL_ORDER_GO = 1202,
    HALL_ORDER_ALLSUBMIT = 1203,
    HALL_ORDER_DOUBLEGET = 1204,
    HALL_ORDER_CLOSE = 1205,
    HALL_SWITCH_CHOOSE = 1206,
    HALL_DH = 1207,
    HALL_ENTER_DH = 1208,
    HALL_WAREHOURSE_UP = 1209,
    HALL_WAREHOURSE_CLEAR = 1210,
    GETTIPSWINDOW_OK = 1211,
    HALL_DAIGOU = 1212,
    HALL_DAIGOU_BUTTON = 1213,
    HALL_ZHAOMU_BUTTON = 1214,
    HALL_MIANSHI_BUTTON = 1215,
    HALL_CONTINUE_WORK = 1216,
    HALL_ARRANGE = 1217,
    HALL_ALL_STAFF = 1218,
    HALL_ONEKEY_ARRANGE = 1219,
    HALL_DAIGOU_OK = 1220,
    LEVEL_BOX_GET = 1221,
    BOX_GET_OK = 1222,
    HALL_SWITCH_ROOM = 1223,
    HALL_CHOOSE_SY = 1224,
    HALL_ORDER_DETAILS = 1225,
    HALL_DELEGATION = 1226,
    HALL_DELEGATION_TODAYREMAININGTIMES = 1227,
    HALL_DELEGATION_FLASHALL = 1228,
    HALL_THEATERTC_OK = 1229,
    HALL_SWITCHTOTHEATER = 1230,
    HALL_CLICK_FIRSTTHEATER = 1231,
    HALL_DELEGATIONTIPSWINDOW_OK = 1232,
    // the tutorial scene
    NEWSCENE_SHOW = 1300,
    NEWSCENE_PUBLISHER1 = 1301,
    NEWSCENE_PUBLISHER2 = 1302,
    NEWSCENE_GO_DH = 1305,
    NEWSCENE_ENTER = 1306,
};

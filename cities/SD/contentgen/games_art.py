"""The pictures of Shandong's games: the openers in the scene and every
panel's parts (boxes, dial, maze, buckets, platforms)."""
import placeholders as ph

P = ph.Picture

CHEST = "SD_XiangZi"
DIAL_STAND = "SD_ZhuanPanTai"
MAZE_GATE = "SD_MiGongMen"
BUCKETS = "SD_ShuiTong"
STAGE = "SD_PingTai"
JADE_BOX = "SD_YuHe"
BOXES = [f"SD_Xiang_{k}" for k in range(5)]
FRAME = "SD_KuangXuan"
DIAL = "SD_ZhuanPan"
NEEDLE = "SD_JianTou"
LIGHT_OFF = "SD_DengAn"
LIGHT_ON = "SD_DengLiang"
TURN_LEFT = "SD_ZuoZhuan"
TURN_RIGHT = "SD_YouZhuan"
TREASURE = "SD_BaoHe"
CELL = "SD_GeZi"
WALL = "SD_Qiang"
MARKER = "SD_QiZi"
GOAL = "SD_ChuKou"
BUCKET = [f"SD_Tong_{k}" for k in range(3)]
LEVEL = "SD_ShuiWei"
STREAM = "SD_ShuiLiu"
PLATFORM = "SD_Di"
RUNNER = "SD_XiaoRen"
BOMB = "SD_ZhaDan"
BOMB_HIT = "SD_ZhaDanBao"
AREA = "SD_TianKong"
HOLD_LEFT = "SD_XiangZuo"
HOLD_RIGHT = "SD_XiangYou"

_BUCKET_SIZES = [(120, 219), (100, 110), (100, 131)]


def pictures(localization):
    del localization
    out = [
        P("prop", CHEST, "木箱", (110, 100), shape="box", colour=(160, 110, 60)),
        P("prop", DIAL_STAND, "转盘", (110, 110), shape="wheel", colour=(190, 150, 70)),
        P("prop", MAZE_GATE, "迷宫", (120, 120), shape="arch", colour=(110, 140, 90)),
        P("prop", BUCKETS, "水桶", (110, 100), shape="box", colour=(90, 130, 180)),
        P("prop", STAGE, "平台", (120, 100), shape="tower", colour=(150, 90, 120)),
        P("prop", JADE_BOX, "玉盒", (70, 60), shape="box", colour=(80, 170, 130)),
        P("ring", FRAME, None, (110, 110)),
        P("disc", DIAL, None, (320, 320), colour=(230, 215, 180)),
        P("plain", NEEDLE, None, (16, 140)),
        P("disc", LIGHT_OFF, None, (40, 40), colour=(120, 110, 100)),
        P("disc", LIGHT_ON, None, (40, 40), colour=(250, 210, 40)),
        P("label", TURN_LEFT, "左转", (120, 80), colour=(90, 150, 200)),
        P("label", TURN_RIGHT, "右转", (120, 80), colour=(90, 150, 200)),
        P("prop", TREASURE, "宝盒", (120, 100), shape="box", colour=(200, 150, 40)),
        P("plain", CELL, None, (38, 39)),
        P("plain", WALL, None, (10, 10)),
        P("disc", MARKER, None, (28, 28), colour=(214, 48, 49)),
        P("label", GOAL, "出口", (34, 34), colour=(30, 150, 70)),
        P("disc", LEVEL, None, (30, 8), colour=(214, 48, 49)),
        P("plain", STREAM, None, (14, 90)),
        P("label", PLATFORM, None, (220, 40), colour=(150, 110, 70)),
        P("label", RUNNER, "人", (50, 100), colour=(30, 90, 200)),
        P("label", BOMB, "炸弹", (40, 40), colour=(60, 60, 60)),
        P("label", BOMB_HIT, "爆", (40, 40), colour=(240, 90, 30)),
        P("panel", AREA, None, (100, 100), colour=(200, 225, 245)),
        P("label", HOLD_LEFT, "向左", (120, 90), colour=(90, 150, 200)),
        P("label", HOLD_RIGHT, "向右", (120, 90), colour=(90, 150, 200)),
    ]
    out += [P("label", key, str(k + 1), (100, 100), colour=(200, 150, 90))
            for k, key in enumerate(BOXES)]
    out += [P("prop", key, f"{(10, 5, 6)[k]}升", size, shape="box", colour=(90, 140, 200))
            for k, (key, size) in enumerate(zip(BUCKET, _BUCKET_SIZES))]
    return out

"""The pictures of Qinghai's desert (desert.py): the sandstorm, the solved
figures' plinth, the figures' eight directions, the six door models' digits
and colour marks, the lock and the open door."""
import placeholders as ph

STORM = "QH_ShaBao"
PLINTH = "QH_ShiTai"
DIRECTIONS = [f"QH_FangXiang_{n}" for n in range(1, 9)]
DIRECTION_ARROWS = ["上", "右上", "右", "右下", "下", "左下", "左", "左上"]
DIGITS = [f"QH_ShuZi_{d}" for d in range(10)]
COLOUR_RGB = [(220, 60, 50), (240, 200, 40), (70, 180, 80), (60, 110, 220), (160, 80, 200),
              (120, 120, 120)]
COLOUR_NAMES = ["红", "黄", "绿", "蓝", "紫", "灰"]
COLOURS = [f"QH_YanSe_{c}" for c in range(6)]
MODEL = "QH_MoXing"
LOCK = "QH_MiMaSuo"
DOOR_OPEN = "QH_MenKai"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("shade", STORM, None, (400, 300), colour=(210, 170, 110)),
           P("prop", PLINTH, "石台", (120, 60), shape="box", colour=(170, 150, 120)),
           P("prop", MODEL, None, (80, 100), shape="box", colour=(190, 180, 160)),
           P("prop", LOCK, "锁", (100, 120), shape="box", colour=(140, 110, 80)),
           P("prop", DOOR_OPEN, "门开了", (120, 160), shape="arch", colour=(200, 170, 90))]
    out += [P("label", key, arrow, (80, 80), colour=(230, 215, 185))
            for key, arrow in zip(DIRECTIONS, DIRECTION_ARROWS)]
    out += [P("label", key, str(d), (50, 50), colour=(250, 245, 230)) for d, key in enumerate(DIGITS)]
    out += [P("disc", key, None, (30, 30), colour=rgb) for key, rgb in zip(COLOURS, COLOUR_RGB)]
    return out

"""The pictures of Qinghai's station (station.py): the signal machine, its
pointer and bubbles, the hint bubbles, the keypads' keys, digits and frames,
the gas bar and button, the counterparts of wood and stones, the equipment
site (car, hook, handle, bubbles, eight pieces of equipment) and the
experiments' sides."""
import placeholders as ph

MACHINE = "QH_XinHaoJi"
POINTER = "QH_ZhiZhen"
MACHINE_BUBBLE = "QH_JiQiPaoPao"
HINT_BUBBLE = "QH_PaoPao"
KEY_DIGITS = [f"QH_AnJian_{d}" for d in range(10)]
KEY_CLEAR, KEY_DELETE = "QH_AnJian_QingKong", "QH_AnJian_ShanChu"
SLOT = "QH_ShuRuKuang"
SLOT_FRAME = "QH_XuanZhongKuang"
TYPED = [f"QH_ShuRu_{d}" for d in range(10)]
BAR_BACK, BAR_FILL = "QH_YouLiangDi", "QH_YouLiang"
GAS = ["QH_YouMen", "QH_YouMen_An"]
FIRE, WALL = "QH_HuoDui", "QH_ShiDui"
SITE = "QH_KaoGu"
CAR, HOOK = "QH_DiaoChe", "QH_DiaoGou"
HANDLE, HANDLE_DOWN = "QH_ShouBing", "QH_ShouBing_An"
CHOICE_BUBBLE = "QH_XuanZePaoPao"
EQUIP_NAMES = ["绳子", "铁链", "长钩", "短钩", "大网", "小网", "钢爪", "木铲"]
EQUIP = [f"QH_ZhuangBei_{k}" for k in range(8)]
BENCH = "QH_ShiYanTai"
ICE, WATER = "QH_Bing", "QH_Shui"
TEMPERATURES = [f"QH_WenDu_{k}" for k in range(3)]
FLOWERS = ["QH_HuaKai", "QH_HuaXie"]
SEED = "QH_ZhongZi"
CHOICES = ["QH_XuanXiang_0", "QH_XuanXiang_1"]


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("prop", MACHINE, "信号机", (120, 120), shape="box", colour=(110, 120, 140)),
           P("label", POINTER, "▲", (20, 90), colour=(200, 60, 50)),
           P("label", MACHINE_BUBBLE, "滴滴", (120, 80), colour=(250, 250, 240)),
           P("label", HINT_BUBBLE, "密码", (90, 70), colour=(200, 230, 250)),
           P("label", KEY_CLEAR, "清空", (90, 70), colour=(230, 200, 160)),
           P("label", KEY_DELETE, "删除", (90, 70), colour=(230, 200, 160)),
           P("plain", SLOT, None, (70, 80)),
           P("ring", SLOT_FRAME, None, (80, 90)),
           P("plain", BAR_BACK, None, (400, 40)),
           P("disc", BAR_FILL, None, (400, 40), colour=(240, 170, 40)),
           P("label", GAS[0], "油门", (160, 160), colour=(90, 170, 90)),
           P("label", GAS[1], "油门", (160, 160), colour=(60, 120, 60)),
           P("prop", FIRE, "火堆", (90, 90), shape="tent", colour=(220, 110, 40)),
           P("prop", WALL, "石堆", (90, 90), shape="wall", colour=(150, 150, 150)),
           P("prop", SITE, "考古现场", (110, 110), shape="hole", colour=(150, 120, 80)),
           P("prop", CAR, "吊车", (120, 80), shape="box", colour=(230, 180, 60)),
           P("label", HOOK, "钩", (50, 70), colour=(120, 120, 130)),
           P("label", HANDLE, "手柄", (90, 110), colour=(200, 80, 60)),
           P("label", HANDLE_DOWN, "手柄", (90, 110), colour=(140, 60, 50)),
           P("label", CHOICE_BUBBLE, None, (130, 130), colour=(250, 250, 240)),
           P("prop", BENCH, "实验台", (110, 90), shape="box", colour=(200, 200, 210)),
           P("label", ICE, "冰", (120, 120), colour=(200, 230, 250)),
           P("label", WATER, "水", (120, 120), colour=(80, 150, 230)),
           P("label", SEED, "种子", (120, 120), colour=(170, 140, 90)),
           P("label", FLOWERS[0], "花开", (120, 120), colour=(240, 150, 180)),
           P("label", FLOWERS[1], "花谢", (120, 120), colour=(150, 120, 110)),
           P("label", CHOICES[0], "选项一", (150, 70), colour=(240, 220, 170)),
           P("label", CHOICES[1], "选项二", (150, 70), colour=(240, 220, 170))]
    out += [P("label", key, str(d), (90, 70), colour=(245, 235, 205)) for d, key in enumerate(KEY_DIGITS)]
    out += [P("label", key, str(d), (60, 70), colour=(255, 255, 255)) for d, key in enumerate(TYPED)]
    out += [P("label", key, f"{10 + 10 * k}℃", (120, 120), colour=(250, 200 - 50 * k, 150 - 50 * k))
            for k, key in enumerate(TEMPERATURES)]
    out += [P("label", key, n, (90, 90), colour=(220, 210, 190)) for key, n in zip(EQUIP, EQUIP_NAMES)]
    return out

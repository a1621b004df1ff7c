"""Sanya's tasks that play out in the scene: the race bet (slot 0), the two
dialogues (2, 3), the plain finds (5, 9, 10, 12), the tiger reunion (6), the
flying creature (7), the sand castle (8), the mounds (11), the balloons
(13), the awning over a kite, and the passers-by.

Tap targets, by object name (all scene roots unless noted):
  giver_<slot>/main/content            the givers
  item_<slot>_<i>/main/content         task items (racers, figures, balloons, finds)
  mound_<i>/顶/content                  the mounds of slot 11
  SY_HaiOu/souvenir_7/main/content     the creature's souvenir while it perches
  SY_ZheYangPeng/main/content          the awning (over item_12_0)
"""
import citylayout

from . import art
from ._layout import LAYOUT

_v = citylayout._v
GAME = "Game"


def _task(ctx, slot, type_, fields, children=None):
    node = {"name": f"task_{slot}",
            "components": [{"type": type_, "id": ctx.id(f"task_{slot}"), "fields": fields}]}
    if children:
        node["children"] = children
    return node


def _sprite(ctx, name, sprite, pos, order=11, active=True, scale=None):
    return citylayout.sprite_node(ctx, name, name, sprite, (1, 1, 1, 1), pos, order, active, scale)


def _content_sprite_id(node, cid):
    """Gives the SpriteRenderer of node's main/content the id `cid`."""
    content = node["children"][0]["children"][0]
    content["components"][0]["id"] = cid
    return node


def race(ctx):
    """Slot 0: three dragon boats race to the finish line; the giver's look
    fades while the race is offered."""
    starts = [_v(-14, 3), _v(-14, 4.3), _v(-14, 5.6)]
    names = ["红龙舟", "蓝龙舟", "黄龙舟"]
    out = [LAYOUT.giver(ctx, 0, _v(-15, -5.5))]
    out += [LAYOUT.item(ctx, 0, i, p, n) for i, (p, n) in enumerate(zip(starts, names))]
    targets = [citylayout.point(ctx, f"race_target_{i}", _v(-6, p[1])) for i, p in enumerate(starts)]
    sprays = [_sprite(ctx, f"race_spray_{i}", art.SPRAY, (p[0] - 0.8, p[1]), active=False)
              for i, p in enumerate(starts)]
    out.append({"name": "SY_Race", "children": targets + sprays + [
        _sprite(ctx, "race_line", art.LINE, (-5.4, 4.3), order=9, scale=(0.6, 1.2)),
        _sprite(ctx, "race_dragon", art.DRAGON, (-10, 2.0), active=False)]})
    out.append(LAYOUT.souvenir(ctx, 0, _v(-15, -5.5)))
    out.append(_task(ctx, 0, "AT_Task_0_SJJB_SY", {
        "achievementID": 0, "taskName": "龙舟赛", "finishTime": 180, "addTime": 180,
        "ATelements": [ctx.ref(f"item_0_{i}") for i in range(3)],
        "finishElement": ctx.ref("souvenir_0"), "triggerEle": ctx.ref("giver_0"),
        "trans_Target": [ctx.ref(f"race_target_{i}") for i in range(3)],
        "obj_Xian": ctx.ref("race_line"), "obj_Dragon": ctx.ref("race_dragon"),
        "obj_Shuihua": [ctx.ref(f"race_spray_{i}") for i in range(3)]}))
    return out


def _giver_task(ctx, slot, type_, name, pos, extra=None, giver=None):
    fields = {"achievementID": slot, "taskName": name, "finishTime": 180, "addTime": 180,
              "ATelements": [], "finishElement": ctx.ref(f"souvenir_{slot}"),
              "triggerEle": ctx.ref(f"giver_{slot}")}
    fields.update(extra or {})
    return [giver or LAYOUT.giver(ctx, slot, pos), LAYOUT.souvenir(ctx, slot, pos),
            _task(ctx, slot, type_, fields)]


def dialogues(ctx):
    """Slot 2, the sunbather (her look sleeps from the second tap to the
    tenth), and slot 3, the exchange with the second character beside."""
    sun = _content_sprite_id(LAYOUT.giver(ctx, 2, _v(-11, -5.5)), ctx.id("giver_2/sprite"))
    out = _giver_task(ctx, 2, "AT_Task_2_ZZXL_SY", "晒太阳", _v(-11, -5.5), {
        "sp_Nvren": ctx.ref("giver_2/sprite"), "sprite_Normal": art.giver(2),
        "sprite_Sleep": art.SLEEP}, giver=sun)
    second = _sprite(ctx, "SY_Amei", art.SECOND, (-5.8, -5.5), scale=(1, 1.6))
    second["children"] = [citylayout.point(ctx, "amei_chatPos", _v(0, 0.6))]
    out.append(second)
    out += _giver_task(ctx, 3, "AT_Task_3_HDSC_SY", "对暗号", _v(-7.2, -5.5),
                       {"trans_chatPosNv": ctx.ref("amei_chatPos")})
    return out


def finds(ctx):
    """The plain finds, the tiger reunion and the sand castle."""
    out = []
    out += LAYOUT.issue_task(ctx, 5, "海螺", [("海螺", _v(-9, -3.5)), ("海螺", _v(6, 5.5))],
                             _v(1, -5.5))
    out += LAYOUT.issue_task(ctx, 9, "渔网", [("渔网", _v(16, -4.5)), ("渔网", _v(-2, -3.5)),
                                            ("渔网", _v(14, 4.5))], _v(13, -5.5))
    out += LAYOUT.issue_task(ctx, 10, "太阳镜", [("太阳镜", _v(-11.5, -2.5)),
                                              ("太阳镜", _v(2, 4.5))], _v(-9, 0.5))
    out += LAYOUT.issue_task(ctx, 12, "风筝", [("风筝", _v(5, 3)), ("风筝", _v(9.5, 2.5)),
                                            ("风筝", _v(12, 5.5))], _v(7, 0.5))
    # Item 0 left of and below item 1: each step closes a fifth of the gap.
    out += LAYOUT.issue_task(ctx, 6, "团聚", [("虎妈妈", _v(3, -3)), ("小老虎", _v(8, -2))],
                             _v(5, -5.5), type_="AT_Task_16Tigger_SY")
    out.append(_sprite(ctx, "SY_Shovel", art.SHOVEL, (10.2, -6.6), order=9, scale=(0.6, 0.6)))
    out += LAYOUT.issue_task(ctx, 8, "沙堡", [("小桶", _v(11, -3.5)), ("小桶", _v(16, -1.5))],
                             _v(9, -5.5), type_="AT_Task_8Castle_SY",
                             extra={"trans_chanziPos": ctx.ref("SY_Shovel")})
    return out


def awning(ctx):
    """The awning over the first kite: a tap fades it away."""
    node = citylayout.world_element(
        ctx, "awning", "SY_ZheYangPeng", art.AWNING, (5, 3), (2, 1),
        {"type": "AT_Task_14_ShadePeng", "id": ctx.id("awning"),
         "fields": {"elemnt_chepeng": ctx.ref("awning/content")}})
    content = node["children"][0]["children"][0]
    content["components"][0]["fields"]["sortingOrder"] = 15
    content["components"][2]["fields"] = {
        "clickEvent": [{"target": ctx.ref("awning"), "method": "Z_ClickChePeng"}]}
    return [node]


def creature(ctx):
    """Slot 7: a gull crosses the sky, perching 6 s in the middle; on half its
    flights it carries the souvenir."""
    points = [citylayout.point(ctx, n, p) for n, p in
              (("haiou_start", _v(-18, 7.5, -1)), ("haiou_stay", _v(2, 7, -1)),
               ("haiou_end", _v(18, 7.5, -1)))]
    sou = LAYOUT.souvenir(ctx, 7, _v(0, -0.9))
    bird = {"name": "SY_HaiOu", "id": ctx.id("haiou"), "position": _v(-18, 7.5, -1), "children": [
        _sprite(ctx, "haiou_perch", art.BIRD, (0, 0), order=30, active=False),
        _sprite(ctx, "haiou_fly", art.BIRD_FLY, (0, 0), order=30, scale=(1.4, 0.8)),
        _sprite(ctx, "haiou_decoy_0", art.DECOYS[0], (0, -0.9), order=31, active=False,
                scale=(0.7, 0.7)),
        _sprite(ctx, "haiou_decoy_1", art.DECOYS[1], (0, -0.9), order=31, active=False,
                scale=(0.7, 0.7)),
        sou]}
    task = _task(ctx, 7, "AT_Task_7DPL_SY", {
        "achievementID": 7, "taskName": "飞鸟", "finishTime": 180, "addTime": 180,
        "ATelements": [], "finishElement": ctx.ref("souvenir_7"),
        "startPos": ctx.ref("haiou_start"), "stayPos": ctx.ref("haiou_stay"),
        "endPos": ctx.ref("haiou_end"), "amature": ctx.ref("haiou"),
        "niao": ctx.ref("haiou_perch"), "dragon": ctx.ref("haiou_fly"),
        "obj_item": [ctx.ref("haiou_decoy_0"), ctx.ref("haiou_decoy_1")]})
    return [{"name": "SY_HaiOu_Path", "children": points}, bird, task]


def mounds(ctx):
    """Slot 11: three sand mounds; the bone lies under one of them."""
    out = []
    for i, x in enumerate((-4, -2, 0)):
        top = {"name": "顶", "children": [citylayout.content(art.MOUND, (1.2, 0.8), order=12)]}
        out.append({"name": f"mound_{i}", "id": ctx.id(f"mound_{i}#node"),
                    "position": _v(x, 2.5 + (0.4 if i == 1 else 0)),
                    "components": [{"type": "AT_Task_11_TuDui_SY", "id": ctx.id(f"mound_{i}")}],
                    "children": [top]})
    out.append(LAYOUT.item(ctx, 11, 0, _v(-2, 2.5), "骨头"))
    out.append(citylayout.point(ctx, "bone_target", _v(2, -0.5)))
    # The giver stands aside: its bubble would cover the mounds.
    out += _giver_task(ctx, 11, "AT_Task_11BangZiGu_SY", "挖骨头", _v(2.5, 0.5), {
        "tudui": [ctx.ref(f"mound_{i}") for i in range(3)], "gutouItem": ctx.ref("item_11_0"),
        "trans_GuTouTarget": ctx.ref("bone_target")})
    return out


def balloons(ctx):
    """Slot 13: six balloons released in their colour order; each shows a
    golden pattern above it."""
    names = ["红气球", "橙气球", "黄气球", "绿气球", "蓝气球", "紫气球"]
    patterns = [citylayout.world_element(ctx, f"pattern_{i}", f"SY_JinWen_{i}", art.PATTERN,
                                         (10.5 + i, 3.8), (0.8, 0.8), color=(1, 1, 1, 0))
                for i in range(6)]
    out = [{"name": "SY_JinWen", "children": patterns}]
    out += LAYOUT.issue_task(ctx, 13, "放气球", [(n, _v(10.5 + i, 1.8)) for i, n in enumerate(names)],
                             _v(15.3, 0.3), type_="AT_Task_13YuJingPing_SY",
                             extra={"elemnt_jinwen": [ctx.ref(f"pattern_{i}/content")
                                                      for i in range(6)]})
    return out


PASSERBY = [(1, _v(-15.3, -1)), (2, _v(-12.5, 6.2)), (3, _v(-0.5, -2)), (4, _v(4, 6.3)),
            (5, _v(8.5, -0.8)), (6, _v(15.3, 3)), (7, _v(-10, -6)), (8, _v(6, -6))]


def nodes(ctx):
    return (race(ctx) + dialogues(ctx) + finds(ctx) + awning(ctx) + creature(ctx) + mounds(ctx)
            + balloons(ctx) + LAYOUT.passersby(ctx, PASSERBY))


def panel_nodes(ctx):
    return []

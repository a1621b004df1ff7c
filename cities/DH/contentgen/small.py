"""The first city's small tasks: the sachet giver (slot 4), the bird (slot 5),
three plain find tasks (slots 7, 9, 11), the geckos on the wall (slot 14),
and the passers-by who only chat (their lines are the city's chat table,
element ids 1 to 12).

Tap targets, by object name (all scene roots unless noted):
  giver_4, giver_7, giver_9, giver_11       the givers (main/content)
  item_<slot>_<i>                            their items (main/content)
  souvenir_<slot>                            souvenirs (main/content)
  DH_QingLuan/content                        the bird, while it flies
  DH_BiHu/bihuL/content, DH_BiHu/bihuR/content   the geckos (4 taps each)
"""
import citylayout

from . import art
from ._layout import LAYOUT

GAME = "Game"
_v = citylayout._v
point = citylayout.point
marks, giver, item, souvenir, issue_task = (LAYOUT.marks, LAYOUT.giver, LAYOUT.item,
                                            LAYOUT.souvenir, LAYOUT.issue_task)


def bird(ctx):
    """Slot 5: the bird crosses from the left edge to the right, high up."""
    path = [_v(-16, 5, -1), _v(-8, 6.5, -1), _v(0, 5.5, -1), _v(8, 6.5, -1), _v(16, 5, -1)]
    points = [point(ctx, f"DH_QingLuan_p{i}", p) for i, p in enumerate(path)]
    bird_node = {
        "name": "DH_QingLuan", "id": ctx.id("DH_QingLuan"), "position": path[0],
        "components": [{"type": "SpriteRenderer", "fields": {
            "sprite": art.BIRD, "sortingLayerName": GAME, "sortingOrder": 30}}],
        "scale": [1.4, 0.8, 1],
        "children": [{"name": "content", "components": [
            {"type": "BoxCollider2D", "fields": {"size": [1.4, 1.2]}},
            {"type": "ElementContent", "id": ctx.id("DH_QingLuan/content")}]}]}
    task = {"name": "task_5", "components": [{"type": "AT_TaskBase_QL_DH", "id": ctx.id("task_5"), "fields": {
        "achievementID": 5, "taskName": "青鸾", "finishTime": 180, "addTime": 180,
        "ATelements": [], "finishElement": ctx.ref("souvenir_5"),
        "qingluan": ctx.ref("DH_QingLuan"), "flyPathPos": [ctx.ref(p["name"]) for p in points],
        "_eleContent": ctx.ref("DH_QingLuan/content"), "aTBaseMananger": ctx.ref("atMgr")}}]}
    path_root = {"name": "DH_QingLuan_Path", "children": points}
    return [path_root, bird_node, souvenir(ctx, 5, _v(0, 5.5)), task]


def geckos(ctx):
    """Slot 14: two geckos climb a wall to the hole between them."""
    wall = _v(10, -3.5)

    def gecko(side, start):
        name = "bihu" + side
        return {"name": name, "id": ctx.id(name), "position": start,
                "scale": [0.5, 0.8, 1],
                "components": [
                    {"type": "SpriteRenderer", "fields": {
                        "sprite": art.GECKO, "sortingLayerName": GAME, "sortingOrder": 14}},
                    {"type": "ArmaturePlayer", "id": ctx.id(name + "#anim"), "fields": {
                        "animations": {"animations": [
                            {"name": "newAnimation", "duration": 0.5, "repeatCount": 1}]}}}],
                "children": [{"name": "content", "components": [
                    {"type": "BoxCollider2D", "fields": {"size": [1.6, 1.2]}},
                    {"type": "ElementContent", "id": ctx.id(name + "/content")}]}]}

    # Local to the wall: each gecko climbs three stops towards the hole.
    left = [_v(-1.2, 0.8), _v(-0.9, 1.6), _v(-0.5, 2.4)]
    right = [_v(1.2, 0.8), _v(0.9, 1.6), _v(0.5, 2.4)]
    stops = ([point(ctx, f"pathL_{i}", p) for i, p in enumerate(left)] +
             [point(ctx, f"pathR_{i}", p) for i, p in enumerate(right)])
    group = {"name": "DH_BiHu", "position": wall, "children": [
        {"name": "qiang", "scale": [4, 4, 1], "position": _v(0, 1.2), "components": [
            {"type": "SpriteRenderer", "fields": {
                "sprite": art.WALL, "sortingLayerName": GAME, "sortingOrder": 5}}]},
        {"name": "dongkou", "id": ctx.id("dongkou"), "position": _v(0, 2.9), "scale": [0.8, 0.8, 1],
         "components": [{"type": "SpriteRenderer", "fields": {
             "sprite": art.HOLE, "sortingLayerName": GAME, "sortingOrder": 13}}]},
        gecko("L", _v(-1.5, 0)), gecko("R", _v(1.5, 0)),
        {"name": "path", "children": stops}]}
    task = {"name": "task_14", "components": [{"type": "AT_TaskBase_DFZ_DH", "id": ctx.id("task_14"), "fields": {
        "achievementID": 14, "taskName": "壁虎", "finishTime": 180, "addTime": 180,
        "ATelements": [], "finishElement": ctx.ref("souvenir_14"),
        "_eleContents": [ctx.ref("bihuL/content"), ctx.ref("bihuR/content")],
        "pathL": [ctx.ref(f"pathL_{i}") for i in range(3)],
        "pathR": [ctx.ref(f"pathR_{i}") for i in range(3)],
        "bihuL": ctx.ref("bihuL"), "bihuR": ctx.ref("bihuR"), "dongkou": ctx.ref("dongkou"),
        "armatures": [ctx.ref("bihuL#anim"), ctx.ref("bihuR#anim")]}}]}
    sou = souvenir(ctx, 14, [wall[0], wall[1] + 2.9, 0], "AT_CollectElement_DFZ_DH")
    return [group, sou, task]


# Passers-by: (element id, position). Their lines are the city's chat table; the
# layer's name is where a delegation's find mode takes its targets from.
PASSERBY = [
    (1, _v(-17.5, 1)), (2, _v(-11.5, -3)), (3, _v(-8, 4.5)), (4, _v(-2.5, 3)), (5, _v(0.5, -4)),
    (6, _v(3.5, 4)), (7, _v(8.5, 4.5)), (8, _v(13, 2.5)), (9, _v(16.5, 4.5)), (10, _v(4, -3)),
    (11, _v(-5.5, 6)), (12, _v(-14.5, 5)),
]


def nodes(ctx):
    out = []
    out += issue_task(ctx, 4, "香囊", [("艾草", _v(-12.5, 3.5)), ("丁香", _v(-3.5, 5)),
                                      ("彩线", _v(3, -5.5))], _v(-10, -5),
                      type_="AT_IssueTask_QYXB_DH")
    out += issue_task(ctx, 7, "驼铃", [("驼铃", _v(-16, 3)), ("驼铃", _v(10.5, 5.5))], _v(-3, -5.5))
    out += issue_task(ctx, 9, "经卷", [("经卷", _v(-10.5, 1)), ("经卷", _v(0.5, 5.5)),
                                      ("经卷", _v(16, 2))], _v(2, 0.5))
    out += issue_task(ctx, 11, "水葫芦", [("水葫芦", _v(-1, 1.5)), ("水葫芦", _v(16.5, -1.5))],
                      _v(11.5, 1.5))
    out += bird(ctx)
    out += geckos(ctx)
    out += LAYOUT.passersby(ctx, PASSERBY)
    return out


def panel_nodes(ctx):
    return []


def audio_source_fields():
    """Fields of the level's AudioDataSource_DH (on the level manager's node)."""
    return {"clip_bg": "BGM_DH", "Audio_QingLuan_DH": "Audio_QingLuan_DH"}

"""The level choice window: the city's name, its 8 special products and 15
souvenirs as cells, the detail cards of both (the level's cards, re-typed
for the hall), the foot line, the enter button and the warehouse warning."""
import json
import os

import scenegen
from guidegen.targets import with_target

from . import windows
from .ui import (INK, WHITE, button, comp, image, label, mask, node, rect, text)

SPECIALS, SOUVENIRS = 8, 15
CELL = (96, 120)
WAREHOUSE_THRESHOLD = 5
FRAME = [0.93, 0.86, 0.72, 1]
GOT = [0.3, 0.65, 0.35, 1]
WARNING_TEXT = "仓库快满了，旅行中收集的特产可能放不下哦！是否继续出发？"
# The level's cards are authored by hand; the hall's are made from them.
LEVEL_CARDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                           "content", "resources", "LevelCommonRes")


def _cell(kind, i, framed, ctx):
    """A collectible cell: picture ("target", in "kuangdi" for souvenirs),
    the taken badge, the button over it and the title."""
    target = node("target", [rect((0, 12), (80, 80)), image()])
    picture = node("kuangdi", [rect((0, 12), (88, 88)), image(FRAME)], [target]) if framed \
        else target
    return node(f"{kind}_{i}", [rect((0, 0), CELL), comp(kind, ctx.id(f"{kind}{i}"))], [
        picture,
        node("AlreadyGot", [rect((30, 44), (28, 28)), image(GOT)]),
        node("btn", [rect((0, 0), CELL), image([1, 1, 1, 0], raycast=True), comp("Button")]),
        node("txt_title", [rect((0, -46), (CELL[0] + 10, 26)), text("", 18, INK)])])


def _grid(name, pos, columns, cells):
    return node(name, [rect(pos, (columns * (CELL[0] + 8), 0)),
                       comp("GridLayout", cellSize=list(CELL), spacing=[8, 8], constraint=1,
                            constraintCount=columns, childAlignment=1),
                       comp("SizeFitter", fitWidth=False, fitHeight=True)], cells)


def _remap(value, offset):
    """The document with every id and reference moved by `offset`, so two
    cards copied into one template keep theirs apart."""
    if isinstance(value, dict):
        out = {}
        for k, v in value.items():
            if k in ("id", "ref") and isinstance(v, int):
                out[k] = v + offset
            else:
                out[k] = _remap(v, offset)
        return out
    if isinstance(value, list):
        return [_remap(v, offset) for v in value]
    return value


def _card(level_kind, hall_kind, offset):
    """The level's detail card, typed as the hall's; the layout and the
    parts found by path are the same."""
    with open(os.path.join(LEVEL_CARDS, level_kind + ".json"), encoding="utf-8") as f:
        doc = json.load(f)["root"]
    doc = _remap(doc, offset)
    doc["name"] = hall_kind
    for c in doc["components"]:
        if c["type"] == level_kind:
            c["type"] = hall_kind
    _drop_guide_targets(doc)
    return doc


def _drop_guide_targets(n):
    # The level screen's guide targets stay with the level's own cards.
    n["components"] = [c for c in n.get("components", []) if c["type"] != "NewGuideNavNode"]
    for child in n.get("children", []):
        _drop_guide_targets(child)


def _warning(ctx):
    body = [
        label("txt_Content", WARNING_TEXT, (0, 50), (460, 140), 30),
        node("toggle", [rect((-60, -40), (44, 44)), image([1, 1, 1, 1], raycast=True),
                        comp("Toggle", ctx.id("toggle"), checkGraphic=ctx.ref("check"))],
             [node("check", [rect((0, 0), (32, 32)), image(GOT, cid=ctx.id("check"))]),
              label("txt", "今日不再提示", (130, 0), (200, 40), 26)]),
        button("btn_Comfirm", "继续出发", (-120, -140), (200, 76), windows.CONFIRM, ctx, "confirm"),
        button("btn_GotoWareHourse", "去仓库", (120, -140), (200, 76), windows.CANCEL, ctx,
               "goto"),
    ]
    warning = windows.window_node(
        "LevelChoose_WarehourseNoSpace", "仓库提醒", windows.TOP, (560, 420), body,
        {"_selectToggle": ctx.ref("toggle"), "_buttonComfirm": ctx.ref("confirm"),
         "_buttonGotoLevel": ctx.ref("goto")}, ctx=ctx, prefix="warning_")
    warning["scale"] = [0, 0.01, 0]  # a window starts hidden; the factory hides only its own
    return warning


def template():
    """(key, text) of the level choice window."""
    def body(ctx):
        specials = [_cell("LevelChoose_SpecialCollectItem", i, False, ctx) for i in range(SPECIALS)]
        souvenirs = [_cell("LevelChoose_SouvenirItem", i, True, ctx) for i in range(SOUVENIRS)]
        return [
            label("txt_CityName", "", (0, 350), (400, 50), 36, INK, cid=ctx.id("city")),
            label("txt_Specials", "特产", (-250, 305), (120, 36), 26),
            _grid("SpecialItems", (0, 295), 4, specials),
            label("txt_Souvenirs", "纪念品", (-240, 40), (140, 36), 26),
            _grid("SouvenirItems", (0, 30), 5, souvenirs),
            label("txt_Foot", "", (0, -345), (560, 60), 24, INK, cid=ctx.id("foot")),
            with_target(button("btn_Enter", "出发", (0, -420), (240, 84), windows.CONFIRM, ctx,
                               "enter", font=34, on_click=[{"target": ctx.ref("window"),
                                                            "method": "BtnClick_EnterGame"}]),
                        1208),
            _card("CollectInfoTC_Level", "CollectInfoTC_Hall", 100),
            _card("SouInfoTC_Level", "SouInfoTC_Hall", 200),
            _warning(ctx),
        ]

    def fields(ctx):
        return {
            "specialItem": [ctx.ref(f"LevelChoose_SpecialCollectItem{i}") for i in range(SPECIALS)],
            "souvenirItem": [ctx.ref(f"LevelChoose_SouvenirItem{i}") for i in range(SOUVENIRS)],
            "infoWindow": {"ref": 101}, "souWindow": {"ref": 201},
            "_titleName": ctx.ref("city"), "_footInfo": ctx.ref("foot"),
            "_levelChooseWarehourseNoSpace": ctx.ref("warning_window"),
            "_wareHourseThreshold": WAREHOUSE_THRESHOLD,
        }

    return windows.window("LevelChooseWindow", "选择旅程", windows.NORMAL, (640, 940), body, fields)

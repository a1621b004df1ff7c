"""Anhui's own tasks and panels: the four brushes' quiz (slot 0, panel 0),
the sequence buttons (slot 1, panel 1), the ink tapping (slot 3, panel 3),
the hidden brush holders (slot 7), the paper's ten finds (slot 10), the mine
grid (slot 11, panel 11), the office's reaction game (slot 12, panel 12),
the four pieces (slot 13, panel 13 and its window win_13) and the inkstone
tiles (slot 14, panel 14).

Tap guide (scene roots; panels under Canvas_Panels/SceneGamePanelMananger):
  0  giver_0 (-15, -6) stands only once slots 1-4 are finished (else
     talker_0 talks there); its bubble opens TC_Game0_WFSP_AH: answer
     main/card/answer_0, 1, 1, 3.
  1  xz_1 (giver_1 (-12.85, -6), item_1_0 (-11.25, -3)) shows once slot 10
     is finished; item_1_0 opens TC_Game1_XZ_AH: after the countdown press
     main/buttons/kind_<k> in the order main/targets shows, three times.
  3  giver_3 (-8.55, -6), then mill_3 (-3.75, -3) opens TC_Game3_HM_AH:
     main/beat 200 times.
  7  giver_7 (0.05, -6), then tap spot_7_0 (11.25, -1.25) and spot_7_1
     (0, 5.75) until item_7_0 (11.25, -3) and item_7_1 (0, 4) show; find them.
  10 giver_10 (6.5, -6): find item_10_0 .. item_10_9.
  11 hill_11 (-15, -3) opens TC_Game11_TWWYJ_AH: main/grid/chip_<id>; the
     souvenir main/souvenir_11 shows in the panel on a win.
  12 desk_12 (-7.5, 7.5) opens TC_Game12_LSG_AH: its giver main/giver_12;
     the rules, then 30 s of main/buttons/{green,blue,red}_<k>.
  13 table_13 (-11.25, 7.5), shown by a mine win, opens TC_Game13_XZSJQ_AH:
     its giver main/giver_13, then main/tele_0 opens win_13: move each
     piece with main/dir_<0 up, 1 left, 2 down, 3 right>.
  14 quarry_14 (-15, 7.5) opens TC_Game14_YKSPZ_AH: its giver
     main/giver_14, then main/tiles/tile_0 .. tile_8 in order.
"""
import citylayout
from citylayout import WHITE, _v, at, button, image, prop, skip_button, text_comp, title, ui

from . import anhui_art as pa
from ._layout import LAYOUT, task

PANELS = "Canvas_Panels/SceneGamePanelMananger"

GIVER = {0: (-15, -6), 1: (-12.85, -6), 3: (-8.55, -6), 7: (0.05, -6), 10: (6.5, -6)}
BRUSH_STAND = (-11.25, -3)
MILL = (-3.75, -3)
HOLDERS = [(11.25, -3), (0, 4)]
SPOTS = [(11.25, -1.25), (0, 5.75)]
PAPER = [("沙田稻草", p) for p in [(-11.25, 0.5), (-7.5, 0.5), (-3.75, 0.5), (0, 0.5),
                                   (3.75, 0.5), (7.5, 0.5)]]
PAPER += [("青檀树皮", p) for p in [(11.25, 0.5), (-15, 4), (11.25, 4), (15, 4)]]
HILL, DESK, TABLE, QUARRY = (-15, -3), (-7.5, 7.5), (-11.25, 7.5), (-15, 7.5)
CARVERS = [("石匠", (-3.75, -1.25), "这块砚石真不错。"), ("学徒", (3.75, -1.25), "师傅，我来帮忙。")]
ROWS = [3, 4, 5, 4]


def _refs(ctx, names):
    return [ctx.ref(n) for n in names]


def _img(ctx, key, sprite, rect, raycast=False, active=True, extra=None):
    comps = [dict(image(WHITE, raycast, sprite, extra), id=ctx.id(key))]
    return ui(key.split("/")[-1], comps, rect=rect, active=active, node_id=ctx.id(key + "#node"))


def _btn(ctx, key, sprite, rect, comps=(), label=None, active=True, raycast=True):
    """A picture that is a button: its image key, its button key/btn."""
    kids = [ui("Text", [citylayout.text(label, 26, (0.2, 0.2, 0.25, 1))])] if label else None
    return ui(key.split("/")[-1], [dict(image(WHITE, raycast, sprite), id=ctx.id(key)),
                                   {"type": "Button", "id": ctx.id(key + "/btn")}] + list(comps),
              kids, rect=rect, active=active, node_id=ctx.id(key + "#node"))


# ---- the scene ---------------------------------------------------------------------

def _quiz_nodes(ctx):
    talker = citylayout.element(ctx, "talker_0", "ChatElement", _v(*GIVER[0]),
                                {"chatStr": "……", "elementID": -1}, pa.TALKER, (1, 1.6))
    t = task(ctx, 0, "AT_IssueTask_WFSP_AH", {"people": _refs(ctx, ["giver_0", "talker_0"])})
    return LAYOUT.giver_and_souvenir(ctx, 0, GIVER[0]) + [talker, t]


def _sequence_nodes(ctx):
    place = {"name": "xz_1", "id": ctx.id("xz_1"),
             "children": [LAYOUT.giver(ctx, 1, _v(*GIVER[1])),
                          LAYOUT.task_item(ctx, 1, 0, BRUSH_STAND, "笔架")]}
    t = task(ctx, 1, "AT_IssueTask_XZ_AH", {"trigger": ctx.ref("xz_1"), "panel": ctx.ref("tc_1")},
             items=1)
    return [place, LAYOUT.souvenir(ctx, 1, _v(*GIVER[1])), t]


def _tapping_nodes(ctx):
    mill = prop(ctx, "mill_3", MILL, pa.MILL, (1.2, 1.1))
    t = task(ctx, 3, "AT_IssueTask_HM_AH", {"trigger": ctx.ref("mill_3/content"),
                                            "tC_Game3_HM_AH": ctx.ref("tc_3")})
    return LAYOUT.giver_and_souvenir(ctx, 3, GIVER[3]) + [mill, t]


def _holder_nodes(ctx):
    out = LAYOUT.giver_and_souvenir(ctx, 7, GIVER[7])
    for i, pos in enumerate(HOLDERS):
        out.append(LAYOUT.task_item(ctx, 7, i, pos, "笔杆"))
    for i, pos in enumerate(SPOTS):
        out.append(prop(ctx, f"spot_7_{i}", pos, pa.BAMBOO, (0.8, 1.2)))
        out.append(citylayout.sprite_node(ctx, f"spark_7_{i}", f"spark_7_{i}", pa.SPARK,
                                          (1, 1, 1, 1), pos, order=12, active=False))
    out.append(task(ctx, 7, "AT_IssueTask_LAGP_AH", {
        "trigers": _refs(ctx, [f"spot_7_{i}/content" for i in range(len(SPOTS))]),
        "anis": _refs(ctx, [f"spark_7_{i}" for i in range(len(SPOTS))])}, items=len(HOLDERS)))
    return out


def _paper_nodes(ctx):
    out = LAYOUT.giver_and_souvenir(ctx, 10, GIVER[10])
    out += [LAYOUT.task_item(ctx, 10, i, pos, name) for i, (name, pos) in enumerate(PAPER)]
    out.append(task(ctx, 10, "AT_IssueTask_XZZZZ_AH", items=len(PAPER)))
    return out


def _mine_nodes(ctx):
    hill = prop(ctx, "hill_11", HILL, pa.HILL, (1.2, 1.0))
    t = task(ctx, 11, "AT_TaskBase_TWWYJ_AH", {
        "chips": _refs(ctx, [f"tc_11/chip_{i}/chip" for i in range(16)]),
        "trigger": ctx.ref("hill_11/content"), "task": ctx.ref("task_13"),
        "panel": ctx.ref("tc_11")}, giver=False)
    return [hill, t]


def _office_nodes(ctx):
    desk = prop(ctx, "desk_12", DESK, pa.DESK, (1.2, 1.0))
    t = task(ctx, 12, "AT_IssueTask_LSG_AH", {
        "trigger": ctx.ref("desk_12/content"), "panel": ctx.ref("tc_12"),
        "peoples": _refs(ctx, ["item_12_0", "item_12_1"])}, items=2)
    return [desk, LAYOUT.world_souvenir(ctx, 12, (DESK[0], DESK[1] - 1.5), top=True), t]


def _pieces_nodes(ctx):
    table = prop(ctx, "table_13", TABLE, pa.TABLE, (1.1, 1.0))
    spot = {"name": "table_13_pos", "id": ctx.id("table_13_pos"), "position": _v(*TABLE)}
    t = task(ctx, 13, "AT_IssueTask_XZSJQ_AH", {
        "panel1": ctx.ref("tc_13"), "trigger": ctx.ref("table_13/content"),
        "triggerPos": ctx.ref("table_13_pos")})
    return [table, spot, LAYOUT.world_souvenir(ctx, 13, (TABLE[0], TABLE[1] - 1.5), top=True), t]


def _tiles_nodes(ctx):
    quarry = prop(ctx, "quarry_14", QUARRY, pa.QUARRY, (1.2, 1.0))
    carvers = [LAYOUT.task_item(ctx, 14, i, pos, name, line, type_="AT_TaskItem_LSG_AH")
               for i, (name, pos, line) in enumerate(CARVERS)]
    t = task(ctx, 14, "AT_IssueTask_YKSPZ_AH", {
        "trigger": ctx.ref("quarry_14/content"), "panel": ctx.ref("tc_14"),
        "peoples": _refs(ctx, ["item_14_0", "item_14_1"]),
        "startChatInfo": [line for _, _, line in CARVERS]}, items=2)
    return [quarry] + carvers + [
        LAYOUT.world_souvenir(ctx, 14, (QUARRY[0] + 1.5, QUARRY[1]), top=True), t]


def nodes(ctx):
    return (_quiz_nodes(ctx) + _sequence_nodes(ctx) + _tapping_nodes(ctx) + _holder_nodes(ctx)
            + _paper_nodes(ctx) + _mine_nodes(ctx) + _office_nodes(ctx) + _pieces_nodes(ctx)
            + _tiles_nodes(ctx))


# ---- the panels ----------------------------------------------------------------------

def quiz_panel(ctx):
    key = "tc_0"
    question = ui("question", [text_comp(ctx, f"{key}/info_0", "", 28)], rect=at(0, 150, 620, 90))
    rows = []
    for k in range(4):
        txt = ui("Text", [text_comp(ctx, f"{key}/info_{k + 1}", "", 24)], rect=at(0, 0, 600, 70))
        rows.append(ui(f"answer_{k}", [dict(image(WHITE, True), id=ctx.id(f"{key}/answer_{k}")),
                                       {"type": "Button"}], [txt], rect=at(0, 60 - 85 * k, 620, 70)))
    card = ui("card", [{"type": "UiGroup", "id": ctx.id(key + "/group"),
                        "fields": {"alpha": 0, "interactable": False}}],
              [question] + rows, rect=at(0, -20, 660, 460))
    kids = [title("文房四宝知多少"), card, skip_button(ctx, key, "Z_BtnClick_Skip", x=0, y=-320)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_WFSP_AH", {
        "gameID": 0, "task": ctx.ref("task_0"), "skip": ctx.ref(key + "/skip"),
        "group": ctx.ref(key + "/group"),
        "txt_Infos": _refs(ctx, [f"{key}/info_{k}" for k in range(5)]),
        "img_Infos": _refs(ctx, [f"{key}/answer_{k}" for k in range(4)])}, kids)


def sequence_panel(ctx):
    key = "tc_1"
    targets = [_img(ctx, f"{key}/target_{i}", pa.KINDS[0], at(-270 + 90 * i, 150, 70, 70),
                    active=False) for i in range(7)]
    buttons = [_btn(ctx, f"{key}/kind_{k}", pa.KINDS[k], at(-250 + 100 * k, -150, 80, 80))
               for k in range(6)]
    bar = _img(ctx, f"{key}/bar", pa.BAR, at(0, 40, 560, 28),
               extra={"type": 3, "fillMethod": 0, "fillAmount": 1})
    kids = [title("按顺序点击下面的按钮"),
            _img(ctx, f"{key}/display", pa.FRAMES[0], at(0, 250, 110, 110)),
            ui("targets", None, targets), bar, ui("buttons", None, buttons),
            skip_button(ctx, key, x=0, y=-300)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game1_XZ_AH", {
        "gameID": 1, "task": ctx.ref("task_1"), "skipButton": ctx.ref(key + "/skip"),
        "targets": _refs(ctx, [f"{key}/target_{i}" for i in range(7)]),
        "buttonImgs": _refs(ctx, [f"{key}/kind_{k}" for k in range(6)]),
        "allbtns": _refs(ctx, [f"{key}/kind_{k}/btn" for k in range(6)]),
        "allSpis": list(pa.KINDS), "sucSpis": list(pa.KINDS_DONE), "aniSpis": list(pa.FRAMES),
        "displayImg": ctx.ref(f"{key}/display"), "progress": ctx.ref(f"{key}/bar")}, kids)


def tapping_panel(ctx):
    key = "tc_3"
    digits = [_img(ctx, f"{key}/digit_{d}", pa.DIGITS[0], at(-50 + 50 * d, 220, 40, 56),
                   active=False) for d in range(3)]
    poses = [_img(ctx, f"{key}/pose_{p}", pa.POSES[p], at(-220, 20, 110, 160), active=p == 0)
             for p in range(2)]
    kids = [title("捣墨两百下"), _img(ctx, f"{key}/plus", pa.PLUS, at(-110, 220, 40, 50),
                                      active=False)] + digits + poses + [
        _btn(ctx, f"{key}/beat", pa.BEAT, at(60, -80, 200, 200)),
        _img(ctx, f"{key}/one", pa.ONE, at(60, 60, 60, 50), active=False)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_HM_AH", {
        "gameID": 3, "aT_IssueTask_HM_AH": ctx.ref("task_3"),
        "beatBtn": ctx.ref(f"{key}/beat/btn"),
        "pointNumbers": _refs(ctx, [f"{key}/digit_{d}" for d in range(3)]),
        "numberSpis": list(pa.DIGITS), "add": ctx.ref(f"{key}/plus"),
        "people": _refs(ctx, [f"{key}/pose_{p}#node" for p in range(2)]),
        "one": ctx.ref(f"{key}/one#node"), "father": ctx.ref(f"{key}/main")}, kids)


def _chip(ctx, key, cid, x, y):
    fields = {"chipBtn": ctx.ref(f"{key}/btn"), "chip": ctx.ref(key),
              "number": ctx.ref(key + "/number"), "warnMark": ctx.ref(key + "/mine"),
              "startChip": pa.CHIP, "redChip": pa.CHIP_RED, "blueChip": pa.CHIP_BLUE,
              "numberSpis": list(pa.COUNTS), "id": cid}
    comp = {"type": "AT_TaskBase_TWWYJ_Chip_AH", "id": ctx.id(key + "/chip"), "fields": fields}
    node = _btn(ctx, key, pa.CHIP, at(x, y, 90, 90), [comp])
    node["children"] = [_img(ctx, key + "/number", pa.COUNTS[0], at(0, 0, 40, 50), active=False),
                        _img(ctx, key + "/mine", pa.MINE, at(0, 0, 50, 50), active=False)]
    return node


def mine_panel(ctx):
    key = "tc_11"
    chips, cid = [], 0
    for r, n in enumerate(ROWS):
        for c in range(n):
            chips.append(_chip(ctx, f"{key}/chip_{cid}", cid, int((c - (n - 1) / 2) * 100),
                               180 - 100 * r))
            cid += 1
    souvenir = LAYOUT.panel_element(ctx, "souvenir_11", "AT_CollectElement",
                                    {"sprites_guang": [LAYOUT.art.GLOW, LAYOUT.art.GLOW],
                                     "size_guang": 0.8}, 250, -270, 90, 90,
                                    LAYOUT.art.souvenir(11))
    kids = [title("翻开所有没有雷的石子"), ui("grid", None, chips), souvenir,
            skip_button(ctx, key, x=0, y=-300)]
    panel = LAYOUT.panel_shell(ctx, key, "TC_Game11_TWWYJ_AH", {
        "gameID": 11, "task": ctx.ref("task_11"), "skipButton": ctx.ref(key + "/skip")}, kids,
        tap_elements=True)
    return panel


def _reaction_button(ctx, key, group, x, y):
    comp = {"type": "TC_Game12_LSG_Button_AH", "id": ctx.id(key + "/comp"),
            "fields": {"myBtn": ctx.ref(key + "/btn"), "myImg": ctx.ref(key)}}
    node = _btn(ctx, key, pa.COLOURS[group], at(x, y, 90, 90), [comp], raycast=False)
    node["scale"] = [0, 0, 0]
    return node


def reaction_panel(ctx):
    key = "tc_12"
    names = ["green", "blue", "red"]
    buttons = [_reaction_button(ctx, f"{key}/{names[g]}_{k}", g, -40 + 130 * k, 200 - 140 * g)
               for g in range(3) for k in range(3)]
    tips = ui("tips", [{"type": "UiGroup", "id": ctx.id(key + "/tips"), "fields": {"alpha": 0}},
                       text_comp(ctx, key + "/tipsTxt", "", 28)], rect=at(100, 300, 300, 50))
    clerks = [LAYOUT.panel_element(ctx, f"item_12_{i}", "AT_TaskItem_LSG_AH",
                                   LAYOUT.item_fields(name, "……"), -270, 170 - 170 * i, 90, 120,
                                   LAYOUT.art.item(name)) for i, name in enumerate(["文书", "主任"])]
    kids = [title("点蓝色和红色，别点绿色", 330), ui("buttons", None, buttons), tips] + clerks + [
        LAYOUT.panel_giver(ctx, 12, -270, -280), skip_button(ctx, key, x=150, y=-300)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game12_LSG_AH", {
        "gameID": 12, "task": ctx.ref("task_12"), "skipButton": ctx.ref(key + "/skip"),
        "cg": ctx.ref(key + "/tips"), "tipsTxt": ctx.ref(key + "/tipsTxt"),
        **{f"{n}Btns": _refs(ctx, [f"{key}/{n}_{k}/comp" for k in range(3)]) for n in names}},
        kids, tap_elements=True)


def pieces_panel(ctx):
    key = "tc_13"
    teles = [_btn(ctx, f"{key}/tele_{k}", pa.TABLE, at(120, 120 - 170 * k, 150, 130),
                  label=f"碎片{k + 1}") for k in range(2)]
    kids = [title("把碎片拼回原处")] + teles + [LAYOUT.panel_giver(ctx, 13, -200, -200)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game13_XZSJQ_AH", {
        "gameID": 13, "task": ctx.ref("task_13"), "panel2": ctx.ref("win_13"),
        "teleBtns": _refs(ctx, [f"{key}/tele_{k}/btn" for k in range(2)])}, kids,
        tap_elements=True)


def pieces_window(ctx):
    key = "win_13"
    pieces = [ui(f"board_{k}", None, [_img(ctx, f"{key}/piece_{k}", pa.PIECES[k],
                                           at(0, 0, 40 if k else 80, 40 if k else 80),
                                           active=k == 0)],
                 rect=at(0, 80, 300, 300)) for k in range(4)]
    targets = [_img(ctx, f"{key}/target_{k}", pa.PIECES[k], at(x, 80 + y, 20, 20))
               for k, (x, y) in enumerate([(0, 0), (-11, 0), (0, 14), (-6, 29)])]
    for t in targets:
        t["components"][1]["fields"]["color"] = [1, 1, 1, 0.35]
    arrows = [_btn(ctx, f"{key}/dir_{d}", pa.ARROWS[d], at(x, y, 80, 80))
              for d, (x, y) in enumerate([(0, -170), (-100, -240), (0, -240), (100, -240)])]
    close = button("btn_Close", at(300, 300, 80, 80), [0.6, 0.2, 0.1, 1], ctx.ref(key),
                   "CloseWindow", "X", node_id=ctx.id(key + "/close"))
    back = button("btn_Back", at(-250, -300, 120, 60), [0.5, 0.5, 0.55, 1], ctx.ref(key),
                  "CloseWindow", "返回", node_id=ctx.id(key + "/back"))
    skip = skip_button(ctx, key, x=230, y=-300)
    body = ui("main", [image([0.99, 0.96, 0.9, 1], True, LAYOUT.art.PANEL)],
              [title("移动碎片到虚影处")] + targets + pieces + arrows + [close, back, skip],
              at(0, 80, 680, 720), active=False, node_id=ctx.id(key + "/main"))
    mask = ui("zhezhao", [image([0, 0, 0, 0.5], True)], active=False,
              node_id=ctx.id(key + "/zhezhao"))
    comp = {"type": "TC_Game13_XZSJQ2_AH", "id": ctx.id(key), "fields": {
        "obj_Main": ctx.ref(key + "/main"), "obj_Zhezhao": ctx.ref(key + "/zhezhao"),
        "obj_Close": ctx.ref(key + "/close"), "closeButton": ctx.ref(key + "/back"),
        "skipButton": ctx.ref(key + "/skip"), "task": ctx.ref("task_13"),
        "people": ctx.ref("giver_13#node"),
        "teles": _refs(ctx, [f"{key}/piece_{k}#node" for k in range(4)]),
        "direcBtns": _refs(ctx, [f"{key}/dir_{d}/btn" for d in range(4)])}}
    return {"name": "TC_Game13_XZSJQ2_AH", "components": [citylayout.rect_full(), comp],
            "children": [mask, body]}


def tiles_panel(ctx):
    key = "tc_14"
    tiles = []
    for i in reversed(range(9)):
        c, layer = i % 3, i // 3
        t_key = f"{key}/tile_{i}"
        fields = {"leaveImg": ctx.ref(t_key), "leaveBtn": ctx.ref(t_key + "/btn"),
                  "dropDistance": -420,
                  "childNodes": [ctx.ref(f"{key}/tile_{i - 3}/comp")] if layer else []}
        comp = {"type": "TC_Game14_YKSPZ_Leave_AH", "id": ctx.id(t_key + "/comp"), "fields": fields}
        tiles.append(_btn(ctx, t_key, pa.TILES[c], at(-150 + 150 * c + 15 * layer, 170 - 60 * layer,
                                                      110, 80), [comp], raycast=False))
    kids = [title("按顺序取出石料"), ui("tiles", None, tiles),
            LAYOUT.panel_giver(ctx, 14, -270, -280), skip_button(ctx, key, x=150, y=-300)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game14_YKSPZ_AH", {
        "gameID": 14, "task": ctx.ref("task_14"), "skipButton": ctx.ref(key + "/skip"),
        "leaves": _refs(ctx, [f"{key}/tile_{i}/comp" for i in range(9)])}, kids,
        tap_elements=True)


def panel_nodes(ctx):
    return [quiz_panel(ctx), sequence_panel(ctx), tapping_panel(ctx), mine_panel(ctx),
            reaction_panel(ctx), pieces_panel(ctx), pieces_window(ctx), tiles_panel(ctx)]

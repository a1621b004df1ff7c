"""Shandong's games, each opened by a scene element through OpenTC_SD (the
scene root "OpenTC_SD"): the box order (slot 7, panel tc_0, gameID 0), the
arrow dial (slot 12, no giver, panel tc_1, gameID 1), the grid maze (slot
8, panel tc_2, gameID 2), the platform survival (slot 10, panel tc_3,
gameID 3) and the water pouring (slot 9, panel tc_5, gameID 5). The maze's
walls are the scene root "Level_SD_Data" (maze.py).

Taps (object names; "X" means X/main/content; panels under
Canvas_Panels/SceneGamePanelMananger/<type>):
  box order: giver_7 gives the task; sd_xiangzi opens TC_Game0_JDJZ_SD,
    whose boxes main/boxes/box_<k> (numbered k + 1 on their faces, box k
    at home at place k, x -240 + 120 k) are shuffled at its first
    opening; a tap picks one up, a tap on another swaps the two. All home
    wins: giver_7 then holds souvenir_7. main/btn_Skip skips by ad.
  arrow dial: sd_zhuanpan opens TC_Game1_CHDHL_SD at any time; main/btn_Left
    and main/btn_Right turn the arrow 30 degrees (1 s a turn, each stop a
    step). Stops 10, 11, 0, 1, 0, 1, 2, 1, 0, 11 or 4, 5, 6, 7, 6, 7, 8,
    7, 6, 5 in order (position p: p x 30 degrees to the left of the start;
    left x4 reaches 4) light the ten lights and uncover
    main/propParent/souvenir_12: tap it.
  grid maze: giver_8 gives the task; sd_migong opens TC_Game2_YYHS_SD;
    main/btn_Up, btn_Down, btn_Left and btn_Right walk main/maze/player
    from column 0, row 4 to the exit main/maze/yuhe at column 16, row 2
    (maze.PATH is the shortest way); the jade box sd_yuhe then shows in
    the scene, giver_8 holds souvenir_8.
  water pouring: giver_9 gives the task; sd_shuitong opens
    TC_Game5_FLTT_SD: main/tong1, tong2, tong3 (10, 5 and 6 litres; 5, 0
    and 6 at the start): a tap picks one up, a tap on another pours (2 s).
    8 in tong1 wins: 2-0, 2-1, 0-2, 2-1, 1-0, 2-1, 0-2, 2-1, 1-0 (buckets
    by number, tong1 is 0).
  platform survival: giver_10 gives the task; sd_pingtai opens
    TC_Game3_WQGJ_SD; after the count-down the runner main/area/player
    bounces up the sinking platforms main/area/di_<k> by itself for 30 s
    (main/time counts); hold main/btn_Left or main/btn_Right to steer.
    Traps (bombs) show on platforms 1 and 3 at their second wrap, at
    their outer ends, clear of the runner's column.
"""
import citylayout
from citylayout import at, image, ui

from . import games_art as ga
from . import maze
from ._layout import (DARK, LAYOUT, WHITE, _v, giver_and_souvenir, label, opener, panel_tap,
                      skip_button, task, title)

CHEST_AT = (7.8, 4.0)
DIAL_AT = (10.2, 4.0)
MAZE_AT = (12.6, 4.0)
BUCKETS_AT = (9.0, 1.4)
STAGE_AT = (11.4, 1.4)
JADE_BOX_AT = (14.4, 1.4)


def scene_nodes(ctx):
    return [{"name": "OpenTC_SD", "components": [{"type": "OpenTC_SD", "id": ctx.id("openTC")}]},
            {"name": "Level_SD_Data", "components": [
                {"type": "Level_SD_Data", "id": ctx.id("mazeData"), "fields": {
                    "level_YYHS_SD": {"yyhsCFG": [{"state": row} for row in maze.codes()]}}}]}]


# ---- the box order (slot 7) ---------------------------------------------------------

BOX_X = [-240 + 120 * k for k in range(5)]


def chest_nodes(ctx):
    t = task(ctx, 7, "AT_IssueTask_JDJZ_SD", {
        "elementContent": ctx.ref("sd_xiangzi/content"),
        "boxs": [ctx.ref(f"tc_0/box{k}") for k in range(5)], "tC_Game0_JDJZ_SD": ctx.ref("tc_0")})
    return (giver_and_souvenir(ctx, 7)
            + [opener(ctx, "sd_xiangzi", ga.CHEST, CHEST_AT, (1.1, 1.0), 0), t])


def chest_panel(ctx):
    key = "tc_0"
    boxes = [panel_tap(ctx, f"{key}/box{k}", f"box_{k}", "AT_TaskBox_JDJZ_SD", x, 0, 100, 100,
                       ga.BOXES[k], fields={"index": k}) for k, x in enumerate(BOX_X)]
    frame = ui("kuang", [image([0.98, 0.78, 0.12, 1], False, ga.FRAME)], rect=at(0, 0, 116, 116),
               active=False, node_id=ctx.id(key + "/kuang"))
    kids = [title("箱子归位"), ui("hint", [citylayout.text("按1到5的顺序摆好箱子", 24, DARK)],
                                  rect=at(0, 250, 500, 40)),
            ui("boxes", None, boxes + [frame], rect=at(0, 40, 10, 10)),
            skip_button(ctx, key, y=-250)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game0_JDJZ_SD", {
        "gameID": 0, "box": [ctx.ref(f"{key}/box{k}") for k in range(5)],
        "kuang": ctx.ref(key + "/kuang"), "skip": ctx.ref(key + "/skip"),
        "aT_IssueTask_JDJZ_SD": ctx.ref("task_7")}, kids, tap_elements=True)


# ---- the arrow dial (slot 12) -------------------------------------------------------

def dial_nodes(ctx):
    t = task(ctx, 12, "AT_TaskBase", giver=False)
    return [opener(ctx, "sd_zhuanpan", ga.DIAL_STAND, DIAL_AT, (1.1, 1.1), 1), t]


def dial_panel(ctx):
    key = "tc_1"
    lights = []
    for k in range(10):
        x = -225 + 50 * k
        lights.append(ui(f"lamp_{k}", [image(WHITE, False, ga.LIGHT_OFF)], rect=at(x, 280, 40, 40)))
        lights.append(ui(f"light_{k}", [image(WHITE, False, ga.LIGHT_ON)], rect=at(x, 280, 40, 40),
                         active=False, node_id=ctx.id(f"{key}/light{k}")))
    needle = ui("needle", [image([0.75, 0.2, 0.15, 1], False, ga.NEEDLE)], rect=at(0, 60, 16, 130))
    arrow = ui("arrow", None, [needle], rect=at(0, 0, 0, 0), node_id=ctx.id(key + "/arrow"))
    dial = ui("dial", [image([0.85, 0.75, 0.55, 1], False, ga.DIAL)], [arrow],
              rect=at(0, 40, 320, 320))
    souvenir = LAYOUT.panel_element(ctx, "souvenir_12", "AT_CollectElement", {"sprites_guang": []},
                                    0, 0, 110, 110, LAYOUT.art.souvenir(12))
    prop_parent = ui("propParent", None, [souvenir], rect=at(200, -250, 10, 10), active=False,
                     node_id=ctx.id(key + "/propParent"))
    treasure = ui("mainObj", [image(WHITE, False, ga.TREASURE)], rect=at(-200, -250, 120, 100),
                  active=False, node_id=ctx.id(key + "/mainObj"))
    kids = [title("转盘", 340), *lights, dial,
            panel_tap(ctx, f"{key}/left", "btn_Left", "ElementContent", -220, -130, 120, 80,
                      ga.TURN_LEFT, calls=[(ctx.ref(key), "LeftBtn")]),
            panel_tap(ctx, f"{key}/right", "btn_Right", "ElementContent", 220, -130, 120, 80,
                      ga.TURN_RIGHT, calls=[(ctx.ref(key), "RightBtn")]),
            prop_parent, treasure, skip_button(ctx, key, y=-330, x=0)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game1_CHDHL_SD", {
        "gameID": 1, "arrow": ctx.ref(key + "/arrow"), "leftBtn": ctx.ref(f"{key}/left"),
        "rightBtn": ctx.ref(f"{key}/right"),
        "lights": [ctx.ref(f"{key}/light{k}") for k in range(10)],
        "propParent": ctx.ref(key + "/propParent"), "prop": ctx.ref("souvenir_12"),
        "mainObj": ctx.ref(key + "/mainObj"), "skipBtn": ctx.ref(key + "/skip"),
        "aT_TaskBase": ctx.ref("task_12"), "aTBaseMananger": ctx.ref("atMgr")}, kids,
        body_rect=at(0, 40, 680, 800), tap_elements=True)


# ---- the grid maze (slot 8) -----------------------------------------------------------

CELL_W, CELL_H = 34, 35
MAZE_Y = 120


def cell_at(c, r):
    """A cell's centre in the maze node's units."""
    return (c - 8) * CELL_W, round((r - 5.5) * CELL_H, 1)


def maze_nodes(ctx):
    jade = citylayout.sprite_node(ctx, "sd_yuhe", "sd_yuhe", ga.JADE_BOX, (1, 1, 1, 1),
                                  JADE_BOX_AT, active=False)
    t = task(ctx, 8, "AT_IssueTask_YYHS_SD", {
        "elementContent": ctx.ref("sd_migong/content"), "yuhe": ctx.ref("sd_yuhe"),
        "tC_Game2_YYHS_SD": ctx.ref("tc_2")})
    return (giver_and_souvenir(ctx, 8)
            + [opener(ctx, "sd_migong", ga.MAZE_GATE, MAZE_AT, (1.2, 1.2), 2), jade, t])


def _wall(k, c, r, side):
    x, y = cell_at(c, r)
    if side == "right":
        rect = at(x + CELL_W / 2, y, 4, CELL_H + 4)
    else:
        rect = at(x, y + CELL_H / 2, CELL_W + 4, 4)
    return ui(f"wall_{k}", [image([0.35, 0.25, 0.15, 1], False, ga.WALL)], rect=rect)


def maze_panel(ctx):
    key = "tc_2"
    w, h = maze.COLUMNS * CELL_W, maze.ROWS * CELL_H
    walls = [_wall(k, c, r, side) for k, (c, r, side) in enumerate(maze.wall_segments())]
    sx, sy = cell_at(*maze.START)
    gx, gy = cell_at(*maze.GOAL)
    goal = ui("yuhe", [image(WHITE, False, ga.GOAL)], rect=at(gx, gy, 34, 34),
              node_id=ctx.id(key + "/yuhe"))
    goal["components"][0]["id"] = ctx.id(key + "/yuheRect")
    marker = ui("player", [image(WHITE, False, ga.MARKER)], rect=at(sx, sy, 28, 28),
                node_id=ctx.id(key + "/player"))
    marker["components"][0]["id"] = ctx.id(key + "/playerRect")
    board = ui("maze", [image([0.95, 0.92, 0.82, 1], False, ga.CELL)],
               [*walls, goal, marker], rect=at(0, MAZE_Y, w + 8, h + 8))
    buttons = [citylayout.button(name, at(x, y, 110, 80), [0.55, 0.7, 0.45, 1], ctx.ref(key),
                                 method, words)
               for name, method, words, x, y in [
                   ("btn_Up", "Z_UP", "上", 0, -150), ("btn_Down", "Z_DOWN", "下", 0, -310),
                   ("btn_Left", "Z_LEFT", "左", -130, -230), ("btn_Right", "Z_RIGHT", "右", 130, -230)]]
    kids = [title("迷宫", 400), board, *buttons, skip_button(ctx, key, x=260, y=-150)]
    panel = LAYOUT.panel_shell(ctx, key, "TC_Game2_YYHS_SD", {
        "gameID": 2, "level_SD_Data": ctx.ref("mazeData"), "player": ctx.ref(key + "/playerRect"),
        "yuhe": ctx.ref(key + "/yuheRect"), "horizontalFloat": CELL_H, "verticalFloat": CELL_W,
        "skipButton": ctx.ref(key + "/skip"), "aT_IssueTask_YYHS_SD": ctx.ref("task_8")}, kids,
        body_rect=at(0, 40, 700, 900))
    # The close button in the body's corner, clear of the board.
    body = panel["children"][1]
    body["children"][-1]["components"][0]["fields"] = at(305, 395, 80, 80)
    return panel


# ---- the water pouring (slot 9) ------------------------------------------------------

BUCKET_X = [-200, 0, 200]
BUCKET_H = [219, 110, 131]
BUCKET_W = [120, 100, 100]
BOTTOM = -120
UNIT = 0.219
START_WATER = [5, 0, 6]
# The marks' heights for no water, so that the skip's heights (0.64, 0.116,
# -0.696) show 8, 0 and 3, the amounts of the shortest solution.
EMPTY_MARK = [round(0.64 - 8 * UNIT, 3), 0.116, round(-0.696 - 3 * UNIT, 3)]


def bucket_nodes(ctx):
    t = task(ctx, 9, "AT_IssueTask_FLTT_SD", {
        "winTrigger": ctx.ref("sd_shuitong/box"), "tC_Game5_FLTT_SD": ctx.ref("tc_5")})
    return (giver_and_souvenir(ctx, 9)
            + [opener(ctx, "sd_shuitong", ga.BUCKETS, BUCKETS_AT, (1.1, 1.0), 5), t])


def bucket_panel(ctx):
    key = "tc_5"
    kids = [title("分水")]
    for k, x in enumerate(BUCKET_X):
        h = BUCKET_H[k]
        # The stream pours from the bucket's rim, and tilts with it.
        stream = ui("liu", [image([0.35, 0.6, 0.95, 1], False, ga.STREAM)],
                    rect=at(BUCKET_W[k] / 2 + 10, h / 2 - 30, 14, 90), active=False,
                    node_id=ctx.id(f"{key}/liu{k}"))
        kids.append(panel_tap(ctx, f"{key}/tong{k}", f"tong{k + 1}", "ElementContent", x,
                              BOTTOM + h / 2, BUCKET_W[k], h, ga.BUCKET[k], children=[stream]))
    for k, x in enumerate(BUCKET_X):
        # A gauge of the units the marks move in: one unit is 100 pixels.
        mark = ui("arrow", [image(WHITE, False, ga.LEVEL)],
                  rect=at(0, round(EMPTY_MARK[k] + START_WATER[k] * UNIT, 3), 0.3, 0.08),
                  node_id=ctx.id(f"{key}/arrow{k}"))
        gauge = ui(f"gauge_{k}", None, [mark], rect=at(x - BUCKET_W[k] / 2 - 20,
                                                        round(BOTTOM - EMPTY_MARK[k] * 100, 1), 0, 0))
        gauge["scale"] = [100, 100, 1]
        kids.append(gauge)
        # Where a bucket pouring into this one is held, tilted towards it.
        side = -1 if k == 2 else 1
        end = ui(f"endPos_{k}", None, rect=at(x - side * 90, BOTTOM + BUCKET_H[k] + 90, 0, 0),
                 node_id=ctx.id(f"{key}/end{k}"))
        end["rotation"] = [0, 0, -side * 45]
        kids.append(end)
    kids += [ui("hint", [citylayout.text("大桶10升，中桶5升，小桶6升：让大桶里正好8升水", 22, DARK)],
                rect=at(0, 260, 640, 40)),
             skip_button(ctx, key, y=-300)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game5_FLTT_SD", {
        "gameID": 5, "tong": [ctx.ref(f"{key}/tong{k}") for k in range(3)],
        "arrow": [ctx.ref(f"{key}/arrow{k}") for k in range(3)],
        "liu": [ctx.ref(f"{key}/liu{k}") for k in range(3)],
        "endPos": [ctx.ref(f"{key}/end{k}") for k in range(3)],
        "winTrigger": ctx.ref("sd_shuitong/box"), "skipButton": ctx.ref(key + "/skip"),
        "aT_IssueTask": ctx.ref("task_9")}, kids, tap_elements=True)


# ---- the platform survival (slot 10) -------------------------------------------------

# (x, y) of the platforms in the play area's units; traps on 1 and 3.
PLATFORMS = [(0, -350), (-60, -190), (40, -30), (-40, 130), (60, 290)]
TRAPS = {1: -95, 3: 95}
RUNNER_AT = (0, 40)  # standing on platform 2


def stage_nodes(ctx):
    t = task(ctx, 10, "AT_IssueTask_WQGJ_SD", {
        "tC_Game3_WQGJ_SD": ctx.ref("tc_3"), "winTrigger": ctx.ref("sd_pingtai/box")})
    return (giver_and_souvenir(ctx, 10)
            + [opener(ctx, "sd_pingtai", ga.STAGE, STAGE_AT, (1.2, 1.0), 3), t])


def _platform(ctx, key, k, x, y):
    kids = []
    fields = {}
    if k in TRAPS:
        trap = ui("bomb", [dict(image(WHITE, False, ga.BOMB), id=ctx.id(f"{key}/bombImg{k}")),
                           {"type": "BoxCollider2D", "id": ctx.id(f"{key}/bomb{k}"),
                            "fields": {"size": [40, 40], "isTrigger": True}}],
                  rect=at(TRAPS[k], 40, 40, 40), active=False, node_id=ctx.id(f"{key}/trap{k}"))
        kids.append(trap)
        fields["trap"] = ctx.ref(f"{key}/trap{k}")
    return ui("di", [image(WHITE, False, ga.PLATFORM),
                     {"type": "BoxCollider2D", "fields": {"size": [220, 40]}},
                     {"type": "TC_WQGJ_di_SD", "id": ctx.id(f"{key}/di{k}"), "fields": fields}],
              kids, rect=at(x, y, 220, 40))


def stage_panel(ctx):
    key = "tc_3"
    platforms = [_platform(ctx, key, k, x, y) for k, (x, y) in enumerate(PLATFORMS)]
    runner = ui("player", [image(WHITE, False, ga.RUNNER),
                           {"type": "BoxCollider2D", "id": ctx.id(key + "/playerBox"),
                            "fields": {"size": [50, 100]}},
                           {"type": "PlanarBody_SD", "id": ctx.id(key + "/body"),
                            "fields": {"isKinematic": True, "gravity": 15, "mass": 0.38,
                                       "unitScale": 100}},
                           {"type": "TC_WQGJ_Player_SD", "id": ctx.id(key + "/runner"), "fields": {
                               "player": ctx.ref(key + "/body"),
                               "playerBox": ctx.ref(key + "/playerBox"),
                               "tC_Game3_WQGJ_SD": ctx.ref(key),
                               "aT_IssueTask_WQGJ_SD": ctx.ref("task_10"),
                               "bombStartSpr": ga.BOMB, "bombSpr": ga.BOMB_HIT}}],
                rect=at(*RUNNER_AT, 50, 100))
    # The play area: 600 x 1300 units drawn at 0.7, its rect clipping; the
    # runner falls out at -500, and its bounces stay inside.
    area = ui("area", [image(WHITE, False, ga.AREA), {"type": "RectClip"}], platforms + [runner],
              rect=at(0, 20, 600, 1300))
    area["scale"] = [0.7, 0.7, 1]
    holds = []
    for name, sprite, x, d in [("btn_Left", ga.HOLD_LEFT, -272, -3),
                               ("btn_Right", ga.HOLD_RIGHT, 272, 3)]:
        holds.append(ui(name, [image(WHITE, True, sprite),
                               {"type": "TC_WQGJ_Btn_SD", "fields": {
                                   "direction": d, "player": ctx.ref(key + "/body")}}],
                        rect=at(x, -150, 120, 90)))
    clock = label(ctx, key + "/time", "time", "30", -262, 400, 120, 60, 40)
    kids = [area, clock, *holds, skip_button(ctx, key, x=245, y=400, active=False)]
    return LAYOUT.panel_shell(ctx, key, "TC_Game3_WQGJ_SD", {
        "gameID": 3, "tC_WQGJ_Di_SDs": [ctx.ref(f"{key}/di{k}") for k in range(len(PLATFORMS))],
        "bomb": [ctx.ref(f"{key}/bomb{k}") for k in sorted(TRAPS)],
        "tC_WQGJ_Player_SD": ctx.ref(key + "/runner"), "player": ctx.ref(key + "/body"),
        "textTime": ctx.ref(key + "/time"), "skipButton": ctx.ref(key + "/skip"),
        "aT_IssueTask_WQGJ_SD": ctx.ref("task_10")}, kids, body_rect=at(0, 20, 680, 960))


def nodes(ctx):
    return (scene_nodes(ctx) + chest_nodes(ctx) + dial_nodes(ctx) + maze_nodes(ctx)
            + bucket_nodes(ctx) + stage_nodes(ctx))


def panel_nodes(ctx):
    return [chest_panel(ctx), dial_panel(ctx), maze_panel(ctx), stage_panel(ctx),
            bucket_panel(ctx)]

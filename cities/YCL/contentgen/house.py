"""Yuchang tulou: the old house with its clue, apparition and ring lock (slot 0).

The house's door stands in the level (YCL_LaoZhaiDoor). Inside (the house
panel TC_Game2_YZ_YCL, gameID 1) lie an old photo (the clue), the photo
wall, the box (item_0_0) and, unseen, the house's lady (giver_0). The
clue found, its close-up (TC_Game4_YZXS_YCL, gameID 4) shows the words on
the photo's back; closing it leads back in, where the wall shows the
portraits and 5 s later the apparition plays: the lady's figure drifts to
her place and she appears. She asks for her box to be opened; the box opens
the ring lock (TC_Game4_YZ2_YCL) until it is solved, then opens the box
itself, which completes the task. From then until the souvenir is
taken the house's close button is hidden.

Tap guide (object names; panels under Canvas_Panels/SceneGamePanelMananger):
  YCL_LaoZhaiDoor (main/content) opens the door; YCL_LaoZhaiDoorOpen, shown
    in its place, leads into the house (gameID 1).
  TC_Game2_YZ_YCL/main/room/yz_clue: the clue; 0.3 s later the house
    closes and the close-up TC_Game4_YZXS_YCL opens; its main/btn_Close
    leads back into the house (0.35 s after the close-up has closed).
  Wait 6 s in the house: the apparition, then giver_0
    (TC_Game2_YZ_YCL/main/room/giver_0) takes taps: tap it for the task.
  TC_Game2_YZ_YCL/main/room/item_0_0: the box opens the ring lock
    TC_Game2_YZ_YCL/main/yz_lock. In it main/ring_1 three times (the dials
    ring_0..ring_3 start on 福 喜 安 康; three taps bring ring_1 to 寿), then
    main/btn_Enter. The lock closes; tap item_0_0 again: the task completes.
  giver_0 for the reward bubble, then souvenir_0; the house's
    main/btn_Close then leaves.
  A wrong check gives the failure pop-up and the retry offer; the lock's
    main/btn_Skip skips by ad, its main/btn_Close closes it (the box then
    reopens it).
"""
import citylayout
from citylayout import at, button, image, text, ui

from . import house_art as ha
from ._layout import LAYOUT

SLOT = 0
HOUSE, CLOSE_UP = "tc_1", "tc_4"
LOCK = HOUSE + "/lock"
DOOR_AT = (-15, -3)
SOUVENIR_AT = (-15, -6)
DARK = (0.25, 0.2, 0.15, 1)
WHITE = [1, 1, 1, 1]
FRAME_XS = [-230, -140, -50]
GIVER_AT = (190, -120)
# The figure is drawn large and shrinks to 0.06 of its size at the giver's
# place: its rect is the giver's (110 x 170) over 0.06.
FIGURE_RECT = (1833, 2833)
FIGURE_START_SCALE = 0.2


def _door(ctx, name, node_name, sprite, method, active=True):
    door = citylayout.world_element(ctx, name, node_name, sprite, DOOR_AT, (1.6, 1.8))
    door["children"][0]["children"][0]["components"][2]["fields"] = {
        "clickEvent": [{"target": ctx.ref(HOUSE), "method": method}]}
    if not active:
        door["active"] = False
    return door


def _picture(ctx, name, sprite, x, y, w, h, active=True, color=WHITE):
    return ui(name, [image(color, False, sprite)], rect=at(x, y, w, h), active=active,
              node_id=ctx.id(f"{HOUSE}/{name}"))


def _wall(ctx):
    before = [_picture(ctx, f"canvasNo_{i}", ha.FRAME_EMPTY, x, 230, 70, 90)
              for i, x in enumerate(FRAME_XS)]
    after = [_picture(ctx, f"canvasYes_{i}", key, x, 230, 70, 90, active=False)
             for i, (key, x) in enumerate(zip(ha.FRAMES, FRAME_XS))]
    photo = _picture(ctx, "photo", ha.FAMILY_PHOTO, 150, 220, 180, 130, active=False)
    return before + after + [photo]


def _canvas_refs(ctx, kind):
    return [ctx.ref(f"{HOUSE}/{kind}_{i}") for i in range(len(FRAME_XS))]


def _dial(ctx, d, x):
    return ui(f"ring_{d}", [image(WHITE, True, ha.face(d, 3)), {"type": "Button"}],
              rect=at(x, 40, 110, 110), node_id=ctx.id(f"{LOCK}/ring_{d}"))


def _lock(ctx):
    dials = [_dial(ctx, d, x) for d, x in enumerate([-195, -65, 65, 195])]
    enter = button("btn_Enter", at(0, -100, 200, 70), [0.8, 0.35, 0.2, 1], ctx.ref(LOCK),
                   "IsGameOver", "开锁", node_id=ctx.id(LOCK + "/enter"))
    skip = citylayout.skip_button(ctx, LOCK, x=-170, y=-170, size=(200, 56))
    close = button("btn_Close", at(270, 180, 70, 70), [0.6, 0.2, 0.1, 1], ctx.ref(LOCK),
                   "CloseWindow", "X", node_id=ctx.id(LOCK + "/close"))
    title = citylayout.title("转动铜环，拼出相片背面的四个字", y=160, size=26, color=DARK, width=520, height=50)
    body = ui("main", [image(WHITE, True, ha.LOCK_BACK)], [title] + dials + [enter, skip, close],
              at(0, 0, 620, 440), active=False, node_id=ctx.id(LOCK + "/main"))
    mask = ui("zhezhao", [image([0, 0, 0, 0.5], True)], rect=at(0, 0, 2400, 2400), active=False,
              node_id=ctx.id(LOCK + "/mask"))
    return ui("yz_lock", [{"type": "TC_Game4_YZ2_YCL", "id": ctx.id(LOCK), "fields": {
        "obj_Main": ctx.ref(LOCK + "/main"), "obj_Zhezhao": ctx.ref(LOCK + "/mask"),
        "obj_Close": ctx.ref(LOCK + "/close"), "skipBtn": ctx.ref(LOCK + "/skip"),
        "enterButon": ctx.ref(LOCK + "/enter"), "boxSpr": ha.BOX_UNLOCKED,
        "ring": [ctx.ref(f"{LOCK}/ring_{d}") for d in range(4)],
        "btns": [ctx.ref(f"{LOCK}/ring_{d}") for d in range(4)],
        "imas": [ctx.ref(f"{LOCK}/ring_{d}") for d in range(4)],
        "txt1": [ha.face(0, k) for k in range(4)], "txt2": [ha.face(1, k) for k in range(4)],
        "txt3": [ha.face(2, k) for k in range(4)], "txt4": [ha.face(3, k) for k in range(4)],
        "aT_IssueTask_YZ_YCL": ctx.ref(f"task_{SLOT}")}}], [mask, body])


def house_panel(ctx):
    clue = LAYOUT.panel_element(ctx, "yz_clue", "IElmement", {}, -200, -60, 90, 70, ha.CLUE)
    box = LAYOUT.panel_item(ctx, SLOT, 0, -10, -210, "木箱")
    giver = LAYOUT.panel_giver(ctx, SLOT, *GIVER_AT)
    back = _picture(ctx, "bg", None, 0, 0, 640, 620, active=False, color=[0.15, 0.15, 0.3, 0])
    figure = _picture(ctx, "figure", ha.FIGURE, 0, 40, *FIGURE_RECT, active=False,
                      color=[1, 1, 1, 0.85])
    figure["scale"] = [FIGURE_START_SCALE, FIGURE_START_SCALE, 1]
    title = citylayout.title("老宅", y=300, color=DARK, width=400, height=44)
    room = ui("room", [image(WHITE, False, ha.ROOM)],
              [title] + _wall(ctx) + [clue, box, giver, back, figure],
              rect=at(0, -10, 640, 640), node_id=ctx.id(HOUSE + "/room"))
    fields = {
        "gameID": 1, "openDoor": ctx.ref("yz_door_open#node"), "closeDoor": ctx.ref("yz_door#node"),
        "aT_IssueTask_YZ_YCL": ctx.ref(f"task_{SLOT}"), "tC_Game4_YZ2_YCL": ctx.ref(LOCK),
        "boxSpr": ha.BOX_OPEN, "personSpr": ha.PERSON_DONE, "photo": ctx.ref(HOUSE + "/photo"),
        "canvasYes": _canvas_refs(ctx, "canvasYes"), "canvasNo": _canvas_refs(ctx, "canvasNo"),
        "bg": ctx.ref(HOUSE + "/bg"), "bgPerson": ctx.ref(HOUSE + "/figure"),
        "clue": ctx.ref("yz_clue/content"), "isMoveDown": False}
    panel = LAYOUT.panel_shell(ctx, HOUSE, "TC_Game2_YZ_YCL", fields, [room], tap_elements=True)
    # The lock lies over the house's own close button.
    panel["children"][1]["children"].append(_lock(ctx))
    return panel


def close_up_panel(ctx):
    title = citylayout.title("旧相片", y=300, color=DARK, width=400, height=44)
    picture = ui("photo", [image(WHITE, False, ha.CLUE_CLOSE_UP)], rect=at(0, 40, 560, 400),
                 node_id=ctx.id(CLOSE_UP + "/photo"))
    line = ui("line", [text("相片背面写着四个字，也许是什么的密码。", 24, DARK)],
              rect=at(0, -230, 600, 50))
    return LAYOUT.panel_shell(ctx, CLOSE_UP, "TC_Game4_YZXS_YCL",
                              {"gameID": 4, "backGameID": 1}, [title, picture, line])


def task(ctx):
    return {"name": f"task_{SLOT}", "components": [{
        "type": "AT_IssueTask_YZ_YCL", "id": ctx.id(f"task_{SLOT}"), "fields": {
            "achievementID": SLOT, "taskName": "老宅", "finishTime": 180, "addTime": 180,
            "ATelements": [ctx.ref(f"item_{SLOT}_0")],
            "finishElement": ctx.ref(f"souvenir_{SLOT}"), "triggerEle": ctx.ref(f"giver_{SLOT}"),
            "tC_Game2_YZ_YCL": ctx.ref(HOUSE), "photo": ctx.ref(CLOSE_UP + "/photo"),
            "tcPhoto": ctx.ref(HOUSE + "/photo"), "bg": ctx.ref(HOUSE + "/room"),
            "canvasYes": _canvas_refs(ctx, "canvasYes"), "canvasNo": _canvas_refs(ctx, "canvasNo"),
            "boxSpr": ha.BOX_LOCKED, "personSpr": LAYOUT.art.giver(SLOT)}}]}


def nodes(ctx):
    return [_door(ctx, "yz_door", "YCL_LaoZhaiDoor", ha.DOOR_SHUT, "ClickDoor"),
            _door(ctx, "yz_door_open", "YCL_LaoZhaiDoorOpen", ha.DOOR_OPEN, "IntoScene",
                  active=False),
            LAYOUT.world_souvenir(ctx, SLOT, SOUVENIR_AT, top=True), task(ctx)]


def panel_nodes(ctx):
    return [house_panel(ctx), close_up_panel(ctx)]

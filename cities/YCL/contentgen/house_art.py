"""The pictures of Yuchang tulou's old house (house.py): the house door shut
and open, the room, the photo wall's frames before and after the clue, the
family photo, the clue, the apparition's figure, the giver and the box as
they end, and the ring lock's dial faces."""
import placeholders as ph

DOOR_SHUT = "YCL_YZ_DoorShut"
DOOR_OPEN = "YCL_YZ_DoorOpen"
ROOM = "YCL_YZ_Room"
FRAME_EMPTY = "YCL_YZ_FrameEmpty"
FRAMES = ["YCL_YZ_Frame_0", "YCL_YZ_Frame_1", "YCL_YZ_Frame_2"]
FAMILY_PHOTO = "YCL_YZ_FamilyPhoto"
CLUE = "YCL_YZ_Clue"
CLUE_CLOSE_UP = "YCL_YZ_ClueCloseUp"
FIGURE = "YCL_YZ_Figure"
PERSON_DONE = "YCL_YZ_PersonDone"
BOX_LOCKED = "YCL_YZ_BoxLocked"
BOX_UNLOCKED = "YCL_YZ_BoxUnlocked"
BOX_OPEN = "YCL_YZ_BoxOpen"
LOCK_BACK = "YCL_YZ_LockBack"

# The ring lock's faces by dial, face 0 first. Every dial starts on face 3;
# the answer's faces (3, 2, 3, 3) read the words on the back of the photo.
DIAL_FACES = [["禄", "喜", "财", "福"], ["财", "禄", "寿", "喜"], ["宁", "乐", "和", "安"],
              ["泰", "健", "吉", "康"]]
ANSWER_WORDS = "福寿安康"


def face(dial, k):
    return f"YCL_YZ_Ring_{dial}_{k}"


FRAME_NAMES = ["祖父", "祖母", "新娘"]


def pictures(localization):
    """Every picture of the house area."""
    del localization
    P = ph.Picture
    out = [
        P("prop", DOOR_SHUT, "老宅", (160, 180), shape="tent", colour=(130, 90, 60)),
        P("prop", DOOR_OPEN, "进门", (160, 180), shape="hole", colour=(90, 60, 40)),
        P("panel", ROOM, None, (100, 100), colour=(215, 195, 160)),
        P("prop", FRAME_EMPTY, "空", (70, 90), colour=(150, 140, 130)),
        P("prop", FAMILY_PHOTO, "全家福", (180, 130), colour=(120, 100, 80)),
        P("prop", CLUE, "旧相片", (90, 70), colour=(200, 180, 140)),
        P("prop", CLUE_CLOSE_UP, "相片背面：" + ANSWER_WORDS, (420, 300), colour=(210, 190, 150)),
        P("giver", FIGURE, None, (100, 160), colour=(200, 210, 235)),
        P("giver", PERSON_DONE, "安心", (100, 160), index=0),
        P("prop", BOX_LOCKED, "锁着", (80, 80), shape="box", colour=(140, 80, 40)),
        P("prop", BOX_UNLOCKED, "开锁", (80, 80), shape="box", colour=(170, 120, 60)),
        P("prop", BOX_OPEN, "空箱", (80, 80), shape="box", colour=(200, 160, 90)),
        P("panel", LOCK_BACK, None, (100, 100), colour=(190, 160, 110)),
    ]
    out += [P("prop", key, name, (70, 90), colour=(170, 130, 90))
            for key, name in zip(FRAMES, FRAME_NAMES)]
    for d, faces in enumerate(DIAL_FACES):
        out += [P("prop", face(d, k), w, (100, 100), shape="wheel", colour=(180, 140, 60))
                for k, w in enumerate(faces)]
    return out

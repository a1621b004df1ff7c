"""The pictures of Yuchang tulou's courtyard area (courtyard.py): the choice
bubbles and the giver's two last looks of the blinking finds, their progress
frames, the ten-slot wheel with its slots and pointer, and the lanterns plain
and selected."""
import placeholders as ph

CHOICE_BUBBLES = ["YCL_ChoiceBubble0", "YCL_ChoiceBubble1"]
CHOICE_CHOSEN = "YCL_ChoiceBubbleChosen"
GIVER_WON, GIVER_LOST = "YCL_AuntieGlad", "YCL_AuntieSad"
FINDS = 8
FRAMES = [f"YCL_FindFrame{k}" for k in range(FINDS + 1)]
WHEEL, WHEEL_POINTER = "YCL_Wheel", "YCL_WheelPointer"
WHEEL_SLOTS = [f"YCL_WheelSlot{s}" for s in range(10)]
LANTERNS = 4
LANTERN = [f"YCL_Lantern{i}" for i in range(LANTERNS)]
LANTERN_SELECTED = [f"YCL_LanternSel{i}" for i in range(LANTERNS)]


def pictures(localization):
    """Every picture of the courtyard area."""
    del localization
    P = ph.Picture
    out = [P("label", CHOICE_BUBBLES[0], "左泡泡", (90, 70), colour=(150, 200, 240)),
           P("label", CHOICE_BUBBLES[1], "右泡泡", (90, 70), colour=(240, 180, 210)),
           P("label", CHOICE_CHOSEN, "选中", (90, 70), colour=(250, 230, 120)),
           P("giver", GIVER_WON, "阿婆笑了", (100, 160), index=1),
           P("giver", GIVER_LOST, "阿婆叹气", (100, 160), index=1)]
    out += [P("label", key, f"{k}/{FINDS}", (80, 80), colour=(230, 200, 150))
            for k, key in enumerate(FRAMES)]
    out += [P("disc", WHEEL, None, (360, 360), colour=(190, 150, 100)),
            P("label", WHEEL_POINTER, "指", (50, 50), colour=(200, 60, 50))]
    out += [P("label", key, str(s), (60, 60), colour=(250, 250, 250))
            for s, key in enumerate(WHEEL_SLOTS)]
    out += [P("label", key, f"{i + 1}号", (60, 60), colour=(220, 60, 50))
            for i, key in enumerate(LANTERN)]
    out += [P("label", key, f"{i + 1}号", (60, 60), colour=(250, 215, 60))
            for i, key in enumerate(LANTERN_SELECTED)]
    return out

"""The placeholder pictures of Emei's panel games (games.py): the scene
objects that open them, the compartment, the statues and the panels' parts."""
import placeholders as ph


CODE = "EMS"
SIZE = (100, 100)

# scene
HALL = "EMS_JingGe"              # the sutra hall whose windows open the windows panel
SHUTTER_SHUT = "EMS_Chuang_Guan"  # its closed shutters (the reveal's closed look)
SHUTTER_OPEN = "EMS_Chuang_Kai"   # its shutters pushed open (the opened look)
PILLARS = "EMS_ShiZhu"           # the stone pillars that open the pillars panel
SHRINE = "EMS_FoKan"             # the shrine that opens the bead ring
CASKET = "EMS_AnGe"              # the hidden compartment's frame
LID = "EMS_AnGe_Ban"             # its sliding part
SWITCH = "EMS_AnGe_KaiGuan"      # the switch beside it
STATUE_F = "EMS_Xiang_Qian"      # an elephant statue facing forward
STATUE_A = "EMS_Xiang_Hou"       # one facing backward
# panels
WINDOW = "EMS_Chuang"
PILLAR = "EMS_Zhu"
BEAD = "EMS_Zhu_Bead"
HOLE = "EMS_Kong"


def pictures():
    P = ph.Picture
    return [
        P("prop", HALL, "经阁", (240, 180), shape="tower", colour=(170, 90, 60)),
        P("prop", SHUTTER_SHUT, "窗关着", (200, 80), shape="wall", colour=(110, 70, 40)),
        P("prop", SHUTTER_OPEN, "窗开了", (200, 80), shape="wall", colour=(230, 200, 120)),
        P("prop", PILLARS, "石柱", (160, 200), shape="arch", colour=(160, 160, 150)),
        P("prop", SHRINE, "佛龛", (140, 160), shape="arch", colour=(200, 150, 60)),
        P("prop", CASKET, "暗格", (120, 100), shape="hole", colour=(90, 60, 40)),
        P("prop", LID, "格板", (120, 60), shape="wall", colour=(150, 100, 60)),
        P("disc", SWITCH, None, (50, 50), colour=(214, 48, 49)),
        P("prop", STATUE_F, "象→", SIZE, shape="box", colour=(200, 200, 210)),
        P("prop", STATUE_A, "←象", SIZE, shape="box", colour=(150, 150, 170)),
        P("prop", WINDOW, "窗", SIZE, shape="wall", colour=(170, 110, 60)),
        P("prop", PILLAR, "柱", (60, 200), shape="wall", colour=(190, 60, 50)),
        P("disc", BEAD, None, SIZE, colour=(220, 170, 60)),
        P("ring", HOLE, None, SIZE),
    ]

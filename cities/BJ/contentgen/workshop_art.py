"""The placeholder pictures of Beijing's workshop area (workshop.py): the
cloisonne shop and the lit building front in the scene, and the parts of
their panels."""
import placeholders as ph

SIZE = (100, 100)

# scene
SHOP = "BJ_JTL_DianPu"        # the cloisonne shop that opens the three step panels
BUILDING = "BJ_SYRTG_Lou"     # the building front that opens the window lights
# panels
TILE = "BJ_JTL_Kuai"          # a pattern tile of the first step
WIRE = "BJ_JTL_PinTu"         # a wire tile of the second step
ENAMEL = "BJ_JTL_DianLan"     # a filled enamel area of the third step
WINDOW = "BJ_SYRTG_Chuang"    # a dark window
LIT = "BJ_SYRTG_Deng"         # its lit overlay


def pictures(localization):
    P = ph.Picture
    return [
        P("prop", SHOP, "景泰蓝店", (160, 140), shape="arch", colour=(40, 90, 170)),
        P("prop", BUILDING, "楼房", (160, 160), shape="tower", colour=(150, 120, 100)),
        P("prop", TILE, None, SIZE, shape="box", colour=(60, 110, 190)),
        P("prop", WIRE, "上", SIZE, shape="box", colour=(200, 160, 60)),
        P("disc", ENAMEL, None, SIZE, colour=(30, 120, 200)),
        P("prop", WINDOW, None, SIZE, shape="wall", colour=(60, 60, 80)),
        P("prop", LIT, None, SIZE, shape="wall", colour=(250, 220, 90)),
    ]

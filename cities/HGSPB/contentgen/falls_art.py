"""The placeholder pictures of Huangguoshu waterfall's falls (falls.py): the
pool with its splash, the perfume table and the merge board's four
scents, the jade cabinet with its carved code stone, and the lock's
digits."""
import placeholders as ph

SIZE = (100, 100)

POOL = "HGSPB_ShuiTan"
SPLASH = "HGSPB_ShuiHua"
TABLE = "HGSPB_XiangShuiTai"
# The merge board's types 0..3.
SCENTS = ["HGSPB_XS_HuaBan", "HGSPB_XS_HuaLu", "HGSPB_XS_XiangGao", "HGSPB_XS_XiangShui"]
SCENT_NAMES = ["花瓣", "花露", "香膏", "香水"]
CABINET_SHUT = "HGSPB_CuiGui_Guan"
CABINET_OPEN = "HGSPB_CuiGui_Kai"
STONE = "HGSPB_ShiBei"
DIGITS = [f"HGSPB_GC_Num_{d}" for d in range(10)]
# The lock's code (TC_Game3_GuiCui_HGSPB::password), carved on the stone.
CODE = "4186"


def pictures(localization):
    P = ph.Picture
    out = [
        P("prop", POOL, "水潭", (240, 120), shape="hole", colour=(60, 120, 170)),
        P("disc", SPLASH, None, (120, 80), colour=(210, 235, 250)),
        P("prop", TABLE, "香水台", (140, 100), shape="box", colour=(190, 140, 170)),
        P("prop", CABINET_SHUT, "翠柜", (120, 140), shape="box", colour=(60, 140, 100)),
        P("prop", CABINET_OPEN, "翠柜开", (120, 140), shape="arch", colour=(90, 170, 120)),
        P("label", STONE, "石碑 " + CODE, (120, 100), colour=(150, 150, 140)),
    ]
    colours = [(230, 140, 170), (170, 200, 240), (240, 200, 120), (180, 120, 220)]
    out += [P("label", key, name, SIZE, colour=c)
            for key, name, c in zip(SCENTS, SCENT_NAMES, colours)]
    out += [P("label", key, str(d), SIZE, colour=(235, 225, 200)) for d, key in enumerate(DIGITS)]
    return out

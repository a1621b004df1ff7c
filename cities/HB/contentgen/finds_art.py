"""The pictures of Hebei's finds without panels (finds.py): the lighting
figures lit and unlit, and the chain's three persons."""
import placeholders as ph

FIGURE_LIT, FIGURE_UNLIT = "HB_RenOu_Liang", "HB_RenOu_An"
FIGURE_SIZE = (90, 140)
PERSONS = ["HB_MoTe", "HB_LaoShi", "HB_HanDanRen"]
PERSON_NAMES = ["模特", "老师", "邯郸人"]


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("giver", FIGURE_LIT, "人偶", FIGURE_SIZE, colour=(250, 200, 30)),
           P("passerby", FIGURE_UNLIT, None, FIGURE_SIZE, colour=(90, 90, 110))]
    out += [P("giver", key, name, FIGURE_SIZE, index=20 + k)
            for k, (key, name) in enumerate(zip(PERSONS, PERSON_NAMES))]
    return out

"""The pictures of Huangguoshu waterfall's village (village.py): the bronze
drums of the order task with their struck looks, the bird, the fortune
cylinder and its lantern, the peanut field's three stages and the persons
of the stepping-aside task."""
import placeholders as ph

# The drums by item index: the number on each tells the order.
DRUM_NAMES = ["鼓一", "鼓二", "鼓三", "鼓四"]
DRUMS = [f"HGSPB_CMS_Drum_{i}" for i in range(len(DRUM_NAMES))]
DRUMS_STRUCK = [f"HGSPB_CMS_DrumStruck_{i}" for i in range(len(DRUM_NAMES))]
DRUM_SIZE = (80, 80)

BIRD = "HGSPB_KLNL_Bird"
CYLINDER = "HGSPB_LHCTX_QianTong"
LANTERN = "HGSPB_LHCTX_KongMingDeng"
# The peanut field at visit stages 0, 1 and 2.
FIELD_NAMES = ["花生苗", "花生开花", "花生成熟"]
FIELDS = [f"HGSPB_YPXD_Field_{i}" for i in range(len(FIELD_NAMES))]
FIELD_SIZE = (160, 100)
# The stepping-aside task's persons: the one who steps aside, the one whose
# tap makes him, and the child who speaks when the first sandal is found.
PERSON_NAMES = {"p65": "赶集大叔", "p66": "大婶", "pJI": "小阿弟"}
PERSONS = {k: f"HGSPB_JMJZ_{k}" for k in PERSON_NAMES}
PERSON_SIZE = (80, 120)


def pictures(localization):
    P = ph.Picture
    out = []
    for i, name in enumerate(DRUM_NAMES):
        out.append(P("prop", DRUMS[i], name, DRUM_SIZE, shape="wheel", colour=(170, 120, 60)))
        out.append(P("prop", DRUMS_STRUCK[i], name + "咚", DRUM_SIZE, shape="wheel",
                     colour=(240, 200, 90)))
    out += [
        P("prop", BIRD, "小鸟", (90, 70), colour=(90, 160, 220)),
        P("prop", CYLINDER, "签筒", (80, 100), shape="box", colour=(180, 60, 50)),
        P("prop", LANTERN, "孔明灯", (70, 90), shape="tower", colour=(240, 170, 80)),
    ]
    for i, name in enumerate(FIELD_NAMES):
        out.append(P("prop", FIELDS[i], name, FIELD_SIZE, colour=(120 + 40 * i, 170, 90)))
    for i, (k, name) in enumerate(PERSON_NAMES.items()):
        out.append(P("giver", PERSONS[k], name, PERSON_SIZE, index=20 + i))
    return out

"""The pictures of Fenghuang old town's town (town.py): the teahouse and its
guests, the parrot's answer buttons, the young men of the riddle and their
choice marks, the lantern's cover, the tourists' two looks, the cat's
stones and the camera."""
import placeholders as ph

TEAHOUSE = "FHGZ_Teahouse"
# The teahouse guests, numbered as the parrot's answer buttons: guest k is
# answer k.
GUESTS = ["茶馆老板", "说书先生", "银匠", "船夫", "绣娘", "姜糖师傅", "画家", "小书生", "老奶奶"]
GUEST_PICTURES = [f"FHGZ_Guest{k + 1}" for k in range(len(GUESTS))]
ANSWERS = [f"FHGZ_Answer{k + 1}" for k in range(len(GUESTS))]
YOUTHS = ["阿勇", "阿强", "阿山"]
YOUTH_PICTURES = [f"FHGZ_Youth{i}" for i in range(len(YOUTHS))]
PICKS = [f"FHGZ_Pick{i}" for i in range(len(YOUTHS))]
COVER = "FHGZ_LotusLeaves"
LOOKS = ["苗服", "便装"]
TOURIST_LOOKS = [[f"FHGZ_Tourist{i}_{j}" for j in range(2)] for i in range(5)]
STONES = [f"FHGZ_CatStone{k + 1}" for k in range(5)]
CAT, CAMERA = "FHGZ_Cat", "FHGZ_Camera"


def pictures(localization):
    """Every picture of the town area."""
    del localization
    P = ph.Picture
    out = [P("prop", TEAHOUSE, "茶馆", (180, 160), shape="tent", colour=(170, 120, 80))]
    out += [P("label", key, f"{k + 1}号 {name}", (180, 80), colour=(240, 225, 190))
            for k, (key, name) in enumerate(zip(GUEST_PICTURES, GUESTS))]
    out += [P("label", key, str(k + 1), (200, 200), colour=(250, 240, 200))
            for k, key in enumerate(ANSWERS)]
    out += [P("giver", key, name, (90, 140), index=i + 20)
            for i, (key, name) in enumerate(zip(YOUTH_PICTURES, YOUTHS))]
    out += [P("label", key, f"选{name}", (70, 70), colour=(250, 230, 150))
            for key, name in zip(PICKS, YOUTHS)]
    out.append(P("prop", COVER, "荷叶", (120, 80), colour=(90, 160, 90)))
    for i, keys in enumerate(TOURIST_LOOKS):
        for j, key in enumerate(keys):
            colour = (200, 60, 70) if j == 0 else (120, 140, 170)
            out.append(P("giver", key, f"{i + 1}号{LOOKS[j]}", (90, 140), colour=colour))
    out += [P("label", key, f"石板{k + 1}", (80, 40), colour=(190, 190, 180))
            for k, key in enumerate(STONES)]
    out += [P("item", CAT, "小猫", (80, 80), colour=(230, 170, 90)),
            P("prop", CAMERA, "相机", (100, 100), shape="box", colour=(60, 60, 70))]
    return out

"""The pictures of Suzhou's garden (garden.py): the three answer bubbles,
the mother's two poses and the camera, the little monster's looks, its
search frames and treasures, the mouse alive and felled, its ghost, and the
cats' spots."""
import placeholders as ph

ANSWERS = ["SZ_DaAn_0", "SZ_DaAn_1", "SZ_DaAn_2"]
ANSWER_NAMES = ["明代", "清代", "宋代"]  # answer 0 is right
ANSWER_SIZE = (90, 70)

MOM_POSES = ["SZ_Mom_0", "SZ_Mom_1"]  # looking away, looking at the camera
MOM_SIZE = (100, 160)
CAMERA = "SZ_XiangJi"

MONSTER = ["SZ_XiaoGuai_0", "SZ_XiaoGuai_1"]  # plain, glad
SEARCH = ["SZ_XunZhao_0", "SZ_XunZhao_1", "SZ_XunZhao_2"]
TREASURES = ["SZ_BaoWu_0", "SZ_BaoWu_1", "SZ_BaoWu_2"]  # the third wins
TREASURE_NAMES = ["石子", "树叶", "玉佩"]

MOUSE_GROUND = "SZ_CaoCong"
MOUSE_LIVE = "SZ_LaoShu"
MOUSE_DIE = "SZ_LaoShu_Yun"
GHOST = "SZ_LaoShu_Hun"


def pictures(localization):
    del localization
    P = ph.Picture
    out = [P("label", key, name, ANSWER_SIZE, colour=(245, 240, 220))
           for key, name in zip(ANSWERS, ANSWER_NAMES)]
    out += [
        P("giver", MOM_POSES[0], "妈妈", MOM_SIZE, colour=(150, 120, 170)),
        P("giver", MOM_POSES[1], "妈妈看镜头", MOM_SIZE, colour=(214, 48, 49)),
        P("prop", CAMERA, "相机", (70, 60), shape="box", colour=(60, 60, 70)),
        P("giver", MONSTER[0], "小怪", (90, 110), colour=(90, 160, 90)),
        P("giver", MONSTER[1], "小怪乐", (90, 110), colour=(250, 200, 30)),
        P("prop", MOUSE_GROUND, "草丛", (90, 60), shape="hole", colour=(110, 150, 80)),
        P("item", MOUSE_LIVE, "老鼠", (60, 50), index=0, colour=(140, 130, 120)),
        P("item", MOUSE_DIE, "晕倒", (60, 50), index=1, colour=(90, 85, 80)),
        P("disc", GHOST, None, (50, 50), colour=(230, 230, 250)),
    ]
    out += [P("ring", key, None, (110, 110)) for key in SEARCH]
    out += [P("item", key, name, (60, 60), index=i, colour=c)
            for i, (key, name, c) in enumerate(zip(TREASURES, TREASURE_NAMES,
                                                   [(150, 150, 150), (90, 170, 60),
                                                    (60, 200, 150)]))]
    return out

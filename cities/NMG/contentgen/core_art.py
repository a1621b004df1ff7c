"""Pictures of Inner Mongolia's core area (core.py): the seven odd-picture
frames and the black hole, the pieces of the two revealed pictures, the
decoys, the talking horse and the chest spots with their props."""
import placeholders as ph

SIZE = (100, 100)

FRAMES = [f"NMG_HuaKuang_{n}" for n in range(4)]   # the four pictures of the odd one out
FRAME_NAMES = ["骏马", "骆驼", "雄鹰", "羊群"]
BLACK_HOLE = "NMG_HeiDong"
YURT_PIECES = [f"NMG_MengGuBao_{n}" for n in range(3)]   # slot 3's picture
WEDDING_PIECES = [f"NMG_HunLi_{n}" for n in range(3)]    # slot 7's picture
DECOY = "NMG_GanRao"
HORSE = "NMG_XiaoMa"
SPOT = "NMG_BaoXiang"
PROPS = [f"NMG_DaoJu_{n}" for n in range(2)]
PROP_NAMES = ["奶茶", "奶酪"]


def pictures(localization):
    P = ph.Picture
    out = [P("label", key, name, SIZE, index=n, colour=(230, 215, 170))
           for n, (key, name) in enumerate(zip(FRAMES, FRAME_NAMES))]
    out += [P("prop", BLACK_HOLE, None, SIZE, shape="hole", colour=(40, 30, 30))]
    out += [P("label", key, "蒙古包" + str(n + 1), SIZE, index=n, colour=(200, 180, 140))
            for n, key in enumerate(YURT_PIECES)]
    out += [P("label", key, "婚礼" + str(n + 1), SIZE, index=n, colour=(220, 90, 80))
            for n, key in enumerate(WEDDING_PIECES)]
    out += [P("label", DECOY, "红布", SIZE, colour=(200, 60, 60)),
            P("prop", HORSE, "小马", (100, 120), shape="box", colour=(150, 100, 60)),
            P("prop", SPOT, "宝箱", SIZE, shape="box", colour=(170, 120, 50))]
    out += [P("label", key, name, SIZE, index=n, colour=(245, 240, 225))
            for n, (key, name) in enumerate(zip(PROPS, PROP_NAMES))]
    return out

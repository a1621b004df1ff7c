"""The pictures of the rice terraces' village (village.py): the chain dogs'
plain and tassel-holding looks and the dogs outside the chain, the cards'
back and five pictures, and the men and women singers."""
import placeholders as ph

DOG_SIZE = (90, 70)
# The chain dogs in chain order, then the dogs outside it: name and coat.
CHAIN_DOG_NAMES = ["小黑", "大黄", "花花", "小白"]
CHAIN_DOG_COLOURS = [(50, 45, 45), (220, 170, 40), (200, 120, 160), (235, 235, 235)]
OTHER_DOG_NAMES = ["旺财", "阿福"]
OTHER_DOG_COLOURS = [(140, 90, 50), (120, 120, 130)]
DOGS = [f"TT_ZJ_Dog_{i}" for i in range(len(CHAIN_DOG_NAMES))]
DOGS_TASSEL = [f"TT_ZJ_DogTassel_{i}" for i in range(len(CHAIN_DOG_NAMES))]
OTHER_DOGS = [f"TT_ZJ_OtherDog_{i}" for i in range(len(OTHER_DOG_NAMES))]

CARD_SIZE = (80, 100)
CARD_BACK = "TT_ZZWW_Back"
# Pictures 1 to 5: four pairs and the single.
CARD_NAMES = ["稻穗", "水牛", "绣球", "竹楼", "山歌"]
CARD_COLOURS = [(230, 190, 60), (90, 90, 100), (220, 60, 60), (150, 100, 50), (60, 150, 200)]
CARDS = [f"TT_ZZWW_Card_{i + 1}" for i in range(len(CARD_NAMES))]

SINGER = (80, 130)
MAN_NAMES = ["阿哥一", "阿哥二", "阿哥三", "阿哥四"]
WOMAN_NAMES = ["阿妹一", "阿妹二", "阿妹三"]
MEN = [f"TT_ZZTG_Man_{i}" for i in range(len(MAN_NAMES))]
WOMEN = [f"TT_ZZTG_Woman_{i}" for i in range(len(WOMAN_NAMES))]


def pictures(localization):
    P = ph.Picture
    out = []
    for i, (name, colour) in enumerate(zip(CHAIN_DOG_NAMES, CHAIN_DOG_COLOURS)):
        out.append(P("item", DOGS[i], name, DOG_SIZE, index=i, colour=colour))
        out.append(P("item", DOGS_TASSEL[i], name + "叼流苏", DOG_SIZE, index=i,
                     colour=(230, 60, 140)))
    out += [P("item", key, name, DOG_SIZE, index=4 + i, colour=colour)
            for i, (key, name, colour) in enumerate(zip(OTHER_DOGS, OTHER_DOG_NAMES,
                                                        OTHER_DOG_COLOURS))]
    out.append(P("label", CARD_BACK, "？", CARD_SIZE, colour=(60, 110, 70)))
    out += [P("item", key, name, CARD_SIZE, index=i, colour=colour)
            for i, (key, name, colour) in enumerate(zip(CARDS, CARD_NAMES, CARD_COLOURS))]
    out += [P("giver", key, name, SINGER, colour=(40, 80, 160)) for key, name in zip(MEN, MAN_NAMES)]
    out += [P("giver", key, name, SINGER, colour=(200, 50, 90))
            for key, name in zip(WOMEN, WOMAN_NAMES)]
    return out

"""The pictures of Huangguoshu waterfall's songs (songs.py): the six persons
of the delivery chain, and the frogs' quiet and croaking looks with their
croak bubble."""
import placeholders as ph

FIGURE = (90, 140)
# The chain's persons in its order, each drawn as the line before describes.
PERSON_NAMES = ["米粉店老板", "扎辫子的妹妹", "红裙小娟", "红帽弟弟", "分头朋友", "绿衣弟弟"]
PERSON_COLOURS = [(200, 160, 110), (240, 140, 190), (210, 40, 40), (230, 90, 60),
                  (80, 120, 200), (60, 170, 80)]
PERSONS = [f"HGSPB_BJH_Person_{i}" for i in range(len(PERSON_NAMES))]

FROG = "HGSPB_JC_Frog"
FROG_CROAK = "HGSPB_JC_FrogCroak"
CROAK_BUBBLE = "HGSPB_JC_Croak"
FROG_SIZE = (70, 60)


def pictures(localization):
    P = ph.Picture
    out = [P("giver", key, name, FIGURE, colour=colour)
           for key, name, colour in zip(PERSONS, PERSON_NAMES, PERSON_COLOURS)]
    out += [
        P("prop", FROG, "青蛙", FROG_SIZE, shape="wheel", colour=(70, 130, 60)),
        P("prop", FROG_CROAK, "呱！", FROG_SIZE, shape="wheel", colour=(150, 220, 80)),
        P("prop", CROAK_BUBBLE, "呱呱", (60, 40), colour=(250, 250, 235)),
    ]
    return out

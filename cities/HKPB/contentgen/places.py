"""Where the Hukou waterfall's things stand in the place (world units; the
place spans x -15 to 15 and y -6 to 7.5 where the camera brings each into
view clear of the edges and the bar). Kept in one table so that no two
areas' taps overlap each other or the hidden products. Some places are the
tasks' own: the river-god giver's final place (-3, 2.3), npc1's walk to
(-1.6, 3.1), the stones' places and the heights' five places."""
import citylayout

_v = citylayout._v

GIVER_Y = -6
# Slot -> x of its giver along y -6; slots 0 and 3 have theirs in their
# panels, slot 1's stands with its two characters.
GIVER_X = {2: -15, 4: -12.5, 5: -10, 6: -7.5, 7: -5, 8: -2.5, 9: 0, 10: 2.5, 11: 5,
           12: 7.5, 13: 10, 14: 12.5}


def giver(slot):
    return (GIVER_X[slot], GIVER_Y)


# The river-god quiz (slot 1): its giver rises from here to (-3, 2.3).
PHTMX_GIVER = (-3, 0.2)
NPC1 = (-1.6, 0.2)
NPC2 = (-0.2, 0.2)
BOX = (-4.4, 2.6)

# The entries of the two panels whose givers stand in them.
SONG_ENTRY = (-13, 4.2)     # opens the duet, panel 0
WALL_ENTRY = (-10, 4.2)     # opens the wall patterns, panel 3
SOUVENIR_0 = (-13, 3.0)
SOUVENIR_3 = (-10, 3.0)

# The heights (slot 5): the stones stand in a row below the five places
# (-0.1 to 3.8 at y 7.57, the tag's at y 7.0); the options open above them.
STONES = [(0, 5.1), (1, 5.1), (2, 5.1), (3, 5.1), (4, 5.1)]
TAG = (-0.1, 7.0)
OPTIONS = (1.9, 6.3)
OPTION_STEP = 0.3   # between options at scale 1; the row opens at scale 3
LABEL_DROP = -0.55

# The beads (slot 6) along y -3.5, their string above the flowers' items.
BEADS = [(-15 + k, -3.5) for k in range(10)] + [(-15, -1.5), (-14, -1.5)]
# Kinds of the beads, in scene order: each of 1 to 9, and 2, 5, 7 twice.
BEAD_KINDS = [3, 7, 1, 5, 9, 2, 7, 4, 6, 2, 8, 5]
BEAD_STRING = (-15, 1.6)
BEAD_STEP = 0.5

# The glass jar (slot 7): the crow (item 0) and five stones start east of it.
JAR = (3.35, 4.0)
JAR_ITEMS = [(7.5, 3.4), (5.5, 4.6), (6.5, 4.6), (7.5, 4.6), (5.5, 3.4), (6.5, 3.4)]

# The sun-protection list (slot 8): the fan, the parasol, the sunglasses,
# the sunscreen and the hat.
SUN_ITEMS = [(-12.5, -1.5), (-11.5, -1.5), (-10.5, -1.5), (-9.5, -1.5), (-8.5, -1.5)]

# The flowers (slot 9) and the pictures they show.
FLOWER_ITEMS = [(-15, 0.5), (-14, 0.5), (-13, 0.5), (-12, 0.5)]
FLOWERS = (-10, 1.6)
FLOWER_STEP = 0.5

# The river god (slot 10): its offerings, the shrine whose tap shows it.
GOD_ITEMS = [(7, -1.5), (8, -1.5), (9, -1.5)]
SHRINE = (12, -1.5)
RIVER_GOD = (12, 0.6)

# The plain finds (slots 11 to 14) along y -3.5 in the east.
PLAIN_ITEMS = {11: [(6, -3.5), (7, -3.5)], 12: [(8, -3.5), (9, -3.5)],
               13: [(10, -3.5), (11, -3.5)], 14: [(12, -3.5), (13, -3.5)]}

# The passers-by, clear of the heights and the jar: (element id, position).
PASSERSBY = [(1, _v(-15, 7)), (2, _v(-12, 7)), (3, _v(-7.5, 7)), (4, _v(9, 7)),
             (5, _v(12, 7)), (6, _v(15, 7))]

# One hiding place per special product, the last with two.
HIDING = [
    ((-13.1, -4.7),),
    ((-5.6, 2.2),),
    ((1.9, -4.5),),
    ((9.4, 2.2),),
    ((-9.4, 6.2),),
    ((14.5, -4.7),),
    ((-1.9, 6.2),),
    ((5.6, 6.0), (-7.0, 2.8)),
]

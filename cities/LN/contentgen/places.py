"""Where Liaoning's things stand in the place (world units; the place spans
x -15 to 15 and y -6 to 7.5 where the camera brings each into view clear of
the edges and the bar). Kept in one table so that no two areas' taps
overlap each other or the hidden products (citylayout.HIDING)."""

GIVER_Y = -6
# Slot -> x of its giver along y -6; slot 4's giver walks the squares and
# slot 11's dog stands at its own place.
_GIVER_ORDER = [0, 1, 2, 9, 3, 5, 6, 7, 8, 10, 12, 13, 14]
GIVER_X = {slot: round(-14.4 + 2.4 * k, 2) for k, slot in enumerate(_GIVER_ORDER)}


def giver(slot):
    return (GIVER_X[slot], GIVER_Y)


# Row y -3.2: the shopping goods and their labels, the openers of panels
# 3, 4 and 2, the die and the ten squares of the walk (a loop: 0 to 4
# left to right, then 5 to 9 back above them).
GOODS = [(-14.5 + 1.2 * k, -3.2) for k in range(6)]
GOODS_CANVAS = (-11.5, -1.7)
EASEL = (-6.6, -3.2)    # slot 1's item: opens panel 3
SCALE = (-5.2, -3.2)    # slot 2's item: opens panel 4
BIRD_SIGN = (-3.6, -3.2)  # TriggerWin_LN: opens panel 2
DIE = (1.2, -2.3)
SQUARES = [(3 + 1.5 * k, -3.2) for k in range(5)] + [(9 - 1.5 * k, -1.4) for k in range(5)]

# Row y 0: the twelve herbs, the unlucky finds, the ducks with their eggs
# above and the ice.
HERBS = [(-14.5 + 1.2 * k, 0) for k in range(12)]
UNLUCKY = [(0.5, 0), (1.7, 0), (2.9, 0)]
DUCKS = [(4.5, 0), (5.7, 0), (6.9, 0)]
EGGS = [(4.5, 0.9), (5.7, 0.9), (6.9, 0.9)]
ICE = [(8.5 + 1.2 * k, 0) for k in range(6)]

# Row y 3.8: the duet's props, the former giver's finds, the plain find, the
# dog's finds, its place and bone; then the people and the tree.
DUET = [(-14.5, 3.8), (-13.3, 3.8)]
HUNTER_KIN = [(-12, 3.8), (-10.8, 3.8)]
PLAIN_13 = [(-8.2, 3.8), (-7, 3.8)]
DOG_FINDS = [(-5.8, 3.8), (-4.6, 3.8), (-3.4, 3.8)]
DOG_PLACE = (-1.2, 3.6)
BONE = (-0.2, 3.2)
PEOPLE = [(1.2, 3.8), (2.6, 3.8), (4, 3.8)]
MARKS = [(1.2, 5.1), (2.6, 5.1), (4, 5.1)]
TREE = (7.6, 4)
# The tree's branches and leaves, relative to the tree.
BRANCHES = [(-0.6, 1.2), (0.6, 1.0), (0, 1.6)]
LEAVES = [(-0.7, 1.1), (0.7, 0.9), (0, 1.5)]
# Where the leaves land (under the tree's parent, world units).
LANDINGS = [(6.3, 2.9), (8.9, 2.9), (7.6, 2.7)]
TREE_FINDS = [(11, 3.6), (12.2, 3.6), (8.2, 5.9), (6.9, 5.0), (8.3, 4.9), (7.6, 5.4),
              (13.4, 4.4), (14.5, 3.6)]

# The walkers' ways (there and back).
WALKS = [[(-8, -4.6, 0), (-2, -4.6, 0.5), (-8, -4.6, 0)],
         [(-1, 1.7, 0), (7, 1.7, 0.5), (-1, 1.7, 0)]]

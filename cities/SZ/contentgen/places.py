"""Where Suzhou's things stand in the place (world units; the place spans x
-15 to 15 and y -6 to 7.5 where the camera brings each into view clear of
the edges and the bar). Kept in one table so that no two areas' taps
overlap the others' or the hidden products' (citylayout.HIDING)."""

GIVER_Y = -6
# Slot -> x of its giver along y -6; slots 2 and 7 have their givers in
# their panels.
GIVER_X = {0: -15, 1: -12.5, 3: -10, 4: -7.5, 5: -5, 6: -2.5, 8: 0, 9: 2.5, 10: 5, 11: 7.5,
           12: 10, 13: 12.5, 14: 15}


def giver(slot):
    return (GIVER_X[slot], GIVER_Y)


# Row y -3: the plain finds' items and the three doors.
PLAIN_ITEMS = {0: [(-15, -3), (-14, -3)], 9: [(-12.5, -3), (-11.5, -3)],
               8: [(-9.5, -3), (-8.5, -3), (-7.5, -3)], 14: [(5, -3), (6, -3)],
               10: [(8, -3), (9, -3), (10, -3), (11, -3)]}
DOOR_2 = (-5, -3)       # opens the viewing panel 2
DOOR_5 = (-2.5, -3)     # opens the rotation puzzle once its task is given
FOUNTAIN = (-0.6, -3)   # shown once the rotation puzzle is done
DOOR_7 = (2.5, -3)      # opens panel 7 with the box

# Row y -1.2: the mother and the camera, the little monster and its
# treasures, the mouse and the cats, the fan halves' task.
MOTHER = (-14, -0.8)
CAMERA = (-12.5, -1.2)
SEARCHER = (-10, -1)
TREASURES = [(-8.8, -1.4), (-8.0, -1.4), (-7.2, -1.4)]
MOUSE = (-5, -1.2)
CATS = [(-4.1, -1.2), (-3.3, -1.2)]
CAT_TARGETS = [(-1.5, -0.4), (0.3, -0.4)]
HALVES_ITEMS = [(9.5, -1.2), (10.5, -1.2), (11.5, -1.2), (12.5, -1.2), (13.5, -1.2), (14.5, -1.2)]

# Row y 0.6: the three guests, their answer bubbles above them.
GUESTS = [(3, 0.6), (4.5, 0.6), (6, 0.6)]
ANSWERS = [(3, 2.4), (4.5, 2.4), (6, 2.4)]

# Row y 4: the three groups' 24 things, left to right.
GROUP_Y = 4
GROUP_X0, GROUP_STEP = -15, 1.3

# Row y 7.5: the passers-by.
PASSERBY = [(1, (-3.75, 7.5)), (2, (0, 7.5)), (3, (3.75, 7.5)), (4, (7.5, 7.5)),
            (5, (11.25, 7.5)), (6, (15, 7.5))]

"""Where Yunnan's things stand in the place (world units; the place spans x
-15 to 15 and y -6 to 7.5 where the camera brings each into view clear of
the edges and the bar). Kept in one table so that no two areas' taps
overlap each other or the hidden products (citylayout.HIDING)."""

GIVER_Y = -6


def giver(slot):
    """Slot `slot`'s giver along y -6, 2.15 apart."""
    return (round(-15 + 2.15 * slot, 2), GIVER_Y)


# Row y -3, the games' openers: the memory floor's door (slot 0), the
# locked box (1), the tower (2) and the ring switches' bubble (3).
FLOOR_DOOR = (-13.5, -3)
BOX = (-11, -3)
TOWER = (-8.5, -3)
RING_BUBBLE = (-6, -3)

# The homework chat (slot 4): three children, their answer bubble above.
CHILDREN = [(-3.6, -3.2), (-2.4, -3.2), (-1.2, -3.2)]
ANSWER_BUBBLE = (-2.4, -1.6)
ANSWER_XS = [-1.0, 0.0, 1.0]  # the answers' x within the bubble

# The sliders (slot 6): four upright tracks of eight stops, 0.5 apart.
TRACK_XS = [0.8, 1.8, 2.8, 3.8]
TRACK_BOTTOM = -3.5
STOP_STEP = 0.5
SLIDER_START = [2, 1, 3, 4]


def stop(track, k):
    return (TRACK_XS[track], round(TRACK_BOTTOM + STOP_STEP * k, 2))


# Pick the right one (slot 7): three bracelets.
BRACELETS = [(6, -3), (7.2, -3), (8.4, -3)]

# The clay pots (slot 13): four lumps of clay to find, and the pots they
# reveal above them.
CLAY = [(10, -3), (11.2, -3), (12.4, -3), (13.6, -3)]
POTS = [(10, -1.7), (11.2, -1.7), (12.4, -1.7), (13.6, -1.7)]

# Row y 0.8: the banquet's eleven ingredients (slot 5).
BANQUET = [(-15 + k, 0.8) for k in range(11)]

# Row y 4: the mushrooms and their three poisonous decoys (slot 8), then
# the plain finds (slots 9 to 12 and 14), two a slot.
FOREST = [(-15 + k, 4) for k in range(15)]
PLAIN_ITEMS = {9: [(0.5, 4), (2, 4)], 10: [(3.5, 4), (5, 4)], 11: [(6.5, 4), (8, 4)],
               12: [(9.5, 4), (11, 4)], 14: [(12.5, 4), (14, 4)]}

"""Where Hebei's things stand in the place (world units; the place spans x
-15 to 15 and y -6 to 7.5 where the camera brings each into view clear of
the edges and the bar). One table, so that no two areas' taps overlap each
other's, the plain finds' or the hidden products' (citylayout.HIDING)."""

GIVER_Y = -6
# Slot -> x of its giver along y -6, in the plain finds' row; slots 4 to 6
# have theirs in their panels, slots 0 and 2 none.
GIVER_X = {s: round(-15 + 2.15 * s, 2) for s in (1, 3, 7, 8, 9, 10, 11, 12, 13, 14)}


def giver(slot):
    return (GIVER_X[slot], GIVER_Y)


# Row y -3: the panels' openers; their souvenirs below.
RESTAURANT = (-14, -3)
HOTEL = (-11, -3)
ROOMS = (-8, -3)
GRID = (-5, -3)
SOUVENIR_0 = (-10, -4.4)   # the keypad's, shown in the place
SOUVENIR_2 = (-5, -4.4)    # the grid's
# The panel givers' souvenirs: held out in their reward bubbles.
PANEL_SOUVENIRS = {4: (-8, -1.6), 5: (-14, -1.6), 6: (-11, -1.6)}

# The lighting figures (slot 1), close together: a view zoomed in by an
# opened panel still shows all four.
FIGURES = [(2.5, -1.0), (3.7, -1.0), (2.5, -2.6), (3.7, -2.6)]

# Row y 5.6, below the passers-by: the chain's persons (slot 7).
PERSONS = [(9, 5.6), (11.5, 5.6), (13.8, 5.6)]

# Row y 2.4: the ordered find's items (slot 3).
ORDERED = [(-11, 2.4), (-9.5, 2.4), (-8, 2.4), (-4, 2.4), (-2.5, 2.4), (-1, 2.4),
           (0.5, 2.4), (2, 2.4)]

# Row y 4: the five-visit find's items (slot 14) and the plain finds'.
FIVE_FINDS = [(-15, 4), (-11.25, 4), (-7.5, 4), (-3.75, 4), (0, 4)]
PLAIN_ITEMS = {
    8: [(15, -3), (3.75, 4)],
    9: [(-15, 0.5), (7.5, 4)],
    10: [(-11.25, 0.5), (11.25, 4)],
    11: [(-7.5, 0.5), (15, 4)],
    12: [(-3.75, 0.5), (-15, 7.5)],
    13: [(0, 0.5), (-11.25, 7.5)],
}

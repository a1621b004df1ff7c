"""Where Taiwan's things stand in the place (world units; the place spans x
-15 to 15 and y -6 to 7.5 where the camera brings each into view clear of
the edges and the bar). Kept in one table so that no two areas' taps
overlap each other or the hidden products (citylayout.HIDING)."""

GIVER_Y = -6
# Slot -> x of its giver along y -6; slot 1's giver stands in its panel,
# slots 0 and 3 have none.
GIVER_X = {2: -15, 4: -12.5, 5: -10, 6: -7.5, 7: -5, 8: -2.5, 9: 0, 10: 2.5, 11: 5,
           12: 7.5, 13: 10, 14: 12.5}


def giver(slot):
    return (GIVER_X[slot], GIVER_Y)


# Row y -3: the openers, the countdown device, the puzzle and the duel.
PAVILION = (-11, -3)        # opens panel 0
SOUVENIR_0 = (-11, -4.4)    # where slot 0's souvenir shows
DIALS = (-8.5, -3)          # opens panel 1
PATH = (-6, -3)             # opens panel 2
SOUVENIR_3 = (-6, -4.4)
LOCK = (-3.5, -3)           # opens panel 3 once given
START = (-1.2, -3)          # the countdown's start button
PAUSE = (0.2, -3)           # its stop button
DISPLAY = (-0.5, -1.7)      # its numbers, cover and light
PUZZLE = [(2.5, -3), (3.7, -3), (4.9, -3), (6.1, -3)]  # the four places
CHALLENGERS = [(8, -3), (9.2, -3), (10.4, -3)]
KING = (11.8, -3)

# Rows y 0 and -1.5: the posters' start and end places, the shells with
# their earrings above, the mojito, the motorbike and the pair.
POSTER_START = [(-15, 0), (-14, 0), (-13, 0), (-12, 0)]
POSTER_END = [(-15, -1.5), (-14, -1.5), (-13, -1.5), (-12, -1.5)]
SHELLS = [(-10, 0), (-9, 0), (-8, 0)]
EARRINGS = [(-10, 0.8), (-9, 0.8), (-8, 0.8)]
MOJITO = [(-6 + k, 0) for k in range(7)]
BIKE = [(1.5 + k, 0) for k in range(8)]
PAIR = [(10 + k, 0) for k in range(5)]

# Row y 4: the lantern's materials and the plain finds.
LANTERN = [(-15 + k, 4) for k in range(9)]
PLAIN_ITEMS = {8: [(-5, 4), (-4, 4)], 13: [(-2.5, 4), (-1.5, 4)]}

"""Where Hangzhou's things stand in the place (world units; the place spans
x -15 to 15 and y -6 to 7.5 where the camera brings each into view clear of
the edges and the bar). One table, so that no two areas' taps overlap each
other's or the hidden products' (citylayout.HIDING)."""

GIVER_Y = -6
# Slot -> x of its giver along y -6, in the plain finds' row.
GIVER_X = {s: round(-15 + 2.15 * s, 2) for s in (0, 1, 3, 5, 7, 8)}
# Slot 4's giver stands by the lotus pond where its plants pop up.
POND_GIVER = (7.6, -3.2)


def giver(slot):
    return POND_GIVER if slot == 4 else (GIVER_X[slot], GIVER_Y)


# Row y -3.2: the games' openers in the place (games.py).
CUTTING = (-14.5, -3.2)       # slot 0: the embroidery frame
LOCK = (-11.5, -3.2)          # slot 1: the code box, shown from the grant
STALL = (-8.3, -3.2)          # slot 2: the ice-cream stall
STALL_SOUVENIR = (-6.9, -3.2)
EASEL = (-4.0, -3.2)          # slot 3: the painter's easel
# Slot 1's bell and the place it comes back to, nearly invisible, to talk.
BELL = (-6.5, 4.2)
BELL_BACK = (-13.5, 4.2)

# Slot 6: the pagoda ringed by the lotus pond's thirteen lily pads, where
# slot 4's water plants pop up (games.py, chain.py); the ring is small
# enough that one view holds all of it.
PAGODA = (11.0, -0.6)
PAGODA_SOUVENIR = (8.0, -0.6)
HOLES = [(9.4, 1.2), (10.5, 1.6), (11.5, 1.6), (12.6, 1.2),
         (9.2, 0.0), (12.8, 0.0), (9.2, -1.3), (12.8, -1.3),
         (9.4, -2.6), (10.5, -3.0), (11.5, -3.0), (12.6, -2.6), (11.0, 2.7)]

# Row y -1.2 (between the plain finds' rows): the finds' items.
INGREDIENTS = [(-15, -1.2), (-14, -1.2), (-13, -1.2), (-12, -1.2)]    # slot 5
PROPS = [(-10.5, -1.2), (-9.5, -1.2), (-8.5, -1.2), (-7.5, -1.2)]     # slot 7
DISPLAY_ITEMS = [(-6, -1.2), (-5, -1.2), (-4, -1.2), (-3, -1.2), (-2, -1.2)]  # slot 8
# Where slot 8's found items stay (no taps there).
DISPLAY_PLACES = [(2.5, 2.0), (3.5, 2.0), (4.5, 2.0), (5.5, 2.0), (6.5, 2.0)]
FISHERMAN = (-10, 2.2)

# The bells' two events and their two items (slot 9), its souvenir.
BELLS = [(-0.5, -1.2), (0.5, -1.2)]
BELL_ITEMS = [(1.5, -1.2), (2.5, -1.2)]
BELL_SOUVENIR = (3.8, -1.2)

# Row y 7.5: the passers-by.
PASSERBY = [(1, (-3.75, 7.5)), (2, (0, 7.5)), (3, (3.75, 7.5)), (4, (7.5, 7.5)),
            (5, (11.25, 7.5)), (6, (15, 7.5))]

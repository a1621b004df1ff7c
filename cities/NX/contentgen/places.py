"""Where Ningxia's things stand in the place (world units; the place spans x
-15 to 15 and y -6 to 7.5 where the camera brings each into view clear of
the edges and the bar). Kept in one table so that no area's taps overlap
another's or the hidden products' (citylayout.HIDING)."""

GIVER_Y = -6
# Slot -> x of its giver along y -6; slots 4, 6 and 8 have their givers in
# their panels; 0 and 13 are the two alternatives (one shown a visit).
GIVER_X = {0: -15, 1: -12.5, 2: -10, 3: -7.5, 5: -5, 7: -2.5, 9: 0, 10: 2.5, 11: 5, 12: 7.5,
           13: 10, 14: 12.5}


def giver(slot):
    return (GIVER_X[slot], GIVER_Y)


def row(y, x0, count, step=1.25):
    return [(round(x0 + step * k, 2), y) for k in range(count)]


# Row y -3: the mill's finds, the darts and knives, the cakes and mutton,
# the plain find.
MILL_FINDS = row(-3, -15, 7)
DARTS = row(-3, -5, 6)
CAKES = row(-3, 3.75, 6)
PLAIN_14 = row(-3, 12.5, 2)
# Row y -1.2: the poplars and willows, the memory cards.
TREES = row(-1.2, -15, 10)
CARDS = row(-1.2, 1.25, 8)
# Row y 0.6: the treasure maps, the partners.
MAPS = row(0.6, -15, 7)
PARTNERS = row(0.6, 5, 8)
# Row y 1.6: the mill, its buckets and the two persons who take them.
MILL = (-2.2, 1.6)
MEAL = (-2.2, 2.5)
BUCKET_0 = (-0.499, 1.588)  # the first bucket's resting place, fixed by the task
BUCKET_1 = (0.7, 1.6)
PERSONS = [(2.2, 1.6), (3.6, 1.6)]
SIGN_0 = (-13.8, -4.6)       # the landlady's recorded-line sign, beside giver 0
# Row y 4: the story's things, the hoop and the games' entries.
STORY = row(4, -15, 9)
HOOP = (-3.2, 4)
PUPPET = (-1.4, 4)           # opens the marionette (panel 6) once given
SKEWER = (0.4, 4)            # opens the skewer catch (panel 3) once given
LOCK = (2.2, 4)              # opens the number lock (panel 1) once told
CLUE = (3.4, 4.7)            # the lock's clue
SECOND_PERSON = (4.8, 4)
DESKS = (6.6, 4)             # opens the six desks (panel 2)
MOON = (8.4, 4)              # opens the moon panel (panel 0)
DOOR = (10.2, 4)             # opens the door panel (4)
# Row y 5.8: where the partners come back.
PARTNER_HOMES = row(5.8, 7.2, 8, 1.1)
# Row y -4.4: the story's giver's stations.
STATIONS = row(-4.4, -11, 4, 1.5)
# Souvenirs of the givers who stand in panels.
SOUVENIR_4 = (10.2, 2.8)
SOUVENIR_6 = (8.4, 2.8)
SOUVENIR_8 = (6.6, 2.8)

# Row y 7.5: the passers-by.
PASSERBY = [(1, (-3.75, 7.5)), (2, (0, 7.5)), (3, (3.75, 7.5)), (4, (7.5, 7.5)),
            (5, (11.25, 7.5)), (6, (15, 7.5))]

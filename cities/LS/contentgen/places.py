"""Where Lhasa's things stand in the place (world units; the place spans x
-15 to 15 and y -6 to 7.5 where the camera brings each into view clear of
the edges and the bar). Kept in one table so that no area's taps overlap
another's or the hidden products' (citylayout.HIDING)."""

GIVER_Y = -6
# Slot -> x of its giver along y -6; slots 2 and 3 have their givers in
# their panels.
GIVER_X = {0: -15, 1: -12.5, 4: -10, 5: -7.5, 6: -5, 7: -2.5, 8: 0, 9: 2.5, 10: 5, 11: 7.5,
           12: 10, 13: 12.5, 14: 15}


def giver(slot):
    return (GIVER_X[slot], GIVER_Y)


def row(y, x0, count, step=1.25):
    return [(round(x0 + step * k, 2), y) for k in range(count)]


# Row y -3: the musk deer, the vanishing rugs.
MUSK = row(-3, -15, 8)
RUGS = row(-3, -4, 4)
# Row y -1.2: the ordered items, the plain finds' items.
ORDERED = row(-1.2, -15, 5)
PLAIN = {10: row(-1.2, -8, 2), 11: row(-1.2, -5, 2), 12: row(-1.2, 2.5, 2),
         13: row(-1.2, 5, 2), 14: row(-1.2, 7.5, 2)}
# Row y 0.6: the words, the tents' doors.
WORDS = row(0.6, -15, 4)
DOORS = row(0.6, 2, 4, 1.6)
DOOR_RISE = 0.9
# Row y 4: the windows, the lights, the games' entries.
WINDOWS = row(4, -15, 3, 1.5)
LIGHTS = row(4, -9, 5, 1.4)
LOCK = (0.5, 4)              # opens the lock (panel 0) once given
CLUE = (0.5, 2.7)            # the lock's code on a prayer flag
MASKS = [(3, 4), (4.5, 4)]   # open the pointer game (panel 1) once given
BUCKET = (7, 4)              # opens the weighing (panel 2) at any time
TRAIN = (11, 4)              # stops the train and opens its carriage (panel 3)
# Row y 2.4: the windows' lines.
LINES = row(2.4, -15, 4, 1.2)
# The windows' giver's stations, local to its place in the scene.
STATIONS = [(-10, -6), (-9, -4.4), (-7.9, -4.4), (-6.8, -4.4)]
# Souvenirs of the givers who stand in panels.
SOUVENIR_2 = (7, 2.6)
SOUVENIR_3 = (11, 2.6)

# Row y 7.5: the passers-by.
PASSERBY = [(1, (-3.75, 7.5)), (2, (0, 7.5)), (3, (3.75, 7.5)), (4, (7.5, 7.5)),
            (5, (11.25, 7.5)), (6, (15, 7.5))]

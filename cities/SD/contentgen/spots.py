"""Where Shandong's givers stand: along y -6, 2.1 apart, in slot order (slot
12 has none). Kept free of the made modules, so that the package's table
can use it."""

GIVER_SLOTS = [s for s in range(15) if s != 12]


def giver_at(slot):
    return (round(-14.7 + 2.1 * GIVER_SLOTS.index(slot), 2), -6)

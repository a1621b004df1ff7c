"""Where Guangdong's givers stand: along y -6, 2.1 apart, in slot order
(slot 3 has none)."""


def giver_x(slot):
    order = [s for s in range(15) if s != 3]
    return round(-14.7 + 2.1 * order.index(slot), 2)


def giver_at(slot):
    return (giver_x(slot), -6)

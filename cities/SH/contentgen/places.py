"""Where Shanghai's things stand in the place (world units; the place spans
x -15 to 15 and y -6 to 7.5 where the camera brings each into view clear of
the edges and the bar). Kept in one table so that no two areas' taps
overlap each other or the hidden products (citylayout.HIDING)."""

GIVER_Y = -6
# Slot -> x of its giver along y -6; slots 2 and 4 have theirs in their panels.
GIVER_X = {0: -15, 1: -13.3, 3: -11.6, 5: -9.9, 6: -8.2, 7: -6.5, 8: -4.8, 9: -3.1,
           10: -1.4, 11: 10, 12: 11.7, 13: 13.4, 14: 15}


def giver(slot):
    return (GIVER_X[slot], GIVER_Y)


# Row y -3: the openers of the two close-up panels, the note, the woman, the
# signal order's lamp, device, switch and items.
BOXES_DOOR = (-14, -3)      # opens close-up panel 2 (the boxes)
WINDOW = (-11.5, -3)        # opens close-up panel 4 (the window)
NOTE = (-9, -3)             # the phone number
WOMAN = (-7.3, -3)
LAMP = (-5.2, -3)
DEVICE = (-3.8, -3)
SWITCH = (-2.4, -3)
RADIO = (-0.9, -3)          # signal item 0
SIGNALS = [(0.5 + 1.25 * k, -3) for k in range(5)]  # items 1 to 5

# Row y 0: the couple's things, the three askers, the draw, the persons.
COUPLE_ITEMS = [(-15, 0), (-14, 0), (-13, 0), (-12, 0)]
ASKERS = [(-10.5, 0), (-8.3, 0), (-3.2, 0)]
ANSWER_DX, ANSWER_Y = 0.5, 1.3
DRAW = [(k, 0) for k in range(9)]
REVEAL_DY = 0.75
QP_ITEMS = [(10, 0), (11, 0), (12, 0)]
DFMZ_ITEMS = [(13, 0), (14, 0), (15, 0)]
PERSON_DY = 1.2

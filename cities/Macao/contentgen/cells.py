"""Where Macao's things stand: the cells of the field the camera brings
into view clear of the edges, the bar, the passers-by (y 7.5 from x -3.75)
and the special products' hiding places; givers along y -6."""

A = [(-15, -3), (-11.25, -3), (-7.5, -3), (-3.75, -3), (0, -3), (3.75, -3), (7.5, -3),
     (11.25, -3), (15, -3)]
B = [(-13.125, -1.25), (-9.375, -1.25), (-5.625, -1.25), (-1.875, -1.25), (1.875, -1.25),
     (5.625, -1.25), (9.375, -1.25), (13.125, -1.25)]
C = [(-15, 0.5), (-11.25, 0.5), (-7.5, 0.5), (-3.75, 0.5), (0, 0.5), (3.75, 0.5), (7.5, 0.5),
     (11.25, 0.5)]
D = [(-9.375, 2.25), (-1.875, 2.25), (1.875, 2.25), (5.625, 2.25)]
E = [(-15, 4), (-11.25, 4), (-7.5, 4), (-3.75, 4), (0, 4), (3.75, 4)]
F = [(-15, 7.5), (-7.5, 7.5)]

DICE_TABLE = F[1]
WELCOME_SIGN = (-13.125, 5.75)
CASINO_DOOR = (13.125, 2.25)
GAMBLERS = [(7.5, 4), (11.25, 4), (15, 4), (15, 0.5)]
# clear of the gamblers, whose boxes are back on when the souvenir shows
CASINO_SOUVENIR = (11.25, 2.25)


def giver(slot):
    return (round(-15 + 2.15 * slot, 2), -6)

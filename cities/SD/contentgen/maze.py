"""Shandong's maze (Level_SD_Data): 12 rows of 17 wall codes, row 0 the
bottom one, made from a fixed seed so that it is the same every run.

A cell's code says towards which sides the marker may not leave it; a wall
between two cells is written into both. The codes name at most two sides
(Level_SD_Data's table), so walls are added one at a time only where both
cells keep two interior walls or fewer, and only while the goal stays
reachable from the start."""
import collections
import random

ROWS, COLUMNS = 12, 17
START, GOAL = (0, 4), (16, 2)  # (column, row)
SEED = 23
TRIES = 900

# Sides: the step (dx, dy) that leaves a cell that way.
SIDES = {"left": (-1, 0), "up": (0, 1), "right": (1, 0), "down": (0, -1)}
OPPOSITE = {"left": "right", "right": "left", "up": "down", "down": "up"}
CODES = {frozenset(): 0, frozenset({"left"}): 1, frozenset({"up"}): 2,
         frozenset({"right"}): 3, frozenset({"down"}): 4, frozenset({"left", "up"}): 5,
         frozenset({"up", "right"}): 6, frozenset({"left", "down"}): 7,
         frozenset({"right", "down"}): 8, frozenset({"left", "right"}): 9,
         frozenset({"up", "down"}): 10}
MOVES = {"left": "Z_LEFT", "up": "Z_UP", "right": "Z_RIGHT", "down": "Z_DOWN"}


def _inside(c, r):
    return 0 <= c < COLUMNS and 0 <= r < ROWS


def _path(walls):
    """The shortest way from START to GOAL as a list of sides, or None."""
    back = {START: None}
    queue = collections.deque([START])
    while queue:
        cell = queue.popleft()
        if cell == GOAL:
            break
        c, r = cell
        for side, (dx, dy) in SIDES.items():
            nxt = (c + dx, r + dy)
            if side in walls[cell] or not _inside(*nxt) or nxt in back:
                continue
            back[nxt] = (cell, side)
            queue.append(nxt)
    if GOAL not in back:
        return None
    out, cell = [], GOAL
    while back[cell]:
        cell, side = back[cell]
        out.append(side)
    return out[::-1]


def _build():
    walls = {(c, r): set() for c in range(COLUMNS) for r in range(ROWS)}
    rng = random.Random(SEED)
    for _ in range(TRIES):
        c, r = rng.randrange(COLUMNS), rng.randrange(ROWS)
        side = rng.choice(sorted(SIDES))
        dx, dy = SIDES[side]
        other = (c + dx, r + dy)
        if not _inside(*other) or side in walls[(c, r)]:
            continue
        if len(walls[(c, r)]) >= 2 or len(walls[other]) >= 2:
            continue
        walls[(c, r)].add(side)
        walls[other].add(OPPOSITE[side])
        if _path(walls) is None:
            walls[(c, r)].discard(side)
            walls[other].discard(OPPOSITE[side])
    return walls


WALLS = _build()
PATH = _path(WALLS)


def codes():
    """The asset's rows: row r's list of codes by column."""
    return [[CODES[frozenset(WALLS[(c, r)])] for c in range(COLUMNS)] for r in range(ROWS)]


def wall_segments():
    """Each wall once: (column, row, side) with side "right" or "up"."""
    return [(c, r, side) for (c, r), sides in sorted(WALLS.items()) for side in sorted(sides)
            if side in ("right", "up")]

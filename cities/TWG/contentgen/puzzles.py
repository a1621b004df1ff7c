"""Tengwang pavilion: the ring, the clock, the in-scene puzzles, the item lists and the small tasks (slots 0 to 12)."""


def nodes(ctx):
    return []


def panel_nodes(ctx):
    return []

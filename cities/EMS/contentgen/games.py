"""Emei's puzzles: the panels opened from the scene and the in-scene
puzzles with their task objects."""


def nodes(ctx):
    return []


def panel_nodes(ctx):
    return []

"""Laojun mountain's swap and light puzzles with their task objects."""


def nodes(ctx):
    return []


def panel_nodes(ctx):
    return []

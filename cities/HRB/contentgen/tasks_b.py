"""Harbin: the riddle chain of the four kings, the pigeon flight, the ice fishing and the club chain with the small tasks."""


def nodes(ctx):
    return []


def panel_nodes(ctx):
    return []

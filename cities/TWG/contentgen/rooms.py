"""Tengwang pavilion: the three-room chain (slot 13) with its rooms and the grid walk (14)."""


def nodes(ctx):
    return []


def panel_nodes(ctx):
    return []

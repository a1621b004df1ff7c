"""Emei's tasks that are riddles played in the scene."""


def nodes(ctx):
    return []


def panel_nodes(ctx):
    return []

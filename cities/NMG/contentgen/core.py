"""Inner Mongolia: the odd picture (slot 10), the reveal-on-find tasks (3 and 7), the shopping lists (11 and 12), the plain tasks (13 and 14) and the talking elements."""


def nodes(ctx):
    return []


def panel_nodes(ctx):
    return []

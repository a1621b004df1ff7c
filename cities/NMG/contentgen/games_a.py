"""Inner Mongolia: the dinosaur eggs (slot 0), the knife grid (1) and the potion cauldron (2)."""


def nodes(ctx):
    return []


def panel_nodes(ctx):
    return []

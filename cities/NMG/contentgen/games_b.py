"""Inner Mongolia: the fish grill (slot 4), the wolf and sheepdogs (5), the camel pick (6), the red paper (8) and the sand slide (9)."""


def nodes(ctx):
    return []


def panel_nodes(ctx):
    return []

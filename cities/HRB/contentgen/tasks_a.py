"""Harbin: the growing flower (slot 11), the number grid (1), the paper-cut pairs (5) and the picture swap with its door openers (10)."""


def nodes(ctx):
    return []


def panel_nodes(ctx):
    return []

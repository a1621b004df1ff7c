"""The placeholder pictures of Tengwang pavilion's puzzles area."""


def pictures(localization):
    return []

"""The placeholder pictures of Inner Mongolia's games a area."""


def pictures(localization):
    return []

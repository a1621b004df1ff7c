"""The placeholder pictures of Inner Mongolia's games b area."""


def pictures(localization):
    return []

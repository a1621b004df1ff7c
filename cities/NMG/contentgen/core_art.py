"""The placeholder pictures of Inner Mongolia's core area."""


def pictures(localization):
    return []

"""The placeholder pictures of Harbin's tasks b area."""


def pictures(localization):
    return []

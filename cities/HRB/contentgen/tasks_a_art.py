"""The placeholder pictures of Harbin's tasks a area."""


def pictures(localization):
    return []

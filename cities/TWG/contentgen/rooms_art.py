"""The placeholder pictures of Tengwang pavilion's rooms area."""


def pictures(localization):
    return []

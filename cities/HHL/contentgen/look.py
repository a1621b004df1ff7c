"""The Yellow Crane tower's panel titles: citylayout's, a little narrower
and in the slate text of its panels."""
import citylayout


def title(label, y=310):
    return citylayout.title(label, y, color=citylayout.DARK, width=620, height=56)

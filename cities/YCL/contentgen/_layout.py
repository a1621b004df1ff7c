"""The shared city layout bound to Yuchang tulou's art and item texts."""
import citylayout

from . import art
from .config import item_fields

LAYOUT = citylayout.Layout(art, item_fields)

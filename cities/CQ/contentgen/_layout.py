"""The shared city layout bound to Chongqing's art and item texts."""
import citylayout

from . import art
from .config import item_fields

LAYOUT = citylayout.Layout(art, item_fields)

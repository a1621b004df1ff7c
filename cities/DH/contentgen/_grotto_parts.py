"""Small node builders shared by the grotto and pagoda modules: the shared
city layout (tools/contentgen/citylayout.py) with the first city's art."""
import citylayout

from . import art
from ._layout import LAYOUT

ui, at, image, text, button = (citylayout.ui, citylayout.at, citylayout.image, citylayout.text,
                               citylayout.button)
element, sprite_node = citylayout.scene_element, citylayout.sprite_node
panel_shell = LAYOUT.panel_shell


def souvenir(ctx, slot, pos, comp_type="AT_CollectElement", fields=None):
    name = "souvenir_%d" % slot
    return element(ctx, name, "Souvenir_%d" % slot, art.souvenir(slot), pos, (1, 1), order=20,
                   comps=[{"type": comp_type, "id": ctx.id(name), "fields": fields or {}}])

"""Node builders of the second tent, chest and quiz modules: scene elements
in the world and elements that stand inside a panel (UI nodes whose content
carries the tap box in canvas pixels), from the shared city layout."""
import citylayout

from ._layout import LAYOUT

world_content, world_element = citylayout.world_content, citylayout.world_element
world_marks = LAYOUT.marks
world_giver, world_souvenir = LAYOUT.world_giver, LAYOUT.world_souvenir
panel_element, panel_giver, panel_item = (LAYOUT.panel_element, LAYOUT.panel_giver,
                                          LAYOUT.panel_item)

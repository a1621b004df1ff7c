"""The hall's generated content (gen_hall.py): the scene HallRoom, its
window templates and its placeholder art. `ui` builds the scene format's
objects, `art` names and draws the pictures, `scene` lays out the hall and
`windows` makes the window templates the hall's factory creates."""

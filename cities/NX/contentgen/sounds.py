"""Ningxia's place sounds beside its music: key -> seconds of silence, as
long as the lines the mill task waits for (the fight's "zixia" 2 s)."""
SOUNDS = {
    "landladyChat1": 2.23,
    "landladyChat2": 6.27,
    "landladyChat3": 2.75,
    "landladyChat4": 3.344,
    "zixia": 2.0,
}

"""Dunhuang (DH, city 0), the first city: its content generator, which
tools/contentgen finds by its folder as it finds every city's (gen_city.py
says what a city's package gives). citykit.py makes its _layout from the
table below (art and base are its own; it has no plain finds)."""
import citykit

citykit.package(
    __name__, "DH",
    scene=["base", "guide", "grotto", "pagoda", "tent2", "chest", "quiz", "small", "effects"],
    # key -> seconds of silence, beside the music BGM_<CODE>
    sounds={
        "Audio_QingLuan_DH": 1.0,   # the bird's flight
    })

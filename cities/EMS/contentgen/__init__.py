"""Emei golden summit (EMS, city 2): its content generator, which
tools/contentgen finds by its folder as it finds every city's (gen_city.py
says what a city's package gives). citykit.py makes its base and _layout from
the table below (art and tasks are its own)."""
import citykit

citykit.package(
    __name__, "EMS",
    scene=["base", "tasks", "games", "riddles"],
    # One hiding place per special product, the last with two.
    hiding=[
        ((-14.0, -3.0),), ((-5.5, -4.2),), ((4.5, -1.5),), ((11.0, 3.5),), ((-17.0, 4.5),),
        ((16.0, -2.5),), ((-2.0, 6.0),), ((13.0, -5.5), (-9.5, 2.5)),
    ],
    # key -> seconds of silence, beside the music BGM_<CODE>
    sounds={
        "Foguang_Show_EMS": 1.0,   # the Buddha light coming up
    })

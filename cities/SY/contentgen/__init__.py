"""Sanya (SY, city 1): its content generator, which tools/contentgen finds by
its folder as it finds every city's (gen_city.py says what a city's package
gives). citykit.py makes its base and _layout from the table below (art and
tasks are its own)."""
import citykit

citykit.package(
    __name__, "SY",
    scene=["base", "tasks", "games"],
    task_manager="ATMananger_SY",
    # One hiding place per special product, the last with two.
    hiding=[
        ((-13.0, -3.5),), ((-4.5, -3.8),), ((3.5, -1.0),), ((10.0, 4.0),), ((-16.0, 5.0),),
        ((17.0, -3.0),), ((-3.0, 5.5),), ((12.0, -5.0), (-10.5, 3.0)),
    ],
    # key -> seconds of silence, beside the music BGM_<CODE>
    sounds={
        "Audio_HaiOu_SY": 1.0,    # the gull
    })

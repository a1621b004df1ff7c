"""Finds the cities' content generators: each city that has one keeps it in
its own folder as the package cities/<CODE>/contentgen, so adding a city
touches no list here. gen_city.py says what such a package gives."""
import importlib.util
import os
import sys

from gencommon import ROOT

CITIES = os.path.join(ROOT, "cities")


def codes():
    """The codes of the cities that have a generator, by name."""
    return sorted(c for c in os.listdir(CITIES)
                  if os.path.isfile(os.path.join(CITIES, c, "contentgen", "__init__.py")))


def load(code):
    """The generator package of city `code` (one of codes())."""
    name = "qv_city_" + code
    if name in sys.modules:
        return sys.modules[name]
    if code not in codes():
        sys.exit(f"no city generator cities/{code}/contentgen (there are: {', '.join(codes())})")
    folder = os.path.join(CITIES, code, "contentgen")
    spec = importlib.util.spec_from_file_location(
        name, os.path.join(folder, "__init__.py"), submodule_search_locations=[folder])
    mod = importlib.util.module_from_spec(spec)
    sys.modules[name] = mod  # before it runs: its modules import each other relatively
    spec.loader.exec_module(mod)
    if mod.CODE != code:
        sys.exit(f"cities/{code}/contentgen calls its city {mod.CODE!r}")
    return mod


def load_all():
    """Every city's generator package, by city id."""
    mods = sorted((load(c) for c in codes()), key=lambda m: m.CITY_ID)
    for a, b in zip(mods, mods[1:]):
        if a.CITY_ID == b.CITY_ID:
            sys.exit(f"cities {a.CODE} and {b.CODE} both claim city id {a.CITY_ID}")
    return mods

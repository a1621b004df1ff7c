"""The skeleton of a city's generator package, written once for every city.

A city's package cities/<CODE>/contentgen/ holds its __init__.py, which
calls `package(__name__, CODE, **table)` with the city's table, its
config.py (level row and texts, cityconfig.py) and its areas. From the
table laid over DEFAULTS, `package` makes the modules every city has alike,
as modules of the package, so that the areas import them as they import
files (`from . import art`, `from ._layout import LAYOUT`):

  art       the picture keys and pictures() (cityconfig.bind_art): the
            table's givers, places and item colours, then the pictures of
            each scene module's <area>_art module (or of the table's
            "pictures" modules)
  _layout   LAYOUT, the shared builders (citylayout.Layout) bound to art
            and the config's item fields, and task(), a slot's task object
            named by its configuration row
  base      the framework objects (citylayout.framework): camera, chat
            layers, the level manager with the chat managers and the sound
            component, the task manager over the slots "task_<slot>", the
            background, the hidden items and the panel canvas; the other
            modules refer to "camera", "mgr", "atMgr", "panelMgr", "panels"
  tasks     the plain giver find tasks (table "plain") and the passers-by

and gives the package what gen_city.py asks of it (CODE, CITY_ID,
SCENE_AREAS, level_row, language_row, DYNAMIC_TEXTS, pictures, SOUNDS).
A city that needs more than its table says writes that module as a file of
its own (base.py, ...), which is used instead; the table's keys of that
module are then refused, so that no setting is silently left unused.

A plain giver find task, plain[slot] = (item name, item places, giver
place), is named by its configuration row. Items stand on a grid of x -15
to 15 by y -3 to 7.5 and givers along y -6, where the camera brings each
into view clear of the edges and the bar. An area that takes a slot removes
it from "plain". Taps (object names; all scene roots):
  giver_<slot>/main/content            the givers
  item_<slot>_<i>/main/content         task items
  souvenir_<slot>/main/content         the souvenirs
  passerby_<id>/main/content           the passers-by
"""
import importlib
import os
import sys
import types

import cityconfig
import citylayout

_v = citylayout._v

SLOTS = 15

# The passers-by of the places' common layout: (element id, (x, y)).
PASSERSBY = [(1, (-3.75, 7.5)), (2, (0, 7.5)), (3, (3.75, 7.5)), (4, (7.5, 7.5)),
             (5, (11.25, 7.5)), (6, (15, 7.5))]

# What a city's table gives when it does not say otherwise: the one table
# of the skeleton's defaults. "{code}" stands for the city's code.
DEFAULTS = {
    # The scene's modules, in the order of the scene's roots: the
    # framework's objects, the plain finds, then the place's areas.
    "scene": ["base", "tasks"],
    # The place's sounds beside its music BGM_<CODE>: key -> seconds of
    # silence; each is also a field of the sound component, by its key.
    "sounds": {},
    # base: the scene's component types and the special products' hiding
    # places (citylayout.hidden_items).
    "task_manager": "ATBaseMananger",
    "level_manager": "LevelSceneMananger",
    "audio_source": "AudioDataSource_{code}",
    "hiding": citylayout.HIDING,
    # The sound component's fields beside the music (clip_bg), field ->
    # clip key, where they are not each of "sounds" by its key.
    "audio_fields": None,
    # More fields of the level manager and of the task manager, each a
    # reference to the object of that name (or a list of them).
    "level_manager_refs": {},
    "task_manager_refs": {},
    # art: slot -> the giver's name; a slot without a giver shows its
    # place's name; item name -> (r, g, b) for items whose name says a colour.
    "givers": {},
    "places": {},
    "item_colours": {},
    # The modules whose pictures(localization) follow the framework's,
    # where they are not the scene modules' <area>_art.
    "pictures": None,
    # tasks: the plain finds and the passers-by.
    "plain": {},
    "passersby": PASSERSBY,
    # The level row, where the config module does not set it: a visit's
    # givers, the slots exempt from that limit, the slots whose offer mark
    # is closed from the start (the marks of the givers' slots close once
    # the limit is used up).
    "MAX_TRIGGER_COUNT": 3,
    "NO_LIMIT_TRIGGER_IDS": [],
    "BEFORE_TRIGGER_CLOSE_IDS": [],
}
MUSIC_SECONDS = 2.0

# The table's keys that only a made module reads.
_KEYS_OF = {
    "art": ("givers", "places", "item_colours", "pictures"),
    "base": ("task_manager", "level_manager", "audio_source", "hiding", "audio_fields",
             "level_manager_refs", "task_manager_refs"),
    "tasks": ("plain", "passersby"),
}
_LEVEL_ROW = ("MAX_TRIGGER_COUNT", "NO_LIMIT_TRIGGER_IDS", "BEFORE_TRIGGER_CLOSE_IDS")


def package(name, code, **table):
    """Completes the city package `name` (its __init__ passes __name__) of
    city `code` from `table` over DEFAULTS; returns the package."""
    unknown = sorted(set(table) - set(DEFAULTS))
    if unknown:
        sys.exit(f"cities/{code}/contentgen: unknown table keys {unknown} "
                 f"(tools/contentgen/citykit.py DEFAULTS lists them)")
    t = {k: (v.format(code=code) if isinstance(v, str) else v) for k, v in DEFAULTS.items()}
    t.update(table)
    pkg = sys.modules[name]
    config = importlib.import_module(name + ".config")
    _level_row_defaults(config, t)

    def own(module):
        if not os.path.isfile(os.path.join(pkg.__path__[0], module + ".py")):
            return None
        given = sorted(set(table) & set(_KEYS_OF.get(module, ())))
        if given:
            sys.exit(f"cities/{code}/contentgen: {module}.py is the city's own, so the "
                     f"table's {given} would go unused")
        return importlib.import_module(f"{name}.{module}")

    art = own("art") or _art(pkg, code, config, t)
    if art.CODE != code:
        sys.exit(f"cities/{code}/contentgen: its art calls the city {art.CODE!r}")
    if not own("_layout"):
        _layout(pkg, art, config)
    makers = {"base": lambda: _base(pkg, code, art, t), "tasks": lambda: _tasks(pkg, config, t)}
    areas = []
    for module in t["scene"]:
        made = makers.get(module)
        areas.append(own(module) or (made() if made else
                                     importlib.import_module(f"{name}.{module}")))

    pkg.CODE, pkg.CITY_ID = code, art.CITY_ID
    pkg.SCENE_AREAS = areas
    pkg.level_row, pkg.language_row = config.level_row, config.language_row
    pkg.DYNAMIC_TEXTS = config.DYNAMIC_TEXTS
    pkg.pictures = art.pictures
    pkg.SOUNDS = {f"BGM_{code}": MUSIC_SECONDS, **t["sounds"]}
    return pkg


def audio_fields(code, sounds, fields=None):
    """The sound component's fields: the music, then `fields` (field ->
    clip key) or else each sound by its key."""
    return {"clip_bg": f"BGM_{code}", **(fields if fields is not None
                                         else {k: k for k in sorted(sounds)})}


def _level_row_defaults(config, t):
    for key in _LEVEL_ROW:
        if not hasattr(config, key):
            setattr(config, key, list(t[key]) if isinstance(t[key], list) else t[key])
    if not hasattr(config, "AFTER_TRIGGER_CLOSE_IDS"):
        config.AFTER_TRIGGER_CLOSE_IDS = [r["atID"] for r in config.AT_CONFIG
                                          if r["isHaveTrigger"]]


def _made(pkg, module):
    mod = types.ModuleType(f"{pkg.__name__}.{module}",
                           "Made by tools/contentgen/citykit.py from the city's table.")
    mod.__package__ = pkg.__name__
    sys.modules[mod.__name__] = mod
    setattr(pkg, module, mod)
    return mod


def _art(pkg, code, config, t):
    art = _made(pkg, "art")
    art.GIVER_NAMES, art.PLACE_NAMES, art.ITEM_COLOURS = t["givers"], t["places"], t["item_colours"]
    folder = pkg.__path__[0]
    modules = t["pictures"]
    if modules is None:
        modules = [m + "_art" for m in t["scene"] if m not in ("base", "tasks")
                   and os.path.isfile(os.path.join(folder, m + "_art.py"))]
    cityconfig.bind_art(art, code, config,
                        [importlib.import_module(f"{pkg.__name__}.{m}") for m in modules])
    return art


def _layout(pkg, art, config):
    layout = _made(pkg, "_layout")
    layout.LAYOUT = citylayout.Layout(art, config.item_fields)
    layout.task = citylayout.slot_task(config)
    return layout


def _base(pkg, code, art, t):
    base = _made(pkg, "base")
    base.SLOTS, base.HIDING = SLOTS, t["hiding"]
    base.BOUNDARY_MIN, base.BOUNDARY_MAX = citylayout.BOUNDARY_MIN, citylayout.BOUNDARY_MAX
    def refs(ctx, fields):
        return {k: ([ctx.ref(n) for n in v] if isinstance(v, list) else ctx.ref(v))
                for k, v in fields.items()}

    base.nodes = lambda ctx: citylayout.framework(
        ctx, art, t["task_manager"], t["audio_source"], base.HIDING, base.BOUNDARY_MIN,
        base.BOUNDARY_MAX, SLOTS, t["level_manager"], refs(ctx, t["level_manager_refs"]),
        refs(ctx, t["task_manager_refs"]))
    base.audio_source_fields = lambda: audio_fields(code, t["sounds"], t["audio_fields"])
    return base


def _tasks(pkg, config, t):
    tasks = _made(pkg, "tasks")
    tasks.PLAIN = t["plain"]
    tasks.PASSERBY = [(eid, _v(*pos)) for eid, pos in t["passersby"]]
    layout = pkg._layout.LAYOUT
    tasks.nodes = lambda ctx: (layout.plain_finds(ctx, tasks.PLAIN, config.AT_CONFIG)
                               + layout.passersby(ctx, tasks.PASSERBY))
    return tasks

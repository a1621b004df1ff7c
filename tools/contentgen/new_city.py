#!/usr/bin/python3
"""Lays out a new city: its folder, its generator package, its tests and
the stubs of its scripted runs, every slot a plain giver find task until the
city's own tasks take it.

    /usr/bin/python3 tools/contentgen/new_city.py CODE ID [--task-manager NAME]
                                                  [--no-content]

CODE and ID are the city's code and id in the city table (gen_config.CODES:
SZ 13, ...). It writes
  cities/<CODE>/ATBaseMananger_<CODE>.h, .cpp   the task manager, over the
        framework's, with InitTask where the slots' restore hooks go (NAME,
        ending in _<CODE>, where the city's manager is spelt otherwise)
  cities/<CODE>/AudioDataSource_<CODE>.h, .cpp  the sound class, unless the
        folder holds it already: a kept class's clips become the city's sounds
  cities/<CODE>/contentgen/__init__.py          the city's table (citykit.py)
  cities/<CODE>/contentgen/config.py            its level row and texts
  tests/cities/<CODE>/<CODE>SceneFixture.h, <CODE>CityContent_test.cpp
  tests/e2e/City<CODE>.qvs, City<CODE>Window.qvs and their .expected
and then, unless --no-content, the generated content: the configuration
(gen_config.py) and the city's scene, pictures and sounds (gen_city.py).
The build, the city's test program, its generator check and the scripted
runs find the new files by their folders; configure again to take them in.

It refuses, writing nothing, a code or id that is not the city table's and
a city that already has any of these files (a folder holding only the sound
class is a city not built yet, and is built around).
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # nothing left behind in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import citykit  # noqa: E402
from gencommon import ROOT  # noqa: E402

# A code names folders, files and C++ classes: letters and digits only.
CODE_FORM = re.compile(r"[A-Z][A-Za-z0-9]{1,7}")
ID_FORM = re.compile(r"[0-9]{1,2}")
PLACEHOLDER = "/usr/bin/python3 tools/contentgen/gen_city.py"

# The plain finds' places: item places on a grid of x -15 to 15 by y -3 to
# 7.5, row by row, where the passers-by keep the top row's right part; slot
# s finds its items at grid places s and s + 15; givers stand along y -6.
GRID_X = [-15, -11.25, -7.5, -3.75, 0, 3.75, 7.5, 11.25, 15]
GRID_Y = [-3, 0.5, 4, 7.5]


def plain_places(slot):
    """(item places, giver place) of a plain find in `slot`, as Python text."""
    grid = [(x, y) for y in GRID_Y for x in GRID_X][:2 * citykit.SLOTS]
    items = ", ".join(_point(*grid[s]) for s in (slot, slot + citykit.SLOTS))
    return f"[{items}]", _point(round(-15 + 2.15 * slot, 2), -6)


def _point(x, y):
    return f"({x:g}, {y:g})"


def city_row(code, city_id):
    """The city table's row of (code, id), or an exit saying what is wrong."""
    import gen_config
    if not CODE_FORM.fullmatch(code):
        sys.exit(f"new_city.py: {code!r} is not a city code (a capital letter, then up to "
                 "seven letters or digits)")
    if not ID_FORM.fullmatch(city_id) or int(city_id) >= len(gen_config.CODES):
        sys.exit(f"new_city.py: {city_id!r} is not a city id (0 to {len(gen_config.CODES) - 1})")
    city_id = int(city_id)
    if gen_config.CODES[city_id] != code:
        sys.exit(f"new_city.py: city {city_id} is {gen_config.CODES[city_id]}, not {code}")
    return next(c for c in gen_config.load_cities() if c["id"] == city_id)


def kept_sounds(header, code):
    """The clip fields of a kept sound class, in its order."""
    with open(header, encoding="utf-8") as f:
        return re.findall(r'\{"(\w+)", &AudioDataSource_' + code + r"::\1\}", f.read())


def sources(code, city_id, name, sounds, new_audio, manager):
    """{path relative to the repository: text} of the city's new files."""
    out = {}
    c = f"cities/{code}"
    out[f"{c}/ATBaseMananger_{code}.h"] = f"""#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// The task manager of {code} ({name}): after the framework has started every
// unfinished slot, InitTask puts back what the place's tasks show across
// visits, one hook a slot, as the tasks that need one come.
class ATBaseMananger_{code} : public ATBaseMananger {{
public:
    static void Describe(engine::Fields<ATBaseMananger_{code}>& f);

    void InitTask() override;
}};
"""
    out[f"{c}/ATBaseMananger_{code}.cpp"] = f"""#include "cities/{code}/ATBaseMananger_{code}.h"

#include "engine/content/ComponentTypes.h"

void ATBaseMananger_{code}::Describe(engine::Fields<ATBaseMananger_{code}>& f) {{
    f.Base<ATBaseMananger>();
}}

void ATBaseMananger_{code}::InitTask() {{
    ATBaseMananger::InitTask();
}}

QV_COMPONENT(ATBaseMananger_{code});
"""
    if new_audio:
        out[f"{c}/AudioDataSource_{code}.h"] = f"""#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of {code}, each named by its field: so far its music
// (clip_bg). A place sound is a clip field listed in a table kClips, which
// Describe and VisitClipFields both read, as the other places' classes do.
class AudioDataSource_{code} : public AudioDataSource {{
public:
    static void Describe(engine::Fields<AudioDataSource_{code}>& f);
}};
"""
        out[f"{c}/AudioDataSource_{code}.cpp"] = f"""#include "cities/{code}/AudioDataSource_{code}.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_{code}::Describe(engine::Fields<AudioDataSource_{code}>& f) {{
    f.Base<AudioDataSource>();
}}

QV_COMPONENT(AudioDataSource_{code});
"""
    out[f"{c}/contentgen/__init__.py"] = package_init(code, city_id, name, sounds)
    out[f"{c}/contentgen/config.py"] = package_config(code, city_id, name)
    out.update(city_tests(code, city_id, name))
    out.update(scripts(code, city_id, name))
    if manager == f"ATBaseMananger_{code}":
        return out
    return {rel.replace(f"ATBaseMananger_{code}", manager): text.replace(
        f"ATBaseMananger_{code}", manager) for rel, text in out.items()}


def _item(slot):
    return f"物品{slot + 1}"


def package_init(code, city_id, name, sounds):
    sound_lines = "".join(f'        "{s}": 1.0,\n' for s in sounds)
    sounds_arg = f"    sounds={{\n{sound_lines}    }},\n" if sounds else ""
    givers = ",\n        ".join(", ".join(f'{s}: "委托人{s + 1}"' for s in range(a, a + 5))
                                 for a in range(0, citykit.SLOTS, 5))
    plain = "".join(f'        {s}: ("{_item(s)}", {", ".join(plain_places(s))}),\n'
                    for s in range(citykit.SLOTS))
    return f'''"""{code} ({name}, city {city_id}): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives). citykit.py makes its art, base, tasks and _layout from the
table below; an area of the city's own joins "scene" and takes its slots out
of "plain"."""
import citykit

citykit.package(
    __name__, "{code}",
    scene=["base", "tasks"],
    task_manager="ATBaseMananger_{code}",
{sounds_arg}    givers={{
        {givers}}},
    # slot: (item name, item places, giver place)
    plain={{
{plain}    }})
'''


def package_config(code, city_id, name):
    rows = "".join(f'    _find_task({s}, "任务{s + 1}"),\n' for s in range(citykit.SLOTS))
    texts = "".join(f'    ("任务{s + 1}", "帮我找到两个{_item(s)}吧！", "{_item(s)}找到了，这个送给你。", '
                    f'"{_item(s)}没找齐，下次再来吧。"),\n' for s in range(citykit.SLOTS))
    items = ", ".join(f'"{_item(s)}"' for s in range(citykit.SLOTS))
    lines = [f"欢迎来到{name}！", f"{name}的风景真美。", "今天天气真好。", "这里的特产可有名了。",
             "你也是来旅游的吗？", "别忘了带些纪念品回去。"]
    chat = ", ".join(f"{i + 1}: '{t}'" for i, t in enumerate(lines))
    return f'''# {code}'s ({name}, city {city_id}) level row and texts: the fifteen task
# configurations, the task texts, the chat lines of the scene's passers-by
# and the dynamic texts its tasks and panels ask for by id. gen_config.py
# merges these into the configuration tables. The per-visit trigger lists
# this module does not set are citykit.DEFAULTS'.
#
# Slots (index = souvenir relative id): each holds a plain giver find task
# ("plain" in __init__.py) until an area of the city's takes it.

import sys

import cityconfig

_this = sys.modules[__name__]

CITY_ID = {city_id}

_row, _find_task, _place_task = cityconfig.task_row, cityconfig.find_task, cityconfig.place_task

AT_CONFIG = [
{rows}]

# name, request, thank-you line, failure line; by slot.
AT_TEXTS = [
{texts}]

# Chat lines of the scene's passers-by, by element id.
CHAT_LINES = {{{chat}}}

# Texts the city's tasks and panels read by id; each area adds its own.
DYNAMIC_TEXTS = {{}}

# The names shown over found task items ("<name>+1"), from text 4000 + 100
# times the city id on. Append only: an entry's place is its text id, so
# each area appends to its own line.
ITEM_NAMES = [{items}]
ITEM_NAME_FIRST_ID = 4000 + 100 * CITY_ID


# item_fields, level_row and language_row; the item names as texts.
cityconfig.bind(_this, "{code}")
'''


def city_tests(code, city_id, name):
    t = f"tests/cities/{code}"
    ns = code.lower() + "scene"
    return {
        f"{t}/{code}SceneFixture.h": f"""#pragma once

// The shipped scene of {code} ({name}, content/scenes/{code}.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace {ns} {{

constexpr int kCityID = {city_id};

class {code}SceneTest : public cityscene::ShippedCitySceneTest {{
protected:
    {code}SceneTest() : ShippedCitySceneTest("{code}", kCityID, "ATBaseMananger_{code}") {{}}
}};

}}  // namespace {ns}
""",
        f"{t}/{code}CityContent_test.cpp": f"""// The authored level row, texts and scene of {code}, read from the real
// content files: the scene's task classes, the configuration row and the
// texts agree; the scene runs on the city's task manager; every tap target
// rests where the camera brings it into view; a plain find plays by taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cities/{code}/ATBaseMananger_{code}.h"
#include "tests/cities/{code}/{code}SceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {{

TEST({code}CityContent, TheRowTheTextsAndTheSceneAgree) {{
    citycontent::ExpectRowAndTexts({ns}::kCityID);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    EXPECT_EQ(citycontent::SceneTaskTypes("{code}"), want);
}}

class {code}Scene : public {ns}::{code}SceneTest {{}};

TEST_F({code}Scene, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {{
    Visit();
    ExpectTapTargetsInReach(40);
}}

TEST_F({code}Scene, APlainFindIsAskedFoundAndRewardedOnTheCitysTaskManager) {{
    Visit();
    EXPECT_NE(dynamic_cast<ATBaseMananger_{code}*>(Tasks()), nullptr);
    ExpectPlainFindPlays(0);
}}

}}  // namespace
""",
    }


# The hall's buttons at their screen points, as every run from a new
# player's start taps them.
HALL = [("wait PrviacyTC active 10", None), ("tap PrviacyTC/Panel/Toggle", (360, 405)),
        ("tap PrviacyTC/Panel/Btn_Sure", (500, 320)),
        ("wait AppBg/Btns/_Btn_EnterGame active 10", None),
        ("tap AppBg/Btns/_Btn_EnterGame", (360, 220)),
        ("wait Canvas/PlayerInfo/Gold/txt_Gold active 20", None)]


def script(header, commands):
    """(script, expected output) of a run of `commands` [(line, tap point)]
    under the comment lines `header`: the output of each command as the
    driver prints it."""
    lines = header + [c for c, _ in commands]
    out = []
    for number, (command, point) in enumerate(commands, len(header) + 1):
        verb, *args = command.split()
        row = f'{{"line":{number},"cmd":"{verb}"'
        if verb == "wait":
            row += f',"path":"{args[0]}","state":"{args[1]}"'
        elif verb == "tap":
            row += f',"path":"{args[0]}","x":{point[0]:.1f},"y":{point[1]:.1f}'
        elif verb == "load":
            row += f',"scene":"{args[0]}"'
        elif verb == "screenshot":
            row += f',"file":"{args[0]}"'
        out.append(row + ',"ok":true}')
    return "\n".join(lines) + "\n", "\n".join(out) + "\n"


def scripts(code, city_id, name):
    shot = code.lower() + ".png"
    opening = [(f"load {code}", None), ("wait /LevelCommonRes active 10", None),
               ("seconds 2.5", None)]
    headless = script(
        [f"# {code} ({name}, city {city_id}) from a new player's hall: the place loads on",
         "# its own task manager, its givers in the scene. Laid out by new_city.py:",
         "# the city's playthrough grows here as its tasks come (CityHRB.qvs is one).",
         "# content: content", "# server: content", "# args: --server {SERVER} --seed 1"],
        HALL + opening + [(f"wait /ATBaseMananger_{code} active 1", None),
                          ("wait /giver_0 active 1", None), ("quit", None)])
    window = script(
        [f"# {code} ({name}, city {city_id}) in the game's window (SDL's offscreen",
         "# driver): the place as it opens, captured and checked for its many",
         "# pictures. Laid out by new_city.py.",
         "# content: content", "# server: content", "# args: --server {SERVER}",
         "# window: yes", f"# png: {shot} --colours 20"],
        HALL + opening + [(f"screenshot {shot}", None), ("quit", None)])
    e = f"tests/e2e/City{code}"
    return {f"{e}.qvs": headless[0], f"{e}.expected": headless[1],
            f"{e}Window.qvs": window[0], f"{e}Window.expected": window[1]}


def inside(root, rel):
    """The path of `rel` under root, refused if a link leads it elsewhere."""
    path = os.path.join(root, rel)
    real_root = os.path.realpath(root)
    if os.path.commonpath([real_root, os.path.realpath(path)]) != real_root:
        sys.exit(f"new_city.py: {rel} leads out of {root}; nothing written")
    return path


def lay_out(code, city_id, manager=None, root=ROOT):
    """Writes the city's files, its task manager class named `manager`
    (ATBaseMananger_<CODE> by default); returns their paths relative to root."""
    row = city_row(code, city_id)
    manager = manager or f"ATBaseMananger_{code}"
    if not re.fullmatch(r"[A-Za-z][A-Za-z0-9]*_" + code, manager):
        sys.exit(f"new_city.py: {manager!r} is not a class name ending in _{code}")
    folder = inside(root, f"cities/{code}")
    header = os.path.join(folder, f"AudioDataSource_{code}.h")
    audio = [os.path.exists(header), os.path.exists(header[:-2] + ".cpp")]
    if audio[0] != audio[1]:
        sys.exit(f"new_city.py: cities/{code} holds half of AudioDataSource_{code}; "
                 "nothing written")
    sounds = kept_sounds(header, code) if audio[0] else []
    files = sources(code, row["id"], row["name"], sounds, not audio[0], manager)
    there = sorted(rel for rel in files if os.path.lexists(inside(root, rel)))
    if os.path.isdir(os.path.join(folder, "contentgen")) and not there:
        there = [f"cities/{code}/contentgen"]
    if there:
        sys.exit(f"new_city.py: {code} is laid out already ({', '.join(there)}); "
                 "nothing written")
    for rel, text in files.items():
        path = inside(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "x", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return sorted(files)


def write_content(code, root=ROOT):
    """The configuration and the city's generated content; False, with a
    line saying what to run, where the imaging library is missing."""
    try:
        import PIL  # noqa: F401
    except ImportError:
        print(f"content not written: {sys.executable} has no Pillow; run {PLACEHOLDER} {code}")
        return False
    import citymods
    import gen_city
    import gen_config
    made = gen_config.write(root) + gen_city.write_city(citymods.load(code), root)
    print(f"wrote {len(made)} generated files")
    return True


def main(argv):
    args = [a for a in argv if a != "--no-content"]
    manager = None
    if "--task-manager" in args[:-1]:
        at = args.index("--task-manager")
        manager = args[at + 1]
        del args[at:at + 2]
    if len(args) != 2 or any(a.startswith("-") for a in args):
        sys.exit("usage: new_city.py CODE ID [--task-manager NAME] [--no-content]")
    code, city_id = args
    for rel in lay_out(code, city_id, manager):
        print("wrote", rel)
    if "--no-content" not in argv:
        write_content(code)
    print("next: configure again (cmake --preset ci), then build and run "
          f"ctest -R '{code}|e2e.City{code}|contentgen.regen.{code}'")


if __name__ == "__main__":
    main(sys.argv[1:])

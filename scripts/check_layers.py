#!/usr/bin/env python3
"""Fails when a source file includes a header from a layer above its own.

Layers, lowest first (a file may include its own layer and those below):

    engine <- foundation <- data <- platform <- level
           <- hall, economy, guide, theater <- cities <- app

hall, economy, guide and theater stand side by side and include none of each
other; a city (cities/<code>/) includes no other city.

Tests stand on the floor they test: tests/<floor>/ (tests/cities/<code>/ for a
city) is held to that floor's rule. tests/support is the harness every test
may use, so it includes only the engine; a floor's own helpers go in
tests/support/<floor>/. Other test folders (tools, e2e, the test game) stand
above the game and may include all of it.

    check_layers.py ROOT [--stamp FILE]

prints one line per offending include (file:line, the include, both layers)
and exits 1; on success touches FILE, if given, so a build can depend on it.
"""

import os
import re
import sys

RANKS = {
    "engine": 0,
    "foundation": 1,
    "data": 2,
    "platform": 3,
    "level": 4,
    "hall": 5, "economy": 5, "guide": 5, "theater": 5,
    "cities": 6,
    "app": 7,
}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def floor_path(path):
    """The path that stands for `path` among the floors: tests/level/X.cpp as
    level/X.cpp, tests/support/X.h as engine/X.h, tests/tools/X.cpp as app/X.cpp."""
    parts = path.split("/")
    if parts[0] != "tests" or len(parts) < 3:
        return path
    rest = parts[1:]
    if rest[0] == "support":
        rest = rest[1:] if len(rest) > 2 and rest[1] in RANKS else ["engine"] + rest[1:]
    elif rest[0] not in RANKS:
        rest = ["app"] + rest
    return "/".join(rest)


def layer_of(path):
    """('cities/DH', 'cities') for cities/DH/X.h; (None, None) outside the layers."""
    parts = floor_path(path).split("/")
    if parts[0] not in RANKS:
        return None, None
    if parts[0] == "cities" and len(parts) > 2:
        return "cities/" + parts[1], "cities"
    return parts[0], parts[0]


def why_forbidden(src, dst):
    (src_unit, src_layer), (dst_unit, dst_layer) = layer_of(src), layer_of(dst)
    if dst_layer is None or src_unit == dst_unit:
        return None
    if src_layer == "engine":
        if src.startswith("tests/support/"):
            return "tests/support includes only the engine (a floor's helpers go in tests/support/<floor>/)"
        return "engine/ includes no game code"
    if RANKS[dst_layer] > RANKS[src_layer]:
        return f"layer '{src_layer}' is below layer '{dst_layer}'"
    if src_layer == dst_layer == "cities":
        return f"city '{src_unit}' may not include city '{dst_unit}'"
    if RANKS[dst_layer] == RANKS[src_layer] and src_layer != dst_layer:
        return f"layers '{src_layer}' and '{dst_layer}' stand side by side"
    return None


def check(root):
    problems = []
    for layer in sorted(RANKS) + ["tests"]:
        top = os.path.join(root, layer)
        for folder, dirs, files in os.walk(top):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(folder, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                with open(full, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        reason = why_forbidden(rel, m.group(1))
                        if reason:
                            problems.append(
                                f'{rel}:{number}: error: upward include "{m.group(1)}": '
                                f"{reason}")
    return problems


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--stamp"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = check(argv[1])
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"check_layers: {len(problems)} include(s) point up a layer", file=sys.stderr)
        return 1
    if len(argv) == 4:
        with open(argv[3], "w", encoding="utf-8"):
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Fails when a source file includes a header from a layer above its own.

Layers, lowest first (a file may include its own layer and those below):

    engine <- foundation <- data <- platform <- level
           <- hall, economy, guide, theater <- cities <- app

hall, economy, guide and theater stand side by side and include none of each
other; a city (cities/<code>/) includes no other city.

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


def layer_of(path):
    """('cities/DH', 'cities') for cities/DH/X.h; (None, None) outside the layers."""
    parts = path.split("/")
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
    for layer in sorted(RANKS):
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

#!/usr/bin/env python3
"""Writes the first city's scene, content/scenes/DH.json, from the modules in
dh/ (one per area of the place). Each module has `nodes(ctx)` returning root
NODE documents of the scene file format (engine/content/SceneFile.h); ids
are asked of `ctx.id("name")`, so modules refer to each other's objects by
name ({"ref": ctx.id("tc_shiku")}) and the numbers stay stable. A module's
`panel_nodes(ctx)` gives its panels, which the base module puts under the
one panel canvas (it finds the modules in `ctx.modules`). The build never
runs this: edit the modules, run it, commit the output.
"""
import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

# Roots in this order: the framework's objects first, then the place's areas.
MODULES = ["base", "guide", "grotto", "pagoda", "tent2", "chest", "quiz", "small", "effects"]


class Ctx:
    def __init__(self):
        self._ids = {}

    def id(self, name):
        """The scene-wide id of a named object or component."""
        if name not in self._ids:
            self._ids[name] = 1000 + len(self._ids)
        return self._ids[name]

    def ref(self, name):
        return {"ref": self.id(name)}


def main():
    sys.path.insert(0, HERE)
    ctx = Ctx()
    mods = []
    for m in MODULES:
        try:
            mods.append(importlib.import_module("dh." + m))
        except ModuleNotFoundError as e:
            if e.name != "dh." + m:
                raise  # a module that exists but imports something missing
    # The base module puts every module's panel_nodes under the panel canvas.
    ctx.modules = mods
    objects = []
    for mod in mods:
        objects.extend(mod.nodes(ctx))
    out = os.path.join(ROOT, "content", "scenes", "DH.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump({"objects": objects}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", out, len(objects), "roots")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Writes one city's generated content from its package
cities/<CODE>/contentgen: the configuration tables (gen_config.py, which
merges in every city's rows and texts), the scene content/scenes/<CODE>.json,
its placeholder pictures content/sprites/<CODE>/*.png (drawn by
placeholders.py), the hall's atlas of the city's products, souvenirs and
givers' heads content/atlases/HallLevel_<CODE>.json, and silent placeholder
sounds content/audio/<CODE>/*.wav.
Real art and sound replace the placeholders later under the same keys. The
build never runs this: edit the city's package, run it, commit the output.

    /usr/bin/python3 tools/contentgen/gen_city.py CODE [--out ROOT]

Run it with Debian's python3 (it needs python3-pil and opencc, which
scripts/deps installs). --out writes under another root folder instead of
the repository's.

A city's package gives (its __init__.py has citykit.package make them from
the city's table, see citykit.py):
  CODE, CITY_ID            its short code (the folder's name) and city id
  SCENE_AREAS              modules whose nodes(ctx) are the scene's roots, in
                           this order; ctx.modules lists them, so that one
                           area can gather the others' parts
  level_row(row)           fills its level row of the configuration
  language_row(row)        fills its passLevelLanguage entry
  DYNAMIC_TEXTS            {text id: text} its tasks and panels read
  pictures(localization)   its placeholder pictures, named from the texts
  SOUNDS                   {sound key: seconds of silence}
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing left behind in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import citymods  # noqa: E402
import gen_config  # noqa: E402
import placeholders  # noqa: E402
import scenegen  # noqa: E402
from gencommon import out_root, wav  # noqa: E402


def scene_roots(city):
    """The scene's roots and the context that named their ids."""
    ctx = scenegen.Ctx()
    ctx.modules = list(city.SCENE_AREAS)
    objects = []
    for area in city.SCENE_AREAS:
        objects.extend(area.nodes(ctx))
    # An area may add to objects the others made (the guide's targets).
    for area in city.SCENE_AREAS:
        finish = getattr(area, "finish", None)
        if finish:
            finish(ctx, objects)
    return objects, ctx


HALL_PICTURE = (160, 160)


def hall_pictures(code, pictures):
    """The city's pictures the hall shows (warehouse, handbook, orders), under
    the names it asks its atlas for: product r "r_t_160", souvenir r
    "r_m_160", the head of slot r's giver "r_tx"."""
    by_key = {p.key: p for p in pictures}
    wanted = ([(placeholders.product_key(code, r), f"{r}_t_160") for r in range(8)]
              + [(placeholders.souvenir_key(code, r), f"{r}_m_160") for r in range(15)]
              + [(placeholders.head_key(code, r), f"{r}_tx") for r in range(15)])
    missing = [key for key, _ in wanted if key not in by_key]
    if missing:
        sys.exit(f"{code}: no picture {', '.join(missing)} for the hall's atlas")
    return [placeholders.Picture(by_key[key].kind, name, by_key[key].name, HALL_PICTURE,
                                 **by_key[key].options) for key, name in wanted]


def write_city(city, out):
    """The city's scene, pictures and sounds under `out`, the pictures named
    from the texts already written there; returns their paths relative to it."""
    scene = os.path.join("content", "scenes", city.CODE + ".json")
    sprites = os.path.join("content", "sprites", city.CODE)
    sounds = os.path.join("content", "audio", city.CODE)
    os.makedirs(os.path.join(out, os.path.dirname(scene)), exist_ok=True)
    with open(os.path.join(out, scene), "w", encoding="utf-8", newline="\n") as f:
        f.write(scenegen.dumps(scene_roots(city)[0]))
    localization = os.path.join(out, gen_config.LOCALIZATION)
    pictures = city.pictures(localization)
    keys = placeholders.write_all(pictures, os.path.join(out, sprites))
    atlases = os.path.join("content", "atlases")
    atlas = placeholders.write_atlas(hall_pictures(city.CODE, pictures),
                                     os.path.join(out, atlases), "HallLevel_" + city.CODE)
    os.makedirs(os.path.join(out, sounds), exist_ok=True)
    for key, seconds in sorted(city.SOUNDS.items()):
        wav(os.path.join(out, sounds, key + ".wav"), seconds)
    return ([scene] + [os.path.join(sprites, k + ".png") for k in keys] +
            [os.path.join(atlases, f) for f in atlas] +
            [os.path.join(sounds, k + ".wav") for k in sorted(city.SOUNDS)])


def main():
    if len(sys.argv) < 2 or sys.argv[1].startswith("-"):
        sys.exit("usage: gen_city.py CODE [--out ROOT]")
    city = citymods.load(sys.argv[1])
    out = out_root(sys.argv[2:], "CODE ")
    made = gen_config.write(out) + write_city(city, out)
    print(f"wrote {len(made)} files under {out}")


if __name__ == "__main__":
    main()

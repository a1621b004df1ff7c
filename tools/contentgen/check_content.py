#!/usr/bin/python3
"""Checks that the committed generated content is what the generators make
now: runs every generator into a temporary folder (the configuration, each
city's scene, pictures and sounds, the hall's scene, templates and pictures,
the tutorial scene and its pictures, the theater scenes and their common resources, the shared sounds, the test city's pictures), compares every file byte for byte with the repository's, and
finds committed files that no generator makes in the folders they fill.

    check_content.py [NAME...]   only these generators: a city's code, or
                                 config, hall, guide, newguide, theater,
                                 common_audio, testcity_assets
    check_content.py --list      the generators' names

Run by ctest, one test a generator (contentgen.regen.NAME), so the cities'
checks run side by side.

Exit status 0 when everything matches, 1 on a difference, 77 (a skip for
ctest) when the imaging library or OpenCC is missing.
"""
import filecmp
import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing left behind in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gencommon import ROOT  # noqa: E402

# Folders that also hold hand-written files.
SHARED_FOLDERS = {os.path.join("content", f) for f in ("scenes", "templates", "atlases")}


def generators():
    """(name, write(out_root)) of each generator, in the order they run: the
    cities name their pictures from the configuration's texts."""
    import citymods
    import gen_city
    import gen_common_audio
    import gen_config
    import gen_guide
    import gen_hall
    import gen_newguide
    import gen_testcity_assets
    import gen_theater
    out = [("config", "gen_config.py", gen_config.write)]
    for city in citymods.load_all():
        out.append((city.CODE, f"gen_city.py {city.CODE}",
                    lambda root, c=city: gen_city.write_city(c, root)))
    out += [("hall", "gen_hall.py", gen_hall.write),
            ("guide", "gen_guide.py", gen_guide.write),
            ("newguide", "gen_newguide.py", gen_newguide.write),
            ("theater", "gen_theater.py", gen_theater.write),
            ("common_audio", "gen_common_audio.py", gen_common_audio.write),
            ("testcity_assets", "gen_testcity_assets.py", gen_testcity_assets.write)]
    return out


def seed_texts(out):
    """The committed texts where a city's generator reads them, for a run
    without the configuration's own generator (whose check compares them)."""
    import gen_config
    dest = os.path.join(out, gen_config.LOCALIZATION)
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    shutil.copyfile(os.path.join(ROOT, gen_config.LOCALIZATION), dest)


def main():
    try:
        import PIL  # noqa: F401
    except ImportError:
        print(f"skipped: {sys.executable} has no Pillow (Debian's python3-pil, which "
              "scripts/deps installs)")
        return 77
    if not shutil.which("opencc"):
        print("skipped: no opencc (Debian's opencc, which scripts/deps installs)")
        return 77
    every = generators()
    if sys.argv[1:] == ["--list"]:
        print("\n".join(short for short, _, _ in every))
        return 0
    wanted = set(sys.argv[1:])
    unknown = wanted - {short for short, _, _ in every}
    if unknown:
        print(f"no generator named {', '.join(sorted(unknown))} (--list names them)")
        return 2
    chosen = [g for g in every if not wanted or g[0] in wanted]
    faults = []
    with tempfile.TemporaryDirectory() as out:
        if "config" not in {short for short, _, _ in chosen}:
            seed_texts(out)
        for _, name, write in chosen:
            made = write(out)
            for rel in made:
                mine = os.path.join(ROOT, rel)
                if not os.path.exists(mine):
                    faults.append(f"{rel}: made by {name} but not committed")
                elif not filecmp.cmp(mine, os.path.join(out, rel), shallow=False):
                    faults.append(f"{rel}: differs from what {name} makes")
            for folder in sorted({os.path.dirname(rel) for rel in made} - SHARED_FOLDERS):
                for f in sorted(os.listdir(os.path.join(ROOT, folder))):
                    rel = os.path.join(folder, f)
                    if rel not in made:
                        faults.append(f"{rel}: committed but made by no generator")
            print(f"{name}: {len(made)} files compared")
    for f in faults:
        print(f)
    if faults:
        print("run the generators named above with /usr/bin/python3 and commit their output")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

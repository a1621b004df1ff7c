#!/usr/bin/python3
"""Checks that the committed generated content is what the generators make
now: runs every generator into a temporary folder (the configuration, each
city's scene, pictures and sounds, the hall's scene, templates and pictures,
the tutorial scene and its pictures, the theater scenes and their common resources, the shared sounds, the test city's pictures), compares every file byte for byte with the repository's, and
finds committed files that no generator makes in the folders they fill.
Run by ctest (contentgen.regen).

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
    out = [("gen_config.py", gen_config.write)]
    for city in citymods.load_all():
        out.append((f"gen_city.py {city.CODE}", lambda root, c=city: gen_city.write_city(c, root)))
    out.append(("gen_hall.py", gen_hall.write))
    out.append(("gen_guide.py", gen_guide.write))
    out.append(("gen_newguide.py", gen_newguide.write))
    out.append(("gen_theater.py", gen_theater.write))
    out += [("gen_common_audio.py", gen_common_audio.write),
            ("gen_testcity_assets.py", gen_testcity_assets.write)]
    return out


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
    faults = []
    with tempfile.TemporaryDirectory() as out:
        for name, write in generators():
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

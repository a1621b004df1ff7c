#!/usr/bin/python3
"""Checks that the committed placeholder art is what its generators make
now: runs each generator into a temporary folder and compares every file
byte for byte with the repository's, and finds committed files in the same
folders that no generator makes. Run by ctest (contentgen.art).

Exit status 0 when everything matches, 1 on a difference, 77 (a skip for
ctest) when the imaging library is missing.
"""
import filecmp
import importlib
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing left behind in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

# Each has write(out_root) -> the paths it wrote, relative to out_root.
GENERATORS = ["gen_dh_assets", "gen_testcity_assets"]


def main():
    try:
        import PIL  # noqa: F401
    except ImportError:
        print(f"skipped: {sys.executable} has no Pillow (Debian's python3-pil, which "
              "scripts/deps installs)")
        return 77
    faults = []
    with tempfile.TemporaryDirectory() as out:
        for name in GENERATORS:
            made = importlib.import_module(name).write(out)
            for rel in made:
                mine = os.path.join(ROOT, rel)
                if not os.path.exists(mine):
                    faults.append(f"{rel}: made by {name} but not committed")
                elif not filecmp.cmp(mine, os.path.join(out, rel), shallow=False):
                    faults.append(f"{rel}: differs from what {name} makes")
            for folder in sorted({os.path.dirname(rel) for rel in made}):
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

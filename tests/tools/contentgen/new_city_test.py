#!/usr/bin/python3
"""The new-city command on a copy of the generators in a temporary tree:
what it lays out, the sound class it keeps, and the input it refuses
without writing anything. Run by ctest (tools.new_city); the checks that
load the laid-out package need Pillow and are skipped without it."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing left behind in the source tree
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))

try:
    import PIL  # noqa: F401
    HAVE_PIL = True
except ImportError:
    HAVE_PIL = False

SZ_FILES = [
    "cities/SZ/ATBaseMananger_SZ.cpp", "cities/SZ/ATBaseMananger_SZ.h",
    "cities/SZ/AudioDataSource_SZ.cpp", "cities/SZ/AudioDataSource_SZ.h",
    "cities/SZ/contentgen/__init__.py", "cities/SZ/contentgen/config.py",
    "tests/cities/SZ/SZCityContent_test.cpp", "tests/cities/SZ/SZSceneFixture.h",
    "tests/e2e/CitySZ.expected", "tests/e2e/CitySZ.qvs",
    "tests/e2e/CitySZWindow.expected", "tests/e2e/CitySZWindow.qvs",
]


def tree_of(root):
    """{path: bytes} of every file below root."""
    out = {}
    for folder, _, files in os.walk(root):
        for f in files:
            path = os.path.join(folder, f)
            with open(path, "rb") as h:
                out[os.path.relpath(path, root)] = h.read()
    return out


class NewCityTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        shutil.copytree(os.path.join(ROOT, "tools", "contentgen"),
                        os.path.join(self.root, "tools", "contentgen"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        # A city not built yet: its folder holds only its sound class (taken
        # from CQ's, whatever else its real folder holds by now).
        os.makedirs(os.path.join(self.root, "cities", "CQ"))
        for ext in (".h", ".cpp"):
            shutil.copy(os.path.join(ROOT, "cities", "CQ", "AudioDataSource_CQ" + ext),
                        os.path.join(self.root, "cities", "CQ"))

    def tearDown(self):
        self.tmp.cleanup()

    def run_tool(self, *args):
        return subprocess.run([sys.executable, os.path.join(self.root, "tools", "contentgen",
                                                            "new_city.py"), *args, "--no-content"],
                              capture_output=True, text=True)

    def load(self, code):
        """What the laid-out package gives, loaded in the temporary tree."""
        probe = ("import sys; sys.dont_write_bytecode = True\n"
                 "import citymods, gen_city\n"
                 f"c = citymods.load({code!r}); row = {{}}; c.level_row(row)\n"
                 "roots = gen_city.scene_roots(c)[0]\n"
                 "types = sorted({k['type'] for o in roots for k in o.get('components', [])})\n"
                 "print(c.CITY_ID, len(row['atConfig']), sorted(c.SOUNDS), types)\n")
        done = subprocess.run([sys.executable, "-c", probe], capture_output=True, text=True,
                              cwd=os.path.join(self.root, "tools", "contentgen"))
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stdout

    def test_lays_out_the_city_its_tests_and_its_run_stubs(self):
        done = self.run_tool("SZ", "13")
        self.assertEqual(done.returncode, 0, done.stderr)
        made = sorted(rel for rel in tree_of(self.root) if rel.startswith(("cities/SZ", "tests")))
        self.assertEqual(made, sorted(SZ_FILES))
        with open(os.path.join(self.root, "cities/SZ/ATBaseMananger_SZ.h")) as f:
            self.assertIn("class ATBaseMananger_SZ : public ATBaseMananger {", f.read())
        # The city's fixture names only its code, id and task manager; its
        # content test takes its steps from the shared city scene fixture.
        with open(os.path.join(self.root, "tests/cities/SZ/SZSceneFixture.h")) as f:
            fixture = f.read()
        self.assertIn("constexpr int kCityID = 13;", fixture)
        self.assertIn('SZSceneTest() : ShippedCitySceneTest("SZ", kCityID, "ATBaseMananger_SZ") {}',
                      fixture)
        with open(os.path.join(self.root, "tests/cities/SZ/SZCityContent_test.cpp")) as f:
            steps = set(re.findall(r"^    ([A-Z][a-z]\w*)\(", f.read(), re.M))
        with open(os.path.join(ROOT, "tests/support/level/CitySceneFixture.h")) as f:
            shared = set(re.findall(r"\b([A-Z]\w*)\(", f.read()))
        self.assertTrue({"Visit", "ExpectPlainFindPlays"} <= steps, steps)
        self.assertEqual(steps - shared, set())
        # Each command of a stub has its one output line, numbered by its line.
        for stub in ("CitySZ", "CitySZWindow"):
            with open(os.path.join(self.root, "tests/e2e", stub + ".qvs")) as f:
                commands = [n for n, line in enumerate(f, 1) if line.strip()
                            and not line.startswith("#")]
            with open(os.path.join(self.root, "tests/e2e", stub + ".expected")) as f:
                lines = f.read().splitlines()
            self.assertEqual([f'{{"line":{n},' for n in commands],
                             [line[:len(f'{{"line":{n},')] for line, n in zip(lines, commands)])
            self.assertEqual(len(lines), len(commands))
        if HAVE_PIL:
            self.assertEqual(self.load("SZ").split(" ", 3)[:3], ["13", "15", "['BGM_SZ']"])
            self.assertIn("'ATBaseMananger_SZ'", self.load("SZ"))
            self.assertIn("'AudioDataSource_SZ'", self.load("SZ"))

    def test_keeps_the_sound_class_a_city_folder_holds_and_takes_its_clips(self):
        before = tree_of(os.path.join(self.root, "cities", "CQ"))
        done = self.run_tool("CQ", "26", "--task-manager", "ATBaseManager_CQ")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertNotIn("AudioDataSource_CQ", done.stdout)
        after = tree_of(os.path.join(self.root, "cities", "CQ"))
        self.assertEqual({k: after[k] for k in before}, before)
        self.assertIn("ATBaseManager_CQ.h", after)
        self.assertNotIn(b"ATBaseMananger_CQ", b"".join(tree_of(self.root).values()))
        if HAVE_PIL:
            self.assertIn("['BGM_CQ', 'JCP', 'JGGG']", self.load("CQ"))
            self.assertIn("'ATBaseManager_CQ'", self.load("CQ"))

    def test_refuses_what_is_not_a_city_of_the_table_and_writes_nothing(self):
        cases = [
            ("a lower-case code", ["sz", "13"]),
            ("a path for a code", ["../SZ", "13"]),
            ("a path after the code", ["SZ/..", "13"]),
            ("one letter", ["S", "13"]),
            ("another city's id", ["SZ", "14"]),
            ("an id past the table", ["SZ", "34"]),
            ("a negative id", ["SZ", "-1"]),
            ("an id with a blank", ["SZ", " 13"]),
            ("an id with an exponent", ["SZ", "1e1"]),
            ("no id", ["SZ"]),
            ("one word too many", ["SZ", "13", "14"]),
            ("a task manager of another city", ["SZ", "13", "--task-manager", "ATBaseManager_TW"]),
            ("a task manager that is a path", ["SZ", "13", "--task-manager", "../x_SZ"]),
        ]
        before = tree_of(self.root)
        for name, args in cases:
            with self.subTest(name):
                done = self.run_tool(*args)
                self.assertNotEqual(done.returncode, 0)
                self.assertTrue(done.stderr.strip())
                self.assertEqual(tree_of(self.root), before)

    def test_never_writes_over_a_file_or_out_of_the_tree(self):
        stub = os.path.join(self.root, "tests", "e2e", "CitySZ.qvs")
        os.makedirs(os.path.dirname(stub))
        with open(stub, "w") as f:
            f.write("quit\n")
        before = tree_of(self.root)
        done = self.run_tool("SZ", "13")
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("tests/e2e/CitySZ.qvs", done.stderr)
        self.assertEqual(tree_of(self.root), before)

        os.remove(stub)
        self.assertEqual(self.run_tool("SZ", "13").returncode, 0)
        again = self.run_tool("SZ", "13")
        self.assertIn("laid out already", again.stderr)

        outside = tempfile.TemporaryDirectory()
        self.addCleanup(outside.cleanup)
        os.symlink(outside.name, os.path.join(self.root, "cities", "TW"))
        done = self.run_tool("TW", "14")
        self.assertNotEqual(done.returncode, 0)
        self.assertEqual(os.listdir(outside.name), [])


if __name__ == "__main__":
    unittest.main()

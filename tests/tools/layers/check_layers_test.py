#!/usr/bin/env python3
"""The layer check on small trees: what it lets through and what it stops."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(__file__), "..", "..", "..", "scripts", "check_layers.py")


def run_on(files):
    """Runs the checker on a tree of {path: text}; (exit code, stderr, stamp made)."""
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        stamp = os.path.join(root, "layers.stamp")
        done = subprocess.run([sys.executable, CHECKER, root, "--stamp", stamp],
                              capture_output=True, text=True)
        return done.returncode, done.stderr, os.path.exists(stamp)


class CheckLayersTest(unittest.TestCase):
    def assert_refused(self, cases):
        """Each (path, include line, reason): the one include is named and refused."""
        for path, line, reason in cases:
            with self.subTest(path=path):
                code, err, stamped = run_on({path: "// first line\n" + line + "\n"})
                self.assertEqual(code, 1)
                self.assertFalse(stamped)
                include = line.split("include", 1)[1].strip().strip('<>"')
                self.assertIn(f'{path}:2: error: upward include "{include}": {reason}', err)
                self.assertIn("1 include(s) point up a layer", err)

    def test_downward_and_same_floor_includes_pass(self):
        code, err, stamped = run_on({
            "level/Bar.cpp": '#include "level/Bar.h"\n#include "foundation/PXUtils.h"\n'
                             '#include <vector>\n#include "tests/support/X.h"\n',
            "cities/DH/A.cpp": '#include "cities/DH/B.h"\n#include "guide/G.h"\n',
            "app/Main.cpp": '#include "cities/DH/A.h"\n#include "engine/core/Log.h"\n',
            "engine/core/Log.cpp": '#include "engine/core/Log.h"\n',
        })
        self.assertEqual(code, 0, err)
        self.assertTrue(stamped)

    def test_each_forbidden_include_is_named_with_both_floors(self):
        cases = [
            ("level/bar/PassCollectBox.cpp", '  #include "cities/DH/LevelSceneMananger_DH.h"',
             "layer 'level' is below layer 'cities'"),
            ("foundation/tools/A.h", "#include <data/DataManager.h>",
             "layer 'foundation' is below layer 'data'"),
            ("engine/core/Node.cpp", '#include "foundation/PXUtils.h"',
             "engine/ includes no game code"),
            ("cities/SY/Mgr.cpp", '#include "cities/DH/LevelSceneMananger_DH.h"',
             "city 'cities/SY' may not include city 'cities/DH'"),
            ("hall/Board.cpp", '#include "economy/orders/OrderWindowItemData.h"',
             "layers 'hall' and 'economy' stand side by side"),
        ]
        self.assert_refused(cases)

    def test_tests_stand_on_the_floor_they_test(self):
        code, err, stamped = run_on({
            "tests/level/bar/Bar_test.cpp": '#include "level/bar/Bar.h"\n'
                                            '#include "tests/engine/content/Files.h"\n'
                                            '#include "tests/support/TestEngine.h"\n'
                                            '#include "tests/support/data/Save.h"\n',
            "tests/support/TestEngine.h": '#include "engine/core/Engine.h"\n#include <gtest/gtest.h>\n',
            "tests/support/platform/GameRoot.h": '#include "platform/ADMgr.h"\n',
            "tests/support/level/CitySceneFixture.cpp":
                '#include "level/LevelSceneMananger.h"\n#include "tests/platform/PlatformTestRig.h"\n'
                '#include "tests/level/bar/BarSceneFixture.h"\n#include "tests/support/TestEngine.h"\n',
            "tests/cities/DH/A_test.cpp": '#include "cities/DH/A.h"\n#include "tests/level/Rig.h"\n',
            "tests/tools/devserver/D_test.cpp": '#include "app/GameEntry.h"\n#include "tools/x.h"\n',
            "tests/e2e/Run.cpp": '#include "cities/DH/A.h"\n',
        })
        self.assertEqual(code, 0, err)
        self.assertTrue(stamped)

    def test_a_test_that_reaches_above_its_floor_is_named(self):
        cases = [
            ("tests/foundation/A_test.cpp", '#include "level/ElementContent.h"',
             "layer 'foundation' is below layer 'level'"),
            ("tests/platform/T_test.cpp", '#include "tests/hall/HallRig.h"',
             "layer 'platform' is below layer 'hall'"),
            ("tests/support/GameRoot.h", '#include "data/DataManager.h"',
             "tests/support includes only the engine"),
            ("tests/support/data/Save.h", '#include "tests/support/platform/GameRoot.h"',
             "layer 'data' is below layer 'platform'"),
            ("tests/support/level/CitySceneFixture.h", '#include "cities/BJ/AT_IssueTask_JTL_BJ.h"',
             "layer 'level' is below layer 'cities'"),
            ("tests/support/level/LevelHubRig.cpp", '#include "tests/hall/HallRig.h"',
             "layer 'level' is below layer 'hall'"),
            ("tests/cities/SY/M_test.cpp", '#include "tests/cities/DH/DHFixture.h"',
             "city 'cities/SY' may not include city 'cities/DH'"),
        ]
        self.assert_refused(cases)


if __name__ == "__main__":
    unittest.main()

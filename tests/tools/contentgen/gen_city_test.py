#!/usr/bin/python3
"""The city generator's scene files: a change to a city's generator shows
in the scene as that change's lines only, and ids stay unique and do not
depend on the order they are asked in. Run by ctest (contentgen.scene);
exit status 77 (a skip) without Pillow, which the cities' art tables need.
"""
import collections
import os
import random
import re
import sys
import unittest

sys.dont_write_bytecode = True  # nothing left behind in the source tree
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "contentgen"))

try:
    import PIL  # noqa: F401
except ImportError:
    print(f"skipped: {sys.executable} has no Pillow (Debian's python3-pil)")
    sys.exit(77)

import citylayout  # noqa: E402
import citymods  # noqa: E402
import gen_city  # noqa: E402
import scenegen  # noqa: E402

DH = citymods.load("DH")
LOCALIZATION = os.path.join(ROOT, "content", "config", "LocalLizationData.json")
ID = re.compile(r'"(?:id|ref)": (\d+)')


def root(objects, name):
    return next(o for o in objects if o.get("name") == name)


def child(node, name):
    return next(c for c in node["children"] if c.get("name") == name)


def fields(node):
    return node["components"][0]["fields"]


# Each adds one object to the first city's generated roots through the
# city's own builders, as a designer adding it to a module would.
def add_scripture(objects, ctx):
    """A fourth scripture among the roots, and its task's reference."""
    item = DH.small.item(ctx, 9, 3, [6, -1, 0], "经卷")
    objects.insert(objects.index(root(objects, "item_9_2")) + 1, item)
    fields(root(objects, "task_9"))["ATelements"].append(ctx.ref("item_9_3"))
    return '"ATelements"'


def add_hiding_place(objects, ctx):
    """A third hiding place of product 0, near the top of the file, last
    child of its group."""
    group = child(root(objects, "CollectMgr"), "Group_0")
    group["children"].append(citylayout.special(ctx, DH.art.product(0), 0, 2, (3, 3)))
    fields(group)["itemGroups"].append(ctx.ref("special_0_2"))
    return '"itemGroups"'


def add_passerby(objects, ctx):
    """A passer-by, last child of the chat layer; nothing refers to it."""
    layer = root(objects, "layer1_Chat_15-25")
    layer["children"].append(citylayout.element(
        ctx, "passerby_13", "ChatElement", [1, 1, 0], {"chatStr": "……", "elementID": 13},
        DH.art.PASSER, (0.9, 1.4)))
    return None


def ids(text):
    return set(ID.findall(text))


class AddingAnObject(unittest.TestCase):
    def test_changes_only_its_own_lines(self):
        old = scenegen.dumps(gen_city.scene_roots(DH)[0])
        old_lines = collections.Counter(old.splitlines())
        for add in (add_scripture, add_hiding_place, add_passerby):
            with self.subTest(add.__doc__):
                objects, ctx = gen_city.scene_roots(DH)
                list_key = add(objects, ctx)
                new = scenegen.dumps(objects)
                new_ids = ids(new) - ids(old)
                self.assertTrue(new_ids)
                new_lines = collections.Counter(new.splitlines())
                removed, added = old_lines - new_lines, new_lines - old_lines
                # Of the old lines only the referring list's line and the
                # closing line of a sibling that gains a comma may go.
                lists = [line for line in removed if list_key and list_key in line]
                commas = [line for line in removed if line + "," in added]
                self.assertEqual(len(lists), 1 if list_key else 0)
                self.assertEqual(sorted(removed.elements()), sorted(lists + commas))
                self.assertLessEqual(len(commas), 1)
                for line in added:
                    if list_key and list_key in line:
                        # the old list with the new reference appended
                        ref = ", {\"ref\": %s}]" % ids(line).intersection(new_ids).pop()
                        self.assertEqual(line.replace(ref, "]"), lists[0])
                    elif line[:-1] not in commas:
                        self.assertFalse(ids(line) - new_ids, f"a new line names an old id: {line}")


class Ids(unittest.TestCase):
    def test_do_not_depend_on_order_and_stay_unique_when_hashes_meet(self):
        names = [f"item_{i}" for i in range(40)]

        def tiny(name, attempt):  # 60 numbers for 40 names: many meet
            return scenegen.hashed(name, attempt) % 60 + 1
        first = scenegen.assign(names, tiny)
        self.assertEqual(len(set(first.values())), len(names))
        self.assertTrue(all(1 <= n <= 60 for n in first.values()))
        rng = random.Random(7)
        for _ in range(5):
            rng.shuffle(names)
            self.assertEqual(scenegen.assign(names, tiny), first)

    def test_are_positive_32_bit(self):
        numbers = scenegen.assign(f"n{i}" for i in range(2000)).values()
        self.assertTrue(all(1 <= n <= 2**31 - 1 for n in numbers))

    def test_a_file_with_a_doubled_id_or_a_dangling_reference_is_refused(self):
        ctx = scenegen.Ctx()
        cases = [
            ([{"name": "a", "id": ctx.id("a")}, {"name": "b", "id": ctx.id("a")}], "more than one"),
            ([{"name": "a", "components": [{"type": "T", "fields": {"x": ctx.ref("gone")}}]}],
             "nothing has"),
        ]
        for objects, message in cases:
            with self.subTest(message):
                with self.assertRaises(SystemExit) as e:
                    scenegen.dumps(objects)
                self.assertIn(message, str(e.exception))


class HallAtlas(unittest.TestCase):
    def test_names_every_product_souvenir_and_head_as_the_hall_asks(self):
        city = citymods.load("SY")
        names = [p.key for p in gen_city.hall_pictures("SY", city.pictures(LOCALIZATION))]
        self.assertEqual(names, [f"{r}_t_160" for r in range(8)] + [f"{r}_m_160" for r in range(15)]
                         + [f"{r}_tx" for r in range(15)])

    def test_a_city_without_one_of_them_is_refused(self):
        city = citymods.load("SY")
        pictures = [p for p in city.pictures(LOCALIZATION) if p.key != "SY_Head_3"]
        with self.assertRaises(SystemExit) as e:
            gen_city.hall_pictures("SY", pictures)
        self.assertIn("SY_Head_3", str(e.exception))


if __name__ == "__main__":
    unittest.main()

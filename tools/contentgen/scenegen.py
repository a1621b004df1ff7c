"""Scene files written by the generators (the format of
engine/content/SceneFile.h). A city's scene modules ask ids of the context
by name, `ctx.id("tc_shiku")`, and refer to each other's objects by those
names, `ctx.ref("tc_shiku")`.

An id's number comes from its name alone (a hash), so adding, moving or
removing an object leaves every other object's id as it was; and the file
is laid out so that such a change touches only the object's own lines and
the line of the list that refers to it: every object and component starts
a line of its own, a list of references has a line of its own, and short
values (positions, colours, those lists) stay on one line.
"""
import collections
import hashlib
import json

# Ids are positive 32-bit integers, which every reader of the format takes.
ID_LIMIT = 2**31 - 1
# Lines are kept to this width where a value can be broken.
WIDTH = 100
# Lists whose items each start a line of their own, however short.
EXPANDED = {"objects", "children", "components"}


class SceneId:
    """An id asked for by name; its number is fixed when the file is
    written, once every name in the file is known."""
    __slots__ = ("name",)

    def __init__(self, name):
        self.name = name


class Ctx:
    def __init__(self):
        self._ids = {}

    def id(self, name):
        """The scene-wide id of a named object or component."""
        return self._ids.setdefault(name, SceneId(name))

    def ref(self, name):
        return {"ref": self.id(name)}


def hashed(name, attempt):
    """The number a name tries on its attempt'th go (0 first)."""
    text = name if attempt == 0 else f"{name}#{attempt}"
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return int.from_bytes(digest[:8], "big") % ID_LIMIT + 1


def assign(names, hash_fn=hashed):
    """{name: number} for these names: each takes its hash unless a name
    that sorts before it has taken that, then its next. A number depends
    only on the set of names, never on the order they were asked in, and a
    new name moves an old one only when their hashes meet."""
    taken, out = set(), {}
    for name in sorted(names):
        attempt = 0
        while hash_fn(name, attempt) in taken:
            attempt += 1
        out[name] = hash_fn(name, attempt)
        taken.add(out[name])
    return out


def _ids_of(value, defined, referred):
    if isinstance(value, dict):
        for k, v in value.items():
            if isinstance(v, SceneId):
                (defined if k == "id" else referred).append(v.name)
            else:
                _ids_of(v, defined, referred)
    elif isinstance(value, list):
        for v in value:
            _ids_of(v, defined, referred)


def _is_ref(v):
    return isinstance(v, dict) and len(v) == 1 and isinstance(v.get("ref"), SceneId)


def _flat(v):
    return not isinstance(v, (dict, list)) or _is_ref(v)


def _ref_list(v):
    return isinstance(v, list) and v and all(_is_ref(x) for x in v)


def _breaks(v):
    """Whether v holds objects, or a list of references, which grows as
    objects are added: such a value never shares its line with others."""
    if isinstance(v, dict):
        return any((k in EXPANDED and x) or _ref_list(x) or _breaks(x) for k, x in v.items())
    return isinstance(v, list) and any(_ref_list(x) or _breaks(x) for x in v)


class _Writer:
    def __init__(self, numbers):
        self.numbers = numbers

    def inline(self, v):
        if isinstance(v, SceneId):
            return str(self.numbers[v.name])
        if isinstance(v, dict):
            return "{" + ", ".join(f"{json.dumps(k, ensure_ascii=False)}: {self.inline(x)}"
                                   for k, x in v.items()) + "}"
        if isinstance(v, list):
            return "[" + ", ".join(self.inline(x) for x in v) + "]"
        return json.dumps(v, ensure_ascii=False)

    def value(self, v, depth, key, lead):
        """v's text at `depth`, `lead` characters into its line."""
        if not isinstance(v, (dict, list)) or not v:
            return self.inline(v)
        if key not in EXPANDED and not _breaks(v):
            text = self.inline(v)
            if (isinstance(v, list) and all(_flat(x) for x in v)) or lead + len(text) < WIDTH:
                return text
        pad = " " * (depth + 1)
        if isinstance(v, dict):
            items = []
            for k, x in v.items():
                head = f"{pad}{json.dumps(k, ensure_ascii=False)}: "
                items.append(head + self.value(x, depth + 1, k, len(head)))
            opening, closing = "{", "}"
        else:
            items = [pad + self.value(x, depth + 1, None, len(pad)) for x in v]
            opening, closing = "[", "]"
        return opening + "\n" + ",\n".join(items) + "\n" + " " * depth + closing


def dumps(objects):
    """The text of a scene file with these roots. Refuses (exits) an id
    given to two things or a reference to an id that nothing has."""
    return _dump_doc({"objects": objects})


def dumps_template(root):
    """The text of a template file (one root object), checked as dumps is."""
    return _dump_doc({"root": root})


def _dump_doc(doc):
    defined, referred = [], []
    _ids_of(doc, defined, referred)
    twice = sorted(n for n, count in collections.Counter(defined).items() if count > 1)
    if twice:
        raise SystemExit(f"scene: ids given to more than one thing: {twice}")
    missing = sorted(set(referred) - set(defined))
    if missing:
        raise SystemExit(f"scene: references to ids that nothing has: {missing}")
    return _Writer(assign(defined)).value(doc, 0, None, 0) + "\n"

"""Scene files written by the generators (the format of
engine/content/SceneFile.h). A city's scene modules ask ids of the context
by name, `ctx.id("tc_shiku")`, and refer to each other's objects by those
names, `ctx.ref("tc_shiku")`."""
import json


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


def dumps(objects):
    """The text of a scene file with these roots."""
    return json.dumps({"objects": objects}, ensure_ascii=False, indent=1) + "\n"

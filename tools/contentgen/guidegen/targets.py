"""Guide targets placed on authored objects: a table of object paths (names
from a root, "/"-separated) and the target each carries. One table per scene
or template, kept beside what builds it, so what the guide points at is read
in one place."""

UI, SCENE = 0, 1  # NewGuideType


def target(name, kind=UI, area=None, offset=None):
    fields = {"guideName": name, "guideType": kind}
    if area is not None:
        fields["guideAreaSize"] = list(area)
    if offset is not None:
        fields["guideAreaOffset"] = list(offset)
    return {"type": "NewGuideNavNode", "fields": fields}


def _find(nodes, parts):
    for n in nodes:
        if n.get("name") == parts[0]:
            if len(parts) == 1:
                return n
            found = _find(n.get("children", []), parts[1:])
            if found:
                return found
    return None


def apply(roots, table):
    """Adds each table entry's target to the object at its path; a path that
    names nothing is an authoring error."""
    for path, comp in table:
        n = _find(roots, path.split("/"))
        if n is None:
            raise SystemExit(f"guide target {comp['fields']['guideName']}: no object {path}")
        n.setdefault("components", []).append(comp)
    return roots


def with_target(n, name, kind=UI, area=None, offset=None):
    """The node n, carrying a target."""
    n.setdefault("components", []).append(target(name, kind, area, offset))
    return n

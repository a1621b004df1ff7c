"""Decorations of the first city's place: ripples on the crescent spring
(DoSacle_TS1_DH), lamps laid out on a circle round the pagoda's top
(SetPosition_TS1_DH) and a turning prayer wheel (Rotate_TS1_DH). None of
them takes taps."""

from . import art

GAME = "Game"


def sprite(name, key, pos, order, scale=1.0, alpha=1.0, node_id=None):
    node = {"name": name, "position": pos, "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": key, "sortingLayerName": GAME,
                                              "sortingOrder": order, "color": [1, 1, 1, alpha]}}]}
    if node_id is not None:
        node["id"] = node_id
    return node


def ripples(ctx):
    rings = [sprite(f"yuan_{i}", art.RING, [0, 0, 0], 3, 0.55, 0, ctx.id(f"DH_Ripple/yuan_{i}"))
             for i in range(3)]
    return {"name": "DH_Ripple", "position": [-6.5, -3.2, 0], "components": [
        {"type": "DoSacle_TS1_DH", "fields": {
            "yuans": [ctx.ref(f"DH_Ripple/yuan_{i}") for i in range(3)],
            "doScaleTimer": 3.0, "intervalTimer": 1.2}}],
        "children": rings}


def lamps(ctx):
    count = 8
    children = [sprite(f"deng_{i}", art.LAMP, [0, 0, 0], 8, 0.3,
                       node_id=ctx.id(f"DH_Lamps/deng_{i}")) for i in range(count)]
    return {"name": "DH_Lamps", "position": [6, 4.5, 0], "components": [
        {"type": "SetPosition_TS1_DH", "fields": {
            "allChilds": [ctx.ref(f"DH_Lamps/deng_{i}") for i in range(count)],
            "childCount": count, "radius": 1.2}}],
        "children": children}


def spinner(ctx):
    node = sprite("DH_ZhuanJing", art.SPINNER, [-17, -4, 0], 7, 0.9)
    node["components"].append({"type": "Rotate_TS1_DH", "fields": {
        "rotateSpeed": 45, "isCanRotate": True}})
    # A mark on the wheel, so its turning shows on a plain disc.
    node["children"] = [sprite("mark", art.LAMP, [0, 0.35, 0], 8, 0.25)]
    return node


def nodes(ctx):
    return [ripples(ctx), lamps(ctx), spinner(ctx)]


def panel_nodes(ctx):
    return []

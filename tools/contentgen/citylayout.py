"""Node builders of city scenes that every city generator shares: UI nodes,
panels' titles, labels and skip buttons, panels with their mask and close
button, tappable scene elements and props, givers with their marks, task
items, souvenirs and plain find tasks, in the world and standing inside a
panel. A city binds the builders that draw its own
pictures with Layout(art, item_fields): `art` gives the sprite keys
(giver(slot), item(name), souvenir(slot), MARK, GLOW, PANEL) and
`item_fields(name, line)` a task item's authored fields."""

GAME = "Game"


def _v(x, y, z=0):
    return [x, y, z]


# ---- UI nodes -------------------------------------------------------------------

def ui(name, comps=None, children=None, rect=None, active=True, node_id=None):
    """A UI node: its rect first (anchoredPosition/sizeDelta or full stretch)."""
    r = {"type": "UiRect", "fields": rect or {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                  "sizeDelta": [0, 0]}}
    n = {"name": name, "components": [r] + (comps or [])}
    if node_id is not None:
        n["id"] = node_id
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def at(x, y, w, h):
    return {"anchoredPosition": [x, y], "sizeDelta": [w, h]}


def image(color, raycast=False, sprite=None, extra=None):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    if extra:
        f.update(extra)
    return {"type": "Image", "fields": f}


def text(t, size=28, color=(1, 1, 1, 1)):
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "alignment": 4,
                                       "color": list(color), "raycastTarget": False}}


def with_id(comp, comp_id, lead=False):
    """A copy of the component `comp` with the scene id `comp_id`, for refs to
    it: after its fields, or with `lead` right after its type."""
    if lead:
        return {"type": comp["type"], "id": comp_id,
                **{k: v for k, v in comp.items() if k != "type"}}
    return dict(comp, id=comp_id)


def button(name, rect, color, target=None, method=None, label=None, node_id=None,
           comp_id=None, active=True):
    fields = {}
    if target is not None:
        fields["onClick"] = [{"target": target, "method": method}]
    b = {"type": "Button", "fields": fields}
    if comp_id is not None:
        b["id"] = comp_id
    kids = [ui("Text", [text(label)])] if label else None
    return ui(name, [image(color, True), b], kids, rect, active, node_id)


# ---- panel texts and buttons ----------------------------------------------------

INK = (0.25, 0.2, 0.15, 1)  # a panel's title
DARK = (0.2, 0.2, 0.25, 1)  # a panel's text, where the city keeps a slate one
WHITE = [1, 1, 1, 1]


def title(label, y=310, size=30, color=INK, width=640, height=60):
    """A panel's title line across its top."""
    return ui("title", [text(label, size, color)], rect=at(0, y, width, height))


def label(name, t, x, y, w, h, size=26, colour=DARK, node_id=None, active=True):
    return ui(name, [text(t, size, colour)], rect=at(x, y, w, h), node_id=node_id,
              active=active)


def text_comp(ctx, key, t, size=26, colour=DARK):
    """A text component with an id of its own (a field's target)."""
    return with_id(text(t, size, colour), ctx.id(key))


def skip_button(ctx, key, method="OnClickSkipButton", x=250, y=-320, active=False, target=None,
                size=(180, 64)):
    """The paid skip of panel `key` (node "<key>/skip"), wired to the
    method of `target` (else of the panel)."""
    return button("btn_Skip", at(x, y, *size), [0.93, 0.55, 0.2, 1], ctx.ref(target or key),
                  method, "看广告跳过", node_id=ctx.id(key + "/skip"), active=active)


def point(ctx, name, pos):
    return {"name": name, "id": ctx.id(name), "position": pos}


def renderer(sprite, color, order):
    """A SpriteRenderer of `sprite` tinted `color` on the game's layer."""
    return {"type": "SpriteRenderer", "fields": {"sprite": sprite, "color": list(color),
                                                 "sortingLayerName": GAME, "sortingOrder": order}}


def sprite_node(ctx, name, node_name, sprite, color, pos=(0, 0), order=11, active=True,
                scale=None):
    n = {"name": node_name, "id": ctx.id(name), "position": [pos[0], pos[1], 0],
         "components": [renderer(sprite, color, order)]}
    if not active:
        n["active"] = False
    if scale is not None:
        n["scale"] = [scale[0], scale[1], 1]
    return n


def scene_element(ctx, name, node_name, sprite, pos, size, color=(1, 1, 1, 1), order=10,
                  comps=None, children=None, content_id=None, scale=None, active=True):
    """A scene element: NAME / main / content (sprite, box, ElementContent) and
    main/chatPos."""
    content = {"name": "content", "components": [
        renderer(sprite, color, order),
        {"type": "BoxCollider2D", "fields": {"size": list(size)}},
        {"type": "ElementContent", "id": content_id if content_id is not None
         else ctx.id(name + "/content")}]}
    main = {"name": "main", "children": [content, {"name": "chatPos",
                                                   "position": [0, size[1] / 2 + 0.3, 0]}]
            + (children or [])}
    n = {"name": node_name, "position": [pos[0], pos[1], 0], "components": comps or [],
         "children": [main]}
    if scale is not None:
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        n["scale"] = [sx, sy, 1]
    if not active:
        n["active"] = False
    return n


def world_content(ctx, name, sprite, size, color=None, order=10):
    sr = {"sprite": sprite, "sortingLayerName": GAME, "sortingOrder": order}
    if color:
        sr["color"] = list(color)
    return {"name": "content", "components": [
        {"type": "SpriteRenderer", "fields": sr},
        {"type": "BoxCollider2D", "fields": {"size": list(size)}},
        {"type": "ElementContent", "id": ctx.id(name + "/content")}]}


def world_element(ctx, name, node_name, sprite, pos, size, comp=None, color=None,
                  extra_main=(), scale=None):
    """NAME / main / {content, chatPos}: a tappable thing of the scene."""
    main = [world_content(ctx, name, sprite, size, color),
            {"name": "chatPos", "position": [0, size[1] * 0.6, 0]}] + list(extra_main)
    n = {"name": node_name, "id": ctx.id(name + "#node"), "position": [pos[0], pos[1], 0],
         "components": [comp] if comp else [], "children": [{"name": "main", "children": main}]}
    if scale:
        n["scale"] = [scale, scale, 1]
    return n


def prop(ctx, name, pos, sprite, size, comp=None, event=None, active=True):
    """A tappable prop NAME/main/content (its ElementContent "<name>/content");
    `event` = (target name, method) the tap also calls; an inactive prop's
    content is hidden."""
    n = world_element(ctx, name, name, sprite, pos, size, comp)
    content = n["children"][0]["children"][0]
    if event:
        content["components"][2]["fields"] = {
            "clickEvent": [{"target": ctx.ref(event[0]), "method": event[1]}]}
    if not active:
        content["active"] = False
    return n


def chat_offset(x):
    """The bubble's side (ChatOffset: 0 mid, 1 left, 2 right): towards the middle."""
    return 1 if x > 8 else 2 if x < -8 else 0


def content(sprite, size=(1, 1), order=10, scale=None, color=None, box=None):
    """The tappable child "content": sprite, box (`box`, else `size`) and
    ElementContent."""
    sr = {"sprite": sprite, "sortingLayerName": GAME, "sortingOrder": order}
    if color:
        sr["color"] = color
    node = {"name": "content", "components": [
        {"type": "SpriteRenderer", "fields": sr},
        {"type": "BoxCollider2D", "fields": {"size": list(box or size)}},
        {"type": "ElementContent"}]}
    if scale:
        node["scale"] = [scale, scale, scale]
    return node


def element(ctx, name, type_, pos, fields, sprite, size=(1, 1), extra_main=(), scale=None,
            box=None):
    """NAME / main / {content, chatPos, ...}: the layout every element has."""
    main = [content(sprite, size, scale=scale, box=box),
            {"name": "chatPos", "position": _v(0, size[1] * 0.6)}]
    main.extend(extra_main)
    return {"name": name, "id": ctx.id(name + "#node"), "position": pos,
            "components": [{"type": type_, "id": ctx.id(name), "fields": fields}],
            "children": [{"name": "main", "children": main}]}


def content_ids(ctx, node, name):
    """Gives the picture and the tap part of a node built by element()
    (NAME/main/content) the ids NAME/sr and NAME/content, for the code that
    refers to them."""
    content = node["children"][0]["children"][0]
    for comp in content["components"]:
        if comp["type"] == "SpriteRenderer":
            comp["id"] = ctx.id(name + "/sr")
        elif comp["type"] == "ElementContent":
            comp["id"] = ctx.id(name + "/content")
    return node


def world_canvas(ctx, name, pos, children, unit=0.01):
    """A world-space canvas at `pos` for the UI parts that stand in the
    scene: its units are `unit` world units (hundredths for pictures drawn
    at their pixel size; whole units for parts that scale themselves)."""
    return {"name": name, "id": ctx.id(name + "#node"), "position": [pos[0], pos[1], 0],
            "scale": [unit, unit, unit], "components": [
                {"type": "Canvas", "id": ctx.id(name),
                 "fields": {"mode": 2, "sortingLayerName": GAME, "sortingOrder": 20,
                            "worldCamera": ctx.ref("camera")}},
                # A root rect places its canvas: its anchored position is the
                # canvas's world position.
                {"type": "UiRect", "fields": {"anchoredPosition": [pos[0], pos[1]],
                                              "sizeDelta": [100, 100]}}],
            "children": children}


def task_node(ctx, slot, name, type_, items=(), extra=None, giver=True, finish_time=180,
              children=None, node_id=False):
    """The task object task_<slot> of `type_` named `name` over `items` (names
    of nodes, or their count n for item_<slot>_0 .. n-1), its souvenir
    souvenir_<slot> and, with `giver`, giver_<slot>; its more fields `extra`,
    its children and, with `node_id`, the node's id "task_<slot>#node"."""
    if isinstance(items, int):
        items = [f"item_{slot}_{i}" for i in range(items)]
    fields = {"achievementID": slot, "taskName": name, "finishTime": finish_time, "addTime": 180,
              "ATelements": [ctx.ref(n) for n in items],
              "finishElement": ctx.ref(f"souvenir_{slot}")}
    if giver:
        fields["triggerEle"] = ctx.ref(f"giver_{slot}")
    fields.update(extra or {})
    node = {"name": f"task_{slot}"}
    if node_id:
        node["id"] = ctx.id(f"task_{slot}#node")
    node["components"] = [{"type": type_, "id": ctx.id(f"task_{slot}"), "fields": fields}]
    if children:
        node["children"] = children
    return node


def slot_task(config):
    """task(ctx, slot, type_, fields, items, giver, children, node_id): the
    task object task_<slot> of `type_`, named by the slot's row of
    config.AT_CONFIG, its time config.FINISH_TIME[slot] (else 180 s);
    task_node says the rest."""
    finish = getattr(config, "FINISH_TIME", {})

    def task(ctx, slot, type_, fields=None, items=(), giver=True, children=None, node_id=False):
        return task_node(ctx, slot, config.AT_CONFIG[slot]["atName"], type_, items, fields, giver,
                         finish.get(slot, 180), children, node_id)
    return task


class Layout:
    """The builders that draw a city's own pictures."""

    def __init__(self, art, item_fields):
        self.art = art
        self.item_fields = item_fields

    # ---- panels -------------------------------------------------------------------

    def panel_shell(self, ctx, key, comp_type, fields, body_children, body_rect=None,
                    tap_elements=False):
        """A panel root with its mask, its body and a close button in the body.
        key is the panel component's ctx name ("tc_<gameID>") and the prefix of
        its parts' names. While the mask shows, scene taps go to the panel's own
        elements only; a panel without such elements (tap_elements False) also
        holds every touch, which would shut its elements out."""
        fields = dict(fields)
        fields["main"] = ctx.ref(key + "/main")
        fields["zhezhao"] = ctx.ref(key + "/zhezhao")
        fields["obj_Close"] = ctx.ref(key + "/close")
        comp = {"type": comp_type, "id": ctx.id(key), "fields": fields}
        close = button("btn_Close", at(300, 300, 80, 80), [0.6, 0.2, 0.1, 1],
                       ctx.ref(key), "CloseWindow", "X", node_id=ctx.id(key + "/close"))
        markers = [{"type": "JudgeIsTCOpen"}] + ([] if tap_elements else [{"type": "LockTcArea"}])
        mask = ui("zhezhao", [image([0, 0, 0, 0.5], True)] + markers, active=False,
                  node_id=ctx.id(key + "/zhezhao"))
        body = ui("main", [image([0.99, 0.96, 0.9, 1], True, self.art.PANEL)],
                  body_children + [close], body_rect or at(0, 80, 680, 720), active=False,
                  node_id=ctx.id(key + "/main"))
        return {"name": comp_type, "components": [
            {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                          "sizeDelta": [0, 0]}}, comp],
            "children": [mask, body]}

    def _panel_marks(self, w, h):
        # The offer mark is only switched on when offered (and scaled to 0
        # when the visit's offers close); the others scale in when shown.
        def mark(name, color):
            n = ui(name, [image(color)], rect=at(0, 0, 36, 36))
            n["scale"] = [1, 1, 1] if name == "TMark" else [0, 0, 0]
            return n
        icon = ui("icon", [{"type": "BoxCollider2D", "fields": {"size": [50, 50]}},
                           {"type": "ElementContent"}], rect=at(0, 0, 50, 50))
        return [ui("taskIconPos", None, [icon, mark("TMark", [1, 0.85, 0.2, 1]),
                                         mark("EMark", [0.3, 0.6, 1, 1]),
                                         mark("QMark", [0.3, 0.9, 0.3, 1]),
                                         mark("WMark", [0.6, 0.6, 0.6, 1])],
                   rect=at(w / 2, h / 2, 50, 50))]

    def panel_element(self, ctx, name, comp_type, fields, x, y, w, h, sprite, extra_main=(),
                      active=True):
        """A scene element standing in a panel: it answers taps only while a panel
        is open (isTopElement), its box measured in canvas pixels; its picture
        carries its name."""
        fields = dict(fields)
        fields["isTopElement"] = True
        # The renderer draws nothing; it ranks the box above the scene's boxes
        # under the open panel when a tap is picked.
        pick = {"type": "SpriteRenderer", "fields": {"sortingLayerName": "Game", "sortingOrder": 310}}
        content_node = ui("content", [image([1, 1, 1, 1], sprite=sprite), pick,
                                      {"type": "BoxCollider2D", "fields": {"size": [w, h]}},
                                      {"type": "ElementContent", "id": ctx.id(name + "/content")}])
        chat = ui("chatPos", rect=at(0, h / 2 + 30, 10, 10))
        main = ui("main", None, [content_node, chat] + list(extra_main))
        return ui(name, [{"type": comp_type, "id": ctx.id(name), "fields": fields}], [main],
                  rect=at(x, y, w, h), active=active, node_id=ctx.id(name + "#node"))

    def panel_giver(self, ctx, slot, x, y):
        w, h = 110, 170
        return self.panel_element(ctx, "giver_%d" % slot, "AT_TriggerElement",
                                  {"chatStr": "", "elementID": -1}, x, y, w, h,
                                  self.art.giver(slot), self._panel_marks(w, h))

    def panel_item(self, ctx, slot, i, x, y, name, line=""):
        return self.panel_element(ctx, "item_%d_%d" % (slot, i), "AT_TaskItem",
                                  self.item_fields(name, line), x, y, 80, 80, self.art.item(name))

    # ---- scene elements -------------------------------------------------------------

    def marks(self):
        """The head icon and the four marks of a giver: the offer mark is
        switched on when offered, the others scale in when shown."""
        def mark(name, color):
            scale = [1, 1, 1] if name == "TMark" else [0, 0, 0]
            return {"name": name, "scale": scale,
                    "components": [renderer(self.art.MARK, color, 12)]}
        return [{"name": "taskIconPos", "position": _v(0.55, 0.9), "children": [
            {"name": "icon", "components": [{"type": "BoxCollider2D",
                                             "fields": {"size": [0.5, 0.5]}},
                                            {"type": "ElementContent"}]},
            mark("TMark", [1, 0.85, 0.2, 1]), mark("EMark", [0.3, 0.6, 1, 1]),
            mark("QMark", [0.3, 0.9, 0.3, 1]), mark("WMark", [0.6, 0.6, 0.6, 1])]}]

    def world_giver(self, ctx, slot, pos, line=""):
        comp = {"type": "AT_TriggerElement", "id": ctx.id("giver_%d" % slot),
                "fields": {"chatStr": line, "elementID": -1}}
        return world_element(ctx, "giver_%d" % slot, "giver_%d" % slot, self.art.giver(slot),
                             pos, (1, 1.6), comp, extra_main=self.marks())

    def world_souvenir(self, ctx, slot, pos, top=False):
        """A souvenir in the scene; `top` when its giver stands in a panel, whose
        reward bubble holds it out while the panel is open."""
        fields = {"sprites_guang": [self.art.GLOW, self.art.GLOW], "size_guang": 0.8}
        if top:
            fields["isTopElement"] = True
        comp = {"type": "AT_CollectElement", "id": ctx.id("souvenir_%d" % slot), "fields": fields}
        return world_element(ctx, "souvenir_%d" % slot, "souvenir_%d" % slot,
                             self.art.souvenir(slot), pos, (0.8, 0.8), comp, scale=0.8)

    def giver(self, ctx, slot, pos, line="", type_="AT_TriggerElement"):
        return element(ctx, f"giver_{slot}", type_, pos,
                       {"chatStr": line, "elementID": -1}, self.art.giver(slot), (1, 1.6),
                       self.marks())

    def item(self, ctx, slot, i, pos, name):
        return element(ctx, f"item_{slot}_{i}", "AT_TaskItem", pos,
                       self.item_fields(name), self.art.item(name), (0.6, 0.6), scale=0.9,
                       box=(0.4, 0.4))  # the 0.36-unit tap box of a 0.9-unit picture

    def task_item(self, ctx, slot, i, pos, name, line="", type_="AT_TaskItem", extra=None):
        """Task item i of `slot` (item_<slot>_<i>) of `type_` with more fields
        `extra`, its picture and tap part named (content_ids)."""
        fields = dict(self.item_fields(name, line), **(extra or {}))
        node = element(ctx, f"item_{slot}_{i}", type_, _v(*pos), fields, self.art.item(name),
                       (0.6, 0.6), scale=0.9, box=(0.5, 0.5))
        return content_ids(ctx, node, f"item_{slot}_{i}")

    def find_item(self, ctx, name, pos, item_name, line="", type_="AT_TaskItem", size=(0.6, 0.6),
                  extra=None, sprite=None, active=True):
        """A findable thing of the scene named `name`, shown as `item_name`,
        its bubble towards the middle."""
        fields = dict(self.item_fields(item_name, line), chatOffset=chat_offset(pos[0]))
        fields.update(extra or {})
        n = element(ctx, name, type_, _v(*pos), fields, sprite or self.art.item(item_name), size)
        if not active:
            n["active"] = False
        return n

    def souvenir(self, ctx, slot, pos, type_="AT_CollectElement"):
        return element(ctx, f"souvenir_{slot}", type_, pos,
                       {"sprites_guang": [self.art.GLOW, self.art.GLOW], "size_guang": 0.8},
                       self.art.souvenir(slot), (0.8, 0.8), scale=0.8)

    def giver_and_souvenir(self, ctx, slot, pos):
        """Slot `slot`'s giver and its souvenir, both at `pos` (x, y)."""
        return [self.giver(ctx, slot, _v(*pos)), self.souvenir(ctx, slot, _v(*pos))]

    def issue_task(self, ctx, slot, name, items, giver_pos, type_="AT_IssueTask", extra=None):
        """A giver with items to find; items: [(name, pos), ...]."""
        nodes = [self.giver(ctx, slot, giver_pos)]
        refs = []
        for i, (item_name, pos) in enumerate(items):
            nodes.append(self.item(ctx, slot, i, pos, item_name))
            refs.append(ctx.ref(f"item_{slot}_{i}"))
        nodes.append(self.souvenir(ctx, slot, giver_pos))
        fields = {"achievementID": slot, "taskName": name, "finishTime": 180, "addTime": 180,
                  "ATelements": refs, "finishElement": ctx.ref(f"souvenir_{slot}"),
                  "triggerEle": ctx.ref(f"giver_{slot}")}
        fields.update(extra or {})
        nodes.append({"name": f"task_{slot}",
                      "components": [{"type": type_, "id": ctx.id(f"task_{slot}"),
                                      "fields": fields}]})
        return nodes

    def plain_finds(self, ctx, plain, at_config):
        """Plain giver find tasks: plain[slot] = (item name, item places, giver
        place), each task named by its configuration row at_config[slot]."""
        out = []
        for slot, (name, places, giver) in sorted(plain.items()):
            out += self.issue_task(ctx, slot, at_config[slot]["atName"],
                                   [(name, _v(*p)) for p in places], _v(*giver))
        return out

    def passersby(self, ctx, places):
        """The place's passers-by on the chat layer: [(element id, position)];
        their lines come from the texts by element id."""
        return [{"name": "layer1_Chat_15-25", "children": [
            element(ctx, f"passerby_{eid}", "ChatElement", pos,
                    {"chatStr": "……", "elementID": eid}, self.art.PASSER, (0.9, 1.4))
            for eid, pos in places]}]


# ---- the level's framework objects ------------------------------------------------

def rect_full():
    return {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}


def camera(ctx, boundary_min, boundary_max):
    return {"name": "Main Camera", "id": ctx.id("camera#node"), "position": [0, 0, -10],
            "components": [
                {"type": "Camera", "id": ctx.id("camera"),
                 "fields": {"isMain": True, "orthographicSize": 8}},
                {"type": "TouchInputController"},
                # The place spans about x -17..17 and y -7..7. The view rests
                # that far and may be dragged the edge band (5) beyond.
                {"type": "MobileTouchCamera",
                 "fields": {"boundaryMin": list(boundary_min),
                            "boundaryMax": list(boundary_max)}},
                {"type": "TouchElementContentController"}]}


def chat_layers():
    return [{"template": "LevelCommonRes/Canvas_Game_World_400"},
            {"template": "LevelCommonRes/Canvas_Game_World_200"}]


def audio_fields(ctx):
    """The level's clips, as the module that owns the sounds names them."""
    for mod in getattr(ctx, "modules", []):
        fn = getattr(mod, "audio_source_fields", None)
        if fn:
            return fn()
    return {}


def special(ctx, product_sprite, product, place, pos, kind="CollectElement"):
    name = f"special_{product}_{place}"
    return {"name": f"Special_{product}_{place}", "id": ctx.id(name + "#node"),
            "position": [pos[0], pos[1], 0],
            "components": [{"type": kind, "id": ctx.id(name), "fields": {}}],
            "children": [{"name": "main", "children": [
                # The picture drawn a whole unit, to be read; the tap box
                # stays the 0.7 units the places were laid out for.
                {"name": "content", "components": [
                    {"type": "SpriteRenderer", "fields": {"sprite": product_sprite,
                                                          "sortingLayerName": GAME,
                                                          "sortingOrder": 10}},
                    {"type": "BoxCollider2D", "fields": {"size": [0.7, 0.7]}},
                    {"type": "ElementContent"}]},
                {"name": "chatPos", "position": [0, 0.6, 0]}]}]}


def hidden_items(ctx, product, hiding, kind_of=lambda product, place: "CollectElement"):
    """The special products' groups: hiding[p] lists product p's places;
    `product(p)` is its sprite key, `kind_of(p, place)` its component."""
    groups = []
    for p, places in enumerate(hiding):
        children = [special(ctx, product(p), p, place, pos, kind_of(p, place))
                    for place, pos in enumerate(places)]
        groups.append({"name": f"Group_{p}", "id": ctx.id(f"group_{p}#node"),
                       "components": [{"type": "CollectItemGroup", "id": ctx.id(f"group_{p}"),
                                       "fields": {"itemGroups": [ctx.ref(f"special_{p}_{i}")
                                                                 for i in range(len(places))],
                                                  "groupType": p}}],
                       "children": children})
    return {"name": "CollectMgr", "components": [
        {"type": "CollectManangerNew", "fields": {
            "groups": [ctx.ref(f"group_{p}") for p in range(len(hiding))],
            "collectSprite": [product(p) for p in range(len(hiding))]}}],
        "children": groups}


def background(code, sprite, picture_size, boundary_min, boundary_max):
    # As large as the camera's boundary: no view, dragged to the edge band,
    # shows past it.
    w, h = boundary_max[0] - boundary_min[0], boundary_max[1] - boundary_min[1]
    pw, ph = picture_size
    return {"name": f"{code}_Bg", "position": [0, 0, 5], "scale": [w * 100 // pw, h * 100 // ph, 1],
            "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": sprite, "sortingLayerName": GAME,
                                              "sortingOrder": 0}}]}


# The places' common layout: one hiding place per special product, the last
# with two, all in view and clear of the plain grid and the givers' row; and
# the camera's boundaries.
HIDING = [
    ((-13.1, -4.5),),
    ((-5.6, 2.2),),
    ((1.9, -4.5),),
    ((9.4, 2.2),),
    ((-9.4, 5.8),),
    ((13.1, -4.5),),
    ((-1.9, 5.8),),
    ((5.6, 5.8), (-13.1, 2.2)),
]
BOUNDARY_MIN, BOUNDARY_MAX = (-22, -15), (22, 15)


def framework(ctx, art, task_manager, audio_source, hiding, boundary_min, boundary_max,
              slots=15, level_manager="LevelSceneMananger", level_fields=None, task_fields=None):
    """A place's framework objects: camera, chat layers, the level manager
    `level_manager` with the chat managers and the sound component `audio_source`, the task
    manager `task_manager` over the slots' "task_<slot>", the background, the
    hidden items (`hiding`, as hidden_items takes it) and the panel canvas;
    `level_fields` and `task_fields` are more fields of the two managers."""
    level = {"name": "LevelMgr", "id": ctx.id("mgr#node"), "components": [
        {"type": level_manager, "id": ctx.id("mgr"), "fields": dict(level_fields or {})},
        {"type": "ChatMananger"}, {"type": "ChatElementMananger"},
        {"type": audio_source, "id": ctx.id("audio"),
         "fields": audio_fields(ctx)}]}
    tasks = {"name": task_manager, "id": ctx.id("atMgr#node"), "components": [
        {"type": task_manager, "id": ctx.id("atMgr"), "fields": {
            "baseItems": [ctx.ref(f"task_{i}") for i in range(slots)],
            "sprite_Achieve": [art.souvenir(i) for i in range(slots)],
            "sprite_HeadIcon": [art.head(i) for i in range(slots)],
            **(task_fields or {})}}]}
    return ([camera(ctx, boundary_min, boundary_max)] + chat_layers() + [level, tasks]
            + [background(art.CODE, art.BG, art.BG_SIZE, boundary_min, boundary_max),
               hidden_items(ctx, art.product, hiding), panel_canvas(ctx)])


def panel_canvas(ctx):
    """The canvas of every module's panels (their `panel_nodes(ctx)`)."""
    panels = []
    for mod in getattr(ctx, "modules", []):
        fn = getattr(mod, "panel_nodes", None)
        if fn:
            panels.extend(fn(ctx))
    manager = {"name": "SceneGamePanelMananger", "id": ctx.id("panelMgr#node"), "components": [
        rect_full(), {"type": "SceneGamePanelMananger", "id": ctx.id("panelMgr")}],
        "children": [{"name": "gameZheZhao", "active": False, "components": [
            rect_full(), {"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}}]}] + panels}
    return {"name": "Canvas_Panels", "id": ctx.id("panels#node"), "components": [
        {"type": "Canvas", "id": ctx.id("panels"),
         "fields": {"mode": 1, "sortingLayerName": "Game", "sortingOrder": 300,
                    "worldCamera": ctx.ref("camera")}},
        rect_full()], "children": [manager]}

"""Objects of the scene format for the hall's canvas: nodes with a rect,
pictures, texts and buttons. Positions are canvas units (a 720 x 1280
portrait screen), anchored at the parent's centre unless said otherwise."""

CENTRE = (0.5, 0.5)
INK = [0.22, 0.18, 0.14, 1]
WHITE = [1, 1, 1, 1]
CENTRE_ALIGN = 4  # the text's middle-centre alignment


def rect(pos=(0, 0), size=(100, 100), anchor_min=None, anchor_max=None, pivot=None, cid=None):
    fields = {}
    if anchor_min is not None:
        fields["anchorMin"] = list(anchor_min)
        fields["anchorMax"] = list(anchor_max if anchor_max is not None else anchor_min)
    if pivot is not None:
        fields["pivot"] = list(pivot)
    fields["anchoredPosition"] = list(pos)
    fields["sizeDelta"] = list(size)
    return comp("UiRect", cid, **fields)


def full_rect(cid=None, anchor_min=(0, 0), anchor_max=(1, 1)):
    return rect((0, 0), (0, 0), anchor_min, anchor_max, cid=cid)


def comp(kind, cid=None, **fields):
    out = {"type": kind}
    if cid is not None:
        out["id"] = cid
    if fields:
        out["fields"] = fields
    return out


def image(colour=WHITE, sprite=None, raycast=False, cid=None, **more):
    fields = {}
    if sprite:
        fields["sprite"] = sprite
    fields["color"] = list(colour)
    fields["raycastTarget"] = raycast
    fields.update(more)
    return comp("Image", cid, **fields)


def filled(colour, cid=None, amount=0):
    """A bar that fills from the left (progress)."""
    return image(colour, cid=cid, type=3, fillMethod=0, fillAmount=amount)


def text(value, size=30, colour=INK, cid=None, **more):
    return comp("Text", cid, text=value, fontSize=size, alignment=CENTRE_ALIGN,
                color=list(colour), raycastTarget=False, **more)


def node(name, components=(), children=(), nid=None, active=None):
    out = {"name": name}
    if nid is not None:
        out["id"] = nid
    if active is not None:
        out["active"] = active
    out["components"] = list(components)
    if children:
        out["children"] = list(children)
    return out


def label(name, value, pos, size, font=30, colour=INK, cid=None, nid=None):
    """A text on a node of its own."""
    return node(name, [rect(pos, size), text(value, font, colour, cid)], nid=nid)


def button(name, caption, pos, size, colour, ctx=None, key=None, sprite=None, font=30,
           children=(), on_click=None, nid=None):
    """A tappable board; ctx.id(key) names its Button. Its first child is
    its caption (the tips dialog labels its buttons through it)."""
    fields = {"onClick": on_click} if on_click else {}
    btn = {"type": "Button"}
    if ctx is not None and key:
        btn["id"] = ctx.id(key)
    if fields:
        btn["fields"] = fields
    kids = [label("txt", caption, (0, 0), size, font, WHITE if not sprite else INK)]
    if sprite:
        kids = [label("txt", caption, (0, -size[1] / 2 - 18), (size[0] + 40, 36), 24)]
    return node(name, [rect(pos, size), image(colour, sprite, raycast=True), btn],
                kids + list(children), nid=nid)


def mask(name="zhezhao", nid=None, alpha=0.6):
    """A dimming layer over the whole screen that takes the taps behind it."""
    return node(name, [full_rect(), image([0, 0, 0, alpha], raycast=True)], nid=nid)

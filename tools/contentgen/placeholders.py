"""Placeholder pictures that keep a city playable until its real art comes:
every product, souvenir and task item told apart at a glance by its shape,
fill, outline and its Chinese name written on it; givers as figures with
their name; props muted so that what can be tapped stands out; a simple
gradient with a tiled pattern behind each place.

One call draws one picture from its kind, key, name and size:

    draw("product", "DH_Product_3", "夜光杯", (100, 100), index=3)

and `write_png` stores it with fixed encoder settings and no metadata, so
the same input gives the same bytes on every run (with Debian 12's Pillow,
FreeType and zlib). The keys every city uses are made by the *_key
functions below; a city's generator lists its pictures and writes them with
`write_all`.

Needs Pillow: Debian's python3-pil, for /usr/bin/python3 (scripts/deps
installs it; a pyenv python3 does not see Debian's packages).
"""
import colorsys
import json
import math
import os
import struct
import subprocess
import zlib

from PIL import Image, ImageDraw, ImageFont

# Drawn this many times larger, then scaled down: smooth edges and text.
SUPERSAMPLE = 4
FONT_FAMILY = "WenQuanYi Micro Hei"
FONT_FALLBACK = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

# Fills that are easy to tell apart, also from the sand and grass behind.
PALETTE = [
    (214, 48, 49),    # red
    (30, 90, 200),    # blue
    (250, 200, 30),   # yellow
    (30, 150, 70),    # green
    (140, 60, 190),   # purple
    (245, 125, 20),   # orange
    (0, 165, 170),    # teal
    (230, 70, 160),   # pink
    (120, 70, 35),    # brown
    (150, 205, 40),   # lime
    (90, 180, 245),   # sky
    (45, 45, 60),     # ink
]
# Offsets into the palette per kind, so product 0, souvenir 0 and item 0 of
# one city differ in fill as well as in style.
KIND_OFFSET = {"product": 0, "souvenir": 5, "item": 6, "giver": 3, "head": 3, "label": 1}
SHAPES = ["circle", "rounded", "diamond", "hexagon", "star", "pentagon", "octagon", "shield",
          "triangle", "drop"]
SKIN = (245, 205, 165)
# How much of the scene a shade covers (of 255).
SHADE_ALPHA = 150

# ---- keys -------------------------------------------------------------------


def product_key(code, rel):
    return f"{code}_Product_{rel}"


def souvenir_key(code, rel):
    return f"{code}_Souvenir_{rel}"


def item_key(code, text_id):
    """A task item by the text id of the name shown when it is found: items
    of one name share one picture."""
    return f"{code}_Item_{text_id}"


def giver_key(code, slot):
    return f"{code}_Giver_{slot}"


def head_key(code, slot):
    return f"{code}_Head_{slot}"


def background_key(code):
    return f"{code}_Bg"


# ---- names ------------------------------------------------------------------


class Names:
    """Display names of one city in the first language of a localization
    file (config/LocalLizationData.json): products and souvenirs by their
    absolute ids, task items by the dynamic text ids of their found names."""

    def __init__(self, path, city_id):
        with open(path, encoding="utf-8") as f:
            language = json.load(f)["languages"][0]
        cfg = language["cfgInfo"]
        self._special = cfg["specialNameInfo"]
        self._sou = cfg["souNameInfo"]
        self._texts = language.get("dynamicTextDic", {})
        self.city_id = city_id

    def product(self, rel):
        return self._special[rel + self.city_id * 8]

    def souvenir(self, rel):
        return self._sou[rel + self.city_id * 15]

    def text(self, text_id):
        return self._texts[str(text_id)]


# ---- drawing ----------------------------------------------------------------

_fonts = {}


def _font_file():
    try:
        out = subprocess.run(["fc-match", "-f", "%{file}", FONT_FAMILY], capture_output=True,
                             text=True, check=True).stdout.strip()
        if out.endswith((".ttc", ".ttf")) and "wqy" in out.lower():
            return out
    except (OSError, subprocess.CalledProcessError):
        pass
    return FONT_FALLBACK


def _font(px):
    if px not in _fonts:
        if "file" not in _fonts:
            _fonts["file"] = _font_file()
        # The basic layout: the same glyph placement whether or not libraqm is there.
        _fonts[px] = ImageFont.truetype(_fonts["file"], px, index=0,
                                        layout_engine=ImageFont.Layout.BASIC)
    return _fonts[px]


def _mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def _dark(c, t=0.5):
    return _mix(c, (0, 0, 0), t)


def _light(c, t=0.5):
    return _mix(c, (255, 255, 255), t)


def _luma(c):
    return (0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]) / 255


def muted(c, t=0.55):
    """A colour pulled towards a sandy grey: props sit back behind what can be tapped."""
    h, l, s = colorsys.rgb_to_hls(*(x / 255 for x in c))
    r, g, b = colorsys.hls_to_rgb(h, l + (0.62 - l) * t, s * (1 - t))
    return _mix((int(r * 255), int(g * 255), int(b * 255)), (190, 175, 150), t * 0.4)


def _shape(name, box):
    """Polygon points (or None for a circle) of a shape filling box."""
    x0, y0, x1, y1 = box
    cx, cy, rx, ry = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2

    def ring(n, start, radii=(1.0,)):
        pts = []
        for i in range(n * len(radii)):
            a = math.radians(start) + 2 * math.pi * i / (n * len(radii))
            r = radii[i % len(radii)]
            pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
        return pts

    if name == "diamond":
        return ring(4, -90)
    if name == "hexagon":
        return ring(6, 0)
    if name == "star":
        return ring(5, -90, (1.0, 0.5))
    if name == "pentagon":
        return ring(5, -90)
    if name == "octagon":
        return ring(8, 22.5)
    if name == "triangle":
        return [(cx, y0), (x1, y1 - ry * 0.1), (x0, y1 - ry * 0.1)]
    if name == "shield":
        return [(x0, y0), (x1, y0), (x1, cy), (cx, y1), (x0, cy)]
    if name == "drop":
        pts = [(cx, y0)]
        for i in range(25):
            a = math.radians(-30 + 240 * i / 24)
            pts.append((cx + rx * 0.8 * math.cos(a), cy + ry * 0.25 + ry * 0.72 * math.sin(a)))
        return pts
    return None  # circle and rounded are drawn by their own calls


def _fill_shape(d, name, box, fill):
    pts = _shape(name, box)
    if name == "circle":
        d.ellipse(box, fill=fill)
    elif name == "rounded":
        d.rounded_rectangle(box, radius=(box[2] - box[0]) * 0.22, fill=fill)
    else:
        d.polygon(pts, fill=fill)


def _inset(box, k):
    return (box[0] + k, box[1] + k, box[2] - k, box[3] - k)


def _outlined(d, name, box, fill, rings):
    """The shape with its outlines: rings = [(colour, width), ...] from the outside in."""
    for colour, width in rings:
        _fill_shape(d, name, box, colour)
        box = _inset(box, width)
    _fill_shape(d, name, box, fill)
    return box


def _lines(name):
    n = len(name)
    if n <= 3:
        return [name]
    if n <= 8:
        half = (n + 1) // 2
        return [name[:half], name[half:]]
    third = (n + 2) // 3
    return [name[:third], name[third:2 * third], name[2 * third:]]


def _text(d, name, box, colour, stroke, max_px):
    """The name centred in box, as large as fits, on one to three lines."""
    if not name:
        return
    lines = _lines(name)
    bw, bh = box[2] - box[0], box[3] - box[1]
    px = int(max_px)
    while px > 6:
        font = _font(px)
        sw = max(1, px // 7) if stroke else 0
        widths = [d.textlength(t, font=font) + 2 * sw for t in lines]
        height = len(lines) * px * 1.15
        if max(widths) <= bw and height <= bh:
            break
        px -= max(1, px // 20)
    font = _font(px)
    sw = max(1, px // 7) if stroke else 0
    step = px * 1.15
    cx = (box[0] + box[2]) / 2
    y = (box[1] + box[3]) / 2 - step * (len(lines) - 1) / 2
    for t in lines:
        d.text((cx, y), t, font=font, fill=colour, anchor="mm", stroke_width=sw,
               stroke_fill=stroke)
        y += step


def _name_colours(fill):
    """Name colour and its stroke: dark on light fills, white on the others."""
    if _luma(fill) > 0.62:
        return (30, 25, 20), (255, 255, 255)
    return (255, 255, 255), (25, 20, 20)


def _palette(kind, index):
    return PALETTE[(index + KIND_OFFSET.get(kind, 0)) % len(PALETTE)]


def _tappable(d, kind, name, size, index, fill):
    w, h = size
    s = min(w, h)
    box = (w / 2 - s * 0.47, h / 2 - s * 0.47, w / 2 + s * 0.47, h / 2 + s * 0.47)
    if kind == "product":
        shape = SHAPES[index % 8]
        rings = [(_dark(fill, 0.55), s * 0.06)]
    elif kind == "souvenir":
        # A medal: gold rim, a white ring inside.
        shape = SHAPES[(index + 3) % len(SHAPES)]
        rings = [((120, 80, 10), s * 0.025), ((235, 185, 50), s * 0.05),
                 ((120, 80, 10), s * 0.02), (_light(fill, 0.25), s * 0.04),
                 ((255, 255, 255), s * 0.025)]
    else:  # item: a sticker, white edge round a thin dark line
        shape = SHAPES[(index + 6) % len(SHAPES)]
        rings = [((40, 35, 30), s * 0.02), ((255, 255, 255), s * 0.07)]
    inner = _outlined(d, shape, box, fill, rings)
    text_box = _inset(inner, -s * 0.06) if shape in ("star", "triangle", "diamond") else inner
    colour, stroke = _name_colours(fill)
    _text(d, name, text_box, colour, stroke, s * 0.36)


def _figure(d, size, body, name, dim=False):
    """A person: head over a body, the name on a plate across the body."""
    w, h = size
    s = min(w, h * 0.75)
    cx = w / 2
    line = _dark(body, 0.6)
    lw = s * 0.03
    skin = muted(SKIN, 0.3) if dim else SKIN
    # body: a rounded trapezoid from the shoulders to the feet
    top, bottom = h * 0.36, h * 0.97
    half_top, half_bottom = s * 0.30, s * 0.44
    pts = [(cx - half_top, top), (cx + half_top, top), (cx + half_bottom, bottom),
           (cx - half_bottom, bottom)]
    d.polygon(pts, fill=line)
    inner = [(cx - half_top + lw, top + lw), (cx + half_top - lw, top + lw),
             (cx + half_bottom - lw, bottom - lw), (cx - half_bottom + lw, bottom - lw)]
    d.polygon(inner, fill=body)
    # head, with hair in the body's dark shade
    r = s * 0.19
    hy = h * 0.22
    d.ellipse((cx - r - lw, hy - r - lw, cx + r + lw, hy + r + lw), fill=line)
    d.ellipse((cx - r, hy - r, cx + r, hy + r), fill=skin)
    d.chord((cx - r, hy - r, cx + r, hy + r), 180, 360, fill=_dark(body, 0.35))
    if name:
        plate = (cx - s * 0.48, h * 0.55, cx + s * 0.48, h * 0.86)
        d.rounded_rectangle(plate, radius=s * 0.06, fill=(255, 255, 255), outline=line,
                            width=max(1, int(lw)))
        _text(d, name, _inset(plate, s * 0.03), (30, 25, 20), None, s * 0.26)


def _head(d, size, colour, name, place=False):
    """A giver's head for the bar and the cards: face and shoulders, name
    below; a task without a giver shows its place's name alone."""
    w, h = size
    s = min(w, h)
    line = _dark(colour, 0.6)
    d.rounded_rectangle((s * 0.02, s * 0.02, w - s * 0.02, h - s * 0.02), radius=s * 0.16,
                        fill=_light(colour, 0.55), outline=line, width=max(1, int(s * 0.03)))
    if place:
        _text(d, name, _inset((0, 0, w, h), s * 0.12), (30, 25, 20), (255, 255, 255), s * 0.36)
        return
    cx = w / 2
    d.ellipse((cx - s * 0.36, h * 0.42, cx + s * 0.36, h * 1.1), fill=colour)
    r = s * 0.2
    hy = h * 0.34
    d.ellipse((cx - r, hy - r, cx + r, hy + r), fill=SKIN, outline=line,
              width=max(1, int(s * 0.02)))
    d.chord((cx - r, hy - r, cx + r, hy + r), 180, 360, fill=_dark(colour, 0.35))
    plate = (s * 0.08, h * 0.66, w - s * 0.08, h * 0.94)
    d.rounded_rectangle(plate, radius=s * 0.05, fill=(255, 255, 255))
    _text(d, name, _inset(plate, s * 0.02), (30, 25, 20), None, s * 0.24)


def _prop(d, size, shape, colour, name):
    """A muted thing of the place; taps on it open a panel or play a task."""
    w, h = size
    s = min(w, h)
    fill = muted(colour)
    line = _dark(fill, 0.35)
    lw = max(1, s * 0.035)
    if shape == "tent":
        d.polygon([(w / 2, h * 0.04), (w * 0.98, h * 0.96), (w * 0.02, h * 0.96)], fill=line)
        d.polygon([(w / 2, h * 0.04 + lw * 2), (w * 0.98 - lw * 2, h * 0.96 - lw),
                   (w * 0.02 + lw * 2, h * 0.96 - lw)], fill=fill)
        d.polygon([(w / 2, h * 0.5), (w * 0.62, h * 0.96), (w * 0.38, h * 0.96)],
                  fill=_dark(fill, 0.3))
        text_box = (w * 0.2, h * 0.4, w * 0.8, h * 0.75)
    elif shape == "arch":
        d.rounded_rectangle((0, h * 0.05, w, h), radius=w * 0.45, fill=line)
        d.rounded_rectangle((lw, h * 0.05 + lw, w - lw, h - lw), radius=w * 0.42, fill=fill)
        text_box = (w * 0.12, h * 0.1, w * 0.88, h * 0.45)  # above a door
    elif shape == "tower":
        for i, (y0, y1, half) in enumerate([(0.02, 0.2, 0.18), (0.18, 0.42, 0.3),
                                             (0.4, 0.68, 0.4), (0.66, 0.98, 0.48)]):
            box = (w * (0.5 - half), h * y0, w * (0.5 + half), h * y1)
            d.rectangle(box, fill=line)
            d.rectangle(_inset(box, lw), fill=_light(fill, 0.08 * (3 - i)))
        text_box = (w * 0.21, h * 0.19, w * 0.79, h * 0.41)  # above a door
    elif shape == "box":
        d.rounded_rectangle((0, h * 0.12, w, h * 0.98), radius=s * 0.08, fill=line)
        d.rounded_rectangle((lw, h * 0.12 + lw, w - lw, h * 0.98 - lw), radius=s * 0.06,
                            fill=fill)
        d.rectangle((0, h * 0.36, w, h * 0.42), fill=line)
        text_box = (w * 0.08, h * 0.45, w * 0.92, h * 0.94)
    elif shape == "wall":
        d.rectangle((0, 0, w, h), fill=line)
        rows = 6
        for r in range(rows):
            y0, y1 = h * r / rows + lw / 2, h * (r + 1) / rows - lw / 2
            shift = (r % 2) * w / 6
            for c in range(-1, 4):
                x0 = c * w / 3 + shift + lw / 2
                d.rectangle((x0, y0, x0 + w / 3 - lw, y1), fill=_light(fill, 0.04 * (r % 3)))
        text_box = None
    elif shape == "hole":
        d.ellipse((0, h * 0.15, w, h * 0.85), fill=line)
        d.ellipse((lw, h * 0.15 + lw, w - lw, h * 0.85 - lw), fill=_dark(fill, 0.7))
        text_box = None
    elif shape == "wheel":
        d.ellipse((0, 0, w, h), fill=line)
        d.ellipse(_inset((0, 0, w, h), lw), fill=fill)
        for k in range(8):
            a = math.pi * k / 4
            d.line((w / 2, h / 2, w / 2 + w * 0.45 * math.cos(a), h / 2 + h * 0.45 * math.sin(a)),
                   fill=line, width=max(1, int(lw)))
        text_box = (w * 0.15, h * 0.35, w * 0.85, h * 0.65)
        d.rounded_rectangle(text_box, radius=s * 0.05, fill=fill)
    else:
        d.rounded_rectangle((0, 0, w, h), radius=s * 0.12, fill=line)
        d.rounded_rectangle(_inset((0, 0, w, h), lw), radius=s * 0.1, fill=fill)
        text_box = _inset((0, 0, w, h), s * 0.1)
    if name and text_box:
        _text(d, name, text_box, _dark(fill, 0.7), _light(fill, 0.5), s * 0.3)


def _label(d, size, fill, name):
    """A board of one fill with a dark edge and its name across it: the
    hall's city pictures, icons and desks."""
    w, h = size
    s = min(w, h)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=s * 0.14, fill=_dark(fill, 0.45))
    inner = _inset((0, 0, w - 1, h - 1), max(1, s * 0.05))
    d.rounded_rectangle(inner, radius=s * 0.11, fill=fill)
    colour, stroke = _name_colours(fill)
    _text(d, name, _inset(inner, s * 0.06), colour, stroke, s * 0.42)


def _background(img, colours, pattern):
    """A vertical gradient with a tiled pattern pressed faintly into it."""
    w, h = img.size
    top, bottom = colours
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line((0, y, w, y), fill=_mix(top, bottom, y / max(1, h - 1)) + (255,))
    tile = max(8, min(w, h) // 10)
    for ty in range(-1, h // tile + 2):
        for tx in range(-1, w // tile + 2):
            x, y = tx * tile + (tile // 2 if ty % 2 else 0), ty * tile
            base = _mix(top, bottom, min(1, max(0, y / max(1, h - 1))))
            shade = _dark(base, 0.08) + (255,)
            if pattern == "dunes":
                d.arc((x, y + tile * 0.2, x + tile, y + tile * 0.9), 200, 340, fill=shade,
                      width=max(1, tile // 8))
            elif pattern == "dots":
                r = tile * 0.12
                d.ellipse((x + tile / 2 - r, y + tile / 2 - r, x + tile / 2 + r, y + tile / 2 + r),
                          fill=shade)
            elif pattern == "waves":
                d.arc((x, y, x + tile, y + tile * 0.6), 20, 160, fill=shade, width=max(1, tile // 8))
            else:  # "tiles": a diamond per tile
                c = (x + tile / 2, y + tile / 2)
                r = tile * 0.3
                d.polygon([(c[0], c[1] - r), (c[0] + r, c[1]), (c[0], c[1] + r), (c[0] - r, c[1])],
                          fill=shade)


# Backgrounds: (top, bottom) colours and a pattern, by city code; a city
# not listed takes one by its id from the cycle.
BACKGROUNDS = {
    "DH": (((240, 216, 170), (212, 170, 110)), "dunes"),
}
BACKGROUND_CYCLE = [
    (((200, 230, 245), (120, 190, 220)), "waves"),
    (((215, 235, 200), (140, 190, 120)), "dots"),
    (((235, 225, 210), (180, 165, 145)), "tiles"),
    (((245, 225, 200), (215, 175, 130)), "dunes"),
]


def background_style(code, city_id):
    return BACKGROUNDS.get(code, BACKGROUND_CYCLE[city_id % len(BACKGROUND_CYCLE)])


def draw(kind, key, name, size, index=None, stretch=(1, 1), colour=None, shape=None):
    """The picture of one thing, as an RGBA image of `size` pixels.

    kind: product, souvenir, item (each a shape by `index`, a palette fill, an
    outline of its kind, the name on it); giver (a figure with its name);
    head (a giver's head and name, square; `shape` "place" for a task
    without a giver: its place's name alone); label (a board of its fill with its
    name: the hall's pictures); passerby (a muted figure, no
    name); prop (muted, `shape` one of tent, arch, tower, box, wall, hole,
    wheel, or a plain board); panel (a panel's body); shade (a see-through
    fill of `colour` laid over a scene, a night); plain, disc, ring,
    glow, mark (white, for looks the scene tints); background (`index` is
    the city id).
    index picks the shape and fill of the kinds that have them (the relative
    id within the city); without it a stable number from the key.
    stretch: how much wider and taller the scene draws the picture than its
    pixels (a node's non-uniform scale): the picture is laid out for that
    shape, so it looks right where it is shown.
    colour overrides the palette fill (a red scarf is red)."""
    if index is None:
        index = zlib.crc32(key.encode("utf-8")) % 997
    w, h = size
    sx, sy = stretch
    m = max(sx, sy)
    lw, lh = max(1, round(w * sx / m)), max(1, round(h * sy / m))
    big = (lw * SUPERSAMPLE, lh * SUPERSAMPLE)
    if kind == "background":
        img = Image.new("RGBA", big)
        colours, pattern = background_style(key.split("_")[0], index)
        _background(img, colours, pattern)
        return img.resize((w, h), Image.Resampling.LANCZOS)
    img = Image.new("RGBA", big, (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    bw, bh = big
    if kind in ("product", "souvenir", "item"):
        _tappable(d, kind, name, big, index, colour or _palette(kind, index))
    elif kind == "giver":
        _figure(d, big, colour or _palette("giver", index), name)
    elif kind == "head":
        _head(d, big, colour or _palette("head", index), name, place=shape == "place")
    elif kind == "passerby":
        _figure(d, big, muted(colour or (150, 120, 90), 0.5), None, dim=True)
    elif kind == "prop":
        _prop(d, big, shape or "panel", colour or (170, 140, 100), name)
    elif kind == "label":
        _label(d, big, colour or _palette("label", index), name)
    elif kind == "panel":
        c = colour or (245, 235, 210)
        d.rectangle((0, 0, bw - 1, bh - 1), fill=c + (255,))
        d.rectangle(_inset((0, 0, bw - 1, bh - 1), min(bw, bh) * 0.04),
                    outline=_dark(c, 0.15) + (255,), width=max(1, min(bw, bh) // 60))
    elif kind == "plain":
        d.rounded_rectangle((0, 0, bw - 1, bh - 1), radius=min(bw, bh) * 0.1,
                            fill=(255, 255, 255, 255))
    elif kind == "shade":
        d.rectangle((0, 0, bw - 1, bh - 1), fill=(colour or (20, 30, 80)) + (SHADE_ALPHA,))
    elif kind == "disc":
        d.ellipse((0, 0, bw - 1, bh - 1), fill=(colour or (255, 255, 255)) + (255,))
    elif kind == "ring":
        d.ellipse((0, 0, bw - 1, bh - 1), fill=(255, 255, 255, 255))
        d.ellipse(_inset((0, 0, bw - 1, bh - 1), min(bw, bh) * 0.1), fill=(0, 0, 0, 0))
    elif kind == "mark":
        d.ellipse((0, 0, bw - 1, bh - 1), fill=(60, 50, 40, 255))
        d.ellipse(_inset((0, 0, bw - 1, bh - 1), min(bw, bh) * 0.1), fill=(255, 255, 255, 255))
    elif kind == "glow":
        steps = 24
        for i in range(steps):
            k = i / steps
            a = int(round(200 * k * k))
            d.ellipse(_inset((0, 0, bw - 1, bh - 1), min(bw, bh) / 2 * k),
                      fill=(255, 255, 255, a))
    else:
        raise ValueError(f"{key}: unknown kind {kind!r}")
    return img.resize((w, h), Image.Resampling.LANCZOS)


# ---- writing ----------------------------------------------------------------


def png_bytes(img):
    """PNG of an RGBA image: IHDR, one IDAT (no filter, zlib level 9) and
    IEND only; no time, text or physical-size chunks."""
    img = img.convert("RGBA")
    w, h = img.size
    raw = img.tobytes()
    stride = w * 4
    rows = b"".join(b"\x00" + raw[y * stride:(y + 1) * stride] for y in range(h))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def write_png(path, img):
    with open(path, "wb") as f:
        f.write(png_bytes(img))


class Picture:
    """One picture a city ships: draw's arguments and the file's key."""

    def __init__(self, kind, key, name, size, **options):
        self.kind, self.key, self.name, self.size, self.options = kind, key, name, size, options

    def image(self):
        return draw(self.kind, self.key, self.name, self.size, **self.options)


def city_pictures(code, names, products=8, souvenirs=15, size=(100, 100)):
    """The products and souvenirs every city has, named from its texts."""
    out = [Picture("product", product_key(code, r), names.product(r), size, index=r)
           for r in range(products)]
    out += [Picture("souvenir", souvenir_key(code, r), names.souvenir(r), size, index=r)
            for r in range(souvenirs)]
    return out


def write_all(pictures, folder):
    """Writes each picture as folder/KEY.png; a key listed twice is a fault."""
    os.makedirs(folder, exist_ok=True)
    seen = set()
    for p in pictures:
        if p.key in seen:
            raise SystemExit(f"{p.key}: listed twice")
        seen.add(p.key)
        write_png(os.path.join(folder, p.key + ".png"), p.image())
    return sorted(seen)



def write_atlas(pictures, folder, key):
    """Draws pictures of one size side by side into folder/KEY_tex.png and
    writes the atlas folder/KEY.json naming each by its key; returns the two
    file names."""
    if not pictures or len({p.size for p in pictures}) != 1:
        raise SystemExit(f"{key}: an atlas takes pictures of one size")
    if len({p.key for p in pictures}) != len(pictures):
        raise SystemExit(f"{key}: a name listed twice")
    w, h = pictures[0].size
    sheet = Image.new("RGBA", (w * len(pictures), h), (0, 0, 0, 0))
    sprites = []
    for i, p in enumerate(pictures):
        sheet.paste(p.image(), (i * w, 0))
        sprites.append({"name": p.key, "rect": [i * w, 0, w, h]})
    os.makedirs(folder, exist_ok=True)
    texture = key + "_tex.png"
    write_png(os.path.join(folder, texture), sheet)
    with open(os.path.join(folder, key + ".json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"texture": texture, "sprites": sprites}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    return [key + ".json", texture]

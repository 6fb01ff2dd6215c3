# SPDX-License-Identifier: GPL-3.0-or-later
"""Small pictures: glyphs, particles, stars, butterflies, celebration captions,
the splash logo and the window icon."""

import math

import numpy as np
from PIL import Image, ImageDraw

import common as C
import widgets

# ---------------------------------------------------------------- Glyphs

GLYPH_H = 36
GLYPH_PX = 27          # font size of the menu glyphs
GLYPH_BASELINE = 27    # baseline inside the 36-pixel line
GLYPH_MARGIN = 3       # transparent margin each side (the font's spacing is -6)

GLYPH_NAMES = {",": "comma", "!": "exclamationmark", ".": "period", "-": "hyphen",
               "?": "questionmark", ":": "colon", "%": "percent"}


def glyph_char(name):
    """The character of a glyph file's name: "a", "cap_a" for "A", "comma" ..."""
    if name.startswith("cap_"):
        return name[4:].upper()
    for ch, n in GLYPH_NAMES.items():
        if n == name:
            return ch
    return name


def glyph_width(ch):
    """Logical width of a glyph's picture: its advance plus the margins.

    Measured with the 1x drawing's font at every scale (a font's advance
    does not grow exactly in step with its size), so a line of text laid out
    with the 1x widths fits the 2x glyphs exactly at twice the size."""
    f = C.font("round", GLYPH_PX * C.BASE_SS)
    return int(math.ceil(f.getlength(ch) / C.BASE_SS)) + 2 * GLYPH_MARGIN


def glyph(ch):
    """One menu glyph: cream letters with a dark rim, the advance plus margins wide."""
    ss = C.SS
    f = C.font("round", GLYPH_PX * ss)
    w = glyph_width(ch)
    h = GLYPH_H
    layer = C.new_layer(w, h, ss)
    C.draw_text(layer, ch, f, (GLYPH_MARGIN * ss, GLYPH_BASELINE * ss), (255, 246, 226, 255), anchor="ls",
                shadow=(1.5 * ss, (0, 0, 0, 200), (0, 1 * ss)),
                outline=(C.whole(1.4, ss), (28, 20, 40, 230)),
                gradient=((255, 250, 236, 255), (244, 214, 156, 255)))
    return C.down(layer, w, h)


# ---------------------------------------------------------------- Particles

PARTICLE_KINDS = [
    # kind, colour
    ("soft", (255, 236, 200)),     # 0 soft warm light
    ("sparkle4", (255, 220, 140)),  # 1 gold sparkle (board flash)
    ("dot", (255, 214, 150)),      # 2 small warm mote (button spray)
    ("sparkle4", (170, 220, 255)),  # 3 pale blue sparkle (board flash)
    ("soft", (255, 170, 170)),     # 4 rose light
    ("ring", (255, 226, 170)),     # 5 ring
    ("sparkle6", (255, 240, 210)),  # 6 six-point star
    ("dot", (170, 240, 220)),      # 7 mint mote
    ("sparkle4", (255, 170, 220)),  # 8 pink sparkle
    ("soft", (170, 200, 255)),     # 9 blue light
    ("sparkle6", (255, 210, 120)),  # 10 gold star
    ("dot", (255, 255, 255)),      # 11 white mote
]


def particle(index, w=32, h=32):
    kind, col = PARTICLE_KINDS[index]
    ss = C.SS
    W, H = w * ss, h * ss
    yy, xx = np.mgrid[0:H, 0:W].astype(float)
    x = (xx + 0.5 - W / 2) / (W / 2)
    y = (yy + 0.5 - H / 2) / (H / 2)
    r = np.sqrt(x * x + y * y)
    if kind == "soft":
        light = np.clip(1 - r, 0, 1) ** 2.2
    elif kind == "dot":
        light = np.exp(-(r / 0.3) ** 2) + 0.5 * np.clip(1 - r, 0, 1) ** 2.5
    elif kind == "ring":
        light = np.exp(-((r - 0.55) / 0.12) ** 2) * 0.8 + np.exp(-(r / 0.15) ** 2) * 0.5
    else:
        n = 4 if kind == "sparkle4" else 6
        ang = np.arctan2(y, x)
        rays = np.abs(np.cos(ang * n / 2)) ** 24
        light = rays * np.clip(1 - r, 0, 1) ** 1.6 + np.exp(-(r / 0.16) ** 2) + \
            0.3 * np.clip(1 - r, 0, 1) ** 3
    light *= np.clip((1 - r) * 6, 0, 1)  # exactly dark at the picture's edge
    light = np.clip(light, 0, 1)
    small = Image.fromarray((light * 255).astype(np.uint8), "L").resize(C.out_size(w, h), Image.LANCZOS)
    light = np.asarray(small, float) / 255.0
    core = np.clip(light * 1.6 - 0.8, 0, 1)  # white-hot centre
    return C.additive_light(light, col, core)


# ---------------------------------------------------------------- Stars


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = r_out if i % 2 == 0 else r_in
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def star_row(w, h, filled, total=5, gap_frac=0.9, cushion=False):
    """A row of `total` stars, the first `filled` gold, the others faint."""
    ss = C.SS
    layer = C.new_layer(w, h, ss)
    if cushion:
        backing_plate(layer, w, h, ss)
    W, H = w * ss, h * ss
    slot = W / total
    r_out = min(slot * gap_frac / 2, H * 0.48)
    for i in range(total):
        cx = slot * (i + 0.5)
        cy = H / 2 + r_out * 0.06
        pts = star_points(cx, cy, r_out, r_out * 0.48)
        m = Image.new("L", (W, H), 0)
        ImageDraw.Draw(m).polygon(pts, fill=255)
        if i < filled:
            layer.alpha_composite(C.shadow_from_mask(m, max(1, r_out * 0.12), (0, 0, 0, 170), (0, int(ss))))
            layer.alpha_composite(C.shadow_from_mask(m, max(1, r_out * 0.25), (255, 200, 100, 110)))
            C.fill_masked(layer, m, C.vgradient((W, H), [(0, (255, 250, 214, 255)), (0.5, (250, 206, 110, 255)),
                                                       (1, (206, 136, 40, 255))]))
        else:
            m2 = Image.new("L", (W, H), 0)
            ImageDraw.Draw(m2).polygon(star_points(cx, cy, r_out * 0.82, r_out * 0.39), fill=255)
            ring = Image.fromarray(np.clip(np.asarray(m, float) - np.asarray(m2, float), 0, 255)
                                   .astype(np.uint8), "L")
            C.fill_masked(layer, m, C.solid((W, H), (20, 16, 40, 110)))
            C.fill_masked(layer, ring, C.solid((W, H), (246, 212, 140, 150)))
    return C.down(layer, w, h)


# ---------------------------------------------------------------- Butterflies

BUTTERFLY_COLOURS = [
    ((255, 190, 90), (230, 110, 40)),    # 0 amber
    ((150, 210, 255), (60, 120, 230)),   # 1 sky blue
    ((255, 170, 200), (220, 80, 140)),   # 2 rose
    ((190, 250, 200), (60, 170, 120)),   # 3 mint
    ((220, 190, 255), (130, 90, 220)),   # 4 lilac
    ((255, 240, 170), (220, 180, 60)),   # 5 lemon
]


# Wing ellipses per species: (centre x, centre y, radius x, radius y, tilt) of the
# fore and hind wings, as fractions of the picture; the third entry is a tail.
BUTTERFLY_SHAPES = [
    ((0.24, -0.12, 0.22, 0.16, 30), (0.17, 0.14, 0.15, 0.12, -25), None),
    ((0.25, -0.13, 0.23, 0.13, 22), (0.15, 0.14, 0.12, 0.15, -15), (0.12, 0.33, 0.035, 0.08, -10)),
    ((0.23, -0.10, 0.21, 0.19, 35), (0.18, 0.15, 0.16, 0.14, -30), None),
    ((0.26, -0.14, 0.23, 0.12, 18), (0.16, 0.12, 0.14, 0.11, -20), None),
    ((0.24, -0.12, 0.22, 0.15, 28), (0.15, 0.15, 0.12, 0.15, -12), (0.11, 0.34, 0.03, 0.09, -8)),
    ((0.22, -0.11, 0.20, 0.18, 40), (0.18, 0.13, 0.16, 0.13, -35), None),
]


def butterfly(species, frame, w=48, h=48):
    """Seen from above, flying upwards; frame 1 has the wings half folded."""
    ss = 6 * C.SCALE
    W, H = w * ss, h * ss
    light, deep = BUTTERFLY_COLOURS[species]
    squeeze = 1.0 if frame == 0 else 0.45
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    cx, cy = W / 2, H / 2
    wings = Image.new("L", (W, H), 0)
    spots = Image.new("L", (W, H), 0)
    shape = BUTTERFLY_SHAPES[species]
    for side in (-1, 1):
        for fore, (ex, ey, rx, ry, rot) in ((True, shape[0]), (False, shape[1])):
            wing = Image.new("L", (W * 2, H * 2), 0)
            d = ImageDraw.Draw(wing)
            d.ellipse((W - rx * W, H - ry * H, W + rx * W, H + ry * H), fill=255)
            wing = wing.rotate(rot * side, resample=Image.BICUBIC)
            wing = wing.resize((max(1, int(W * 2 * squeeze)), H * 2), Image.BICUBIC)
            px = int(cx + side * ex * W * squeeze - wing.size[0] / 2)
            py = int(cy + ey * H - H)
            tmp = Image.new("L", (W, H), 0)
            tmp.paste(wing, (px, py))
            wings = Image.fromarray(np.maximum(np.asarray(wings), np.asarray(tmp)), "L")
            if fore:
                sp = Image.new("L", (W, H), 0)
                sx = cx + side * (ex + 0.07) * W * squeeze
                sy = cy + (ey - 0.04) * H
                rr = 0.045 * W
                ImageDraw.Draw(sp).ellipse((sx - rr * squeeze, sy - rr, sx + rr * squeeze, sy + rr), fill=255)
                spots = Image.fromarray(np.maximum(np.asarray(spots), np.asarray(sp)), "L")
    tail = shape[2]
    if tail:
        for side in (-1, 1):
            ex, ey, rx, ry, rot = tail
            t = Image.new("L", (W * 2, H * 2), 0)
            ImageDraw.Draw(t).ellipse((W - rx * W, H - ry * H, W + rx * W, H + ry * H), fill=255)
            t = t.rotate(rot * side, resample=Image.BICUBIC)
            t = t.resize((max(1, int(W * 2 * squeeze)), H * 2), Image.BICUBIC)
            tmp = Image.new("L", (W, H), 0)
            tmp.paste(t, (int(cx + side * ex * W * squeeze - t.size[0] / 2), int(cy + ey * H - H)))
            wings = Image.fromarray(np.maximum(np.asarray(wings), np.asarray(tmp)), "L")
    layer.alpha_composite(C.shadow_from_mask(wings, 2 * ss, (0, 0, 0, 110), (ss, 2 * ss)))
    edge = wings.filter(__import__("PIL.ImageFilter", fromlist=["MaxFilter"]).MaxFilter(2 * ss + 1))
    C.fill_masked(layer, edge, C.solid((W, H), (40, 24, 30, 235)))
    # wing colour: light near the body, deep at the tips
    yy, xx = np.mgrid[0:H, 0:W].astype(float)
    d = np.clip(np.abs(xx - cx) / (W * 0.42 * squeeze + 1), 0, 1)
    arr = np.zeros((H, W, 4))
    for c in range(3):
        arr[..., c] = light[c] + (deep[c] - light[c]) * d ** 0.8
    arr[..., 3] = 255
    C.fill_masked(layer, wings, Image.fromarray(arr.astype(np.uint8), "RGBA"))
    C.fill_masked(layer, spots, C.solid((W, H), (255, 252, 236, 230)))
    # body and antennae
    dr = ImageDraw.Draw(layer)
    dr.ellipse((cx - 2.2 * ss, cy - 12 * ss, cx + 2.2 * ss, cy + 12 * ss), fill=(46, 30, 34, 255))
    dr.line((cx, cy - 11 * ss, cx - 5 * ss, cy - 19 * ss), fill=(46, 30, 34, 255), width=ss)
    dr.line((cx, cy - 11 * ss, cx + 5 * ss, cy - 19 * ss), fill=(46, 30, 34, 255), width=ss)
    return layer.resize(C.out_size(w, h), Image.LANCZOS)


# ---------------------------------------------------------------- Captions


def backing_plate(layer, w, h, ss, inset=3):
    """A dark rounded plate with a thin gold rim filling a celebration picture,
    so that its caption or stars read over any board, digits included."""
    W, H = w * ss, h * ss
    box = (inset * ss, inset * ss, W - inset * ss, H - inset * ss)
    rad = (h / 2 - inset) * ss
    m = C.rr_mask(layer.size, box, rad)
    layer.alpha_composite(C.shadow_from_mask(m, 2 * ss, (0, 0, 0, 160), (0, ss)))
    C.fill_masked(layer, m, C.vgradient(layer.size, [(0, (48, 38, 88, 236)), (1, (22, 17, 46, 242))]))
    inner = C.rr_mask(layer.size, (box[0] + 1.5 * ss, box[1] + 1.5 * ss, box[2] - 1.5 * ss, box[3] - 1.5 * ss),
                      max(1, rad - 1.5 * ss))
    ring = Image.fromarray(np.clip(np.asarray(m, float) - np.asarray(inner, float), 0, 255).astype(np.uint8), "L")
    C.fill_masked(layer, ring, C.solid(layer.size, C.GOLD + (170,)))


def caption(w, h):
    """The dark plate with a gold rim of a celebration's caption, readable over
    any board; the game writes the words on it."""
    layer = C.new_layer(w, h, C.SS)
    backing_plate(layer, w, h, C.SS)
    return C.down(layer, w, h)


def text_only_button(w, h, text, px, alpha_plate=130):
    """A faint dark plate for a caption (title screen's loading and click
    prompts); the caption itself is painted only when one is given."""
    ss = C.SS
    layer, box, st = widgets.plate(w, h, "up", margin=8, style={"up": dict(
        top=(30, 24, 60, alpha_plate), bot=(16, 12, 36, alpha_plate), rim=(246, 212, 140, 150), shine=0.1)})
    if not text:
        return C.down(layer, w, h)
    f = C.fit_font("round", text, (w - 60) * ss, px * ss)
    C.draw_text(layer, text, f, (w * ss / 2, h * ss / 2), C.GOLD + (255,), anchor="mm",
                glow=(6 * ss, (255, 200, 120, 80)), shadow=(2 * ss, (0, 0, 0, 200), (0, 2 * ss)),
                gradient=((255, 248, 220, 255), (244, 196, 110, 255)))
    return C.down(layer, w, h)


# ---------------------------------------------------------------- Logo and icon


def emblem(layer, cx, cy, r, ss):
    """The Quorvane emblem: a gold ring with a tail (a Q) around a setting sun
    over two soft hills."""
    W, H = layer.size
    ring = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(ring)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=255)
    d.ellipse((cx - r * 0.86, cy - r * 0.86, cx + r * 0.86, cy + r * 0.86), fill=0)
    # tapered tail crossing the ring at the lower right
    a = math.radians(45)
    p0 = (cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a))
    p1 = (cx + r * 1.22 * math.cos(a), cy + r * 1.22 * math.sin(a))
    nx, ny = -math.sin(a), math.cos(a)
    w0, w1 = r * 0.11, r * 0.03
    d.polygon([(p0[0] + nx * w0, p0[1] + ny * w0), (p1[0] + nx * w1, p1[1] + ny * w1),
               (p1[0] - nx * w1, p1[1] - ny * w1), (p0[0] - nx * w0, p0[1] - ny * w0)], fill=255)
    inner = Image.new("L", (W, H), 0)
    di = ImageDraw.Draw(inner)
    hy = cy + r * 0.16  # horizon
    sr = r * 0.40
    di.ellipse((cx - sr, hy - sr - r * 0.06, cx + sr, hy + sr - r * 0.06), fill=255)
    di.rectangle((0, hy, W, H), fill=0)
    # two hills as thick soft curves below the sun
    for k, (amp, yoff, width) in enumerate(((0.10, 0.26, 0.07), (0.07, 0.44, 0.06))):
        pts = []
        for i in range(61):
            t = i / 60
            x = cx - r * 0.80 + t * r * 1.60
            y = cy + r * yoff - amp * r * math.sin(t * math.pi * (1.0 + k * 0.5) + k)
            pts.append((x, y))
        di.line(pts, fill=255, width=int(r * width), joint="curve")
    clip = Image.new("L", (W, H), 0)
    ImageDraw.Draw(clip).ellipse((cx - r * 0.78, cy - r * 0.78, cx + r * 0.78, cy + r * 0.78), fill=255)
    inner = Image.fromarray((np.asarray(inner, float) * np.asarray(clip, float) / 255).astype(np.uint8), "L")
    m = Image.fromarray(np.maximum(np.asarray(ring), np.asarray(inner)), "L")
    layer.alpha_composite(C.shadow_from_mask(m, r * 0.12, (255, 190, 90, 150)))
    C.fill_masked(layer, m, C.vgradient((W, H), [(0, (255, 248, 220, 255)), ((cy - r) / H, (255, 240, 196, 255)),
                                                 ((cy + r) / H, (208, 140, 48, 255)), (1, (208, 140, 48, 255))]))


def splash_logo(w=400, h=400):
    ss = C.SS
    layer = C.new_layer(w, h, ss)
    emblem(layer, w * ss / 2, 150 * ss, 95 * ss, ss)
    f = C.font("round", 54 * ss)
    C.draw_text(layer, "Quorvane", f, (w * ss / 2, 312 * ss), C.GOLD + (255,), anchor="mm",
                glow=(8 * ss, (255, 190, 90, 70)),
                gradient=((255, 248, 224, 255), (236, 180, 90, 255)))
    f2 = C.font("round_regular", 20 * ss)
    C.draw_text(layer, "g a m e s", f2, (w * ss / 2, 362 * ss), (220, 210, 236, 255), anchor="mm")
    return C.down(layer, w, h)


def icon(w=32, h=32):
    """Window and desktop icon: a small glass board with glowing gold cells
    on its diagonal. Laid out on a 32-unit square, so every size is the same
    drawing."""
    ss = 8
    W, H = w * ss, h * ss
    # One unit of the 32-unit layout; an exact integer where it can be, so the
    # 32-pixel window icon stays byte for byte what it was.
    u = W / 32
    if u == int(u):
        u = int(u)
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    m = C.rr_mask((W, H), (u, u, W - u, H - u), 7 * u)
    C.fill_masked(layer, m, C.vgradient((W, H), [(0, (92, 76, 140, 255)), (1, (34, 28, 66, 255))]))
    ring = Image.fromarray(np.clip(np.asarray(m, float) - np.asarray(
        C.rr_mask((W, H), (2.5 * u, 2.5 * u, W - 2.5 * u, H - 2.5 * u), 5.5 * u), float), 0, 255)
        .astype(np.uint8), "L")
    C.fill_masked(layer, ring, C.solid((W, H), (246, 212, 140, 255)))
    cell = 7.2 * u
    x0 = 5.2 * u
    for r in range(3):
        for c in range(3):
            bx, by = x0 + c * (cell + 0.8 * u), x0 + r * (cell + 0.8 * u)
            cm = C.rr_mask((W, H), (bx, by, bx + cell, by + cell), 1.5 * u)
            gold = (r, c) in ((0, 0), (1, 1), (2, 2))
            col = (255, 214, 130, 255) if gold else ((120, 110, 180, 255) if (r + c) % 2 else (150, 140, 206, 255))
            if gold:
                layer.alpha_composite(C.shadow_from_mask(cm, 2 * u, (255, 200, 100, 200)))
            C.fill_masked(layer, cm, C.solid((W, H), col))
    return layer.resize((w, h), Image.LANCZOS)

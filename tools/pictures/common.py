# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared drawing helpers for the picture generator.

Index
  Manifest  - reading tools/pictures/manifest.txt
  Scale     - painting the same drawing at 1x or 2x
  Output    - writing prefixed PNG/JPEG files
  Palette   - the colours of the theme
  Fonts     - the free fonts used (Debian packages)
  Drawing   - supersampled canvases, rounded plates, gradients, glows, text

Everything is deterministic: no clocks, no unseeded randomness.
"""

import io
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
MANIFEST = os.path.join(HERE, "manifest.txt")

# ---------------------------------------------------------------- Manifest


def read_manifest(path=MANIFEST):
    """Returns (prefix bytes, [(path, width or None, height)])."""
    prefix = None
    entries = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = line.split()
            if parts[0] == "prefix":
                prefix = parts[1].encode("ascii")
                continue
            w = None if parts[1] == "*" else int(parts[1])
            entries.append((parts[0], w, int(parts[2])))
    assert prefix is not None and len(prefix) == 8, "manifest needs an 8-byte prefix"
    return prefix, entries


# ---------------------------------------------------------------- Scale
#
# Every painter takes the logical size of its picture (the manifest's) and
# lays out its drawing in logical pixels. SCALE says how many output pixels a
# logical pixel becomes: 1 for the pictures under .i/, 2 for their twins
# under .i2x/. Supersampled layers have SS pixels per logical pixel, so a
# drawing measured in multiples of SS comes out the same at either scale,
# only with twice the detail; painters with a supersampling of their own
# multiply it by SCALE. At SCALE 1 every number is what it always was, so
# the 1x pictures stay byte for byte the same.

BASE_SS = 4  # supersampled pixels per output pixel
SCALE = 1
SS = BASE_SS * SCALE  # supersampled pixels per logical pixel
BG_SS = 2 * SCALE  # the same for the full-screen backgrounds (screens.py)

# The folder of each scale's pictures, relative to resources/.
SCALE_ROOTS = {1: ".i", 2: ".i2x"}
SCALE_ROOTS_BY_NAME = {v: k for k, v in SCALE_ROOTS.items()}


def set_scale(k):
    """Makes every painter draw at k output pixels per logical pixel."""
    global SCALE, SS, BG_SS
    assert k in SCALE_ROOTS, "no picture folder for scale %r" % (k,)
    SCALE = k
    SS = BASE_SS * k
    BG_SS = 2 * k


def scaled_path(rel, k):
    """The path of the scale-k twin of a manifest path (".i/..." at 1x)."""
    root, rest = rel.split("/", 1)
    assert root == SCALE_ROOTS[1], "manifest paths start with .i/: " + rel
    return SCALE_ROOTS[k] + "/" + rest


# ---------------------------------------------------------------- Output


def encode(img, path, jpeg_quality=85):
    """PNG (RGBA) or JPEG (RGB) stream for a picture, chosen by extension."""
    buf = io.BytesIO()
    if path.endswith(".jpg"):
        img.convert("RGB").save(buf, "JPEG", quality=jpeg_quality, optimize=True,
                                 subsampling="4:2:0")
    else:
        img.convert("RGBA").save(buf, "PNG", optimize=True)
    return buf.getvalue()


def write_picture(root, rel, img, prefix):
    out = os.path.join(root, rel)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    data = prefix + encode(img, rel)
    with open(out, "wb") as f:
        f.write(data)
    return len(data)


# ---------------------------------------------------------------- Palette

GOLD = (246, 212, 140)
GOLD_DEEP = (214, 160, 72)
CREAM = (255, 244, 222)
PALE = (236, 238, 250)
NAVY = (22, 26, 54)
DUSK = (58, 46, 92)
ROSE = (228, 134, 120)
TEAL = (120, 214, 206)
SKY = (150, 206, 255)
RED = (255, 112, 104)

# ---------------------------------------------------------------- Fonts

FONT_DIRS = ["/usr/share/fonts/truetype/comfortaa", "/usr/share/fonts/truetype/open-sans"]
FONTS = {
    "round": "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "round_regular": "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
    "sans": "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf",
    "sans_semibold": "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf",
    "sans_bold": "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf",
}

_font_cache = {}


def font(name, px):
    key = (name, int(round(px)))
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(FONTS[name], key[1])
    return _font_cache[key]


# ---------------------------------------------------------------- Drawing

def new_layer(w, h, ss=None):
    """A transparent supersampled layer for a picture of logical size w x h."""
    ss = ss or SS
    return Image.new("RGBA", (w * ss, h * ss), (0, 0, 0, 0))


def out_size(w, h):
    """The output size of a picture of logical size w x h at the current scale."""
    return w * SCALE, h * SCALE


def down(img, w, h):
    """A supersampled layer resampled to the output size of logical w x h."""
    return img.resize(out_size(w, h), Image.LANCZOS)


def rr_mask(size, box, radius):
    """Rounded-rectangle coverage mask (mode L) of the given canvas size.

    The box's right and bottom edges are drawn as in the 1x layer: PIL fills
    the pixel at x1 too, one pixel of a 1x layer, so a 2x layer fills SCALE."""
    m = Image.new("L", size, 0)
    x0, y0, x1, y1 = box
    ImageDraw.Draw(m).rounded_rectangle((x0, y0, x1 + (SCALE - 1), y1 + (SCALE - 1)), radius=radius, fill=255)
    return m


def whole(v, ss):
    """v logical pixels as whole pixels of a layer of ss pixels per logical
    pixel, rounded as the 1x layer rounds them, so that an outline is as
    thick at every scale."""
    return int(v * (ss // SCALE)) * SCALE


def vgradient(size, stops):
    """RGBA image with a vertical gradient through [(t, (r,g,b,a)), ...]."""
    w, h = size
    t = np.linspace(0.0, 1.0, h)
    ts = [s[0] for s in stops]
    cols = np.array([s[1] if len(s[1]) == 4 else tuple(s[1]) + (255,) for s in stops], float)
    out = np.zeros((h, 4))
    for c in range(4):
        out[:, c] = np.interp(t, ts, cols[:, c])
    arr = np.repeat(out[:, None, :], w, axis=1)
    return Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "RGBA")


def fill_masked(layer, mask, fill_img):
    """Alpha-composites fill_img through mask onto layer (in place)."""
    src = fill_img.copy()
    a = np.asarray(src.getchannel("A"), float) * (np.asarray(mask, float) / 255.0)
    src.putalpha(Image.fromarray(a.astype(np.uint8), "L"))
    layer.alpha_composite(src)


def solid(size, rgba):
    return Image.new("RGBA", size, rgba)


def blur(img, radius):
    return img.filter(ImageFilter.GaussianBlur(radius))


def shadow_from_mask(mask, radius, rgba, offset=(0, 0)):
    """A soft shadow/glow layer made from a coverage mask."""
    w, h = mask.size
    sh = Image.new("RGBA", (w, h), rgba[:3] + (0,))
    m = mask
    if offset != (0, 0):
        m = Image.new("L", (w, h), 0)
        m.paste(mask, offset)
    a = np.asarray(blur(m, radius), float) * (rgba[3] / 255.0)
    sh.putalpha(Image.fromarray(np.clip(a, 0, 255).astype(np.uint8), "L"))
    return sh


def text_mask(size, text, fnt, center=None, anchor="mm", pos=None, stroke=0):
    m = Image.new("L", size, 0)
    d = ImageDraw.Draw(m)
    xy = center if center is not None else pos
    d.text(xy, text, font=fnt, fill=255, anchor=anchor, stroke_width=stroke, stroke_fill=255)
    return m


def draw_text(layer, text, fnt, xy, fill, anchor="mm", shadow=None, outline=None, glow=None,
              gradient=None):
    """Text on a supersampled layer with optional glow, drop shadow and outline.

    shadow = (radius, rgba, (dx, dy)); outline = (width, rgba); glow = (radius, rgba);
    gradient = (top rgba, bottom rgba) replaces the flat fill.
    """
    size = layer.size
    m = text_mask(size, text, fnt, pos=xy, anchor=anchor)
    if glow:
        layer.alpha_composite(shadow_from_mask(m, glow[0], glow[1]))
    if shadow:
        layer.alpha_composite(shadow_from_mask(m, shadow[0], shadow[1], shadow[2]))
    if outline:
        om = text_mask(size, text, fnt, pos=xy, anchor=anchor, stroke=outline[0])
        fill_masked(layer, om, solid(size, outline[1]))
    if gradient:
        bbox = m.getbbox() or (0, 0, size[0], size[1])
        g = vgradient((size[0], bbox[3] - bbox[1] + 1), [(0, gradient[0]), (1, gradient[1])])
        full = Image.new("RGBA", size, (0, 0, 0, 0))
        full.paste(g, (0, bbox[1]))
        fill_masked(layer, m, full)
    else:
        fill_masked(layer, m, solid(size, fill if len(fill) == 4 else tuple(fill) + (255,)))
    return m


def fit_font(name, text, max_w, px, min_px=8):
    """Largest size not above px at which text is at most max_w wide."""
    while px > min_px:
        f = font(name, px)
        b = f.getbbox(text)
        if b[2] - b[0] <= max_w:
            return f
        px -= 1
    return font(name, min_px)


def additive_light(light, colour, core=None):
    """Picture for additive blending from a light map (0..1) and its colour.

    The compositor adds colour x alpha, so colour and alpha each carry the
    square root of the light: the sum is exactly colour x light, and the
    colour itself fades to black where there is no light (so a blender that
    ignored alpha would still add nothing there). core (0..1) whitens the
    brightest part."""
    light = np.clip(light, 0, 1)
    root = np.sqrt(light)
    h, w = light.shape
    arr = np.zeros((h, w, 4))
    for c in range(3):
        col = colour[c] if core is None else colour[c] * (1 - core) + 255 * core
        arr[..., c] = col * root
    arr[..., 3] = root * 255
    return Image.fromarray(np.clip(arr + 0.5, 0, 255).astype(np.uint8), "RGBA")


def rng(seed):
    return np.random.RandomState(seed)

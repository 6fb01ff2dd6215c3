# SPDX-License-Identifier: GPL-3.0-or-later
"""Glassy rounded plates: buttons with their states, glows, panels and small widgets."""

import numpy as np
from PIL import Image, ImageDraw

import common as C

# Button looks per state: plate gradient (top, bottom), rim colour, text colour.
STATES = {
    "up":   dict(top=(92, 78, 138, 190), bot=(40, 32, 76, 205), rim=(246, 212, 140, 210),
                 text=C.GOLD, shine=0.30, lift=0),
    "over": dict(top=(116, 92, 160, 190), bot=(58, 44, 96, 205), rim=(255, 236, 180, 255),
                 text=(255, 242, 210), shine=0.38, lift=0),
    "down": dict(top=(22, 16, 44, 215), bot=(58, 42, 92, 215), rim=(255, 200, 110, 255),
                 text=(255, 214, 130), shine=0.06, lift=2),
    "off":  dict(top=(70, 68, 86, 160), bot=(44, 42, 58, 160), rim=(150, 146, 160, 120),
                 text=(150, 146, 160), shine=0.15, lift=0),
}


def plate(w, h, state="up", radius=None, margin=6, ss=None, style=None):
    """A rounded glass plate with a gold rim, drawn supersampled; returns the big layer."""
    ss = ss or C.SS
    st = dict(STATES[state])
    if style:
        st.update(style.get(state, {}))
    W, H = w * ss, h * ss
    m = margin * ss
    rad = (radius if radius is not None else min(h / 2 - margin, 28)) * ss
    layer = C.new_layer(w, h, ss)
    box = (m, m + st["lift"] * ss, W - m, H - m + st["lift"] * ss - 2 * ss)
    mask = C.rr_mask((W, H), box, rad)
    # soft drop shadow
    if state != "down":
        layer.alpha_composite(C.shadow_from_mask(mask, 3 * ss, (0, 0, 0, 120), (0, 2 * ss)))
    C.fill_masked(layer, mask, C.vgradient((W, H), [(0, st["top"]), (1, st["bot"])]))
    # glassy highlight on the upper half
    inner = (box[0] + 3 * ss, box[1] + 3 * ss, box[2] - 3 * ss, box[1] + (box[3] - box[1]) * 0.5)
    hm = C.rr_mask((W, H), inner, max(1, rad - 3 * ss))
    a = int(255 * st["shine"])
    C.fill_masked(layer, hm, C.vgradient((W, H), [(0, (255, 255, 255, a)),
                                                 (inner[3] / H, (255, 255, 255, a // 6)),
                                                 (1, (255, 255, 255, 0))]))
    # rim: outer ring minus inner ring
    ring = np.asarray(mask, float) - np.asarray(
        C.rr_mask((W, H), (box[0] + 2 * ss, box[1] + 2 * ss, box[2] - 2 * ss, box[3] - 2 * ss),
                  max(1, rad - 2 * ss)), float)
    ring = Image.fromarray(np.clip(ring, 0, 255).astype(np.uint8), "L")
    rim_img = C.vgradient((W, H), [(0, st["rim"]), (1, tuple(int(c * 0.7) for c in st["rim"][:3])
                                                    + (st["rim"][3],))])
    C.fill_masked(layer, ring, rim_img)
    return layer, box, st


# The words of the buttons the game letters itself over a bare plate, in the
# player's language (src/sprites/button_caption.h, the captions' table in
# src/screens/captions.cpp). Any other label is painted here.
LETTERED_BY_THE_GAME = {"Play", "Options", "High scores", "Help", "Quit", "Main menu", "Continue",
                        "Back to game", "Create", "Delete", "Cancel", "New puzzle", "Enter", "Clear",
                        "Change difficulty", "Statistics", "Hall of fame"}


def button(w, h, label, state, px=None, radius=None, margin=6, style=None, icon=None):
    ss = C.SS
    layer, box, st = plate(w, h, state, radius, margin, ss, style)
    if label in LETTERED_BY_THE_GAME:
        return C.down(layer, w, h)
    cx = (box[0] + box[2]) / 2
    cy = (box[1] + box[3]) / 2
    max_w = (box[2] - box[0]) - 36 * ss
    size = px if px else (h - 2 * margin) * 0.42
    f = C.fit_font("round", label, max_w, size * ss)
    col = st["text"]
    C.draw_text(layer, label, f, (cx, cy + 1 * ss), col + (255,), anchor="mm",
                shadow=(2 * ss, (0, 0, 0, 170 if state != "off" else 60), (0, 2 * ss)),
                outline=(C.whole(1.2, ss), (34, 22, 44, 200)) if state != "off" else None,
                glow=(6 * ss, (255, 220, 150, 90)) if state == "over" else None)
    return C.down(layer, w, h)


# The tabs over a table: the button plate made flatter and less rounded (its
# face x 4..186, y 4..44 in a 190 x 50 tab), and for the chosen tab a lit
# face inside a brighter, thicker rim.
TAB_MARGIN, TAB_RADIUS = 4, 14
TAB_STATES = {
    "up": dict(top=(84, 70, 128, 190), bot=(40, 32, 76, 205), shine=0.20),
    "over": dict(top=(110, 88, 156, 200), bot=(58, 44, 96, 210), shine=0.26),
    "down": dict(top=(22, 16, 44, 215), bot=(58, 42, 92, 215), shine=0.05, lift=1),
    "on": dict(top=(148, 112, 184, 240), bot=(100, 66, 128, 240), rim=(255, 240, 196, 255), shine=0.30),
}


def tab(w, h, state):
    """A tab's plate; the game letters its caption on the face. The chosen
    tab's face is lit from its rim inwards and a small gold point under it
    shows the table below as its own."""
    ss = C.SS
    look = "over" if state == "on" else state
    layer, box, st = plate(w, h, look, TAB_RADIUS, TAB_MARGIN, ss, {look: TAB_STATES[state]})
    if state != "on":
        return C.down(layer, w, h)
    W, H = layer.size
    rad = TAB_RADIUS * ss
    face = C.rr_mask((W, H), box, rad)
    cx = (box[0] + box[2]) / 2
    point = Image.new("L", (W, H), 0)
    ImageDraw.Draw(point).polygon([(cx - 9 * ss, box[3] - ss), (cx + 9 * ss, box[3] - ss),
                                   (cx, box[3] + 5 * ss)], fill=255)
    # light spilling out of the chosen tab, under it
    out = C.shadow_from_mask(Image.fromarray(np.maximum(np.asarray(face), np.asarray(point))), 3 * ss,
                             (255, 214, 140, 170))
    out.alpha_composite(layer)
    layer = out
    # the face lit along its rim, inside it
    inner = C.rr_mask((W, H), (box[0] + 2 * ss, box[1] + 2 * ss, box[2] - 2 * ss, box[3] - 2 * ss), rad - 2 * ss)
    edge = np.clip(np.asarray(face, float) - np.asarray(inner, float), 0, 255).astype(np.uint8)
    lit = np.asarray(C.blur(Image.fromarray(edge, "L"), 5 * ss), float) * 1.6
    lit = np.clip(lit, 0, 255) * (np.asarray(inner, float) / 255.0)
    C.fill_masked(layer, Image.fromarray(lit.astype(np.uint8), "L"), C.solid((W, H), (255, 206, 130, 180)))
    # a second ring inside the rim, so the rim reads twice as thick
    b = C.rr_mask((W, H), (box[0] + 3 * ss, box[1] + 3 * ss, box[2] - 3 * ss, box[3] - 3 * ss), rad - 3 * ss)
    ring = Image.fromarray(np.clip(np.asarray(inner, float) - np.asarray(b, float), 0, 255).astype(np.uint8), "L")
    C.fill_masked(layer, ring, C.solid((W, H), (255, 228, 166, 190)))
    C.fill_masked(layer, point, C.vgradient((W, H), [(0, (255, 244, 206, 255)), (1, (232, 176, 84, 255))]))
    return C.down(layer, w, h)


def glow(w, h, margin=6, radius=None, colour=(255, 214, 140), strength=1.0):
    """Additive glow for a plate of the same size: light around the rim and a
    soft bloom inside, black elsewhere."""
    ss = 2 * C.SCALE
    W, H = w * ss, h * ss
    m = margin * ss
    rad = (radius if radius is not None else min(h / 2 - margin, 28)) * ss
    mask = C.rr_mask((W, H), (m, m, W - m, H - m - 2 * ss), rad)
    ring = np.asarray(mask, float) - np.asarray(
        C.rr_mask((W, H), (m + 3 * ss, m + 3 * ss, W - m - 3 * ss, H - m - 5 * ss),
                  max(1, rad - 3 * ss)), float)
    ring = Image.fromarray(np.clip(ring, 0, 255).astype(np.uint8), "L")
    a_rim = np.asarray(C.blur(ring, 2.5 * ss), float) / 255.0
    a_halo = np.asarray(C.blur(mask, 6 * ss), float) / 255.0
    a_halo = a_halo * (1 - np.asarray(mask, float) / 255.0 * 0.7)
    # bloom: brighter in the middle, like light behind the glass
    yy, xx = np.mgrid[0:H, 0:W]
    d = np.sqrt(((xx - W / 2) / (W * 0.45)) ** 2 + ((yy - H / 2) / (H * 0.5)) ** 2)
    bloom = np.clip(1 - d, 0, 1) ** 1.5 * (np.asarray(mask, float) / 255.0)
    light = np.clip(a_rim * 1.1 + a_halo * 0.5 + bloom * 0.16, 0, 1) * strength
    small = Image.fromarray((light * 255).astype(np.uint8), "L").resize(C.out_size(w, h), Image.LANCZOS)
    return C.additive_light(np.asarray(small, float) / 255.0, colour)


def focus_ring(w, h, margin=4, radius=14, colour=(255, 190, 40)):
    """Additive light of the keyboard focus around a box and its label: a
    crisp bright ring with a halo outside it, nothing inside, so the words
    it surrounds keep their contrast."""
    ss = 2 * C.SCALE
    W, H = w * ss, h * ss
    m = margin * ss
    outer = C.rr_mask((W, H), (m, m, W - m, H - m), radius * ss)
    inner = C.rr_mask((W, H), (m + 3 * ss, m + 3 * ss, W - m - 3 * ss, H - m - 3 * ss), (radius - 3) * ss)
    a_outer = np.asarray(outer, float) / 255.0
    a_inner = np.asarray(inner, float) / 255.0
    ring = np.clip(a_outer - a_inner, 0, 1)
    halo = np.asarray(C.blur(outer, 3 * ss), float) / 255.0 * (1 - a_outer)
    light = np.clip(ring * 1.0 + halo * 0.6, 0, 1)
    small = Image.fromarray((light * 255).astype(np.uint8), "L").resize(C.out_size(w, h), Image.LANCZOS)
    return C.additive_light(np.asarray(small, float) / 255.0, colour)


def panel(w, h, radius=30, ss=None, alpha=250):
    """A large dialog plate (returns the big supersampled layer and its box)."""
    style = {"up": dict(top=(70, 60, 116, alpha), bot=(30, 26, 60, alpha),
                        rim=(246, 212, 140, 230), shine=0.18)}
    return plate(w, h, "up", radius=radius, margin=10, ss=ss, style=style)


def checkmark(w=40, h=40):
    ss = C.SS
    layer = C.new_layer(w, h, ss)
    W, H = w * ss, h * ss
    m = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(m)
    pts = [(0.2 * W, 0.52 * H), (0.42 * W, 0.74 * H), (0.82 * W, 0.24 * H)]
    d.line(pts, fill=255, width=int(0.15 * W), joint="curve")
    for p in (pts[0], pts[2]):
        rr = 0.075 * W
        d.ellipse((p[0] - rr, p[1] - rr, p[0] + rr, p[1] + rr), fill=255)
    layer.alpha_composite(C.shadow_from_mask(m, 2 * ss, (0, 0, 0, 200), (0, ss)))
    layer.alpha_composite(C.shadow_from_mask(m, 4 * ss, (255, 210, 120, 120)))
    C.fill_masked(layer, m, C.vgradient((W, H), [(0, (255, 246, 200, 255)), (1, (232, 176, 80, 255))]))
    return C.down(layer, w, h)


def empty_box(layer, x, y, size=40, ss=None):
    """The unchecked box, drawn into a background layer at (x, y)."""
    ss = ss or C.SS
    box = (x * ss + 3 * ss, y * ss + 3 * ss, (x + size) * ss - 3 * ss, (y + size) * ss - 3 * ss)
    mask = C.rr_mask(layer.size, box, 8 * ss)
    layer.alpha_composite(C.shadow_from_mask(mask, 3 * ss, (0, 0, 0, 140), (0, 2 * ss)))
    C.fill_masked(layer, mask, C.solid(layer.size, (24, 20, 48, 200)))
    inner = C.rr_mask(layer.size, (box[0] + 2 * ss, box[1] + 2 * ss, box[2] - 2 * ss, box[3] - 2 * ss),
                      6 * ss)
    ring = np.asarray(mask, float) - np.asarray(inner, float)
    ring = Image.fromarray(np.clip(ring, 0, 255).astype(np.uint8), "L")
    C.fill_masked(layer, ring, C.solid(layer.size, C.GOLD + (230,)))


def slider_knob(w=21, h=36, lit=False):
    """The knob; lit, it shows the keyboard focus at a glance: a white-hot
    body inside a thick ring of saturated gold, dark grip lines."""
    ss = C.SS
    layer = C.new_layer(w, h, ss)
    W, H = w * ss, h * ss
    box = (1.5 * ss, 1 * ss, W - 1.5 * ss, H - 2 * ss)
    mask = C.rr_mask((W, H), box, 8 * ss)
    layer.alpha_composite(C.shadow_from_mask(mask, 1.5 * ss, (0, 0, 0, 170), (0, ss)))
    stops = [(0, (255, 244, 206, 255)), (0.5, (240, 196, 110, 255)), (1, (176, 120, 48, 255))]
    if lit:
        stops = [(0, (255, 255, 255, 255)), (0.5, (255, 250, 225, 255)), (1, (255, 232, 170, 255))]
    C.fill_masked(layer, mask, C.vgradient((W, H), stops))
    if lit:
        inner = C.rr_mask((W, H), (box[0] + 3.5 * ss, box[1] + 3.5 * ss, box[2] - 3.5 * ss,
                                   box[3] - 3.5 * ss), 5 * ss)
        ring = np.asarray(mask, float) - np.asarray(inner, float)
        ring = Image.fromarray(np.clip(ring, 0, 255).astype(np.uint8), "L")
        C.fill_masked(layer, ring, C.solid((W, H), (255, 176, 0, 255)))
    hm = C.rr_mask((W, H), (box[0] + 2 * ss, box[1] + 2 * ss, box[2] - 2 * ss, H * 0.45), 6 * ss)
    C.fill_masked(layer, hm, C.solid((W, H), (255, 255, 255, 120 if lit else 90)))
    d = ImageDraw.Draw(layer)
    for i in (-1, 0, 1):
        y = H / 2 + i * 5 * ss
        d.line((W * 0.3, y, W * 0.7, y), fill=(110, 60, 10, 255) if lit else (120, 80, 30, 200),
               width=ss * 2 if lit else ss)
    return C.down(layer, w, h)


def slider_track(layer, x, y, w=300, h=36, ss=None):
    """The groove a slider knob runs in, painted into a background layer."""
    ss = ss or C.SS
    cy = (y + h / 2) * ss
    box = (x * ss + 2 * ss, cy - 6 * ss, (x + w) * ss - 2 * ss, cy + 6 * ss)
    mask = C.rr_mask(layer.size, box, 6 * ss)
    layer.alpha_composite(C.shadow_from_mask(mask, 3 * ss, (0, 0, 0, 150), (0, 2 * ss)))
    C.fill_masked(layer, mask, C.vgradient(layer.size, [(0, (14, 12, 30, 230)), (1, (60, 50, 96, 230))]))
    inner = C.rr_mask(layer.size, (box[0] + 1.5 * ss, box[1] + 1.5 * ss, box[2] - 1.5 * ss,
                                   box[3] - 1.5 * ss), 5 * ss)
    ring = np.asarray(mask, float) - np.asarray(inner, float)
    ring = Image.fromarray(np.clip(ring, 0, 255).astype(np.uint8), "L")
    C.fill_masked(layer, ring, C.solid(layer.size, (246, 212, 140, 150)))


def caret(w, h, top_gap=8, bottom_gap=2):
    """Thin text caret: a pale gold bar with soft ends."""
    ss = C.SS
    layer = C.new_layer(w, h, ss)
    m = C.rr_mask(layer.size, (0.5 * ss, top_gap * ss, (w - 0.5) * ss, (h - bottom_gap) * ss), 1.5 * ss)
    C.fill_masked(layer, m, C.solid(layer.size, (255, 236, 190, 255)))
    return C.down(layer, w, h)


def pointer(w=32, h=32, pressed=False):
    """Arrow pointer with its tip at the top-left pixel."""
    ss = C.SS
    layer = C.new_layer(w, h, ss)
    W, H = w * ss, h * ss
    s = 0.9 if pressed else 1.0
    pts = [(0.5, 0.5), (0.5, 24), (6.5, 18.5), (10.5, 27.5), (14.5, 26), (10.8, 17.2), (18.5, 17.2)]
    pts = [(x * s * ss, y * s * ss) for x, y in pts]
    m = Image.new("L", (W, H), 0)
    ImageDraw.Draw(m).polygon(pts, fill=255)
    outline = Image.new("L", (W, H), 0)
    ImageDraw.Draw(outline).polygon(pts, fill=255, outline=255)
    om = C.blur(m, 0.1).point(lambda v: 255 if v > 0 else 0)
    grow = om.filter(__import__("PIL.ImageFilter", fromlist=["MaxFilter"]).MaxFilter(2 * ss + 1))
    layer.alpha_composite(C.shadow_from_mask(grow, 2 * ss, (0, 0, 0, 150), (ss, 2 * ss)))
    C.fill_masked(layer, grow, C.solid((W, H), (40, 26, 20, 255)))
    top, bot = ((255, 250, 232, 255), (246, 206, 130, 255)) if not pressed else \
        ((255, 226, 160, 255), (214, 150, 60, 255))
    C.fill_masked(layer, m, C.vgradient((W, H), [(0, top), (1, bot)]))
    return C.down(layer, w, h)

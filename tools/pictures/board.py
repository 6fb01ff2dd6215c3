# SPDX-License-Identifier: GPL-3.0-or-later
"""The board: grid plate, digits in three colours, pencil marks, cell cursors.

The grid picture is placed at (19, 50); cell (c, r) is the 70 x 70 square at
(29 + 72c, 60 + 72r) on screen, so at (10 + 72c, 10 + 72r) in the picture,
with 2-pixel gaps in which the cell and box lines are drawn.
"""

import numpy as np
from PIL import Image

import common as C

CELL = 70
PITCH = 72
ORIGIN = 10  # first cell's offset inside the grid picture

DIGIT_STYLE = {
    # fill top, fill bottom, outline, glow
    "white": ((255, 255, 255), (236, 232, 246), (30, 26, 56), None),
    "blue": ((176, 224, 255), (112, 180, 250), (14, 34, 80), (90, 160, 255, 70)),
    "red": ((255, 150, 140), (236, 80, 76), (70, 12, 20), (255, 80, 70, 90)),
}


def grid(w=666, h=666):
    ss = 3 * C.SCALE
    W, H = w * ss, h * ss
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    outer = C.rr_mask((W, H), (2 * ss, 2 * ss, W - 2 * ss, H - 2 * ss), 18 * ss)
    layer.alpha_composite(C.shadow_from_mask(outer, 4 * ss, (0, 0, 0, 150), (0, 2 * ss)))
    # frame plate: gold-tinted glass
    C.fill_masked(layer, outer, C.vgradient((W, H), [(0, (120, 96, 70, 230)), (1, (70, 54, 44, 230))]))
    inner_box = (ORIGIN * ss - 3 * ss, ORIGIN * ss - 3 * ss, (w - ORIGIN + 3) * ss, (h - ORIGIN + 3) * ss)
    inner = C.rr_mask((W, H), inner_box, 10 * ss)
    # cell and box lines: what shows through the gaps
    C.fill_masked(layer, inner, C.solid((W, H), (84, 76, 120, 255)))
    ring = np.asarray(outer, float) - np.asarray(
        C.rr_mask((W, H), (4 * ss, 4 * ss, W - 4 * ss, H - 4 * ss), 16 * ss), float)
    C.fill_masked(layer, Image.fromarray(np.clip(ring, 0, 255).astype(np.uint8), "L"),
                  C.solid((W, H), (255, 226, 160, 230)))
    # box lines in gold along the gaps between boxes
    lines = Image.new("L", (W, H), 0)
    from PIL import ImageDraw
    d = ImageDraw.Draw(lines)
    for k in (3, 6):
        g = ORIGIN + PITCH * k - 2  # gap starts here, 2 px wide
        d.rectangle((g * ss, (ORIGIN - 3) * ss, (g + 2) * ss - 1, (h - ORIGIN + 3) * ss), fill=255)
        d.rectangle(((ORIGIN - 3) * ss, g * ss, (w - ORIGIN + 3) * ss, (g + 2) * ss - 1), fill=255)
    C.fill_masked(layer, lines, C.solid((W, H), (250, 210, 130, 255)))
    # the cells: dark glass, alternate boxes slightly lighter
    for r in range(9):
        for c in range(9):
            x0 = (ORIGIN + PITCH * c) * ss
            y0 = (ORIGIN + PITCH * r) * ss
            m = C.rr_mask((W, H), (x0, y0, x0 + CELL * ss - C.SCALE, y0 + CELL * ss - C.SCALE), 5 * ss)
            light = ((r // 3) + (c // 3)) % 2 == 0
            top = (46, 44, 88, 240) if light else (34, 32, 70, 240)
            bot = (30, 28, 62, 240) if light else (22, 20, 50, 240)
            gy0, gy1 = y0 / H, (y0 + CELL * ss) / H
            C.fill_masked(layer, m, C.vgradient((W, H), [(0, top), (gy0, top), (gy1, bot), (1, bot)]))
            # faint sheen along the cell top
            sm = C.rr_mask((W, H), (x0 + 3 * ss, y0 + 3 * ss, x0 + (CELL - 3) * ss, y0 + 22 * ss), 4 * ss)
            C.fill_masked(layer, sm, C.vgradient((W, H), [(0, (255, 255, 255, 18)), (gy0, (255, 255, 255, 22)),
                                                         ((y0 + 22 * ss) / H, (255, 255, 255, 0)),
                                                         (1, (255, 255, 255, 0))]))
    return C.down(layer, w, h)


def digit(n, colour, w=70, h=70):
    """Digit n (1..9) for a cell."""
    ss = C.SS
    layer = C.new_layer(w, h, ss)
    top, bot, outline, glow = DIGIT_STYLE[colour]
    f = C.font("round", 46 * ss)
    text = str(n)
    # centre on the ink box, not the advance box
    m = C.text_mask(layer.size, text, f, pos=(0, 0), anchor="lt")
    bb = m.getbbox()
    ox = (w * ss - (bb[2] - bb[0])) / 2 - bb[0]
    oy = (h * ss - (bb[3] - bb[1])) / 2 - bb[1]
    C.draw_text(layer, text, f, (ox, oy), top + (255,), anchor="lt",
                shadow=(2.5 * ss, (0, 0, 0, 190), (0, 2 * ss)),
                outline=(C.whole(1.6, ss), outline + (235,)),
                glow=(7 * ss, glow) if glow else None,
                gradient=(top + (255,), bot + (255,)))
    return C.down(layer, w, h)


def pencil(n, w=23, h=23):
    ss = 6 * C.SCALE
    layer = Image.new("RGBA", (w * ss, h * ss), (0, 0, 0, 0))
    f = C.font("round", 17 * ss)
    text = str(n)
    m = C.text_mask(layer.size, text, f, pos=(0, 0), anchor="lt")
    bb = m.getbbox()
    ox = (w * ss - (bb[2] - bb[0])) / 2 - bb[0]
    oy = (h * ss - (bb[3] - bb[1])) / 2 - bb[1]
    C.draw_text(layer, text, f, (ox, oy), (222, 214, 246, 255), anchor="lt",
                outline=(C.whole(1.2, ss), (18, 14, 40, 200)))
    return C.down(layer, w, h)


def cursor(pencil_mode=False, w=70, h=70):
    """Cell cursor: a glowing frame drawn over the cell (alpha-blended)."""
    ss = C.SS
    W, H = w * ss, h * ss
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    col = (120, 230, 210) if pencil_mode else (255, 214, 130)
    outer = C.rr_mask((W, H), (1 * ss, 1 * ss, W - 1 * ss, H - 1 * ss), 7 * ss)
    inner = C.rr_mask((W, H), (5 * ss, 5 * ss, W - 5 * ss, H - 5 * ss), 4 * ss)
    ring = Image.fromarray(np.clip(np.asarray(outer, float) - np.asarray(inner, float), 0, 255)
                           .astype(np.uint8), "L")
    # inner light
    halo = np.asarray(C.blur(ring, 5 * ss), float) * (np.asarray(inner, float) / 255.0)
    hl = Image.fromarray(np.clip(halo * 0.9, 0, 255).astype(np.uint8), "L")
    C.fill_masked(layer, hl, C.solid((W, H), col + (255,)))
    C.fill_masked(layer, inner, C.solid((W, H), col + (26,)))
    if pencil_mode:
        # corner brackets instead of a closed frame, so the mode reads at a glance
        import PIL.ImageDraw as D
        cut = Image.new("L", (W, H), 255)
        dd = D.Draw(cut)
        L = 22 * ss
        dd.rectangle((L, 0, W - L, H), fill=0)
        dd.rectangle((0, L, W, H - L), fill=0)
        ring = Image.fromarray((np.asarray(ring, float) * np.asarray(cut, float) / 255).astype(np.uint8), "L")
        # a small pencil tip in the top-left corner
        tip = Image.new("L", (W, H), 0)
        D.Draw(tip).polygon([(9 * ss, 20 * ss), (20 * ss, 9 * ss), (23 * ss, 12 * ss), (12 * ss, 23 * ss)],
                            fill=0)
    C.fill_masked(layer, ring, C.vgradient((W, H), [(0, (255, 255, 255, 255)), (0.3, col + (255,)),
                                                   (1, tuple(int(v * 0.8) for v in col) + (255,))]))
    return C.down(layer, w, h)


def paused(w=666, h=666):
    """What stands in the board's place while the game is paused: the grid's
    frame around a quiet night sky with a crescent moon (the game writes
    "Paused" and how to go on under it). No cell shows through, so no digit can be studied."""
    ss = C.SS
    W, H = w * ss, h * ss
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    outer = C.rr_mask((W, H), (2 * ss, 2 * ss, W - 2 * ss, H - 2 * ss), 18 * ss)
    layer.alpha_composite(C.shadow_from_mask(outer, 4 * ss, (0, 0, 0, 150), (0, 2 * ss)))
    C.fill_masked(layer, outer, C.vgradient((W, H), [(0, (120, 96, 70, 255)), (1, (70, 54, 44, 255))]))
    inner_box = ((ORIGIN - 3) * ss, (ORIGIN - 3) * ss, (w - ORIGIN + 3) * ss, (h - ORIGIN + 3) * ss)
    inner = C.rr_mask((W, H), inner_box, 10 * ss)
    C.fill_masked(layer, inner, C.vgradient((W, H), [(0, (20, 18, 52, 255)), (0.6, (44, 36, 92, 255)),
                                                     (1, (86, 62, 112, 255))]))
    ring = np.asarray(outer, float) - np.asarray(
        C.rr_mask((W, H), (4 * ss, 4 * ss, W - 4 * ss, H - 4 * ss), 16 * ss), float)
    C.fill_masked(layer, Image.fromarray(np.clip(ring, 0, 255).astype(np.uint8), "L"),
                  C.solid((W, H), (255, 226, 160, 230)))
    # a few faint stars, always the same ones
    from PIL import ImageDraw
    stars = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(stars)
    r = C.rng(4711)
    for _ in range(46):
        x, y = r.uniform(30, w - 30), r.uniform(30, h * 0.62)
        s = r.uniform(0.6, 1.6)
        d.ellipse(((x - s) * ss, (y - s) * ss, (x + s) * ss, (y + s) * ss), fill=int(r.uniform(90, 200)))
    C.fill_masked(layer, C.blur(stars, ss * 0.6), C.solid((W, H), (236, 230, 255, 255)))
    # the crescent: a disc with a darker-sky disc cut out of it, and its glow
    cx, cy, rad = w * 0.5, h * 0.36, 62
    moon = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(moon)
    d.ellipse(((cx - rad) * ss, (cy - rad) * ss, (cx + rad) * ss, (cy + rad) * ss), fill=255)
    d.ellipse(((cx - rad + 34) * ss, (cy - rad - 14) * ss, (cx + rad + 34) * ss, (cy + rad - 14) * ss), fill=0)
    layer.alpha_composite(C.shadow_from_mask(moon, 18 * ss, (255, 220, 150, 110)))
    C.fill_masked(layer, moon, C.vgradient((W, H), [(0, (255, 246, 214, 255)), (1, (246, 204, 130, 255))]))
    return C.down(layer, w, h)


# ---------------------------------------------------------------- Highlights and hints
# Soft lights drawn under a cell (alpha-blended over the grid's dark glass,
# under the cursor and the digit): the cursor's row, column and box, the
# cursor's digit, and what a hint marks. They share the cells' rounded shape
# and glow from the rim inwards like the cursor, only quieter.

LIGHTS = {
    # colour, fill alpha, rim alpha
    "area": ((214, 206, 255), 22, 26),
    "same": ((255, 214, 130), 46, 150),
    "proof": ((128, 196, 255), 54, 170),
    "target": ((134, 236, 170), 62, 210),
    "wrong": ((255, 112, 100), 66, 210),
}


def cell_light(kind, w=70, h=70):
    ss = C.SS
    W, H = w * ss, h * ss
    col, fill_a, rim_a = LIGHTS[kind]
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    cell = C.rr_mask((W, H), (0, 0, W - C.SCALE, H - C.SCALE), 5 * ss)
    C.fill_masked(layer, cell, C.solid((W, H), col + (fill_a,)))
    # a glow along the rim, fading towards the middle
    inner = C.rr_mask((W, H), (3 * ss, 3 * ss, W - 3 * ss, H - 3 * ss), 4 * ss)
    ring = np.clip(np.asarray(cell, float) - np.asarray(inner, float), 0, 255)
    halo = np.asarray(C.blur(Image.fromarray(ring.astype(np.uint8), "L"), 6 * ss), float)
    halo = np.clip(halo * 1.6 * (np.asarray(cell, float) / 255.0), 0, 255)
    C.fill_masked(layer, Image.fromarray(halo.astype(np.uint8), "L"), C.solid((W, H), col + (rim_a // 2,)))
    C.fill_masked(layer, Image.fromarray(ring.astype(np.uint8), "L"), C.solid((W, H), col + (rim_a,)))
    return C.down(layer, w, h)


MARK_LIGHTS = {
    # colour, fill alpha, rim alpha
    "mark_same": ((255, 208, 120), 96, 235),
    "mark_removed": ((255, 92, 82), 120, 245),
}


def mark_light(kind, w=23, h=23):
    """A soft round spot under one pencil mark."""
    ss = 6 * C.SCALE
    W, H = w * ss, h * ss
    col, fill_a, rim_a = MARK_LIGHTS[kind]
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    from PIL import ImageDraw
    spot = Image.new("L", (W, H), 0)
    ImageDraw.Draw(spot).ellipse((2 * ss, 2 * ss, W - 2 * ss, H - 2 * ss), fill=255)
    C.fill_masked(layer, spot, C.solid((W, H), col + (fill_a,)))
    ring = Image.new("L", (W, H), 0)
    ImageDraw.Draw(ring).ellipse((2 * ss, 2 * ss, W - 2 * ss, H - 2 * ss), outline=255, width=C.whole(1.4, ss))
    C.fill_masked(layer, ring, C.solid((W, H), col + (rim_a,)))
    return C.down(layer, w, h)


def hint_digit(n, w=70, h=70):
    """The digit a hint places, shown faintly in green until it is made."""
    ss = C.SS
    layer = C.new_layer(w, h, ss)
    f = C.font("round", 46 * ss)
    text = str(n)
    m = C.text_mask(layer.size, text, f, pos=(0, 0), anchor="lt")
    bb = m.getbbox()
    ox = (w * ss - (bb[2] - bb[0])) / 2 - bb[0]
    oy = (h * ss - (bb[3] - bb[1])) / 2 - bb[1]
    C.draw_text(layer, text, f, (ox, oy), (220, 255, 228, 255), anchor="lt",
                outline=(C.whole(1.6, ss), (12, 60, 30, 200)),
                gradient=((226, 255, 232, 255), (140, 226, 168, 255)))
    img = C.down(layer, w, h)
    a = np.asarray(img.getchannel("A"), float) * 0.7
    img.putalpha(Image.fromarray(a.astype(np.uint8), "L"))
    return img

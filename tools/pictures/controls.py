# SPDX-License-Identifier: GPL-3.0-or-later
"""The play screen's controls beside the board: the digit pad, its erase
button, the pencil-mode toggle (dark when off, gold when on), the small
icon buttons, and the check on a completed digit. The captions of all but
the digits are lettered by the game over these plates."""

import math

from PIL import Image, ImageDraw

import common as C
import widgets

# The lit pencil toggle: a gold plate with dark writing, in every state.
PENCIL_ON = {
    "up":   dict(top=(250, 222, 150, 235), bot=(196, 140, 56, 235), rim=(255, 246, 210, 255),
                 text=(48, 30, 70), shine=0.40),
    "over": dict(top=(255, 236, 176, 240), bot=(218, 162, 74, 240), rim=(255, 255, 236, 255),
                 text=(40, 24, 60), shine=0.46),
    "down": dict(top=(196, 140, 56, 240), bot=(240, 200, 120, 240), rim=(255, 236, 180, 255),
                 text=(48, 30, 70), shine=0.10),
    "off":  dict(top=(150, 136, 110, 170), bot=(110, 96, 76, 170), rim=(170, 160, 140, 140),
                 text=(80, 70, 80), shine=0.15),
}


def pad_digit(w, h, digit, state):
    """One key of the digit pad: the digit large on a plate."""
    return widgets.button(w, h, str(digit), state, px=h * 0.56, radius=16)


def pencil(w, h, state, on):
    """The pencil-mode toggle: a pencil before its caption; gold when the mode is on."""
    style = {state: PENCIL_ON[state]} if on else None
    return labelled(w, h, state, pencil_icon, style)


def erase(w, h, state):
    return labelled(w, h, state, eraser_icon)


# Where the caption of a labelled plate starts: the game letters it from
# there (the captions' table in src/screens/captions.cpp), the icon stands
# just before it.
LABEL_LEFT = 40


def labelled(w, h, state, icon, style=None):
    """A plate with a small icon at its left, before the room of its caption."""
    ss = C.SS
    layer, box, st = widgets.plate(w, h, state, radius=16, style=style)
    cy = (box[1] + box[3]) / 2
    size = 22 * ss
    left = (LABEL_LEFT - 8) * ss - size
    paint_icon(layer, icon, (left, cy - size / 2, left + size, cy + size / 2), st["text"], state)
    return C.down(layer, w, h)


def tool(w, h, label, state, icon):
    """A small square button: its icon above the room of its caption (the
    game letters `label` there)."""
    ss = C.SS
    layer, box, st = widgets.plate(w, h, state, radius=14)
    cx = (box[0] + box[2]) / 2
    size = 26 * ss
    top = box[1] + 8 * ss
    paint_icon(layer, icon, (cx - size / 2, top, cx + size / 2, top + size), st["text"], state)
    return C.down(layer, w, h)


def paint_icon(layer, icon, box, colour, state):
    """The icon's shape, drawn by `icon` into a mask of the layer, filled in `colour`."""
    m = Image.new("L", layer.size, 0)
    icon(ImageDraw.Draw(m), box)
    a = 170 if state != "off" else 60
    layer.alpha_composite(C.shadow_from_mask(m, 2 * C.SS, (0, 0, 0, a), (0, 2 * C.SS)))
    C.fill_masked(layer, m, C.solid(layer.size, tuple(colour) + (255,)))


def arrow_icon(mirror):
    """A curved arrow turning back to the left (undo), or mirrored (redo)."""
    def draw(d, box):
        x0, y0, x1, y1 = box
        s = x1 - x0
        fx = (lambda x: x1 - (x - x0)) if mirror else (lambda x: x)
        lw = max(2, int(s * 0.14))
        # the bow: the upper half of a circle on the right, ending lower right
        cx, cy, r = x0 + s * 0.56, y0 + s * 0.56, s * 0.30
        pts = []
        for i in range(0, 41):
            t = math.pi * (1.0 + i / 40 * 1.25)
            pts.append((fx(cx + r * math.cos(t)), cy + r * math.sin(t)))
        d.line(pts, fill=255, width=lw, joint="curve")
        # the head, pointing down-left at the bow's start
        tip = (fx(x0 + s * 0.10), y0 + s * 0.50)
        d.polygon([tip, (fx(x0 + s * 0.44), y0 + s * 0.48), (fx(x0 + s * 0.20), y0 + s * 0.80)], fill=255)
    return draw


def marks_icon(d, box):
    """Nine little dots in three rows, as the marks stand in a cell."""
    x0, y0, x1, y1 = box
    s = x1 - x0
    d.rounded_rectangle((x0 + s * 0.04, y0 + s * 0.04, x1 - s * 0.04, y1 - s * 0.04), radius=s * 0.16,
                        outline=255, width=max(2, int(s * 0.07)))
    for r in range(3):
        for c in range(3):
            px, py, rr = x0 + s * (0.28 + 0.22 * c), y0 + s * (0.28 + 0.22 * r), s * 0.065
            d.ellipse((px - rr, py - rr, px + rr, py + rr), fill=255)


def hint_icon(d, box):
    """A light bulb."""
    x0, y0, x1, y1 = box
    s = x1 - x0
    cx = x0 + s / 2
    r = s * 0.30
    d.ellipse((cx - r, y0 + s * 0.04, cx + r, y0 + s * 0.04 + 2 * r), fill=255)
    d.polygon([(cx - r * 0.62, y0 + s * 0.52), (cx + r * 0.62, y0 + s * 0.52),
               (cx + s * 0.13, y0 + s * 0.74), (cx - s * 0.13, y0 + s * 0.74)], fill=255)
    d.rounded_rectangle((cx - s * 0.14, y0 + s * 0.77, cx + s * 0.14, y0 + s * 0.85), radius=s * 0.03, fill=255)
    d.rounded_rectangle((cx - s * 0.10, y0 + s * 0.88, cx + s * 0.10, y0 + s * 0.96), radius=s * 0.04, fill=255)


def pause_icon(d, box):
    """Two upright bars."""
    x0, y0, x1, y1 = box
    s = x1 - x0
    for left in (0.22, 0.58):
        d.rounded_rectangle((x0 + s * left, y0 + s * 0.12, x0 + s * (left + 0.20), y0 + s * 0.88),
                            radius=s * 0.05, fill=255)


def pencil_icon(d, box):
    """A pencil lying from lower left to upper right."""
    x0, y0, x1, y1 = box
    s = x1 - x0
    def rot(u, v):  # along the pencil (u) and across it (v), from the tip
        a = -math.pi / 4
        return (x0 + s * 0.12 + (u * math.cos(a) - v * math.sin(a)) * s,
                y1 - s * 0.12 + (u * math.sin(a) + v * math.cos(a)) * s)
    d.polygon([rot(0, 0), rot(0.26, -0.12), rot(0.26, 0.12)], fill=255)
    d.polygon([rot(0.32, -0.12), rot(1.0, -0.12), rot(1.0, 0.12), rot(0.32, 0.12)], fill=255)


def eraser_icon(d, box):
    """An eraser block, tilted, with its worn edge."""
    x0, y0, x1, y1 = box
    s = x1 - x0
    def rot(u, v):
        a = -math.pi / 5
        return (x0 + s * 0.16 + (u * math.cos(a) - v * math.sin(a)) * s,
                y1 - s * 0.26 + (u * math.sin(a) + v * math.cos(a)) * s)
    d.polygon([rot(0, -0.2), rot(0.34, -0.2), rot(0.34, 0.2), rot(0, 0.2)], fill=255)
    d.polygon([rot(0.40, -0.2), rot(0.86, -0.2), rot(0.86, 0.2), rot(0.40, 0.2)], fill=255)
    d.line((x0 + s * 0.06, y1 - s * 0.04, x1 - s * 0.10, y1 - s * 0.04), fill=255, width=max(2, int(s * 0.07)))


TOOLS = {"undo": ("Undo", arrow_icon(False)), "redo": ("Redo", arrow_icon(True)),
         "marks": ("Marks", marks_icon), "hint": ("Hint", hint_icon), "pause": ("Pause", pause_icon)}


def check(w, h):
    """The small check on a pad key whose digit is on the board nine times."""
    ss = C.SS
    layer = C.new_layer(w, h, ss)
    W, H = w * ss, h * ss
    disc = Image.new("L", (W, H), 0)
    ImageDraw.Draw(disc).ellipse((ss, ss, W - ss, H - ss), fill=255)
    layer.alpha_composite(C.shadow_from_mask(disc, ss, (0, 0, 0, 160), (0, ss)))
    C.fill_masked(layer, disc, C.vgradient((W, H), [(0, (140, 220, 150, 255)), (1, (52, 150, 84, 255))]))
    m = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(m)
    d.line([(0.27 * W, 0.52 * H), (0.44 * W, 0.69 * H), (0.74 * W, 0.33 * H)], fill=255,
           width=max(2, int(0.13 * W)), joint="curve")
    C.fill_masked(layer, m, C.solid((W, H), (255, 255, 250, 255)))
    return C.down(layer, w, h)

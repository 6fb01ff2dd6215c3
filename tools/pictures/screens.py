# SPDX-License-Identifier: GPL-3.0-or-later
"""Full-screen backgrounds: a landscape with glass plates, boxes and tracks;
the titles and captions on them are drawn by the game in the player's
language, only the main menu keeps the game's name painted. Coordinates are those the
screens place their elements at."""

import numpy as np
from PIL import Image, ImageDraw

import common as C
import decor
import landscape
import widgets

# Backgrounds are large: their text and plates are drawn on a layer of
# SS = common.BG_SS pixels per logical pixel (2 at 1x), smooth enough.


def base(seed, palette, dim=0.0, **kw):
    SS = C.BG_SS
    img = landscape.landscape(1024, 768, seed, palette, **kw).convert("RGBA")
    big = img.resize((1024 * SS, 768 * SS), Image.BICUBIC)
    if dim:
        big.alpha_composite(Image.new("RGBA", big.size, (10, 8, 24, int(255 * dim))))
    return big


def finish(big):
    return big.resize(C.out_size(1024, 768), Image.LANCZOS).convert("RGB")


def title(big, text, y, px=64, sub=None):
    """The game's name as the main menu's title; the other screens' titles are
    drawn by the game in the player's language (screens/captions)."""
    SS = C.BG_SS
    f = C.font("round", px * SS)
    C.draw_text(big, text, f, (512 * SS, y * SS), C.GOLD + (255,), anchor="mm",
                glow=(10 * SS, (20, 10, 40, 160)), shadow=(3 * SS, (0, 0, 0, 170), (0, 3 * SS)),
                gradient=((255, 248, 222, 255), (240, 184, 92, 255)))
    if sub:
        f2 = C.font("round_regular", 22 * SS)
        C.draw_text(big, sub, f2, (512 * SS, (y + px * 0.75) * SS), (236, 228, 250, 255), anchor="mm",
                    shadow=(2 * SS, (0, 0, 0, 200), (0, SS)))


def glass(big, box, radius=26, alpha=150, rim=110):
    SS = C.BG_SS
    x0, y0, x1, y1 = [v * SS for v in box]
    m = C.rr_mask(big.size, (x0, y0, x1, y1), radius * SS)
    big.alpha_composite(C.shadow_from_mask(m, 8 * SS, (0, 0, 0, 90), (0, 4 * SS)))
    C.fill_masked(big, m, C.vgradient(big.size, [(0, (40, 32, 76, alpha)), (1, (16, 12, 36, alpha))]))
    inner = C.rr_mask(big.size, (x0 + 2 * SS, y0 + 2 * SS, x1 - 2 * SS, y1 - 2 * SS), (radius - 2) * SS)
    ring = Image.fromarray(np.clip(np.asarray(m, float) - np.asarray(inner, float), 0, 255).astype(np.uint8), "L")
    C.fill_masked(big, ring, C.solid(big.size, C.GOLD + (rim,)))


def welcome_band(big):
    """Darker strip at the bottom where the welcome line is written."""
    SS = C.BG_SS
    band = C.vgradient((1024 * SS, 80 * SS), [(0, (8, 6, 20, 0)), (0.35, (8, 6, 20, 140)), (1, (8, 6, 20, 170))])
    big.alpha_composite(band, (0, 688 * SS))


# ---------------------------------------------------------------- Screens


def title_bg():
    SS = C.BG_SS
    big = base(101, 0, horizon=0.66, water=True, trees=True, sun_x=0.5)
    f = C.font("round", 118 * SS)
    C.draw_text(big, "Velmora", f, (512 * SS, 210 * SS), C.GOLD + (255,), anchor="mm",
                glow=(18 * SS, (30, 10, 40, 170)), shadow=(4 * SS, (0, 0, 0, 180), (0, 4 * SS)),
                outline=(int(1.5 * SS), (90, 50, 30, 200)),
                gradient=((255, 250, 228, 255), (238, 170, 80, 255)))
    f2 = C.font("round", 52 * SS)
    C.draw_text(big, "s u d o k u", f2, (512 * SS, 310 * SS), (240, 234, 252, 255), anchor="mm",
                glow=(10 * SS, (20, 10, 40, 160)), shadow=(2 * SS, (0, 0, 0, 180), (0, 2 * SS)))
    return finish(big)


def mainmenu_bg():
    big = base(202, 1, horizon=0.62, water=False, trees=True)
    title(big, "Velmora Sudoku", 84, px=58)
    welcome_band(big)
    return finish(big)


def chooseplayer_bg():
    big = base(303, 5, dim=0.1)
    return finish(big)


def newplayer_bg():
    SS = C.BG_SS
    big = base(404, 7, dim=0.1, water=True)
    x0, x1, y0, y1 = 272, 752, 316, 388
    m = C.rr_mask(big.size, (x0 * SS, y0 * SS, x1 * SS, y1 * SS), 18 * SS)
    big.alpha_composite(C.shadow_from_mask(m, 6 * SS, (0, 0, 0, 120), (0, 3 * SS)))
    C.fill_masked(big, m, C.vgradient(big.size, [(0, (12, 10, 28, 200)), (1, (40, 32, 70, 200))]))
    inner = C.rr_mask(big.size, (x0 * SS + 2 * SS, y0 * SS + 2 * SS, x1 * SS - 2 * SS, y1 * SS - 2 * SS), 16 * SS)
    ring = Image.fromarray(np.clip(np.asarray(m, float) - np.asarray(inner, float), 0, 255).astype(np.uint8), "L")
    C.fill_masked(big, ring, C.solid(big.size, C.GOLD + (200,)))
    return finish(big)


def options_bg():
    SS = C.BG_SS
    big = base(505, 4, dim=0.15)
    glass(big, (110, 238, 914, 640))
    rows = [("Music", 286), ("Sound effects", 369), ("Effects level", 449)]
    for _, y in rows:
        widgets.slider_track(big, 361, y, ss=SS)
    for y in (520, 579):
        widgets.empty_box(big, 361, y, ss=SS)
    return finish(big)


def gold_rule(big, x0, x1, y, alpha=150, thick=1.5):
    """A thin gold line across a panel, under a table's header."""
    SS = C.BG_SS
    d = ImageDraw.Draw(big)
    d.rectangle((x0 * SS, y * SS, x1 * SS, int((y + thick) * SS) - 1), fill=C.GOLD + (alpha,))


def row_stripes(big, x0, x1, y0, row_h, rows, radius=8):
    """Every other row of a table lit faintly, the first one lit."""
    SS = C.BG_SS
    for r in range(0, rows, 2):
        y = y0 + row_h * r
        m = C.rr_mask(big.size, (x0 * SS, y * SS, x1 * SS, (y + row_h) * SS), radius * SS)
        C.fill_masked(big, m, C.solid(big.size, (255, 240, 210, 16)))


# The hall of fame: the title at y 24..96, four tabs (pictures of their own)
# at y 120, the table's panel below them; in it the header at y 190..222,
# the rule, ten rows of 38 from y 238, the text from x 150 to 872. The two
# buttons at y 666 stand on the bare landscape.
HALL_PANEL = (112, 178, 912, 650)
HALL_ROW0, HALL_ROW_H, HALL_ROWS = 238, 38, 10


def highscores_bg():
    big = base(606, 3, dim=0.15)
    glass(big, HALL_PANEL)
    x0, _, x1, _ = HALL_PANEL
    gold_rule(big, x0 + 25, x1 - 25, 229)
    row_stripes(big, x0 + 20, x1 - 20, HALL_ROW0, HALL_ROW_H, HALL_ROWS)
    return finish(big)


# The statistics screen's own evening: lavender, the moon up in the strip
# the panels leave free at the left.
STATS_PALETTE = dict(top=(26, 26, 68), mid=(88, 74, 142), hor=(196, 150, 196), sun=(246, 238, 255),
                     far=(102, 86, 150), near=(22, 18, 46), moon=True)

# The statistics: the table's panel (a header of four difficulties at y
# 118..148, centred at x 425, 575, 725, 875; the rule; seven rows of 30
# from y 160; the streak's line at y 376..404) and the charts' panel (the
# heading at y 430..456, four chart plates at x 80 + 222 i, 200 wide, y
# 462..616, each one's caption at y 620..646).
STATS_TABLE = (60, 108, 964, 412)
STATS_ROW0, STATS_ROW_H, STATS_ROWS = 160, 30, 7
STATS_CHARTS = (60, 424, 964, 652)
STATS_CHART_X, STATS_CHART_STEP, STATS_CHART_W, STATS_CHART_Y = 80, 222, 200, (462, 616)


def chart_plate(big, box, radius=12):
    """A darker plate sunk into a panel, where the game draws a chart."""
    SS = C.BG_SS
    x0, y0, x1, y1 = [v * SS for v in box]
    m = C.rr_mask(big.size, (x0, y0, x1, y1), radius * SS)
    C.fill_masked(big, m, C.vgradient(big.size, [(0, (8, 6, 22, 210)), (1, (30, 24, 56, 190))]))
    # the shade of the upper lip, as in a hollow
    lip = C.rr_mask(big.size, (x0, y0 + 3 * SS, x1, y1 + 3 * SS), radius * SS)
    shade = np.clip(np.asarray(m, float) - np.asarray(lip, float), 0, 255)
    shade = Image.fromarray(shade.astype(np.uint8), "L")
    C.fill_masked(big, C.blur(shade, 2 * SS), C.solid(big.size, (0, 0, 0, 150)))
    inner = C.rr_mask(big.size, (x0 + SS, y0 + SS, x1 - SS, y1 - SS), (radius - 1) * SS)
    ring = Image.fromarray(np.clip(np.asarray(m, float) - np.asarray(inner, float), 0, 255).astype(np.uint8), "L")
    C.fill_masked(big, ring, C.solid(big.size, C.GOLD + (110,)))


def statistics_bg():
    big = base(909, STATS_PALETTE, dim=0.15, sun_x=0.03)
    x0, _, x1, _ = STATS_TABLE
    glass(big, STATS_TABLE)
    gold_rule(big, x0 + 25, x1 - 25, 153)
    row_stripes(big, x0 + 16, x1 - 16, STATS_ROW0, STATS_ROW_H, STATS_ROWS, radius=7)
    # a fainter rule between the rows and the streak's line, fading at its ends
    SS = C.BG_SS
    rx0, rx1 = (x0 + 90) * SS, (x1 - 90) * SS
    t = np.linspace(-1, 1, rx1 - rx0)
    a = (130 * np.clip(1 - t ** 4, 0, 1)).astype(np.uint8)
    rule = np.zeros((SS, rx1 - rx0, 4), np.uint8)
    rule[..., :3] = C.GOLD
    rule[..., 3] = a[None, :]
    big.alpha_composite(Image.fromarray(rule, "RGBA"), (rx0, 372 * SS))
    glass(big, STATS_CHARTS)
    for i in range(4):
        x = STATS_CHART_X + STATS_CHART_STEP * i
        chart_plate(big, (x, STATS_CHART_Y[0], x + STATS_CHART_W, STATS_CHART_Y[1]))
    return finish(big)


HOWTO = [
    ("The goal", [
        "Fill the grid so that every row, every column and every 3 x 3 box",
        "holds each digit from 1 to 9 once. Blue digits are given and stay."]),
    ("Playing", [
        "Click a cell, then a digit on the pad (or type it); 0 erases it.",
        "A digit that clashes with another in its row, column or box turns red.",
        "Ctrl+Z undoes, Clear too; Ctrl+Y redoes. Tab and Return work menus."]),
    ("Pencil marks", [
        "Right-click a cell, press Space or click Pencil: in pencil mode a digit",
        "marks the cell, again it goes; Ctrl+digit marks it in either mode.",
        "Backspace clears the cell's marks; M fills in every possible one."]),
    ("Stars, and a game that waits", [
        "The faster you solve, the more stars: five for six minutes or less.",
        "Each game is kept until solved; New puzzle asks before it is lost.",
        "P pauses it: the clock stops and the board hides until you go on."]),
    ("Stuck? Ask for a hint", [
        "H lights where to look; again, it says why, drawing the candidates it",
        "uses; again shows the move, once more makes it (M keeps those marks).",
        "A wrong digit is named, then taken out. Each hint adds one minute."]),
]

# Line heights of the page: a heading, a line of text, the gap after a section.
HOWTO_HEAD, HOWTO_LINE, HOWTO_GAP = 31, 24, 4


def howtoplay_bg():
    SS = C.BG_SS
    big = base(707, 2, dim=0.2)
    glass(big, (70, 122, 954, 658))
    y = 138
    heads = []
    # The game writes the page; the examples stand beside the English
    # page's headings, as they always have.
    for head, lines in HOWTO:
        heads.append(y)
        y += HOWTO_HEAD + HOWTO_LINE * len(lines) + HOWTO_GAP
    assert y <= 658, "the how-to-play text runs past its glass panel (ends at %d)" % y
    howto_examples(big, heads)
    # the check box; its caption is drawn by the game inside the click area (13, 692, 271 x 54)
    widgets.empty_box(big, 13, 692, ss=SS)
    return finish(big)


def paste2(big, img, x, y):
    """Pastes a finished picture (at the output scale) into a background layer
    at screen position (x, y)."""
    SS = C.BG_SS
    k = SS // C.SCALE
    big.alpha_composite(img.resize((img.width * k, img.height * k), Image.BICUBIC), (x * SS, y * SS))


def howto_examples(big, heads):
    """Small examples beside the rules, made from the board's own pictures."""
    import board
    import decor
    x = 828
    cell = board.grid(666, 666).crop(tuple(v * C.SCALE for v in (10, 10, 80, 80)))  # one cell of the board
    # the goal: a given (blue) and an entered (white) digit
    paste2(big, cell, x - 38, heads[0] + 8)
    paste2(big, board.digit(7, "blue"), x - 38, heads[0] + 8)
    paste2(big, cell, x + 38, heads[0] + 8)
    paste2(big, board.digit(3, "white"), x + 38, heads[0] + 8)
    # playing: the cursor on a cell, and a red clash
    paste2(big, cell, x - 38, heads[1] + 12)
    paste2(big, board.digit(5, "white"), x - 38, heads[1] + 12)
    paste2(big, board.cursor(False), x - 38, heads[1] + 12)
    paste2(big, cell, x + 38, heads[1] + 12)
    paste2(big, board.digit(5, "red"), x + 38, heads[1] + 12)
    # pencil marks in pencil mode, each digit at its place of a 3 x 3 grid
    paste2(big, cell, x, heads[2] + 12)
    for v in (2, 4, 5, 8):
        paste2(big, board.pencil(v), x + 23 * ((v - 1) % 3), heads[2] + 12 + 23 * ((v - 1) // 3))
    paste2(big, board.cursor(True), x, heads[2] + 12)
    # stars
    paste2(big, decor.star_row(108, 24, 5), x - 19, heads[3] + 22)


def moon_phase(big, cx, cy, r, k):
    """Difficulty emblem: the moon waxes from a thin crescent (Easy) to full (Expert)."""
    SS = C.BG_SS
    W, H = big.size
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
    # only the emblem's square is computed
    x0, x1 = int((cx - r - 34) * SS), int((cx + r + 34) * SS)
    y0, y1 = int((cy - r - 34) * SS), int((cy + r + 34) * SS)
    X = (xx[y0:y1, x0:x1] / SS - cx) / r
    Y = (yy[y0:y1, x0:x1] / SS - cy) / r
    d = np.sqrt(X * X + Y * Y)
    disc = np.clip((1 - d) * r * SS / 1.5, 0, 1)
    # terminator: an ellipse whose x-radius sweeps from the right edge to the left
    lit_frac = [0.22, 0.5, 0.78, 1.0][k]
    e = 1 - 2 * lit_frac            # +1 new moon .. -1 full
    term = np.sqrt(np.clip(1 - Y * Y, 0, 1)) * e
    lit = np.clip((X - term) * r * SS / 1.5, 0, 1) * disc
    glow = np.exp(-np.maximum(d - 1, 0) / 0.18) * (0.35 + 0.4 * lit_frac) * (d > 0.98)
    region = np.asarray(big, np.float32)[y0:y1, x0:x1].copy()
    gold_top = np.array([255, 244, 206], np.float32)
    gold_bot = np.array([226, 160, 70], np.float32)
    t = np.clip((Y + 1) / 2, 0, 1)[..., None]
    gold = gold_top * (1 - t) + gold_bot * t
    dark = np.array([44, 38, 80], np.float32)
    body = dark * (1 - lit[..., None]) + gold * lit[..., None]
    a = disc[..., None]
    region[..., :3] = region[..., :3] * (1 - a) + body * a
    region[..., :3] = np.minimum(255, region[..., :3] + glow[..., None] * np.array([255, 200, 120]) * 0.6)
    from PIL import Image as _I
    big.paste(_I.fromarray(np.clip(region, 0, 255).astype(np.uint8), "RGBA"), (x0, y0))


def difficulty_tile(big, k):
    x, y = 185 + 165 * k, 161
    glass(big, (x + 4, y + 4, x + 156, y + 141), radius=20, alpha=170, rim=170)
    moon_phase(big, x + 80, y + 58, 34, k)


def choosedifficulty_bg():
    big = base(808, 6, dim=0.1, sun_x=0.86)
    for k in range(4):
        difficulty_tile(big, k)
    glass(big, (212, 420, 812, 600), alpha=120, rim=80)
    return finish(big)


def play_bg(n):
    """Play backgrounds: one landscape per picture number, 1024 x 768, the
    whole screen. The horizon stands where it stood on the 720-row pictures
    placed 24 rows down."""
    r = np.random.RandomState(1000 + n)
    horizon = (r.uniform(0.55, 0.68) * 720 + 24) / 768
    img = landscape.landscape(1024, 768, 1000 + n, n % len(landscape.PALETTES), horizon=horizon)
    return img


MENU = {
    ".i/menu/title_bg.jpg": title_bg,
    ".i/menu/mainmenu_bg.jpg": mainmenu_bg,
    ".i/menu/chooseplayer_bg.jpg": chooseplayer_bg,
    ".i/menu/newplayer_bg.jpg": newplayer_bg,
    ".i/menu/options_bg.jpg": options_bg,
    ".i/menu/highscores_bg.jpg": highscores_bg,
    ".i/menu/howtoplay_bg.jpg": howtoplay_bg,
    ".i/menu/statistics_bg.jpg": statistics_bg,
    ".i/game/choosedifficulty_bg.jpg": choosedifficulty_bg,
}

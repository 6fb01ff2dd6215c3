#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Review pages for the installed pictures (not installed themselves).

    /usr/bin/python3 tools/pictures/review.py [--out build/pictures]

Writes contact_sheet.png (every picture of the manifest on one page, with its
path and size) and mockup_*.png: the screens composed from the installed
pictures at the positions the screens use, text drawn with the menu glyphs as
the game lays it out, glows and particles blended additively.
"""

import argparse
import io
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as C  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RES = os.path.join(REPO, "resources")

_cache = {}


def load(rel):
    """Decodes an installed picture the way the game does: skip 8 bytes."""
    if rel not in _cache:
        with open(os.path.join(RES, rel), "rb") as f:
            data = f.read()
        _cache[rel] = Image.open(io.BytesIO(data[8:])).convert("RGBA")
    return _cache[rel]


# ---------------------------------------------------------------- Compositing


class Screen:
    def __init__(self, w=1024, h=768):
        self.px = np.zeros((h, w, 3), float)

    def alpha(self, rel_or_img, x, y, opacity=255):
        img = load(rel_or_img) if isinstance(rel_or_img, str) else rel_or_img
        a = np.asarray(img, float)
        self._blend(a, x, y, lambda d, s, t: s * t + d * (1 - t), opacity)

    def additive(self, rel_or_img, x, y, opacity=255, scale=1.0):
        img = load(rel_or_img) if isinstance(rel_or_img, str) else rel_or_img
        if scale != 1.0:
            img = img.resize((max(1, int(img.width * scale)), max(1, int(img.height * scale))), Image.BILINEAR)
        a = np.asarray(img, float)
        self._blend(a, x, y, lambda d, s, t: np.minimum(255, d + s * t), opacity)

    def rect(self, x, y, w, h, rgb, opacity):
        t = opacity / 255.0
        self.px[y:y + h, x:x + w] = self.px[y:y + h, x:x + w] * (1 - t) + np.asarray(rgb, float) * t

    def _blend(self, a, x, y, f, opacity):
        H, W = self.px.shape[:2]
        h, w = a.shape[:2]
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(W, x + w), min(H, y + h)
        if x1 <= x0 or y1 <= y0:
            return
        s = a[y0 - y:y1 - y, x0 - x:x1 - x]
        t = s[..., 3:4] / 255.0 * (opacity / 255.0)
        d = self.px[y0:y1, x0:x1]
        self.px[y0:y1, x0:x1] = f(d, s[..., :3], t)

    def image(self):
        return Image.fromarray(np.clip(self.px, 0, 255).astype(np.uint8), "RGB")


GLYPH_FILES = {",": "comma", "!": "exclamationmark", ".": "period", "-": "hyphen",
               "?": "questionmark", ":": "colon", "%": "percent"}


def glyph_img(ch):
    c = ch.lower()
    name = GLYPH_FILES.get(c, c)
    if not (c.isalnum() or c in GLYPH_FILES):
        return None
    if ch.isupper():
        name = "cap_" + name
    return load(".i/menu/glyphs/menu_%s.png" % name)


def text(scr, s, x, y, align=0, spacing=-6):
    """TextSprite layout: advance = width + spacing; space = width of 'i' + spacing."""
    space = glyph_img("i").width + spacing
    adv = [space if ch.isspace() else (glyph_img(ch).width + spacing if glyph_img(ch) else 0) for ch in s]
    if align == 2:
        pen = x - int(sum(adv) / 2)
    elif align == 1:
        pen = x - sum(adv)
    else:
        pen = x
    for ch, a in zip(s, adv):
        g = None if ch.isspace() else glyph_img(ch)
        if g is not None:
            scr.alpha(g, pen, y)
        pen += a
    return pen


# Stand-ins for the words the game letters at run time in the player's
# language (titles, captions, headers), drawn here only to judge a layout:
# the installed pictures carry none of them.
LOOKS = {
    "title": dict(px=64, fill=C.GOLD, gradient=((255, 248, 222, 255), (240, 184, 92, 255)), outline=None,
                  shadow=(3, (0, 0, 0, 170), (0, 3))),
    "plate": dict(px=38, fill=C.GOLD, outline=(1, (34, 22, 44, 200)), shadow=(2, (0, 0, 0, 170), (0, 2))),
    "plate_over": dict(px=38, fill=(255, 242, 210), outline=(1, (34, 22, 44, 200)),
                       shadow=(2, (0, 0, 0, 170), (0, 2))),
    "gold": dict(px=22, fill=C.GOLD, outline=None, shadow=(2, (0, 0, 0, 190), (0, 1))),
    "label": dict(px=22, fill=(240, 234, 250), outline=None, shadow=(2, (0, 0, 0, 200), (0, 1))),
    "soft": dict(px=19, fill=(206, 196, 226), outline=None, shadow=(2, (0, 0, 0, 200), (0, 1))),
}


def words(scr, s, x, y, look="plate", px=None, align="m", font="round"):
    """Placeholder words, their middle at height y; align l, m or r on x."""
    st = LOOKS[look]
    layer = Image.new("RGBA", (1024, 768), (0, 0, 0, 0))
    f = C.font(font, px or st["px"])
    C.draw_text(layer, s, f, (x, y), tuple(st["fill"]) + (255,), anchor=align + "m", shadow=st["shadow"],
                outline=st["outline"], gradient=st.get("gradient"))
    scr.alpha(layer, 0, 0)


# ---------------------------------------------------------------- Mock-ups


def button(scr, base, x, y, state="up", glow=None, glow_opacity=255):
    scr.alpha("%s_%s.png" % (base, state), x, y)
    if glow and state in ("over", "down"):
        scr.additive(glow, x, y, glow_opacity)


def sparkles(scr, rect, n, seed, index=2):
    r = np.random.RandomState(seed)
    x, y, w, h = rect
    for _ in range(n):
        px = x + w / 2 + r.uniform(-1, 1) * 150
        py = y + h / 2 + r.uniform(-1, 1) * 12
        img = load(".i/game/particles/p%d.png" % index)
        scr.additive(img, int(px - img.width / 2), int(py - img.height / 2), int(r.uniform(60, 255)))


def mock_splash():
    scr = Screen()
    scr.alpha(".i/menu/splashlogo.png", 312, 184)
    return scr


def mock_title(loading=False):
    scr = Screen()
    scr.alpha(".i/menu/title_bg.jpg", 0, 0)
    if loading:
        scr.alpha(".i/menu/loading.png", 313, 651)
    else:
        scr.alpha(".i/menu/clicktobegin.png", 313, 651, 200)
        scr.alpha(".i/menu/cursor_normal.png", 512, 384)
    return scr


MAIN_MENU = [("play", "Play"), ("options", "Options"), ("highscores", "High scores"),
             ("statistics", "Statistics"), ("help", "Help"), ("quit", "Quit")]
MAIN_MENU_Y, MAIN_MENU_STEP = 148, 84


def main_menu_buttons(scr, hover=None, down=None):
    for i, (name, caption) in enumerate(MAIN_MENU):
        y = MAIN_MENU_Y + MAIN_MENU_STEP * i
        st = "over" if name == hover else "down" if name == down else "up"
        if st == "over":
            sparkles(scr, (313, y, 398, 84), 14, y)
        button(scr, ".i/menu/" + name, 313, y, st, ".i/menu/menu_glow_short.png")
        # the face is y + 6 .. y + 76; the pressed plate sits 2 lower
        words(scr, caption, 512, y + 41 + (2 if st == "down" else 0), "plate_over" if st == "over" else "plate",
              px=34)


def mock_mainmenu(hover="statistics", dialog=False):
    scr = Screen()
    scr.alpha(".i/menu/mainmenu_bg.jpg", 0, 0)
    if not dialog:
        main_menu_buttons(scr, hover=hover)
        text(scr, "Welcome, Ann! If this is not you, click here.", 512, 713, align=2)
        scr.alpha(".i/menu/cursor_normal.png", 640, 452)
    else:
        main_menu_buttons(scr)
        scr.rect(0, 0, 1024, 768, (0, 0, 0), 51)
        scr.alpha(".i/menu/popup_quit_bg.png", 120, 162)
        button(scr, ".i/menu/popup_quit", 202, 466, "over", ".i/menu/popup_glow.png")
        button(scr, ".i/menu/popup_cancel", 523, 466, "up")
        scr.alpha(".i/menu/cursor_normal.png", 330, 500)
    return scr


def mock_mainmenu_changeplayer():
    scr = Screen()
    scr.alpha(".i/menu/mainmenu_bg.jpg", 0, 0)
    main_menu_buttons(scr, down="play")
    scr.alpha(".i/menu/changeplayer_over.png", 0, 688)
    text(scr, "Welcome, Ann! If this is not you, click here.", 512, 713, align=2)
    scr.alpha(".i/menu/cursor_click.png", 700, 725)
    return scr


def mock_chooseplayer(dialog=None):
    scr = Screen()
    scr.alpha(".i/menu/chooseplayer_bg.jpg", 0, 0)
    button(scr, ".i/menu/mainmenu", 313, 670, "up")
    names = ["ann", "empty", "bartholomew", "empty", "empty"]
    for i, n in enumerate(names):
        y = 163 + 101 * i
        scr.alpha(".i/menu/player_up.png", 41, y)
        if i == 2:
            scr.additive(".i/menu/player_over.png", 41, y)
        if n == "empty":
            button(scr, ".i/menu/create", 826, y, "over" if i == 3 else "up", ".i/menu/createdelete_glow.png")
        else:
            button(scr, ".i/menu/delete", 826, y, "off" if i == 0 else "up")
        text(scr, n, 129, y + 28)
    scr.alpha(".i/menu/checkbox.png", 64, 186)
    if dialog == "delete":
        scr.rect(0, 0, 1024, 768, (0, 0, 0), 51)
        scr.alpha(".i/menu/popup_deleteplayer_bg.png", 120, 162)
        button(scr, ".i/menu/popup_delete", 202, 466, "up")
        button(scr, ".i/menu/popup_cancel", 523, 466, "down", ".i/menu/popup_glow.png")
    elif dialog == "name":
        scr.rect(0, 0, 1024, 768, (0, 0, 0), 51)
        scr.alpha(".i/menu/popup_typename_bg.png", 120, 162)
        end = text(scr, "quentin", 512, 334, align=2)
        scr.alpha(".i/menu/cursor.png", end, 322)
        button(scr, ".i/menu/popup_enter", 362, 466, "up")
    scr.alpha(".i/menu/cursor_normal.png", 880, 480)
    return scr


def mock_newplayer():
    scr = Screen()
    scr.alpha(".i/menu/newplayer_bg.jpg", 0, 0)
    end = text(scr, "ann", 512, 334, align=2)
    scr.alpha(".i/menu/cursor.png", end, 322)
    button(scr, ".i/menu/continue", 313, 660, "up")
    return scr


def mock_newplayer_empty():
    scr = Screen()
    scr.alpha(".i/menu/newplayer_bg.jpg", 0, 0)
    scr.alpha(".i/menu/cursor.png", 512, 322)
    button(scr, ".i/menu/continue", 313, 660, "off")
    return scr


def mock_options():
    scr = Screen()
    scr.alpha(".i/menu/options_bg.jpg", 0, 0)
    scr.alpha(".i/menu/checkbox.png", 361, 520)
    for y, v in ((286, 0.8), (369, 0.55), (449, 1.0)):
        scr.alpha(".i/menu/slider.png", int(361 + 279 * v), y)
    button(scr, ".i/menu/mainmenu", 313, 670, "over", ".i/menu/menu_glow.png")
    return scr


DIFFICULTIES = ["Easy", "Medium", "Difficult", "Expert"]
TAB_X, TAB_Y = (112, 315, 518, 721), 120


def bottom_buttons(scr, right, right_caption, hover=None):
    """The two buttons under the hall of fame and the statistics."""
    for x, base, caption in ((99, ".i/menu/mainmenu", "Main menu"), (527, right, right_caption)):
        st = "over" if base == hover else "up"
        button(scr, base, x, 666, st, ".i/menu/menu_glow.png")
        words(scr, caption, x + 199, 714, "plate_over" if st == "over" else "plate")


def mock_highscores(chosen=1, hover=2):
    scr = Screen()
    scr.alpha(".i/menu/highscores_bg.jpg", 0, 0)
    words(scr, "Hall of fame", 512, 60, "title")
    for i, (x, d) in enumerate(zip(TAB_X, DIFFICULTIES)):
        st = "on" if i == chosen else "over" if i == hover else "up"
        scr.alpha(".i/menu/tab_%s.png" % st, x, TAB_Y)
        # the face is x + 4 .. x + 186, y + 4 .. y + 44
        words(scr, d, x + 95, TAB_Y + 24, "plate_over" if st in ("on", "over") else "plate", px=24)
    words(scr, "Name", 150, 206, "gold", align="l")
    words(scr, "Time", 520, 206, "gold", align="l")
    words(scr, "Date", 872, 206, "gold", align="r")
    rows = [("Ann", "00:05:03", "2025-03-14"), ("Quentin", "00:07:41", "2025-03-02"),
            ("Bartholomew", "00:09:12", "2025-02-27"), ("Ada", "00:09:58", "2025-02-20"),
            ("Quorvane!", "00:10:00", "2025-01-31"), ("Ann", "00:11:26", "2025-01-30"),
            ("Maximilian", "00:12:05", "2025-01-12"), ("Ada", "00:14:40", "2024-12-24"),
            ("Quentin", "00:17:09", "2024-12-03"), ("Zoe", "00:21:33", "2024-11-18")]
    for r, (n, t, d) in enumerate(rows):
        y = 238 + 38 * r + 1
        text(scr, n, 150, y)
        text(scr, t, 520, y)
        text(scr, d, 872, y, align=1)
    bottom_buttons(scr, ".i/menu/tostatistics", "Statistics")
    scr.alpha(".i/menu/cursor_normal.png", 640, 150)
    return scr


STAT_ROWS = [("Games started", ["24", "17", "9", "3"]),
             ("Games solved", ["22", "14", "6", "1"]),
             ("Solved without a hint", ["19", "10", "3", "0"]),
             ("Best time", ["03:12", "06:48", "11:05", "24:37"]),
             ("Average time", ["05:40", "09:21", "16:02", "24:37"]),
             ("Hints asked", ["4", "11", "17", "9"]),
             ("Time played", ["2 h 05", "2 h 19", "1 h 46", "0 h 52"])]
# a few solving times per difficulty, in minutes, for the charts' bars
CHART_BARS = [[6, 5, 4, 5.5, 4.2, 3.5, 3.8, 3.2], [11, 9.5, 10, 8, 7.2, 8.4, 6.8],
              [18, 16, 13.5, 15, 11], [24.6]]


def gold_bar(scr, x, y0, y1, w):
    """A bar of a chart as the game might draw it: gold, lighter at the top."""
    h = y1 - y0
    if h <= 0:
        return
    t = np.linspace(0, 1, h)[:, None, None]
    top, bot = np.array([255, 236, 176], float), np.array([214, 150, 62], float)
    col = top * (1 - t) + bot * t
    scr.px[y0:y1, x:x + w] = np.broadcast_to(col, (h, w, 3))


def mock_statistics(hover=None):
    scr = Screen()
    scr.alpha(".i/menu/statistics_bg.jpg", 0, 0)
    words(scr, "Statistics", 512, 60, "title")
    cols = (425, 575, 725, 875)
    for x, d in zip(cols, DIFFICULTIES):
        words(scr, d, x, 133, "gold")
    for r, (label, figures) in enumerate(STAT_ROWS):
        y = 160 + 30 * r + 15
        words(scr, label, 90, y, "label", px=20, align="l")
        for x, f in zip(cols, figures):
            words(scr, f, x, y, "label", px=20)
    words(scr, "Days in a row with a puzzle solved: 4 now, 11 at best", 512, 390, "soft")
    words(scr, "Your solving times, the latest on the right", 512, 443, "gold")
    for i, (d, bars) in enumerate(zip(DIFFICULTIES, CHART_BARS)):
        x0 = 80 + 222 * i
        base_y, top_y = 604, 476
        most = 26.0
        n = 10
        slot = (200 - 24) // n
        for k, v in enumerate(bars):
            bx = x0 + 12 + slot * (n - len(bars) + k)
            gold_bar(scr, bx + 2, int(base_y - (base_y - top_y) * v / most), base_y, slot - 4)
        words(scr, d, x0 + 100, 633, "soft", px=20)
    bottom_buttons(scr, ".i/menu/tohalloffame", "Hall of fame", hover=hover)
    scr.alpha(".i/menu/cursor_normal.png", 870, 740)
    return scr


def mock_howtoplay(cont=True):
    scr = Screen()
    scr.alpha(".i/menu/howtoplay_bg.jpg", 0, 0)
    button(scr, ".i/menu/continue" if cont else ".i/menu/mainmenu", 313, 670, "up")
    scr.alpha(".i/menu/checkbox.png", 13, 692)
    return scr


def mock_choosedifficulty():
    scr = Screen()
    scr.alpha(".i/game/choosedifficulty_bg.jpg", 0, 0)
    button(scr, ".i/menu/continue", 313, 670, "up")
    scr.alpha(".i/game/choosegame_glow.png", 185 + 165 * 2, 161)
    for k, r in enumerate((5, 3, 0, 1)):
        if r:
            scr.alpha(".i/game/star_rank%d.png" % (r - 1), (211, 375, 540, 705)[k], 311)
    scr.alpha(".i/menu/checkbox.png", 246 + 165 * 1, 334)
    scr.alpha(".i/menu/cursor_normal.png", 600, 240)
    return scr


PUZZLE = [
    "53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1",
    "7...2...6", ".6....28.", "...419..5", "....8..79"]


def mock_play(won=None):
    scr = Screen()
    scr.alpha(".i/game/bg/bg7.jpg", 0, 0)
    scr.alpha(".i/game/time_diff_bg.png", 696, 568)
    state = "off" if won else "up"
    for i, name in enumerate(["newpuzzle", "clear", "undo", "changedifficulty", "mainmenu"]):
        st = state
        if not won and name == "clear":
            st = "over"
        if not won and name == "mainmenu":
            st = "down"
        scr.alpha(".i/game/%s_%s.png" % (name, st), 696, 58 + 102 * i)
    scr.alpha(".i/game/grid.png", 19, 50)
    entered = {(2, 0): 4, (2, 1): 2, (3, 2): 3, (1, 3): 5, (1, 4): 2, (4, 0): 6, (0, 2): 1}
    for r in range(9):
        for c in range(9):
            x, y = 29 + 72 * c, 60 + 72 * r
            ch = PUZZLE[r][c]
            if ch != ".":
                col = "red" if (r, c) == (4, 0) else "blue"
                scr.alpha(".i/game/numbers/%d_%s.png" % (int(ch) - 1, col), x, y)
            elif (r, c) in entered:
                col = "red" if (r, c) == (2, 0) else "white"
                scr.alpha(".i/game/numbers/%d_%s.png" % (entered[(r, c)] - 1, col), x, y)
    marks = {(1, 1): [1, 4, 7], (1, 2): [2, 4, 7, 8, 9], (6, 4): [1, 2, 3, 4, 5, 6, 7, 8, 9]}
    for (r, c), ms in marks.items():
        for v in ms:
            scr.alpha(".i/game/numbers/%d_pencil.png" % (v - 1), 29 + 72 * c + 23 * ((v - 1) % 3),
                      60 + 72 * r + 23 * ((v - 1) // 3))
    scr.alpha(".i/game/cell_cursor.png", 29 + 72 * 5, 60 + 72 * 1)
    scr.alpha(".i/game/cell_pencilcursor.png", 29 + 72 * 4, 60 + 72 * 6)
    # a flash of particles on the digit just entered
    rr = np.random.RandomState(3)
    cx, cy = 64 + 72 * 5, 95 + 72 * 1
    for _ in range(8):
        a = rr.uniform(0, 2 * math.pi)
        d = rr.uniform(10, 90)
        p = load(".i/game/particles/p%d.png" % (1 if rr.uniform() < 0.5 else 3))
        scr.additive(p, int(cx + d * math.cos(a) - 16), int(cy + d * math.sin(a) * 0.75 - 16), int(rr.uniform(80, 255)))
    text(scr, "Medium", 844, 668, align=2)
    text(scr, "12:34", 848, 604, align=2)
    if won:
        scr.rect(0, 0, 1024, 768, (0, 0, 0), 51)
        scr.alpha(".i/game/congrats.png", 302, 146)
        scr.alpha(".i/game/congrats_newrank.png", 197, 209)
        scr.alpha(".i/game/congrats_stars3.png", 345, 258)
        rb = np.random.RandomState(5)
        for i in range(30):
            s, k = rb.randint(6), rb.randint(2)
            scr.alpha(".i/game/bf/b%d_%d.png" % (s, k), int(rb.uniform(0, 980)), int(rb.uniform(0, 720)))
        scr.alpha(".i/game/congrats_halloffame.png", 118, 331)
        scr.alpha(".i/game/congrats2.png", 312, 429)
        for i in range(12):
            p = load(".i/game/particles/p%d.png" % (1 if i % 2 else 3))
            scr.additive(p, int(rb.uniform(302, 722)), int(rb.uniform(146, 206)), 220)
    return scr


MOCKUPS = {
    "splash": mock_splash,
    "title_loading": lambda: mock_title(True),
    "title": mock_title,
    "mainmenu": mock_mainmenu,
    "mainmenu_quit": lambda: mock_mainmenu(dialog=True),
    "mainmenu_changeplayer": mock_mainmenu_changeplayer,
    "chooseplayer": mock_chooseplayer,
    "chooseplayer_delete": lambda: mock_chooseplayer("delete"),
    "chooseplayer_name": lambda: mock_chooseplayer("name"),
    "newplayer": mock_newplayer,
    "newplayer_empty": mock_newplayer_empty,
    "options": mock_options,
    "highscores": mock_highscores,
    "statistics": lambda: mock_statistics(hover=".i/menu/tohalloffame"),
    "howtoplay": mock_howtoplay,
    "choosedifficulty": mock_choosedifficulty,
    "play": mock_play,
    "play_won": lambda: mock_play(won=True),
}


# ---------------------------------------------------------------- Contact sheet


def checker(w, h, s=8):
    yy, xx = np.mgrid[0:h, 0:w]
    v = np.where(((xx // s) + (yy // s)) % 2 == 0, 70, 90)
    return Image.fromarray(np.dstack([v, v, v + 10]).astype(np.uint8), "RGB")


def contact_sheet(entries):
    cell_w, cell_h, thumb = 200, 172, 150
    cols = 10
    rows = (len(entries) + cols - 1) // cols
    sheet = Image.new("RGB", (cols * cell_w, rows * cell_h + 40), (24, 22, 34))
    d = ImageDraw.Draw(sheet)
    fnt = ImageFont.truetype(C.FONTS["sans"], 11)
    d.text((10, 10), "Velmora Sudoku pictures: %d files (checker = transparent)" % len(entries), font=fnt,
           fill=(240, 230, 210))
    for i, (rel, w, h) in enumerate(entries):
        img = load(rel)
        cx, cy = (i % cols) * cell_w, (i // cols) * cell_h + 40
        k = min(thumb / img.width, thumb / img.height, 3.0 if img.width <= 48 else 1.0)
        tw, th = max(1, int(img.width * k)), max(1, int(img.height * k))
        t = img.resize((tw, th), Image.LANCZOS if k < 1 else Image.NEAREST)
        bg = checker(tw, th).convert("RGBA")
        bg.alpha_composite(t)
        sheet.paste(bg.convert("RGB"), (cx + (cell_w - tw) // 2, cy + 4 + (thumb - th) // 2))
        d.text((cx + 4, cy + thumb + 6), rel.replace(".i/", "")[-34:], font=fnt, fill=(220, 214, 200))
        d.text((cx + cell_w - 60, cy + 2), "%dx%d" % img.size, font=fnt, fill=(170, 170, 190))
    return sheet


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(REPO, "build", "pictures"))
    ap.add_argument("--only", default="")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    _, entries = C.read_manifest()
    if not a.only:
        contact_sheet(entries).save(os.path.join(a.out, "contact_sheet.png"))
        print(os.path.join(a.out, "contact_sheet.png"))
    for name, f in MOCKUPS.items():
        if a.only and a.only not in name:
            continue
        p = os.path.join(a.out, "mockup_%s.png" % name)
        f().image().save(p)
        print(p)


if __name__ == "__main__":
    main()

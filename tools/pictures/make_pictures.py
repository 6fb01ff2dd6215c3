#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Regenerates every picture listed in manifest.txt into resources/.

    /usr/bin/python3 tools/pictures/make_pictures.py [--out DIR] [--only SUBSTRING]
                                                     [--scale 1|2] [-j N]

Each picture is painted by the function that `painter` picks for its path,
checked against the manifest size and written as the 8-byte prefix followed by
the PNG or JPEG stream. Every picture is painted twice from the same drawing:
at its manifest size into .i/ and at twice the width and height into .i2x/
(--scale makes only one of the two). The output is deterministic.
"""

import argparse
import multiprocessing
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import board  # noqa: E402
import common as C  # noqa: E402
import controls  # noqa: E402
import decor  # noqa: E402
import screens  # noqa: E402
import widgets  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Labels of the pictures that carry their caption.
MENU_BUTTONS = {"play": "Play", "options": "Options", "highscores": "High scores", "help": "Help",
                "quit": "Quit", "mainmenu": "Main menu", "continue": "Continue", "backtogame": "Back to game",
                "statistics": "Statistics", "tostatistics": "Statistics", "tohalloffame": "Hall of fame"}
GAME_BUTTONS = {"newpuzzle": "New puzzle", "clear": "Clear",
                "changedifficulty": "Change difficulty", "mainmenu": "Main menu"}
POPUP_BUTTONS = {"quit": "Quit", "cancel": "Cancel", "delete": "Delete", "enter": "Enter",
                 "newpuzzle": "New puzzle"}
SMALL_BUTTONS = {"create": "Create", "delete": "Delete"}
# The main menu's six stacked buttons are this high, their ends rounded
# in proportion (the other menu buttons are 96 high, rounded by 28).
SHORT_MENU_HEIGHT, SHORT_MENU_RADIUS = 84, 24


def heading_rule(layer, cx, y, ss):
    """A thin gold rule with a small diamond in its middle, under a heading."""
    from PIL import ImageDraw
    d = ImageDraw.Draw(layer)
    d.line((cx - 150 * ss, y, cx - 12 * ss, y), fill=C.GOLD + (150,), width=ss)
    d.line((cx + 12 * ss, y, cx + 150 * ss, y), fill=C.GOLD + (150,), width=ss)
    d.polygon([(cx, y - 6 * ss), (cx + 6 * ss, y), (cx, y + 6 * ss), (cx - 6 * ss, y)], fill=C.GOLD + (220,))


def already_open_window(w, h):
    """The whole window of a second copy of the game: the dialog plate on the
    night sky of the game's backgrounds, opaque to its corners, with the rule
    under its heading (the game writes the words)."""
    ss = C.SS
    W, H = w * ss, h * ss
    sky = C.vgradient((W, H), [(0, (34, 28, 66, 255)), (1, (12, 10, 28, 255))])
    layer, box, st = widgets.panel(w, h, ss=ss, alpha=255)
    sky.alpha_composite(layer)
    layer = sky
    heading_rule(layer, W / 2, 100 * ss, ss)
    return C.down(layer, w, h)


def popup_panel(kind, w, h):
    """A dialog's plate with the rule under its heading; the heading and the
    line are drawn by the game in the player's language."""
    ss = C.SS
    if kind == "alreadyopen":
        return already_open_window(w, h)
    # Opaque, so that nothing of the screen behind shows through the dialog.
    layer, box, st = widgets.panel(w, h, ss=ss, alpha=255)
    cx = w * ss / 2
    heading_rule(layer, cx, 112 * ss, ss)
    if kind == "typename":
        # the name field: text drawn by the game at y 334 on screen = 172 in the panel
        x0, x1, y0, y1 = 152, 632, 154, 222
        m = C.rr_mask(layer.size, (x0 * ss, y0 * ss, x1 * ss, y1 * ss), 16 * ss)
        C.fill_masked(layer, m, C.vgradient(layer.size, [(0, (10, 8, 26, 220)), (1, (36, 30, 64, 220))]))
        inner = C.rr_mask(layer.size, ((x0 + 2) * ss, (y0 + 2) * ss, (x1 - 2) * ss, (y1 - 2) * ss), 14 * ss)
        import numpy as np
        from PIL import Image
        ring = Image.fromarray(np.clip(np.asarray(m, float) - np.asarray(inner, float), 0, 255)
                               .astype(np.uint8), "L")
        C.fill_masked(layer, ring, C.solid(layer.size, C.GOLD + (180,)))
    return C.down(layer, w, h)


def painter(path, w, h):
    """Returns a function painting the picture at path (w may be None for glyphs)."""
    name = os.path.basename(path)
    stem = name.rsplit(".", 1)[0]
    if path in screens.MENU:
        return screens.MENU[path]
    m = re.match(r"\.i/game/bg/bg(\d+)\.jpg$", path)
    if m:
        return lambda: screens.play_bg(int(m.group(1)))
    m = re.match(r"\.i/menu/glyphs/menu_(\w+)\.png$", path)
    if m:
        return lambda: decor.glyph(decor.glyph_char(m.group(1)))
    m = re.match(r"\.i/game/numbers/(\d)_(white|blue|red|pencil)\.png$", path)
    if m:
        n, col = int(m.group(1)) + 1, m.group(2)
        return (lambda: board.pencil(n)) if col == "pencil" else (lambda: board.digit(n, col))
    m = re.match(r"\.i/game/numbers/(\d)_hint\.png$", path)
    if m:
        return lambda: board.hint_digit(int(m.group(1)) + 1)
    m = re.match(r"\.i/game/light_(area|same|proof|target|wrong)\.png$", path)
    if m:
        return lambda: board.cell_light(m.group(1), w, h)
    m = re.match(r"\.i/game/light_(mark_same|mark_removed)\.png$", path)
    if m:
        return lambda: board.mark_light(m.group(1), w, h)
    m = re.match(r"\.i/game/particles/p(\d+)\.png$", path)
    if m:
        return lambda: decor.particle(int(m.group(1)), w, h)
    m = re.match(r"\.i/game/bf/b(\d)_(\d)\.png$", path)
    if m:
        return lambda: decor.butterfly(int(m.group(1)), int(m.group(2)), w, h)
    m = re.match(r"\.i/game/star_rank(\d)\.png$", path)
    if m:
        return lambda: decor.star_row(w, h, int(m.group(1)) + 1)
    m = re.match(r"\.i/game/congrats_stars(\d)\.png$", path)
    if m:
        return lambda: decor.star_row(w, h, int(m.group(1)) + 1, gap_frac=0.8, cushion=True)
    m = re.match(r"\.i/menu/popup_(\w+)_bg\.png$", path)
    if m:
        return lambda: popup_panel(m.group(1), w, h)
    m = re.match(r"\.i/menu/popup_(\w+)_(up|over|down|off)\.png$", path)
    if m:
        return lambda: widgets.button(w, h, POPUP_BUTTONS[m.group(1)], m.group(2), px=34)
    m = re.match(r"\.i/menu/tab_(up|over|down|on)\.png$", path)
    if m:
        return lambda: widgets.tab(w, h, m.group(1))
    m = re.match(r"\.i/menu/(\w+)_(up|over|down|off)\.png$", path)
    if m and m.group(1) in MENU_BUTTONS:
        radius = SHORT_MENU_RADIUS if h == SHORT_MENU_HEIGHT else None
        return lambda: widgets.button(w, h, MENU_BUTTONS[m.group(1)], m.group(2), px=38, radius=radius)
    if m and m.group(1) in SMALL_BUTTONS:
        return lambda: widgets.button(w, h, SMALL_BUTTONS[m.group(1)], m.group(2), px=28, radius=22)
    m = re.match(r"\.i/game/pad(\d)_(up|over|down|off)\.png$", path)
    if m:
        return lambda: controls.pad_digit(w, h, int(m.group(1)), m.group(2))
    m = re.match(r"\.i/game/pencil(_on)?_(up|over|down|off)\.png$", path)
    if m:
        return lambda: controls.pencil(w, h, m.group(2), bool(m.group(1)))
    m = re.match(r"\.i/game/(\w+)_(up|over|down|off)\.png$", path)
    if m and m.group(1) == "erase":
        return lambda: controls.erase(w, h, m.group(2))
    if m and m.group(1) in controls.TOOLS:
        label, icon = controls.TOOLS[m.group(1)]
        return lambda: controls.tool(w, h, label, m.group(2), icon)
    if m and m.group(1) in GAME_BUTTONS:
        return lambda: widgets.button(w, h, GAME_BUTTONS[m.group(1)], m.group(2), px=20, radius=18)
    simple = {
        ".i/menu/menu_glow.png": lambda: widgets.glow(w, h),
        ".i/menu/menu_glow_short.png": lambda: widgets.glow(w, h, radius=SHORT_MENU_RADIUS),
        ".i/menu/tab_glow.png": lambda: widgets.glow(w, h, margin=widgets.TAB_MARGIN, radius=widgets.TAB_RADIUS,
                                                     strength=0.8),
        ".i/menu/popup_glow.png": lambda: widgets.glow(w, h),
        ".i/menu/createdelete_glow.png": lambda: widgets.glow(w, h, radius=22),
        ".i/menu/player_over.png": lambda: widgets.glow(w, h, radius=26, strength=0.8),
        ".i/menu/player_up.png": lambda: player_row(w, h),
        ".i/menu/changeplayer_over.png": lambda: change_player_band(w, h),
        ".i/menu/checkbox.png": lambda: widgets.checkmark(w, h),
        ".i/menu/slider.png": lambda: widgets.slider_knob(w, h),
        # the keyboard focus on a slider and on a box with its label
        ".i/menu/slider_over.png": lambda: widgets.slider_knob(w, h, lit=True),
        ".i/menu/checkbox_focus.png": lambda: widgets.focus_ring(w, h, radius=14),
        ".i/menu/howtoplay_box_focus.png": lambda: widgets.focus_ring(w, h, radius=16),
        ".i/menu/cursor.png": lambda: widgets.caret(w, h),
        ".i/menu/cursor_normal.png": lambda: widgets.pointer(w, h),
        ".i/menu/cursor_click.png": lambda: widgets.pointer(w, h, pressed=True),
        ".i/menu/splashlogo.png": lambda: decor.splash_logo(w, h),
        # the words are the game's to letter, in the player's language
        ".i/menu/clicktobegin.png": lambda: decor.text_only_button(w, h, "", 38),
        ".i/menu/loading.png": lambda: decor.text_only_button(w, h, "", 36),
        ".i/game/grid.png": lambda: board.grid(w, h),
        ".i/game/paused.png": lambda: board.paused(w, h),
        ".i/game/cell_cursor.png": lambda: board.cursor(False, w, h),
        ".i/game/cell_pencilcursor.png": lambda: board.cursor(True, w, h),
        ".i/game/time_diff_bg.png": lambda: time_panel(w, h),
        ".i/game/pad_check.png": lambda: controls.check(w, h),
        ".i/game/choosegame_glow.png": lambda: difficulty_highlight(w, h),
        # the celebration's plates; the game writes their words
        ".i/game/congrats.png": lambda: decor.caption(w, h),
        ".i/game/congrats_newrank.png": lambda: decor.caption(w, h),
        ".i/game/congrats_halloffame.png": lambda: decor.caption(w, h),
        # Opaque plate: the OK button sits over the digits of the board.
        ".i/game/congrats2.png": lambda: widgets.button(w, h, "", "up", px=40, style={"up": dict(
            top=(96, 80, 146, 255), bot=(44, 34, 82, 255))}),
        ".i/icon.png": lambda: decor.icon(*C.out_size(w, h)),
    }
    if path in simple:
        return simple[path]
    raise KeyError("no painter for " + path)


def player_row(w, h):
    ss = C.SS
    layer, box, st = widgets.plate(w, h, "up", radius=26, style={"up": dict(
        top=(76, 64, 120, 215), bot=(36, 30, 68, 215))})
    # a round seat for the current-player check mark at (23, 23) .. (63, 63)
    from PIL import ImageDraw
    cx, cy, r = 43 * ss, 43 * ss, 19 * ss
    d = ImageDraw.Draw(layer)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(18, 14, 36, 200), outline=C.GOLD + (150,), width=2 * ss)
    return C.down(layer, w, h)


def change_player_band(w, h):
    """Marks the welcome strip while the pointer or the focus is on it
    (alpha-blended, under the words): gold rules above and below and a
    darker ground between them, so the pale words stand out more, not less."""
    import numpy as np
    from PIL import Image
    k = C.SCALE
    ow, oh = C.out_size(w, h)
    # the logical position of each output pixel's centre (a 1x pixel's is whole)
    yy, xx = np.mgrid[0:oh, 0:ow].astype(float)
    yy, xx = (yy + 0.5) / k - 0.5, (xx + 0.5) / k - 0.5
    dx = (xx - w / 2) / (w * 0.42)
    fade = np.clip(1 - np.abs(dx) * 0.95, 0, 1) ** 0.7
    ground = np.clip(1 - np.abs((yy - 38) / 22.0) ** 4, 0, 1) * fade
    rules = (np.exp(-((yy - 14) / 1.0) ** 2) + np.exp(-((yy - 62) / 1.0) ** 2)) * fade
    arr = np.zeros((oh, ow, 4))
    gold = np.array([255, 214, 120], float)
    dark = np.array([16, 10, 34], float)
    share = np.clip(rules / np.maximum(rules + ground * 0.5, 1e-6), 0, 1)[..., None]
    arr[..., :3] = gold * share + dark * (1 - share)
    arr[..., 3] = np.clip(ground * 150 + rules * 230, 0, 255)
    return Image.fromarray(arr.astype(np.uint8), "RGBA")


def time_panel(w, h):
    """The plate of the clock and the difficulty's name; the game writes
    their captions above them."""
    layer, box, st = widgets.panel(w, h, radius=24, ss=C.SS, alpha=210)
    return C.down(layer, w, h)


def difficulty_highlight(w, h):
    """Shown over a difficulty tile while the pointer is on it (alpha-blended)."""
    ss = C.SS
    import numpy as np
    from PIL import Image
    W, H = w * ss, h * ss
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    outer = C.rr_mask((W, H), (2 * ss, 2 * ss, W - 2 * ss, H - 2 * ss), 21 * ss)
    inner = C.rr_mask((W, H), (6 * ss, 6 * ss, W - 6 * ss, H - 6 * ss), 17 * ss)
    ring = Image.fromarray(np.clip(np.asarray(outer, float) - np.asarray(inner, float), 0, 255)
                           .astype(np.uint8), "L")
    halo = np.asarray(C.blur(ring, 6 * ss), float) * (np.asarray(inner, float) / 255.0)
    C.fill_masked(layer, Image.fromarray(np.clip(halo, 0, 255).astype(np.uint8), "L"),
                  C.solid((W, H), (255, 220, 150, 200)))
    C.fill_masked(layer, inner, C.solid((W, H), (255, 230, 180, 40)))
    C.fill_masked(layer, ring, C.vgradient((W, H), [(0, (255, 250, 220, 255)), (1, (230, 170, 80, 255))]))
    return C.down(layer, w, h)


def render_one(args):
    path, w, h, scale, out_root, prefix = args
    C.set_scale(scale)
    img = painter(path, w, h)()
    ow, oh = C.out_size(w or 0, h)
    if w is not None and img.size != (ow, oh):
        raise ValueError("%s painted %dx%d at %dx, should be %dx%d" % (path, img.size[0], img.size[1],
                                                                       scale, ow, oh))
    if img.size[1] != oh or img.size[0] % scale:
        raise ValueError("%s painted %dx%d at %dx, should be %d high and a multiple of %d wide"
                         % (path, img.size[0], img.size[1], scale, oh, scale))
    rel = C.scaled_path(path, scale)
    n = C.write_picture(out_root, rel, img, prefix)
    return rel, img.size, n


def heavy_workers(jobs):
    """How many 2x backgrounds to paint at once: at most half the jobs, and
    4 GB of the memory now available for each, but always one."""
    avail = 0
    try:
        with open("/proc/meminfo") as f:
            for line in f:
                if line.startswith("MemAvailable:"):
                    avail = int(line.split()[1]) * 1024
    except OSError:
        pass
    return max(1, min(jobs // 2, int(avail // 4e9)))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(REPO, "resources"))
    ap.add_argument("--only", default="", help="only paths (as in the manifest) containing this text")
    ap.add_argument("--scale", type=int, choices=sorted(C.SCALE_ROOTS),
                    help="only the pictures of this scale (default: all)")
    ap.add_argument("-j", type=int, default=os.cpu_count() or 1)
    a = ap.parse_args()
    prefix, entries = C.read_manifest()
    scales = [a.scale] if a.scale else sorted(C.SCALE_ROOTS)
    jobs = [(p, w, h, k, a.out, prefix) for k in scales for p, w, h in entries if a.only in p]
    # the large backgrounds first, so the pools stay busy to the end
    jobs.sort(key=lambda j: not j[0].endswith(".jpg"))
    # A 2x background needs about 3.3 GB while it is painted: those run in a
    # pool of their own, as many at once as the memory allows.
    heavy = [j for j in jobs if j[3] > 1 and j[0].endswith(".jpg")]
    light = [j for j in jobs if j not in heavy]
    n_heavy = min(len(heavy), heavy_workers(a.j))
    total = {k: 0 for k in scales}
    count = {k: 0 for k in scales}
    runs = []
    for size, part in ((n_heavy, heavy), (a.j - n_heavy, light)):
        if part:
            pool = multiprocessing.Pool(max(1, size))
            runs.append((pool, pool.imap_unordered(render_one, part)))
    for pool, results in runs:
        for rel, size, n in results:
            k = C.SCALE_ROOTS_BY_NAME[rel.split("/", 1)[0]]
            total[k] += n
            count[k] += 1
            print("%-48s %4dx%-4d %8d bytes" % (rel, size[0], size[1], n))
        pool.close()
        pool.join()
    for k in scales:
        print("%s: %d pictures, %.1f MB" % (C.SCALE_ROOTS[k], count[k], total[k] / 1e6))


if __name__ == "__main__":
    main()

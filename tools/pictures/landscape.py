# SPDX-License-Identifier: GPL-3.0-or-later
"""Soft evening landscapes: sky, sun or moon, clouds, layered hills, water.

landscape(w, h, seed, palette) paints one scene. The seed picks the shapes;
the palette the time of evening. Scenes are painted at twice the output size
and downsampled, so the ridges are anti-aliased. At the 2x output scale
(common.SCALE) the same scene is painted: the random numbers are drawn in the
same order and every length in pixels (stars, noise cells, trees, the rim
light) is doubled.
"""

import math

import numpy as np
from PIL import Image, ImageFilter

import common as C

# Each palette: sky top, sky middle, horizon, sun colour, far hills, near hills,
# and whether the scene is lit by a moon instead of a setting sun. A screen may
# also hand landscape() a palette of its own with the same keys.
PALETTES = [
    dict(top=(34, 36, 82), mid=(120, 78, 128), hor=(252, 176, 120), sun=(255, 226, 160),
         far=(150, 104, 140), near=(34, 26, 52), moon=False),   # amber dusk
    dict(top=(22, 40, 86), mid=(86, 96, 150), hor=(246, 160, 146), sun=(255, 214, 178),
         far=(116, 106, 158), near=(24, 28, 56), moon=False),   # rose dusk
    dict(top=(16, 24, 58), mid=(52, 62, 118), hor=(142, 126, 182), sun=(236, 236, 255),
         far=(70, 74, 130), near=(14, 18, 42), moon=True),      # blue hour, moon
    dict(top=(44, 30, 74), mid=(158, 86, 110), hor=(255, 194, 118), sun=(255, 238, 176),
         far=(176, 110, 118), near=(46, 28, 46), moon=False),   # golden sunset
    dict(top=(18, 46, 72), mid=(70, 120, 140), hor=(238, 196, 150), sun=(255, 236, 196),
         far=(92, 128, 140), near=(18, 38, 50), moon=False),    # teal evening
    dict(top=(30, 24, 60), mid=(98, 64, 120), hor=(220, 124, 140), sun=(255, 196, 172),
         far=(112, 76, 126), near=(28, 20, 44), moon=False),    # violet dusk
    dict(top=(10, 16, 40), mid=(34, 46, 96), hor=(96, 104, 160), sun=(230, 234, 255),
         far=(52, 60, 110), near=(10, 14, 34), moon=True),      # night, moon
    dict(top=(40, 44, 90), mid=(136, 116, 160), hor=(255, 206, 160), sun=(255, 244, 214),
         far=(150, 130, 170), near=(40, 36, 70), moon=False),   # pastel evening
]


def _smooth_noise_1d(n, r, scales):
    """Sum of smooth random curves (length n) with the given (period, amplitude)."""
    x = np.arange(n, dtype=float)
    out = np.zeros(n)
    for period, amp in scales:
        k = int(n / period) + 3
        pts = r.uniform(-1, 1, k)
        xp = np.arange(k) * period - r.uniform(0, period)
        # cosine interpolation between random points
        i = np.clip(((x - xp[0]) // period).astype(int), 0, k - 2)
        t = (x - xp[i]) / period
        t = (1 - np.cos(np.clip(t, 0, 1) * math.pi)) / 2
        out += amp * (pts[i] * (1 - t) + pts[i + 1] * t)
    return out


def _noise_2d(w, h, r, cell, stretch=1.0):
    """Smooth 2-D value noise in 0..1, cells of about `cell` pixels."""
    gw = int(w / (cell * stretch)) + 2
    gh = int(h / cell) + 2
    g = r.uniform(0, 1, (gh, gw)).astype(np.float32)
    img = Image.fromarray((g * 255).astype(np.uint8), "L").resize((w, h), Image.BICUBIC)
    return np.asarray(img, np.float32) / 255.0


def _lerp(a, b, t):
    return np.asarray(a, float) + (np.asarray(b, float) - np.asarray(a, float)) * t


def landscape(w, h, seed, palette=None, horizon=0.6, sun_x=None, water=None, trees=None,
              hills=None, sun_size=1.0, clouds=1.0):
    r = np.random.RandomState(seed)
    if isinstance(palette, dict):
        P = palette
    else:
        P = PALETTES[palette if palette is not None else seed % len(PALETTES)]
    sc = C.SCALE  # canvas pixels per canvas pixel of the 1x scene
    S = 2 * sc
    W, H = w * S, h * S
    yy = np.arange(H, dtype=float)[:, None] / H
    xx = np.arange(W, dtype=float)[None, :] / W
    hor_y = horizon + r.uniform(-0.03, 0.03)

    # Sky gradient, brighter towards the horizon.
    t = np.clip(yy / hor_y, 0, 1)
    t3 = t[..., None]
    sky = np.where(t3 < 0.55, _lerp(P["top"], P["mid"], np.clip(t3 / 0.55, 0, 1)),
                   _lerp(P["mid"], P["hor"], np.clip((t3 - 0.55) / 0.45, 0, 1) ** 1.2))
    sky = np.broadcast_to(sky, (H, W, 3)).copy()

    # Sun or moon with a wide soft glow.
    sx = sun_x if sun_x is not None else r.uniform(0.18, 0.82)
    sy = hor_y - (0.03 if not P["moon"] else r.uniform(0.28, 0.38))
    d = np.sqrt(((xx - sx) * W / H) ** 2 + (yy - sy) ** 2)
    sun = np.asarray(P["sun"], float)
    glow = np.exp(-d / 0.16) * (0.55 if not P["moon"] else 0.25) + np.exp(-d / 0.05) * 0.35
    sky += glow[..., None] * (sun - sky * 0.35) * 0.8
    rad = (0.045 if not P["moon"] else 0.032) * sun_size
    disc = np.clip((rad - d) * H / 2.0, 0, 1)
    sky_behind = sky.copy()
    sky = sky * (1 - disc[..., None]) + disc[..., None] * (sun * 0.3 + 255 * 0.7)
    if P["moon"]:
        # crescent shadow
        d2 = np.sqrt(((xx - sx - rad * 0.45 * H / W) * W / H) ** 2 + (yy - sy + rad * 0.2) ** 2)
        cut = np.clip((rad * 0.95 - d2) * H / 2.0, 0, 1) * disc
        sky = sky * (1 - cut[..., None]) + cut[..., None] * sky_behind

    # Stars in the upper sky.
    n_stars = 90 if P["moon"] else 40
    for _ in range(n_stars):
        px, py = r.uniform(0, W), r.uniform(0, hor_y * H * 0.6)
        b = r.uniform(0.25, 1.0) * (1 - py / (hor_y * H * 0.6)) * (1.0 if P["moon"] else 0.6)
        # a 3 x 3 glow around a bright core, on the 1x scene's pixel grid
        x0, y0 = int(px / sc) * sc, int(py / sc) * sc
        sky[max(0, y0 - sc):y0 + 2 * sc, max(0, x0 - sc):x0 + 2 * sc] += 40 * b
        sky[y0:y0 + sc, x0:x0 + sc] += 150 * b

    # Clouds: horizontal streaks lit from the horizon.
    if clouds > 0:
        n = _noise_2d(W, H, r, 180 * sc, stretch=4.0) * 0.6 + \
            _noise_2d(W, H, r, 60 * sc, stretch=3.0) * 0.4
        band = np.exp(-((yy - hor_y * r.uniform(0.45, 0.75)) / 0.16) ** 2)
        c = np.clip((n - 0.52) * 3.2, 0, 1) * band * clouds
        lit = _lerp(P["mid"], P["sun"], np.clip(1.2 - d * 2.0, 0.25, 1.0)[..., None])
        sky = sky * (1 - 0.55 * c[..., None]) + 0.55 * c[..., None] * lit

    img = sky

    # Hills: far to near, each hazier the farther it is.
    n_layers = hills if hills is not None else r.randint(3, 6)
    water_y = None
    if water is None:
        water = r.uniform() < 0.45
    if water:
        water_y = hor_y + r.uniform(0.05, 0.10)
    xs = np.arange(W)
    layers = []
    for i in range(n_layers):
        f = i / max(1, n_layers - 1)          # 0 far .. 1 near
        base = hor_y + 0.02 + f * (0.22 if not water else 0.26)
        amp = 0.10 * (1 - f * 0.45) * r.uniform(0.7, 1.3)
        rough = _smooth_noise_1d(W, r, [(W * 0.45, 1.0), (W * 0.16, 0.45), (W * 0.05, 0.12),
                                         (W * 0.012, 0.03 * (1 - f))])
        ridge = (base - amp * (0.6 + rough)) * H
        if water and i == n_layers - 1:
            ridge = np.maximum(ridge, water_y * H + 2 * sc + (H - water_y * H) * 0.2)
        col_top = _lerp(P["far"], P["near"], f ** 0.8)
        col_top = _lerp(col_top, P["hor"], (1 - f) * 0.25)
        col_bot = _lerp(col_top, P["near"], 0.5 + 0.5 * f) * 0.9
        layers.append((ridge, col_top, col_bot, f))

    # water surface reflecting the sky
    if water:
        # on the 1x scene's grid, so the ripples' noise has the same cells
        wy = int(water_y * H / sc) * sc
        refl = img[max(0, 2 * wy - H):wy][::-1]
        if refl.shape[0] < H - wy:
            pad = np.repeat(refl[-1:], H - wy - refl.shape[0], axis=0)
            refl = np.concatenate([refl, pad], axis=0)
        refl = refl[:H - wy]
        ripple = _noise_2d(W, H - wy, r, 8 * sc, stretch=12.0)
        depth = np.linspace(0, 1, H - wy)[:, None, None]
        wat = refl * (0.66 - 0.22 * depth) + (ripple[..., None] - 0.5) * 12
        wat = wat * (1 - depth * 0.4) + np.asarray(P["near"], float) * depth * 0.4
        # shimmering path of light under the sun
        path = np.exp(-((xx - sx) * W / H / (0.02 + 0.12 * depth[..., 0])) ** 2)
        wat += (path * np.clip((ripple - 0.5) * 6, 0, 1) * 70)[..., None] * (np.asarray(P["sun"], float) / 255)
        img[wy:] = wat

    for idx, (ridge, ct, cb, f) in enumerate(layers):
        if water and idx < len(layers) - 1 and ridge.max() > water_y * H:
            ridge = np.minimum(ridge, water_y * H + 1)
        top = ridge[None, :]
        cover = np.clip(yy * H - top + 0.5, 0, 1)
        if water and idx < len(layers) - 1:
            cover = cover * np.clip(water_y * H - yy * H + 0.5, 0, 1)  # hills stand on the shore
        # shade from a smoothed ridge, so small jags do not streak the slope
        k = 300 * sc + 1
        padded = np.pad(ridge, k // 2, mode="edge")
        smooth = np.convolve(padded, np.ones(k) / k, mode="valid")[None, :]
        depth = np.clip((yy * H - smooth) / (H * 0.25), 0, 1)
        col = _lerp(ct, cb, depth[..., None])
        # rim light on the ridge, facing the sun
        rim = np.exp(-np.maximum(yy * H - top, 0) / (6.0 * sc)) * (1 - f) * 0.25
        col = col + rim[..., None] * (np.asarray(P["sun"], float) - col)
        if water and idx < len(layers) - 1:
            # mirror of the hill in the water
            wy = water_y * H
            mir = wy + (wy - top)
            mcover = np.clip(mir - yy * H + 0.5, 0, 1) * (yy * H > wy)
            img = img * (1 - 0.85 * mcover[..., None]) + 0.85 * mcover[..., None] * col * 0.72
        img = img * (1 - cover[..., None]) + cover[..., None] * col

    # Trees on the nearest ridge.
    if trees is None:
        trees = r.uniform() < 0.6
    if trees and layers:
        ridge, ct, cb, f = layers[-1]
        tree_col = np.asarray(P["near"], float) * 0.6
        mask = np.zeros((H, W), np.float32)
        x = r.uniform(0, 60) * sc
        while x < W:
            th = r.uniform(40, 110) * (H / 1536)
            tw = th * r.uniform(0.28, 0.4)
            gx = int(x)
            gy = ridge[min(gx, W - 1)] + 4 * sc
            y0, y1 = int(gy - th), int(gy)
            if y0 > 0:
                rows = np.arange(y0, y1)
                half = (rows - y0) / max(1, (y1 - y0)) * tw / 2
                # a few tiers give the pine its shape
                tier = 1 - 0.25 * (((rows - y0) / max(1, y1 - y0) * 3) % 1)
                half = half * tier + sc
                for ry, hw in zip(rows, half):
                    a, b = gx - hw, gx + hw
                    ia, ib = int(max(0, math.floor(a))), int(min(W, math.ceil(b)))
                    if ib > ia:
                        seg = np.clip(np.minimum(np.arange(ia, ib) + 1 - a, b - np.arange(ia, ib)), 0, 1)
                        mask[ry, ia:ib] = np.maximum(mask[ry, ia:ib], seg)
            x += r.uniform(12, 70) * (W / 2048) if r.uniform() < 0.7 else r.uniform(120, 400) * sc
        img = img * (1 - mask[..., None]) + mask[..., None] * tree_col

    # Gentle vignette.
    v = 1 - 0.28 * (((xx - 0.5) * 1.2) ** 2 + ((yy - 0.45) * 1.1) ** 2)
    img = img * v[..., None]
    # a little grain keeps smooth skies from banding once saved as JPEG
    img = img + r.normal(0, 1.4, img.shape[:2])[..., None]
    out = Image.fromarray(np.clip(img, 0, 255).astype(np.uint8), "RGB")
    return out.resize(C.out_size(w, h), Image.LANCZOS)

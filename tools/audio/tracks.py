# SPDX-License-Identifier: GPL-3.0-or-later
"""The four music tracks and the four sound effects of the game.

Each track has a fixed length in seconds (the music queue times its jobs by
these lengths), a key and a seed. The menu track is rendered as one period of
a loop: every note tail, echo and reverb tail wraps around to the start, so
playing it again and again has no seam and needs no fade.
"""

import numpy as np

import score
import synth
from score import ADD9, MAJ7, MAJ9, MIN7, MIN9, SUS2, MAJOR_PENTA, MINOR_PENTA

TRACKS = {
    'menu': dict(
        seconds=184, seed=1801, loop=True, bars=64,
        style=score.Style(tonic=62, scale=MAJOR_PENTA, melody_low=69, melody_high=88, progressions=[
            [(0, MAJ9), (9, MIN7), (5, MAJ7), (7, SUS2)],
            [(0, MAJ7), (4, MIN7), (9, MIN7), (5, MAJ9)],
            [(5, MAJ7), (0, ADD9), (2, MIN7), (7, SUS2)],
        ]),
        sections=[(0, 16, 'pad bass bell'), (16, 32, 'pad bass bell pluck'), (32, 40, 'pad pluck'),
                  (40, 56, 'pad bass bell pluck walk'), (56, 64, 'pad bass bell')]),
    'game-0': dict(
        seconds=276, seed=2760, loop=False, bars=84,
        style=score.Style(tonic=65, scale=MAJOR_PENTA, melody_low=72, melody_high=89, progressions=[
            [(0, ADD9), (7, SUS2), (9, MIN7), (5, MAJ7)],
            [(5, MAJ9), (7, SUS2), (4, MIN7), (9, MIN9)],
            [(0, MAJ7), (5, MAJ7), (2, MIN7), (7, SUS2)],
        ]),
        sections=[(0, 8, 'pad'), (8, 24, 'pad bass bell'), (24, 40, 'pad bass bell pluck walk'),
                  (40, 48, 'pad pluck'), (48, 68, 'pad bass bell pluck'), (68, 84, 'pad bass bell')]),
    'game-1': dict(
        seconds=231, seed=2310, loop=False, bars=72,
        style=score.Style(tonic=57, scale=MINOR_PENTA, melody_low=69, melody_high=86, progressions=[
            [(0, MIN9), (5, ADD9), (0, MIN7), (10, MAJ7)],
            [(3, MAJ7), (10, ADD9), (0, MIN9), (7, MIN7)],
            [(0, MIN9), (8, MAJ7), (10, SUS2), (5, ADD9)],
        ]),
        sections=[(0, 8, 'pad pluck'), (8, 24, 'pad bass bell'), (24, 32, 'pad bass pluck'),
                  (32, 52, 'pad bass bell pluck walk'), (52, 72, 'pad bass bell')]),
    'game-2': dict(
        seconds=239, seed=2390, loop=False, bars=76,
        style=score.Style(tonic=63, scale=MAJOR_PENTA, melody_low=70, melody_high=87, progressions=[
            [(0, MAJ9), (5, MAJ7), (9, MIN7), (7, SUS2)],
            [(0, ADD9), (7, SUS2), (9, MIN9), (5, MAJ7)],
            [(2, MIN7), (7, SUS2), (0, MAJ9), (0, MAJ7)],
        ]),
        sections=[(0, 8, 'pad'), (8, 28, 'pad bass bell'), (28, 36, 'pad pluck'),
                  (36, 60, 'pad bass bell pluck walk'), (60, 76, 'pad bass bell')]),
}

# Seconds left after the last bar of a track that ends: its final chord rings out there.
ENDING = 9.0
TARGET_RMS = 10 ** (-19 / 20)   # calm background level
PEAK_LIMIT = 10 ** (-1.5 / 20)  # headroom for the encoder


def compose(track):
    style = track['style']
    c = score.Composer(style, track['seed'])
    bars = track['bars']
    plan = c.chord_plan(bars)
    for first, last, layers in track['sections']:
        layers = layers.split()
        if 'pad' in layers:
            c.pad(plan, first, last, 0.9 if 'bass' in layers else 0.75)
        if 'bass' in layers:
            c.bass(plan, first, last, 0.8, 'walk' in layers)
        if 'bell' in layers:
            c.melody(plan, first, last, 0.8)
        if 'pluck' in layers:
            c.arpeggio(plan, first, last, 0.45 if 'bell' in layers else 0.7)
    if not track['loop']:
        c.final_chord(bars, 8, 0.8)
    return c.events


def render_track(name):
    track = TRACKS[name]
    n = track['seconds'] * synth.RATE
    music_s = track['seconds'] - (0 if track['loop'] else ENDING)
    beat_s = music_s / (track['bars'] * 4)
    rng = np.random.default_rng(track['seed'] + 7)
    buses = {v: np.zeros((2, n)) for v in ('pad', 'bass', 'bell', 'pluck')}
    for e in compose(track):
        dur = e.length * beat_s
        if e.voice == 'pad':
            sound = synth.pad_voice(e.note, dur, rng)
            sound = np.vstack([sound[0] * (1 - e.pan) * 0.7 + sound[1] * 0.3,
                               sound[1] * (1 + e.pan) * 0.7 + sound[0] * 0.3])
        elif e.voice == 'bass':
            sound = synth.bass_voice(e.note, dur)
        elif e.voice == 'bell':
            sound = synth.bell_voice(e.note, dur, e.pan)
        else:
            sound = synth.pluck_voice(e.note, dur, e.pan)
        synth.add_wrapped(buses[e.voice], int(round(e.beat * beat_s * synth.RATE)), sound * e.velocity)
    bell = synth.echo(buses['bell'], beat_s * 0.75, 0.32)
    pluck = synth.echo(buses['pluck'], beat_s * 1.5, 0.3, taps=3)
    dry = 0.26 * buses['pad'] + 0.34 * buses['bass'] + 0.40 * bell + 0.11 * pluck
    send = 0.6 * 0.26 * buses['pad'] + 0.5 * 0.40 * bell + 0.7 * 0.11 * pluck + 0.05 * buses['bass']
    mix = synth.highpass(dry + 0.9 * synth.reverb(send, rng))
    if not track['loop']:
        mix *= edge_fades(n)
    rms = np.sqrt(np.mean(mix ** 2))
    gain = min(TARGET_RMS / rms, PEAK_LIMIT / np.max(np.abs(mix)))
    return mix * gain


def edge_fades(n):
    """A track that ends: 20 ms in at the start, 2 s out at the end."""
    env = np.ones(n)
    a = int(0.02 * synth.RATE)
    b = int(2.0 * synth.RATE)
    env[:a] = np.linspace(0, 1, a)
    env[-b:] = 0.5 * (1 + np.cos(np.linspace(0, np.pi, b)))
    return env


def effects():
    """The four effects, mono, each scaled to its own peak level."""
    raw = {
        'button_over': (synth.soft_tick(), 0.30),
        'button_down': (synth.soft_click(), 0.55),
        # A gentle rising fifth and a soft falling minor third.
        'match': (synth.chime([84, 91], 0.09, 0.9), 0.6),
        'not_a_match': (synth.chime([76, 73], 0.12, 0.7, falling=True), 0.6),
    }
    return {name: sig * (peak / np.max(np.abs(sig))) for name, (sig, peak) in raw.items()}

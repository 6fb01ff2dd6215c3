# SPDX-License-Identifier: GPL-3.0-or-later
"""Seeded generative scores: chord progressions, a pad, a bass line, a
pentatonic melody in four-bar phrases and a soft arpeggio, laid out in
sections so that a track breathes in and out over its length.

A score is a list of events (voice, start beat, length in beats, midi note,
velocity, pan) and is rendered by tracks.py.
"""

from dataclasses import dataclass

import numpy as np

MAJ7 = (0, 4, 7, 11)
MAJ9 = (0, 4, 7, 11, 14)
MIN7 = (0, 3, 7, 10)
MIN9 = (0, 3, 7, 10, 14)
SUS2 = (0, 2, 7, 9)
ADD9 = (0, 4, 7, 14)

MAJOR_PENTA = (0, 2, 4, 7, 9)
MINOR_PENTA = (0, 3, 5, 7, 10)


@dataclass
class Event:
    voice: str
    beat: float
    length: float
    note: int
    velocity: float
    pan: float = 0.0


@dataclass
class Style:
    tonic: int              # midi note of the key's tonic near the middle
    scale: tuple            # melody scale, semitones above the tonic
    progressions: list      # candidate progressions: lists of (root, chord)
    bars_per_chord: int = 2
    melody_low: int = 67
    melody_high: int = 86


# Bar rhythms for the melody, in beats: positive lengths are notes, negative rests.
RHYTHMS = [
    (1, 1, 2),
    (1.5, 0.5, 2),
    (2, 2),
    (1, 1, 1, 1),
    (3, 1),
    (0.5, 0.5, 1, 2),
    (-1, 1, 2),
    (2, 1, 1),
    (4,),
    (-2, 1, 1),
]
# A phrase's last bar lands on a long note.
CADENCES = [(2, 2), (3, -1), (4,), (1, 3)]
# Melodic steps in scale degrees, mostly stepwise.
STEPS = [-2, -1, -1, 0, 1, 1, 2, 3, -3]


def chord_pitches(tonic, root, chord):
    return [(tonic + root + iv) % 12 for iv in chord]


def voice_chord(tonic, root, chord, centre=60):
    """Close voicing of the chord's pitch classes around `centre`."""
    notes = []
    for pc in chord_pitches(tonic, root, chord):
        n = centre - 6 + ((pc - (centre - 6)) % 12)
        notes.append(n)
    return sorted(notes)


def scale_notes(style):
    out = []
    for n in range(style.melody_low, style.melody_high + 1):
        if (n - style.tonic) % 12 in style.scale:
            out.append(n)
    return out


def nearest_chord_tone(note, tones, scale):
    best = None
    for cand in scale:
        if cand % 12 in tones:
            if best is None or abs(cand - note) < abs(best - note):
                best = cand
    return best if best is not None else note


class Composer:
    def __init__(self, style, seed):
        self.style = style
        self.rng = np.random.default_rng(seed)
        self.scale = scale_notes(style)
        self.events = []

    def chord_plan(self, bars):
        """One (root, chord) per bar, following seeded choices of progression."""
        plan = []
        while len(plan) < bars:
            prog = self.style.progressions[self.rng.integers(len(self.style.progressions))]
            for root, chord in prog:
                plan.extend([(root, chord)] * self.style.bars_per_chord)
        return plan[:bars]

    def pad(self, plan, first, last, velocity):
        s = self.style
        bpc = s.bars_per_chord
        for bar in range(first, last, bpc):
            root, chord = plan[bar]
            span = min(bpc, last - bar) * 4
            for i, note in enumerate(voice_chord(s.tonic, root, chord, centre=s.tonic + 2)):
                self.events.append(Event('pad', bar * 4, span, note, velocity, -0.5 + i * 0.33))

    def bass(self, plan, first, last, velocity, walking):
        s = self.style
        for bar in range(first, last):
            root, chord = plan[bar]
            note = s.tonic - 24 + ((root % 12))
            if note > s.tonic - 15:
                note -= 12
            if walking and self.rng.random() < 0.5:
                self.events.append(Event('bass', bar * 4, 2.5, note, velocity))
                self.events.append(Event('bass', bar * 4 + 2.5, 1.5, note + 7, velocity * 0.7))
            else:
                self.events.append(Event('bass', bar * 4, 4, note, velocity))

    def motif(self):
        """Two bars of rhythm with a melodic step for every note."""
        bars = []
        for _ in range(2):
            rhythm = RHYTHMS[self.rng.integers(len(RHYTHMS))]
            bars.append([(length, int(STEPS[self.rng.integers(len(STEPS))])) for length in rhythm])
        return bars

    def varied(self, bar):
        """The bar with one step changed now and then, so repeats are not copies."""
        bar = list(bar)
        if self.rng.random() < 0.35:
            i = self.rng.integers(len(bar))
            bar[i] = (bar[i][0], int(STEPS[self.rng.integers(len(STEPS))]))
        return bar

    def phrase_bars(self, themes):
        """Four bars: a theme, then the theme again or a second one, then a cadence."""
        a = themes[self.rng.integers(len(themes))]
        b = a if self.rng.random() < 0.55 else themes[self.rng.integers(len(themes))]
        cadence = CADENCES[self.rng.integers(len(CADENCES))]
        last = [(length, int(STEPS[self.rng.integers(len(STEPS))])) for length in cadence]
        return [a[0], self.varied(a[1]), self.varied(b[0]), last]

    def melody(self, plan, first, last, velocity):
        """Four-bar phrases built from two themes; strong beats land on chord tones."""
        themes = [self.motif(), self.motif()]
        pos = self.rng.integers(len(self.scale) // 3, 2 * len(self.scale) // 3)
        bar = first
        while bar + 4 <= last:
            home = pos
            for k, notes in enumerate(self.phrase_bars(themes)):
                root, chord = plan[bar + k]
                tones = set(chord_pitches(self.style.tonic, root, chord))
                beat = 0.0
                for length, step in notes:
                    if length < 0:
                        beat += -length
                        continue
                    # Lean back towards the middle of the range near its edges.
                    if (pos < len(self.scale) // 4 and step < 0) or (pos > 3 * len(self.scale) // 4 and step > 0):
                        step = -step
                    pos = int(np.clip(pos + step, 0, len(self.scale) - 1))
                    note = self.scale[pos]
                    if beat in (0.0, 2.0) or k == 3:
                        note = nearest_chord_tone(note, tones, self.scale)
                        pos = self.scale.index(note) if note in self.scale else pos
                    accent = 1.0 if beat == 0.0 else 0.8
                    v = velocity * accent * self.rng.uniform(0.85, 1.0)
                    when = max(0.0, (bar + k) * 4 + beat + self.rng.uniform(-0.015, 0.015))
                    self.events.append(Event('bell', when, length * 0.9, note, v, self.rng.uniform(-0.3, 0.3)))
                    beat += length
            # Drift back towards where the phrase began, so the line stays singable.
            pos = int(round((pos + home) / 2))
            bar += 4
            if self.rng.random() < 0.35:
                bar += 2 if self.rng.random() < 0.6 else 4

    def arpeggio(self, plan, first, last, velocity):
        """Eighth-note chord tones up and down, an octave above the pad."""
        s = self.style
        pattern = [0, 1, 2, 3, 2, 1, 2, 3]
        for bar in range(first, last):
            root, chord = plan[bar]
            notes = voice_chord(s.tonic, root, chord, centre=s.tonic + 14)
            for i in range(8):
                note = notes[pattern[i] % len(notes)]
                v = velocity * (1.0 if i % 2 == 0 else 0.7)
                self.events.append(Event('pluck', bar * 4 + i * 0.5, 0.5, note, v, 0.6 if i % 2 else -0.6))

    def final_chord(self, bar, beats, velocity):
        s = self.style
        root, chord = s.progressions[0][0]
        for i, note in enumerate(voice_chord(s.tonic, root, chord, centre=s.tonic + 2)):
            self.events.append(Event('pad', bar * 4, beats, note, velocity, -0.5 + i * 0.33))
        self.events.append(Event('bass', bar * 4, beats, s.tonic - 24 if s.tonic - 24 > 33 else s.tonic - 12,
                                 0.6))
        top = nearest_chord_tone(s.tonic + 12, set(chord_pitches(s.tonic, root, chord)), self.scale)
        self.events.append(Event('bell', bar * 4, beats * 0.5, top, 0.5))

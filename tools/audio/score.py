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

    def melody(self, plan, first, last, velocity):
        """Four-bar phrases of a stepwise pentatonic walk; strong beats on chord tones."""
        pos = self.rng.integers(len(self.scale) // 3, 2 * len(self.scale) // 3)
        steps = [-2, -1, -1, 0, 1, 1, 2, 3, -3]
        bar = first
        while bar < last:
            phrase = min(4, last - bar)
            rest_after = self.rng.random() < 0.45
            for k in range(phrase):
                cadence = k == phrase - 1
                rhythm = (CADENCES if cadence else RHYTHMS)[
                    self.rng.integers(len(CADENCES if cadence else RHYTHMS))]
                beat = 0.0
                root, chord = plan[bar + k]
                tones = set(chord_pitches(self.style.tonic, root, chord))
                for length in rhythm:
                    if length < 0:
                        beat += -length
                        continue
                    pos = int(np.clip(pos + steps[self.rng.integers(len(steps))], 0, len(self.scale) - 1))
                    note = self.scale[pos]
                    if beat in (0.0, 2.0) or cadence:
                        note = nearest_chord_tone(note, tones, self.scale)
                        pos = self.scale.index(note) if note in self.scale else pos
                    accent = 1.0 if beat == 0.0 else 0.8
                    v = velocity * accent * self.rng.uniform(0.85, 1.0)
                    self.events.append(Event('bell', (bar + k) * 4 + beat, length * 0.9, note, v,
                                             self.rng.uniform(-0.3, 0.3)))
                    beat += length
            bar += phrase
            if rest_after:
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

# SPDX-License-Identifier: GPL-3.0-or-later
"""A small additive/FM synthesiser: instrument voices, echo, reverb and mixing.

Every buffer is a float64 numpy array of shape (2, n) (left, right) at RATE
samples per second. Notes are added into a bus with wrap-around, so a bus is
periodic: a piece rendered this way loops without a seam.
"""

import numpy as np

RATE = 22050


def midi_to_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def seconds(n):
    return np.arange(n) / RATE


def add_wrapped(bus, start, stereo):
    """Adds a (2, m) sound into the bus at sample `start`, wrapping at its end."""
    n = bus.shape[1]
    m = stereo.shape[1]
    pos = start % n
    done = 0
    while done < m:
        take = min(m - done, n - pos)
        bus[:, pos:pos + take] += stereo[:, done:done + take]
        done += take
        pos = 0


def pan(mono, position):
    """Equal-power pan; position -1 (left) .. 1 (right)."""
    angle = (position + 1.0) * np.pi / 4.0
    return np.vstack([mono * np.cos(angle), mono * np.sin(angle)])


def adsr(n, attack, release_start, release, decay_to=1.0, decay_time=1.0):
    """Envelope of n samples: linear attack, exponential settle, cosine release."""
    t = seconds(n)
    env = np.ones(n)
    a = max(attack, 1e-4)
    env = np.where(t < a, t / a, env)
    settle = decay_to + (1.0 - decay_to) * np.exp(-np.maximum(t - a, 0.0) / decay_time)
    env = np.where(t >= a, settle, env)
    r = max(release, 1e-3)
    tail = np.clip((t - release_start) / r, 0.0, 1.0)
    env *= 0.5 * (1.0 + np.cos(np.pi * tail))
    return env


# ---------------------------------------------------------------- voices

def pad_voice(note, dur, rng, attack=1.6, release=2.2):
    """A soft string-like pad: detuned additive partials, slow swell, stereo chorus."""
    f = midi_to_hz(note)
    n = int((dur + release) * RATE)
    t = seconds(n)
    out = np.zeros((2, n))
    for side in range(2):
        sig = np.zeros(n)
        for k in range(1, 7):
            amp = 1.0 / k ** 1.8
            if f * k > 5000:
                break
            for cents in (-5.0, 0.0, 5.0):
                fk = f * k * 2.0 ** ((cents + rng.uniform(-2, 2)) / 1200.0)
                sig += amp * np.sin(2 * np.pi * fk * t + rng.uniform(0, 2 * np.pi))
        out[side] = sig
    breathe = 1.0 + 0.12 * np.sin(2 * np.pi * rng.uniform(0.1, 0.25) * t + rng.uniform(0, 6.3))
    env = adsr(n, attack, dur, release) * breathe
    return out * env / 3.0


def bass_voice(note, dur, release=0.6):
    """A round bass: sine with a touch of second and third harmonic."""
    f = midi_to_hz(note)
    n = int((dur + release) * RATE)
    t = seconds(n)
    sig = (np.sin(2 * np.pi * f * t) + 0.25 * np.sin(4 * np.pi * f * t)
           + 0.08 * np.sin(6 * np.pi * f * t))
    env = adsr(n, 0.04, dur, release, decay_to=0.55, decay_time=0.9)
    return np.vstack([sig * env, sig * env])


def bell_voice(note, dur, position, brightness=1.6, release=0.5):
    """An electric-piano bell: two-operator FM with a decaying index."""
    f = midi_to_hz(note)
    n = int((dur + release + 1.0) * RATE)
    t = seconds(n)
    index = 0.25 + brightness * np.exp(-t / 0.25)
    sig = np.sin(2 * np.pi * f * t + index * np.sin(2 * np.pi * f * t))
    sig += 0.12 * np.sin(2 * np.pi * 3.0 * f * t) * np.exp(-t / 0.15)
    env = adsr(n, 0.006, dur + 0.6, release + 0.4, decay_to=0.0, decay_time=1.4)
    return pan(sig * env, position)


def pluck_voice(note, dur, position):
    """A short glassy pluck for arpeggios: FM at ratio 2 with a fast decay."""
    f = midi_to_hz(note)
    n = int((dur + 1.2) * RATE)
    t = seconds(n)
    index = 0.3 + 1.2 * np.exp(-t / 0.08)
    sig = np.sin(2 * np.pi * f * t + index * np.sin(4 * np.pi * f * t))
    env = adsr(n, 0.004, dur + 0.4, 0.8, decay_to=0.0, decay_time=0.45)
    return pan(sig * env, position)


def soft_tick(length=0.05):
    """A soft hover tick: a high sine blip with a tiny breath of noise."""
    n = int(length * RATE)
    t = seconds(n)
    rng = np.random.default_rng(11)
    sig = np.sin(2 * np.pi * 2400 * t) * np.exp(-t / 0.008)
    sig += 0.6 * np.sin(2 * np.pi * 1200 * t) * np.exp(-t / 0.012)
    sig += 0.15 * rng.standard_normal(n) * np.exp(-t / 0.002)
    return sig * adsr(n, 0.001, length - 0.01, 0.01, decay_to=1.0)


def soft_click(length=0.12):
    """A wooden click: a falling pitch knock with a short body."""
    n = int(length * RATE)
    t = seconds(n)
    rng = np.random.default_rng(12)
    freq = 520 + 500 * np.exp(-t / 0.01)
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    sig = np.sin(phase) * np.exp(-t / 0.025)
    sig += 0.35 * np.sin(2 * np.pi * 1560 * t) * np.exp(-t / 0.01)
    sig += 0.2 * rng.standard_normal(n) * np.exp(-t / 0.0015)
    return sig * adsr(n, 0.0005, length - 0.02, 0.02, decay_to=1.0)


def chime(notes, step, length, falling=False):
    """A small run of bell notes (mono), used for the two match sounds."""
    n = int(length * RATE)
    out = np.zeros(n)
    for i, note in enumerate(notes):
        voice = bell_voice(note, 0.15, 0.0, brightness=1.0 if falling else 1.4, release=0.3)[0]
        voice *= 1.0 if not falling else 0.8 ** i
        start = int(i * step * RATE)
        take = min(len(voice), n - start)
        out[start:start + take] += voice[:take]
    return out * adsr(n, 0.001, length - 0.08, 0.08, decay_to=1.0)


# ---------------------------------------------------------------- effects

def echo(bus, delay_s, feedback, taps=5):
    """Ping-pong echo: each repeat swaps sides and falls by `feedback` (wraps)."""
    out = bus.copy()
    d = int(delay_s * RATE)
    cur = bus
    for i in range(1, taps + 1):
        cur = np.roll(cur[::-1], d, axis=1) * feedback
        out += cur
    return out


def reverb(bus, rng, rt60=3.0, length=4.0, predelay=0.02, brightness=3500.0):
    """Convolution with a decaying stereo noise tail, done circularly by FFT."""
    n = bus.shape[1]
    m = int(length * RATE)
    t = seconds(m)
    decay = np.exp(-6.9 * t / rt60) * np.clip(t / 0.03, 0, 1)
    out = np.zeros_like(bus)
    freqs = np.fft.rfftfreq(n, 1.0 / RATE)
    damp = 1.0 / (1.0 + (freqs / brightness) ** 2)
    for side in range(2):
        ir = np.zeros(n)
        p = int(predelay * RATE) + side * 37
        ir[p:p + m] = rng.standard_normal(m) * decay
        ir /= np.sqrt(np.sum(ir ** 2))
        spectrum = np.fft.rfft(bus[side]) * np.fft.rfft(ir) * damp
        out[side] = np.fft.irfft(spectrum, n)
    return out


def highpass(bus, cutoff=35.0):
    """Removes rumble and any DC offset (circular, by FFT)."""
    n = bus.shape[1]
    freqs = np.fft.rfftfreq(n, 1.0 / RATE)
    gain = 1.0 / (1.0 + (cutoff / np.maximum(freqs, 1e-6)) ** 4)
    gain[0] = 0.0
    return np.vstack([np.fft.irfft(np.fft.rfft(ch) * gain, n) for ch in bus])


def to_int16(sig):
    return np.round(np.clip(sig, -1.0, 1.0) * 32767.0).astype('<i2')

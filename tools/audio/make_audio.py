# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the game's sound effects (WAV) and music (WAV for the encoder).

    /usr/bin/python3 tools/audio/make_audio.py OUT_DIR WAV_DIR [NAME...]

Effects go straight to OUT_DIR as 16-bit mono WAV; tracks go to WAV_DIR as
16-bit stereo WAV for oggenc (scripts/make-audio.sh does both steps).
Everything is deterministic: fixed seeds, no clock, no outside files.
"""

import os
import sys
import wave

import numpy as np

import synth
import tracks


def write_wav(path, signal):
    data = synth.to_int16(signal)
    channels = 1 if data.ndim == 1 else data.shape[0]
    frames = data if data.ndim == 1 else data.T.reshape(-1)
    with wave.open(path, 'wb') as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(synth.RATE)
        w.writeframes(frames.tobytes())


def main(argv):
    out_dir, wav_dir = argv[1], argv[2]
    names = argv[3:] or ['effects'] + list(tracks.TRACKS)
    os.makedirs(out_dir, exist_ok=True)
    os.makedirs(wav_dir, exist_ok=True)
    if 'effects' in names:
        for name, sig in tracks.effects().items():
            write_wav(os.path.join(out_dir, name + '.wav'), sig)
    for name in tracks.TRACKS:
        if name in names:
            write_wav(os.path.join(wav_dir, name + '.wav'), tracks.render_track(name))
            print('rendered', name, flush=True)


if __name__ == '__main__':
    np.seterr(all='raise', under='ignore')
    main(sys.argv)

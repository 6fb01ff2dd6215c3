// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/audio_pace.h"

#include "core/tde.h"

// Chooses the mixing period by the time since the last input or sound: 1000 after it, restTime
// gives 2000, hence Quick.
AudioPeriod AudioPace::wanted(std::uint32_t now, bool effectPlaying) const {
    return restTime(now, effectPlaying) == kRestForever ? AudioPeriod::Calm : AudioPeriod::Quick;
}

std::uint32_t AudioPace::restTime(std::uint32_t now, bool effectPlaying) const {
    const std::uint32_t quiet = now - last_;  // wraps with the clock
    if (quiet < kCalmAfter) return kCalmAfter - quiet;
    return effectPlaying ? kEffectRecheck : kRestForever;
}

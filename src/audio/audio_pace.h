// SPDX-License-Identifier: GPL-3.0-or-later
// When the sound device should mix in short periods (a sound must start at
// once) and when in long ones (nothing needs a quick answer, so the mixing
// thread wakes seldom). Pure timing, driven by the caller's clock.
#pragma once

#include <cstdint>

enum class AudioPeriod { Quick, Calm };

class AudioPace {
public:
    // Quiet time without input or sound after which the long period is wanted.
    static constexpr std::uint32_t kCalmAfter = 3000;
    // How often to look again while an effect is still sounding.
    static constexpr std::uint32_t kEffectRecheck = 250;

    // Input at `now` (a key, a button, pointer motion): a sound may follow.
    void inputTaken(std::uint32_t now) { touch(now); }
    // A sound was asked for at `now`.
    void soundAsked(std::uint32_t now) { touch(now); }
    // The period wanted at `now`; an effect still sounding keeps it quick.
    AudioPeriod wanted(std::uint32_t now, bool effectPlaying) const;
    // How long from `now` until wanted() may turn to Calm; kRestForever once it is Calm.
    std::uint32_t restTime(std::uint32_t now, bool effectPlaying) const;

private:
    void touch(std::uint32_t now) { last_ = now; }

    std::uint32_t last_ = 0;  // when input or a sound last came (the clock's start before any)
};

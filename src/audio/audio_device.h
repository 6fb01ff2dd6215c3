// SPDX-License-Identifier: GPL-3.0-or-later
// The mixer's sound device. It mixes in short periods while a sound may be
// asked for (a click is heard within one) and in long ones at rest, so that
// the mixing thread wakes a few times a second. The period is fixed when the
// device opens, so a change closes and opens the mixer again, on a thread of
// its own: the old device may take a period or two to drain, and the game
// goes on meanwhile. While that runs every mixer call stays away
// (audioSwitching()); afterwards the `reopened` hooks play the music on from
// where it was and the sounds asked for meanwhile.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "audio/audio_pace.h"

class AudioDevice {
public:
    static constexpr int kRate = 22050;
    static constexpr int kQuickSamples = 512;   // 23 ms
    static constexpr int kCalmSamples = 6144;   // 279 ms
    // How often the main loop looks whether a running switch has finished.
    static constexpr std::uint32_t kSwitchPoll = 20;
    // The whole mix fades in over this many frames after each opening, and
    // out over as many before a closing that has the time for it.
    static constexpr int kRampFrames = kRate / 100;

    AudioDevice() = default;
    // Waits for a running switch; leaves the mixer as it is.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the mixer with the quick period; false when it cannot, and the
    // device then stays closed for good.
    bool open();
    // Waits for a running switch, then closes the mixer.
    void close();
    bool isOpen() const { return open_; }
    bool switching() const { return worker_.joinable(); }
    AudioPeriod period() const { return period_; }
    // Frames of the last buffer the mixer made: the period really obtained (0 before one).
    int mixedFrames() const { return mixedFrames_.load(); }

    // Input or a sound at `now`: the quick period, at once when calm.
    void inputTaken(std::uint32_t now);
    void soundAsked(std::uint32_t now) { inputTaken(now); }
    // Finishes a switch that has ended; goes calm once the pace says so.
    void tick(std::uint32_t now);
    // How long the main loop may sleep from `now` before tick has work.
    std::uint32_t restTime(std::uint32_t now) const;
    // Blocks until a running switch has ended and finishes it.
    void waitForSwitch();

    // Run on the caller's thread after every switch, the mixer open again (or failed).
    std::vector<std::function<void()>> reopened;

private:
    void startSwitch(AudioPeriod to);
    void finishSwitch();
    bool effectPlaying() const;
    // The worker: fades out (when asked), closes, opens with the new period.
    void reopen(int samples, bool fadeOut);
    void attachRamp();
    static void postMix(void* self, std::uint8_t* stream, int len);

    AudioPace pace_;
    bool open_ = false;
    AudioPeriod period_ = AudioPeriod::Quick;
    AudioPeriod target_ = AudioPeriod::Quick;
    std::thread worker_;
    std::atomic<bool> done_{false};      // the worker has finished
    std::atomic<bool> reopenedOk_{false};

    // Shared with the mixing thread.
    std::atomic<int> mixedFrames_{0};
    std::atomic<int> rampInLeft_{0};     // frames still to fade in
    std::atomic<int> fadeOut_{0};        // 0 none, 1 asked, 2 faded (silence from then on)
};

// The game's device, created on first use and kept until exit; its hooks
// resume the music controller and play the held sounds.
AudioDevice& audioDevice();
// True while any device is being closed and opened: the mixer must be left alone.
bool audioSwitching();

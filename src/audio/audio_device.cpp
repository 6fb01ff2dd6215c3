// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "audio/music_ctl.h"
#include "audio/sound.h"
#include "core/tde.h"
#include "platform/clock.h"

namespace {

// Moves the mixer between a short and a long buffer period by closing and reopening it on a worker
// thread. inputTaken and tick start a switch, reopen carries it out and sets done_, and a later
// tick or waitForSwitch joins the thread, takes over the result and runs the hooks. The mixing
// thread comes in through postMix and shares only atomics with the rest. This count spans all
// devices and is held from startSwitch to finishSwitch.
std::atomic<int> gSwitching{0};

int samplesOf(AudioPeriod p) { return p == AudioPeriod::Quick ? AudioDevice::kQuickSamples : AudioDevice::kCalmSamples; }

bool openMixer(int samples) { return Mix_OpenAudio(AudioDevice::kRate, AUDIO_S16LSB, 2, samples) == 0; }

// Scales frames [from, to) of a stereo 16-bit buffer by the gain of ramp
// step (first + f) out of kRampFrames, rising or falling.
void ramp(Sint16* s, int from, int to, int first, bool rising) {
    for (int f = from; f < to; ++f) {
        // The ramp is 220 frames long, so in a falling buffer of 512 the cap keeps frames 220 to
        // 511 at zero.
        const int step = std::min(first + f - from, AudioDevice::kRampFrames);
        const int gain = rising ? step : AudioDevice::kRampFrames - step;
        s[2 * f] = static_cast<Sint16>(s[2 * f] * gain / AudioDevice::kRampFrames);
        s[2 * f + 1] = static_cast<Sint16>(s[2 * f + 1] * gain / AudioDevice::kRampFrames);
    }
}

}  // namespace

bool audioSwitching() { return gSwitching.load() > 0; }

AudioDevice::~AudioDevice() {
    if (worker_.joinable()) worker_.join();
    // A switch that ended without finishSwitch still has done_ set and its place in the count,
    // which is given back here.
    if (done_.exchange(false)) gSwitching.fetch_sub(1);
}

bool AudioDevice::open() {
    open_ = openMixer(kQuickSamples);
    period_ = target_ = AudioPeriod::Quick;
    if (open_) attachRamp();
    return open_;
}

void AudioDevice::close() {
    waitForSwitch();
    if (!open_) return;
    open_ = false;
    Mix_CloseAudio();
}

void AudioDevice::inputTaken(std::uint32_t now) {
    pace_.inputTaken(now);
    // Input during a switch only updates the pace; the tick that finishes a switch to calm then
    // finds Quick wanted and starts the way back.
    if (open_ && !switching() && period_ == AudioPeriod::Calm) startSwitch(AudioPeriod::Quick);
}

void AudioDevice::tick(std::uint32_t now) {
    if (switching()) {
        if (!done_.load()) return;
        finishSwitch();
    }
    if (!open_) return;
    // A playing effect only holds off going calm; it does not bring the quick period back.
    const AudioPeriod wanted = pace_.wanted(now, period_ == AudioPeriod::Quick && effectPlaying());
    if (wanted != period_) startSwitch(wanted);
}

std::uint32_t AudioDevice::restTime(std::uint32_t now) const {
    if (switching()) return kSwitchPoll;
    if (!open_ || period_ == AudioPeriod::Calm) return kRestForever;
    return pace_.restTime(now, effectPlaying());
}

void AudioDevice::waitForSwitch() {
    if (!switching()) return;
    worker_.join();
    finishSwitch();
}

bool AudioDevice::effectPlaying() const { return open_ && !switching() && Mix_Playing(-1) > 0; }

void AudioDevice::startSwitch(AudioPeriod to) {
    target_ = to;
    // Cleared before the thread starts, so that it cannot wipe out the worker's own setting.
    done_ = false;
    gSwitching.fetch_add(1);
    // Going calm nobody waits, so the music fades out first; going quick a
    // sound may be waiting, and the old device's last period is let end as it is.
    const bool fadeOut = to == AudioPeriod::Calm;
    worker_ = std::thread([this, to, fadeOut] { reopen(samplesOf(to), fadeOut); });
}

void AudioDevice::finishSwitch() {
    if (worker_.joinable()) worker_.join();
    done_ = false;
    // The count drops before the hooks run, so a hook that asks audioSwitching() may use the mixer
    // again.
    gSwitching.fetch_sub(1);
    open_ = reopenedOk_.load();
    period_ = target_;
    for (const std::function<void()>& hook : reopened) hook();
}

void AudioDevice::reopen(int samples, bool fadeOut) {
    if (fadeOut) {
        // The next buffer mixed fades to silence; waits at most three periods for it.
        fadeOut_ = 1;
        const int previous = mixedFrames_.load() > 0 ? mixedFrames_.load() : kQuickSamples;
        // For 512 frames this is 69 + 20 = 89 ms from now. The signed difference below keeps
        // working when the tick counter wraps.
        const Uint32 limit = SDL_GetTicks() + static_cast<Uint32>(3 * previous * 1000 / kRate + 20);
        while (fadeOut_.load() != 2 && static_cast<Sint32>(SDL_GetTicks() - limit) < 0) SDL_Delay(2);
    }
    // Zero when no buffer was mixed yet, and then there is no old period to fall back on.
    const int before = mixedFrames_.load();
    Mix_CloseAudio();
    bool ok = openMixer(samples);
    // A device that refuses the new period keeps the old one.
    if (!ok && before > 0) ok = openMixer(before);
    if (ok) attachRamp();
    reopenedOk_ = ok;
    done_ = true;
}

void AudioDevice::attachRamp() {
    // All three are reset before postMix is registered, since the mixing thread may call it at
    // once.
    mixedFrames_ = 0;
    fadeOut_ = 0;
    rampInLeft_ = kRampFrames;
    Mix_SetPostMix(&AudioDevice::postMix, this);
}

void AudioDevice::postMix(void* self, std::uint8_t* stream, int len) {
    AudioDevice& d = *static_cast<AudioDevice*>(self);
    Sint16* s = reinterpret_cast<Sint16*>(stream);
    // A frame is two 16-bit samples, four bytes.
    const int frames = len / 4;
    d.mixedFrames_ = frames;
    const int out = d.fadeOut_.load();
    if (out == 2) {
        // Keeps the music from coming back at full volume between the fade and the closing.
        std::fill(s, s + 2 * frames, Sint16(0));
        return;
    }
    if (out == 1) {
        ramp(s, 0, frames, 0, false);
        d.fadeOut_ = 2;
        return;
    }
    const int left = d.rampInLeft_.load();
    if (left > 0) {
        const int n = std::min(left, frames);
        // The fade-in may span buffers: with 100 frames each, the second starts at step 100 with
        // 120 left.
        ramp(s, 0, n, kRampFrames - left, true);
        d.rampInLeft_ = left - n;
    }
}

AudioDevice& audioDevice() {
    static AudioDevice* device = [] {
        AudioDevice* d = new AudioDevice;  // lives until exit
        d->reopened.push_back([] { MusicCtl::instance().resume(); });
        d->reopened.push_back(playHeldSounds);
        return d;
    }();
    return *device;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The sound device on SDL's disk driver: it really opens again with the
// period asked for, and the music, the sounds and the queue go on across it.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "audio/audio_device.h"
#include "audio/audio_test_support.h"
#include "audio/mixer.h"
#include "audio/music.h"
#include "audio/music_ctl.h"
#include "audio/sound.h"
#include "audio/sound_table.h"
#include "core/tde.h"
#include "test_support.h"

namespace {

// Drives an AudioDevice and a MusicCtl with made-up times and looks at what the mixer then does.
// The fixture opens the device onto a file in a temporary folder, which lets a test read the
// samples put out. A switch begins in tick() after enough rest or in inputTaken() when calm, and
// waitForSwitch() finishes it; the callbacks in `reopened` are expected to have restored music and
// held sounds by then. The device's times are passed as arguments, while the music controller
// reads gClock, so a test sets the two separately.
constexpr std::uint32_t kCalmAt = AudioPace::kCalmAfter;
std::uint32_t gClock = 0;  // the music controller's clock in these tests

class DeviceSwitch : public testing::Test {
protected:
    void SetUp() override {
        dir_ = testsupport::makeTempDir("velmora-device");
        file_ = dir_ + "/mixer.raw";
        // The driver variables have to be set before SDL_InitSubSystem, which picks the driver
        // from them.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        // The disk driver waits this many milliseconds for each buffer, whatever its length, so
        // the file is not written at playing speed.
        setenv("SDL_DISKAUDIODELAY", "5", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
        ASSERT_TRUE(device_.open());
        ctl_.clock = [] { return gClock; };
        gClock = 0;
    }
    // Runs even when an assertion in SetUp has failed, hence the isOpen() check. A running switch
    // is finished first, then playback stops, then the tracks are freed while the mixer is still
    // open, and only then does the device close.
    void TearDown() override {
        device_.waitForSwitch();
        ctl_.clearJobs();
        if (device_.isOpen()) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
        }
        audiotest::unloadTableMusic();
        device_.close();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        testsupport::removeTree(dir_);
    }

    // Until the mixer has made a buffer since it opened; its length in frames.
    int framesMixed() const {
        // After ten seconds without a buffer this gives back 0, so the caller's check fails
        // instead of hanging.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (device_.mixedFrames() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return device_.mixedFrames();
    }

    // The device goes calm, as at rest, and the switch is finished.
    void goCalm() {
        // Needs a device in the quick period with no input after time 0. A failed ASSERT here
        // leaves only this helper, and the test goes on.
        device_.tick(kCalmAt);
        ASSERT_TRUE(device_.switching());
        device_.waitForSwitch();
        ASSERT_EQ(device_.period(), AudioPeriod::Calm);
    }

    // `frames` stereo frames of the output from the first sounding one on
    // (the file starts anew with each opening); empty when none sounds.
    std::vector<std::int16_t> soundFrom(std::size_t frames) const {
        std::vector<std::int16_t> out;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            // The file is still growing, so it is read whole again on each round until enough has
            // been written.
            std::ifstream in(file_, std::ios::binary);
            std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
            std::vector<std::int16_t> s(bytes.size() / 2);
            if (!s.empty()) std::memcpy(s.data(), bytes.data(), s.size() * 2);
            std::size_t first = 0;
            while (first < s.size() && s[first] == 0) ++first;
            // Steps back to the left sample of the frame: a first sound at index 7 makes the start
            // 6.
            first -= first % 2;
            if (first < s.size() && s.size() - first >= 2 * frames)
                return std::vector<std::int16_t>(s.begin() + long(first), s.begin() + long(first + 2 * frames));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return out;
    }

    std::string dir_, file_;
    AudioDevice device_;
    MusicCtl ctl_;
};

TEST_F(DeviceSwitch, OpensAgainWithTheCalmPeriodAtRestAndTheQuickOneOnInput) {
    EXPECT_EQ(framesMixed(), AudioDevice::kQuickSamples);
    EXPECT_EQ(device_.restTime(0), kCalmAt);
    device_.tick(kCalmAt - 1);
    EXPECT_FALSE(device_.switching());

    device_.tick(kCalmAt);
    ASSERT_TRUE(device_.switching());
    EXPECT_FALSE(mixerReady()) << "the mixer is left alone while it opens again";
    EXPECT_EQ(device_.restTime(kCalmAt), AudioDevice::kSwitchPoll);
    device_.waitForSwitch();
    EXPECT_EQ(device_.period(), AudioPeriod::Calm);
    EXPECT_EQ(framesMixed(), AudioDevice::kCalmSamples);
    EXPECT_EQ(device_.restTime(kCalmAt + 100000), kRestForever) << "calm: only input changes it";
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    EXPECT_EQ(rate, AudioDevice::kRate);
    EXPECT_EQ(channels, 2);

    device_.inputTaken(kCalmAt + 5000);
    ASSERT_TRUE(device_.switching());
    device_.waitForSwitch();
    EXPECT_EQ(device_.period(), AudioPeriod::Quick);
    EXPECT_EQ(framesMixed(), AudioDevice::kQuickSamples);
    EXPECT_TRUE(mixerReady());
}

TEST_F(DeviceSwitch, AnEffectStillSoundingPutsOffTheCalmPeriod) {
    SoundRegistry registry;
    Sound* click = registry.registerSound(".a/button_down.wav", 1.0f);
    registry.loadPendingSound();
    ASSERT_NE(click->chunk, nullptr);
    Mix_PlayChannel(-1, click->chunk, -1);  // sounds until halted
    device_.tick(kCalmAt);
    EXPECT_FALSE(device_.switching());
    EXPECT_EQ(device_.restTime(kCalmAt), AudioPace::kEffectRecheck);
    Mix_HaltChannel(-1);
    // The quiet time is already over, so the first look after the effect ends starts the switch.
    device_.tick(kCalmAt + AudioPace::kEffectRecheck);
    EXPECT_TRUE(device_.switching());
}

// The menu track started at the controller's clock 0, heard again after a
// switch at `resumeAt`, against the same track started there by hand.
TEST_F(DeviceSwitch, MusicGoesOnFromItsPlaceByTheClock) {
    device_.reopened = {[this] { ctl_.resume(); }};
    ctl_.play(menuTrack(), -1, 0);
    ASSERT_EQ(Mix_PlayingMusic(), 1);
    const std::uint32_t resumeAt = 184000 + 60000;  // a pass and a minute
    // Set before the switch because resume() works out the place from this clock: 244000 ms less
    // one pass of 184000 leaves 60000, the 60.0 seconds used for the reference below.
    gClock = resumeAt;
    goCalm();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), trackVolume(128, menuTrack()->volume)) << "opening sets the volume to full";
    const std::vector<std::int16_t> resumed = soundFrom(22050);
    ASSERT_FALSE(resumed.empty());

    // Takes the place of resume() for the next switch, with the same volume, since the samples are
    // compared exactly.
    device_.reopened = {[] {
        Mix_VolumeMusic(trackVolume(128, menuTrack()->volume));
        Mix_FadeInMusicPos(menuTrack()->music, -1, 0, 60.0);
    }};
    device_.inputTaken(kCalmAt + 1);
    device_.waitForSwitch();
    const std::vector<std::int16_t> reference = soundFrom(22050);
    ASSERT_FALSE(reference.empty());
    // A tenth of a second from the resumed music is found in the reference
    // within 20 ms of the same place (the decoder starts a seek a few frames
    // off, and the ramp after an opening may hide the very first).
    const std::size_t at = 4000, length = 2205, near = AudioDevice::kRate / 50;
    // The first matching frame ends the search, and -1 means none matched. Indexes are doubled
    // because a stereo frame is two samples.
    long found = -1;
    for (std::size_t f = at - near; f <= at + near && found < 0; ++f)
        if (std::equal(resumed.begin() + long(2 * at), resumed.begin() + long(2 * (at + length)),
                       reference.begin() + long(2 * f)))
            found = long(f);
    EXPECT_GE(found, 0) << "the resumed music is not the track at one minute";
}

TEST_F(DeviceSwitch, AFinishedPassIsNotPlayedAgainAfterASwitch) {
    struct Case {
        std::int32_t loops;
        std::uint32_t at;
        int playing;
    };
    // A pass of this track is 276000 ms. At 100000 a single pass is still running, at 276010 it is
    // over, and at 828010 an endless track is 10 ms into its fourth pass.
    const Case cases[] = {{1, 100000, 1}, {1, 276000 + 10, 0}, {-1, 3 * 276000 + 10, 1}};
    device_.reopened = {[this] { ctl_.resume(); }};
    for (const Case& c : cases) {
        gClock = 0;
        ctl_.clearJobs();
        ctl_.play(gameTrack(0), c.loops, 0);
        gClock = c.at;
        // Each round needs a switch for resume() to run, so the period the last round left decides
        // how: rest when quick, input when calm.
        device_.tick(device_.period() == AudioPeriod::Quick ? kCalmAt : 0);
        if (device_.period() == AudioPeriod::Calm) device_.inputTaken(kCalmAt + 1);
        device_.waitForSwitch();
        EXPECT_EQ(Mix_PlayingMusic(), c.playing) << c.loops << " loops, at " << c.at;
    }
}

TEST_F(DeviceSwitch, WhatComesDuringASwitchWaitsForItsEnd) {
    device_.reopened = {[this] { ctl_.resume(); }, playHeldSounds};
    SoundRegistry registry;
    Sound* click = registry.registerSound(".a/button_down.wav", 1.0f);
    registry.loadPendingSound();
    Sound* late = registry.registerSound(".a/match.wav", 1.0f);
    device_.tick(kCalmAt);
    ASSERT_TRUE(device_.switching());

    playSound(click);
    ctl_.play(menuTrack(), -1, 0);
    ctl_.setVolume(0.5f);
    registry.loadPendingSound();
    for (std::uint32_t t = 10; t < 1000; t += 10) ctl_.tick(t, 10);
    EXPECT_EQ(registry.pendingCount(), 1u) << "no load while the mixer is away";
    EXPECT_EQ(late->chunk, nullptr);
    ASSERT_EQ(ctl_.jobCount(), 1u);
    EXPECT_TRUE(ctl_.frontJob()->isActive());

    device_.waitForSwitch();
    EXPECT_EQ(Mix_Playing(-1), 1) << "the held click plays";
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the job started meanwhile starts now";
    // Half of the full 128 is 64: the volume set during the switch is applied after it.
    EXPECT_EQ(Mix_VolumeMusic(-1), trackVolume(64, menuTrack()->volume));
    registry.loadPendingSound();
    EXPECT_NE(late->chunk, nullptr);
}

// The failed start of the audio subsystem is expected, so its result is not checked. Neither rest
// nor input may start a switch on a closed device, and restTime() asks for no further looks.
TEST(DeviceFailed, ADeviceThatCannotOpenStaysClosedAndSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    AudioDevice device;
    EXPECT_FALSE(device.open());
    device.tick(kCalmAt);
    device.inputTaken(kCalmAt + 1);
    EXPECT_FALSE(device.switching());
    EXPECT_EQ(device.restTime(0), kRestForever);
    EXPECT_FALSE(audioSwitching());
    device.close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace

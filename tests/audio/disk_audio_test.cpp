// SPDX-License-Identifier: GPL-3.0-or-later
// Real sound: with SDL's disk audio driver the mixer's output lands in a
// file, so the samples the game makes can be read back and measured.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "audio/audio_test_support.h"
#include "audio/music_ctl.h"
#include "audio/sound.h"
#include "audio/sound_table.h"
#include "test_support.h"

namespace {

constexpr std::size_t kBytesPerSecond = 22050 * 2 * 2;  // 22050 Hz, 16-bit, stereo

class DiskAudio : public testing::Test {
protected:
    void SetUp() override { openDisk("5"); }  // about nine times faster than real time

    // Opens the mixer on the disk driver, sleeping `delay` ms between chunks.
    void openDisk(const char* delay) {
        dir_ = testsupport::makeTempDir("velmora-disk-audio");
        file_ = dir_ + "/mixer.raw";
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", delay, 1);
        mixer_ = std::make_unique<audiotest::ScopedMixer>("disk");
        ASSERT_TRUE(mixer_->open());
    }
    void TearDown() override {
        ctl_.clearJobs();
        mixer_.reset();
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        testsupport::removeTree(dir_);
    }

    std::size_t written() const {
        std::error_code ec;
        auto size = std::filesystem::file_size(file_, ec);
        return ec ? 0 : static_cast<std::size_t>(size);
    }

    // Waits until `bytes` more bytes follow `from` and returns them as samples.
    std::vector<std::int16_t> samples(std::size_t from, std::size_t bytes) const {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (written() < from + bytes && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::vector<std::int16_t> out(bytes / 2);
        std::ifstream in(file_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(bytes));
        out.resize(static_cast<std::size_t>(in.gcount()) / 2);
        return out;
    }

    static int peak(const std::vector<std::int16_t>& s) {
        int p = 0;
        for (std::int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
        return p;
    }

    // Root mean square of the left channel over frames [from, to).
    static double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t f = from; f < to; ++f) sum += double(s[2 * f]) * s[2 * f];
        return std::sqrt(sum / double(to - from));
    }

    std::string dir_, file_;
    std::unique_ptr<audiotest::ScopedMixer> mixer_;
    MusicCtl ctl_;
};

TEST_F(DiskAudio, PlayedEffectLeavesSoundInTheOutput) {
    SoundRegistry registry;
    Sound* click = registry.registerSound(".a/button_down.wav", 1.0f);
    registry.loadPendingSound();
    ASSERT_NE(click->chunk, nullptr);

    std::size_t quietStart = written();
    EXPECT_EQ(peak(samples(quietStart, kBytesPerSecond / 4)), 0) << "silence before anything plays";
    std::size_t from = written();
    playSound(click);
    EXPECT_GT(peak(samples(from, kBytesPerSecond)), 4000);
}

TEST_F(DiskAudio, StartedTrackSoundsAndFadedOutTrackEndsInSilence) {
    ctl_.play(menuTrack(), -1, 0);
    ctl_.tick(0, 10);
    std::size_t from = written();
    std::vector<std::int16_t> playing = samples(from, kBytesPerSecond);
    EXPECT_GT(peak(playing), 1000);

    ctl_.fadeOut(200);
    from = written();
    std::vector<std::int16_t> after = samples(from, 2 * kBytesPerSecond);
    ASSERT_EQ(after.size(), kBytesPerSecond);  // two seconds of 16-bit samples
    std::vector<std::int16_t> tail(after.begin() + static_cast<long>(after.size() / 2), after.end());
    EXPECT_EQ(peak(tail), 0) << "the second second after a 200 ms fade is silent";
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// The mixer as fast as it can go: minutes of audio in a fraction of a second.
class FastDiskAudio : public DiskAudio {
protected:
    void SetUp() override { openDisk("0"); }
};

TEST_F(FastDiskAudio, MenuTrackLoopsWithoutAGapOrAClick) {
    const std::size_t period = 184 * 22050;  // frames of one pass
    // Frames of room for silence before the track starts: the writer runs flat
    // out while this thread starts the track, which on a slow build (the
    // sanitizers, a loaded machine) takes seconds of output.
    const std::size_t lead = 10 * 22050;
    ctl_.play(menuTrack(), -1, 0);
    std::vector<std::int16_t> out = samples(0, (lead + period + 22050) * 4);
    ASSERT_EQ(out.size() / 2, lead + period + 22050);
    std::size_t first = 0;
    while (first < out.size() && out[first] == 0) ++first;
    first /= 2;  // the first frame of the track
    ASSERT_LT(first, lead);

    // The second pass continues sample for sample where the first began ...
    std::size_t seam = first + period;
    for (std::size_t i = 0; i < 22050; ++i) {
        ASSERT_EQ(out[2 * (seam + i)], out[2 * (first + i)]) << "frame " << i << " after the seam";
        ASSERT_EQ(out[2 * (seam + i) + 1], out[2 * (first + i) + 1]);
    }
    // ... and the step across the seam is no bigger than the music's own.
    int largest = 0;
    for (std::size_t f = seam - 2205; f < seam + 2205; ++f)
        if (f != seam - 1) largest = std::max(largest, std::abs(out[2 * (f + 1)] - out[2 * f]));
    EXPECT_LE(std::abs(out[2 * seam] - out[2 * (seam - 1)]), largest);
    // No fade either: the music around the seam is as present as elsewhere.
    EXPECT_GT(rms(out, seam - 2205, seam + 2205), rms(out, first, first + 10 * 22050) / 4);
}

}  // namespace

// Real sound: with SDL's disk audio driver the mixer's output lands in a
// file, so the samples the game makes can be read back and measured.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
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
    void SetUp() override {
        dir_ = testsupport::makeTempDir("velmora-disk-audio");
        file_ = dir_ + "/mixer.raw";
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "5", 1);  // about nine times faster than real time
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

}  // namespace

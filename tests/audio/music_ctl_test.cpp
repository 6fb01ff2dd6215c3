// SPDX-License-Identifier: GPL-3.0-or-later
// The music queue's timing rules, driven by tick(now, dt), with the mixer
// closed (every track missing) and open on SDL's dummy driver (real tracks).
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/audio_test_support.h"
#include "audio/music.h"
#include "audio/music_ctl.h"
#include "audio/sound.h"
#include "audio/sound_table.h"
#include "core/settings.h"

namespace {

// A job that only records when it starts and ends, with a fixed length.
class ProbeJob : public MusicCtl::MusJob {
public:
    ProbeJob(std::vector<std::string>& log, std::string name, std::uint32_t length)
        : log_(log), name_(std::move(name)), remaining_(length) {}
    ~ProbeJob() override { log_.push_back("~" + name_); }
    void start() override { log_.push_back(name_); }
    bool isActive() const override { return remaining_ != 0; }
    void update(std::uint32_t, std::uint32_t dt) override { remaining_ = dt < remaining_ ? remaining_ - dt : 0; }

private:
    std::vector<std::string>& log_;
    std::string name_;
    std::uint32_t remaining_;
};

bool contains(const std::vector<std::string>& log, const std::string& entry) {
    for (const std::string& e : log)
        if (e == entry) return true;
    return false;
}

class MusicQueue : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        audiotest::unloadTableMusic();
        if (GetParam()) {
            mixer_ = std::make_unique<audiotest::ScopedMixer>("dummy");
            ASSERT_TRUE(mixer_->open());
        } else {
            int f = 0, c = 0;
            Uint16 fmt = 0;
            ASSERT_EQ(Mix_QuerySpec(&f, &fmt, &c), 0) << "the mixer must be closed";
        }
    }
    void TearDown() override {
        ctl_.clearJobs();
        mixer_.reset();
    }
    bool mixerOn() const { return GetParam(); }

    // Ticks every dt ms until the probe has started; the time it took.
    std::uint32_t timeUntil(const std::string& name, std::uint32_t dt, std::uint32_t limit) {
        std::uint32_t elapsed = 0;
        while (!contains(log_, name) && elapsed < limit) {
            elapsed += dt;
            now_ += dt;
            ctl_.tick(now_, dt);
        }
        return elapsed;
    }

    std::unique_ptr<audiotest::ScopedMixer> mixer_;
    MusicCtl ctl_;
    std::vector<std::string> log_;
    std::uint32_t now_ = 1000;
};

INSTANTIATE_TEST_SUITE_P(MixerOffAndOn, MusicQueue, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "MixerOn" : "MixerOff"; });

TEST_P(MusicQueue, FadeOutWaitsItsFullLengthEvenWhenNothingPlays) {
    struct Case {
        std::int32_t fade;
        std::uint32_t dt;
        std::uint32_t expected;  // ms of ticks until the next job starts
    };
    const Case cases[] = {
        {500, 10, 500}, {-1, 10, 500}, {200, 10, 200}, {500, 30, 510}, {500, 1000, 1000}, {0, 10, 10},
    };
    for (const Case& c : cases) {
        log_.clear();
        ctl_.fadeOut(c.fade);
        ctl_.enqueue(new ProbeJob(log_, "next", 1));
        EXPECT_FALSE(contains(log_, "next"));
        EXPECT_EQ(timeUntil("next", c.dt, 100000), c.expected) << "fade " << c.fade << " dt " << c.dt;
        ctl_.clearJobs();
    }
}

TEST_P(MusicQueue, EnqueueStartsOnlyTheFrontJobAndFadeOutDropsTheQueue) {
    ctl_.enqueue(new ProbeJob(log_, "a", 100));
    ctl_.enqueue(new ProbeJob(log_, "b", 100));
    EXPECT_EQ(log_, (std::vector<std::string>{"a"}));
    ctl_.fadeOut(300);
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "~a", "~b"}));
    ASSERT_EQ(ctl_.jobCount(), 1u);
    auto* fade = dynamic_cast<MusicCtl::FadeOutMusJob*>(ctl_.frontJob());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->remaining, 300u);
}

TEST_P(MusicQueue, LoopingTrackNeverEndsAndBlocksWhatIsQueuedBehind) {
    ctl_.playMenuMusic();
    ctl_.enqueue(new ProbeJob(log_, "behind", 1));
    if (!mixerOn()) {
        // No mixer: the track is missing, so its job ends at the next tick.
        EXPECT_EQ(timeUntil("behind", 10, 1000), 10u);
        return;
    }
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    timeUntil("behind", 60000, 10u * 3600u * 1000u);  // ten hours of ticks
    EXPECT_FALSE(contains(log_, "behind"));
    auto* job = dynamic_cast<MusicCtl::PlayMusJob*>(ctl_.frontJob());
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->track, menuTrack());
    EXPECT_TRUE(job->isActive());
    EXPECT_EQ(job->loops, -1);
    EXPECT_EQ(job->fadeIn, 500);
}

TEST_P(MusicQueue, PlayScreenPlaylistRunsFortyEightTracksThenStartsOver) {
    ctl_.fadeOut(-1);
    ctl_.playGameMusic();
    ASSERT_EQ(ctl_.jobCount(), 50u);  // the fade, 48 tracks, the restart

    // Record when each track reaches the front, ticking in 500 ms steps,
    // through one and a half playlists.
    std::vector<std::pair<std::uint32_t, MusicCtl::PlayMusJob*>> starts;
    std::uint32_t elapsed = 0;
    MusicCtl::MusJob* front = ctl_.frontJob();
    while (ctl_.jobCount() > 0 && starts.size() < 72 && elapsed < 40000u * 1000u) {
        elapsed += 500;
        ctl_.tick(elapsed, 500);
        if (ctl_.frontJob() == front) continue;
        front = ctl_.frontJob();
        if (auto* job = dynamic_cast<MusicCtl::PlayMusJob*>(front)) {
            starts.emplace_back(elapsed, job);
            EXPECT_EQ(job->track, gameTrack(static_cast<int>(starts.size() - 1) % 3));
            EXPECT_EQ(job->loops, 1);
            EXPECT_EQ(job->fadeIn, 1000);
        }
    }
    if (!mixerOn()) {
        // Nothing played: the playlist ends after its 48 tracks and the queue falls idle.
        EXPECT_EQ(starts.size(), 48u);
        EXPECT_EQ(ctl_.jobCount(), 0u);
        EXPECT_EQ(elapsed, 500u + 48u * 500u + 500u);
        return;
    }
    ASSERT_EQ(starts.size(), 72u);
    EXPECT_EQ(starts.front().first, 500u);  // after the default fade-out
    const std::uint32_t lengths[] = {276000, 231000, 239000};
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // Each track holds the queue for its table length; the restart takes one tick.
        std::uint32_t expected = lengths[(i - 1) % 3] + (i == 48 ? 500 : 0);
        EXPECT_EQ(starts[i].first - starts[i - 1].first, expected) << "job " << i;
    }
    EXPECT_EQ(starts[48].first, 500u + 16u * (276000u + 231000u + 239000u) + 500u);
    Mix_HaltMusic();
}

TEST_P(MusicQueue, MissingTrackEndsAtTheNextTickAndTheQueueMovesOn) {
    Music missing{".a/no-such-track.ogg", nullptr, 1.0f, 120000};
    ctl_.play(&missing, 1, 0);
    ctl_.enqueue(new ProbeJob(log_, "next", 1));
    EXPECT_EQ(timeUntil("next", 10, 1000), 10u);
    EXPECT_EQ(missing.music, nullptr);
}

TEST_P(MusicQueue, SetVolumeClampsAndKeepsTheRunningTracksOwnVolume) {
    struct Case {
        float v;
        std::int32_t stored;
    };
    const Case cases[] = {{1.5f, 128}, {-0.2f, 0}, {0.5f, 64}, {0.8f, 102}, {1.0f, 128}};
    int before = Mix_VolumeMusic(-1);
    for (const Case& c : cases) {
        ctl_.setVolume(c.v);
        EXPECT_EQ(ctl_.volume, c.stored) << c.v;
        EXPECT_EQ(Mix_VolumeMusic(-1), mixerOn() ? c.stored : before) << c.v;
    }
    if (!mixerOn()) return;
    // The menu track's own volume of 0.5 applies when it starts and stays
    // applied while the slider moves: a level gives the same loudness
    // whether it was set before the start or during the track.
    ctl_.playMenuMusic();
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    ctl_.setVolume(0.6f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 38);
    ctl_.setVolume(1.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    ctl_.setVolume(0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    ctl_.clearJobs();
    ctl_.playMenuMusic();
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    // A game track at its own volume of 1 follows the slider one to one.
    ctl_.clearJobs();
    ctl_.play(gameTrack(0), 1, 0);
    ctl_.setVolume(0.8f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 102);
    ctl_.setVolume(1.0f);
    Mix_HaltMusic();
}

TEST(MusicVolume, TrackVolumeCombinesBothVolumes) {
    EXPECT_EQ(trackVolume(128, 0.5f), 64);
    EXPECT_EQ(trackVolume(64, 0.5f), 32);
    EXPECT_EQ(trackVolume(128, 1.0f), 128);
    EXPECT_EQ(trackVolume(128, 2.0f), 128);  // a track's own volume is not clamped, the result is
    EXPECT_EQ(trackVolume(0, 1.0f), 0);
}

TEST(MusicRegistryTest, RegisteringTwiceKeepsTheFirstRecord) {
    MusicRegistry registry;
    Music* first = registry.registerMusic(".a/x.ogg", 0.5f, 1000);
    EXPECT_EQ(registry.registerMusic(".a/x.ogg", 1.0f, 2000), first);
    EXPECT_EQ(first->volume, 0.5f);
    EXPECT_EQ(first->length, 1000);
    EXPECT_EQ(first->music, nullptr);
    EXPECT_EQ(registry.find(".a/y.ogg"), nullptr);
}

TEST(MusicTable, PlayJobTimesComeFromTheTable) {
    audiotest::ScopedMixer mixer("dummy");
    ASSERT_TRUE(mixer.open());
    MusicCtl ctl;
    // Not open yet: the job's time is set when it starts.
    MusicCtl::PlayMusJob cold(ctl, gameTrack(1), 1, 0);
    EXPECT_EQ(cold.remaining, 0u);
    cold.start();
    EXPECT_EQ(cold.remaining, 231000u);
    // Open already: the constructor takes the track's length.
    MusicCtl::PlayMusJob warm(ctl, gameTrack(1), 2, 0);
    EXPECT_EQ(warm.remaining, 231000u);
    warm.start();
    EXPECT_EQ(warm.remaining, 462000u);
    MusicCtl::PlayMusJob forever(ctl, gameTrack(1), -1, 0);
    forever.start();
    EXPECT_EQ(forever.remaining, MusicCtl::kForever);
    Mix_HaltMusic();
}

// ---------------------------------------------------------------- Sound disabled

// With sound switched off for the whole program the controller leaves even
// an open mixer alone: no track opens or starts (also one opened before), a
// fade-out has nothing to wait for and ends at once, the volume goes nowhere
// and effects stay silent.
class SoundDisabled : public testing::Test {
protected:
    void SetUp() override {
        audiotest::unloadTableMusic();
        mixer_ = std::make_unique<audiotest::ScopedMixer>("dummy");
        ASSERT_TRUE(mixer_->open());
        settings().soundDisabled = true;
    }
    void TearDown() override {
        settings().soundDisabled = false;
        ctl_.clearJobs();
        mixer_.reset();
    }

    std::unique_ptr<audiotest::ScopedMixer> mixer_;
    MusicCtl ctl_;
    std::vector<std::string> log_;
};

TEST_F(SoundDisabled, NoTrackOpensOrStarts) {
    ctl_.playMenuMusic();
    ctl_.play(gameTrack(0), 1, 0);
    EXPECT_EQ(menuTrack()->music, nullptr);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    ctl_.clearJobs();

    settings().soundDisabled = false;
    loadMusic(gameTrack(1));
    ASSERT_NE(gameTrack(1)->music, nullptr);
    settings().soundDisabled = true;
    ctl_.play(gameTrack(1), 1, 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "a track opened before sound was switched off";
}

TEST_F(SoundDisabled, AFadeOutEndsAtOnceAndTheQueueMovesOn) {
    ctl_.fadeOut(300);
    ctl_.enqueue(new ProbeJob(log_, "next", 1));
    ctl_.tick(1010, 10);
    EXPECT_TRUE(contains(log_, "next"));
}

TEST_F(SoundDisabled, TheVolumeAndTheEffectsStayAwayFromTheMixer) {
    Mix_VolumeMusic(77);
    ctl_.setVolume(0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 77);

    SoundRegistry registry;
    Sound* click = registry.registerSound(".a/button_down.wav", 1.0f);
    click->chunk = Mix_LoadWAV(click->path.c_str());
    ASSERT_NE(click->chunk, nullptr);
    playSound(click);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace

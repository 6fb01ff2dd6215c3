// SPDX-License-Identifier: GPL-3.0-or-later
// The menu music and the window's focus on a menu screen, through the game's
// music controller and an open mixer on SDL's dummy driver.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>

#include "audio/audio_test_support.h"
#include "audio/music_ctl.h"
#include "audio/sound_table.h"
#include "screens/menu_music.h"

namespace {

struct PlainMenu : MenuTDE {};

class MenuMusicFocus : public testing::Test {
protected:
    void SetUp() override {
        audiotest::unloadTableMusic();
        mixer_ = std::make_unique<audiotest::ScopedMixer>("dummy");
        ASSERT_TRUE(mixer_->open());
        music().clearJobs();
    }
    void TearDown() override {
        music().clearJobs();
        mixer_.reset();
    }
    static MusicCtl& music() { return MusicCtl::instance(); }
    // Ticks the controller for ms milliseconds.
    void run(std::uint32_t ms) {
        now_ += ms;
        music().tick(now_, ms);
    }

    std::unique_ptr<audiotest::ScopedMixer> mixer_;
    PlainMenu menu_;
    std::uint32_t now_ = 1000;
};

// Even while the menu track still plays, regaining the focus fades it out
// and starts it again from the beginning, forever, fading in.
TEST_F(MenuMusicFocus, RegainedFocusFadesOutThenRestartsTheMenuTrack) {
    music().playMenuMusic();
    run(60000);
    ASSERT_EQ(Mix_PlayingMusic(), 1);
    menu_.focusGained(nullptr);
    ASSERT_EQ(music().jobCount(), 2u);
    auto* fade = dynamic_cast<MusicCtl::FadeOutMusJob*>(music().frontJob());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->remaining, 200u);
    run(200);
    auto* again = dynamic_cast<MusicCtl::PlayMusJob*>(music().frontJob());
    ASSERT_NE(again, nullptr) << "no menu track after the fade";
    EXPECT_EQ(again->track, menuTrack());
    EXPECT_EQ(again->loops, -1);
    EXPECT_EQ(again->fadeIn, 500);
    EXPECT_EQ(again->startPos, 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(MenuMusicFocus, LostFocusFadesOutAndLeavesSilence) {
    music().playMenuMusic();
    menu_.focusLost(nullptr);
    ASSERT_EQ(music().jobCount(), 1u);
    auto* fade = dynamic_cast<MusicCtl::FadeOutMusJob*>(music().frontJob());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->remaining, 200u);
    run(200);
    EXPECT_EQ(music().jobCount(), 0u);
}

}  // namespace

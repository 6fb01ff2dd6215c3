// SPDX-License-Identifier: GPL-3.0-or-later
// The effects registry, its one-at-a-time loading and the volume figures.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "audio/audio_test_support.h"
#include "audio/sound.h"

namespace {

// Leaves the process-wide effects volume as it found it.
class EffectsVolume : public testing::Test {
protected:
    void TearDown() override { setEffectsVolume(1.0f); }
};

TEST_F(EffectsVolume, SetEffectsVolumeClampsAndTruncates) {
    struct Case {
        float v;
        int stored;
    };
    // 0.8 of the mixer's 128 steps is 102.4, stored as 102. Levels outside 0 to 1 are pulled to
    // the nearer end, so 1.5 gives 128 and -0.2 gives 0.
    const Case cases[] = {{0.8f, 102}, {1.0f, 128}, {1.5f, 128}, {-0.2f, 0}, {0.5f, 64}, {0.0f, 0}};
    for (const Case& c : cases) {
        setEffectsVolume(c.v);
        EXPECT_EQ(effectsVolume(), c.stored) << c.v;
    }
}

TEST(ChunkVolume, CombinesTheEffectsVolumeWithTheSamplesOwn) {
    EXPECT_EQ(chunkVolume(128, 1.0f), 128);
    // 102 * 0.25 is 25.5, and the fraction is dropped rather than rounded up to 26.
    EXPECT_EQ(chunkVolume(102, 0.25f), 25);
    EXPECT_EQ(chunkVolume(102, 0.5f), 51);
    EXPECT_EQ(chunkVolume(102, 1.0f), 102);
    EXPECT_EQ(chunkVolume(0, 1.0f), 0);
}

TEST(SoundRegistryTest, RegisteringTwiceKeepsTheFirstRecordAndVolumesAreClamped) {
    SoundRegistry registry;
    Sound* first = registry.registerSound(".a/match.wav", 0.5f);
    // The same path returns the same record: the 0.9 is ignored and the path stays queued for
    // loading only once.
    EXPECT_EQ(registry.registerSound(".a/match.wav", 0.9f), first);
    EXPECT_EQ(first->volume, 0.5f);
    EXPECT_EQ(registry.pendingCount(), 1u);
    EXPECT_EQ(registry.registerSound(".a/loud.wav", 1.7f)->volume, 1.0f);
    EXPECT_EQ(registry.registerSound(".a/quiet.wav", -1.0f)->volume, 0.0f);
}

TEST(SoundRegistryTest, WithoutAMixerNothingLoadsAndPlayingIsHarmless) {
    SoundRegistry registry;
    Sound* s = registry.registerSound(".a/button_down.wav", 1.0f);
    // The call takes the entry off the pending list even though no chunk could be loaded, so later
    // calls do not try it again.
    registry.loadPendingSound();
    EXPECT_EQ(registry.pendingCount(), 0u);
    EXPECT_EQ(s->chunk, nullptr);
    playSound(s);
    playSound(nullptr);
}

TEST_F(EffectsVolume, LoadsOneEffectPerCallLowestPathFirstAndPlaysAtTheCombinedVolume) {
    audiotest::ScopedMixer mixer("dummy");
    ASSERT_TRUE(mixer.open());
    // Declared after the mixer, so it is destroyed first, while the mixer is still open.
    SoundRegistry registry;
    Sound* match = registry.registerSound(".a/match.wav", 0.5f);
    Sound* missing = registry.registerSound(".a/missing.wav", 1.0f);
    Sound* quiet = registry.registerSound(".a/not_a_match.wav", 0.25f);

    registry.loadPendingSound();
    EXPECT_NE(match->chunk, nullptr);
    EXPECT_EQ(quiet->chunk, nullptr);
    registry.loadPendingSound();  // the missing file: tried once, left silent
    EXPECT_EQ(missing->chunk, nullptr);
    EXPECT_EQ(quiet->chunk, nullptr);
    registry.loadPendingSound();
    ASSERT_NE(quiet->chunk, nullptr);
    EXPECT_EQ(registry.pendingCount(), 0u);
    registry.loadPendingSound();  // nothing left: harmless

    setEffectsVolume(0.8f);
    playSound(quiet);
    // A volume of -1 only queries. The chunk was loaded before the level changed, so the 25 (102 *
    // 0.25, truncated) shows that playSound sets the volume at play time.
    EXPECT_EQ(Mix_VolumeChunk(quiet->chunk, -1), 25);
    playSound(match);
    EXPECT_EQ(Mix_VolumeChunk(match->chunk, -1), 51);
    playSound(missing);
    Mix_HaltChannel(-1);
}

}  // namespace

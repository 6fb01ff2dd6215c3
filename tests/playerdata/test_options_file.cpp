// SPDX-License-Identifier: GPL-3.0-or-later
// "options.dat" through loadOptions and saveOptions on the one options screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio/music_ctl.h"
#include "audio/sound.h"
#include "core/settings.h"
#include "file_bytes.h"
#include "platform/os.h"
#include "playerdata/options_file.h"
#include "playerdata/safe_file.h"
#include "screens/options_screen.h"
#include "test_support.h"

namespace {

using namespace filebytes;

// None of the four bytes is zero, so the conversion from a plain literal keeps them all; a zero
// byte would end the string early.
const std::string kMagic = "\xB1\x76\x90\xAE";

class OptionsFileTest : public ::testing::Test {
protected:
    // Full screen is set by hand because loading without a usable file leaves it alone, so a value
    // from an earlier test would carry over.
    void SetUp() override {
        clearUserFolder();
        o.fullScreen = true;
    }
    // The faults, the screen and the settings outlive a test, so they are put back for whatever
    // runs next in the same process.
    void TearDown() override {
        safeFileFaults() = SafeFileFaults();
        clearUserFolder();
        o.fullScreen = true;
        o.setEffectsLevel(1.0f);
    }
    static void clearUserFolder() { testsupport::removeTree(E2::os().userDataFolder(E2::kUserDataFolder)); }
    static std::string fileBytes() { return testsupport::readFile(optionsFilePath()); }
    static void writeFileBytes(const std::string& b) { ASSERT_TRUE(testsupport::writeFile(optionsFilePath(), b)); }

    // Knob positions (left edges) of the sound, music and effects sliders.
    void expectKnobs(int sound, int music, int effects) {
        EXPECT_EQ(o.soundSlider.x, sound);
        EXPECT_EQ(o.musicSlider.x, music);
        EXPECT_EQ(o.effectsSlider.x, effects);
    }

    // A reference to the one shared screen, which loadOptions() and saveOptions() also work on:
    // tests set it up and inspect it through this.
    OptionsScreen& o = optionsScreen();
};

TEST_F(OptionsFileTest, AFirstRunGetsTheDefaultsAndAppliesThem) {
    // Moves the values away from their defaults first, so the checks below cannot pass unless
    // loadOptions() really sets them.
    o.fullScreen = false;
    o.soundSlider.setValue(0.1f);
    o.setEffectsLevel(0.3f);
    loadOptions();
    // The track runs from 361 to 640, 279 pixels. The sound knob at 584 is 223 pixels along it and
    // the music knob at 528 is 167, which gives the fractions below.
    expectKnobs(584, 528, 640);
    EXPECT_FLOAT_EQ(o.musicSlider.value(), 167.0f / 279.0f);
    EXPECT_FLOAT_EQ(o.soundSlider.value(), 223.0f / 279.0f);
    EXPECT_FLOAT_EQ(settings().effectsLevel, 1.0f);
    EXPECT_FALSE(o.fullScreen);  // left as it was
    EXPECT_EQ(musicCtl().volume, 76);  // trunc(167 / 279 * 128)
    EXPECT_EQ(effectsVolume(), 102);   // trunc(223 / 279 * 128)
}

// Stored as the nearest hundredth: 223/279 = 0.7993 is 80, 167/279 = 0.5986 is 60.
TEST_F(OptionsFileTest, SavingAfterAFirstRunWritesSeventeenBytes) {
    for (bool fullScreen : {true, false}) {
        SCOPED_TRACE(fullScreen);
        loadOptions();
        // Set after the load, since in the second round loadOptions() reads the flag that the
        // first round saved.
        o.fullScreen = fullScreen;
        saveOptions();
        // Seventeen bytes: 4 of magic, 1 for full screen and 4 for each of the three levels.
        EXPECT_EQ(fileBytes(), optionsBytes(fullScreen, 80, 60, 100));
    }
}

// Truncating both ways lost a hundredth on every save of an untouched slider
// (79 and 59, then 78 and 58, ...).
TEST_F(OptionsFileTest, AnUntouchedSettingSurvivesEverySaveAndLoad) {
    loadOptions();
    saveOptions();
    const std::string first = fileBytes();
    for (int round = 0; round < 5; ++round) {
        loadOptions();
        saveOptions();
    }
    EXPECT_EQ(fileBytes(), first);
    // The defaults survive because each number leads back to its own pixel: 80 gives 0.80 * 279 =
    // 223.2, so 223, and 60 gives 167.4, so 167.
    expectKnobs(584, 528, 640);
}

// A knob has 280 positions and the file 101 numbers, so a knob may come back
// a pixel or two away once; from then on the number and the knob stay.
TEST_F(OptionsFileTest, EveryKnobPositionIsStableAfterOneRoundTrip) {
    for (int x = OptionsScreen::kSliderMinX; x <= OptionsScreen::kSliderMaxX; ++x) {
        SCOPED_TRACE(x);
        o.soundSlider.x = x;
        // The music knob runs the opposite way, from the right end to the left, so mixing up the
        // stored levels would be noticed.
        o.musicSlider.x = OptionsScreen::kSliderMaxX + OptionsScreen::kSliderMinX - x;
        o.effectsSlider.x = x;
        saveOptions();
        const std::string saved = fileBytes();
        loadOptions();
        // One hundredth covers 2.79 pixels. A knob one pixel from the left end is at 0.36
        // hundredths, is stored as 0 and comes back at the end itself.
        ASSERT_LE(std::abs(x - o.soundSlider.x), 2);
        const int knob = o.soundSlider.x;
        saveOptions();
        ASSERT_EQ(fileBytes(), saved);
        loadOptions();
        ASSERT_EQ(o.soundSlider.x, knob);
    }
}

TEST_F(OptionsFileTest, EveryStoredNumberIsWrittenBackUnchanged) {
    for (std::uint32_t n = 0; n <= 100; ++n) {
        SCOPED_TRACE(n);
        // Music counts down while the other two count up, and the flag alternates, so the fields
        // vary against each other.
        const std::string bytes = optionsBytes(n % 2 == 0, n, 100 - n, n);
        writeFileBytes(bytes);
        loadOptions();
        saveOptions();
        ASSERT_EQ(fileBytes(), bytes);
    }
}

TEST_F(OptionsFileTest, DamagedFiles) {
    struct Case {
        const char* what;
        std::string bytes;
        bool fullScreen;
        int sound, music, effects;  // knob positions
        // The effects volume follows the sound slider, not the effects slider: in the case cut
        // after the sound volume, the effects knob is at 361 and this is still 63, from 139 / 279
        // * 128.
        int musicVolume, effectsVolume;
    };
    // Without the right magic nothing else is read: the defaults apply and full screen stays as it
    // was, even where the bytes say false. With it, values that are cut off read as zero, which
    // means a window and knobs at the left end, not the defaults.
    const Case cases[] = {
        {"empty", "", true, 584, 528, 640, 76, 102},
        {"short magic", kMagic.substr(0, 3), true, 584, 528, 640, 76, 102},
        {"foreign magic", "\xB1\x76\x90\xAF" + boolean(false) + u32(10) + u32(10) + u32(10), true, 584, 528, 640, 76,
         102},
        {"magic only", kMagic, false, 361, 361, 361, 0, 0},
        {"cut after the sound volume", kMagic + boolean(true) + u32(50), true, 500, 361, 361, 0, 63},
        {"full-screen byte 2", kMagic + "\x02" + u32(100) + u32(0) + u32(100), true, 640, 361, 640, 0, 128},
        // Above 100 every level counts as 100: the knobs stay on their tracks.
        {"101 everywhere", optionsBytes(false, 101, 101, 101), false, 640, 640, 640, 128, 128},
        {"150 everywhere", optionsBytes(false, 150, 150, 150), false, 640, 640, 640, 128, 128},
        {"largest numbers", optionsBytes(true, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF), true, 640, 640, 640, 128, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from true, because the cases without a valid magic expect to find the
        // flag untouched.
        o.fullScreen = true;
        writeFileBytes(c.bytes);
        loadOptions();
        EXPECT_EQ(o.fullScreen, c.fullScreen);
        expectKnobs(c.sound, c.music, c.effects);
        EXPECT_GE(settings().effectsLevel, 0.0f);
        EXPECT_LE(settings().effectsLevel, 1.0f);
        EXPECT_EQ(musicCtl().volume, c.musicVolume);
        EXPECT_EQ(effectsVolume(), c.effectsVolume);
        // Saved back as levels the game could have written.
        saveOptions();
        const std::string saved = fileBytes();
        ASSERT_EQ(saved.size(), 17u);
        // The levels start after 4 bytes of magic and 1 flag byte, and are stored high byte first.
        // Going through uint8_t keeps a byte of 0x80 or more from being sign-extended where char
        // is signed.
        for (std::size_t at : {5u, 9u, 13u}) {
            const std::uint32_t level = (std::uint32_t(std::uint8_t(saved[at])) << 24) |
                                        (std::uint32_t(std::uint8_t(saved[at + 1])) << 16) |
                                        (std::uint32_t(std::uint8_t(saved[at + 2])) << 8) |
                                        std::uint32_t(std::uint8_t(saved[at + 3]));
            EXPECT_LE(level, 100u) << "offset " << at;
        }
    }
}

TEST_F(OptionsFileTest, AFailedSaveKeepsTheOldFile) {
    loadOptions();
    saveOptions();
    const std::string before = fileBytes();
    // Changes a level, so a save that got through would leave different bytes.
    o.soundSlider.setValue(0.0f);
    safeFileFaults().failWriteAfter = 9;
    saveOptions();
    EXPECT_EQ(fileBytes(), before);
    // Switches the write fault off, so that the next save gets as far as the rename and fails
    // there.
    safeFileFaults().failWriteAfter = -1;
    safeFileFaults().failRename = true;
    saveOptions();
    EXPECT_EQ(fileBytes(), before);
}

TEST(OptionsHundredths, NearestHundredth) {
    EXPECT_EQ(toHundredths(0.0f), 0u);
    EXPECT_EQ(toHundredths(1.0f), 100u);
    EXPECT_EQ(toHundredths(223.0f / 279.0f), 80u);
    EXPECT_EQ(toHundredths(0.594f), 59u);
    // Writing does not cap the number; the limit of 1.0 is applied on the way back, as the cases
    // of 101 and 0xFFFFFFFF show.
    EXPECT_EQ(toHundredths(1.5f), 150u);
    EXPECT_DOUBLE_EQ(fromHundredths(59), 0.59);
    EXPECT_DOUBLE_EQ(fromHundredths(101), 1.0);
    EXPECT_DOUBLE_EQ(fromHundredths(0xFFFFFFFF), 1.0);
}

}  // namespace

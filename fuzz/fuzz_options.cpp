// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "options.dat": loading places the knobs within reach of a
// screen coordinate and the effects level in 0..1, saving writes a
// well-formed file, and loading that gives the same settings again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/settings.h"
#include "fuzz_support.h"
#include "playerdata/file_checks.h"
#include "playerdata/options_file.h"
#include "screens/options_screen.h"

namespace {

// The state a load leaves behind. Sliders are compared by the knob's whole pixel, the effects
// level by exact float equality, so a drift of one step between two loads counts as a difference.
struct LoadedOptions {
    bool fullScreen;
    int sound, music, effects;
    float effectsLevel;
    bool operator==(const LoadedOptions& o) const {
        return fullScreen == o.fullScreen && sound == o.sound && music == o.music &&
               effects == o.effects && effectsLevel == o.effectsLevel;
    }
};

// Takes its values from the shared options screen and settings, so call it after loadOptions has
// filled them.
LoadedOptions loadedOptions() {
    const OptionsScreen& o = optionsScreen();
    return {o.fullScreen, o.soundSlider.x, o.musicSlider.x, o.effectsSlider.x, settings().effectsLevel};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::useTempUserFolder();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::startRun({optionsFilePath()});
    fuzzsupport::writeFile(optionsFilePath(), data, size);
    OptionsScreen& o = optionsScreen();
    // Even sizes start from true and odd ones from false, so both starting values get tried.
    o.fullScreen = size % 2 == 0;  // a foreign file must keep whatever was there
    const bool before = o.fullScreen;
    loadOptions();
    const LoadedOptions loaded = loadedOptions();
    // The integer division comes first and drops the remainder: a limit of 250 hundredths would
    // give 2 * 279 pixels.
    const int farthest = OptionsScreen::kSliderMinX + 279 * static_cast<int>(kMaxHundredths / 100);
    for (int x : {loaded.sound, loaded.music})
        FUZZ_CHECK(x >= OptionsScreen::kSliderMinX && x <= farthest);
    FUZZ_CHECK(loaded.effects >= OptionsScreen::kSliderMinX && loaded.effects <= OptionsScreen::kSliderMaxX);
    // A NaN fails both comparisons, so it is caught here too.
    FUZZ_CHECK(loaded.effectsLevel >= 0.0f && loaded.effectsLevel <= 1.0f);
    // The size test must come first, or a short input would be read past its end.
    const bool magic = size >= 4 && data[0] == 0xB1 && data[1] == 0x76 && data[2] == 0x90 && data[3] == 0xAE;
    if (!magic) FUZZ_CHECK(loaded.fullScreen == before);

    saveOptions();
    filechecks::OptionsFields onDisk;
    FUZZ_CHECK(filechecks::parseOptions(fuzzsupport::readFile(optionsFilePath()), onDisk, kMaxHundredths));
    FUZZ_CHECK(onDisk.fullScreen == loaded.fullScreen);
    // Flipped so that the second load has to set it from the file; a value merely left over would
    // fail the comparison.
    o.fullScreen = !loaded.fullScreen;
    loadOptions();
    FUZZ_CHECK(loadedOptions() == loaded);
    return 0;
}

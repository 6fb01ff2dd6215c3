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

// What loading the file set: the screen's box and knobs, the effects level.
struct Loaded {
    bool fullScreen;
    int sound, music, effects;
    float effectsLevel;
    bool operator==(const Loaded& o) const {
        return fullScreen == o.fullScreen && sound == o.sound && music == o.music &&
               effects == o.effects && effectsLevel == o.effectsLevel;
    }
};

Loaded loaded() {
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
    fuzzsupport::writeFile(optionsFilePath(), data, size);
    OptionsScreen& o = optionsScreen();
    o.fullScreen = size % 2 == 0;  // a foreign file must keep whatever was there
    const bool before = o.fullScreen;
    loadOptions();
    const Loaded first = loaded();
    const int farthest = OptionsScreen::kSliderMinX + 279 * static_cast<int>(kMaxHundredths / 100);
    for (int x : {first.sound, first.music})
        FUZZ_CHECK(x >= OptionsScreen::kSliderMinX && x <= farthest);
    FUZZ_CHECK(first.effects >= OptionsScreen::kSliderMinX && first.effects <= OptionsScreen::kSliderMaxX);
    FUZZ_CHECK(first.effectsLevel >= 0.0f && first.effectsLevel <= 1.0f);
    const bool magic = size >= 4 && data[0] == 0xB1 && data[1] == 0x76 && data[2] == 0x90 && data[3] == 0xAE;
    if (!magic) FUZZ_CHECK(first.fullScreen == before);

    saveOptions();
    filechecks::OptionsFields onDisk;
    FUZZ_CHECK(filechecks::parseOptions(fuzzsupport::readFile(optionsFilePath()), onDisk, kMaxHundredths));
    FUZZ_CHECK(onDisk.fullScreen == first.fullScreen);
    o.fullScreen = !first.fullScreen;
    loadOptions();
    FUZZ_CHECK(loaded() == first);
    return 0;
}

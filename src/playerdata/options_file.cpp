// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/options_file.h"

#include <algorithm>
#include <cmath>

#include "platform/os.h"
#include "playerdata/records.h"
#include "playerdata/safe_file.h"

namespace {

// Turns the option settings into bytes and back, and loads and saves the file that holds them.
// Each load records here whether the file was wholly options, and the next save passes that on so
// that a file of another kind is kept aside. A load has to come before the first save, or the flag
// still says nothing needs keeping.
bool optionsNotOwn = false;  // the last load found a file that was not wholly options

}  // namespace

bool OptionsRecord::read(std::FILE* in) {
    if (readU32(in) != kMagic) return false;
    fullScreen = readBool(in);
    sound = std::min(readU32(in), kMaxHundredths);
    music = std::min(readU32(in), kMaxHundredths);
    effects = std::min(readU32(in), kMaxHundredths);
    return true;
}

void OptionsRecord::write(std::FILE* out) const {
    writeU32(out, kMagic);
    writeBool(out, fullScreen);
    writeU32(out, sound);
    writeU32(out, music);
    writeU32(out, effects);
}

std::uint32_t toHundredths(float v) {
    // For example 0.29f widens to about 0.28999999, so the product lies just under 29; truncation
    // would store 28.
    return static_cast<std::uint32_t>(std::llround(static_cast<double>(v) * 100.0));
}

double fromHundredths(std::uint32_t n) { return std::min(n, kMaxHundredths) / 100.0; }

std::string optionsFilePath() {
    E2::OS& os = E2::os();
    return os.joinPath(os.userDataFolder(E2::kUserDataFolder), "options.dat");
}

bool loadOptionsFile(OptionsRecord& record) {
    optionsNotOwn = false;
    std::FILE* in = openDataFile(optionsFilePath());
    if (!in) return false;
    const bool own = record.read(in);
    optionsNotOwn = !own || !readWholly(in);
    std::fclose(in);
    return own;
}

void saveOptionsFile(const OptionsRecord& record) {
    // Cleared only after a successful write, so a failed save still asks for the keeping aside
    // next time.
    if (writeFileSafely(optionsFilePath(), [&record](std::FILE* out) { record.write(out); }, optionsNotOwn))
        optionsNotOwn = false;
}

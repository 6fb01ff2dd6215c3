// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of "options.dat" in the per-user folder: the four user settings,
// each fraction stored in hundredths.
//
//   offset size  field
//   0      4     magic B1 76 90 AE
//   4      1     full screen (any non-zero byte reads as true)
//   5      4     sound-effects volume x 100, unsigned big-endian
//   9      4     music volume x 100
//   13     4     effects level x 100
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct OptionsRecord {
    static constexpr std::uint32_t kMagic = 0xB17690AE;

    bool fullScreen = true;
    std::uint32_t sound = 80;  // hundredths
    std::uint32_t music = 60;
    std::uint32_t effects = 100;

    // False, and the record untouched, for a file too short for the magic or
    // with a foreign one. Integers missing from a short file read as 0; levels
    // above kMaxHundredths read as kMaxHundredths.
    bool read(std::FILE* in);
    void write(std::FILE* out) const;
};

// A fraction as the nearest hundredth (the low 32 bits of that integer).
// Rounding rather than truncating keeps a stored value stable when it goes
// through a slider, whose knob positions are steps of 1/279, and back.
std::uint32_t toHundredths(float v);
// A stored number as a fraction. Numbers beyond kMaxHundredths (a whole
// level), which only a damaged file holds, count as that much, so every knob
// sits on its track and the next save writes a level the game could have.
constexpr std::uint32_t kMaxHundredths = 100;
double fromHundredths(std::uint32_t n);

// "options.dat" in the per-user folder.
std::string optionsFilePath();
// Reads "options.dat"; false, and the record untouched, when it is missing,
// not a regular file or foreign.
bool loadOptionsFile(OptionsRecord& record);
// Writes "options.dat"; a file that did not load wholly as options is kept aside first.
void saveOptionsFile(const OptionsRecord& record);

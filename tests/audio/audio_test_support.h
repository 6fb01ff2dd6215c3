// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing a real SDL mixer around an audio test.
#pragma once

#include <string>

namespace audiotest {

// Opens SDL audio with the given driver and the game's mixer settings
// (22050 Hz, signed 16-bit, stereo, 1024-sample chunks); closes it again,
// frees the table's open streams and goes back to the dummy driver when done.
class ScopedMixer {
public:
    explicit ScopedMixer(const std::string& driver);
    ~ScopedMixer();
    bool open() const { return open_; }

private:
    bool open_ = false;
};

// Frees the streams of the game's tracks, so that each test opens them anew.
void unloadTableMusic();

}  // namespace audiotest

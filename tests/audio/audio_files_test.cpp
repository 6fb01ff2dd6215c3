// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped sound and music files: every table entry exists, and every
// track plays exactly as long as the table says, because the music queue
// waits exactly that long before it starts the next job.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "audio/music.h"
#include "audio/sound_table.h"
#include "test_support.h"

namespace {

std::uint64_t littleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint64_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// Playing time in ms of an Ogg Vorbis file: the last page's sample position
// over the rate of the identification header; -1 when it is not one.
long long oggLengthMs(const std::string& bytes) {
    if (bytes.size() < 64 || bytes.compare(0, 4, "OggS") != 0) return -1;
    std::size_t packet = 27 + static_cast<unsigned char>(bytes[26]);
    if (bytes.compare(packet, 7, "\x01vorbis") != 0) return -1;
    std::uint64_t rate = littleEndian(bytes, packet + 12, 4);
    std::size_t last = bytes.rfind("OggS");
    if (rate == 0 || last + 14 > bytes.size()) return -1;
    std::uint64_t samples = littleEndian(bytes, last + 6, 8);
    return static_cast<long long>(samples * 1000 / rate);
}

TEST(AudioFiles, EveryTrackIsExactlyAsLongAsTheQueueWaits) {
    Music* tracks[] = {menuTrack(), gameTrack(0), gameTrack(1), gameTrack(2)};
    for (Music* m : tracks) {
        std::string bytes = testsupport::readFile(testsupport::resourcesDir() + "/" + m->path);
        EXPECT_EQ(oggLengthMs(bytes), m->length) << m->path;
    }
}

TEST(AudioFiles, EveryEffectIsAWaveFile) {
    const char* paths[] = {".a/button_over.wav", ".a/button_down.wav", ".a/not_a_match.wav", ".a/match.wav"};
    for (const char* path : paths) {
        std::string bytes = testsupport::readFile(testsupport::resourcesDir() + "/" + path);
        ASSERT_GT(bytes.size(), 44u) << path;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << path;
        EXPECT_EQ(bytes.substr(8, 4), "WAVE") << path;
    }
}

}  // namespace

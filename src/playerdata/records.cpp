// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerdata/records.h"

#include <vector>

std::uint32_t readU32(std::FILE* f) {
    unsigned char b[4];
    if (std::fread(b, 1, 4, f) != 4) return 0;
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) |
           (std::uint32_t(b[2]) << 8) | std::uint32_t(b[3]);
}

void writeU32(std::FILE* f, std::uint32_t value) {
    const unsigned char b[4] = {
        static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
        static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    std::fwrite(b, 1, 4, f);
}

bool readBool(std::FILE* f) {
    const int c = std::fgetc(f);
    return c != EOF && c != 0;
}

void writeBool(std::FILE* f, bool value) { std::fputc(value ? 1 : 0, f); }

Point readPair(std::FILE* f) {
    const std::int32_t x = static_cast<std::int32_t>(readU32(f));
    const std::int32_t y = static_cast<std::int32_t>(readU32(f));
    return Point(x, y);
}

void writePair(std::FILE* f, const Point& p) {
    writeU32(f, static_cast<std::uint32_t>(p.x));
    writeU32(f, static_cast<std::uint32_t>(p.y));
}

namespace {

// The bytes after the stream's position; -1 when the stream cannot tell.
long long bytesLeft(std::FILE* f) {
    const long here = std::ftell(f);
    if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(f);
    std::fseek(f, here, SEEK_SET);
    return end < here ? -1 : static_cast<long long>(end) - here;
}

// Leaves the stream at its end with the end-of-file mark set.
void giveUpOnTheRest(std::FILE* f) {
    std::fseek(f, 0, SEEK_END);
    while (std::fgetc(f) != EOF) {
    }
}

}  // namespace

std::string readString(std::FILE* f, std::uint32_t maxBytes) {
    const std::uint32_t len = readU32(f);
    if (len == 0) return std::string();
    const long long left = bytesLeft(f);
    // Believing a length the file cannot hold would take the fields after it
    // into the string, and the next save would write them back as a name.
    if (len - 1 > maxBytes || (left >= 0 && len > left)) {
        giveUpOnTheRest(f);
        return std::string();
    }
    std::vector<char> buf(len, '\0');
    if (std::fread(buf.data(), 1, len, f) != len) {
        giveUpOnTheRest(f);
        return std::string();
    }
    return std::string(buf.data(), len - 1);
}

bool readWholly(std::FILE* f) { return !std::feof(f) && !std::ferror(f) && std::fgetc(f) == EOF; }

void writeString(std::FILE* f, const std::string& s) {
    if (s.empty()) {
        writeU32(f, 0);
        return;
    }
    writeU32(f, static_cast<std::uint32_t>(s.size() + 1));
    std::fwrite(s.data(), 1, s.size(), f);
    std::fputc(0, f);
}

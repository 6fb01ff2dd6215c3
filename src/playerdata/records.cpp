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

// Moves past n bytes so the next field is read where it would have been.
// Seeks in steps that fit a 32-bit long; falls back to reading when the
// stream cannot seek.
void skipBytes(std::FILE* f, std::uint32_t n) {
    const std::uint32_t kStep = 1u << 30;
    std::uint32_t left = n;
    while (left > 0) {
        const std::uint32_t step = left < kStep ? left : kStep;
        if (std::fseek(f, static_cast<long>(step), SEEK_CUR) != 0) {
            while (left > 0 && std::fgetc(f) != EOF) --left;
            return;
        }
        left -= step;
    }
}

}  // namespace

std::string readString(std::FILE* f) {
    const std::uint32_t len = readU32(f);
    if (len == 0) return std::string();
    if (len > kMaxStringRecord) {
        skipBytes(f, len);
        return std::string();
    }
    std::vector<char> buf(len, '\0');
    (void)std::fread(buf.data(), 1, len, f);
    return std::string(buf.data(), len - 1);
}

void writeString(std::FILE* f, const std::string& s) {
    if (s.empty()) {
        writeU32(f, 0);
        return;
    }
    writeU32(f, static_cast<std::uint32_t>(s.size() + 1));
    std::fwrite(s.data(), 1, s.size(), f);
    std::fputc(0, f);
}

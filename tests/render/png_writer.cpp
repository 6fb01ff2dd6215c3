// SPDX-License-Identifier: GPL-3.0-or-later
#include "png_writer.h"

namespace testpng {

namespace {

// Builds a PNG picture in memory without compressing anything. encode writes the signature and
// three chunks, with the pixel rows packed by zlibStored into plain deflate blocks. A CRC-32
// guards each chunk and an Adler-32 the unpacked rows. Numbers go out high byte first through
// be32, except the block lengths, which deflate wants low byte first.
std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        // 0 - (c & 1) is all ones when the low bit is set and 0 otherwise, so the constant is
        // mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

std::uint32_t adler32(const std::string& bytes) {
    std::uint32_t a = 1, b = 0;
    for (unsigned char x : bytes) {
        a = (a + x) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void be32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 255));
}

void chunk(std::string& out, const char* type, const std::string& data) {
    be32(out, static_cast<std::uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    // The length written above counts the data alone, but the checksum covers the four type
    // letters as well.
    out += body;
    be32(out, crc32(body));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string zlibStored(const std::string& raw) {
    std::string z = "\x78\x01";
    std::size_t pos = 0;
    // Runs at least once, so empty input still gets its final block. A block's length has 16 bits:
    // 70000 bytes become 65535 with flag 0 and 4465 with flag 1.
    do {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<char>(n & 255));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 255));
        z.push_back(static_cast<char>((~n >> 8) & 255));
        z += raw.substr(pos, n);
        pos += n;
    } while (pos < raw.size());
    be32(z, adler32(raw));
    return z;
}

}  // namespace

std::string encode(int w, int h, const std::vector<std::uint32_t>& rgba) {
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    be32(ihdr, w);
    be32(ihdr, h);
    // The length is needed because the literal contains NULs.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
    chunk(out, "IHDR", ihdr);
    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < w; ++x) be32(raw, rgba[y * w + x]);
    }
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", "");
    return out;
}

}  // namespace testpng

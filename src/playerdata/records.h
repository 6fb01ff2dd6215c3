// Big-endian record primitives shared by every data file of the game.
//
// Each primitive reads or writes one field on a stdio stream opened in binary
// mode. Reads never fail: a field that runs past the end of the file reads as
// 0, false or the empty string, so a short file simply yields defaults for
// whatever is missing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/geometry.h"

// The longest string record readString accepts, counting its terminator.
// A longer length can only come from a damaged file; that field reads as
// empty and its bytes are skipped.
constexpr std::uint32_t kMaxStringRecord = 64 * 1024;

// Four bytes, most significant first; 0 unless all four arrive.
std::uint32_t readU32(std::FILE* f);
void writeU32(std::FILE* f, std::uint32_t value);

// One byte; true only if it arrived and is non-zero. Writes 1 or 0.
bool readBool(std::FILE* f);
void writeBool(std::FILE* f, bool value);

// Two 32-bit integers, x then y; each half that cannot be read is 0.
Point readPair(std::FILE* f);
void writePair(std::FILE* f, const Point& p);

// Length L = bytes + 1, the bytes, one zero byte; the empty string is L = 0.
// A short read leaves the missing bytes as zeros.
std::string readString(std::FILE* f);
void writeString(std::FILE* f, const std::string& s);

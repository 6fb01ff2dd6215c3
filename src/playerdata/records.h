// SPDX-License-Identifier: GPL-3.0-or-later
// Big-endian record primitives shared by every data file of the game.
//
// Each primitive reads or writes one field on a stdio stream opened in binary
// mode. Reads never fail: a field that runs past the end of the file reads as
// 0, false or the empty string, so a short file simply yields defaults for
// whatever is missing. readWholly tells afterwards whether the file was
// exactly the fields read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/geometry.h"

// The longest string readString accepts unless told a smaller bound.
constexpr std::uint32_t kMaxStringRecord = 64 * 1024 - 1;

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
// A length that runs past the end of the file, or a string longer than
// maxBytes, marks a damaged record: it reads as empty and the stream moves to
// the end of the file, so every later field reads as 0 and readWholly is false.
std::string readString(std::FILE* f, std::uint32_t maxBytes = kMaxStringRecord);
void writeString(std::FILE* f, const std::string& s);

// True when the reads so far took exactly the bytes of the file: none ran
// short and nothing is left after them. Reads one byte to look.
bool readWholly(std::FILE* f);

// SPDX-License-Identifier: GPL-3.0-or-later
// Writes small uncompressed RGBA PNG streams, so image tests can make their
// own picture files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testpng {

// `rgba` holds w * h pixels as 0xRRGGBBAA, row by row.
std::string encode(int w, int h, const std::vector<std::uint32_t>& rgba);

}  // namespace testpng

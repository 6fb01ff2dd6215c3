// SPDX-License-Identifier: GPL-3.0-or-later
// The program's clock.
#pragma once

#include <cstdint>

namespace E2 {

// Milliseconds since the video and sound library started; wraps after 49 days.
std::uint32_t ticks();

}  // namespace E2

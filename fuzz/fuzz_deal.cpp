// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "deal0.dat": every difficulty still deals a puzzle of its
// library, the file written back is well-formed, and a second reader goes
// on with the same deal without drawing a fresh seed.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "sudoku/player_deals.h"

namespace {

constexpr std::uint32_t kCount = 5000;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::useTempUserFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = PlayerDeals::filePath(0);
    fuzzsupport::startRun({path});
    fuzzsupport::writeFile(path, data, size);
    PlayerDeals deals;
    deals.setSeedSource([] { return std::uint64_t(42); });
    for (int d = 0; d < 4; ++d) FUZZ_CHECK(deals.next(0, d, kCount) < kCount);
    FUZZ_CHECK(fuzzsupport::readFile(path).size() == 8 + 4 * 20);

    bool drewSeed = false;
    PlayerDeals again;
    again.setSeedSource([&drewSeed] {
        drewSeed = true;
        return std::uint64_t(7);
    });
    for (int d = 0; d < 4; ++d) FUZZ_CHECK(again.next(0, d, kCount) < kCount);
    FUZZ_CHECK(!drewSeed);
    return 0;
}

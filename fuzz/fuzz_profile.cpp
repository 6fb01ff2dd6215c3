// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as player file 0: the roster loads with every value in range, and
// saving writes five well-formed files that load back as the same roster.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "playerdata/file_checks.h"
#include "playerdata/player_roster.h"

namespace {

bool sameFields(const PlayerProfile& p, const filechecks::ProfileFields& f) {
    return p.name == f.name && p.playTime == f.playTime && p.isEmpty == f.isEmpty &&
           p.isCurrent == f.isCurrent && p.showHowToPlay == f.showHowToPlay &&
           p.difficulty == f.difficulty && p.backgroundIndex == f.backgroundIndex &&
           p.bestRank == f.bestRank;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::useTempUserFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::startRun({PlayerRoster::filePath(0)});
    fuzzsupport::writeFile(PlayerRoster::filePath(0), data, size);
    PlayerRoster roster;
    roster.loadAll();
    roster.saveAll();
    PlayerRoster again;
    again.loadAll();
    FUZZ_CHECK(again.currentIndex() == roster.currentIndex());
    for (int i = 0; i < PlayerRoster::kSlotCount; ++i) {
        filechecks::ProfileFields onDisk;
        FUZZ_CHECK(filechecks::parseProfile(fuzzsupport::readFile(PlayerRoster::filePath(i)), onDisk));
        FUZZ_CHECK(sameFields(roster.profile(i), onDisk));
        FUZZ_CHECK(sameFields(again.profile(i), onDisk));
        FUZZ_CHECK(!again.profile(i).inProgress);
    }
    return 0;
}

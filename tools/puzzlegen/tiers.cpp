// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzlegen/tiers.h"

#include <algorithm>

namespace puzzlegen {

const char* tierName(int tier) {
    static const char* const kNames[kTiers] = {"Easy", "Medium", "Difficult", "Expert"};
    return tier >= 0 && tier < kTiers ? kNames[tier] : "?";
}

int tierOf(Technique t) {
    if (t <= Technique::NakedSingle) return 0;
    if (t <= Technique::HiddenPair) return 1;
    if (t <= Technique::Coloring) return 2;
    return 3;
}

Technique hardestOfTier(int tier) {
    static const Technique kHardest[kTiers] = {Technique::NakedSingle, Technique::HiddenPair,
                                               Technique::Coloring, Technique::Chain};
    return kHardest[tier];
}

int minTierSteps(int tier) {
    static const int kSteps[kTiers] = {0, 2, 2, kExpertChainSteps};
    return kSteps[tier];
}

// Trial is left out because tierOf() puts it in the top tier although it is no solving step.
int tierSteps(const Grade& r, int tier) {
    int steps = 0;
    for (int t = 0; t < kTechniqueCount; ++t)
        if (tierOf(static_cast<Technique>(t)) == tier && static_cast<Technique>(t) != Technique::Trial)
            steps += r.uses[t];
    return steps;
}

int stepWeight(Technique t) {
    // Roughly the effort of finding each technique on a grid of pencil marks.
    static const int kWeights[kTechniqueCount] = {
        1,  2,                       // hidden single, naked single
        10, 15, 20,                  // locked candidates, naked pair, hidden pair
        40, 50, 60, 70,              // naked and hidden triple, naked and hidden quad
        50, 70, 60, 70, 60,          // X-Wing, Swordfish, XY-Wing, XYZ-Wing, coloring
        300, 0,                      // chain (plus kChainLinkWeight a link), trial
    };
    return kWeights[static_cast<int>(t)];
}

int difficultyScore(const Grade& r) {
    int score = kChainLinkWeight * r.chainLinks;
    for (int t = 0; t < kTechniqueCount; ++t) score += stepWeight(static_cast<Technique>(t)) * r.uses[t];
    return score;
}

// Medium runs from 60 to 149: two locked candidates and 45 hidden singles score 20 + 45 = 65 and
// fit.
int scoreFloor(int tier) {
    static const int kFloors[kTiers] = {0, 60, 150, 520};
    return kFloors[tier];
}

namespace {

// Whether r takes enough steps of `tier` for it.
bool meetsStepRule(const Grade& r, int tier) {
    // One chain of 7 links passes here but scores 300 + 7 * 30 = 510, so its other steps must add
    // 10 to reach the Expert floor.
    if (tier == kTiers - 1)
        return r.uses[static_cast<int>(Technique::Chain)] >= kExpertChainSteps ||
               r.longestChain > kLongChainLinks;
    return tierSteps(r, tier) >= minTierSteps(tier);
}

}  // namespace

// The order matters: an unsolved grade counts as harder before its steps or score are looked at.
int compareToTier(const Grade& r, int tier) {
    if (!r.solved) return 1;
    const int hardest = tierOf(r.hardest);
    if (hardest != tier) return hardest < tier ? -1 : 1;
    if (!meetsStepRule(r, tier)) return -1;
    const int score = difficultyScore(r);
    if (score < scoreFloor(tier)) return -1;
    if (tier + 1 < kTiers && score >= scoreFloor(tier + 1)) return 1;
    return 0;
}

int tierOfGrade(const Grade& r) {
    if (!r.solved) return -1;
    const int tier = tierOf(r.hardest);
    return compareToTier(r, tier) == 0 ? tier : -1;
}

// Being stuck at the Difficult limit gives Expert without any step or score test, while a solved
// puzzle can still get -1.
int quickTier(const Grid& g) {
    const Grade r = grade(g, hardestOfTier(kTiers - 2));
    return r.solved ? tierOfGrade(r) : kTiers - 1;
}

}  // namespace puzzlegen

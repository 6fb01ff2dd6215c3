// Rates a puzzle the way a person would solve it: at every step it applies
// the simplest technique that makes progress, and the puzzle's rating is the
// hardest technique it needed.
#pragma once

#include <string>

#include "puzzlegen/grid.h"

namespace puzzlegen {

// In the order the grader tries them, simplest first.
enum class Technique : int {
    HiddenSingle,
    NakedSingle,
    LockedCandidates,
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    NakedQuad,
    HiddenQuad,
    XWing,
    Swordfish,
    XYWing,
    XYZWing,
    Coloring,
    Chain,
    Trial,  // the techniques above could not finish the puzzle
};
constexpr int kTechniqueCount = static_cast<int>(Technique::Trial) + 1;

// The four library tiers: 0 Easy, 1 Medium, 2 Difficult, 3 Expert.
constexpr int kTiers = 4;
const char* tierName(int tier);
const char* techniqueName(Technique t);
int tierOf(Technique t);
// The hardest technique a puzzle of this tier may need.
Technique hardestOfTier(int tier);

struct Grade {
    Technique hardest = Technique::HiddenSingle;
    bool solved = false;       // false: stuck with the allowed techniques
    int uses[kTechniqueCount] = {};  // how often each technique made progress
    Grid cells{};              // the grid as far as the grader filled it
    bool lostSolution = false; // a step removed a digit of the given solution
};

// Grades g using no technique harder than `limit`. When stuck, hardest is
// Trial and solved is false. With a known solution, every step is checked
// against it (lostSolution), which tests use to prove the techniques sound.
Grade grade(const Grid& g, Technique limit = Technique::Chain, const Grid* solution = nullptr);

// The tier of g, found without searching for chains when the puzzle needs
// more than the Difficult techniques (then it is Expert whatever remains).
int quickTier(const Grid& g);

}  // namespace puzzlegen

// Solves a puzzle the way a person would: at every step it applies the
// simplest technique that makes progress (a single places one digit, any
// other technique makes one set of eliminations) and counts the steps of
// each technique. What the counts make of a puzzle is up to the caller
// (the library tiers: tiers.h).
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

const char* techniqueName(Technique t);

struct Grade {
    Technique hardest = Technique::HiddenSingle;
    bool solved = false;       // false: stuck with the allowed techniques
    int uses[kTechniqueCount] = {};  // steps taken with each technique
    int longestChain = 0;      // links of the longest chain step
    int chainLinks = 0;        // links of all chain steps together
    Grid cells{};              // the grid as far as the grader filled it
    bool lostSolution = false; // a step removed a digit of the given solution
};

// Grades g using no technique harder than `limit`. When stuck, hardest is
// Trial and solved is false. With a known solution, every step is checked
// against it (lostSolution), which tests use to prove the techniques sound.
Grade grade(const Grid& g, Technique limit = Technique::Chain, const Grid* solution = nullptr);

}  // namespace puzzlegen

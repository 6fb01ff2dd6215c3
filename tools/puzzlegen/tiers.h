// SPDX-License-Identifier: GPL-3.0-or-later
// The four library tiers and what a puzzle must need to belong to one: its
// hardest technique, enough steps with the techniques of its own tier, and
// a difficulty score (a weighted sum of its steps) inside the tier's band,
// so that every tier scores above the one below it.
#pragma once

#include "sudoku/grader.h"

namespace puzzlegen {

using namespace sudoku;  // the grid, solver and grader of the game

// 0 Easy, 1 Medium, 2 Difficult, 3 Expert.
constexpr int kTiers = 4;
const char* tierName(int tier);

// The tier whose puzzles may need t (Trial counts as the top one).
int tierOf(Technique t);
// The hardest technique a puzzle of this tier may need.
Technique hardestOfTier(int tier);

// Steps a puzzle must take with the techniques of its own tier.
int minTierSteps(int tier);
// An Expert puzzle needs this many chain steps, or one chain longer than
// kLongChainLinks.
constexpr int kExpertChainSteps = 3;
constexpr int kLongChainLinks = 6;
// Steps of r taken with the techniques of `tier`.
int tierSteps(const Grade& r, int tier);

// The score of one step of t, and of each link of a chain step.
int stepWeight(Technique t);
constexpr int kChainLinkWeight = 30;
// The difficulty score of a finished grade: its steps weighted.
int difficultyScore(const Grade& r);
// The lowest score of a tier; a tier's band ends where the next one's starts.
int scoreFloor(int tier);

// Where r stands against `tier`: -1 easier, 0 in it, 1 harder (or stuck).
int compareToTier(const Grade& r, int tier);
// The tier r belongs to, or -1 for none (stuck, or between two tiers).
int tierOfGrade(const Grade& r);

// The tier of g, found without searching for chains: a puzzle that needs
// more than the Difficult techniques is taken to be Expert.
int quickTier(const Grid& g);

}  // namespace puzzlegen

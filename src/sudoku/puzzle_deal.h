// SPDX-License-Identifier: GPL-3.0-or-later
// One player's way through one puzzle library: a permutation of its puzzles
// fixed by a seed, and the position reached in it. Every puzzle comes once
// before any comes again; after the last one a new permutation starts.
#pragma once

#include <cstdint>

// SplitMix64's finaliser: spreads every bit of z over the whole word.
std::uint64_t mixBits(std::uint64_t z);

class PuzzleDeal {
public:
    // A deal of a library of `count` puzzles; position 0 is its first deal.
    PuzzleDeal(std::uint64_t seed, std::uint32_t count, std::uint32_t position = 0);

    // The puzzle at the current position, then moves on; past the end the
    // deal goes on with a new permutation at position 0. 0 when count is 0.
    std::uint32_t next();

    // The puzzle at position p (below count) of the current permutation.
    std::uint32_t at(std::uint32_t p) const;

    std::uint64_t seed() const { return seed_; }
    std::uint32_t count() const { return count_; }
    std::uint32_t position() const { return position_; }
    // A position inside the library or just past its end (any position of
    // an empty one).
    bool valid() const { return count_ == 0 || position_ <= count_; }

private:
    std::uint32_t scramble(std::uint32_t v) const;

    std::uint64_t seed_;
    std::uint32_t count_;
    std::uint32_t position_;
    int halfBits_;  // the permutation works on numbers of 2 * halfBits_ bits
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/puzzle_deal.h"

std::uint64_t mixBits(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

constexpr int kRounds = 4;

}  // namespace

PuzzleDeal::PuzzleDeal(std::uint64_t seed, std::uint32_t count, std::uint32_t position)
    : seed_(seed), count_(count), position_(position), halfBits_(1) {
    while ((std::uint64_t(1) << (2 * halfBits_)) < count_) ++halfBits_;
}

std::uint32_t PuzzleDeal::next() {
    if (count_ == 0) return 0;
    if (position_ >= count_) {
        seed_ = mixBits(seed_ + 0x9E3779B97F4A7C15ull);
        position_ = 0;
    }
    return at(position_++);
}

// A Feistel network is a permutation of the numbers of 2 * halfBits_ bits
// whatever its round function; walking the cycle until the number falls
// below count makes it a permutation of 0 .. count - 1. No table is kept,
// so a deal costs the same for any library size.
std::uint32_t PuzzleDeal::at(std::uint32_t p) const {
    std::uint32_t v = scramble(p);
    while (v >= count_) v = scramble(v);
    return v;
}

std::uint32_t PuzzleDeal::scramble(std::uint32_t v) const {
    const std::uint32_t mask = (std::uint32_t(1) << halfBits_) - 1;
    std::uint32_t left = v >> halfBits_, right = v & mask;
    for (int round = 0; round < kRounds; ++round) {
        const std::uint32_t f = static_cast<std::uint32_t>(mixBits(seed_ ^ (std::uint64_t(round) << 32) ^ right)) & mask;
        const std::uint32_t newRight = left ^ f;
        left = right;
        right = newRight;
    }
    return (left << halfBits_) | right;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A small deterministic generator (SplitMix64) so that generation gives the
// same puzzles from the same seed with any compiler and C library.
#pragma once

#include <cstdint>

namespace sudoku {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, n), n > 0.
    std::uint32_t below(std::uint32_t n) {
        return static_cast<std::uint32_t>((next() >> 32) * n >> 32);
    }

    template <typename T, typename Size>
    void shuffle(T* items, Size n) {
        for (Size i = n; i > 1; --i) {
            const Size j = static_cast<Size>(below(static_cast<std::uint32_t>(i)));
            T tmp = items[i - 1];
            items[i - 1] = items[j];
            items[j] = tmp;
        }
    }

private:
    std::uint64_t state_;
};

// Mixes a few numbers into one well-spread seed.
inline std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b, std::uint64_t c = 0) {
    Rng r(a ^ (b * 0xD1B54A32D192ED03ull) ^ (c * 0x8CB92BA72F3D8DD7ull));
    r.next();
    return r.next();
}

}  // namespace sudoku

// The random source of every resampling routine: a PCG XSL-RR 128/64
// generator, its seeding from one 64-bit value, the per-resample seed and the
// unbiased index draw.
//
// Every resample (or permutation) seeds a generator of its own from the base
// seed and its index, so a draw depends on nothing but (seed, index): the
// results are the same whichever thread computes which resample.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace tarnel::resampling {

using u128 = unsigned __int128;

struct Pcg64 {
    // The 128-bit multiplier of the PCG64 family (high half, low half).
    static constexpr u128 multiplier = (u128{0x2360ED051FC65DA4ULL} << 64) | u128{0x4385DF649FCCF645ULL};

    u128 state = 0;
    u128 increment = 1;  // always odd

    void advance() noexcept { state = state * multiplier + increment; }

    // Advance first, then output from the new state: the xor of the two
    // halves rotated right by the top six bits.
    std::uint64_t next() noexcept {
        advance();
        const auto hi = static_cast<std::uint64_t>(state >> 64);
        const auto lo = static_cast<std::uint64_t>(state);
        return std::rotr(hi ^ lo, static_cast<int>(hi >> 58));
    }

    // A double in [0, 1) from the top 53 bits of the next output.
    double next_unit() noexcept { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
};

// Eight 32-bit words from a 64-bit PCG32 stream seeded with `seed` fill the
// state (words 0-3, little end first) and the increment (words 4-7, forced
// odd); then the increment is added and the generator advanced once.
inline Pcg64 pcg64_from_seed(std::uint64_t seed) noexcept {
    std::uint32_t words[8];
    std::uint64_t s = seed;
    for (std::uint32_t& w : words) {
        s = s * 0x5851F42D4C957F2DULL + 0xA17654E46FBE17F3ULL;
        const auto xorshifted = static_cast<std::uint32_t>(((s >> 18) ^ s) >> 27);
        w = std::rotr(xorshifted, static_cast<int>(s >> 59));
    }
    auto join = [&](int first) {
        u128 v = 0;
        for (int k = 3; k >= 0; --k) v = (v << 32) | words[first + k];
        return v;
    };
    Pcg64 g;
    g.state = join(0);
    g.increment = join(4) | 1;
    g.state += g.increment;
    g.advance();
    return g;
}

// Resample b of a call with base seed S: the golden-ratio multiple of S spreads
// neighbouring base seeds apart before the index is added.
inline std::uint64_t resample_seed(std::uint64_t base, std::uint64_t b) noexcept {
    return base * 0x9E3779B97F4A7C15ULL + b;
}

inline Pcg64 resample_generator(std::uint64_t base, std::uint64_t b) noexcept {
    return pcg64_from_seed(resample_seed(base, b));
}

// An index uniform on [0, n), n >= 1: the high half of v * n, with v redrawn
// while the low half falls above the acceptance zone (which removes the bias
// of the multiply-shift).
inline std::size_t uniform_index(Pcg64& g, std::uint64_t n) noexcept {
    const std::uint64_t zone = (n << std::countl_zero(n)) - 1;
    for (;;) {
        const u128 product = u128{g.next()} * n;
        if (static_cast<std::uint64_t>(product) <= zone) return static_cast<std::size_t>(product >> 64);
    }
}

}  // namespace tarnel::resampling

// The shape shared by the distribution functions: validate the parameters,
// then map every element of one contiguous float64 vector to a new array.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::dist {

inline constexpr const char* q_range_message = "q values must be in [0, 1]";

// out[i] = f(in[i]), compiled once per vector width (the fastest clone the
// machine supports is picked at load time).  The element functions use only
// IEEE basic operations, so every clone gives the same bits.  `f` must be
// always_inline: a lambda compiled for the baseline target is otherwise not
// inlined into the wider clones, and the loop stays scalar.
template <class F>
[[gnu::target_clones("avx512f", "avx2", "default")]]
void fill_values(const double* in, double* out, std::size_t n, F f) {
    for (std::size_t i = 0; i < n; ++i) out[i] = f(in[i]);
}

template <class F>
std::vector<double> map_values(std::span<const double> x, F f) {
    std::vector<double> out(x.size());
    fill_values(x.data(), out.data(), x.size(), f);
    return out;
}

// The contiguity check, then the map.
template <class F>
Outcome<std::vector<double>> map_array(const Array1& x, F f) {
    return x.span().and_then([&](std::span<const double> values) { return map_values(values, f); });
}

// out[i] = f(q[i]) while counting the elements below 0 or above 1 (NaN counts
// as neither).  Checking and mapping in one pass reads the input once; a call
// that fails discards its output, which is not the case worth optimising.
template <class F>
[[gnu::target_clones("avx512f", "avx2", "default")]]
std::uint64_t fill_probabilities(const double* q, double* out, std::size_t n, F f) {
    std::uint64_t outside = 0;
    for (std::size_t i = 0; i < n; ++i) {
        outside += static_cast<std::uint64_t>(q[i] < 0.0) + (q[i] > 1.0);
        out[i] = f(q[i]);
    }
    return outside;
}

// The contiguity check, then the map with the probability check.
template <class F>
Outcome<std::vector<double>> map_probabilities(const Array1& q, F f) {
    return q.span().and_then([&](std::span<const double> values) -> Outcome<std::vector<double>> {
        std::vector<double> out(values.size());
        if (fill_probabilities(values.data(), out.data(), out.size(), f) != 0) return value_error(q_range_message);
        return out;
    });
}

// ---------------------------------------------------------------------------
// Element functions defined region by region
//
// A function like erfc costs very different amounts in its regions (a short
// rational function near 0, exponentials in the tails), and a branch-free loop
// pays for every region on every element.  Here `region_of(v)` numbers the
// region of each element (0, 1, ...: cheap, and exact about the boundaries)
// and `regions[r](v)` is the formula of region r, exact for the elements of
// region r only.  Chunk by chunk, one region is evaluated over the whole chunk
// in place, and every other region over its own elements only, packed
// together; each element thus gets exactly the bits of its own region's
// formula, whatever its position or neighbours.
//
// Region 0 is meant to be the common, cheap one: it is evaluated in place in
// the same pass that classifies the elements.  When a chunk turns out to hold
// mostly other regions, the next chunk is classified first instead, and a
// region holding nearly all of it is evaluated in place (or none, and every
// region packed).

inline constexpr std::size_t region_chunk = 512;  // scratch stays in L1
inline constexpr std::size_t region_words = region_chunk / 64;

// A region whose formula is evaluated in two passes, second(v, first(v)),
// the intermediate going through memory: when the chain of dependent
// operations through one element is long, a single loop keeps fewer elements
// in flight than the machine could overlap.
template <class First, class Second>
struct Staged {
    First first;
    Second second;
};

template <class Region>
inline constexpr bool is_staged = false;
template <class First, class Second>
inline constexpr bool is_staged<Staged<First, Second>> = true;

// out[i] = f(in[i], mid[i]).
template <class F>
[[gnu::target_clones("avx512f", "avx2", "default")]]
void fill_values_with(const double* in, const double* mid, double* out, std::size_t n, F f) {
    for (std::size_t i = 0; i < n; ++i) out[i] = f(in[i], mid[i]);
}

// out[i] = region(in[i]); `mid` holds a staged region's intermediates.
template <class Region>
void fill_region(const double* in, double* out, double* mid, std::size_t n, Region region) {
    if constexpr (is_staged<Region>) {
        fill_values(in, mid, n, region.first);
        fill_values_with(in, mid, out, n, region.second);
    } else {
        fill_values(in, out, n, region);
    }
}

// codes[i] = region_of(in[i]) and, with `first` given, out[i] = first(in[i]).
// Returns the sum of tally(in[i]).
template <class RegionOf, class Tally, class First>
[[gnu::target_clones("avx512f", "avx2", "default")]]
std::uint64_t classify_values(const double* in, double* out, std::uint64_t* codes, std::size_t n,
                              RegionOf region_of, Tally tally, First first) {
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double v = in[i];
        if constexpr (!std::is_same_v<First, std::nullptr_t>) out[i] = first(v);
        total += tally(v);
        codes[i] = region_of(v);
    }
    return total;
}

// One bit per element and region: bit j of masks[r * region_words + w] tells
// whether codes[64 w + j] == r (n <= region_chunk; bits past n are 0).  The
// vector loop gathers the bits of the region numbers, one word per bit;
// each region's mask then takes a few word operations.
template <std::size_t R>
[[gnu::target_clones("avx512f", "avx2", "default")]]
void region_masks(const std::uint64_t* codes, std::size_t n, std::array<std::uint64_t, R * region_words>& masks) {
    constexpr std::size_t P = std::bit_width(R - 1);
    for (std::size_t w = 0; w < region_words; ++w) {
        const std::size_t len = std::min<std::size_t>(64, n - std::min(n, w * 64));
        std::array<std::uint64_t, P> plane{};
        for (std::size_t j = 0; j < len; ++j)
            for (std::size_t b = 0; b < P; ++b) plane[b] |= ((codes[w * 64 + j] >> b) & 1) << j;
        const std::uint64_t valid = len == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << len) - 1;
        for (std::size_t r = 0; r < R; ++r) {
            std::uint64_t mask = valid;
            for (std::size_t b = 0; b < P; ++b) mask &= (r >> b) & 1 ? plane[b] : ~plane[b];
            masks[r * region_words + w] = mask;
        }
    }
}

inline constexpr auto untallied = [](double) __attribute__((always_inline)) { return std::uint64_t{0}; };

// The positions of the set bits of every byte value, four to a 64-bit word,
// so that the indices of eight elements are packed with two additions.
struct BytePositions {
    std::array<std::array<std::uint16_t, 8>, 256> at;
    std::array<std::uint8_t, 256> count;
};

inline constexpr BytePositions byte_positions = [] {
    BytePositions t{};
    for (std::size_t b = 0; b < 256; ++b) {
        std::uint8_t k = 0;
        for (std::uint16_t bit = 0; bit < 8; ++bit)
            if ((b >> bit) & 1) t.at[b][k++] = bit;
        t.count[b] = k;
    }
    return t;
}();

// The indices of the set bits of the region_words words of `mask`, in
// increasing order; returns their number.  Eight entries are written per
// byte of the mask whatever its bits, so `index` needs 8 entries of slack.
inline std::size_t pack_indices(const std::uint64_t* mask, std::uint16_t* index) noexcept {
    std::size_t m = 0;
    for (std::size_t w = 0; w < region_words; ++w) {
        std::uint64_t word = mask[w];
        for (std::size_t k = 0; word != 0; ++k, word >>= 8) {
            const std::size_t byte = word & 0xff;
            // The byte's first index, added to each of the four 16-bit lanes.
            const std::uint64_t base = (w * 64 + k * 8) * 0x0001000100010001ULL;
            std::uint64_t low, high;
            std::memcpy(&low, byte_positions.at[byte].data(), sizeof low);
            std::memcpy(&high, byte_positions.at[byte].data() + 4, sizeof high);
            low += base;
            high += base;
            std::memcpy(index + m, &low, sizeof low);
            std::memcpy(index + m + 4, &high, sizeof high);
            m += byte_positions.count[byte];
        }
    }
    return m;
}

// The number of set bits (the library call std::popcount makes on the
// baseline target would dominate the bookkeeping).
constexpr std::size_t bit_count(std::uint64_t v) noexcept {
    v = v - ((v >> 1) & 0x5555555555555555ULL);
    v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
    v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<std::size_t>((v * 0x0101010101010101ULL) >> 56);
}

struct RegionScratch {
    std::array<std::uint16_t, region_chunk + 8> index;
    alignas(64) std::array<double, region_chunk> held;
    alignas(64) std::array<double, region_chunk> done;
    alignas(64) std::array<double, region_chunk> mid;
};

// out[i] = region(in[i]) for the elements whose bits are set in `mask`, packed
// together so that the vector loop sees only them.  (Plain loads and stores
// move them: vector gathers are slower on some machines.)
template <class Region>
void fill_packed(const double* in, double* out, const std::uint64_t* mask, Region region, RegionScratch& scratch) {
    const std::size_t m = pack_indices(mask, scratch.index.data());
    for (std::size_t j = 0; j < m; ++j) scratch.held[j] = in[scratch.index[j]];
    // Whole aligned vectors only: the scalar iterations a loop spends on an
    // unaligned start or a remainder cost more than a few more copies of an
    // element.
    const std::size_t padded = (m + 7) & ~std::size_t{7};
    for (std::size_t j = m; j < padded; ++j) scratch.held[j] = scratch.held[0];
    fill_region(scratch.held.data(), scratch.done.data(), scratch.mid.data(), padded, region);
    for (std::size_t j = 0; j < m; ++j) out[scratch.index[j]] = scratch.done[j];
}

// out[i] = regions[region_of(in[i])](in[i]); returns the sum of tally(in[i]).
template <class Tally, class RegionOf, class First, class... Rest>
std::uint64_t fill_by_region(const double* in, double* out, std::size_t n, Tally tally, RegionOf region_of,
                             First first, Rest... rest) {
    constexpr std::size_t R = 1 + sizeof...(Rest);
    alignas(64) std::array<std::uint64_t, region_chunk> codes;
    std::array<std::uint64_t, R * region_words> masks;
    RegionScratch scratch;
    const auto each_region = [&](auto&& f) {
        std::size_t r = 0;
        f(r++, first);
        (f(r++, rest), ...);
    };
    bool first_in_place = true;
    std::uint64_t total = 0;
    for (std::size_t start = 0; start < n; start += region_chunk) {
        const std::size_t len = std::min(region_chunk, n - start);
        const double* chunk_in = in + start;
        double* chunk_out = out + start;
        if constexpr (!is_staged<First>) {
            if (first_in_place) {
                total += classify_values(chunk_in, chunk_out, codes.data(), len, region_of, tally, first);
            } else {
                total += classify_values(chunk_in, chunk_out, codes.data(), len, region_of, tally, nullptr);
            }
        } else {
            total += classify_values(chunk_in, chunk_out, codes.data(), len, region_of, tally, nullptr);
            if (first_in_place) fill_region(chunk_in, chunk_out, scratch.mid.data(), len, first);
        }
        region_masks<R>(codes.data(), len, masks);
        std::array<std::size_t, R> count{};
        for (std::size_t r = 0; r < R; ++r)
            for (std::size_t w = 0; w < region_words; ++w) count[r] += bit_count(masks[r * region_words + w]);
        // Packing an element costs about as much as the cheapest formula:
        // without region 0 done, a region holding nearly all of the chunk is
        // evaluated in place, the others written over it.
        std::size_t whole = R;
        if (first_in_place) {
            whole = 0;
        } else {
            const auto largest = static_cast<std::size_t>(std::max_element(count.begin(), count.end()) - count.begin());
            if (4 * count[largest] >= 3 * len) whole = largest;
            each_region([&](std::size_t r, auto region) {
                if (r == whole) fill_region(chunk_in, chunk_out, scratch.mid.data(), len, region);
            });
        }
        each_region([&](std::size_t r, auto region) {
            if (r != whole && count[r] != 0)
                fill_packed(chunk_in, chunk_out, masks.data() + r * region_words, region, scratch);
        });
        // Region 0 stays in the classifying pass while it holds a quarter of
        // a chunk or more: below that, evaluating it everywhere costs more
        // than the separate classifying pass.
        first_in_place = 4 * count[0] >= len;
    }
    return total;
}

// The contiguity check, then the map region by region.
template <class RegionOf, class... Regions>
Outcome<std::vector<double>> map_array_by_region(const Array1& x, RegionOf region_of, Regions... regions) {
    return x.span().and_then([&](std::span<const double> values) {
        std::vector<double> out(values.size());
        fill_by_region(values.data(), out.data(), out.size(), untallied, region_of, regions...);
        return out;
    });
}

// The contiguity check, then the map region by region with the probability
// check.
template <class RegionOf, class... Regions>
Outcome<std::vector<double>> map_probabilities_by_region(const Array1& q, RegionOf region_of, Regions... regions) {
    return q.span().and_then([&](std::span<const double> values) -> Outcome<std::vector<double>> {
        std::vector<double> out(values.size());
        const auto outside = [](double p) __attribute__((always_inline)) {
            return static_cast<std::uint64_t>(p < 0.0) + (p > 1.0);
        };
        if (fill_by_region(values.data(), out.data(), out.size(), outside, region_of, regions...) != 0)
            return value_error(q_range_message);
        return out;
    });
}

}  // namespace tarnel::dist

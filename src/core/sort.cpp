#include "core/sort.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <hwy/contrib/sort/vqsort.h>

#include "core/ieee.hpp"

namespace tarnel::core {

namespace {

// Below these sizes the vector sort's setup costs more than it saves
// (measured on AVX-512 and AVX2: a comparison sort of 64 doubles takes 0.4 us
// against 0.6 us, of 256 doubles 2.5 us against 1.2 us).
constexpr std::size_t vector_sort_min = 128;

// The sorter keeps a small buffer that every sort writes to: one per thread,
// since kernels sort from the pool's workers too.
const hwy::Sorter& sorter() {
    thread_local const hwy::Sorter s;
    return s;
}

constexpr double infinity = std::numeric_limits<double>::infinity();

// 1 for +-inf, 0 for any other value.
constexpr unsigned infinite(double x) noexcept { return static_cast<unsigned>(std::fabs(x) == infinity); }

// Ascending by `<`; -0.0 and +0.0 come out in no particular order.  No NaN;
// `unbounded` tells whether an infinity may be among the values.
//
// The vector sort takes the largest and the smallest finite doubles for the
// largest and the smallest values there are: it pads its last block with the
// one and ends partitions at either, so an infinity can come back as a finite
// bound or out of its place.  The infinities are counted and sorted as those
// bounds, then put back at the ends.
void sort_numeric(std::span<double> v, bool unbounded) {
    if (v.size() < vector_sort_min) {
        std::sort(v.begin(), v.end());
        return;
    }
    if (!unbounded) {
        sorter()(v.data(), v.size(), hwy::SortAscending());
        return;
    }
    constexpr double largest = std::numeric_limits<double>::max();
    std::size_t below = 0, above = 0;
    for (double& x : v) {
        below += x < -largest ? 1U : 0U;
        above += x > largest ? 1U : 0U;
        x = x > largest ? largest : (x < -largest ? -largest : x);
    }
    sorter()(v.data(), v.size(), hwy::SortAscending());
    std::fill(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(below), -infinity);
    std::fill(v.end() - static_cast<std::ptrdiff_t>(above), v.end(), infinity);
}

void sort_keys(std::uint64_t* keys, std::size_t n) {
    if (n < vector_sort_min) {
        std::sort(keys, keys + n);
        return;
    }
    sorter()(keys, n, hwy::SortAscending());
}

// The run of zeros in numerically sorted values.
std::pair<double*, double*> zero_run(std::span<double> sorted) noexcept {
    double* first = std::lower_bound(sorted.data(), sorted.data() + sorted.size(), 0.0);
    double* last = std::upper_bound(first, sorted.data() + sorted.size(), 0.0);
    return {first, last};
}

// Positions by a composite key: the key's high bits above the position's
// bit width, the position below.  One 64-bit sort orders the composites, and
// since truncating keys keeps their order, only runs of equal high bits can
// be out of order; those (rare unless the values differ in their last bits
// only) are settled by a comparison sort on the full key.  Composites are
// distinct, so the result does not depend on how the sort treats ties.
template <class Index>
void composite_order(std::span<const std::uint64_t> keys, std::span<Index> order, int width) {
    const std::size_t n = keys.size();
    const std::uint64_t low = width == 0 ? 0 : ~std::uint64_t{0} >> (64 - width);
    const std::uint64_t high = ~low;
    auto c = std::make_unique_for_overwrite<std::uint64_t[]>(n);
    for (std::size_t i = 0; i < n; ++i) c[i] = (keys[i] & high) | i;
    sort_keys(c.get(), n);
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i + 1;
        while (j < n && ((c[j] ^ c[i]) & high) == 0) ++j;
        if (j - i > 1) {
            // Positions ascend within the run: it is in order exactly when
            // its full keys do not descend.
            bool ordered = true;
            for (std::size_t k = i + 1; k < j && ordered; ++k) ordered = keys[c[k] & low] >= keys[c[k - 1] & low];
            if (!ordered)
                std::sort(c.get() + i, c.get() + j, [&](std::uint64_t a, std::uint64_t b) {
                    const std::uint64_t ka = keys[a & low], kb = keys[b & low];
                    return ka != kb ? ka < kb : a < b;
                });
        }
        i = j;
    }
    for (std::size_t r = 0; r < n; ++r) order[r] = static_cast<Index>(c[r] & low);
}

// Positions carried as the low half of 128-bit (key, position) records, for
// inputs too long to leave a useful part of the key in a composite.
template <class Index>
void wide_order(std::span<const std::uint64_t> keys, std::span<Index> order) {
    const std::size_t n = keys.size();
    auto records = std::make_unique_for_overwrite<hwy::uint128_t[]>(n);
    for (std::size_t i = 0; i < n; ++i) records[i] = hwy::uint128_t{i, keys[i]};
    sorter()(records.get(), n, hwy::SortAscending());
    for (std::size_t r = 0; r < n; ++r) order[r] = static_cast<Index>(records[r].lo);
}

template <class Index>
void stable_order_of(std::span<const std::uint64_t> keys, std::span<Index> order) {
    const std::size_t n = keys.size();
    if (n == 0) return;
    const int width = std::bit_width(n - 1);
    if (width <= 32) composite_order(keys, order, width);
    else wide_order(keys, order);
}

}  // namespace

void sort_total_order(std::span<double> v) {
    const std::size_t n = v.size();
    if (n < 2) return;
    // Numerically sorted values differ from the total order only in the signs
    // of their zeros, which form one run: the negative ones first.  They are
    // counted beforehand, since the vector sort's minimum and maximum may hand
    // back either of two equal operands, so -0.0 and +0.0 meeting in it can
    // leave as two copies of one of them.  The same pass looks for values
    // that are not finite (x - x is NaN for NaN and the infinities, 0.0 for
    // every other value); only when there are some does a second pass tell
    // NaN, which needs the keys, from infinities alone.
    std::size_t negative = 0;
    unsigned nonfinite = 0;
    for (const double x : v) {
        negative += x == 0.0 && std::signbit(x) ? 1U : 0U;
        nonfinite |= static_cast<unsigned>(!(x - x == 0.0));
    }
    if (nonfinite == 0 || !contains_nan(v)) {
        sort_numeric(v, nonfinite != 0);
        const auto [first, last] = zero_run(v);
        std::fill(first, first + negative, -0.0);
        std::fill(first + negative, last, 0.0);
        return;
    }
    auto keys = std::make_unique_for_overwrite<std::uint64_t[]>(n);
    for (std::size_t i = 0; i < n; ++i) keys[i] = total_order_key(v[i]);
    sort_keys(keys.get(), n);
    for (std::size_t i = 0; i < n; ++i) v[i] = from_total_order_key(keys[i]);
}

void sort_stable(std::span<double> v) {
    const std::size_t n = v.size();
    if (n < 2) return;
    if (contains_nan(v)) {
        std::stable_sort(v.begin(), v.end(), [](double a, double b) { return a < b; });
        return;
    }
    // Only the zeros can tell a stable sort from another: record their signs
    // in input order when both occur, and lay them out so after sorting
    // (the vector sort may also have turned one sign into the other).
    std::size_t negative = 0, positive = 0;
    unsigned unbounded = 0;
    for (const double x : v) {
        negative += x == 0.0 && std::signbit(x) ? 1U : 0U;
        positive += x == 0.0 && !std::signbit(x) ? 1U : 0U;
        unbounded |= infinite(x);
    }
    std::vector<double> zeros;
    if (negative != 0 && positive != 0) {
        zeros.reserve(negative + positive);
        for (const double x : v)
            if (x == 0.0) zeros.push_back(x);
    }
    sort_numeric(v, unbounded != 0);
    if (!zeros.empty()) std::copy(zeros.begin(), zeros.end(), zero_run(v).first);
}

void stable_order(std::span<const std::uint64_t> keys, std::span<std::uint32_t> order) {
    stable_order_of(keys, order);
}

void stable_order(std::span<const std::uint64_t> keys, std::span<std::uint64_t> order) {
    stable_order_of(keys, order);
}

template <class Index>
std::vector<Index> stable_numeric_order(std::span<const double> values) {
    if (!contains_nan(values)) return stable_order_by<Index>(values, numeric_key);
    std::vector<Index> order(values.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<Index>(i);
    const double* v = values.data();
    std::stable_sort(order.begin(), order.end(), [v](Index i, Index j) { return v[i] < v[j]; });
    return order;
}

template std::vector<std::uint32_t> stable_numeric_order<std::uint32_t>(std::span<const double>);
template std::vector<std::uint64_t> stable_numeric_order<std::uint64_t>(std::span<const double>);

// The pairs are sorted as 128-bit integers, key high, payload low.  The
// vector sort's key-only records would be cheaper, but its minimum and
// maximum of two records with equal keys may both return the same one, and a
// payload would be lost; records that compare equal in all 128 bits are the
// same record.
void sort_by_key(std::span<KeyedPayload> pairs) {
    static_assert(sizeof(KeyedPayload) == sizeof(hwy::uint128_t) && alignof(KeyedPayload) == alignof(hwy::uint128_t));
    static_assert(offsetof(KeyedPayload, payload) == offsetof(hwy::uint128_t, lo) &&
                  offsetof(KeyedPayload, key) == offsetof(hwy::uint128_t, hi));
    if (pairs.size() < vector_sort_min) {
        std::sort(pairs.begin(), pairs.end(), [](const KeyedPayload& a, const KeyedPayload& b) {
            return a.key != b.key ? a.key < b.key : a.payload < b.payload;
        });
        return;
    }
    sorter()(reinterpret_cast<hwy::uint128_t*>(pairs.data()), pairs.size(), hwy::SortAscending());
}

}  // namespace tarnel::core

// A stable sort by value for the rank-based tests, linear in time for the
// usual shapes of data.
//
// Items are distributed into as many buckets as there are items by their
// position between the smallest and the largest value, and each bucket is
// sorted on its own: small ones by insertion, crowded ones by the same
// distribution over their own range (so clustered data refine level by
// level), and after a few levels, or when the range is not a finite normal
// scale, by a comparison sort.  (v - lo) * scale is non-decreasing in v under
// rounding, so the buckets come out in order.  Equal values keep their input
// order: the distribution is stable, and so are both sorts.
//
// Values are compared numerically: -0.0 and +0.0 are equal.  The values must
// hold no NaN (the tests refuse them before sorting).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace tarnel::infer {

namespace value_sort_detail {

inline constexpr std::size_t insertion_limit = 32;
inline constexpr int refinement_levels = 3;

template <class Item, class ValueOf>
void insertion_sort(Item* first, Item* last, ValueOf value) {
    for (Item* i = first + 1; i < last; ++i) {
        const Item item = *i;
        const double v = value(item);
        Item* j = i;
        while (j > first && v < value(*(j - 1))) {
            *j = *(j - 1);
            --j;
        }
        *j = item;
    }
}

// `scratch` and `bucket` have room for last - first entries.
template <class Item, class ValueOf>
void sort_range(Item* first, Item* last, Item* scratch, std::uint32_t* bucket, ValueOf value, int levels) {
    const auto m = static_cast<std::size_t>(last - first);
    if (m <= insertion_limit) {
        insertion_sort(first, last, value);
        return;
    }
    double lo = value(*first), hi = lo;
    for (std::size_t i = 0; i < m; ++i) {
        const double v = value(first[i]);
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
    }
    if (!(lo < hi)) return;  // all equal: input order is the stable order
    const double range = hi - lo;
    const double buckets = static_cast<double>(m);
    const double scale = buckets / range;
    if (levels == 0 || !std::isfinite(range) || !std::isfinite(scale) ||
        m > std::numeric_limits<std::uint32_t>::max()) {
        std::stable_sort(first, last, [&](const Item& a, const Item& b) { return value(a) < value(b); });
        return;
    }
    const double top = buckets - 1.0;
    for (std::size_t i = 0; i < m; ++i) {
        const double t = (value(first[i]) - lo) * scale;  // in [0, m], finite
        bucket[i] = static_cast<std::uint32_t>(t < top ? t : top);
    }
    // start[b] first counts bucket b, then becomes the end of the bucket; the
    // items are placed from the last one backwards, each at the end of its
    // bucket moved down by one, which keeps equal values in input order and
    // leaves start[b] at the start of bucket b.
    std::vector<std::uint32_t> start(m + 1, 0);
    for (std::size_t i = 0; i < m; ++i) ++start[bucket[i]];
    for (std::size_t b = 0; b < m; ++b) start[b + 1] += start[b];
    for (std::size_t i = m; i-- > 0;) scratch[--start[bucket[i]]] = first[i];
    std::copy(scratch, scratch + m, first);
    for (std::size_t b = 0; b < m; ++b) {
        const std::size_t begin = start[b], end = start[b + 1];
        if (end - begin <= 1) continue;
        if (end - begin <= insertion_limit) {
            insertion_sort(first + begin, first + end, value);
        } else {
            sort_range(first + begin, first + end, scratch + begin, bucket + begin, value, levels - 1);
        }
    }
}

}  // namespace value_sort_detail

// Sorts `items` ascending by value(item), equal values in their input order.
template <class Item, class ValueOf>
void sort_by_value(std::vector<Item>& items, ValueOf value) {
    if (items.size() < 2) return;
    std::vector<Item> scratch(items.size());
    std::vector<std::uint32_t> bucket(items.size());
    value_sort_detail::sort_range(items.data(), items.data() + items.size(), scratch.data(), bucket.data(), value,
                                  value_sort_detail::refinement_levels);
}

}  // namespace tarnel::infer

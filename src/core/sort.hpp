// The module's one sorting service.  Every kernel that orders values goes
// through it, so that an order (and what it does with -0.0, +0.0 and NaN) is
// defined once and the sort underneath is the fastest the processor offers:
// a vectorised quicksort whose runtime library picks AVX-512, AVX2 or SSE4 at
// load time, with a plain comparison sort for the few values where the
// vector setup costs more than it saves.
//
// Three orders are offered:
//  * the IEEE total order of the values (-0.0 before +0.0; a NaN before
//    -inf when its sign bit is set, after +inf when it is clear);
//  * the numeric order with equal values -- -0.0 and +0.0 among them -- in
//    their input order (a stable sort by `<`);
//  * positions in a stable order of 64-bit keys, and (key, payload) pairs by
//    key, for orders the kernels define through a key of their own (the key
//    helpers below build the usual ones).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tarnel::core {

// ---------------------------------------------------------------------------
// Keys: unsigned integers whose order is an order of the doubles.

// The IEEE total order: flip every bit of a value with the sign bit set, only
// the sign bit of the others.
constexpr std::uint64_t total_order_key(double v) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

constexpr double from_total_order_key(std::uint64_t key) noexcept {
    return std::bit_cast<double>((key >> 63) != 0 ? key & ~(std::uint64_t{1} << 63) : ~key);
}

// The numeric order: -0.0 takes the key of +0.0 (adding +0.0 turns -0.0 into
// +0.0 and leaves every other value as it is).
constexpr std::uint64_t numeric_key(double v) noexcept { return total_order_key(v + 0.0); }

// Any order with every NaN, whatever its sign or payload, after all numbers.
constexpr std::uint64_t nan_last(double v, std::uint64_t key) noexcept {
    return v != v ? ~std::uint64_t{0} : key;
}

// ---------------------------------------------------------------------------
// Sorting values in place

// Ascending in the IEEE total order.
void sort_total_order(std::span<double> v);

// Ascending by `<`, equal values (-0.0 and +0.0 among them) in their input
// order.  `<` cannot place a NaN; values holding one are left in the order a
// stable merge by `<` leaves them, as they always have been.
void sort_stable(std::span<double> v);

// ---------------------------------------------------------------------------
// Positions and pairs

// order[r] = the position of the value of rank r when keys[0 .. n-1] are
// sorted ascending, equal keys in position order (a stable arg-sort).
// `order` has room for keys.size() entries.
void stable_order(std::span<const std::uint64_t> keys, std::span<std::uint32_t> order);
void stable_order(std::span<const std::uint64_t> keys, std::span<std::uint64_t> order);

// The positions of `values` in the stable order of key_of(value); Index is
// std::uint32_t or std::uint64_t and must hold values.size().
template <class Index, class KeyOf>
std::vector<Index> stable_order_by(std::span<const double> values, KeyOf key_of) {
    std::vector<std::uint64_t> keys(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) keys[i] = key_of(values[i]);
    std::vector<Index> order(values.size());
    stable_order(keys, std::span<Index>(order));
    return order;
}

// The positions of `values` ascending by `<`, equal values (-0.0 and +0.0
// among them) in position order.  Values holding a NaN, which `<` cannot
// place, are left in the order a stable merge by `<` leaves them, as they
// always have been.  Index is std::uint32_t or std::uint64_t.
template <class Index>
std::vector<Index> stable_numeric_order(std::span<const double> values);

// A payload carried by a key; laid out payload first, as the vectorised sort
// expects its 128-bit (value, key) records.
struct alignas(16) KeyedPayload {
    std::uint64_t payload;
    std::uint64_t key;
};

// Ascending by key, pairs with equal keys by payload.
void sort_by_key(std::span<KeyedPayload> pairs);

}  // namespace tarnel::core

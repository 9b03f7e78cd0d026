// Resample ranges: how one resampling call splits into pieces that can run
// anywhere and still give the single call's result bit for bit.
//
// Every resample (or permutation) seeds its own generator from (seed, index),
// so the draw at index b is the same wherever it is computed.  Each
// per-resample-seeded function F is therefore written as two parts:
//
//   F_plan(range, args...)     validation in F's order of checks; either the
//                              result when F needs no draws at all (an empty
//                              sample, B = 0, ...), or the draws of the
//                              resamples in `range`, in index order;
//   F_finish(draws, args...)   F's result from all B draws in index order.
//
// F itself is single_call<F_plan, F_finish>: the plan over every resample on
// the pool, then the finish.  A caller that spreads a call over processes asks
// each for the plan of one range (computed on its calling thread), joins the
// draws in index order and finishes with the same F_finish, so it cannot
// drift from F.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/outcome.hpp"
#include "core/pool.hpp"

namespace tarnel::resampling {

// Resample indices [first, last) of a call.  `last` at its maximum means "up
// to B"; on_pool spreads the range over the process's pool, otherwise it runs
// on the calling thread (when the caller already spreads the work).
struct Resamples {
    std::uint64_t first = 0;
    std::uint64_t last = std::numeric_limits<std::uint64_t>::max();
    bool on_pool = true;

    static Resamples every() noexcept { return {}; }
    static Resamples serial(std::uint64_t first, std::uint64_t last) noexcept { return {first, last, false}; }
    [[nodiscard]] std::size_t count() const noexcept { return static_cast<std::size_t>(last - first); }

    // Resolves "up to B" against the call's B; a range reaching past B (or
    // ending before it starts) is refused.
    std::optional<Failure> resolve(std::uint64_t B) {
        if (last == std::numeric_limits<std::uint64_t>::max()) last = B;
        if (first <= last && last <= B) return std::nullopt;
        return value_error("resample range [" + std::to_string(first) + ", " + std::to_string(last) +
                           ") is not within [0, " + std::to_string(B) + ")");
    }
};

// What F_plan hands back.  D is the draws of the range: one value per
// resample, or, for the permutation tests, the number of permutations that
// count towards the p-value (an exact integer, so ranges add up in any order).
template <class R, class D = std::vector<double>>
struct Plan {
    using result_type = R;
    using draws_type = D;
    std::optional<R> settled;  // the result when it needs no draws
    D draws{};                 // otherwise the draws of the range
    std::uint64_t total = 0;   // B (or P) of the whole call
};

// F computed in one process: the plan over every resample, then the finish.
template <auto PlanFn, auto FinishFn, class... A>
auto single_call(A... args) {
    auto plan = PlanFn(Resamples::every(), args...);
    using P = typename decltype(plan)::value_type;
    using R = typename P::result_type;
    if (!plan) return Outcome<R>(std::move(plan).failure());
    if (plan->settled) return Outcome<R>(std::move(*plan->settled));
    return Outcome<R>(FinishFn(std::move(plan->draws), args...));
}

// body(b, k) for every resample b = first + k of the range.
template <class Body>
void for_each_resample(const Resamples& r, std::size_t grain, Body&& body) {
    const std::size_t count = r.count();
    if (!r.on_pool) {
        for (std::size_t k = 0; k < count; ++k) body(r.first + k, k);
        return;
    }
    pool::for_each_index(count, [&](std::size_t k) { body(r.first + k, k); }, grain);
}

// The same with a scratch buffer per task (one for a range on the calling
// thread); items must not rely on what an earlier item left in it.
template <class MakeScratch, class Body>
void for_each_resample_with_scratch(const Resamples& r, std::size_t grain, MakeScratch&& make_scratch,
                                    Body&& body) {
    const std::size_t count = r.count();
    if (!r.on_pool) {
        if (count == 0) return;
        auto scratch = make_scratch();
        for (std::size_t k = 0; k < count; ++k) body(r.first + k, k, scratch);
        return;
    }
    pool::for_each_index_with_scratch(
        count, std::forward<MakeScratch>(make_scratch),
        [&](std::size_t k, auto& scratch) { body(r.first + k, k, scratch); }, grain);
}

}  // namespace tarnel::resampling

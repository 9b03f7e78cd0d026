#include "lib/rolling_nan.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/ieee.hpp"
#include "kernels/rolling/anchor.hpp"

namespace tarnel::rolling_nan {

namespace {


// Positions are handed to the output step in blocks of this many; the block
// buffers stay in the first-level cache.
constexpr std::size_t block_size = 512;

// Positions of the latest infinities, so that "does the window starting at
// `start` hold one" costs one comparison whatever the window length.
struct Infinities {
    std::ptrdiff_t pos = -1;
    std::ptrdiff_t neg = -1;

    void note(double v, std::ptrdiff_t at) noexcept { (v > 0.0 ? pos : neg) = at; }
    [[nodiscard]] bool reach(std::ptrdiff_t start) const noexcept { return pos >= start || neg >= start; }
    // The IEEE mean of non-NaN values that include an infinity.
    [[nodiscard]] double mean_from(std::ptrdiff_t start) const noexcept {
        const bool p = pos >= start;
        const bool q = neg >= start;
        if (p && q) return nan;
        return p ? inf : -inf;
    }
};

// The running sums of the non-NaN values of a trailing window: the raw values
// (`Shifted` false) or the values shifted by a fixed origin together with
// their squares, which keeps s2 - s1^2/k clear of catastrophic cancellation.
// A skipped NaN contributes +0.0 instead of a branch: the sums start at +0.0
// and can never become -0.0, so adding or removing +0.0 changes nothing.
template <bool Shifted>
struct Sums {
    double shift = 0.0;
    double s1 = 0.0;
    double s2 = 0.0;
    std::size_t count = 0;
    // For the re-anchoring test (rolling/anchor.hpp): the largest d² (or,
    // for the raw sums, |x|) carried since the sums were built, and the
    // window's running Σ|x| for the raw sums.
    double peak = 0.0;
    double mass = 0.0;

    // `Peak`: the largest magnitude is noted on the way; otherwise the caller
    // notes it for a whole run of additions.
    template <bool Peak = true>
    void add(double v) noexcept {
        const bool keep = !std::isnan(v);
        const double d = keep ? (Shifted ? v - shift : v) : 0.0;
        s1 += d;
        if constexpr (Shifted) {
            s2 += d * d;
            if constexpr (Peak) peak = std::max(peak, d * d);
        } else {
            mass += std::fabs(d);
            if constexpr (Peak) peak = std::max(peak, std::fabs(d));
        }
        count += keep;
    }
    void remove(double v) noexcept {
        const bool keep = !std::isnan(v);
        const double d = keep ? (Shifted ? v - shift : v) : 0.0;
        s1 -= d;
        if constexpr (Shifted) s2 -= d * d;
        else mass -= std::fabs(d);
        count -= keep;
    }
    void reset() noexcept { *this = Sums{.shift = shift}; }
    [[nodiscard]] bool finite() const noexcept {
        if constexpr (Shifted) return std::isfinite(s1) & std::isfinite(s2);
        return std::isfinite(s1);
    }
    [[nodiscard]] bool loose() const noexcept {
        const double k = static_cast<double>(count);
        if constexpr (Shifted)
            return count >= 2 && rolling::anchor::loose(s2, peak, s2 - s1 * s1 / k, shift + s1 / k, k - 1.0);
        return count >= 1 && rolling::anchor::loose_sum(peak, mass, k);
    }
};

// The sums of a block of consecutive positions, as the output step reads
// them.  The count is kept as a double (exact below 2^53) so that the output
// step needs no integer conversion.
struct Block {
    double s1[block_size];
    double s2[block_size];
    double count[block_size];
    double shift[block_size];
    double mass[block_size];
};

// The output steps.  Nothing in them depends on the previous position, unlike
// the sliding sums, so they run per block and are built for wide vectors where
// the processor has them; every operation is a correctly rounded IEEE one, so
// the results do not depend on the vector width.  Each computes every lane and
// then selects, so that the loops need no branch.

__attribute__((target_clones("avx2", "default"))) void block_means(const Block& b, std::size_t len,
                                                                    double* out) noexcept {
    for (std::size_t t = 0; t < len; ++t) {
        const double k = b.count[t];
        const double mean = b.s1[t] / k;
        out[t] = pick(k > 0.0, mean, nan);
    }
}

// (s2 - s1^2/k) / (k - 1): the shifted-sums sample variance of k >= 2 values.
inline double shifted_variance(double s1, double s2, double k) noexcept { return (s2 - s1 * s1 / k) / (k - 1.0); }

__attribute__((target_clones("avx2", "default"))) void block_std_devs(const Block& b, std::size_t len,
                                                                       double* out) noexcept {
    for (std::size_t t = 0; t < len; ++t) {
        const double k = b.count[t];
        const double var = shifted_variance(b.s1[t], b.s2[t], k);
        // A slightly negative variance is rounding and means no spread; an
        // overflowed one is undefined, not zero.
        const double sd = std::sqrt(var > 0.0 ? var : 0.0);
        out[t] = pick((k >= 2.0) & std::isfinite(var), sd, nan);
    }
}

__attribute__((target_clones("avx2", "default"))) void block_zscores(const Block& b, const double* x,
                                                                      std::size_t len, double* out) noexcept {
    for (std::size_t t = 0; t < len; ++t) {
        const double k = b.count[t];
        const double var = shifted_variance(b.s1[t], b.s2[t], k);
        const double z = ((x[t] - b.shift[t]) - b.s1[t] / k) / std::sqrt(var);
        const bool defined = !std::isnan(x[t]) & (k >= 2.0) & (var > 0.0) & std::isfinite(var);
        out[t] = pick(defined, z, nan);
    }
}

enum class Statistic : unsigned char { mean, std_dev, zscore };

// Everything one pass carries from one position to the next.
template <bool Shifted>
struct PassState {
    Sums<Shifted> sums;
    Infinities infinities;
    rolling::anchor::Budget budget;
    // The carried sums do not describe the previous window (it held an
    // infinity, or the sums overflowed), so this window is summed afresh.
    bool stale = false;
};

// Slides the sums over positions first ... first + len - 1 and parks them per
// position in `block`.  The state is copied in and out so that the running
// sums live in registers for the whole loop rather than in memory.
//
// `Checked`: each position's sums are put to the re-anchoring test.  Without
// it, the block is slid as it is and the caller tests it afterwards (see
// `suspect`); returns whether the sums were rebuilt on the way.
template <Statistic Stat, bool Shifted, bool Checked>
[[gnu::noinline]] bool fill_block(PassState<Shifted>& state, std::span<const double> x, std::size_t window,
                                  std::size_t first, std::size_t len, Block& block) noexcept {
    bool rebuilt = false;
    Sums<Shifted> sums = state.sums;
    Infinities infinities = state.infinities;
    rolling::anchor::Budget budget = state.budget;
    bool stale = state.stale;
    for (std::size_t t = 0; t < len; ++t) {
        const std::size_t i = first + t;
        const double v = x[i];
        if (std::isinf(v)) [[unlikely]]
            infinities.note(v, static_cast<std::ptrdiff_t>(i));
        const std::size_t start = i + 1 >= window ? i + 1 - window : 0;
        if (infinities.reach(static_cast<std::ptrdiff_t>(start))) [[unlikely]] {
            // Parked so that the output step gives the IEEE mean of the window
            // (the infinity over a count of one) and NaN spread.
            block.s1[t] = Stat == Statistic::mean ? infinities.mean_from(static_cast<std::ptrdiff_t>(start)) : nan;
            block.s2[t] = nan;
            block.count[t] = Stat == Statistic::mean ? 1.0 : 0.0;
            block.mass[t] = inf;
            stale = true;
            continue;
        }
        if (!stale) [[likely]] {
            sums.template add<Checked>(v);
            if (i >= window) sums.remove(x[i - window]);
            // A block slid without tests checks its sums once at its end:
            // sums that went non-finite stay so, and the block is then run
            // again position by position.
            if constexpr (Checked) stale = !sums.finite();
        }
        if (stale) [[unlikely]] {
            sums.reset();
            for (std::size_t k = start; k <= i; ++k) sums.add(x[k]);
            stale = !sums.finite();
            rebuilt = true;
        }
        if (Checked && !stale && sums.loose()) [[unlikely]] {
            if (budget.take(i)) {
                // Around the window's newest value that is not NaN.
                if constexpr (Shifted) {
                    std::size_t k = i;
                    while (std::isnan(x[k])) --k;
                    sums.shift = x[k];
                }
                sums.reset();
                for (std::size_t k = start; k <= i; ++k) sums.add(x[k]);
                stale = !sums.finite();
            }
        }
        block.s1[t] = sums.s1;
        if constexpr (Stat == Statistic::zscore) block.shift[t] = sums.shift;
        if constexpr (Shifted) block.s2[t] = sums.s2;
        else block.mass[t] = sums.mass;
        // Through a signed integer: one conversion instruction.
        block.count[t] = static_cast<double>(static_cast<std::int64_t>(sums.count));
    }
    state = PassState<Shifted>{sums, infinities, budget, stale};
    return rebuilt;
}

// Whether any position of a block slid without tests may fail the
// re-anchoring test: the exact test with a ratio a little below the true one,
// through a reciprocal of the count, and with the largest magnitude carried
// at the end of the block (the sums were not rebuilt inside it, so it only
// grew), fails wherever the exact test fails.
//
// That magnitude comes first, from the one carried into the block (`peak`)
// and the finite values that entered (`entering`, one per position), and is
// handed back through `peak`.  Then, for the shifted sums, the first half of
// the test alone, which ordinary blocks never pass, and the whole test only
// for a block that does.
template <bool Shifted>
__attribute__((target_clones("avx2", "default"))) bool suspect(const Block& b, const double* entering,
                                                                std::size_t len, double& peak,
                                                                double shift) noexcept {
    using Lanes = double __attribute__((vector_size(32)));
    using Masks = std::int64_t __attribute__((vector_size(32)));
    constexpr std::size_t lanes = 4;
    const Lanes zero = {0.0, 0.0, 0.0, 0.0};
    const Lanes c = {shift, shift, shift, shift};
    // Two chains of maxima, so that the loop does not wait on one.  A NaN
    // adds +0.0; an infinity is never added.
    Lanes q0 = {peak, peak, peak, peak}, q1 = q0;
    std::size_t t = 0;
    for (; t + 2 * lanes <= len; t += 2 * lanes) {
        Lanes v0, v1;
        __builtin_memcpy(&v0, entering + t, sizeof v0);
        __builtin_memcpy(&v1, entering + t + lanes, sizeof v1);
        Lanes m0, m1;
        if constexpr (Shifted) {
            m0 = v0 - v0 == zero ? (v0 - c) * (v0 - c) : zero;
            m1 = v1 - v1 == zero ? (v1 - c) * (v1 - c) : zero;
        } else {
            m0 = v0 - v0 == zero ? (v0 < zero ? -v0 : v0) : zero;
            m1 = v1 - v1 == zero ? (v1 < zero ? -v1 : v1) : zero;
        }
        q0 = q0 < m0 ? m0 : q0;
        q1 = q1 < m1 ? m1 : q1;
    }
    q0 = q0 < q1 ? q1 : q0;
    double p = q0[0];
    for (std::size_t l = 1; l < lanes; ++l) p = p < q0[l] ? q0[l] : p;
    for (; t < len; ++t) {
        const double v = entering[t];
        if (v - v != 0.0) continue;
        const double m = Shifted ? (v - shift) * (v - shift) : std::fabs(v);
        p = p < m ? m : p;
    }
    peak = p;

    constexpr double r = rolling::anchor::ratio - 1.0;
    if constexpr (Shifted) {
        // n times the excess, without a division: the rounding it moves is
        // far inside the margin the lower ratio leaves.
        Masks near = {0, 0, 0, 0};
        std::size_t k = 0;
        for (; k + lanes <= len; k += lanes) {
            Lanes n, s1, s2;
            __builtin_memcpy(&n, b.count + k, sizeof n);
            __builtin_memcpy(&s1, b.s1 + k, sizeof s1);
            __builtin_memcpy(&s2, b.s2 + k, sizeof s2);
            const Lanes e = n * (s2 + p) - r * (n * s2 - s1 * s1);
            near |= (n >= 2.0) & (e > 0.0);
        }
        bool any = (near[0] | near[1] | near[2] | near[3]) != 0;
        for (; k < len; ++k) {
            const double n = b.count[k];
            const double e = n * (b.s2[k] + p) - r * (n * b.s2[k] - b.s1[k] * b.s1[k]);
            any |= (n >= 2.0) & (e > 0.0);
        }
        if (!any) return false;
    }
    std::uint64_t loose = 0;
    for (std::size_t k = 0; k < len; ++k) {
        const double n = b.count[k];
        const double inv = 1.0 / n;
        bool bad;
        if constexpr (Shifted) {
            const double v = b.s2[k] - b.s1[k] * b.s1[k] * inv;
            const double m = shift + b.s1[k] * inv;
            const double e = b.s2[k] + p - r * v;
            bad = (n >= 2.0) & (e > 0.0) & (e * e > ((r * r) * (m * m)) * (v * (n - 1.0)));
        } else {
            bad = (n >= 1.0) & (n * p > r * b.mass[k]);
        }
        loose |= std::uint64_t{0} - static_cast<std::uint64_t>(bad);
    }
    return loose != 0;
}

// One pass over x, block by block: the sums of each block, then its outputs.
template <Statistic Stat>
std::vector<double> trailing(std::span<const double> x, std::size_t window) {
    constexpr bool shifted = Stat != Statistic::mean;
    const std::size_t n = x.size();
    std::vector<double> out;
    out.reserve(n);
    PassState<shifted> state{.sums = {.shift = shifted ? first_finite(x) : 0.0}, .budget = rolling::anchor::Budget(window)};
    Block block;
    bool test_each = false;
    for (std::size_t first = 0; first < n; first += block_size) {
        const std::size_t len = std::min(block_size, n - first);
        // After a block that had to be tested position by position, the next
        // one is tested so straight away, until a block passes without
        // re-anchoring.
        if (test_each) [[unlikely]] {
            const std::size_t before = state.budget.used();
            fill_block<Stat, shifted, true>(state, x, window, first, len, block);
            test_each = state.budget.used() != before;
        } else {
            const PassState<shifted> saved = state;
            const bool rebuilt = fill_block<Stat, shifted, false>(state, x, window, first, len, block);
            double peak = state.sums.peak;
            if (rebuilt || !state.sums.finite() || suspect<shifted>(block, x.data() + first, len, peak, saved.sums.shift)) [[unlikely]] {
                state = saved;
                fill_block<Stat, shifted, true>(state, x, window, first, len, block);
                test_each = state.budget.used() != saved.budget.used();
            } else {
                state.sums.peak = peak;
            }
        }
        out.resize(first + len);
        double* o = out.data() + first;
        if constexpr (Stat == Statistic::mean) block_means(block, len, o);
        if constexpr (Stat == Statistic::std_dev) block_std_devs(block, len, o);
        if constexpr (Stat == Statistic::zscore) block_zscores(block, x.data() + first, len, o);
    }
    return out;
}

}  // namespace

std::vector<double> means(std::span<const double> x, std::size_t window) {
    return trailing<Statistic::mean>(x, window);
}

std::vector<double> std_devs(std::span<const double> x, std::size_t window) {
    return trailing<Statistic::std_dev>(x, window);
}

std::vector<double> zscores(std::span<const double> x, std::size_t window) {
    return trailing<Statistic::zscore>(x, window);
}

}  // namespace tarnel::rolling_nan

// When the running sums of a sliding window are rebuilt around a new origin.
//
// Running sums of shifted values d = x - c are exact enough while the window
// sits near the origin c.  Two things spoil them for good: the window drifting
// far from c (the sum of squares B = Σd² then hides a cancellation of
// B - A²/k that costs about 2·log10(|mean - c| / std) digits), and a large
// value passing through (adding and later removing it leaves an error of
// about one rounding of that value, however small the window is afterwards).
//
// The rule: the shifted sums of a window of k values are re-anchored when
//
//     E = B + P − ratio · V > 0   and   E² > ratio² · m² · V · (k − 1)
//
// that is, when B + P > ratio · (V + |m| · √(V · (k − 1))), where B = Σd² is
// the window's running sum of squares about the origin, P the largest d² the
// sums have carried since they were last built, V = B − A²/k the window's own
// sum of squared deviations (A = Σd) and m the window's mean.  Below the
// bound, the rounding left in the variance stays within about `ratio`
// roundings of V · (1 + |m|/std): what a two-pass computation of the window,
// or a running mean, keeps on data sitting |m|/std away from zero.  A window
// whose values all equal the origin (B = P = 0) never fails; NaN never does.
//
// A plain running sum S of the raw values (a window mean) is rebuilt when
// k · P > ratio · Σ|x|, with P the largest |x| carried since it was built.
//
// Re-anchoring rebuilds the window's sums from its own values, the shifted
// sums around the window's newest value (the one that stays longest), then
// the window slides on.
#pragma once

#include <cstddef>

namespace tarnel::rolling::anchor {

inline constexpr double ratio = 32.0;

// The test of the shifted sums above: `squares` = B, `peak` = P, `centred` =
// V, `mean` = m, `dof` = k − 1.  Branch-free, without a square root.
[[gnu::always_inline]] inline bool loose(double squares, double peak, double centred, double mean,
                                         double dof) noexcept {
    const double excess = squares + peak - ratio * centred;
    return (excess > 0.0) & (excess * excess > ((ratio * ratio) * (mean * mean)) * (centred * dof));
}

// The same test for a plain sum: the largest magnitude carried, `peak`,
// against `mass`, the window's sum of magnitudes over `count` values.
[[gnu::always_inline]] inline bool loose_sum(double peak, double mass, double count) noexcept {
    return count * peak > ratio * mass;
}

// Each re-anchoring costs one pass over the window.  A budget keeps the total
// O(n): re-anchoring at window j is allowed while w · (re-anchorings so far)
// <= j + 4·w, so the extra work never exceeds one more pass over the series
// (and four windows); a window refused by the budget slides on as before.
class Budget {
public:
    explicit Budget(std::size_t window) noexcept : window_(window) {}
    // Whether window j may be re-anchored; counts it when so.
    bool take(std::size_t j) noexcept {
        if (window_ * used_ > j + 4 * window_) return false;
        ++used_;
        return true;
    }

    [[nodiscard]] std::size_t used() const noexcept { return used_; }

private:
    std::size_t window_;
    std::size_t used_ = 0;
};

}  // namespace tarnel::rolling::anchor

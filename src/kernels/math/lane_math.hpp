// Branch-free elementary and error functions for element-wise loops.
//
// Each function here is a plain scalar function written so that a loop
// calling it vectorises: every path is computed and the result picked with
// selects, integers never leave 64-bit lanes, and int <-> double conversions go
// through the bit pattern.  All operations are IEEE basic operations (add,
// multiply, divide, square root, bit manipulation), so the result of a call
// does not depend on the vector width the compiler picks, nor on the machine.
//
// erfc and its inverse cost very different amounts in different parts of
// their domain, so they come as one function per region plus a function
// numbering the region of an argument; element-wise loops evaluate each
// region over its own elements (distributions/elementwise.hpp), and lane_erfc and
// lane_erfc_inv, for single arguments, branch to the argument's region.
//
// Accuracy (largest error found against a 113-bit reference over dense random
// grids covering the whole double range):
//   lane_exp      < 1 ulp       (the fdlibm reduction and remez rational form)
//   lane_expm1    < 2 ulp
//   lane_log      < 1 ulp       (the fdlibm polynomial in s = f / (2 + f))
//   lane_log1p    < 2 ulp
//   lane_erfc     < 4 ulp       (the fdlibm piecewise rational approximations)
//   lane_erfc_inv < 3 ulp       (rational approximations in p, q and sqrt(-ln q))
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include "core/ieee.hpp"

namespace tarnel::special {

namespace lane_detail {

using tarnel::inf;
using tarnel::nan;
using tarnel::pick;

inline std::uint64_t bits(double x) noexcept { return std::bit_cast<std::uint64_t>(x); }
inline double from_bits(std::uint64_t b) noexcept { return std::bit_cast<double>(b); }

// c[0] + x * (c[1] + x * (... + x * c[N-1])), innermost first.
template <std::size_t N>
[[gnu::always_inline]] inline double poly(double x, const double (&c)[N]) noexcept {
    double r = c[N - 1];
    for (std::size_t k = N - 1; k-- > 0;) r = r * x + c[k];
    return r;
}

template <std::size_t I, std::size_t N>
[[gnu::always_inline]] inline double coef_or_zero(const double (&c)[N]) noexcept {
    if constexpr (I < N) return c[I];
    else return 0.0;
}

// The coefficients of the set a lane uses, `a` where `first`, else `b`, the
// shorter set padded with leading zeros.
template <std::size_t N, std::size_t M, std::size_t... K>
[[gnu::always_inline]] inline std::array<double, sizeof...(K)> pick_coefficients(
    bool first, const double (&a)[N], const double (&b)[M], std::index_sequence<K...>) noexcept {
    return {(first ? coef_or_zero<K>(a) : coef_or_zero<K>(b))...};
}

// The same among three sets: `a` where `first`, else `b` where `second`, else `c`.
template <std::size_t N, std::size_t M, std::size_t L, std::size_t... K>
[[gnu::always_inline]] inline std::array<double, sizeof...(K)> pick_coefficients(
    bool first, bool second, const double (&a)[N], const double (&b)[M], const double (&c)[L],
    std::index_sequence<K...>) noexcept {
    return {(first ? coef_or_zero<K>(a) : second ? coef_or_zero<K>(b) : coef_or_zero<K>(c))...};
}

// Horner's rule over coefficients c[0], ..., c[top], innermost first.
template <std::size_t... K>
[[gnu::always_inline]] inline double horner(double x, const std::array<double, sizeof...(K) + 1>& c,
                                            std::index_sequence<K...>) noexcept {
    constexpr std::size_t top = sizeof...(K);
    double r = c[top];
    ((r = r * x + c[top - 1 - K]), ...);
    return r;
}

// pa(x) / qa(x) where `first`, else pb(x) / qb(x), so that the lanes of two
// regions share one evaluation.  A shorter set is padded with leading zeros:
// 0 * x + 0 stays 0 up to the set's own leading coefficient, so for finite x
// every lane gets exactly the bits of poly(x, pa) / poly(x, qa) (or pb, qb).
//
// All coefficients are picked before any arithmetic: the picks are then
// plain selects of constants in the vector loop.  Tests of one condition with
// arithmetic in between are written as bit blends (pick()), since the
// optimiser duplicates whatever lies between two tests of one condition.
template <std::size_t N1, std::size_t M1, std::size_t N2, std::size_t M2>
[[gnu::always_inline]] inline double ratio_pick(double x, bool first, const double (&pa)[N1],
                                                const double (&pb)[M1], const double (&qa)[N2],
                                                const double (&qb)[M2]) noexcept {
    constexpr std::size_t L1 = N1 > M1 ? N1 : M1;
    constexpr std::size_t L2 = N2 > M2 ? N2 : M2;
    const std::array<double, L1> p = pick_coefficients(first, pa, pb, std::make_index_sequence<L1>{});
    const std::array<double, L2> q = pick_coefficients(first, qa, qb, std::make_index_sequence<L2>{});
    return horner(x, p, std::make_index_sequence<L1 - 1>{}) / horner(x, q, std::make_index_sequence<L2 - 1>{});
}

// The same among three regions: pa / qa where `first`, else pb / qb where
// `second`, else pc / qc.
template <std::size_t N1, std::size_t M1, std::size_t K1, std::size_t N2, std::size_t M2, std::size_t K2>
[[gnu::always_inline]] inline double ratio_pick(double x, bool first, bool second, const double (&pa)[N1],
                                                const double (&pb)[M1], const double (&pc)[K1],
                                                const double (&qa)[N2], const double (&qb)[M2],
                                                const double (&qc)[K2]) noexcept {
    constexpr std::size_t L1 = std::max({N1, M1, K1});
    constexpr std::size_t L2 = std::max({N2, M2, K2});
    const std::array<double, L1> p = pick_coefficients(first, second, pa, pb, pc, std::make_index_sequence<L1>{});
    const std::array<double, L2> q = pick_coefficients(first, second, qa, qb, qc, std::make_index_sequence<L2>{});
    return horner(x, p, std::make_index_sequence<L1 - 1>{}) / horner(x, q, std::make_index_sequence<L2 - 1>{});
}

// 1.5 * 2^52: adding it rounds a double of magnitude below 2^51 to an integer
// held in the low mantissa bits; the bit pattern then gives that integer
// without a (non-vectorisable) double -> int64 conversion.
inline constexpr double round_shifter = 0x1.8p52;
inline constexpr std::uint64_t round_shifter_bits = 0x4338000000000000ULL;

// 2^k for k in [-1022, 1023].
inline double pow2(std::uint64_t biased_k) noexcept { return from_bits(biased_k << 52); }

}  // namespace lane_detail

// e^x.  Overflow gives +inf, underflow rounds correctly into the subnormals.
[[gnu::always_inline]] inline double lane_exp(double x) noexcept {
    using namespace lane_detail;
    constexpr double ln2_hi = 6.93147180369123816490e-01;  // 32 leading bits of ln 2
    constexpr double ln2_lo = 1.90821492927058770002e-10;  // ln 2 - ln2_hi
    constexpr double inv_ln2 = 1.44269504088896338700e+00;
    constexpr double P[] = {1.66666666666666019037e-01, -2.77777777770155933842e-03, 6.61375632143793436117e-05,
                            -1.65339022054652515390e-06, 4.13813679705723846039e-08};
    // Past these bounds the result is +inf or 0 anyway; clamping keeps k in
    // the range where the two-step scaling below is exact.  NaN passes.
    double xc = x > 710.0 ? 710.0 : x;
    xc = xc < -746.0 ? -746.0 : xc;
    const double shifted = xc * inv_ln2 + round_shifter;
    const double kd = shifted - round_shifter;  // nearest integer to x / ln 2
    const std::uint64_t k = bits(shifted) - round_shifter_bits;  // two's complement k
    // x = k ln 2 + (hi - lo); kd * ln2_hi is exact for |k| < 2^21.
    const double hi = xc - kd * ln2_hi;
    const double lo = kd * ln2_lo;
    const double r = hi - lo;
    const double t = r * r;
    const double c = r - t * poly(t, P);
    const double y = 1.0 - ((lo - (r * c) / (2.0 - c)) - hi);
    // y * 2^k in two exact steps 2^k1 * 2^k2 so that neither factor leaves
    // the normal range: a subnormal result is rounded once, at the end.
    const std::uint64_t k_plus = k + 2048;             // positive for every clamped x
    const std::uint64_t k1 = (k_plus >> 1) - 1024;     // floor(k / 2)
    const std::uint64_t k2 = k - k1;
    return y * pow2(k1 + 1023) * pow2(k2 + 1023);
}

// e^x - 1, accurate near 0.  With x = k ln 2 + r, |r| <= ln 2 / 2:
// e^x - 1 = 2^k (expm1(r) + (1 - 2^-k)), where 1 - 2^-k is exact for the k
// that matter, so the only cancellation happens in one final addition.
[[gnu::always_inline]] inline double lane_expm1(double x) noexcept {
    using namespace lane_detail;
    constexpr double ln2_hi = 6.93147180369123816490e-01;
    constexpr double ln2_lo = 1.90821492927058770002e-10;
    constexpr double inv_ln2 = 1.44269504088896338700e+00;
    // 1/2!, 1/3!, ..., 1/13!: the Taylor tail past r^13 is below 1e-17 of the
    // result for |r| <= ln 2 / 2.
    constexpr double T[] = {1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120, 1.0 / 720, 1.0 / 5040, 1.0 / 40320,
                            1.0 / 362880, 1.0 / 3628800, 1.0 / 39916800, 1.0 / 479001600,
                            1.0 / 6227020800, 1.0 / 87178291200};
    // Below -60, e^x - 1 rounds to -1; above 710 it overflows.  NaN passes.
    double xc = x > 710.0 ? 710.0 : x;
    xc = xc < -60.0 ? -60.0 : xc;
    const double shifted = xc * inv_ln2 + round_shifter;
    const double kd = shifted - round_shifter;
    const std::uint64_t k = bits(shifted) - round_shifter_bits;
    // For k = 0 this is r = x exactly.
    const double r = (xc - kd * ln2_hi) - kd * ln2_lo;
    const double em1 = r + (r * r) * poly(r, T);
    // 1 - 2^-k; past k = 60 the 2^-k term is far below the rounding of the sum.
    const std::uint64_t neg_k = 0 - k;
    const double one_minus = kd > 60.0 ? 1.0 : 1.0 - pow2(neg_k + 1023);
    const double t = em1 + one_minus;
    // t * 2^k in two steps, as in lane_exp (k reaches 1024 at the top).
    const std::uint64_t k1 = ((k + 2048) >> 1) - 1024;
    const std::uint64_t k2 = k - k1;
    const double result = t * pow2(k1 + 1023) * pow2(k2 + 1023);
    return x == 0.0 ? x : result;  // keeps the sign of a zero
}

namespace lane_detail {

// ln(xs) - (k_bias - 1023) ln 2 for a positive finite normal xs: the fdlibm
// polynomial in s = f / (2 + f).
[[gnu::always_inline]] inline double log_scaled(double xs, std::uint64_t k_bias) noexcept {
    constexpr double ln2_hi = 6.93147180369123816490e-01;
    constexpr double ln2_lo = 1.90821492927058770002e-10;
    constexpr double Lg[] = {6.666666666666735130e-01, 3.999999999940941908e-01, 2.857142874366239149e-01,
                             2.222219843214978396e-01, 1.818357216161805012e-01, 1.531383769920937332e-01,
                             1.479819860511658591e-01};
    // Split x = 2^k * m with m in [sqrt(2)/2, sqrt(2)): adding the offset to
    // the high word carries into the exponent exactly when m >= sqrt(2).
    const std::uint64_t u = bits(xs);
    const std::uint64_t hx = (u >> 32) + (0x3ff00000 - 0x3fe6a09e);
    const std::uint64_t k = (hx >> 20) - k_bias;  // two's complement
    const std::uint64_t mant = (((hx & 0x000fffff) + 0x3fe6a09e) << 32) | (u & 0xffffffffULL);
    const double f = from_bits(mant) - 1.0;
    const double hfsq = 0.5 * f * f;
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double w = z * z;
    const double t1 = w * (Lg[1] + w * (Lg[3] + w * Lg[5]));
    const double t2 = z * (Lg[0] + w * (Lg[2] + w * (Lg[4] + w * Lg[6])));
    const double R = t2 + t1;
    const double dk = from_bits(round_shifter_bits + k) - round_shifter;
    return s * (hfsq + R) + dk * ln2_lo - hfsq + f + dk * ln2_hi;
}

}  // namespace lane_detail

// ln x.  ln 0 = -inf, ln of a negative number is NaN, ln +inf = +inf.
[[gnu::always_inline]] inline double lane_log(double x) noexcept {
    using namespace lane_detail;
    // Subnormals are scaled into the normal range first.
    const bool subnormal = x < 0x1p-1022;
    const double result = log_scaled(subnormal ? x * 0x1p54 : x, subnormal ? 1023 + 54 : 1023);
    // The special values: the formula above sees them as ordinary bit patterns.
    double out = x > 0.0 ? result : (x == 0.0 ? -inf : nan);
    out = x == inf ? inf : out;
    return x != x ? x : out;
}

// ln x for a positive finite normal x, where it equals lane_log(x).
[[gnu::always_inline]] inline double lane_log_normal(double x) noexcept { return lane_detail::log_scaled(x, 1023); }

// ln(1 + u) for u >= -1, accurate where 1 + u rounds: the rounding of w = 1 + u
// is undone by scaling ln w with u / (w - 1), which is exact in w - 1.
[[gnu::always_inline]] inline double lane_log1p(double u) noexcept {
    const double w = 1.0 + u;
    const double d = w - 1.0;
    const double scaled = lane_log(w) * (u / d);
    // w == 1: ln(1 + u) = u to within half an ulp; u = +inf: w - 1 = inf.
    return d == 0.0 ? u : (w == lane_detail::inf ? w : scaled);
}

// erfc, with the breakpoints and rational approximations of fdlibm, in two
// regions: an element-wise loop can then evaluate each element's region only
// (the tail needs two exponentials, the core none).  lane_erfc_region(x) is 0
// where lane_erfc_core(x) applies (|x| < 1.25, and NaN), 1 where
// lane_erfc_tail(x) does.
[[gnu::always_inline]] inline std::uint64_t lane_erfc_region(double x) noexcept {
    using namespace lane_detail;
    return from_bits(bits(x) & 0x7fffffffffffffffULL) >= 1.25;
}

[[gnu::always_inline]] inline double lane_erfc_core(double x) noexcept {
    using namespace lane_detail;
    constexpr double erx = 8.45062911510467529297e-01;
    // |x| < 0.84375: erf x = x + x * pp(z) / qq(z), z = x^2
    constexpr double pp[] = {1.28379167095512558561e-01, -3.25042107247001499370e-01, -2.84817495755985104766e-02,
                             -5.77027029648944159157e-03, -2.37630166566501626084e-05};
    constexpr double qq[] = {1.0, 3.97917223959155352819e-01, 6.50222499887672944485e-02,
                             5.08130628187576562776e-03, 1.32494738004321644526e-04, -3.96022827877536812320e-06};
    // 0.84375 <= |x| < 1.25: erf |x| = erx + pa(s) / qa(s), s = |x| - 1
    constexpr double pa[] = {-2.36211856075265944077e-03, 4.14856118683748331666e-01, -3.72207876035701323847e-01,
                             3.18346619901161753674e-01, -1.10894694282396677476e-01, 3.54783043256182359371e-02,
                             -2.16637559486879084300e-03};
    constexpr double qa[] = {1.0, 1.06420880400844228286e-01, 5.40397917702171048937e-01, 7.18286544141962662868e-02,
                             1.26171219808761642112e-01, 1.36370839120290507362e-02, 1.19844998467991074170e-02};

    const double ax = from_bits(bits(x) & 0x7fffffffffffffffULL);
    const bool small = ax < 0.84375;
    // One rational function per lane: z = x^2 is finite wherever pp, qq apply.
    const double t = pick(small, x * x, ax - 1.0);
    const double ratio = ratio_pick(t, small, pp, pa, qq, qa);

    // |x| < 0.84375
    const double r_small = x * ratio;
    const double v_small = x < 0.25 ? 1.0 - (x + r_small) : 0.5 - (r_small + (x - 0.5));
    // 0.84375 <= |x| < 1.25
    const double v_middle = x >= 0.0 ? (1.0 - erx) - ratio : 1.0 + (erx + ratio);
    const double v = pick(small, v_small, v_middle);
    return x != x ? x : v;
}

// The tail in two steps, lane_erfc_tail(x) = lane_erfc_tail_at(x,
// lane_erfc_tail_ratio(x)), for loops that pass the ratio through memory: the
// chain of dependent operations through both is too long for the machine to
// overlap many elements.
[[gnu::always_inline]] inline double lane_erfc_tail_ratio(double x) noexcept {
    using namespace lane_detail;
    // 1.25 <= |x| < 1/0.35: erfc |x| = exp(-x^2 - 0.5625 + ra(s) / sa(s)) / |x|, s = 1 / x^2
    constexpr double ra[] = {-9.86494403484714822705e-03, -6.93858572707181764372e-01, -1.05586262253232909814e+01,
                             -6.23753324503260060396e+01, -1.62396669462573470355e+02, -1.84605092906711035994e+02,
                             -8.12874355063065934246e+01, -9.81432934416914548592e+00};
    constexpr double sa[] = {1.0, 1.96512716674392571292e+01, 1.37657754143519042600e+02, 4.34565877475229228821e+02,
                             6.45387271733267880336e+02, 4.29008140027567833386e+02, 1.08635005541779435134e+02,
                             6.57024977031928170135e+00, -6.04244152148580987438e-02};
    // 1/0.35 <= |x| < 28: the same form with rb(s) / sb(s)
    constexpr double rb[] = {-9.86494292470009928597e-03, -7.99283237680523006574e-01, -1.77579549177547519889e+01,
                             -1.60636384855821916062e+02, -6.37566443368389627722e+02, -1.02509513161107724954e+03,
                             -4.83519191608651397019e+02};
    constexpr double sb[] = {1.0, 3.03380607434824582924e+01, 3.25792512996573918826e+02, 1.53672958608443695994e+03,
                             3.19985821950859553908e+03, 2.55305040643316442583e+03, 4.74528541206955367215e+02,
                             -2.24409524465858183362e+01};

    const double ax = from_bits(bits(x) & 0x7fffffffffffffffULL);
    const bool near_tail = ax < from_bits(0x4006DB6D00000000ULL);  // the breakpoint 1/0.35 as fdlibm rounds it
    // s is finite (0 at infinity) for every |x| >= 1.25.
    const double s = 1.0 / (ax * ax);
    return ratio_pick(s, near_tail, ra, rb, sa, sb);
}

[[gnu::always_inline]] inline double lane_erfc_tail_at(double x, double ratio) noexcept {
    using namespace lane_detail;
    const double ax = from_bits(bits(x) & 0x7fffffffffffffffULL);
    // zh keeps the high 21 mantissa bits of |x|, so zh^2 is exact and the
    // exponent is split without rounding error.
    const double zh = from_bits(bits(ax) & 0xffffffff00000000ULL);
    const double e = lane_exp(-zh * zh - 0.5625) * lane_exp((zh - ax) * (zh + ax) + ratio);
    const double q = e / ax;
    const double v_tail = x > 0.0 ? q : 2.0 - q;
    // |x| >= 28 (infinities included): the limits.
    const double v_far = x > 0.0 ? 0.0 : 2.0;
    return ax < 28.0 ? v_tail : v_far;
}

[[gnu::always_inline]] inline double lane_erfc_tail(double x) noexcept {
    return lane_erfc_tail_at(x, lane_erfc_tail_ratio(x));
}

// The tails of the standard normal distribution, for w = t sqrt 2 in the
// tail region of t (|t| >= 1.25), ratio = lane_erfc_tail_ratio(t).
//
// erfc(w / sqrt 2) = exp(-w^2/2 - 0.5625 + ratio) / t.  Forming t = w / sqrt 2
// first and squaring it would round t by half an ulp and so the exponent,
// about t^2, by t^2 ulps: 13 digits kept where the tail is near 1e-300.
// Here w^2/2 is formed from w itself, split as wh = w's leading 21 bits:
// wh * (wh / 2) is exact and so is its sum with 0.5625, and the remainder
// (w - wh)(w + wh)/2 is small, so the exponent carries a few roundings of
// the order of the result's own ulp.
namespace lane_detail {

struct HalfSquare {
    double hi;  // exact
    double lo;  // rounded, at most about 2^-20 hi
};

// w^2 / 2 = hi + lo for 0 <= w <= 1e200 (beyond, hi is +inf).
[[gnu::always_inline]] inline HalfSquare half_square(double w) noexcept {
    const double wh = from_bits(bits(w) & 0xffffffff00000000ULL);
    return {wh * (wh * 0.5), ((w - wh) * (w + wh)) * 0.5};
}

inline constexpr double inv_sqrt2 = 0.7071067811865476;
inline constexpr double half_ln2 = 0.34657359027997264;

}  // namespace lane_detail

// erfc(w / sqrt 2), i.e. twice the upper tail P(Z > w) for w > 0 and
// 2 - 2 P(Z < -w) for w < 0; 0 or 2 where t >= 28.
[[gnu::always_inline]] inline double lane_normal_erfc_tail_at(double w, double ratio) noexcept {
    using namespace lane_detail;
    const double aw = from_bits(bits(w) & 0x7fffffffffffffffULL);
    const double t = aw * inv_sqrt2;
    // Past t = 28 the tail is below the smallest subnormal; the clamp keeps
    // w^2 finite for the infinities.
    const HalfSquare h = half_square(t < 28.0 ? aw : 40.0);
    const double e = lane_exp(-h.hi - 0.5625) * lane_exp(ratio - h.lo);
    const double q = e / t;
    const double v_tail = w > 0.0 ? q : 2.0 - q;
    const double v_far = w > 0.0 ? 0.0 : 2.0;
    return t < 28.0 ? v_tail : v_far;
}

// erfc(w / sqrt 2) for a caller with one argument, the bits of the
// element-wise normal distribution functions.
[[gnu::always_inline]] inline double lane_normal_erfc(double w) noexcept {
    const double t = w * lane_detail::inv_sqrt2;
    return lane_erfc_region(t) == 0 ? lane_erfc_core(t) : lane_normal_erfc_tail_at(w, lane_erfc_tail_ratio(t));
}

// ln P(Z > z) in the tail region of t = z / sqrt 2 (|t| >= 1.25), ratio =
// lane_erfc_tail_ratio(t), both tails with one logarithm.
//
// Above the mean: -z^2/2 - 0.5625 + ratio - ln z - ln(2)/2, never rounding to
// -inf while z^2/2 is finite (z up to about 1.9e154; beyond, -inf is the
// rounded value).  The same rational ratio covers the whole tail: it tends to
// its value at s = 1/t^2 = 0, -ln sqrt(pi) + 0.5625, where the asymptotic
// series of erfc starts.
//
// Below: ln(1 - h) with h = P(Z < z) < 0.04.  w = 1 - h rounds, but its error
// e = (1 - w) - h is exact (both differences are of numbers within a factor
// 2 of each other), and ln(1 - h) = ln w + e / w, where 1/w may be taken as
// 2 - w for a correction below half an ulp of 1.  So ln(1 - h) keeps its
// relative accuracy for the tiniest h (-h itself once 1 - h rounds to 1, +0.0
// for h = 0 as ln 1 is), with no division.
[[gnu::always_inline]] inline double lane_normal_log_sf_tail_at(double z, double ratio) noexcept {
    using namespace lane_detail;
    const bool upper = z > 0.0;
    const double az = from_bits(bits(z) & 0x7fffffffffffffffULL);
    const double h = 0.5 * lane_normal_erfc_tail_at(az, ratio);  // the lower tail's P(Z < z)
    const double w = 1.0 - h;
    // Beyond 1e200 the upper result is -inf anyway; the clamp keeps
    // (z - zh)(z + zh) from meeting 0 * inf.
    const double ac = az > 1e200 ? 1e200 : az;
    const double l = lane_log(pick(upper, ac, w));
    const HalfSquare q = half_square(ac);
    const double up = (-q.hi - 0.5625) + ((ratio - q.lo) - (l + half_ln2));
    const double low = l + ((1.0 - w) - h) * (2.0 - w);
    return pick(upper, up, low);
}

// erfc x, for a caller with one argument: only the argument's region is
// evaluated.
[[gnu::always_inline]] inline double lane_erfc(double x) noexcept {
    return lane_erfc_region(x) == 0 ? lane_erfc_core(x) : lane_erfc_tail(x);
}

// The inverse of erfc on [0, 2]: lane_erfc_inv(0) = +inf, lane_erfc_inv(2) = -inf,
// NaN outside.  With q = min(z, 2 - z) and p = 1 - q (both exact for z in
// [0.5, 2], and q exact below), erfc_inv(z) = +-erf_inv(p), taken from
//   p <= 0.5:        p (p + 10) (Y0 + R0(p))                     the centre
//   q in [0.25, 0.5): sqrt(-2 ln q) / (Y1 + R1(q - 0.25))         the shoulder
//   q < 0.25:         x (Y + R(x - B)), x = sqrt(-ln q), with (Y, R, B) chosen
//                     by x < 3 (the near tail), < 6, < 18, and beyond (the far
//                     tail, x < 27.3 for doubles).
// lane_erfc_inv_region(z) numbers the region of z, 0 to 3 in that order, and
// 4 for the edges: the end points, NaN and every z outside [0, 2].  Each
// region's function is exact for the z of its region only.
namespace lane_detail {

[[gnu::always_inline]] inline double erfc_inv_fold(double z) noexcept { return pick(z > 1.0, 2.0 - z, z); }

// The sign of the upper half.
[[gnu::always_inline]] inline double erfc_inv_sign(double z, double v) noexcept { return pick(z > 1.0, -v, v); }

// The smallest q with sqrt(-lane_log(q)) < 3, so that the near tail is told
// from the far tail without a logarithm (checked over millions of doubles on
// either side).
inline constexpr double erfc_inv_near_tail_q = 0x1.02cf22526545ep-13;

}  // namespace lane_detail

[[gnu::always_inline]] inline std::uint64_t lane_erfc_inv_region(double z) noexcept {
    using namespace lane_detail;
    const double q = erfc_inv_fold(z);
    const std::uint64_t inside = (z > 0.0) & (z < 2.0);  // not NaN either
    const std::uint64_t beyond_centre = !(1.0 - q <= 0.5);
    const std::uint64_t beyond_shoulder = !(q >= 0.25);
    const std::uint64_t beyond_near_tail = !(q >= erfc_inv_near_tail_q);
    const std::uint64_t region = (0 - beyond_centre) & (1 + beyond_shoulder + beyond_near_tail);
    return ((0 - inside) & region) | ((inside - 1) & 4);
}

[[gnu::always_inline]] inline double lane_erfc_inv_centre(double z) noexcept {
    using namespace lane_detail;
    constexpr double Y0 = 0.0891314744949340820313;
    constexpr double P0[] = {-0.000508781949658280665617, -0.00836874819741736770379, 0.0334806625409744615033,
                             -0.0126926147662974029034,   -0.0365637971411762664006,  0.0219878681111168899165,
                             0.00822687874676915743155,   -0.00538772965071242932965};
    constexpr double Q0[] = {1.0, -0.970005043303290640362, -1.56574558234175846809, 1.56221558398423026363,
                             0.662328840472002992063, -0.71228902341542847553, -0.0527396382340099713954,
                             0.0795283687341571680018, -0.00233393759374190016776, 0.000886216390456424707504};

    const double p = 1.0 - erfc_inv_fold(z);
    const double r = poly(p, P0) / poly(p, Q0);
    const double g0 = p * (p + 10.0);
    return erfc_inv_sign(z, g0 * Y0 + g0 * r);
}

[[gnu::always_inline]] inline double lane_erfc_inv_edge(double z) noexcept {
    using namespace lane_detail;
    return z == 0.0 ? inf : (z == 2.0 ? -inf : nan);
}

[[gnu::always_inline]] inline double lane_erfc_inv_shoulder(double z) noexcept {
    using namespace lane_detail;
    constexpr double Y1 = 2.249481201171875;
    constexpr double P1[] = {-0.202433508355938759655, 0.105264680699391713268, 8.37050328343119927838,
                             17.6447298408374015486,   -18.8510648058714251895, -44.6382324441786960818,
                             17.445385985570866523,    21.1294655448340526258,  -3.67192254707729348546};
    constexpr double Q1[] = {1.0, 6.24264124854247537712, 3.9713437953343869095, -28.6608180499800029974,
                             -20.1432634680485188801, 48.5609213108739935468, 10.8268667355460159008,
                             -22.6436933413139721736, 1.72114765761200282724};

    const double q = erfc_inv_fold(z);
    const double r = poly(q - 0.25, P1) / poly(q - 0.25, Q1);
    return erfc_inv_sign(z, __builtin_sqrt(-2.0 * lane_log_normal(q)) / (Y1 + r));
}

// The tails in two steps, lane_erfc_inv_near_tail(z) =
// lane_erfc_inv_near_tail_at(z, lane_erfc_inv_near_tail_root(z)) and the same
// for the far tail, for loops that pass the root x = sqrt(-ln q) through
// memory: the chain of dependent operations through both is too long for the
// machine to overlap many elements.
[[gnu::always_inline]] inline double lane_erfc_inv_near_tail_root(double z) noexcept {
    using namespace lane_detail;
    return __builtin_sqrt(-lane_log_normal(erfc_inv_fold(z)));
}

[[gnu::always_inline]] inline double lane_erfc_inv_near_tail_at(double z, double x) noexcept {
    using namespace lane_detail;
    constexpr double Y2 = 0.807220458984375;
    constexpr double P2[] = {-0.131102781679951906451, -0.163794047193317060787, 0.117030156341995252019,
                             0.387079738972604337464,  0.337785538912035898924,  0.142869534408157156766,
                             0.0290157910005329060432, 0.00214558995388805277169, -0.679465575181126350155e-6,
                             0.285225331782217055858e-7, -0.681149956853776992068e-9};
    constexpr double Q2[] = {1.0, 3.46625407242567245975, 5.38168345707006855425, 4.77846592945843778382,
                             2.59301921623620271374, 0.848854343457902036425, 0.152264338295331783612,
                             0.01105924229346489121};

    const double r = poly(x - 1.125, P2) / poly(x - 1.125, Q2);
    return erfc_inv_sign(z, Y2 * x + r * x);
}

[[gnu::always_inline]] inline double lane_erfc_inv_near_tail(double z) noexcept {
    return lane_erfc_inv_near_tail_at(z, lane_erfc_inv_near_tail_root(z));
}

[[gnu::always_inline]] inline double lane_erfc_inv_far_tail_root(double z) noexcept {
    using namespace lane_detail;
    return __builtin_sqrt(-lane_log(erfc_inv_fold(z)));
}

[[gnu::always_inline]] inline double lane_erfc_inv_far_tail_at(double z, double x) noexcept {
    using namespace lane_detail;
    constexpr double Y3 = 0.93995571136474609375;
    constexpr double P3[] = {-0.0350353787183177984712, -0.00222426529213447927281, 0.0185573306514231072324,
                             0.00950804701325919603619, 0.00187123492819559223345,  0.000157544617424960554631,
                             0.460469890584317994083e-5, -0.230404776911882601748e-9, 0.266339227425782031962e-11};
    constexpr double Q3[] = {1.0, 1.3653349817554063097, 0.762059164553623404043, 0.220091105764131249824,
                             0.0341589143670947727934, 0.00263861676657015992959, 0.764675292302794483503e-4};
    constexpr double Y4 = 0.98362827301025390625;
    constexpr double P4[] = {-0.0167431005076633737133, -0.00112951438745580278863, 0.00105628862152492910091,
                             0.000209386317487588078668, 0.149624783758342370182e-4, 0.449696789927706453732e-6,
                             0.462596163522878599135e-8, -0.281128735628831791805e-13, 0.99055709973310326855e-16};
    constexpr double Q4[] = {1.0, 0.591429344886417493481, 0.138151865749083321638, 0.0160746087093676504695,
                             0.000964011807005165528527, 0.275335474764726041141e-4, 0.282243172016108031869e-6};
    constexpr double Y5 = 0.99714565277099609375;
    constexpr double P5[] = {-0.0024978212791898131227, -0.779190719229053954292e-5, 0.254723037413027451751e-4,
                             0.162397777342510920873e-5, 0.396341011304801168516e-7, 0.411632831190944208473e-9,
                             0.145596286718675035587e-11, -0.116765012397184275695e-17};
    constexpr double Q5[] = {1.0, 0.207123112214422517181, 0.0169410838120975906478, 0.000690538265622684595676,
                             0.145007359818232637924e-4, 0.144437756628144157666e-6, 0.509761276599778486139e-9};

    const bool t3 = x < 6.0, t4 = x < 18.0;
    // Every choice made before the arithmetic, as in ratio_pick.
    const double shift = t3 ? 3.0 : t4 ? 6.0 : 18.0;
    const double y = t3 ? Y3 : t4 ? Y4 : Y5;
    // x - shift is finite (x < 27.3), as ratio_pick needs.
    const double r = ratio_pick(x - shift, t3, t4, P3, P4, P5, Q3, Q4, Q5);
    return erfc_inv_sign(z, y * x + r * x);
}

[[gnu::always_inline]] inline double lane_erfc_inv_far_tail(double z) noexcept {
    return lane_erfc_inv_far_tail_at(z, lane_erfc_inv_far_tail_root(z));
}

// erfc_inv z, for a caller with one argument: only the argument's region is
// evaluated.
[[gnu::always_inline]] inline double lane_erfc_inv(double z) noexcept {
    switch (lane_erfc_inv_region(z)) {
        case 0: return lane_erfc_inv_centre(z);
        case 1: return lane_erfc_inv_shoulder(z);
        case 2: return lane_erfc_inv_near_tail(z);
        case 3: return lane_erfc_inv_far_tail(z);
        default: return lane_erfc_inv_edge(z);
    }
}

}  // namespace tarnel::special

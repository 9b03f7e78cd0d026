#include "kernels/moments/moments.hpp"

#include <cmath>
#include <limits>
#include "core/ieee.hpp"
#include "core/sums.hpp"
#include "core/unit_scale.hpp"

namespace tarnel::moments {

using sums::sequential_sum;
using sums::squared_deviations;
using sums::sample_variance;

double mean(std::span<const double> x) noexcept {
    if (x.empty()) return nan;
    return sequential_sum(x) / static_cast<double>(x.size());
}

namespace {

// The sums of the two-pass moments over x * scale (scale a power of two,
// applied to each value as it is read): the mean, then Σd², Σd³ and Σd⁴
// with d = x * scale − mean, each one accumulator in index order.  With
// scale 1.0 these are the sums the functions below take.
struct PowerSums {
    double mean = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
};

template <int Highest>
PowerSums power_sums(std::span<const double> x, double scale) noexcept {
    double total = 0.0;
    for (const double v : x) total += v * scale;
    PowerSums p;
    p.mean = total / static_cast<double>(x.size());
    for (const double v : x) {
        const double d = v * scale - p.mean;
        const double d2 = d * d;
        p.s2 += d2;
        if constexpr (Highest == 3) p.s3 += d * d2;
        if constexpr (Highest == 4) p.s4 += d2 * d2;
    }
    return p;
}

// Data whose k-th powers of deviations may overflow or turn subnormal: the
// sum of squares outside [2^(-1800/k), 2^(1800/k)] (k = 2: outside the range
// core::squares_out_of_range allows).  Such finite data are summed again
// multiplied by the power of two that brings their largest value into [1, 2);
// data within never are, and keep their results bit for bit.
bool powers_out_of_range(const PowerSums& p, int k) noexcept {
    if (!std::isfinite(p.mean)) return false;  // a NaN or an infinity: nothing to mend
    if (k == 2) return core::squares_out_of_range(p.s2);
    const double bound = k == 3 ? 0x1p600 : 0x1p450;
    return !(p.s2 >= 1.0 / bound && p.s2 <= bound);
}

}  // namespace

// The sample variance and standard deviation.  Where the squares left the
// range, those of the data times 2^k, scaled back by 2^-2k and 2^-k: the
// variance is then correctly inf or 0.0 where it cannot be represented, and
// the standard deviation, which can, keeps its digits.
namespace {

double rescaled_variance(std::span<const double> x, double var, double& scale) noexcept {
    scale = 1.0;
    const std::size_t n = x.size();
    if (n < 2 || std::isnan(var) || !core::squares_out_of_range(var * static_cast<double>(n - 1))) return var;
    if (!std::isfinite(sequential_sum(x))) return var;
    scale = core::unit_scale(x);
    if (scale == 1.0) return var;
    return power_sums<2>(x, scale).s2 / static_cast<double>(n - 1);
}

}  // namespace

double variance(std::span<const double> x) noexcept {
    double scale;
    const double var = rescaled_variance(x, sample_variance(x), scale);
    return scale == 1.0 ? var : var / scale / scale;  // scale * scale may overflow
}

double std_dev(std::span<const double> x) noexcept {
    double scale;
    const double var = rescaled_variance(x, sample_variance(x), scale);
    return scale == 1.0 ? std::sqrt(var) : std::sqrt(var) / scale;
}

std::vector<double> zscore(std::span<const double> x) {
    const std::size_t n = x.size();
    std::vector<double> out(n);
    if (n == 0) return out;
    const double m = sequential_sum(x) / static_cast<double>(n);
    const double sd = n < 2 ? nan : std::sqrt(squared_deviations(x, m) / static_cast<double>(n - 1));
    if (std::isfinite(sd) && sd != 0.0) {
        for (std::size_t i = 0; i < n; ++i) out[i] = (x[i] - m) / sd;
    } else {
        std::fill(out.begin(), out.end(), nan);
    }
    return out;
}

double skewness(std::span<const double> x) noexcept {
    const std::size_t n = x.size();
    if (n <= 2) return nan;
    const double count = static_cast<double>(n);
    const double m = sequential_sum(x) / count;
    double s2 = 0.0, s3 = 0.0;
    for (const double v : x) {
        const double d = v - m;
        s2 += d * d;
        s3 += d * (d * d);
    }
    if (powers_out_of_range({m, s2, s3, 0.0}, 3)) {
        const double scale = core::unit_scale(x);
        if (scale != 1.0) {
            const PowerSums q = power_sums<3>(x, scale);
            s2 = q.s2;
            s3 = q.s3;
        }
    }
    const double m2 = s2 / count;
    const double m3 = s3 / count;
    if (m2 <= 0.0) return nan;
    return m3 / std::pow(m2, 1.5);  // pow, not m2 * sqrt(m2): the two differ in the last bit
}

double excess_kurtosis(std::span<const double> x) noexcept {
    const std::size_t n = x.size();
    if (n <= 3) return nan;
    const double count = static_cast<double>(n);
    const double m = sequential_sum(x) / count;
    double s2 = 0.0, s4 = 0.0;
    for (const double v : x) {
        const double d = v - m;
        const double d2 = d * d;
        s2 += d2;
        s4 += d2 * d2;
    }
    if (powers_out_of_range({m, s2, 0.0, s4}, 4)) {
        const double scale = core::unit_scale(x);
        if (scale != 1.0) {
            const PowerSums q = power_sums<4>(x, scale);
            s2 = q.s2;
            s4 = q.s4;
        }
    }
    const double m2 = s2 / count;
    if (m2 <= 0.0) return nan;
    return (s4 / count) / (m2 * m2) - 3.0;
}

std::vector<double> drop_nan(std::span<const double> x) {
    std::vector<double> kept;
    kept.reserve(x.size());
    for (const double v : x)
        if (!std::isnan(v)) kept.push_back(v);
    return kept;
}

double mean_skipna(std::span<const double> x) noexcept {
    // Adding +0.0 in place of a NaN leaves a sum that started at +0.0 unchanged,
    // so this equals the sequential sum of the kept values.
    double sum = 0.0;
    std::size_t count = 0;
    for (const double v : x) {
        const bool keep = !std::isnan(v);
        sum += keep ? v : 0.0;
        count += keep;
    }
    return count == 0 ? nan : sum / static_cast<double>(count);
}

double variance_skipna(std::span<const double> x) { return sample_variance(drop_nan(x)); }
double std_dev_skipna(std::span<const double> x) { return std::sqrt(sample_variance(drop_nan(x))); }

std::vector<double> zscore_skipna(std::span<const double> x) {
    const std::size_t n = x.size();
    std::vector<double> out(n, nan);
    if (n == 0) return out;
    const std::vector<double> kept = drop_nan(x);
    const double m = mean(kept);
    const double var = sample_variance(kept);
    if (var > 0.0) {
        const double sd = std::sqrt(var);
        for (std::size_t i = 0; i < n; ++i) out[i] = std::isnan(x[i]) ? nan : (x[i] - m) / sd;
    }
    return out;
}

namespace {

// Means of the lanes of a 2-D strided array.  Summing every lane at once, row
// by row, reads memory in order while each lane's own additions keep their
// index order, so the result equals the lane-by-lane sequential mean.
std::vector<double> lane_means_2d(const ArrayND& x, bool along_rows, bool skipna) {
    const std::size_t n_lanes = along_rows ? x.shape[0] : x.shape[1];
    const std::size_t lane_len = along_rows ? x.shape[1] : x.shape[0];
    const std::ptrdiff_t lane_stride = along_rows ? x.strides[0] : x.strides[1];
    const std::ptrdiff_t step_stride = along_rows ? x.strides[1] : x.strides[0];
    std::vector<double> sums(n_lanes, 0.0);
    std::vector<std::size_t> counts(n_lanes, 0);
    for (std::size_t k = 0; k < lane_len; ++k) {
        const char* base = x.data + static_cast<std::ptrdiff_t>(k) * step_stride;
        for (std::size_t j = 0; j < n_lanes; ++j) {
            const double v = load_double(base + static_cast<std::ptrdiff_t>(j) * lane_stride);
            if (skipna) {
                const bool keep = !std::isnan(v);
                sums[j] += keep ? v : 0.0;
                counts[j] += keep;
            } else {
                sums[j] += v;
            }
        }
    }
    for (std::size_t j = 0; j < n_lanes; ++j) {
        const std::size_t c = skipna ? counts[j] : lane_len;
        sums[j] = c == 0 ? nan : sums[j] / static_cast<double>(c);
    }
    return sums;
}

}  // namespace

Outcome<std::vector<double>> mean_along_axis(const ArrayND& x, std::int64_t axis, std::optional<bool> skipna) {
    const bool skip = skipna.value_or(false);
    if (x.ndim() == 1) {
        if (axis != 0) return value_error("mean_axis_np: for 1D input, axis must be 0");
        const std::size_t n = x.shape[0];
        if (n > 1 && x.strides[0] != static_cast<std::ptrdiff_t>(sizeof(double)))
            return value_error("mean_axis_np: 1D input must be contiguous");
        std::vector<double> lane(n);
        for (std::size_t i = 0; i < n; ++i) lane[i] = load_double(x.data + static_cast<std::ptrdiff_t>(i) * x.strides[0]);
        return std::vector<double>{skip ? mean_skipna(lane) : mean(lane)};
    }
    if (x.ndim() == 2) {
        if (axis != 0 && axis != 1) return value_error("mean_axis_np: for 2D input, axis must be 0 or 1");
        return lane_means_2d(x, axis == 1, skip);
    }
    return value_error("mean_axis_np currently supports only 1D or 2D arrays");
}

std::vector<double> mean_over_last_axis(const ArrayND& arr) {
    if (arr.ndim() == 0) return {load_double(arr.data)};
    const std::size_t nd = arr.ndim();
    const std::size_t len = arr.shape[nd - 1];
    const std::ptrdiff_t step = arr.strides[nd - 1];
    std::size_t lanes = 1;
    for (std::size_t d = 0; d + 1 < nd; ++d) lanes *= arr.shape[d];
    std::vector<double> out(lanes);
    if (lanes == 0) return out;
    if (len == 0) {
        std::fill(out.begin(), out.end(), nan);
        return out;
    }
    // Walk the leading indices in C order like an odometer.
    std::vector<std::size_t> index(nd - 1, 0);
    std::ptrdiff_t offset = 0;
    const double divisor = static_cast<double>(len);
    for (std::size_t lane = 0; lane < lanes; ++lane) {
        double sum = -0.0;  // so that a lane of -0.0 values keeps its sign
        const char* p = arr.data + offset;
        for (std::size_t k = 0; k < len; ++k) sum += load_double(p + static_cast<std::ptrdiff_t>(k) * step);
        out[lane] = sum / divisor;
        for (std::size_t d = nd - 1; d-- > 0;) {
            if (++index[d] < arr.shape[d]) {
                offset += arr.strides[d];
                break;
            }
            offset -= static_cast<std::ptrdiff_t>(index[d] - 1) * arr.strides[d];
            index[d] = 0;
        }
    }
    return out;
}

}  // namespace tarnel::moments

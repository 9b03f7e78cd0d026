/*
 * Computes spectra of one real series and scalar descriptors of them. Each descriptor goes through
 * power_of, which runs raw_periodogram, so all of them see the same one-sided power vector (direct
 * sum below 64 values, a leased transform plan above) and a bin's frequency is its index over the
 * series length. Welch and Bartlett instead window, demean and average fixed-length segments
 * through one plan lease. Short or ill-shaped segment requests fall back to the plain periodogram.
 */
#include "kernels/tsa/frequency_domain.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <string>

#include "core/ieee.hpp"
#include "core/sort.hpp"
#include "kernels/tsa/fft.hpp"

namespace tarnel::tsa {

namespace {

// Below this length the periodogram sums the transform directly: at such sizes
// the O(n^2) sum is as quick as planning a transform, and its rounding is
// fixed by the order of its terms alone.
constexpr std::size_t direct_transform_below = 64;
constexpr double minus_two_pi = -6.283185307179586;
constexpr double two_pi = 6.283185307179586;

// Built once per failing call; the limit in the message is the same constant the length checks
// compare against.
Failure too_long() {
    return value_error("x is too long for the Fourier transform (at most " + std::to_string(max_transform_length) +
                       " values)");
}

// Bin j lies at j / length cycles per sample: length 8 with 5 bins gives 0, 0.125, 0.25, 0.375,
// 0.5.
std::vector<double> frequencies(std::size_t bins, std::size_t length) {
    std::vector<double> f(bins);
    const double n = static_cast<double>(length);
    for (std::size_t j = 0; j < bins; ++j) f[j] = static_cast<double>(j) / n;
    return f;
}

// The one-sided spectrum keeps the power of the negative frequencies by
// doubling every bin that has a mirror image: all but bin 0 and, for an even
// length, the Nyquist bin.
void fold_negative_frequencies(std::vector<double>& p, std::size_t length) {
    // Needs a non-empty p; both callers ensure it. For length 8 (5 bins) bins 1 to 3 are doubled
    // and bin 4, the Nyquist bin, is not; for length 7 (4 bins) bins 1 to 3 are all doubled; for
    // length 1 nothing is.
    const std::size_t last = p.size() - 1;
    for (std::size_t j = 1; j < last; ++j) p[j] *= 2.0;
    if (last > 0 && length % 2 == 1) p[last] *= 2.0;
}

// Sums x_k exp(-2 pi i j k / n) term by term in index order and stores |X_j|^2 / n^2, the same
// scaling as the transform path, before any folding.
void direct_power(std::span<const double> x, std::vector<double>& p) {
    const std::size_t n = x.size();
    const double dn = static_cast<double>(n);
    for (std::size_t j = 0; j < p.size(); ++j) {
        const double angle_step = static_cast<double>(j) * minus_two_pi;
        double re = 0.0;
        double im = 0.0;
        for (std::size_t k = 0; k < n; ++k) {
            // The angle is formed as (k * j * -2 pi) / n for each term rather than by accumulating
            // a step, so no rounding carries from one term to the next.
            const double a = (static_cast<double>(k) * angle_step) / dn;
            re += x[k] * std::cos(a);
            im += x[k] * std::sin(a);
        }
        p[j] = (re * re + im * im) / (dn * dn);
    }
}

// The spectrum of the whole series, shared by every descriptor.
struct Power {
    std::vector<double> p;
    std::size_t length;
    [[nodiscard]] double frequency(std::size_t j) const {
        return static_cast<double>(j) / static_cast<double>(length);
    }
};

// The lambda reads x.size() after the periodogram is built, so the length kept beside the bins is
// the series length, not the bin count.
Outcome<Power> power_of(std::span<const double> x) {
    return raw_periodogram(x).and_then([&](std::vector<double>&& p) { return Power{std::move(p), x.size()}; });
}

// Adds in bin order; rolloff accumulates in the same order, so its running sum matches this total.
double plain_sum(const std::vector<double>& p) {
    double s = 0.0;
    for (const double v : p) s += v;
    return s;
}

Spectrum averaged_segments(std::span<const double> x, std::size_t seg, std::size_t overlap) {
    const std::size_t n = x.size();
    const std::size_t step = seg - overlap;
    // Segment starts are 0, step, 2 step, ...; for n = 10, seg = 4, overlap = 2 the step is 2 and
    // there are (10 - 2) / 2 = 4 segments, the last covering values 6 to 9. The caller guarantees
    // overlap < seg <= n, so step > 0 and there is at least one segment.
    const std::size_t segments = (n - overlap) / step;
    const std::size_t bins = seg / 2 + 1;

    // Periodic Hann window, formed exactly in this order so that its values
    // do not depend on the segment length's factorisation.
    std::vector<double> window(seg);
    double u = 0.0;
    const double dseg = static_cast<double>(seg);
    for (std::size_t i = 0; i < seg; ++i) {
        window[i] = (1.0 - std::cos((static_cast<double>(i) * two_pi) / dseg)) * 0.5;
        u += window[i] * window[i];
    }
    // Dividing each segment's power by the window's sum of squares gives the density scaling the
    // header describes.
    const double inv_u = 1.0 / u;

    PlanLease dft(seg);
    std::vector<double> tapered(seg);
    std::vector<Complex> spectrum(bins);
    std::vector<double> acc(bins, 0.0);
    // One lease serves every segment, so the plan is built once however many segments there are.
    for (std::size_t s = 0; s < segments; ++s) {
        const double* v = x.data() + s * step;
        double sum = 0.0;
        // Each segment is demeaned with its own mean before tapering, so a level shift between
        // segments adds no power at bin 0.
        for (std::size_t i = 0; i < seg; ++i) sum += v[i];
        const double mean = sum / dseg;
        for (std::size_t i = 0; i < seg; ++i) tapered[i] = (v[i] - mean) * window[i];
        dft->half_spectrum(tapered.data(), spectrum.data());
        for (std::size_t j = 0; j < bins; ++j) {
            const double re = spectrum[j].real();
            const double im = spectrum[j].imag();
            acc[j] += inv_u * (re * re + im * im);
        }
    }
    // The plain average over segments, then folded once, as the raw periodogram is folded.
    const double k = static_cast<double>(segments);
    for (double& a : acc) a /= k;
    fold_negative_frequencies(acc, seg);
    return {frequencies(bins, seg), std::move(acc)};
}

Outcome<Spectrum> averaged_estimate(std::span<const double> x, std::uint64_t nperseg, std::uint64_t overlap) {
    // A zero nperseg also lands here, since any overlap is then >= nperseg; this keeps the step
    // above zero.
    if (x.size() < nperseg || overlap >= nperseg) return periodogram(x);
    // Here nperseg <= n, so it is a length the caller's array already has.
    if (nperseg > max_transform_length) return too_long();
    return averaged_segments(x, static_cast<std::size_t>(nperseg), static_cast<std::size_t>(overlap));
}

}  // namespace

// Empty input gives an empty vector, not a failure; the length check is made only on the transform
// path, where the plan needs it.
Outcome<std::vector<double>> raw_periodogram(std::span<const double> x) {
    const std::size_t n = x.size();
    if (n == 0) return std::vector<double>{};
    std::vector<double> p(n / 2 + 1);
    if (n < direct_transform_below) {
        direct_power(x, p);
    } else {
        if (n > max_transform_length) return too_long();
        PlanLease dft(n);
        std::vector<Complex> spectrum(p.size());
        dft->half_spectrum(x.data(), spectrum.data());
        const double dn = static_cast<double>(n);
        const double n2 = dn * dn;
        for (std::size_t j = 0; j < p.size(); ++j) {
            const double re = spectrum[j].real();
            const double im = spectrum[j].imag();
            p[j] = (re * re + im * im) / n2;
        }
    }
    // Both paths produce unfolded |X_j|^2 / n^2 so one fold covers them.
    fold_negative_frequencies(p, n);
    return p;
}

Outcome<Spectrum> periodogram(std::span<const double> x) {
    return raw_periodogram(x).and_then([&](std::vector<double>&& p) {
        return Spectrum{frequencies(p.size(), x.size()), std::move(p)};
    });
}

Outcome<Spectrum> welch_psd(std::span<const double> x, std::uint64_t nperseg, std::optional<std::uint64_t> noverlap) {
    // Without an overlap, half a segment is used: nperseg 256 gives overlap 128.
    return averaged_estimate(x, nperseg, noverlap.value_or(nperseg / 2));
}

Outcome<Spectrum> bartlett_psd(std::span<const double> x, std::uint64_t nperseg) {
    return averaged_estimate(x, nperseg, 0);
}

// After the running sum the last bin holds the total; dividing by it ends the curve at 1. An
// all-zero spectrum is left as zeros.
Outcome<Spectrum> cumulative_periodogram(std::span<const double> x) {
    return raw_periodogram(x).and_then([&](std::vector<double>&& p) {
        double running = 0.0;
        for (double& v : p) {
            running += v;
            v = running;
        }
        if (!p.empty() && running > 0.0)
            for (double& v : p) v /= running;
        return Spectrum{frequencies(p.size(), x.size()), std::move(p)};
    });
}

// Bin 0 is skipped, so a constant offset is never reported as dominant; n of 0 or 1 has no other
// bin and gives NaN.
Outcome<double> dominant_frequency(std::span<const double> x) {
    return power_of(x).and_then([](Power&& s) -> double {
        if (s.p.size() < 2) return nan;
        std::size_t best = 1;
        for (std::size_t j = 2; j < s.p.size(); ++j)
            if (s.p[j] >= s.p[best]) best = j;
        return s.frequency(best);
    });
}

// Shannon entropy in nats of the bins' shares of the total; zero bins add nothing, since q log q
// tends to 0.
Outcome<double> spectral_entropy(std::span<const double> x) {
    return power_of(x).and_then([](Power&& s) -> double {
        const double total = plain_sum(s.p);
        if (s.p.empty() || total <= 0.0) return nan;
        double acc = 0.0;
        for (const double v : s.p) {
            if (v > 0.0) {
                const double q = v / total;
                acc += q * std::log(q);
            }
        }
        return -acc;
    });
}

Outcome<Spectrum> spectral_peaks(std::span<const double> x, std::uint64_t n_peaks, double min_height) {
    return power_of(x).and_then([&](Power&& s) -> Spectrum {
        const std::vector<double>& p = s.p;
        std::vector<std::size_t> peaks;
        if (p.size() >= 2) {
            // Bins 0 and 1 and the last bin are never peaks; plateaus neither.
            for (std::size_t j = 2; j + 1 < p.size(); ++j)
                if (p[j] > p[j - 1] && p[j] >= min_height && p[j] > p[j + 1]) peaks.push_back(j);
        }
        // Highest first, equal powers in frequency order.
        std::vector<std::uint64_t> keys(peaks.size());
        // stable_order returns positions into peaks in key order; the next line maps them back to
        // bin indices.
        for (std::size_t i = 0; i < peaks.size(); ++i) keys[i] = ~core::numeric_key(p[peaks[i]]);
        std::vector<std::uint64_t> by_power(peaks.size());
        core::stable_order(keys, std::span<std::uint64_t>(by_power));
        for (std::uint64_t& r : by_power) r = peaks[r];
        peaks.assign(by_power.begin(), by_power.end());
        // n_peaks may exceed the number of peaks found; only as many as exist are returned.
        const std::size_t keep = static_cast<std::size_t>(std::min<std::uint64_t>(peaks.size(), n_peaks));
        std::vector<double> freqs(keep), powers(keep);
        for (std::size_t i = 0; i < keep; ++i) {
            freqs[i] = s.frequency(peaks[i]);
            powers[i] = p[peaks[i]];
        }
        return {std::move(freqs), std::move(powers)};
    });
}

// The ratio of geometric to arithmetic mean over the bins above the floor; a series with every bin
// at or below it gives NaN.
Outcome<double> spectral_flatness(std::span<const double> x) {
    return power_of(x).and_then([](Power&& s) -> double {
        // Bins at or below this floor are taken as empty rather than letting
        // one vanishing bin drive the geometric mean to zero.
        constexpr double floor = 1e-10;
        double log_sum = 0.0;
        double sum = 0.0;
        std::size_t k = 0;
        for (const double v : s.p) {
            if (v > floor) {
                log_sum += std::log(v);
                sum += v;
                ++k;
            }
        }
        if (k == 0) return nan;
        const double dk = static_cast<double>(k);
        const double geometric = std::exp(log_sum / dk);
        const double arithmetic = sum / dk;
        if (arithmetic <= 0.0) return nan;
        return geometric / arithmetic;
    });
}

// Both edges are inclusive and compared against j / n, so a band [0.25, 0.25] on length 8 picks
// exactly bin 2.
Outcome<double> band_power(std::span<const double> x, double freq_low, double freq_high) {
    return power_of(x).and_then([&](Power&& s) -> Outcome<double> {
        // Edges outside [0, 0.5] are meaningful (they reach past the
        // spectrum); a reversed band or a NaN edge holds no frequency at all.
        if (!(freq_low <= freq_high)) return value_error("freq_low must be <= freq_high");
        if (s.p.empty()) return nan;
        double acc = 0.0;
        for (std::size_t j = 0; j < s.p.size(); ++j) {
            const double f = s.frequency(j);
            if (freq_low <= f && f <= freq_high) acc += s.p[j];
        }
        return acc;
    });
}

// The power-weighted mean frequency; NaN when there is no power to weight by.
Outcome<double> spectral_centroid(std::span<const double> x) {
    return power_of(x).and_then([](Power&& s) -> double {
        const double total = plain_sum(s.p);
        if (s.p.empty() || total <= 0.0) return nan;
        double moment = 0.0;
        for (std::size_t j = 0; j < s.p.size(); ++j) moment += s.frequency(j) * s.p[j];
        return moment / total;
    });
}

// Returns the frequency of the first bin at which the cumulative power reaches the share:
// percentile 0 gives bin 0, since the threshold 0 is met at once.
Outcome<double> spectral_rolloff(std::span<const double> x, double percentile) {
    return power_of(x).and_then([&](Power&& s) -> Outcome<double> {
        // A share of the total power: beyond [0, 1] (or NaN) the level is
        // reached at once or never, whatever the spectrum.
        if (!(percentile >= 0.0 && percentile <= 1.0)) return value_error("percentile must be in [0, 1]");
        const double total = plain_sum(s.p);
        if (s.p.empty() || total <= 0.0) return nan;
        const double threshold = percentile * total;
        double running = 0.0;
        for (std::size_t j = 0; j < s.p.size(); ++j) {
            running += s.p[j];
            if (threshold <= running) return s.frequency(j);
        }
        // Reached only if the running sum never meets the threshold; the last bin's frequency is
        // returned.
        return s.frequency(s.p.size() - 1);
    });
}

}  // namespace tarnel::tsa

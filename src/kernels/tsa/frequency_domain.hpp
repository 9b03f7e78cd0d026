// Spectral analysis of one real series: the raw periodogram, the Welch and
// Bartlett averaged densities, and the scalar descriptors of a spectrum.
//
// Frequencies are in cycles per sample, 0 ... 0.5.  Nothing here scans for
// NaN or infinity: non-finite values flow through the arithmetic.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "core/outcome.hpp"

namespace tarnel::tsa {

using Spectrum = std::tuple<std::vector<double>, std::vector<double>>;  // (frequencies, power)

// The raw one-sided periodogram |X_j|^2 / n^2, j = 0 ... n/2, bins other than
// 0 and the Nyquist bin doubled; no mean removal, no window.  Fails only for a
// series longer than the transform accepts.
Outcome<std::vector<double>> raw_periodogram(std::span<const double> x);

Outcome<Spectrum> periodogram(std::span<const double> x);
// Hann-windowed, segment-demeaned average of segment periodograms (density
// scaling); the raw periodogram when x is shorter than one segment or the
// overlap is not shorter than the segment.
Outcome<Spectrum> welch_psd(std::span<const double> x, std::uint64_t nperseg, std::optional<std::uint64_t> noverlap);
Outcome<Spectrum> bartlett_psd(std::span<const double> x, std::uint64_t nperseg);
Outcome<Spectrum> cumulative_periodogram(std::span<const double> x);

Outcome<double> dominant_frequency(std::span<const double> x);
Outcome<double> spectral_entropy(std::span<const double> x);
Outcome<Spectrum> spectral_peaks(std::span<const double> x, std::uint64_t n_peaks, double min_height);
Outcome<double> spectral_flatness(std::span<const double> x);
Outcome<double> band_power(std::span<const double> x, double freq_low, double freq_high);
Outcome<double> spectral_centroid(std::span<const double> x);
Outcome<double> spectral_rolloff(std::span<const double> x, double percentile);

}  // namespace tarnel::tsa

// The discrete Fourier transform of real series, for the spectral estimators.
//
// A plan is made for one length and then applied to any number of series of
// that length.  Lengths whose prime factors are all small go straight to the
// mixed-radix transform; every other length is routed through Bluestein's chirp
// convolution on a smooth length, so that every length costs O(n log n) and a
// prime length is never quadratic.  A plan holds all its scratch: applying one
// allocates nothing.
#pragma once

#include <complex>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace tarnel::tsa {

using Complex = std::complex<double>;

// The longest series the transform accepts.  The mixed-radix transform counts
// in int, and a plan for a length beyond this would need more buffers than
// any machine this runs on has.
inline constexpr std::size_t max_transform_length = std::size_t{1} << 28;

// X_j = sum_k x_k exp(-2 pi i j k / n) for j = 0 ... n/2 (the half spectrum of a
// real series: the other half is its mirror image), forward and unnormalised.
class RealDft {
public:
    // n >= 1 and n <= max_transform_length.
    explicit RealDft(std::size_t n);
    ~RealDft();
    RealDft(RealDft&&) noexcept;
    RealDft& operator=(RealDft&&) noexcept;

    [[nodiscard]] std::size_t size() const noexcept { return n_; }
    // x has size() values; out receives size() / 2 + 1 bins.
    void half_spectrum(const double* x, Complex* out);

private:
    class ComplexDft;
    std::size_t n_;
    // Even n: the series is read as n/2 complex values (even samples real,
    // odd samples imaginary) and one transform of half the length is split
    // into the two real spectra.  Odd n: one complex transform of length n.
    std::unique_ptr<ComplexDft> core_;
    std::vector<Complex> packed_;
    std::vector<Complex> spectrum_;
    std::vector<Complex> split_twiddles_;  // exp(-2 pi i j / n), j = 0 ... n/4
};

// A plan for one length, lent for the duration of a call.  Planning costs a
// sine and cosine per point, as much as a transform itself; the plans of the
// few most recent lengths are kept (each lease has the plan to itself, so a
// plan is never used by two callers at once), so that repeated calls on series
// of one length pay for planning once.  The values a plan computes do not
// depend on whether it was kept.
class PlanLease {
public:
    explicit PlanLease(std::size_t n);
    ~PlanLease();
    PlanLease(const PlanLease&) = delete;
    PlanLease& operator=(const PlanLease&) = delete;
    RealDft& operator*() noexcept { return *plan_; }
    RealDft* operator->() noexcept { return plan_.get(); }

private:
    std::unique_ptr<RealDft> plan_;
};

}  // namespace tarnel::tsa

#include "kernels/tsa/fft.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <stdexcept>

#include <unsupported/Eigen/FFT>

namespace tarnel::tsa {

namespace {

constexpr double pi = 3.141592653589793;

// The mixed-radix transform has butterflies for 2, 3, 4 and 5; any other
// prime factor p is done by a generic butterfly costing p operations per
// point.  Past this total the chirp convolution on a smooth length is
// cheaper.
constexpr std::size_t generic_butterfly_budget = 48;

bool mixed_radix_is_cheap(std::size_t n) {
    std::size_t generic = 0;
    for (const std::size_t p : {2u, 3u, 5u})
        while (n % p == 0) n /= p;
    for (std::size_t p = 7; p * p <= n; p += 2) {
        while (n % p == 0) {
            generic += p;
            n /= p;
        }
    }
    if (n > 1) generic += n;
    return generic <= generic_butterfly_budget;
}

// The smallest 2^a 3^b 5^c that is at least `target`.
std::size_t smooth_length_at_least(std::size_t target) {
    std::size_t best = std::size_t{1} << 62;
    for (std::size_t p5 = 1; p5 < 2 * target; p5 *= 5) {
        for (std::size_t p35 = p5; p35 < 2 * target; p35 *= 3) {
            std::size_t m = p35;
            while (m < target) m *= 2;
            best = std::min(best, m);
        }
    }
    return best;
}

// exp(-2 pi i q / order) for any integer q in [0, order), from two short
// tables: a coarse step of `block` and the fine steps inside one block.  Each
// value is one product of two correctly evaluated points of the circle (within
// a few ulp), where a running recurrence would let the error grow with q, and
// the tables cost about 2 sqrt(order) sine-cosine evaluations instead of one
// per point.
class UnitRoots {
public:
    explicit UnitRoots(std::size_t order) {
        while (block_ * block_ < order) block_ *= 2;
        const double step = -2.0 * pi / static_cast<double>(order);
        fine_.resize(block_);
        for (std::size_t b = 0; b < block_; ++b) fine_[b] = point(step * static_cast<double>(b));
        coarse_.resize((order + block_ - 1) / block_);
        for (std::size_t a = 0; a < coarse_.size(); ++a)
            coarse_[a] = point(step * static_cast<double>(a * block_));
    }
    Complex operator()(std::size_t q) const { return coarse_[q / block_] * fine_[q % block_]; }

private:
    static Complex point(double angle) { return {std::cos(angle), std::sin(angle)}; }
    std::size_t block_ = 1;
    std::vector<Complex> fine_;
    std::vector<Complex> coarse_;
};

// exp(-2 pi i j / n) for j = 0 ... count - 1 (count <= n).
std::vector<Complex> unit_roots(std::size_t n, std::size_t count) {
    const UnitRoots roots(n);
    std::vector<Complex> out(count);
    for (std::size_t j = 0; j < count; ++j) out[j] = roots(j);
    return out;
}

}  // namespace

// X_j, j = 0 ... outputs-1, of a complex series of length n.
class RealDft::ComplexDft {
public:
    ComplexDft(std::size_t n, std::size_t outputs) : n_(n), outputs_(outputs) {
        if (mixed_radix_is_cheap(n)) {
            scratch_.resize(n);
            return;
        }
        // Bluestein: 2jk = j^2 + k^2 - (j-k)^2 turns the transform into the
        // convolution of a_k c_k with conj(c_t), c_t = exp(-pi i t^2 / n),
        // t running from -(n-1) to outputs-1: a cyclic convolution of any
        // length m >= n + outputs - 1 holds it without wrap-around.
        chirp_length_ = smooth_length_at_least(n + outputs - 1);
        const std::size_t span = std::max(n, outputs);
        chirp_.resize(span);
        // c_t = exp(-2 pi i (t^2 mod 2n) / 2n): reducing t^2 in integers keeps
        // the angle as accurate for the last t as for the first.
        const std::uint64_t period = 2 * static_cast<std::uint64_t>(n);
        const UnitRoots roots(static_cast<std::size_t>(period));
        for (std::size_t t = 0; t < span; ++t) {
            const std::uint64_t tt = static_cast<std::uint64_t>(t);
            chirp_[t] = roots(static_cast<std::size_t>((tt * tt) % period));
        }
        std::vector<Complex> filter(chirp_length_, Complex(0.0, 0.0));
        const double scale = 1.0 / static_cast<double>(chirp_length_);
        for (std::size_t t = 0; t < outputs; ++t) filter[t] = std::conj(chirp_[t]) * scale;
        for (std::size_t t = 1; t < n; ++t) filter[chirp_length_ - t] = std::conj(chirp_[t]) * scale;
        filter_spectrum_.resize(chirp_length_);
        fft_.fwd(filter_spectrum_.data(), filter.data(), static_cast<Eigen::Index>(chirp_length_));
        work_.assign(chirp_length_, Complex(0.0, 0.0));
        scratch_.resize(chirp_length_);
    }

    // `in` has n values and may be overwritten; `out` receives `outputs`.
    void transform(Complex* in, Complex* out) {
        if (n_ == 1) {
            // The mixed-radix transform has no butterfly of radix 1.
            out[0] = in[0];
            return;
        }
        if (chirp_length_ == 0) {
            fft_.fwd(scratch_.data(), in, static_cast<Eigen::Index>(n_));
            std::copy_n(scratch_.begin(), outputs_, out);
            return;
        }
        for (std::size_t k = 0; k < n_; ++k) work_[k] = in[k] * chirp_[k];
        std::fill(work_.begin() + static_cast<std::ptrdiff_t>(n_), work_.end(), Complex(0.0, 0.0));
        const auto m = static_cast<Eigen::Index>(chirp_length_);
        fft_.fwd(scratch_.data(), work_.data(), m);
        // The inverse transform as conj(forward(conj(.))); the 1/m is in the
        // filter already.
        for (std::size_t i = 0; i < chirp_length_; ++i) work_[i] = std::conj(scratch_[i] * filter_spectrum_[i]);
        fft_.fwd(scratch_.data(), work_.data(), m);
        for (std::size_t j = 0; j < outputs_; ++j) out[j] = chirp_[j] * std::conj(scratch_[j]);
    }

private:
    std::size_t n_;
    std::size_t outputs_;
    std::size_t chirp_length_ = 0;  // 0: the mixed-radix transform of length n
    Eigen::FFT<double> fft_;
    std::vector<Complex> chirp_;
    std::vector<Complex> filter_spectrum_;
    std::vector<Complex> work_;
    std::vector<Complex> scratch_;
};

RealDft::RealDft(std::size_t n) : n_(n) {
    if (n == 0 || n > max_transform_length) throw std::length_error("Fourier transform length out of range");
    if (n % 2 == 0) {
        const std::size_t h = n / 2;
        core_ = std::make_unique<ComplexDft>(h, h);
        packed_.resize(h);
        spectrum_.resize(h);
        split_twiddles_ = unit_roots(n, h + 1);
    } else {
        core_ = std::make_unique<ComplexDft>(n, n / 2 + 1);
        packed_.resize(n);
    }
}

RealDft::~RealDft() = default;
RealDft::RealDft(RealDft&&) noexcept = default;
RealDft& RealDft::operator=(RealDft&&) noexcept = default;

void RealDft::half_spectrum(const double* x, Complex* out) {
    if (n_ % 2 != 0) {
        for (std::size_t k = 0; k < n_; ++k) packed_[k] = Complex(x[k], 0.0);
        core_->transform(packed_.data(), out);
        return;
    }
    const std::size_t h = n_ / 2;
    for (std::size_t k = 0; k < h; ++k) packed_[k] = Complex(x[2 * k], x[2 * k + 1]);
    core_->transform(packed_.data(), spectrum_.data());
    // Z = E + iO with E, O the spectra of the even and odd samples (both of
    // real series, so conjugate-symmetric); X_j = E_j + w^j O_j.
    for (std::size_t j = 0; j <= h; ++j) {
        const Complex z = spectrum_[j == h ? 0 : j];
        const Complex zc = std::conj(spectrum_[j == 0 ? 0 : h - j]);
        const Complex even = (z + zc) * 0.5;
        const Complex odd_times_i = (z - zc) * 0.5;  // i O_j
        const Complex odd(odd_times_i.imag(), -odd_times_i.real());
        out[j] = even + split_twiddles_[j] * odd;
    }
}

namespace {

// Plans kept between calls, most recently returned last.  Long lengths are
// not kept: their buffers are as large as the series itself.
constexpr std::size_t kept_plans = 4;
constexpr std::size_t longest_kept_plan = std::size_t{1} << 22;

std::mutex plans_mutex;
std::vector<std::unique_ptr<RealDft>>& kept() {
    static std::vector<std::unique_ptr<RealDft>> plans;
    return plans;
}

}  // namespace

PlanLease::PlanLease(std::size_t n) {
    {
        const std::lock_guard<std::mutex> lock(plans_mutex);
        auto& plans = kept();
        for (auto it = plans.rbegin(); it != plans.rend(); ++it) {
            if ((*it)->size() == n) {
                plan_ = std::move(*it);
                plans.erase(std::next(it).base());
                return;
            }
        }
    }
    plan_ = std::make_unique<RealDft>(n);
}

PlanLease::~PlanLease() {
    if (!plan_ || plan_->size() > longest_kept_plan) return;
    const std::lock_guard<std::mutex> lock(plans_mutex);
    auto& plans = kept();
    if (plans.size() == kept_plans) plans.erase(plans.begin());
    plans.push_back(std::move(plan_));
}

}  // namespace tarnel::tsa

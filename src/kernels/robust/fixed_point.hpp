// Running an iteration of a location estimate for at most max_iter steps.
//
// Each step is a deterministic map of the current location alone, so once the
// location repeats a value (to the bit) the rest of the run is a cycle, and
// its value after max_iter steps is known without running them.  Brent's
// cycle detection finds the cycle within a few of its lengths; this keeps a
// huge max_iter with a stopping rule that can never hold (a NaN or zero
// tolerance, a degenerate tuning constant) from running for ever, and changes
// no result.
#pragma once

#include <bit>
#include <cstdint>

namespace tarnel::robust {

// `step(mu)` updates mu in place and returns false to stop right there (its
// stopping rules are checked inside it).  Returns the final mu.
template <class Step>
double iterate_location(double mu, std::uint64_t max_iter, Step step) {
    auto same = [](double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); };
    double checkpoint = mu;
    std::uint64_t power = 1;
    std::uint64_t since_checkpoint = 0;
    for (std::uint64_t done = 0; done < max_iter;) {
        if (!step(mu)) return mu;
        ++done;
        ++since_checkpoint;
        if (same(mu, checkpoint)) {
            // every state of the cycle has been stepped from without stopping
            std::uint64_t remaining = (max_iter - done) % since_checkpoint;
            while (remaining-- > 0) step(mu);
            return mu;
        }
        if (since_checkpoint == power) {
            checkpoint = mu;
            power *= 2;
            since_checkpoint = 0;
        }
    }
    return mu;
}

}  // namespace tarnel::robust

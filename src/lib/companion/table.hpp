// The table of the companion package's private module: entry points that the
// exported module has no names for, bound by the same rows and binder.
#pragma once

#include <span>

#include "lib/frame.hpp"

namespace tarnel::rows {

// Gives up the interpreter lock while a kernel that touches no Python object
// runs, so that the caller's other threads run meanwhile (the threads of
// dask's default scheduler, a worker's heartbeats and cancellation).  Every
// row of the private module holds one around its kernel; the arguments it
// reads stay alive, since the caller holds them.
class UnlockedInterpreter {
public:
    UnlockedInterpreter() : state_(PyEval_SaveThread()) {}
    ~UnlockedInterpreter() { PyEval_RestoreThread(state_); }
    UnlockedInterpreter(const UnlockedInterpreter&) = delete;
    UnlockedInterpreter& operator=(const UnlockedInterpreter&) = delete;

private:
    PyThreadState* state_;
};

// The range and finishing entries of the per-resample-seeded functions.
std::span<const frame::FunctionRow> resampling_ranges();

// The partial kernels of the moments family: per chunk, merge, finish.
std::span<const frame::FunctionRow> moments_partials();

// The partial covariance sums of tall data: per chunk, merge, finish.
std::span<const frame::FunctionRow> gram_partials();

}  // namespace tarnel::rows

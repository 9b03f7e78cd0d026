// The table of the companion package's private module: entry points that the
// exported module has no names for, bound by the same rows and binder.
#pragma once

#include <span>

#include "lib/frame.hpp"

namespace tarnel::rows {

// The range and finishing entries of the per-resample-seeded functions.
std::span<const frame::FunctionRow> resampling_ranges();

}  // namespace tarnel::rows

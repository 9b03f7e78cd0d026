// The fused rolling kernel applied down every column of a row-major matrix
// (rows are time, columns are series).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::rolling {

// One matrix per entry of `stats`, each with one row per window position and
// one column per series; (0, 0) when there is no window.
Outcome<TupleOf<Matrix>> rolling_multi_axis0(const Array2& x, std::uint64_t window,
                                             std::optional<std::uint64_t> min_periods, std::string_view alignment,
                                             std::string_view nan_policy,
                                             std::optional<std::vector<std::string_view>> stats);

}  // namespace tarnel::rolling

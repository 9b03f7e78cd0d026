// The rolling-moment functions as exported: argument checks in their fixed
// order (a window of 0 is refused before the array's layout is looked at),
// then the kernel.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::rolling_api {

using Series = std::vector<double>;

Outcome<Series> mean(const Array1& a, std::uint64_t window);
Outcome<Series> var(const Array1& a, std::uint64_t window);
Outcome<Series> std_dev(const Array1& a, std::uint64_t window);
Outcome<std::tuple<Series, Series>> mean_std(const Array1& a, std::uint64_t window);
Outcome<Series> zscore(const Array1& a, std::uint64_t window);

Outcome<Series> mean_nan(const Array1& a, std::uint64_t window);
Outcome<Series> std_nan(const Array1& a, std::uint64_t window);
Outcome<Series> zscore_nan(const Array1& a, std::uint64_t window);

Outcome<Series> ewma(const Array1& a, double alpha);

}  // namespace tarnel::rolling_api

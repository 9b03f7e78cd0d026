// The fused rolling kernel: any selection of mean, standard deviation,
// variance, count, minimum and maximum over the windows of one series, with
// trailing or centered windows, a minimum number of valid values and a NaN
// policy.
//
// Every window is summed from its own values (compensated sums of the raw
// values, of the values shifted by the window's first usable value and of
// their squares), so a value affects only the windows that hold it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::rolling {

enum class Alignment : unsigned char { trailing, centered };
// "ignore" and "require_min_periods" behave the same.
enum class NanPolicy : unsigned char { propagate, ignore };

// The six statistics in the order of their bits.
enum class Stat : unsigned char { mean, std_dev, var, count, min, max };
inline constexpr std::size_t stat_count = 6;
inline constexpr std::array<std::string_view, stat_count> stat_names = {"mean", "std", "var", "count", "min", "max"};

struct MultiConfig {
    std::size_t window = 1;
    std::size_t min_periods = 0;  // 0: the whole window
    Alignment alignment = Alignment::trailing;
    NanPolicy nan_policy = NanPolicy::propagate;
};

// Validates the options in their fixed order (alignment, NaN policy, window,
// minimum periods).
Outcome<MultiConfig> multi_config(std::uint64_t window, std::optional<std::uint64_t> min_periods,
                                  std::string_view alignment, std::string_view nan_policy);

// The statistics a caller's list selects, in the caller's order (one entry per
// list entry, duplicates kept); `None` selects the mean alone.
Outcome<std::vector<Stat>> select_stats(const std::optional<std::vector<std::string_view>>& stats);

// Trailing: n - w + 1 windows, none when w > n.  Centered: n windows.
std::size_t multi_output_length(std::size_t n, const MultiConfig& config) noexcept;

// One output run per statistic; a null pointer skips that statistic.  Each
// run has multi_output_length(x.size(), config) entries.
using MultiOutputs = std::array<double*, stat_count>;
void fused_windows(std::span<const double> x, const MultiConfig& config, const MultiOutputs& out);

// fused_windows() down every column of a row-major rows x cols matrix at
// once, columns side by side in vector lanes; out[s] is a row-major
// multi_output_length(rows, config) x cols run.  Each column's outputs are
// the bits fused_windows() gives that column alone.  Matrices narrower than
// the lanes are left to the caller (nothing is written).
void fused_columns(const double* x, std::size_t rows, std::size_t cols, const MultiConfig& config,
                   const MultiOutputs& out);

// The exported functions.
Outcome<TupleOf<std::vector<double>>> rolling_multi(const Array1& x, std::uint64_t window,
                                                    std::optional<std::uint64_t> min_periods,
                                                    std::string_view alignment, std::string_view nan_policy,
                                                    std::optional<std::vector<std::string_view>> stats);

}  // namespace tarnel::rolling

// One-way analysis of variance over a sequence of groups: the F-test, the
// eta-squared and omega-squared effect sizes, and the group moments and group
// validation that the tests of equal variances share with them.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/outcome.hpp"
#include "core/views.hpp"

namespace tarnel::infer {

// The groups as runs of doubles, each validated in sequence order before the
// next one is looked at: the contiguity of its array, then `min_size`
// (failing with `size_message`), then the refusal of non-finite values under
// the name "group".  The first offending group decides the failure.
Outcome<std::vector<std::span<const double>>> validated_groups(const std::vector<Array1>& groups,
                                                               std::size_t min_size, const char* size_message);

// Between- and within-group sums of squares of the values shifted by one
// reference (the first value of the first group).  Each group's shifted values
// are added with compensation (in four interleaved lanes, combined in lane
// order); the grand mean divides the group
// sums (added in group order, compensated) by N; SS_between adds
// n_g (m_g - M)^2 in group order; SS_within adds the groups' sums of squared
// deviations, compensated the same way, in group order.
struct GroupMoments {
    std::size_t k = 0;        // groups
    std::size_t total = 0;    // N, values in all groups
    double ss_between = 0.0;
    double ss_within = 0.0;
};
GroupMoments group_moments(std::span<const std::span<const double>> groups);

// The sample variance SS/(n - 1) of one group (n >= 2), its sum of squares
// taken as SS_within of the group alone: shifted and compensated, so that a
// large common offset does not swamp the spread.
double group_variance(std::span<const double> values);

// statistic, pvalue, df_between, df_within
using GroupTest = Record<Field<double>, Field<double>, Field<double>, Field<double>>;
// eta_squared, omega_squared, ss_between, ss_within, ss_total
using AnovaEffects = Record<Field<double>, Field<double>, Field<double>, Field<double>, Field<double>>;

// The F-type record of a between/within comparison of group moments:
// statistic MSb/MSw and its upper-tail p-value.  No within-group spread gives
// +inf with p = 0 when the groups differ and 0 with p = 1 when they do not;
// sums of squares that overflowed give no statistic (NaN).
Outcome<GroupTest> f_ratio_test(const GroupMoments& g);

Outcome<GroupTest> f_test_oneway(const std::vector<Array1>& groups);
Outcome<AnovaEffects> anova_effect_sizes(const std::vector<Array1>& groups);

}  // namespace tarnel::infer

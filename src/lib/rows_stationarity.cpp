// The Dickey-Fuller regression, the ADF test and the further stationarity tests.
#include "kernels/tsa/stationarity.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;

std::span<const FunctionRow> stationarity() {
    static const FunctionRow table[] = {
        row<"adf_test(x, regression=\"c\", max_lag=None)", tsa::adf_test>(
            142, "Augmented Dickey-Fuller t statistic and MacKinnon p-value; regression 'c', 'ct' or 'n'."),
        row<"kpss_test(x, regression=\"c\", max_lag=None)", tsa::kpss_test>(
            143, "KPSS level ('c') or trend ('ct') stationarity statistic and table p-value."),
        row<"pp_test(x, regression=\"c\")", tsa::pp_test>(144, "Phillips-Perron Z_t statistic and p-value."),
        row<"variance_ratio_test(x, lags=2)", tsa::variance_ratio_test>(
            145, "Lo-MacKinlay variance ratio of lags-period sums: (ratio, z, p-value)."),
        row<"zivot_andrews_test(x, max_lag=None)", tsa::zivot_andrews_test>(
            146, "Zivot-Andrews unit-root test with one break in intercept and trend: (statistic, break, p-value)."),
        row<"trend_stationarity_test(x)", tsa::trend_stationarity_test>(
            147, "KPSS trend-stationarity test: (statistic, p-value, p > 0.05)."),
        row<"integration_order_test(x)", tsa::integration_order_test>(
            148, "ADF of the level and the first difference: (is_i0, is_i1, t level, t difference)."),
        row<"seasonal_diff_test(x, period=12)", tsa::seasonal_diff_test>(
            149, "ADF of the period-differenced series: (statistic, p-value, p < 0.05)."),
        row<"seasonal_unit_root_test(x, period=12)", tsa::seasonal_unit_root_test>(
            150, "ADF at lags 1, period and twice the period: list of (lag, statistic, p-value)."),
    };
    return table;
}

}  // namespace tarnel::rows

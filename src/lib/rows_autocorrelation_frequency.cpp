// Autocorrelation functions, serial-correlation diagnostics and spectral analysis.
#include "kernels/tsa/acf_pacf.hpp"
#include "kernels/tsa/diagnostics.hpp"
#include "kernels/tsa/frequency_domain.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;

std::span<const FunctionRow> autocorrelation_frequency() {
    static const FunctionRow table[] = {
        row<"ljung_box(x, lags=20)", tsa::ljung_box>(
            151, "Ljung-Box portmanteau test over min(lags, n - 1) lags as (statistic, pvalue)."),
        row<"durbin_watson(x)", tsa::durbin_watson>(152, "Durbin-Watson statistic of residuals."),
        row<"bg_test(resid, max_lag=5, exog=None)", tsa::bg_test>(
            153, "Breusch-Godfrey LM test for serial correlation up to max_lag as (statistic, pvalue)."),
        row<"box_pierce(x, lags=20)", tsa::box_pierce>(
            154, "Box-Pierce portmanteau test over min(lags, n - 1) lags as (statistic, pvalue)."),
        row<"runs_test(x)", tsa::runs_test>(155, "Wald-Wolfowitz runs test about the median as (n_runs, z, pvalue)."),
        row<"acf_zero_crossing(x, max_lag=100)", tsa::acf_zero_crossing>(
            156, "First lag at which the autocorrelation falls to zero or below, or None."),
        row<"acf(x, nlags=40)", tsa::acf>(157, "Autocorrelation at lags 0 ... min(nlags, n - 1)."),
        row<"pacf(x, nlags=40)", tsa::pacf>(158, "Partial autocorrelation by the Durbin-Levinson recursion."),
        row<"pacf_yw(x, nlags=40)", tsa::pacf_yw>(159, "Partial autocorrelation by Yule-Walker solves, one per lag."),
        row<"acovf(x, nlags=40)", tsa::acovf>(160, "Autocovariance (divisor n) at lags 0 ... min(nlags, n - 1)."),
        row<"acf_with_ci(x, nlags=40, alpha=0.05)", tsa::acf_with_ci>(
            161, "Autocorrelation with Bartlett bands as (acf, lower, upper)."),
        row<"ccf(x, y, nlags=40)", tsa::ccf>(162, "Cross-correlation at lags -L ... L; positive lags take x ahead of y."),
        row<"pacf_innovations(x, nlags=40)", tsa::pacf_innovations>(
            163, "Partial autocorrelation from the innovations recursion."),
        row<"pacf_burg(x, nlags=40)", tsa::pacf_burg>(164, "Partial autocorrelation by Burg's method."),
        row<"periodogram(x)", tsa::periodogram>(174, "Raw one-sided periodogram as (freqs, power)."),
        row<"welch_psd(x, nperseg=256, noverlap=None)", tsa::welch_psd>(
            175, "Welch power spectral density with a Hann window as (freqs, psd)."),
        row<"cumulative_periodogram(x)", tsa::cumulative_periodogram>(
            176, "Normalised cumulative periodogram as (freqs, cumulative_power)."),
        row<"dominant_frequency(x)", tsa::dominant_frequency>(177, "Frequency of the largest non-zero periodogram bin."),
        row<"spectral_entropy(x)", tsa::spectral_entropy>(178, "Shannon entropy (nats) of the normalised periodogram."),
        row<"bartlett_psd(x, nperseg=256)", tsa::bartlett_psd>(
            179, "Bartlett power spectral density (non-overlapping Hann segments) as (freqs, psd)."),
        row<"spectral_peaks(x, n_peaks=5, min_height=0.0)", tsa::spectral_peaks>(
            180, "The largest local maxima of the periodogram as (freqs, powers)."),
        row<"spectral_flatness(x)", tsa::spectral_flatness>(
            181, "Geometric over arithmetic mean of the periodogram bins above 1e-10."),
        row<"band_power(x, freq_low=0.0, freq_high=0.5)", tsa::band_power>(
            182, "Summed periodogram power over freq_low <= f <= freq_high."),
        row<"spectral_centroid(x)", tsa::spectral_centroid>(183, "Power-weighted mean frequency."),
        row<"spectral_rolloff(x, percentile=0.85)", tsa::spectral_rolloff>(
            184, "Lowest frequency below which the given share of the power lies."),
    };
    return table;
}

}  // namespace tarnel::rows

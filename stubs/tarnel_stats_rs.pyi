"""Type stubs of tarnel_stats_rs, written by tools/gen_stubs.py from the built module; do not edit."""
from typing import Any, Sequence, TypedDict, final, type_check_only

import numpy as np
from numpy.typing import NDArray

__all__ = [
    "mean_np",
    "mean_skipna_np",
    "mean_nan_np",
    "var_np",
    "var_skipna_np",
    "var_nan_np",
    "std_np",
    "std_skipna_np",
    "std_nan_np",
    "zscore_np",
    "zscore_skipna_np",
    "skew_np",
    "kurtosis_np",
    "percentile_np",
    "iqr_np",
    "iqr_width_np",
    "mad_np",
    "trimmed_mean_np",
    "median_np",
    "iqr_robust_np",
    "winsorized_mean_np",
    "trimmed_std_np",
    "mad_std_np",
    "biweight_midvariance_np",
    "qn_scale_np",
    "huber_location_np",
    "median_skipna_np",
    "mad_skipna_np",
    "trimmed_mean_skipna_np",
    "iqr_skipna_np",
    "RobustStats",
    "robust_fit",
    "robust_score",
    "rolling_median",
    "mean_axis_np",
    "mean_over_last_axis_dyn_np",
    "rolling_mean_np",
    "rolling_var_np",
    "rolling_std_np",
    "rolling_mean_std_np",
    "rolling_zscore_np",
    "rolling_mean_std_axis0_np",
    "rolling_mean_axis0_np",
    "rolling_std_axis0_np",
    "rolling_mean_nan_np",
    "rolling_std_nan_np",
    "rolling_zscore_nan_np",
    "ewma_np",
    "rolling_multi_np",
    "rolling_multi_axis0_np",
    "iqr_outliers_np",
    "zscore_outliers_np",
    "minmax_scale_np",
    "robust_scale_np",
    "winsorize_np",
    "winsorize_clip_np",
    "diff_np",
    "pct_change_np",
    "cumsum_np",
    "cummean_np",
    "ecdf_np",
    "quantile_bins_np",
    "sign_mask_np",
    "demean_with_signs_np",
    "cov_np",
    "corr_np",
    "cov_matrix_np",
    "cov_matrix_bias_np",
    "cov_matrix_centered_np",
    "cov_matrix_skipna_np",
    "xtx_matrix_np",
    "xxt_matrix_np",
    "pairwise_euclidean_cols_np",
    "pairwise_cosine_cols_np",
    "corr_matrix_np",
    "corr_matrix_skipna_np",
    "corr_distance_np",
    "diag_np",
    "trace_np",
    "is_symmetric_np",
    "rolling_cov_np",
    "rolling_corr_np",
    "welford_np",
    "cov_nan_np",
    "corr_nan_np",
    "rolling_cov_nan_np",
    "rolling_corr_nan_np",
    "cov_skipna",
    "corr_skipna",
    "rolling_cov_skipna",
    "rolling_corr_skipna",
    "rolling_beta_skipna",
    "rolling_linreg_skipna",
    "kde_gaussian_np",
    "t_test_1samp_np",
    "t_test_2samp_np",
    "chi2_gof_np",
    "chi2_independence_np",
    "mean_diff_ci_np",
    "cohens_d_2samp_np",
    "hedges_g_2samp_np2",
    "mann_whitney_u_np",
    "ks_1samp_np",
    "f_test_oneway_np",
    "levene_test_np",
    "jarque_bera_np",
    "anderson_darling_np",
    "pearson_corr_test_np",
    "spearman_corr_test_np",
    "f_test_var_np",
    "bartlett_test_np",
    "t_test_paired_np",
    "p_adjust_np",
    "proportion_ztest_np",
    "two_proportions_ztest_np",
    "corr_ci_np",
    "var_ci_np",
    "odds_ratio_np",
    "rank_biserial_np",
    "cliffs_delta_np",
    "anova_effect_sizes_np",
    "normality_summary_np",
    "bootstrap_mean",
    "bootstrap_mean_ci",
    "bootstrap_ci",
    "bootstrap_ci_with_draws",
    "bootstrap_corr",
    "jackknife_mean",
    "jackknife_mean_ci",
    "bootstrap_se",
    "bootstrap_var",
    "bootstrap_t_ci_mean",
    "bootstrap_bca_ci",
    "bayesian_bootstrap_ci",
    "moving_block_bootstrap_mean_ci",
    "circular_block_bootstrap_mean_ci",
    "stationary_bootstrap_mean_ci",
    "permutation_corr_test",
    "permutation_mean_diff_test",
    "influence_mean",
    "delete_d_jackknife_mean",
    "jackknife_after_bootstrap_se_mean",
    "adf_test",
    "kpss_test",
    "pp_test",
    "variance_ratio_test",
    "zivot_andrews_test",
    "trend_stationarity_test",
    "integration_order_test",
    "seasonal_diff_test",
    "seasonal_unit_root_test",
    "ljung_box",
    "durbin_watson",
    "bg_test",
    "box_pierce",
    "runs_test",
    "acf_zero_crossing",
    "acf",
    "pacf",
    "pacf_yw",
    "acovf",
    "acf_with_ci",
    "ccf",
    "pacf_innovations",
    "pacf_burg",
    "rolling_autocorr",
    "rolling_correlation",
    "rolling_autocorr_multi",
    "rolling_min",
    "rolling_max",
    "rolling_range",
    "rolling_cv",
    "rolling_count_above",
    "rolling_pct_above",
    "periodogram",
    "welch_psd",
    "cumulative_periodogram",
    "dominant_frequency",
    "spectral_entropy",
    "bartlett_psd",
    "spectral_peaks",
    "spectral_flatness",
    "band_power",
    "spectral_centroid",
    "spectral_rolloff",
    "norm_pdf",
    "norm_logpdf",
    "norm_cdf",
    "norm_sf",
    "norm_logsf",
    "norm_cumhazard",
    "norm_ppf",
    "exp_pdf",
    "exp_logpdf",
    "exp_cdf",
    "exp_sf",
    "exp_logsf",
    "exp_cumhazard",
    "exp_ppf",
    "unif_pdf",
    "unif_logpdf",
    "unif_cdf",
    "unif_sf",
    "unif_logsf",
    "unif_cumhazard",
    "unif_ppf",
    "pad_nan_np",
]

__version__: str

class KernelFault(BaseException):
    """An internal failure inside a tarnel_stats_rs function (a broken invariant, memory
    exhaustion or an unexpected C++ exception).  It derives from BaseException so that
    `except Exception` does not hide it; the module stays usable afterwards."""

@type_check_only
class TTest1sampNpResult(TypedDict):
    statistic: float
    pvalue: float
    df: float
    mean: float

@type_check_only
class TTest2sampNpResult(TypedDict):
    statistic: float
    pvalue: float
    df: float
    mean_x: float
    mean_y: float
    equal_var: bool

@type_check_only
class Chi2GofNpResult(TypedDict):
    statistic: float
    pvalue: float
    df: float

@type_check_only
class Chi2IndependenceNpResult(TypedDict):
    statistic: float
    pvalue: float
    df: float

@type_check_only
class MannWhitneyUNpResult(TypedDict):
    statistic: float
    pvalue: float

@type_check_only
class Ks1sampNpResult(TypedDict):
    statistic: float
    pvalue: float

@type_check_only
class FTestOnewayNpResult(TypedDict):
    statistic: float
    pvalue: float
    df_between: float
    df_within: float

@type_check_only
class LeveneTestNpResult(TypedDict):
    statistic: float
    pvalue: float
    df_between: float
    df_within: float

@type_check_only
class JarqueBeraNpResult(TypedDict):
    statistic: float
    pvalue: float
    skewness: float
    kurtosis: float

@type_check_only
class AndersonDarlingNpResult(TypedDict):
    statistic: float

@type_check_only
class PearsonCorrTestNpResult(TypedDict):
    correlation: float
    statistic: float
    pvalue: float
    df: float

@type_check_only
class SpearmanCorrTestNpResult(TypedDict):
    correlation: float
    statistic: float
    pvalue: float
    df: float

@type_check_only
class FTestVarNpResult(TypedDict):
    statistic: float
    pvalue: float
    df1: float
    df2: float

@type_check_only
class BartlettTestNpResult(TypedDict):
    statistic: float
    pvalue: float
    df: float

@type_check_only
class TTestPairedNpResult(TypedDict):
    statistic: float
    pvalue: float
    df: float
    mean: float

@type_check_only
class ProportionZtestNpResult(TypedDict):
    statistic: float
    pvalue: float
    proportion: float

@type_check_only
class TwoProportionsZtestNpResult(TypedDict):
    statistic: float
    pvalue: float
    proportion1: float
    proportion2: float
    diff: float

@type_check_only
class CorrCiNpResult(TypedDict):
    correlation: float
    ci_lower: float
    ci_upper: float
    z: float
    se: float

@type_check_only
class VarCiNpResult(TypedDict):
    variance: float
    ci_lower: float
    ci_upper: float
    df: float
    std: float
    std_ci_lower: float
    std_ci_upper: float

@type_check_only
class OddsRatioNpResult(TypedDict):
    odds_ratio: float
    log_odds_ratio: float
    ci_lower: float
    ci_upper: float
    se: float

@type_check_only
class RankBiserialNpResult(TypedDict):
    rank_biserial: float
    u_statistic: float

@type_check_only
class CliffsDeltaNpResult(TypedDict):
    delta: float
    dominance_greater: int
    dominance_less: int
    magnitude: str

@type_check_only
class AnovaEffectSizesNpResult(TypedDict):
    eta_squared: float
    omega_squared: float
    ss_between: float
    ss_within: float
    ss_total: float

@type_check_only
class NormalitySummaryNpResult(TypedDict):
    skewness: float
    kurtosis: float
    excess_kurtosis: float
    jb_statistic: float
    jb_pvalue: float
    ad_statistic: float
    n: int

@final
class RobustStats:
    """RobustStats(location="median", scale="mad", c=1.345, trim=0.1, max_iter=50, tol=1e-6, mad_consistent=True)
--

Robust statistics estimator with configurable policies - OPTIMIZED

Location: 'median', 'trimmed_mean' (cutting `trim` from each end) or 'huber' (tuning constant `c`,
at most `max_iter` steps, stopping when a step is below `tol` times the scale).
Scale: 'mad' (normal-consistent when `mad_consistent`), 'iqr' or 'qn'.

The configuration is parsed once at construction and stored as enums: fit() and score() do no
string operations."""
    def __new__(cls, location: str = ..., scale: str = ..., c: float = ..., trim: float = ..., max_iter: int = ..., tol: float = ..., mad_consistent: bool = ...) -> RobustStats:
        """RobustStats(location="median", scale="mad", c=1.345, trim=0.1, max_iter=50, tol=1e-6, mad_consistent=True)
--

Robust statistics estimator with configurable policies - OPTIMIZED

Location: 'median', 'trimmed_mean' (cutting `trim` from each end) or 'huber' (tuning constant `c`,
at most `max_iter` steps, stopping when a step is below `tol` times the scale).
Scale: 'mad' (normal-consistent when `mad_consistent`), 'iqr' or 'qn'.

The configuration is parsed once at construction and stored as enums: fit() and score() do no
string operations."""
    def fit(self, x: NDArray[np.float64]) -> tuple[float, float]:
        """Fit robust location and scale - OPTIMIZED

Zero string operations - uses pre-built enum config."""
    def score(self, x: NDArray[np.float64]) -> NDArray[np.float64]:
        """Compute robust z-scores - OPTIMIZED

Zero string operations - uses pre-built enum config."""

def mean_np(a: NDArray[np.float64]) -> float:
    """Arithmetic mean; NaN propagates."""

def mean_skipna_np(a: NDArray[np.float64]) -> float:
    """Mean of the values that are not NaN."""

def mean_nan_np(a: NDArray[np.float64]) -> float:
    """Mean of the values that are not NaN."""

def var_np(a: NDArray[np.float64]) -> float:
    """Sample variance (ddof=1); NaN propagates."""

def var_skipna_np(a: NDArray[np.float64]) -> float:
    """Sample variance (ddof=1) of the values that are not NaN."""

def var_nan_np(a: NDArray[np.float64]) -> float:
    """Sample variance (ddof=1) of the values that are not NaN."""

def std_np(a: NDArray[np.float64]) -> float:
    """Sample standard deviation (ddof=1); NaN propagates."""

def std_skipna_np(a: NDArray[np.float64]) -> float:
    """Sample standard deviation (ddof=1) ignoring NaN."""

def std_nan_np(a: NDArray[np.float64]) -> float:
    """Sample standard deviation (ddof=1) ignoring NaN."""

def zscore_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """Z-scores (ddof=1); all NaN when the spread is zero or undefined."""

def zscore_skipna_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """Z-scores over the values that are not NaN."""

def skew_np(a: NDArray[np.float64]) -> float:
    """Biased Fisher-Pearson skewness g1."""

def kurtosis_np(a: NDArray[np.float64]) -> float:
    """Biased excess kurtosis g2."""

def percentile_np(a: NDArray[np.float64], q: float) -> float:
    """Percentile q (0 to 100) by linear interpolation between order statistics; NaN if any NaN."""

def iqr_np(a: NDArray[np.float64]) -> tuple[float, float, float]:
    """Quartiles and inter-quartile range as (q1, q3, q3 - q1)."""

def iqr_width_np(a: NDArray[np.float64]) -> float:
    """Inter-quartile range q3 - q1; 0.0 for a single value."""

def mad_np(a: NDArray[np.float64]) -> float:
    """Median absolute deviation from the median, unscaled."""

def trimmed_mean_np(a: NDArray[np.float64], proportion_to_cut: float) -> float:
    """Mean after cutting proportion_to_cut of the sorted values from each end."""

def median_np(a: NDArray[np.float64]) -> float:
    """Median; NaN if any NaN."""

def iqr_robust_np(a: NDArray[np.float64]) -> float:
    """Inter-quartile range q3 - q1; NaN below two values."""

def winsorized_mean_np(a: NDArray[np.float64], lower_percentile: float, upper_percentile: float) -> float:
    """Mean after clipping the values to the given percentiles (0 to 100)."""

def trimmed_std_np(a: NDArray[np.float64], proportion_to_cut: float) -> float:
    """Sample standard deviation (ddof=1) of the trimmed values."""

def mad_std_np(a: NDArray[np.float64]) -> float:
    """MAD scaled to a standard deviation (x 1.482602218505602)."""

def biweight_midvariance_np(a: NDArray[np.float64], c: float | None = ...) -> float:
    """Biweight midvariance with tuning constant c (default 9.0)."""

def qn_scale_np(a: NDArray[np.float64]) -> float:
    """Qn scale: first quartile of the pairwise absolute differences x 2.2219."""

def huber_location_np(a: NDArray[np.float64], k: float | None = ..., max_iter: int | None = ...) -> float:
    """Huber M-estimate of location (default k=1.345, max_iter=30) with MAD scale."""

def median_skipna_np(a: NDArray[np.float64]) -> float:
    """Median of the finite values."""

def mad_skipna_np(a: NDArray[np.float64]) -> float:
    """Median absolute deviation of the finite values."""

def trimmed_mean_skipna_np(a: NDArray[np.float64], proportion_to_cut: float) -> float:
    """Trimmed mean of the finite values."""

def iqr_skipna_np(a: NDArray[np.float64]) -> float:
    """Inter-quartile range of the finite values; NaN below two."""

def robust_fit(x: NDArray[np.float64], location: str = ..., scale: str = ..., c: float = ..., trim: float = ..., max_iter: int = ..., tol: float = ..., mad_consistent: bool = ...) -> tuple[float, float]:
    """Compute robust location and scale - OPTIMIZED"""

def robust_score(x: NDArray[np.float64], location: str = ..., scale: str = ..., c: float = ..., trim: float = ..., max_iter: int = ..., tol: float = ..., mad_consistent: bool = ...) -> NDArray[np.float64]:
    """Compute robust z-scores - OPTIMIZED"""

def rolling_median(x: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Rolling median with adaptive algorithm - OPTIMIZED"""

def mean_axis_np(x: NDArray[np.float64], axis: int, skipna: bool | None = ...) -> NDArray[np.float64]:
    """Mean of a 1-D array (axis 0) or of each column (axis 0) or row (axis 1) of a 2-D array."""

def mean_over_last_axis_dyn_np(arr: NDArray[np.float64]) -> NDArray[np.float64]:
    """Mean over the last axis of an array of any rank, flattened over the leading axes."""

def rolling_mean_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Mean of every full window (length n - window + 1)."""

def rolling_var_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample variance (ddof=1) of every full window."""

def rolling_std_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample standard deviation (ddof=1) of every full window."""

def rolling_mean_std_np(a: NDArray[np.float64], window: int) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Means and sample standard deviations (ddof=1) of every full window, as a tuple."""

def rolling_zscore_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Z-score of the oldest value of every full window against that window (ddof=1)."""

def rolling_mean_std_axis0_np(x: NDArray[np.float64], window: int) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Means and sample standard deviations (ddof=1) of every full trailing window of each column."""

def rolling_mean_axis0_np(x: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Mean of every full trailing window of each column."""

def rolling_std_axis0_np(x: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample standard deviation (ddof=1) of every full trailing window of each column."""

def rolling_mean_nan_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Mean of the non-NaN values of the trailing window at each position (length n)."""

def rolling_std_nan_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample standard deviation (ddof=1) of the non-NaN values of the trailing window at each position."""

def rolling_zscore_nan_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Z-score of each value against the non-NaN values of its trailing window (ddof=1)."""

def ewma_np(a: NDArray[np.float64], alpha: float) -> NDArray[np.float64]:
    """Exponentially weighted moving average with smoothing factor alpha."""

def rolling_multi_np(x: NDArray[np.float64], window: int, min_periods: int | None = ..., alignment: str = ..., nan_policy: str = ..., stats: Sequence[str] | None = ...) -> tuple[NDArray[np.float64], ...]:
    """Unified fused rolling statistics function (1D).

stats: any of "mean", "std", "var", "count", "min", "max" (default ["mean"]); the result
is a tuple with one array per entry, in the order given."""

def rolling_multi_axis0_np(x: NDArray[np.float64], window: int, min_periods: int | None = ..., alignment: str = ..., nan_policy: str = ..., stats: Sequence[str] | None = ...) -> tuple[NDArray[np.float64], ...]:
    """Unified fused rolling statistics function (2D axis=0).

Each column of a row-major 2-D array is rolled down its rows; one 2-D array per entry of stats."""

def iqr_outliers_np(a: NDArray[np.float64], k: float = ...) -> NDArray[np.bool_]:
    """Boolean mask of values below q1 - k*IQR or above q3 + k*IQR; all False if any NaN."""

def zscore_outliers_np(a: NDArray[np.float64], threshold: float = ...) -> NDArray[np.bool_]:
    """Boolean mask of values whose |z-score| (ddof=1) exceeds threshold."""

def minmax_scale_np(a: NDArray[np.float64]) -> tuple[NDArray[np.float64], float, float]:
    """Scale to [0, 1] as (a - min) / (max - min); returns (scaled, min, max)."""

def robust_scale_np(a: NDArray[np.float64], scale_factor: float) -> tuple[NDArray[np.float64], float, float]:
    """Scale as (a - median) / (scale_factor * MAD); returns (scaled, median, MAD)."""

def winsorize_np(a: NDArray[np.float64], lower_q: float, upper_q: float) -> NDArray[np.float64]:
    """Clip to the lower_q and upper_q quantiles (fractions in [0, 1])."""

def winsorize_clip_np(a: NDArray[np.float64], lower: float, upper: float) -> NDArray[np.float64]:
    """Clip to the bounds lower and upper."""

def diff_np(a: NDArray[np.float64], periods: int = ...) -> NDArray[np.float64]:
    """a[i] - a[i - periods], NaN where there is no earlier value; same length as a."""

def pct_change_np(a: NDArray[np.float64], periods: int) -> NDArray[np.float64]:
    """(a[i] - b) / b with b = a[i - periods]; NaN where b is missing or zero."""

def cumsum_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """Cumulative sum."""

def cummean_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """Cumulative mean."""

def ecdf_np(a: NDArray[np.float64]) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Empirical distribution function as (sorted values, (i + 1) / n)."""

def quantile_bins_np(a: NDArray[np.float64], n_bins: int) -> NDArray[np.int64]:
    """Equal-count bin number (0 to n_bins - 1) of each value, as int64."""

def sign_mask_np(a: NDArray[np.float64]) -> NDArray[np.int8]:
    """Sign of each value (-1, 0, +1) as int8; NaN gives 0."""

def demean_with_signs_np(a: NDArray[np.float64]) -> tuple[NDArray[np.float64], NDArray[np.int8]]:
    """Deviations from the mean and their signs: (a - mean, int8 signs)."""

def cov_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Sample covariance (ddof=1) of two series; NaN if either holds a NaN."""

def corr_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Pearson correlation of two series; NaN if either holds a NaN."""

def cov_matrix_np(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """Sample covariance matrix (ddof=1) of the columns of a 2-D array; NaN propagates."""

def cov_matrix_bias_np(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """Covariance matrix with divisor n (ddof=0) of the columns of a 2-D array."""

def cov_matrix_centered_np(x_centered: NDArray[np.float64]) -> NDArray[np.float64]:
    """X^T X / (n - 1) of data whose columns are already centred."""

def cov_matrix_skipna_np(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """Sample covariance matrix over the rows where both values of a pair are finite."""

def xtx_matrix_np(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """The Gram matrix X^T X of the columns."""

def xxt_matrix_np(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """The Gram matrix X X^T of the rows."""

def pairwise_euclidean_cols_np(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """Euclidean distances between the columns of a 2-D array."""

def pairwise_cosine_cols_np(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """Cosine distances (1 - cosine similarity) between the columns of a 2-D array."""

def corr_matrix_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """Pearson correlation matrix of the columns of a 2-D array."""

def corr_matrix_skipna_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """Pearson correlation matrix over the rows where both values of a pair are finite."""

def corr_distance_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """Correlation distance matrix 1 - corr of the columns."""

def diag_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """The diagonal of a square 2-D array."""

def trace_np(a: NDArray[np.float64]) -> float:
    """The sum of the diagonal of a square 2-D array."""

def is_symmetric_np(a: NDArray[np.float64], tol: float) -> bool:
    """Whether a 2-D array is square and symmetric within an absolute tolerance."""

def rolling_cov_np(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample covariance (ddof=1) of every full window; NaN for windows holding a NaN."""

def rolling_corr_np(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Pearson correlation of every full window; NaN for windows holding a NaN."""

def welford_np(a: NDArray[np.float64]) -> tuple[float, float, int]:
    """One-pass mean and sample variance (ddof=1) of the values that are not NaN: (mean, var, count)."""

def cov_nan_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Sample covariance (ddof=1) over the pairs where neither value is NaN."""

def corr_nan_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Pearson correlation over the pairs where neither value is NaN."""

def rolling_cov_nan_np(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample covariance (ddof=1) of every full window; NaN for windows that contain a NaN."""

def rolling_corr_nan_np(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Pearson correlation of every full window; NaN for windows that contain a NaN."""

def cov_skipna(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Sample covariance (ddof=1) over the pairs where neither value is NaN."""

def corr_skipna(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Pearson correlation over the pairs where neither value is NaN."""

def rolling_cov_skipna(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample covariance (ddof=1) of every full window; NaN for windows that contain a NaN."""

def rolling_corr_skipna(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Pearson correlation of every full window; NaN for windows that contain a NaN."""

def rolling_beta_skipna(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Regression slope cov(x, y) / var(x) over the pairs of each window without a NaN."""

def rolling_linreg_skipna(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Least-squares line y = intercept + slope * x over the pairs of each window without a NaN: (slopes, intercepts)."""

def kde_gaussian_np(x: NDArray[np.float64], points: int = ..., bandwidth: float | None = ...) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Gaussian kernel density estimate evaluated on a regular grid.

The bandwidth defaults to Scott's rule, h = n^(-1/5) * std(x, ddof=1), and the grid
spans [min - 3h, max + 3h] with `points` samples.

Python signature: kde_gaussian(x, points=200, bandwidth=None) -> (grid, density)"""

def t_test_1samp_np(x: NDArray[np.float64], popmean: float, alternative: str = ...) -> TTest1sampNpResult:
    """One-sample t-test of mean(x) = popmean; dict of statistic, pvalue, df, mean."""

def t_test_2samp_np(x: NDArray[np.float64], y: NDArray[np.float64], equal_var: bool, alternative: str = ...) -> TTest2sampNpResult:
    """Two-sample t-test, pooled (equal_var=True) or Welch; dict of statistic, pvalue, df, mean_x, mean_y, equal_var."""

def chi2_gof_np(observed: NDArray[np.float64], expected: NDArray[np.float64] | None = ..., *, sum_check: bool = ...) -> Chi2GofNpResult:
    """Chi-square goodness-of-fit test of observed counts against expected counts (equal by default)."""

def chi2_independence_np(table: NDArray[np.float64]) -> Chi2IndependenceNpResult:
    """Chi-square test of independence of an r x c contingency table, without continuity correction."""

def mean_diff_ci_np(x: NDArray[np.float64], y: NDArray[np.float64] | None = ..., alpha: float = ..., equal_var: bool = ...) -> tuple[float, float]:
    """t interval (lower, upper) for mean(x), or for mean(x) - mean(y) (pooled or Welch)."""

def cohens_d_2samp_np(x: NDArray[np.float64], y: NDArray[np.float64], pooled: bool) -> float:
    """Cohen's d of two samples, with the pooled or the averaged variance."""

def hedges_g_2samp_np2(x: NDArray[np.float64], y: NDArray[np.float64], pooled: bool) -> float:
    """Hedges' g: Cohen's d with the small-sample correction."""

def mann_whitney_u_np(x: NDArray[np.float64], y: NDArray[np.float64], alternative: str = ...) -> MannWhitneyUNpResult:
    """Mann-Whitney U test, normal approximation with tie and continuity corrections."""

def ks_1samp_np(x: NDArray[np.float64], cdf: str, params: Sequence[float], alternative: str = ...) -> Ks1sampNpResult:
    """One-sample Kolmogorov-Smirnov test against 'norm', 'uniform' or 'expon' with params=[loc, scale]."""

def f_test_oneway_np(groups: Sequence[NDArray[np.float64]]) -> FTestOnewayNpResult:
    """One-way ANOVA F-test over a sequence of groups; dict of statistic, pvalue, df_between, df_within."""

def levene_test_np(groups: Sequence[NDArray[np.float64]]) -> LeveneTestNpResult:
    """Levene's test of equal variances, deviations from the group medians."""

def jarque_bera_np(x: NDArray[np.float64]) -> JarqueBeraNpResult:
    """Jarque-Bera normality test from the sample skewness and kurtosis."""

def anderson_darling_np(x: NDArray[np.float64]) -> AndersonDarlingNpResult:
    """Anderson-Darling statistic against the normal, with the small-sample adjustment."""

def pearson_corr_test_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> PearsonCorrTestNpResult:
    """Pearson correlation with its two-sided t test."""

def spearman_corr_test_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> SpearmanCorrTestNpResult:
    """Spearman rank correlation with its two-sided t test."""

def f_test_var_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> FTestVarNpResult:
    """Two-sided F-test of equal variances, larger variance on top; dict of statistic, pvalue, df1, df2."""

def bartlett_test_np(groups: Sequence[NDArray[np.float64]]) -> BartlettTestNpResult:
    """Bartlett's test of equal variances; dict of statistic, pvalue, df."""

def t_test_paired_np(x: NDArray[np.float64], y: NDArray[np.float64], alternative: str = ...) -> TTestPairedNpResult:
    """Paired t-test on x - y; dict of statistic, pvalue, df, mean."""

def p_adjust_np(pvalues: NDArray[np.float64], method: str = ...) -> NDArray[np.float64]:
    """P-values adjusted for multiple testing: 'bonferroni', 'holm' or 'bh'."""

def proportion_ztest_np(count: float, nobs: float, value: float = ..., alternative: str = ...) -> ProportionZtestNpResult:
    """One-sample z-test of a proportion; dict of statistic, pvalue, proportion."""

def two_proportions_ztest_np(count1: float, nobs1: float, count2: float, nobs2: float, alternative: str = ...) -> TwoProportionsZtestNpResult:
    """Two-sample z-test of proportions, pooled; dict of statistic, pvalue, proportion1, proportion2, diff."""

def corr_ci_np(x: NDArray[np.float64], y: NDArray[np.float64], method: str = ..., confidence: float = ...) -> CorrCiNpResult:
    """Fisher-z confidence interval of a Pearson or Spearman correlation."""

def var_ci_np(x: NDArray[np.float64], confidence: float = ...) -> VarCiNpResult:
    """Chi-square confidence interval for the variance and the standard deviation."""

def odds_ratio_np(table: NDArray[np.float64], confidence: float = ...) -> OddsRatioNpResult:
    """Odds ratio of a 2x2 table with its log-scale confidence interval."""

def rank_biserial_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> RankBiserialNpResult:
    """Rank-biserial correlation and the Mann-Whitney U of x."""

def cliffs_delta_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> CliffsDeltaNpResult:
    """Cliff's delta with the dominance counts and a magnitude label."""

def anova_effect_sizes_np(groups: Sequence[NDArray[np.float64]]) -> AnovaEffectSizesNpResult:
    """Eta-squared and omega-squared of a one-way ANOVA with its sums of squares."""

def normality_summary_np(x: NDArray[np.float64]) -> NormalitySummaryNpResult:
    """Skewness, kurtosis, Jarque-Bera and Anderson-Darling statistics from one set of moments."""

def bootstrap_mean(x: NDArray[np.float64], n_resamples: int, random_state: int | None = ...) -> float:
    """Mean of n_resamples bootstrap means (seeded; None means seed 0)."""

def bootstrap_mean_ci(x: NDArray[np.float64], n_resamples: int, conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Percentile bootstrap interval of the mean as (estimate, lower, upper)."""

def bootstrap_ci(x: NDArray[np.float64], stat: str = ..., n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Percentile bootstrap interval of 'mean', 'median' or 'std' as (estimate, lower, upper)."""

def bootstrap_ci_with_draws(x: NDArray[np.float64], stat: str = ..., n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float, NDArray[np.float64]]:
    """bootstrap_ci plus the array of draws in generation order."""

def bootstrap_corr(x: NDArray[np.float64], y: NDArray[np.float64], n_resamples: int, conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Percentile interval of the correlation over resampled pairs (finite draws only)."""

def jackknife_mean(x: NDArray[np.float64]) -> tuple[float, float, float]:
    """Jackknife of the mean as (estimate, bias, standard_error)."""

def jackknife_mean_ci(x: NDArray[np.float64], conf: float = ...) -> tuple[float, float, float]:
    """Jackknife estimate of the mean with percentile bounds of the leave-one-out means."""

def bootstrap_se(x: NDArray[np.float64], stat: str = ..., n_resamples: int = ..., random_state: int | None = ...) -> float:
    """Bootstrap standard error of 'mean', 'median' or 'std' (sample std)."""

def bootstrap_var(x: NDArray[np.float64], stat: str = ..., n_resamples: int = ..., random_state: int | None = ...) -> float:
    """Square of bootstrap_se."""

def bootstrap_t_ci_mean(x: NDArray[np.float64], n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Studentized (bootstrap-t) interval of the mean as (mean, lower, upper)."""

def bootstrap_bca_ci(x: NDArray[np.float64], stat: str = ..., n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Bias-corrected and accelerated bootstrap interval as (estimate, lower, upper)."""

def bayesian_bootstrap_ci(x: NDArray[np.float64], stat: str = ..., n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Bayesian bootstrap (Dirichlet weights) interval as (estimate, lower, upper)."""

def moving_block_bootstrap_mean_ci(x: NDArray[np.float64], block_len: int, n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Moving-block bootstrap interval of a series mean as (mean, lower, upper)."""

def circular_block_bootstrap_mean_ci(x: NDArray[np.float64], block_len: int, n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Circular-block bootstrap interval of a series mean as (mean, lower, upper)."""

def stationary_bootstrap_mean_ci(x: NDArray[np.float64], block_len: int, n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Stationary (random block length) bootstrap interval of a series mean."""

def permutation_corr_test(x: NDArray[np.float64], y: NDArray[np.float64], n_permutations: int = ..., alternative: str = ..., random_state: int | None = ...) -> tuple[float, float]:
    """Permutation test of the correlation as (observed_corr, p_value)."""

def permutation_mean_diff_test(x: NDArray[np.float64], y: NDArray[np.float64], n_permutations: int = ..., alternative: str = ..., random_state: int | None = ...) -> tuple[float, float]:
    """Permutation test of the difference of means as (observed_diff, p_value)."""

def influence_mean(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """Influence values (n - 1) * (mean - leave-one-out mean)."""

def delete_d_jackknife_mean(x: NDArray[np.float64], d: int) -> tuple[float, float, float]:
    """Delete-a-block jackknife of the mean over blocks of d as (estimate, bias, standard_error)."""

def jackknife_after_bootstrap_se_mean(x: NDArray[np.float64], n_resamples: int = ..., random_state: int | None = ...) -> float:
    """Jackknife spread of the bootstrap standard error of the mean."""

def adf_test(x: NDArray[np.float64], regression: str = ..., max_lag: int | None = ...) -> tuple[float, float]:
    """Augmented Dickey-Fuller t statistic and MacKinnon p-value; regression 'c', 'ct' or 'n'."""

def kpss_test(x: NDArray[np.float64], regression: str = ..., max_lag: int | None = ...) -> tuple[float, float]:
    """KPSS level ('c') or trend ('ct') stationarity statistic and table p-value."""

def pp_test(x: NDArray[np.float64], regression: str = ...) -> tuple[float, float]:
    """Phillips-Perron Z_t statistic and p-value."""

def variance_ratio_test(x: NDArray[np.float64], lags: int = ...) -> tuple[float, float, float]:
    """Lo-MacKinlay variance ratio of lags-period sums: (ratio, z, p-value)."""

def zivot_andrews_test(x: NDArray[np.float64], max_lag: int | None = ...) -> tuple[float, int, float]:
    """Zivot-Andrews unit-root test with one break in intercept and trend: (statistic, break, p-value)."""

def trend_stationarity_test(x: NDArray[np.float64]) -> tuple[float, float, bool]:
    """KPSS trend-stationarity test: (statistic, p-value, p > 0.05)."""

def integration_order_test(x: NDArray[np.float64]) -> tuple[bool, bool, float, float]:
    """ADF of the level and the first difference: (is_i0, is_i1, t level, t difference)."""

def seasonal_diff_test(x: NDArray[np.float64], period: int = ...) -> tuple[float, float, bool]:
    """ADF of the period-differenced series: (statistic, p-value, p < 0.05)."""

def seasonal_unit_root_test(x: NDArray[np.float64], period: int = ...) -> list[tuple[int, float, float]]:
    """ADF at lags 1, period and twice the period: list of (lag, statistic, p-value)."""

def ljung_box(x: NDArray[np.float64], lags: int = ...) -> tuple[float, float]:
    """Ljung-Box portmanteau test over min(lags, n - 1) lags as (statistic, pvalue)."""

def durbin_watson(x: NDArray[np.float64]) -> float:
    """Durbin-Watson statistic of residuals."""

def bg_test(resid: NDArray[np.float64], max_lag: int = ..., exog: NDArray[np.float64] | None = ...) -> tuple[float, float]:
    """Breusch-Godfrey LM test for serial correlation up to max_lag as (statistic, pvalue)."""

def box_pierce(x: NDArray[np.float64], lags: int = ...) -> tuple[float, float]:
    """Box-Pierce portmanteau test over min(lags, n - 1) lags as (statistic, pvalue)."""

def runs_test(x: NDArray[np.float64]) -> tuple[int, float, float]:
    """Wald-Wolfowitz runs test about the median as (n_runs, z, pvalue)."""

def acf_zero_crossing(x: NDArray[np.float64], max_lag: int = ...) -> int | None:
    """First lag at which the autocorrelation falls to zero or below, or None."""

def acf(x: NDArray[np.float64], nlags: int = ...) -> NDArray[np.float64]:
    """Autocorrelation at lags 0 ... min(nlags, n - 1)."""

def pacf(x: NDArray[np.float64], nlags: int = ...) -> NDArray[np.float64]:
    """Partial autocorrelation by the Durbin-Levinson recursion."""

def pacf_yw(x: NDArray[np.float64], nlags: int = ...) -> NDArray[np.float64]:
    """Partial autocorrelation by Yule-Walker solves, one per lag."""

def acovf(x: NDArray[np.float64], nlags: int = ...) -> NDArray[np.float64]:
    """Autocovariance (divisor n) at lags 0 ... min(nlags, n - 1)."""

def acf_with_ci(x: NDArray[np.float64], nlags: int = ..., alpha: float = ...) -> tuple[NDArray[np.float64], NDArray[np.float64], NDArray[np.float64]]:
    """Autocorrelation with Bartlett bands as (acf, lower, upper)."""

def ccf(x: NDArray[np.float64], y: NDArray[np.float64], nlags: int = ...) -> NDArray[np.float64]:
    """Cross-correlation at lags -L ... L; positive lags take x ahead of y."""

def pacf_innovations(x: NDArray[np.float64], nlags: int = ...) -> NDArray[np.float64]:
    """Partial autocorrelation from the innovations recursion."""

def pacf_burg(x: NDArray[np.float64], nlags: int = ...) -> NDArray[np.float64]:
    """Partial autocorrelation by Burg's method."""

def rolling_autocorr(x: NDArray[np.float64], lag: int = ..., window: int = ...) -> NDArray[np.float64]:
    """Rolling autocorrelation over a sliding window.

Each window is centred on its own mean; the lagged products over the sum of squares."""

def rolling_correlation(x: NDArray[np.float64], y: NDArray[np.float64], window: int = ...) -> NDArray[np.float64]:
    """Rolling correlation between two series

Each window evaluated from its own values (not clamped)."""

def rolling_autocorr_multi(x: NDArray[np.float64], lags: Sequence[int], window: int = ...) -> NDArray[np.float64]:
    """Rolling autocorrelation at multiple lags

One column per lag, in the order given."""

def rolling_min(x: NDArray[np.float64], window: int = ...) -> NDArray[np.float64]:
    """Rolling minimum using monotonic deque (O(1) amortized)

Python signature:
    rolling_min(x, window=20)"""

def rolling_max(x: NDArray[np.float64], window: int = ...) -> NDArray[np.float64]:
    """Rolling maximum using monotonic deque (O(1) amortized)

Python signature:
    rolling_max(x, window=20)"""

def rolling_range(x: NDArray[np.float64], window: int = ...) -> NDArray[np.float64]:
    """Rolling range (max - min) using two monotonic deques

Python signature:
    rolling_range(x, window=20)"""

def rolling_cv(x: NDArray[np.float64], window: int = ...) -> NDArray[np.float64]:
    """Rolling coefficient of variation (std / mean) using Welford

Python signature:
    rolling_cv(x, window=20)"""

def rolling_count_above(x: NDArray[np.float64], threshold: float = ..., window: int = ...) -> NDArray[np.float64]:
    """Rolling count of values above threshold (O(1) updates)

Python signature:
    rolling_count_above(x, threshold=0.0, window=20)"""

def rolling_pct_above(x: NDArray[np.float64], threshold: float = ..., window: int = ...) -> NDArray[np.float64]:
    """Rolling percent above threshold (O(1) updates)

Python signature:
    rolling_pct_above(x, threshold=0.0, window=20)"""

def periodogram(x: NDArray[np.float64]) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Raw one-sided periodogram as (freqs, power)."""

def welch_psd(x: NDArray[np.float64], nperseg: int = ..., noverlap: int | None = ...) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Welch power spectral density with a Hann window as (freqs, psd)."""

def cumulative_periodogram(x: NDArray[np.float64]) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Normalised cumulative periodogram as (freqs, cumulative_power)."""

def dominant_frequency(x: NDArray[np.float64]) -> float:
    """Frequency of the largest non-zero periodogram bin."""

def spectral_entropy(x: NDArray[np.float64]) -> float:
    """Shannon entropy (nats) of the normalised periodogram."""

def bartlett_psd(x: NDArray[np.float64], nperseg: int = ...) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Bartlett power spectral density (non-overlapping Hann segments) as (freqs, psd)."""

def spectral_peaks(x: NDArray[np.float64], n_peaks: int = ..., min_height: float = ...) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """The largest local maxima of the periodogram as (freqs, powers)."""

def spectral_flatness(x: NDArray[np.float64]) -> float:
    """Geometric over arithmetic mean of the periodogram bins above 1e-10."""

def band_power(x: NDArray[np.float64], freq_low: float = ..., freq_high: float = ...) -> float:
    """Summed periodogram power over freq_low <= f <= freq_high."""

def spectral_centroid(x: NDArray[np.float64]) -> float:
    """Power-weighted mean frequency."""

def spectral_rolloff(x: NDArray[np.float64], percentile: float = ...) -> float:
    """Lowest frequency below which the given share of the power lies."""

def norm_pdf(x: NDArray[np.float64], mu: float = ..., sigma: float = ...) -> NDArray[np.float64]:
    """Normal PDF: 1D x -> 1D pdf(x)"""

def norm_logpdf(x: NDArray[np.float64], mu: float = ..., sigma: float = ...) -> NDArray[np.float64]:
    """Normal log-PDF: 1D x -> 1D logpdf(x)"""

def norm_cdf(x: NDArray[np.float64], mu: float = ..., sigma: float = ...) -> NDArray[np.float64]:
    """Normal CDF: 1D x -> 1D cdf(x)"""

def norm_sf(x: NDArray[np.float64], mu: float = ..., sigma: float = ...) -> NDArray[np.float64]:
    """Normal SF (survival function): 1D x -> 1D sf(x)"""

def norm_logsf(x: NDArray[np.float64], mu: float = ..., sigma: float = ...) -> NDArray[np.float64]:
    """Normal log-SF: 1D x -> 1D log(sf(x))"""

def norm_cumhazard(x: NDArray[np.float64], mu: float = ..., sigma: float = ...) -> NDArray[np.float64]:
    """Normal cumulative hazard: 1D x -> 1D H(x) = -ln(sf(x))"""

def norm_ppf(q: NDArray[np.float64], mu: float = ..., sigma: float = ...) -> NDArray[np.float64]:
    """Normal PPF (inverse CDF): 1D q -> 1D ppf(q)"""

def exp_pdf(x: NDArray[np.float64], lam: float = ...) -> NDArray[np.float64]:
    """Exponential PDF: pdf(x) = lam*exp(-lam*x) for x>=0, else 0"""

def exp_logpdf(x: NDArray[np.float64], lam: float = ...) -> NDArray[np.float64]:
    """Exponential log-PDF: logpdf(x) = log(lam) - lam*x for x>=0, else -inf"""

def exp_cdf(x: NDArray[np.float64], lam: float = ...) -> NDArray[np.float64]:
    """Exponential CDF: cdf(x) = 1 - exp(-lam*x) for x>=0, else 0"""

def exp_sf(x: NDArray[np.float64], lam: float = ...) -> NDArray[np.float64]:
    """Exponential SF (survival function): sf(x) = exp(-lam*x) for x>=0, else 1"""

def exp_logsf(x: NDArray[np.float64], lam: float = ...) -> NDArray[np.float64]:
    """Exponential log-SF: log(sf(x)) = -lam*x for x>=0, else 0"""

def exp_cumhazard(x: NDArray[np.float64], lam: float = ...) -> NDArray[np.float64]:
    """Exponential cumulative hazard: H(x) = lam*x for x>=0, else 0"""

def exp_ppf(q: NDArray[np.float64], lam: float = ...) -> NDArray[np.float64]:
    """Exponential PPF (inverse CDF): ppf(q) = -log(1-q)/lam"""

def unif_pdf(x: NDArray[np.float64], a: float = ..., b: float = ...) -> NDArray[np.float64]:
    """Uniform PDF: 1D x -> 1D pdf(x) = 1/(b-a) on [a, b], else 0"""

def unif_logpdf(x: NDArray[np.float64], a: float = ..., b: float = ...) -> NDArray[np.float64]:
    """Uniform log-PDF: 1D x -> 1D logpdf(x)"""

def unif_cdf(x: NDArray[np.float64], a: float = ..., b: float = ...) -> NDArray[np.float64]:
    """Uniform CDF: 1D x -> 1D cdf(x)"""

def unif_sf(x: NDArray[np.float64], a: float = ..., b: float = ...) -> NDArray[np.float64]:
    """Uniform SF (survival function): 1D x -> 1D sf(x)"""

def unif_logsf(x: NDArray[np.float64], a: float = ..., b: float = ...) -> NDArray[np.float64]:
    """Uniform log-SF: 1D x -> 1D log(sf(x))"""

def unif_cumhazard(x: NDArray[np.float64], a: float, b: float) -> NDArray[np.float64]:
    """Uniform cumulative hazard: 1D x -> 1D H(x) = -ln(sf(x)); +inf from b on"""

def unif_ppf(q: NDArray[np.float64], a: float = ..., b: float = ...) -> NDArray[np.float64]:
    """Uniform PPF (inverse CDF): ppf(q) = a + q*(b-a)"""

def pad_nan_np(n: int) -> NDArray[np.float64]:
    """Array of n NaN values."""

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
    """Robust statistics estimator with configurable policies - OPTIMIZED

    Location: 'median', 'trimmed_mean' (cutting `trim` from each end) or 'huber' (tuning constant `c`,
    at most `max_iter` steps, stopping when a step is below `tol` times the scale).
    Scale: 'mad' (normal-consistent when `mad_consistent`), 'iqr' or 'qn'.

    The configuration is parsed once at construction and stored as enums: fit() and score() do no
    string operations.

    Parameters
    ----------
    location : {"median", "trimmed_mean", "huber"}, default "median"
        The location estimator: the median; the mean after cutting `trim` of the sorted values
        from each end; or the Huber M-estimate started at the median.
    scale : {"mad", "iqr", "qn"}, default "mad"
        The scale estimator: the median absolute deviation (normal-consistent when
        `mad_consistent`); the inter-quartile range q3 - q1, unscaled; or the Qn-type scale of
        ``qn_scale_np``. With ``location="huber"`` it is also the fixed scale of the iteration.
    c : float, default 1.345
        The Huber tuning constant, in units of the scale, > 0 (used only by ``location="huber"``).
    trim : float, default 0.1
        The proportion cut from each end by ``location="trimmed_mean"``, 0 <= trim < 0.5; an
        invalid value gives a NaN location instead of an error.
    max_iter : int, default 50
        The largest number of Huber updates, >= 0; 0 returns the median.
    tol : float, default 1e-6
        The Huber iteration stops after the update whose step is below ``tol * scale``; >= 0
        (0 iterates until the step is exactly zero or `max_iter` is reached).
    mad_consistent : bool, default True
        Multiply the MAD by 1.482602218505602 (= 1 / Phi^-1(3/4)) so that it estimates the
        standard deviation of normal data; False keeps the raw MAD.

    Raises
    ------
    ValueError
        "Invalid location: {location}. Must be 'median', 'trimmed_mean', or 'huber'" or "Invalid
        scale: {scale}. Must be 'mad', 'iqr', or 'qn'", with the given text in place of the
        braces; the location is checked first. The texts are compared exactly (case matters).
        Then, with ``location="huber"`` only: "c must be positive" when `c` is zero, negative or
        NaN, and "tol must be >= 0" when `tol` is negative or NaN.
        Raised by the constructor.
    TypeError
        If an option has the wrong type (`location`, `scale` str; `c`, `trim`, `tol` real
        numbers; `max_iter` int; `mad_consistent` bool).
    OverflowError
        If `max_iter` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    robust_fit, robust_score : The same computations as free functions.

    Notes
    -----
    Instances are immutable and expose no attributes; ``repr`` shows the configuration, with `c`
    and `trim` to three decimals. Nothing is cached between calls: ``fit`` and ``score`` recompute
    everything from their argument.

    Estimators (NaN guard: any NaN in `x` gives NaN for the median-based estimates; infinities
    are ordinary values):

    - "median": the middle value, or the mean of the two middle values.
    - "trimmed_mean": as ``trimmed_mean_np(x, trim)``, but an invalid `trim` gives NaN.
    - "huber": mu starts at the median and the scale s is the chosen `scale` estimate, fixed for
      all iterations. With :math:`u_i = (x_i - \\mu) / s`, :math:`\\psi_i = u_i` and weight 1 where
      :math:`|u_i| \\le c`, else :math:`\\psi_i = c \\operatorname{sign}(u_i)` and weight
      :math:`c / |u_i|`; :math:`\\mu \\mathrel{+}= s \\sum \\psi_i / \\sum w_i`. It stops after the
      update whose step is below ``tol * s``, after `max_iter` updates, or without updating when
      the weight sum is 0; when s is not a positive finite number the median is returned. This
      differs from ``huber_location_np``, which always uses 1.4826 * MAD, a fixed tolerance 1e-6
      and 30 iterations by default.
    - "mad": median(|x - median(x)|), times 1.482602218505602 when `mad_consistent`
      (``scipy.stats.median_abs_deviation(x, scale="normal")``).
    - "iqr": q3 - q1 by the linear quantile rule, NaN below two values, not divided by 1.349.
    - "qn": the order statistic of rank floor(P / 4) of the P = n(n-1)/2 absolute pairwise
      differences times 2.2219 (|x0 - x1| * 0.8224 for n = 2); not the Rousseeuw-Croux rank.

    The order statistics use selection on copies of `x` (O(n) expected; the IQR sorts, O(n log n));
    "qn" costs O(n log n); "huber" adds O(n) per iteration. Results are bit-identical from run to
    run.

    Examples
    --------
    >>> r = ts.RobustStats()
    >>> r
    RobustStats(location='median', scale='mad', c=1.345, trim=0.100, mad_consistent=true)
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
    >>> r.fit(x)
    (3.0, 1.482602218505602)
    >>> ts.RobustStats(location="huber", scale="qn").fit(x)[1]
    2.2219
    """
    def __new__(cls, location: str = ..., scale: str = ..., c: float = ..., trim: float = ..., max_iter: int = ..., tol: float = ..., mad_consistent: bool = ...) -> RobustStats: ...
    def fit(self, x: NDArray[np.float64]) -> tuple[float, float]:
        """Fit robust location and scale - OPTIMIZED

        Zero string operations - uses pre-built enum config.

        Parameters
        ----------
        x : ndarray of float64, 1-D
            The data, C- or F-contiguous.

        Returns
        -------
        location : float
            The location estimate of the configured policy; NaN for an empty `x` or one holding a NaN.
        scale : float
            The scale estimate of the configured policy; NaN for an empty `x` or one holding a NaN.

        Raises
        ------
        TypeError
            If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
            'ndarray[float64, 1-D]'") or is not contiguous ("The given array is not contiguous").

        See Also
        --------
        RobustStats.score : Robust z-scores from these estimates.
        robust_fit : The same estimates from option texts at each call.

        Notes
        -----
        Identical to ``robust_fit(x, ...)`` with the constructor's options. Median and MAD come from
        selection on copies of `x` (O(n) expected time); "iqr" sorts (O(n log n)); "qn" costs
        O(n log n); "huber" adds O(n) per iteration. NaN guard: any NaN gives NaN; infinities are
        ordinary values.

        Examples
        --------
        >>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
        >>> ts.RobustStats().fit(x)
        (3.0, 1.482602218505602)
        >>> ts.RobustStats(mad_consistent=False).fit(x)
        (3.0, 1.0)
        >>> ts.RobustStats().fit(np.array([]))
        (nan, nan)
        """
    def score(self, x: NDArray[np.float64]) -> NDArray[np.float64]:
        """Compute robust z-scores - OPTIMIZED

        Zero string operations - uses pre-built enum config.

        Parameters
        ----------
        x : ndarray of float64, 1-D
            The data, C- or F-contiguous.

        Returns
        -------
        ndarray of float64, 1-D
            (x - location) / scale, element by element, with the estimates of ``fit``. All NaN when the
            scale is zero, NaN or infinite (for example a constant `x`). An empty `x` gives a
            one-element array ``[nan]``, not an empty array.

        Raises
        ------
        TypeError
            If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
            'ndarray[float64, 1-D]'") or is not contiguous ("The given array is not contiguous").

        See Also
        --------
        RobustStats.fit : The location and scale used.
        robust_score : The same scores from option texts at each call.

        Notes
        -----
        Identical to ``robust_score(x, ...)`` with the constructor's options. The estimates cost as in
        ``fit``; writing the scores is one more O(n) pass. NaN guard: any NaN gives all NaN.

        Examples
        --------
        >>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
        >>> np.round(ts.RobustStats().score(x), 4)
        array([-1.349 , -0.6745,  0.    ,  0.6745, 65.4255])
        >>> ts.RobustStats().score(np.array([]))
        array([nan])
        """

def mean_np(a: NDArray[np.float64]) -> float:
    """Arithmetic mean; NaN propagates.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        The sum of the elements divided by their number; NaN for an empty array.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    mean_skipna_np : The mean of the values that are not NaN.
    mean_axis_np : Means of the columns or rows of a 2-D array.
    numpy.mean : The NumPy counterpart.

    Notes
    -----
    NaN policy: propagate. No element is tested, so a NaN anywhere gives NaN; infinities take part
    in the sum (``inf`` and ``-inf`` together give NaN).

    The sum is one accumulator adding the elements in index order, so the result is bit-identical
    from run to run and may differ in the last bits from ``numpy.mean``, which sums pairwise.
    One pass, O(n) time, no allocation.

    Examples
    --------
    >>> ts.mean_np(np.array([2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0]))
    5.0
    >>> ts.mean_np(np.array([1.0, np.nan, 3.0]))
    nan
    """

def mean_skipna_np(a: NDArray[np.float64]) -> float:
    """Mean of the values that are not NaN.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        The mean of the non-NaN elements; NaN when there is none (or `a` is empty).

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    mean_nan_np : The same computation under another name.
    mean_np : The mean with NaN propagating.
    numpy.nanmean : The NumPy counterpart.

    Notes
    -----
    NaN policy: skip. An element is dropped when it is NaN; positive and negative infinity are kept,
    so an infinity gives an infinite (or NaN) mean, unlike the finite-only filters of the quantile
    functions. ``mean_skipna_np`` and ``mean_nan_np`` give identical results.

    The remaining elements are summed by one accumulator in index order (bit-identical results).
    One pass, O(n) time, no allocation.

    Examples
    --------
    >>> ts.mean_skipna_np(np.array([1.0, np.nan, 3.0]))
    2.0
    >>> ts.mean_skipna_np(np.array([np.inf, 1.0]))
    inf
    >>> ts.mean_skipna_np(np.array([np.nan, np.nan]))
    nan
    """

def mean_nan_np(a: NDArray[np.float64]) -> float:
    """Mean of the values that are not NaN.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        The mean of the non-NaN elements; NaN when there is none (or `a` is empty).

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    mean_skipna_np : The same computation under another name.
    mean_np : The mean with NaN propagating.
    numpy.nanmean : The NumPy counterpart.

    Notes
    -----
    NaN policy: skip. An element is dropped when it is NaN; positive and negative infinity are kept.
    ``mean_nan_np`` and ``mean_skipna_np`` give identical results; like ``numpy.nanmean`` but
    returning NaN without a warning when nothing is left.

    The remaining elements are summed by one accumulator in index order (bit-identical results).
    One pass, O(n) time, no allocation.

    Examples
    --------
    >>> ts.mean_nan_np(np.array([1.0, np.nan, 3.0]))
    2.0
    >>> ts.mean_nan_np(np.array([], dtype=np.float64))
    nan
    """

def var_np(a: NDArray[np.float64]) -> float:
    """Sample variance (ddof=1); NaN propagates.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        The sum of squared deviations from the mean divided by n - 1; NaN when n < 2.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    var_skipna_np : The sample variance of the values that are not NaN.
    std_np : Its square root.
    numpy.var : The NumPy counterpart.

    Notes
    -----
    The divisor is n - 1 (``ddof=1``, as ``pandas.Series.var`` and ``statistics.variance``), not the
    n of ``numpy.var``'s default.

    NaN policy: propagate; a NaN or an infinity anywhere gives NaN.

    Two passes: the mean first (one accumulator in index order), then the sum of the squared
    deviations, each term computed as (x - mean) * (x - mean). O(n) time, no allocation;
    bit-identical results from run to run.

    Scale: where the sum of squared deviations overflows or falls below 2**-900 (data beyond about
    1e154 or below about 1e-150), the two passes run again over the data multiplied by the power of
    two that brings the largest value into [1, 2), and the result is scaled back; the variance is
    then inf or 0.0 only where it cannot be represented (NumPy gives inf or 0.0 from about 1e154 and
    1e-162), and subnormal variances keep their last units. Other data keep the result above bit
    for bit.

    Examples
    --------
    >>> ts.var_np(np.array([1.0, 2.0, 3.0, 4.0]))
    1.6666666666666667
    >>> ts.var_np(np.array([1.0]))
    nan
    """

def var_skipna_np(a: NDArray[np.float64]) -> float:
    """Sample variance (ddof=1) of the values that are not NaN.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        The sample variance (divisor n - 1) of the non-NaN elements; NaN when fewer than two remain.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    var_nan_np : The same computation under another name.
    var_np : The variance with NaN propagating.
    numpy.nanvar : The NumPy counterpart.

    Notes
    -----
    The divisor is n - 1 (``ddof=1``), n being the number of non-NaN elements; ``numpy.nanvar``
    defaults to ``ddof=0``.

    NaN policy: skip. NaN elements are dropped; infinities are kept (and make the result NaN).
    ``var_skipna_np`` and ``var_nan_np`` give identical results.

    The non-NaN elements are copied in order into a scratch buffer; then two passes (mean, then
    squared deviations), each one accumulator in index order. O(n) time and O(n) scratch memory.

    Examples
    --------
    >>> ts.var_skipna_np(np.array([1.0, np.nan, 2.0, 3.0, 4.0]))
    1.6666666666666667
    >>> ts.var_skipna_np(np.array([1.0, np.nan]))
    nan
    """

def var_nan_np(a: NDArray[np.float64]) -> float:
    """Sample variance (ddof=1) of the values that are not NaN.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        The sample variance (divisor n - 1) of the non-NaN elements; NaN when fewer than two remain.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    var_skipna_np : The same computation under another name.
    var_np : The variance with NaN propagating.
    numpy.nanvar : The NumPy counterpart.

    Notes
    -----
    The divisor is n - 1 (``ddof=1``), n being the number of non-NaN elements; this equals
    ``numpy.nanvar(a, ddof=1)``, not ``numpy.nanvar``'s default ``ddof=0``.

    NaN policy: skip. NaN elements are dropped; infinities are kept (and make the result NaN).
    ``var_nan_np`` and ``var_skipna_np`` give identical results.

    The non-NaN elements are copied in order into a scratch buffer; then two passes (mean, then
    squared deviations), each one accumulator in index order. O(n) time and O(n) scratch memory.

    Examples
    --------
    >>> ts.var_nan_np(np.array([1.0, np.nan, 2.0, 3.0, 4.0]))
    1.6666666666666667
    """

def std_np(a: NDArray[np.float64]) -> float:
    """Sample standard deviation (ddof=1); NaN propagates.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        The square root of the sample variance (divisor n - 1); NaN when n < 2.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    var_np : The sample variance.
    std_skipna_np : The standard deviation of the values that are not NaN.
    numpy.std : The NumPy counterpart.

    Notes
    -----
    The divisor is n - 1 (``ddof=1``, as ``pandas.Series.std``), not the n of ``numpy.std``'s
    default.

    NaN policy: propagate; a NaN or an infinity anywhere gives NaN.

    Two passes (mean, then squared deviations), each one accumulator in index order, then a square
    root. O(n) time, no allocation; bit-identical results from run to run.

    Scale: where the sum of squared deviations overflows or falls below 2**-900 (data beyond about
    1e154 or below about 1e-150), the two passes run again over the data multiplied by the power of
    two that brings the largest value into [1, 2), and the root is scaled back, so the standard
    deviation of data anywhere from 1e-300 to 1e300 keeps its digits (NumPy gives inf or 0.0 there).
    Other data keep the result above bit for bit.

    Examples
    --------
    >>> round(ts.std_np(np.array([1.0, 2.0, 3.0, 4.0])), 6)
    1.290994
    >>> ts.std_np(np.array([3.0]))
    nan
    """

def std_skipna_np(a: NDArray[np.float64]) -> float:
    """Sample standard deviation (ddof=1) ignoring NaN.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        The sample standard deviation (divisor n - 1) of the non-NaN elements; NaN when fewer than
        two remain.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    std_nan_np : The same computation under another name.
    std_np : The standard deviation with NaN propagating.
    numpy.nanstd : The NumPy counterpart.

    Notes
    -----
    The divisor is n - 1 (``ddof=1``), n being the number of non-NaN elements; ``numpy.nanstd``
    defaults to ``ddof=0``.

    NaN policy: skip. NaN elements are dropped; infinities are kept (and make the result NaN).
    ``std_skipna_np`` and ``std_nan_np`` give identical results.

    The non-NaN elements are copied in order into a scratch buffer; two passes (mean, then squared
    deviations), each one accumulator in index order. O(n) time and O(n) scratch memory.

    Examples
    --------
    >>> round(ts.std_skipna_np(np.array([1.0, np.nan, 2.0, 3.0, 4.0])), 6)
    1.290994
    """

def std_nan_np(a: NDArray[np.float64]) -> float:
    """Sample standard deviation (ddof=1) ignoring NaN.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        The sample standard deviation (divisor n - 1) of the non-NaN elements; NaN when fewer than
        two remain.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    std_skipna_np : The same computation under another name.
    std_np : The standard deviation with NaN propagating.
    numpy.nanstd : The NumPy counterpart.

    Notes
    -----
    The divisor is n - 1 (``ddof=1``), n being the number of non-NaN elements; this equals
    ``numpy.nanstd(a, ddof=1)``.

    NaN policy: skip. NaN elements are dropped; infinities are kept (and make the result NaN).
    ``std_nan_np`` and ``std_skipna_np`` give identical results.

    The non-NaN elements are copied in order into a scratch buffer; two passes (mean, then squared
    deviations), each one accumulator in index order. O(n) time and O(n) scratch memory.

    Examples
    --------
    >>> round(ts.std_nan_np(np.array([1.0, np.nan, 2.0, 3.0, 4.0])), 6)
    1.290994
    """

def zscore_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """Z-scores (ddof=1); all NaN when the spread is zero or undefined.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    ndarray of float64, 1-D
        ``(a - mean) / sd`` element by element, the same length as `a`, with sd the sample standard
        deviation (divisor n - 1). Every entry is NaN when sd is zero, NaN or infinite (a constant
        array, a single element, or any NaN or infinity in `a`). An empty `a` gives an empty array.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    zscore_skipna_np : Z-scores over the values that are not NaN.
    robust_score : Z-scores from a robust location and scale.
    scipy.stats.zscore : The SciPy counterpart.

    Notes
    -----
    The spread uses ``ddof=1``; ``scipy.stats.zscore`` defaults to ``ddof=0``, so its scores are
    larger by a factor :math:`\\sqrt{n / (n - 1)}`.

    NaN policy: propagate; one NaN makes every score NaN.

    The mean and the two-pass variance are computed as in ``mean_np`` and ``var_np`` (one
    accumulator in index order), then one pass writes the scores. O(n) time; only the result is
    allocated.

    Examples
    --------
    >>> ts.zscore_np(np.array([1.0, 2.0, 3.0]))
    array([-1.,  0.,  1.])
    >>> ts.zscore_np(np.array([5.0, 5.0, 5.0]))
    array([nan, nan, nan])
    """

def zscore_skipna_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """Z-scores over the values that are not NaN.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    ndarray of float64, 1-D
        The same length as `a`: NaN where `a` is NaN, else ``(a - mean) / sd`` with the mean and the
        sample standard deviation (divisor n - 1) of the non-NaN elements. Every entry is NaN when
        that variance is zero or NaN (fewer than two non-NaN elements, a constant array, or an
        infinity in `a`). An empty `a` gives an empty array.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    zscore_np : Z-scores with NaN propagating.
    mean_skipna_np, std_skipna_np : The location and spread used here.
    scipy.stats.zscore : The SciPy counterpart.

    Notes
    -----
    The spread uses ``ddof=1``; ``scipy.stats.zscore(a, nan_policy="omit")`` defaults to ``ddof=0``.

    NaN policy: skip. NaN elements are left out of the mean and the variance and keep NaN as their
    score; infinities are kept.

    One pass for the mean, a scratch copy of the non-NaN elements for the two-pass variance, one
    pass for the scores: O(n) time and O(n) scratch memory.

    Examples
    --------
    >>> np.round(ts.zscore_skipna_np(np.array([1.0, np.nan, 3.0])), 4)
    array([-0.7071,     nan,  0.7071])
    """

def skew_np(a: NDArray[np.float64]) -> float:
    """Biased Fisher-Pearson skewness g1.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        g1 = m3 / m2**1.5 with the population central moments m_k = sum((x - mean)**k) / n; NaN when
        n <= 2 or m2 <= 0 (a constant array).

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    kurtosis_np : The biased excess kurtosis g2.
    scipy.stats.skew : The SciPy counterpart.

    Notes
    -----
    The biased estimator, as ``scipy.stats.skew`` with its default ``bias=True``; ``pandas``'
    ``Series.skew`` gives the adjusted G1 instead. Unlike SciPy, n <= 2 gives NaN.

    NaN policy: propagate; a NaN anywhere gives NaN.

    Two passes: the mean (one accumulator in index order), then the sums of d**2 and d**3 with
    d = x - mean, each one accumulator; m2**1.5 is computed with ``pow``. O(n), no allocation.

    Scale: where the sum of d**2 lies outside [2**-600, 2**600] (cubes that may overflow or turn
    subnormal, data beyond about 1e90 or below about 1e-90), the sums are taken again over the data
    multiplied by the power of two that brings the largest value into [1, 2); g1 does not depend on
    that scale, so data anywhere from 1e-300 to 1e300 give the g1 of data in range. Other data keep
    the result above bit for bit.

    References
    ----------
    .. [1] Joanes, D. N. and Gill, C. A., "Comparing measures of sample skewness and kurtosis", Journal
       of the Royal Statistical Society D 47(1), 183-189, 1998.

    Examples
    --------
    >>> ts.skew_np(np.array([2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0]))
    0.65625
    >>> ts.skew_np(np.array([1.0, 2.0]))
    nan
    """

def kurtosis_np(a: NDArray[np.float64]) -> float:
    """Biased excess kurtosis g2.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        g2 = m4 / m2**2 - 3 with the population central moments m_k = sum((x - mean)**k) / n; about
        0 for normal data. NaN when n <= 3 or m2 <= 0 (a constant array).

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    skew_np : The biased skewness g1.
    scipy.stats.kurtosis : The SciPy counterpart.

    Notes
    -----
    This is the excess kurtosis (3 subtracted) with the biased moments, as ``scipy.stats.kurtosis``
    with its defaults ``fisher=True, bias=True``; ``pandas``' ``Series.kurt`` gives the adjusted G2
    instead. Unlike SciPy, n <= 3 gives NaN.

    NaN policy: propagate; a NaN anywhere gives NaN.

    Two passes: the mean (one accumulator in index order), then the sums of d**2 and (d**2)**2 with
    d = x - mean, each one accumulator. O(n), no allocation.

    Scale: where the sum of d**2 lies outside [2**-450, 2**450] (fourth powers that may overflow or
    turn subnormal, data beyond about 1e67 or below about 1e-67), the sums are taken again over the
    data multiplied by the power of two that brings the largest value into [1, 2); g2 does not
    depend on that scale, so data anywhere from 1e-300 to 1e300 give the g2 of data in range. Other
    data keep the result above bit for bit.

    References
    ----------
    .. [1] Joanes, D. N. and Gill, C. A., "Comparing measures of sample skewness and kurtosis", Journal
       of the Royal Statistical Society D 47(1), 183-189, 1998.

    Examples
    --------
    >>> ts.kurtosis_np(np.array([2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0]))
    -0.21875
    >>> ts.kurtosis_np(np.array([1.0, 2.0, 3.0]))
    nan
    """

def percentile_np(a: NDArray[np.float64], q: float) -> float:
    """Percentile q (0 to 100) by linear interpolation between order statistics; NaN if any NaN.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    q : float
        The percentile, 0 <= q <= 100 (an ``int`` is accepted).

    Returns
    -------
    float
        The linear-interpolation percentile of the sorted values; NaN when `a` is empty or holds a
        NaN; the value itself when `a` has one element.

    Raises
    ------
    ValueError
        "q must be in the range [0, 100] (numpy.percentile semantics)" when `q` is outside
        [0, 100] or NaN; checked before the layout of `a`.
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or `q`
        is not a real number.

    See Also
    --------
    median_np : The 50th percentile.
    iqr_np : The quartiles and their distance.
    numpy.percentile : The NumPy counterpart.

    Notes
    -----
    The linear rule, NumPy's default ``method="linear"``: with the values sorted as v[0..n-1] and
    h = (q / 100) * (n - 1), lo = floor(h), hi = ceil(h), f = h - lo, the result is
    f * v[hi] + (1 - f) * v[lo].

    NaN guard: any NaN in `a` gives NaN (``numpy.percentile`` does the same); infinities are
    ordinary values. Values are ordered by the IEEE total order (-0.0 before +0.0).

    The two order statistics are found by selection on a copy, not by a full sort: O(n) expected
    time, O(n) scratch memory.

    References
    ----------
    .. [1] Hyndman, R. J. and Fan, Y., "Sample quantiles in statistical packages", American Statistician
       50(4), 361-365, 1996.

    Examples
    --------
    >>> ts.percentile_np(np.array([1.0, 2.0, 3.0, 4.0]), 25)
    1.75
    >>> ts.percentile_np(np.array([1.0, 2.0, 3.0, 4.0]), 50)
    2.5
    >>> ts.percentile_np(np.array([1.0, np.nan]), 25)
    nan
    """

def iqr_np(a: NDArray[np.float64]) -> tuple[float, float, float]:
    """Quartiles and inter-quartile range as (q1, q3, q3 - q1).

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    q1 : float
        The 25th percentile (linear rule).
    q3 : float
        The 75th percentile (linear rule).
    iqr : float
        ``q3 - q1``.

        All three are NaN when `a` is empty or holds a NaN; one element x gives (x, x, 0.0).

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    iqr_width_np : Only the range, 0.0 for one value.
    iqr_robust_np : Only the range, NaN below two values.
    percentile_np : Any percentile by the same rule.
    scipy.stats.iqr : The SciPy counterpart.

    Notes
    -----
    The quartiles follow the linear rule of ``numpy.percentile`` (h = q * (n - 1) on the sorted
    values), so ``iqr`` equals ``scipy.stats.iqr(a)`` with its defaults. No normal-consistency
    factor is applied.

    NaN guard: any NaN gives NaN; infinities are ordinary values.

    A copy is sorted (IEEE total order): O(n log n) time, O(n) scratch memory.

    Examples
    --------
    >>> ts.iqr_np(np.array([1.0, 2.0, 3.0, 4.0]))
    (1.75, 3.25, 1.5)
    >>> ts.iqr_np(np.array([7.0]))
    (7.0, 7.0, 0.0)
    """

def iqr_width_np(a: NDArray[np.float64]) -> float:
    """Inter-quartile range q3 - q1; 0.0 for a single value.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        ``q3 - q1`` with the quartiles by the linear rule; 0.0 for one element; NaN when `a` is
        empty or holds a NaN.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    iqr_np : The quartiles together with their distance.
    iqr_robust_np : The same range, but NaN for fewer than two values.
    iqr_skipna_np : The range of the finite values.
    scipy.stats.iqr : The SciPy counterpart.

    Notes
    -----
    Quartiles by the linear rule of ``numpy.percentile`` (h = q * (n - 1) on the sorted values);
    equals ``scipy.stats.iqr(a)`` with its defaults. Unscaled.

    NaN guard: any NaN gives NaN; infinities are ordinary values.

    A copy is sorted (IEEE total order): O(n log n) time, O(n) scratch memory.

    Examples
    --------
    >>> ts.iqr_width_np(np.array([1.0, 2.0, 3.0, 4.0]))
    1.5
    >>> ts.iqr_width_np(np.array([7.0]))
    0.0
    """

def mad_np(a: NDArray[np.float64]) -> float:
    """Median absolute deviation from the median, unscaled.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        ``median(|a - median(a)|)``; NaN when `a` is empty or holds a NaN.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    mad_std_np : The MAD scaled to estimate a normal standard deviation.
    mad_skipna_np : The MAD of the finite values.
    scipy.stats.median_abs_deviation : The SciPy counterpart.

    Notes
    -----
    No scale factor is applied: this equals ``scipy.stats.median_abs_deviation(a)`` with its
    default ``scale=1.0``, whereas ``statsmodels.robust.mad`` divides by 0.6745 by default.

    NaN guard: any NaN gives NaN; infinities are ordinary values.

    Two medians of copies (the data, then the absolute deviations): O(n log n) time, O(n) scratch
    memory.

    References
    ----------
    .. [1] Hampel, F. R., "The influence curve and its role in robust estimation", Journal of the
       American Statistical Association 69(346), 383-393, 1974.

    Examples
    --------
    >>> ts.mad_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]))
    1.0
    >>> ts.mad_np(np.array([1.0, np.inf, 2.0]))
    1.0
    """

def trimmed_mean_np(a: NDArray[np.float64], proportion_to_cut: float) -> float:
    """Mean after cutting proportion_to_cut of the sorted values from each end.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    proportion_to_cut : float
        The fraction cut from each end, 0 <= proportion_to_cut < 0.5.

    Returns
    -------
    float
        The mean of the sorted values v[g .. n-g-1] with g = floor(proportion_to_cut * n); NaN when
        `a` is empty or holds a NaN.

    Raises
    ------
    ValueError
        "proportion_to_cut must be in the range [0, 0.5)" when `proportion_to_cut` is negative,
        0.5 or more, or not finite; checked before the layout of `a`.
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `proportion_to_cut` is not a real number.

    See Also
    --------
    trimmed_mean_skipna_np : The trimmed mean of the finite values.
    trimmed_std_np : The standard deviation of the same kept values.
    winsorized_mean_np : Clip the tails instead of cutting them.
    scipy.stats.trim_mean : The SciPy counterpart.

    Notes
    -----
    The number cut from each end is rounded down, as in ``scipy.stats.trim_mean``.

    NaN guard: any NaN gives NaN; infinities are ordinary values (and are cut when they fall in the
    trimmed tails).

    A copy is sorted (IEEE total order) and the kept values are summed in ascending order by one
    accumulator, so even with ``proportion_to_cut=0`` the result may differ from ``mean_np`` in the
    last bits. O(n log n) time, O(n) scratch memory.

    References
    ----------
    .. [1] Tukey, J. W. and McLaughlin, D. H., "Less vulnerable confidence and significance procedures
       for location based on a single sample: trimming/Winsorization 1", Sankhya A 25(3), 331-352, 1963.
    .. [2] Wilcox, R. R., *Introduction to Robust Estimation and Hypothesis Testing*, 3rd ed., Academic
       Press, 2012.

    Examples
    --------
    >>> ts.trimmed_mean_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]), 0.2)
    3.0
    >>> ts.trimmed_mean_np(np.array([1.0, 2.0, 3.0]), 0.4)
    2.0
    """

def median_np(a: NDArray[np.float64]) -> float:
    """Median; NaN if any NaN.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        The middle sorted value for odd n, the mean of the two middle values for even n; NaN when
        `a` is empty or holds a NaN.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    median_skipna_np : The median of the finite values.
    percentile_np : Any percentile.
    numpy.median : The NumPy counterpart.

    Notes
    -----
    NaN guard: any NaN gives NaN, as ``numpy.median``; infinities are ordinary values. The two middle
    values of an even-length array are combined as (v[n/2 - 1] + v[n/2]) * 0.5.

    The middle order statistics are found on a copy (IEEE total order): O(n) to O(n log n) time,
    O(n) scratch memory.

    Examples
    --------
    >>> ts.median_np(np.array([3.0, 1.0, 2.0, 4.0]))
    2.5
    >>> ts.median_np(np.array([1.0, np.inf, 2.0]))
    2.0
    >>> ts.median_np(np.array([1.0, np.nan, 2.0]))
    nan
    """

def iqr_robust_np(a: NDArray[np.float64]) -> float:
    """Inter-quartile range q3 - q1; NaN below two values.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        ``q3 - q1`` with the quartiles by the linear rule; NaN when `a` has fewer than two elements
        or holds a NaN.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    iqr_width_np : The same range, but 0.0 for one value.
    iqr_skipna_np : The range of the finite values.

    Notes
    -----
    Despite the name no scale factor is applied (divide by 1.349 for a normal-consistent scale).
    The quartiles follow the linear rule of ``numpy.percentile``. The only difference from
    ``iqr_width_np`` is the result for a single value (NaN here, 0.0 there).

    NaN guard: any NaN gives NaN; infinities are ordinary values.

    A copy is sorted (IEEE total order): O(n log n) time, O(n) scratch memory.

    Examples
    --------
    >>> ts.iqr_robust_np(np.array([1.0, 2.0, 3.0, 4.0]))
    1.5
    >>> ts.iqr_robust_np(np.array([7.0]))
    nan
    """

def winsorized_mean_np(a: NDArray[np.float64], lower_percentile: float, upper_percentile: float) -> float:
    """Mean after clipping the values to the given percentiles (0 to 100).

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    lower_percentile : float
        Values below this percentile (0 to 100, linear rule) are raised to it.
    upper_percentile : float
        Values above this percentile (0 to 100, linear rule) are lowered to it; must be greater
        than `lower_percentile`.

    Returns
    -------
    float
        The mean of the clipped values (over all n); NaN when ``upper_percentile <=
        lower_percentile``, when `a` is empty, or when `a` holds a NaN.

    Raises
    ------
    ValueError
        "winsorize percentiles must not be NaN" when either percentile is NaN (after the layout
        of `a`).
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or a
        percentile is not a real number.

    See Also
    --------
    winsorize_np : The clipped values themselves.
    trimmed_mean_np : Cut the tails instead of clipping them.
    scipy.stats.mstats.winsorize : The SciPy counterpart.

    Notes
    -----
    The bounds are percentiles of the data by the linear rule of ``numpy.percentile``; they are not
    restricted to data values as in ``scipy.stats.mstats.winsorize``, which clips a count of values.
    Crossed or equal percentiles give NaN rather than an error; a negative percentile acts as 0 and
    one above 100 as 100.

    NaN guard: any NaN gives NaN; infinities are ordinary values.

    A copy is sorted (IEEE total order), clipped and summed in ascending order by one accumulator:
    O(n log n) time, O(n) scratch memory.

    References
    ----------
    .. [1] Tukey, J. W. and McLaughlin, D. H., "Less vulnerable confidence and significance procedures
       for location based on a single sample: trimming/Winsorization 1", Sankhya A 25(3), 331-352, 1963.
    .. [2] Wilcox, R. R., *Introduction to Robust Estimation and Hypothesis Testing*, 3rd ed., Academic
       Press, 2012.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
    >>> ts.winsorized_mean_np(x, 0, 75)
    2.8
    >>> ts.winsorized_mean_np(x, 25, 75)
    3.0
    >>> ts.winsorized_mean_np(x, 50, 50)
    nan
    """

def trimmed_std_np(a: NDArray[np.float64], proportion_to_cut: float) -> float:
    """Sample standard deviation (ddof=1) of the trimmed values.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    proportion_to_cut : float
        The fraction cut from each end of the sorted values, 0 <= proportion_to_cut < 0.5.

    Returns
    -------
    float
        The sample standard deviation (divisor m - 1) of the m kept sorted values v[g .. n-g-1],
        g = floor(proportion_to_cut * n). NaN when `a` is empty or holds a NaN, when fewer than two
        values are kept, or when `proportion_to_cut` is invalid.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `proportion_to_cut` is not a real number.

    See Also
    --------
    trimmed_mean_np : The mean of the same kept values.
    std_np : The sample standard deviation of all values.

    Notes
    -----
    This is the plain standard deviation of the values left after trimming, not a winsorized
    standard deviation (``scipy.stats.mstats.trimmed_std`` uses another construction). Unlike
    ``trimmed_mean_np``, an invalid `proportion_to_cut` (negative, 0.5 or more, not finite) gives
    NaN instead of raising.

    NaN guard: any NaN gives NaN; infinities are ordinary values.

    A copy is sorted (IEEE total order); two passes over the kept values (mean, then squared
    deviations), each one accumulator in ascending order. O(n log n) time, O(n) scratch memory.

    References
    ----------
    .. [1] Tukey, J. W. and McLaughlin, D. H., "Less vulnerable confidence and significance procedures
       for location based on a single sample: trimming/Winsorization 1", Sankhya A 25(3), 331-352, 1963.
    .. [2] Wilcox, R. R., *Introduction to Robust Estimation and Hypothesis Testing*, 3rd ed., Academic
       Press, 2012.

    Examples
    --------
    >>> ts.trimmed_std_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]), 0.2)
    1.0
    >>> ts.trimmed_std_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]), 0.5)
    nan
    """

def mad_std_np(a: NDArray[np.float64]) -> float:
    """MAD scaled to a standard deviation (x 1.482602218505602).

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        ``1.482602218505602 * median(|a - median(a)|)``, a consistent estimate of the standard
        deviation for normal data; NaN when `a` is empty or holds a NaN.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    mad_np : The unscaled MAD.
    qn_scale_np, biweight_midvariance_np : Other robust scales.
    scipy.stats.median_abs_deviation : The SciPy counterpart.

    Notes
    -----
    The factor is :math:`1 / \\Phi^{-1}(3/4) = 1.482602218505602`, as ``scipy.stats.median_abs_deviation(a,
    scale="normal")``. Note that ``huber_location_np`` uses the rounded factor 1.4826 for its own
    MAD scale.

    NaN guard: any NaN gives NaN; infinities are ordinary values.

    Two medians of copies: O(n log n) time, O(n) scratch memory.

    References
    ----------
    .. [1] Hampel, F. R., "The influence curve and its role in robust estimation", Journal of the
       American Statistical Association 69(346), 383-393, 1974.
    .. [2] Rousseeuw, P. J. and Croux, C., "Alternatives to the median absolute deviation", Journal of
       the American Statistical Association 88(424), 1273-1283, 1993.

    Examples
    --------
    >>> ts.mad_std_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]))
    1.482602218505602
    """

def biweight_midvariance_np(a: NDArray[np.float64], c: float | None = ...) -> float:
    """Biweight midvariance with tuning constant c (default 9.0).

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    c : float or None, default None
        The tuning constant in units of the MAD, > 0; ``None`` or omitted means 9.0.

    Returns
    -------
    float
        The biweight midvariance (a variance, not a standard deviation). NaN when `a` has fewer than
        two elements or holds a NaN, when the MAD is zero, NaN or infinite (a constant array), or
        when no element contributes.

    Raises
    ------
    ValueError
        "c must be positive" when `c` is zero, negative or NaN (after the layout of `a`).
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or `c`
        is neither a real number nor None.

    See Also
    --------
    qn_scale_np, mad_std_np : Other robust scales.

    Notes
    -----
    With M the median, D the unscaled MAD, :math:`d_i = x_i - M` and :math:`u_i = d_i / (c D)`,
    only elements with :math:`|u_i| < 1` contribute to the sums:

    .. math::

        n \\, \\frac{\\sum d_i^2 (1 - u_i^2)^4}{\\big(\\sum (1 - u_i^2)(1 - 5 u_i^2)\\big)^2}

    where n counts all elements, contributing or not (no reduction of the sample size).

    NaN guard: any NaN gives NaN; an infinity never contributes but counts in n.

    Two medians of copies, then one pass with two accumulators in index order: O(n log n) time,
    O(n) scratch memory.

    References
    ----------
    .. [1] Mosteller, F. and Tukey, J. W., *Data Analysis and Regression*, Addison-Wesley, 1977.
    .. [2] Beers, T. C.; Flynn, K. and Gebhardt, K., "Measures of location and scale for velocities in
       clusters of galaxies: a robust approach", Astronomical Journal 100, 32-46, 1990.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
    >>> round(ts.biweight_midvariance_np(x), 6)
    2.028912
    >>> round(ts.biweight_midvariance_np(x, c=6.0), 6)
    2.273551
    >>> ts.biweight_midvariance_np(np.ones(5))
    nan
    """

def qn_scale_np(a: NDArray[np.float64]) -> float:
    """Qn scale: first quartile of the pairwise absolute differences x 2.2219.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        For n >= 3, the order statistic of rank floor(P / 4) (0-based) of the P = n(n-1)/2 absolute
        pairwise differences |a[i] - a[j]|, i < j, times 2.2219. For n = 2, |a[0] - a[1]| * 0.8224.
        NaN when n < 2 or `a` holds a NaN; 0.0 for a constant array.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    mad_std_np, biweight_midvariance_np : Other robust scales.
    robust_fit : Location and scale with ``scale="qn"``.
    statsmodels.robust.scale.qn_scale : The statsmodels counterpart.

    Notes
    -----
    The rank differs from the Qn of Rousseeuw and Croux (and ``statsmodels.robust.scale.qn_scale``),
    which takes the k-th smallest difference with k = h(h-1)/2, h = n // 2 + 1, times 2.2191 and a
    small-sample correction factor; here the rank is the first quartile of all P differences, the
    factors are 2.2219 (n >= 3) and 0.8224 (n = 2), and no correction is applied. Both the rank and
    the missing correction move the result: over 50 standard normal samples it was below
    statsmodels' value by 4 to 55 % (23 % on average) at n = 10, by 4 to 8 % at n = 50 and by about
    0.5 % at n = 500.

    NaN guard: any NaN gives NaN; infinities are ordinary values.

    The order statistic is selected without listing the differences: the sorted values define an
    implicit matrix of differences with sorted rows and columns, searched by weighted-median trial
    values. O(n log n) time and O(n) memory.

    References
    ----------
    .. [1] Rousseeuw, P. J. and Croux, C., "Alternatives to the median absolute deviation", Journal of
       the American Statistical Association 88(424), 1273-1283, 1993.

    Examples
    --------
    >>> ts.qn_scale_np(np.array([1.0, 3.0]))
    1.6448
    >>> round(ts.qn_scale_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0])), 6)
    2.2219
    >>> ts.qn_scale_np(np.ones(4))
    0.0
    """

def huber_location_np(a: NDArray[np.float64], k: float | None = ..., max_iter: int | None = ...) -> float:
    """Huber M-estimate of location (default k=1.345, max_iter=30) with MAD scale.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    k : float or None, default None
        The Huber tuning constant, in units of the scale, > 0; ``None`` or omitted means 1.345.
    max_iter : int or None, default None
        The largest number of iterations, >= 0; ``None`` or omitted means 30. With 0 the result is
        the median.

    Returns
    -------
    float
        The Huber location estimate; NaN when `a` is empty or holds a NaN. When the MAD is zero,
        NaN or infinite (for example a constant array), the median is returned without iterating.

    Raises
    ------
    ValueError
        "k must be positive" when `k` is zero, negative or NaN (after the layout of `a`).
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), `k` is
        neither a real number nor None, or `max_iter` is not an int or None.
    OverflowError
        If `max_iter` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    robust_fit : Huber location with a choice of scale and stopping tolerance.
    median_np, trimmed_mean_np : Other robust locations.
    statsmodels.robust.scale.Huber : The statsmodels counterpart.

    Notes
    -----
    Starting from the median, the scale is fixed at s = 1.4826 * MAD (the rounded factor, unlike
    the 1.482602218505602 of ``mad_std_np``) and is not re-estimated, unlike the joint
    location-scale estimate of ``statsmodels.robust.scale.Huber``. Each iteration, with
    :math:`u_i = (x_i - \\mu) / s`, takes :math:`\\psi_i = u_i` and weight 1 where :math:`|u_i| \\le k`,
    else :math:`\\psi_i = k \\operatorname{sign}(u_i)` and weight :math:`k / |u_i|`, and moves
    :math:`\\mu` by :math:`s \\sum \\psi_i / \\sum w_i`; it stops after the step in which
    :math:`|\\text{step}| < 10^{-6} s`, or after `max_iter` steps.

    NaN guard: any NaN gives NaN; infinities are ordinary values (their psi is bounded by k).

    Two medians of copies, then O(n) per iteration with accumulators in index order:
    O(n log n + max_iter * n) time, O(n) scratch memory.

    References
    ----------
    .. [1] Huber, P. J., "Robust estimation of a location parameter", Annals of Mathematical Statistics
       35(1), 73-101, 1964.
    .. [2] Huber, P. J., *Robust Statistics*, Wiley, 1981.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
    >>> round(ts.huber_location_np(x), 6)
    3.0
    >>> round(ts.huber_location_np(x, k=2.0), 6)
    3.2413
    >>> ts.huber_location_np(np.full(4, 2.5))
    2.5
    """

def median_skipna_np(a: NDArray[np.float64]) -> float:
    """Median of the finite values.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        The median of the finite elements; NaN when there is none.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    median_np : The median with the NaN guard.
    numpy.nanmedian : The NumPy counterpart.

    Notes
    -----
    Finite filter: NaN, +inf and -inf are all dropped before the median is taken. This differs from
    ``numpy.nanmedian`` and from the skip policy of ``mean_skipna_np``, which both keep infinities.

    The kept values are copied and their middle order statistics found (IEEE total order):
    O(n) to O(n log n) time, O(n) scratch memory.

    Examples
    --------
    >>> ts.median_skipna_np(np.array([1.0, np.inf, np.nan, 3.0]))
    2.0
    >>> ts.median_skipna_np(np.array([np.nan, np.inf]))
    nan
    """

def mad_skipna_np(a: NDArray[np.float64]) -> float:
    """Median absolute deviation of the finite values.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        ``median(|x - median(x)|)`` over the finite elements x, unscaled; NaN when there is none.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    mad_np : The MAD with the NaN guard.
    mad_std_np : The MAD scaled to a normal standard deviation.
    scipy.stats.median_abs_deviation : The SciPy counterpart.

    Notes
    -----
    Finite filter: NaN, +inf and -inf are all dropped first (``scipy.stats.median_abs_deviation``
    with ``nan_policy="omit"`` keeps infinities). No scale factor is applied.

    Two medians of copies of the kept values: O(n log n) time, O(n) scratch memory.

    References
    ----------
    .. [1] Hampel, F. R., "The influence curve and its role in robust estimation", Journal of the
       American Statistical Association 69(346), 383-393, 1974.

    Examples
    --------
    >>> ts.mad_skipna_np(np.array([1.0, 2.0, np.nan, 3.0, 4.0, 100.0, -np.inf]))
    1.0
    """

def trimmed_mean_skipna_np(a: NDArray[np.float64], proportion_to_cut: float) -> float:
    """Trimmed mean of the finite values.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    proportion_to_cut : float
        The fraction of the finite values cut from each end, 0 <= proportion_to_cut < 0.5.

    Returns
    -------
    float
        With the m finite values sorted, the mean of v[g .. m-g-1], g = floor(proportion_to_cut * m);
        NaN when there is no finite value.

    Raises
    ------
    ValueError
        "proportion_to_cut must be in the range [0, 0.5)" when `proportion_to_cut` is negative,
        0.5 or more, or not finite; checked before the layout of `a`.
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `proportion_to_cut` is not a real number.

    See Also
    --------
    trimmed_mean_np : The trimmed mean with the NaN guard.
    scipy.stats.trim_mean : The SciPy counterpart.

    Notes
    -----
    Finite filter: NaN, +inf and -inf are all dropped first; the count cut from each end is then
    taken from the number of finite values, rounded down as in ``scipy.stats.trim_mean``.

    A copy of the finite values is sorted (IEEE total order) and the kept values summed in
    ascending order by one accumulator: O(n log n) time, O(n) scratch memory.

    References
    ----------
    .. [1] Tukey, J. W. and McLaughlin, D. H., "Less vulnerable confidence and significance procedures
       for location based on a single sample: trimming/Winsorization 1", Sankhya A 25(3), 331-352, 1963.
    .. [2] Wilcox, R. R., *Introduction to Robust Estimation and Hypothesis Testing*, 3rd ed., Academic
       Press, 2012.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, np.nan, 3.0, 4.0, 100.0, np.inf])
    >>> ts.trimmed_mean_skipna_np(x, 0.2)
    3.0
    """

def iqr_skipna_np(a: NDArray[np.float64]) -> float:
    """Inter-quartile range of the finite values; NaN below two.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    float
        ``q3 - q1`` of the finite elements, quartiles by the linear rule; NaN when fewer than two
        finite values remain.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    iqr_robust_np : The same range with the NaN guard.
    iqr_np : The quartiles and their distance.
    scipy.stats.iqr : The SciPy counterpart.

    Notes
    -----
    Finite filter: NaN, +inf and -inf are all dropped first. The quartiles follow the linear rule of
    ``numpy.percentile``; no scale factor is applied.

    A copy of the finite values is sorted (IEEE total order): O(n log n) time, O(n) scratch memory.

    Examples
    --------
    >>> ts.iqr_skipna_np(np.array([1.0, 2.0, np.nan, 3.0, 4.0, np.inf]))
    1.5
    >>> ts.iqr_skipna_np(np.array([1.0, np.nan]))
    nan
    """

def robust_fit(x: NDArray[np.float64], location: str = ..., scale: str = ..., c: float = ..., trim: float = ..., max_iter: int = ..., tol: float = ..., mad_consistent: bool = ...) -> tuple[float, float]:
    """Compute robust location and scale - OPTIMIZED

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    location : {"median", "trimmed_mean", "huber"}, default "median"
        The location estimator: the median; the mean after cutting `trim` of the sorted values
        from each end; or the Huber M-estimate started at the median.
    scale : {"mad", "iqr", "qn"}, default "mad"
        The scale estimator: the median absolute deviation (normal-consistent when
        `mad_consistent`); the inter-quartile range q3 - q1, unscaled; or the Qn-type scale of
        ``qn_scale_np``. With ``location="huber"`` it is also the fixed scale of the iteration.
    c : float, default 1.345
        The Huber tuning constant, in units of the scale, > 0 (used only by ``location="huber"``).
    trim : float, default 0.1
        The proportion cut from each end by ``location="trimmed_mean"``, 0 <= trim < 0.5; an
        invalid value gives a NaN location instead of an error.
    max_iter : int, default 50
        The largest number of Huber updates, >= 0; 0 returns the median.
    tol : float, default 1e-6
        The Huber iteration stops after the update whose step is below ``tol * scale``; >= 0
        (0 iterates until the step is exactly zero or `max_iter` is reached).
    mad_consistent : bool, default True
        Multiply the MAD by 1.482602218505602 (= 1 / Phi^-1(3/4)) so that it estimates the
        standard deviation of normal data; False keeps the raw MAD.

    Returns
    -------
    location : float
        The location estimate; NaN for an empty `x` or one holding a NaN.
    scale : float
        The scale estimate; NaN for an empty `x` or one holding a NaN.

    Raises
    ------
    ValueError
        "Invalid location: {location}. Must be 'median', 'trimmed_mean', or 'huber'" or "Invalid
        scale: {scale}. Must be 'mad', 'iqr', or 'qn'", with the given text in place of the
        braces; the location is checked first. The texts are compared exactly (case matters).
        Then, with ``location="huber"`` only: "c must be positive" when `c` is zero, negative or
        NaN, and "tol must be >= 0" when `tol` is negative or NaN.
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"; checked
        before the option texts), or an option has the wrong type (`location`, `scale` str; `c`,
        `trim`, `tol` real numbers; `max_iter` int; `mad_consistent` bool).
    OverflowError
        If `max_iter` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    RobustStats : The same estimates with the options parsed once.
    robust_score : Robust z-scores from these estimates.
    median_np, mad_std_np, qn_scale_np, huber_location_np : The single estimators.

    Notes
    -----
    The option texts are parsed at every call; for repeated fits with one configuration a
    ``RobustStats`` object avoids that and gives identical results.

    Estimators (NaN guard: any NaN in `x` gives NaN for the median-based estimates; infinities
    are ordinary values):

    - "median": the middle value, or the mean of the two middle values.
    - "trimmed_mean": as ``trimmed_mean_np(x, trim)``, but an invalid `trim` gives NaN.
    - "huber": mu starts at the median and the scale s is the chosen `scale` estimate, fixed for
      all iterations. With :math:`u_i = (x_i - \\mu) / s`, :math:`\\psi_i = u_i` and weight 1 where
      :math:`|u_i| \\le c`, else :math:`\\psi_i = c \\operatorname{sign}(u_i)` and weight
      :math:`c / |u_i|`; :math:`\\mu \\mathrel{+}= s \\sum \\psi_i / \\sum w_i`. It stops after the
      update whose step is below ``tol * s``, after `max_iter` updates, or without updating when
      the weight sum is 0; when s is not a positive finite number the median is returned. This
      differs from ``huber_location_np``, which always uses 1.4826 * MAD, a fixed tolerance 1e-6
      and 30 iterations by default.
    - "mad": median(|x - median(x)|), times 1.482602218505602 when `mad_consistent`
      (``scipy.stats.median_abs_deviation(x, scale="normal")``).
    - "iqr": q3 - q1 by the linear quantile rule, NaN below two values, not divided by 1.349.
    - "qn": the order statistic of rank floor(P / 4) of the P = n(n-1)/2 absolute pairwise
      differences times 2.2219 (|x0 - x1| * 0.8224 for n = 2); not the Rousseeuw-Croux rank.

    The order statistics use selection on copies of `x` (O(n) expected; the IQR sorts, O(n log n));
    "qn" costs O(n log n); "huber" adds O(n) per iteration. Results are bit-identical from run to
    run.

    References
    ----------
    .. [1] Huber, P. J., "Robust estimation of a location parameter", Annals of Mathematical Statistics
       35(1), 73-101, 1964.
    .. [2] Rousseeuw, P. J. and Croux, C., "Alternatives to the median absolute deviation", Journal of
       the American Statistical Association 88(424), 1273-1283, 1993.
    .. [3] Hampel, F. R., "The influence curve and its role in robust estimation", Journal of the
       American Statistical Association 69(346), 383-393, 1974.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
    >>> ts.robust_fit(x)
    (3.0, 1.482602218505602)
    >>> ts.robust_fit(x, scale="iqr")
    (3.0, 2.0)
    >>> ts.robust_fit(x, location="trimmed_mean", trim=0.6)
    (nan, 1.482602218505602)
    """

def robust_score(x: NDArray[np.float64], location: str = ..., scale: str = ..., c: float = ..., trim: float = ..., max_iter: int = ..., tol: float = ..., mad_consistent: bool = ...) -> NDArray[np.float64]:
    """Compute robust z-scores - OPTIMIZED

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    location : {"median", "trimmed_mean", "huber"}, default "median"
        The location estimator: the median; the mean after cutting `trim` of the sorted values
        from each end; or the Huber M-estimate started at the median.
    scale : {"mad", "iqr", "qn"}, default "mad"
        The scale estimator: the median absolute deviation (normal-consistent when
        `mad_consistent`); the inter-quartile range q3 - q1, unscaled; or the Qn-type scale of
        ``qn_scale_np``. With ``location="huber"`` it is also the fixed scale of the iteration.
    c : float, default 1.345
        The Huber tuning constant, in units of the scale, > 0 (used only by ``location="huber"``).
    trim : float, default 0.1
        The proportion cut from each end by ``location="trimmed_mean"``, 0 <= trim < 0.5; an
        invalid value gives a NaN location instead of an error.
    max_iter : int, default 50
        The largest number of Huber updates, >= 0; 0 returns the median.
    tol : float, default 1e-6
        The Huber iteration stops after the update whose step is below ``tol * scale``; >= 0
        (0 iterates until the step is exactly zero or `max_iter` is reached).
    mad_consistent : bool, default True
        Multiply the MAD by 1.482602218505602 (= 1 / Phi^-1(3/4)) so that it estimates the
        standard deviation of normal data; False keeps the raw MAD.

    Returns
    -------
    ndarray of float64, 1-D
        (x - location) / scale, element by element, with the estimates of ``robust_fit``. All NaN
        when the scale is zero, NaN or infinite (for example a constant `x`). An empty `x` gives
        a one-element array ``[nan]``, not an empty array.

    Raises
    ------
    ValueError
        "Invalid location: {location}. Must be 'median', 'trimmed_mean', or 'huber'" or "Invalid
        scale: {scale}. Must be 'mad', 'iqr', or 'qn'", with the given text in place of the
        braces; the location is checked first. The texts are compared exactly (case matters).
        Then, with ``location="huber"`` only: "c must be positive" when `c` is zero, negative or
        NaN, and "tol must be >= 0" when `tol` is negative or NaN.
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"; checked
        before the option texts), or an option has the wrong type (`location`, `scale` str; `c`,
        `trim`, `tol` real numbers; `max_iter` int; `mad_consistent` bool).
    OverflowError
        If `max_iter` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    RobustStats.score : The same scores with the options parsed once.
    robust_fit : The location and scale used.
    zscore_np : Classical z-scores.

    Notes
    -----
    The option texts are parsed at every call; ``RobustStats(...).score(x)`` gives identical
    results without that.

    Estimators (NaN guard: any NaN in `x` gives NaN for the median-based estimates; infinities
    are ordinary values):

    - "median": the middle value, or the mean of the two middle values.
    - "trimmed_mean": as ``trimmed_mean_np(x, trim)``, but an invalid `trim` gives NaN.
    - "huber": mu starts at the median and the scale s is the chosen `scale` estimate, fixed for
      all iterations. With :math:`u_i = (x_i - \\mu) / s`, :math:`\\psi_i = u_i` and weight 1 where
      :math:`|u_i| \\le c`, else :math:`\\psi_i = c \\operatorname{sign}(u_i)` and weight
      :math:`c / |u_i|`; :math:`\\mu \\mathrel{+}= s \\sum \\psi_i / \\sum w_i`. It stops after the
      update whose step is below ``tol * s``, after `max_iter` updates, or without updating when
      the weight sum is 0; when s is not a positive finite number the median is returned. This
      differs from ``huber_location_np``, which always uses 1.4826 * MAD, a fixed tolerance 1e-6
      and 30 iterations by default.
    - "mad": median(|x - median(x)|), times 1.482602218505602 when `mad_consistent`
      (``scipy.stats.median_abs_deviation(x, scale="normal")``).
    - "iqr": q3 - q1 by the linear quantile rule, NaN below two values, not divided by 1.349.
    - "qn": the order statistic of rank floor(P / 4) of the P = n(n-1)/2 absolute pairwise
      differences times 2.2219 (|x0 - x1| * 0.8224 for n = 2); not the Rousseeuw-Croux rank.

    The order statistics use selection on copies of `x` (O(n) expected; the IQR sorts, O(n log n));
    "qn" costs O(n log n); "huber" adds O(n) per iteration. Results are bit-identical from run to
    run. Writing the scores is one more O(n) pass.

    References
    ----------
    .. [1] Huber, P. J., "Robust estimation of a location parameter", Annals of Mathematical Statistics
       35(1), 73-101, 1964.
    .. [2] Rousseeuw, P. J. and Croux, C., "Alternatives to the median absolute deviation", Journal of
       the American Statistical Association 88(424), 1273-1283, 1993.
    .. [3] Hampel, F. R., "The influence curve and its role in robust estimation", Journal of the
       American Statistical Association 69(346), 383-393, 1974.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
    >>> np.round(ts.robust_score(x), 4)
    array([-1.349 , -0.6745,  0.    ,  0.6745, 65.4255])
    >>> np.round(ts.robust_score(x, scale="iqr"), 4)
    array([-1. , -0.5,  0. ,  0.5, 48.5])
    >>> ts.robust_score(np.full(3, 2.0))
    array([nan, nan, nan])
    """

def rolling_median(x: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Rolling median with adaptive algorithm - OPTIMIZED

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    window : int
        The window length. 0 or a window longer than the series is not an error (the result is
        then all NaN).

    Returns
    -------
    ndarray of float64, 1-D
        n entries: entry i (i >= window - 1) is the median of x[i - window + 1], ..., x[i]; the
        first window - 1 entries are NaN, and so is every window that holds a NaN. An even window
        gives the mean of its two middle values.

    Raises
    ------
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_multi_np : Rolling mean, std, var, count, min and max in one pass.
    median_np : The median of a whole array.
    pandas.core.window.rolling.Rolling.median : The pandas counterpart.

    Notes
    -----
    Trailing windows with NaN padding at the start, like ``pandas.Series.rolling(window).median()``
    (which, however, skips NaN within a window when ``min_periods`` allows; here a NaN makes its
    windows NaN). Unlike the other rolling functions, ``window=0`` returns all NaN instead of
    raising. Values are ordered by the IEEE total order; infinities are ordinary values.

    Two heaps (a max-heap of the lower half, a min-heap of the upper half) are updated in place as
    the window slides: O(n log window) time and O(window) memory; bit-identical results.

    Examples
    --------
    >>> ts.rolling_median(np.array([1.0, 3.0, 2.0, 5.0]), 2)
    array([nan, 2. , 2.5, 3.5])
    >>> ts.rolling_median(np.array([1.0, np.nan, 2.0, 5.0, 4.0]), 2)
    array([nan, nan, nan, 3.5, 4.5])
    """

def mean_axis_np(x: NDArray[np.float64], axis: int, skipna: bool | None = ...) -> NDArray[np.float64]:
    """Mean of a 1-D array (axis 0) or of each column (axis 0) or row (axis 1) of a 2-D array.

    Parameters
    ----------
    x : ndarray of float64, 1-D or 2-D
        The data. A 2-D array may have any layout (it is read through its strides); a 1-D array of
        two or more elements must have unit stride.
    axis : int
        0 for a 1-D array; 0 (one mean per column) or 1 (one mean per row) for a 2-D array.
    skipna : bool or None, default None
        When true, NaN elements are left out of each mean (infinities are kept); ``None`` or
        omitted means false, and NaN propagates.

    Returns
    -------
    ndarray of float64, 1-D
        Length 1 for a 1-D `x`; one entry per column (``axis=0``) or per row (``axis=1``) of a 2-D
        `x`. A lane that is empty, or has no non-NaN element when `skipna` is true, gives NaN.

    Raises
    ------
    ValueError
        "mean_axis_np currently supports only 1D or 2D arrays" for any other number of dimensions;
        "mean_axis_np: for 1D input, axis must be 0"; "mean_axis_np: for 2D input, axis must be 0
        or 1" (negative axes are refused too); "mean_axis_np: 1D input must be contiguous" for a 1-D
        view with a step or reversed. The checks run in this order.
    TypeError
        If `x` is not a float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64]'") or `skipna` is not a bool or None.

    See Also
    --------
    mean_np, mean_skipna_np : The mean of a 1-D array.
    mean_over_last_axis_dyn_np : Means over the last axis of an array of any rank.
    numpy.mean : The NumPy counterpart.

    Notes
    -----
    Negative axes are not accepted, unlike ``numpy.mean``.

    Each lane is copied into a contiguous buffer and summed by one accumulator in index order, so
    the result does not depend on the memory layout and is bit-identical from run to run. O(n) time
    for n elements, O(lane) scratch memory.

    Examples
    --------
    >>> m = np.array([[1.0, 2.0, 3.0], [4.0, 5.0, np.nan]])
    >>> ts.mean_axis_np(m, 0)
    array([2.5, 3.5, nan])
    >>> ts.mean_axis_np(m, 1, skipna=True)
    array([2. , 4.5])
    >>> ts.mean_axis_np(np.array([1.0, 2.0]), 0)
    array([1.5])
    """

def mean_over_last_axis_dyn_np(arr: NDArray[np.float64]) -> NDArray[np.float64]:
    """Mean over the last axis of an array of any rank, flattened over the leading axes.

    Parameters
    ----------
    arr : ndarray of float64, any number of dimensions
        The data, in any memory layout.

    Returns
    -------
    ndarray of float64, 1-D
        One mean per lane along the last axis, lanes taken in row-major (C) order of their leading
        indices; the length is the product of the leading dimensions (the result is not reshaped).
        A 0-d `arr` gives a 1-element array holding its value; a last axis of length 0 gives NaN in
        every entry.

    Raises
    ------
    TypeError
        If `arr` is not a float64 ndarray ("argument 'arr': '...' object cannot be converted to
        'ndarray[float64]'").

    See Also
    --------
    mean_axis_np : Means along a chosen axis of a 1-D or 2-D array.

    Notes
    -----
    Equals ``numpy.mean(arr, axis=-1).ravel()`` up to the last bits: each lane is summed by one
    accumulator in index order, starting from -0.0 (so a lane of -0.0 values has mean -0.0). The
    result does not depend on the memory layout (Fortran-ordered or transposed views give the same
    values). NaN policy: propagate. O(n) time; only the result is allocated.

    Examples
    --------
    >>> ts.mean_over_last_axis_dyn_np(np.arange(24.0).reshape(2, 3, 4))
    array([ 1.5,  5.5,  9.5, 13.5, 17.5, 21.5])
    >>> ts.mean_over_last_axis_dyn_np(np.array(7.0))
    array([7.])
    """

def rolling_mean_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Mean of every full window (length n - window + 1).

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    window : int
        The window length, >= 1. A window longer than the series is not an error.

    Returns
    -------
    ndarray of float64, 1-D
        The mean of every full window, n - window + 1 entries (empty when window > n).

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int ("argument 'window': ...").
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_mean_nan_np : Means of the non-NaN values, one per position.
    rolling_mean_std_np : Means and standard deviations in one pass.
    rolling_multi_np : Several rolling statistics, trailing or centred, with a NaN policy.
    pandas.core.window.rolling.Rolling.mean : The pandas counterpart.

    Notes
    -----
    Full-window layout: entry i describes a[i], ..., a[i + window - 1]; there are
    n - window + 1 entries (none when window > n) and no NaN padding at the start. The value for
    the window ending at position t is entry t - window + 1.
    This equals ``pandas.Series.rolling(window).mean()`` with its leading NaN entries removed.

    A NaN or an infinity affects only the windows that hold it: such a window gets the IEEE mean
    of its values (NaN with a NaN or with both infinities, else the infinity) and a NaN spread; the
    sums are rebuilt from scratch at the next window without one, so later windows are exact.

    The window sums are Kahan-compensated running sums slid one value at a time (the entering
    value added before the leaving one is removed); the spread comes from sums of the values
    shifted by a[0] (when finite), which keeps it well conditioned far from zero. O(n) time
    whatever the window, and bit-identical results from run to run.

    The running sum of the values is rebuilt from the window's own values when k times the
    largest magnitude it has carried since it was last built exceeds 32 times the window's sum of
    magnitudes (k values): a large value that has left the window leaves its rounding behind.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    Examples
    --------
    >>> ts.rolling_mean_np(np.array([1.0, 2.0, 4.0, 8.0, 16.0]), 3)
    array([2.33333333, 4.66666667, 9.33333333])
    >>> ts.rolling_mean_np(np.array([1.0, 2.0, np.nan, 4.0, 5.0, 6.0]), 2)
    array([1.5, nan, nan, 4.5, 5.5])
    >>> ts.rolling_mean_np(np.array([1.0, 2.0]), 3)
    array([], dtype=float64)
    """

def rolling_var_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample variance (ddof=1) of every full window.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    window : int
        The window length, >= 1. A window longer than the series is not an error.

    Returns
    -------
    ndarray of float64, 1-D
        The sample variance (divisor window - 1) of every full window, n - window + 1 entries
        (empty when window > n). With ``window=1`` every entry is NaN.

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int ("argument 'window': ...").
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_std_np : Its square root.
    var_np : The sample variance of a whole array.
    pandas.core.window.rolling.Rolling.var : The pandas counterpart.

    Notes
    -----
    The divisor is window - 1 (``ddof=1``, as ``pandas.Series.rolling(window).var()``); there is
    no ddof argument. Each entry is the square of the engine's standard deviation, so a variance
    that rounding would leave slightly negative is 0.0.

    Full-window layout: entry i describes a[i], ..., a[i + window - 1]; there are
    n - window + 1 entries (none when window > n) and no NaN padding at the start. The value for
    the window ending at position t is entry t - window + 1.

    A NaN or an infinity affects only the windows that hold it: such a window gets the IEEE mean
    of its values (NaN with a NaN or with both infinities, else the infinity) and a NaN spread; the
    sums are rebuilt from scratch at the next window without one, so later windows are exact.

    The window sums are Kahan-compensated running sums slid one value at a time (the entering
    value added before the leaving one is removed); the spread comes from sums of the values
    shifted by a[0] (when finite), which keeps it well conditioned far from zero. O(n) time
    whatever the window, and bit-identical results from run to run.

    The running sums are re-anchored when they no longer resolve the window. With A and B the
    window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
    of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
    since they were last built, the sums are rebuilt from the window's values around its newest
    value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
    window far from the origin (after a leading NaN, a first value far from the rest, a level
    shift) and the rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    Examples
    --------
    >>> np.round(ts.rolling_var_np(np.array([1.0, 2.0, 4.0, 8.0, 16.0]), 3), 4)
    array([ 2.3333,  9.3333, 37.3333])
    """

def rolling_std_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample standard deviation (ddof=1) of every full window.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    window : int
        The window length, >= 1. A window longer than the series is not an error.

    Returns
    -------
    ndarray of float64, 1-D
        The sample standard deviation (divisor window - 1) of every full window, n - window + 1
        entries (empty when window > n). With ``window=1`` every entry is NaN.

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int ("argument 'window': ...").
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_var_np : The rolling sample variance.
    rolling_std_nan_np : Standard deviations of the non-NaN values, one per position.
    rolling_mean_std_np : Means and standard deviations in one pass.
    pandas.core.window.rolling.Rolling.std : The pandas counterpart.

    Notes
    -----
    The divisor is window - 1 (``ddof=1``, as ``pandas.Series.rolling(window).std()``; bottleneck's
    ``move_std`` defaults to ``ddof=0``). A variance that rounding leaves slightly negative gives
    0.0, so constant data give exactly 0.0.

    Full-window layout: entry i describes a[i], ..., a[i + window - 1]; there are
    n - window + 1 entries (none when window > n) and no NaN padding at the start. The value for
    the window ending at position t is entry t - window + 1.

    A NaN or an infinity affects only the windows that hold it: such a window gets the IEEE mean
    of its values (NaN with a NaN or with both infinities, else the infinity) and a NaN spread; the
    sums are rebuilt from scratch at the next window without one, so later windows are exact.

    The window sums are Kahan-compensated running sums slid one value at a time (the entering
    value added before the leaving one is removed); the spread comes from sums of the values
    shifted by a[0] (when finite), which keeps it well conditioned far from zero. O(n) time
    whatever the window, and bit-identical results from run to run.

    The running sums are re-anchored when they no longer resolve the window. With A and B the
    window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
    of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
    since they were last built, the sums are rebuilt from the window's values around its newest
    value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
    window far from the origin (after a leading NaN, a first value far from the rest, a level
    shift) and the rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    Examples
    --------
    >>> np.round(ts.rolling_std_np(np.array([1.0, 2.0, 4.0, 8.0, 16.0]), 3), 4)
    array([1.5275, 3.0551, 6.1101])
    >>> ts.rolling_std_np(np.array([5.0, 5.0, 5.0]), 2)
    array([0., 0.])
    """

def rolling_mean_std_np(a: NDArray[np.float64], window: int) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Means and sample standard deviations (ddof=1) of every full window, as a tuple.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    window : int
        The window length, >= 1. A window longer than the series is not an error.

    Returns
    -------
    mean : ndarray of float64, 1-D
        The mean of every full window, n - window + 1 entries.
    std : ndarray of float64, 1-D
        The sample standard deviation (divisor window - 1) of every full window, the same length;
        NaN when ``window=1``.

        Both are empty when window > n.

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int ("argument 'window': ...").
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_mean_np, rolling_std_np : The two results separately.
    rolling_zscore_np : Scores built from the same sums.

    Notes
    -----
    One pass computes both, and each array is identical to the one ``rolling_mean_np`` and
    ``rolling_std_np`` return. The divisor is window - 1 (``ddof=1``).

    Full-window layout: entry i describes a[i], ..., a[i + window - 1]; there are
    n - window + 1 entries (none when window > n) and no NaN padding at the start. The value for
    the window ending at position t is entry t - window + 1.

    A NaN or an infinity affects only the windows that hold it: such a window gets the IEEE mean
    of its values (NaN with a NaN or with both infinities, else the infinity) and a NaN spread; the
    sums are rebuilt from scratch at the next window without one, so later windows are exact.

    The window sums are Kahan-compensated running sums slid one value at a time (the entering
    value added before the leaving one is removed); the spread comes from sums of the values
    shifted by a[0] (when finite), which keeps it well conditioned far from zero. O(n) time
    whatever the window, and bit-identical results from run to run.

    The running sum of the values is rebuilt from the window's own values when k times the
    largest magnitude it has carried since it was last built exceeds 32 times the window's sum of
    magnitudes (k values): a large value that has left the window leaves its rounding behind. The sums of the shifted values, which give the spread, are
    re-anchored on their own.

    The running sums are re-anchored when they no longer resolve the window. With A and B the
    window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
    of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
    since they were last built, the sums are rebuilt from the window's values around its newest
    value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
    window far from the origin (after a leading NaN, a first value far from the rest, a level
    shift) and the rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    Examples
    --------
    >>> m, s = ts.rolling_mean_std_np(np.array([1.0, 2.0, 4.0, 8.0, 16.0]), 3)
    >>> np.round(m, 4)
    array([2.3333, 4.6667, 9.3333])
    >>> np.round(s, 4)
    array([1.5275, 3.0551, 6.1101])
    """

def rolling_zscore_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Z-score of the oldest value of every full window against that window (ddof=1).

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    window : int
        The window length, >= 1. A window longer than the series is not an error.

    Returns
    -------
    ndarray of float64, 1-D
        n - window + 1 entries (empty when window > n): entry i is (a[i] - mean_i) / std_i, where
        a[i] is the first (oldest) value of window i and mean_i, std_i (divisor window - 1) describe
        that window. 0.0 where the window is constant; NaN where the standard deviation is not
        finite (``window=1``, or the window holds a NaN or an infinity).

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int ("argument 'window': ...").
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_zscore_nan_np : Scores of the newest value of each trailing window, NaN skipped.
    zscore_np : Z-scores against the whole array.

    Notes
    -----
    The value scored is the oldest value of each window, not the newest one as in the usual
    ``(s - s.rolling(w).mean()) / s.rolling(w).std()`` of pandas; the output has the full-window
    length and no NaN padding. A constant window scores 0.0, not NaN.

    Full-window layout: entry i describes a[i], ..., a[i + window - 1]; there are
    n - window + 1 entries (none when window > n) and no NaN padding at the start. The value for
    the window ending at position t is entry t - window + 1.

    A NaN or an infinity affects only the windows that hold it: such a window gets the IEEE mean
    of its values (NaN with a NaN or with both infinities, else the infinity) and a NaN spread; the
    sums are rebuilt from scratch at the next window without one, so later windows are exact.

    The window sums are Kahan-compensated running sums slid one value at a time (the entering
    value added before the leaving one is removed); the spread comes from sums of the values
    shifted by a[0] (when finite), which keeps it well conditioned far from zero. O(n) time
    whatever the window, and bit-identical results from run to run.

    The running sum of the values is rebuilt from the window's own values when k times the
    largest magnitude it has carried since it was last built exceeds 32 times the window's sum of
    magnitudes (k values): a large value that has left the window leaves its rounding behind.

    The running sums are re-anchored when they no longer resolve the window. With A and B the
    window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
    of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
    since they were last built, the sums are rebuilt from the window's values around its newest
    value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
    window far from the origin (after a leading NaN, a first value far from the rest, a level
    shift) and the rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    Examples
    --------
    >>> np.round(ts.rolling_zscore_np(np.array([1.0, 2.0, 4.0, 8.0, 16.0]), 3), 4)
    array([-0.8729, -0.8729, -0.8729])
    >>> ts.rolling_zscore_np(np.array([5.0, 5.0, 5.0]), 2)
    array([0., 0.])
    """

def rolling_mean_std_axis0_np(x: NDArray[np.float64], window: int) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Means and sample standard deviations (ddof=1) of every full trailing window of each column.

    Parameters
    ----------
    x : ndarray of float64, 2-D
        Rows are time, columns are series; must be row-major (C) contiguous.
    window : int
        The window length in rows, >= 1. A window longer than the number of rows is not an
        error.

    Returns
    -------
    mean : ndarray of float64, 2-D
        The mean of every full window of every column, shape (R - window + 1, C).
    std : ndarray of float64, 2-D
        The sample standard deviation (divisor window - 1) of the same windows; all NaN when
        ``window=1``.

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0; "array must be contiguous" when `x` is not
        row-major contiguous (checked only when there is a window to compute, and when `x` has
        columns).
    TypeError
        If `x` is not a 2-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 2-D]'") or `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_mean_axis0_np, rolling_std_axis0_np : The two results separately.
    rolling_mean_std_np : The same for one series.
    rolling_multi_axis0_np : More statistics, centred windows and NaN policies.

    Notes
    -----
    Full-window layout down the rows: row r of the result describes rows r, ..., r + window - 1 of
    `x`, for each column; R - window + 1 rows (shape (0, C) when window > R) and no NaN padding.
    This equals ``pandas.DataFrame(x).rolling(window).mean()`` without its first window - 1
    rows. The standard deviations use ``ddof=1``; a variance that rounding
    leaves slightly negative gives 0.0.

    A NaN or an infinity affects only the windows of its column that hold it (NaN spread, IEEE
    mean); that column's sums are rebuilt at the next window without one, so later windows are
    exact.

    The mean is formed as shift + mean of the shifted values (each column shifted by its first
    value when finite), so it can differ from ``rolling_mean_axis0_np`` in the last bits.
    Running column sums updated row by row, in blocks of 64 columns: O(R * C) time whatever the
    window; bit-identical results from run to run (independent of the processor's vector width).

    The running sums are re-anchored when they no longer resolve the window. With A and B the
    window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
    of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
    since they were last built, the sums are rebuilt from the window's values around its newest
    value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
    window far from the origin (after a leading NaN, a first value far from the rest, a level
    shift) and the rounding a large value leaves behind once it has left the window. The mean comes from the same sums.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    Examples
    --------
    >>> x = np.array([[1.0, 10.0], [2.0, 20.0], [4.0, np.nan], [8.0, 40.0], [16.0, 50.0]])
    >>> m, s = ts.rolling_mean_std_axis0_np(x, 2)
    >>> m
    array([[ 1.5, 15. ],
           [ 3. ,  nan],
           [ 6. ,  nan],
           [12. , 45. ]])
    >>> np.round(s, 4)
    array([[0.7071, 7.0711],
           [1.4142,    nan],
           [2.8284,    nan],
           [5.6569, 7.0711]])
    """

def rolling_mean_axis0_np(x: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Mean of every full trailing window of each column.

    Parameters
    ----------
    x : ndarray of float64, 2-D
        Rows are time, columns are series; must be row-major (C) contiguous.
    window : int
        The window length in rows, >= 1. A window longer than the number of rows is not an
        error.

    Returns
    -------
    ndarray of float64, 2-D
        The mean of every full window of every column, shape (R - window + 1, C).

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0; "array must be contiguous" when `x` is not
        row-major contiguous (checked only when there is a window to compute, and when `x` has
        columns).
    TypeError
        If `x` is not a 2-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 2-D]'") or `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_mean_np : The same for one series.
    rolling_mean_std_axis0_np : Means and standard deviations together.

    Notes
    -----
    Full-window layout down the rows: row r of the result describes rows r, ..., r + window - 1 of
    `x`, for each column; R - window + 1 rows (shape (0, C) when window > R) and no NaN padding.
    This equals ``pandas.DataFrame(x).rolling(window).mean()`` without its first window - 1
    rows.

    A NaN or an infinity affects only the windows of its column that hold it (NaN spread, IEEE
    mean); that column's sums are rebuilt at the next window without one, so later windows are
    exact.

    Running column sums updated row by row, in blocks of 64 columns: O(R * C) time whatever the
    window; bit-identical results from run to run (independent of the processor's vector width).

    Examples
    --------
    >>> x = np.array([[1.0, 10.0], [2.0, 20.0], [4.0, np.nan], [8.0, 40.0], [16.0, 50.0]])
    >>> ts.rolling_mean_axis0_np(x, 2)
    array([[ 1.5, 15. ],
           [ 3. ,  nan],
           [ 6. ,  nan],
           [12. , 45. ]])
    >>> ts.rolling_mean_axis0_np(x, 6).shape
    (0, 2)
    """

def rolling_std_axis0_np(x: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample standard deviation (ddof=1) of every full trailing window of each column.

    Parameters
    ----------
    x : ndarray of float64, 2-D
        Rows are time, columns are series; must be row-major (C) contiguous.
    window : int
        The window length in rows, >= 1. A window longer than the number of rows is not an
        error.

    Returns
    -------
    ndarray of float64, 2-D
        The sample standard deviation (divisor window - 1) of every full window of every column,
        shape (R - window + 1, C); all NaN when ``window=1``.

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0; "array must be contiguous" when `x` is not
        row-major contiguous (checked only when there is a window to compute, and when `x` has
        columns).
    TypeError
        If `x` is not a 2-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 2-D]'") or `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_std_np : The same for one series.
    rolling_mean_std_axis0_np : Means and standard deviations together.

    Notes
    -----
    Full-window layout down the rows: row r of the result describes rows r, ..., r + window - 1 of
    `x`, for each column; R - window + 1 rows (shape (0, C) when window > R) and no NaN padding.
    This equals ``pandas.DataFrame(x).rolling(window).std()`` without its first window - 1
    rows. The divisor is window - 1 (``ddof=1``); a variance that rounding
    leaves slightly negative gives 0.0.

    A NaN or an infinity affects only the windows of its column that hold it (NaN spread, IEEE
    mean); that column's sums are rebuilt at the next window without one, so later windows are
    exact.

    Each column is shifted by its first value (when finite) to keep the sums of squares well
    conditioned.
    Running column sums updated row by row, in blocks of 64 columns: O(R * C) time whatever the
    window; bit-identical results from run to run (independent of the processor's vector width).

    The running sums are re-anchored when they no longer resolve the window. With A and B the
    window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
    of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
    since they were last built, the sums are rebuilt from the window's values around its newest
    value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
    window far from the origin (after a leading NaN, a first value far from the rest, a level
    shift) and the rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    Examples
    --------
    >>> x = np.array([[1.0, 10.0], [2.0, 20.0], [4.0, np.nan], [8.0, 40.0], [16.0, 50.0]])
    >>> np.round(ts.rolling_std_axis0_np(x, 2), 4)
    array([[0.7071, 7.0711],
           [1.4142,    nan],
           [2.8284,    nan],
           [5.6569, 7.0711]])
    """

def rolling_mean_nan_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Mean of the non-NaN values of the trailing window at each position (length n).

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    window : int
        The window length, >= 1. A window longer than the series is not an error.

    Returns
    -------
    ndarray of float64, 1-D
        n entries: entry i is the mean of the non-NaN values among a[max(0, i - window + 1)], ...,
        a[i]; NaN where that window holds no such value.

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int ("argument 'window': ...").
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_mean_np : Full-window means with NaN confined to its windows.
    mean_skipna_np : The mean of the non-NaN values of a whole array.
    pandas.core.window.rolling.Rolling.mean : The pandas counterpart.

    Notes
    -----
    Same-length layout: entry i describes the trailing window a[max(0, i - window + 1)], ..., a[i];
    the first window - 1 windows are shorter than `window` (``min_periods=1`` in pandas terms).
    This equals ``pandas.Series.rolling(window, min_periods=1).mean()``.

    NaN policy: skip. NaN values are left out of each window (the window still spans `window`
    positions); infinities are counted like other values.
    A window holding an infinity gets its IEEE mean (NaN with both signs); the sums are
    rebuilt after it leaves, so later windows are exact.

    The running sums are plain (uncompensated) sums in index order: O(n) time whatever the window,
    bit-identical results from run to run.

    The running sum of the values is rebuilt from the window's own values when k times the
    largest magnitude it has carried since it was last built exceeds 32 times the window's sum of
    magnitudes (k values): a large value that has left the window leaves its rounding behind.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    Examples
    --------
    >>> ts.rolling_mean_nan_np(np.array([np.nan, 1.0, np.nan, 3.0]), 2)
    array([nan,  1.,  1.,  3.])
    >>> ts.rolling_mean_nan_np(np.array([1.0, np.nan, 3.0, 4.0, np.nan, 8.0]), 3)
    array([1. , 1. , 2. , 3.5, 3.5, 6. ])
    """

def rolling_std_nan_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample standard deviation (ddof=1) of the non-NaN values of the trailing window at each position.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    window : int
        The window length, >= 1. A window longer than the series is not an error.

    Returns
    -------
    ndarray of float64, 1-D
        n entries: entry i is the sample standard deviation (divisor k - 1) of the k non-NaN values
        among a[max(0, i - window + 1)], ..., a[i]; NaN where k < 2 or the window holds an infinity.

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int ("argument 'window': ...").
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_std_np : Full-window standard deviations.
    std_skipna_np : The standard deviation of the non-NaN values of a whole array.
    pandas.core.window.rolling.Rolling.std : The pandas counterpart.

    Notes
    -----
    Same-length layout: entry i describes the trailing window a[max(0, i - window + 1)], ..., a[i];
    the first window - 1 windows are shorter than `window` (``min_periods=1`` in pandas terms).
    This equals ``pandas.Series.rolling(window, min_periods=2).std()``. The divisor is k - 1
    (``ddof=1``), k counting the non-NaN values of the window.

    NaN policy: skip. NaN values are left out of each window (the window still spans `window`
    positions); infinities are counted like other values.
    A variance that rounding leaves slightly negative gives 0.0.

    Running sums of the values shifted by the first finite value of the array and of their squares,
    :math:`\\mathrm{var} = (s_2 - s_1^2 / k) / (k - 1)` over the k values kept in the window; after a window with an infinity the sums are rebuilt from
    scratch. O(n) time whatever the window; bit-identical results from run to run.

    The running sums are re-anchored when they no longer resolve the window. With A and B the
    window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
    of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
    since they were last built, the sums are rebuilt from the window's values around its newest
    value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
    window far from the origin (after a leading NaN, a first value far from the rest, a level
    shift) and the rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    Examples
    --------
    >>> ts.rolling_std_nan_np(np.array([1.0, 2.0, 3.0]), 3)
    array([       nan, 0.70710678, 1.        ])
    >>> np.round(ts.rolling_std_nan_np(np.array([1.0, np.nan, 3.0, 4.0, np.nan, 8.0]), 3), 4)
    array([   nan,    nan, 1.4142, 0.7071, 0.7071, 2.8284])
    """

def rolling_zscore_nan_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Z-score of each value against the non-NaN values of its trailing window (ddof=1).

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    window : int
        The window length, >= 1. A window longer than the series is not an error.

    Returns
    -------
    ndarray of float64, 1-D
        n entries: entry i is (a[i] - m_i) / s_i, with m_i and s_i (divisor k - 1) the mean and
        standard deviation of the k non-NaN values of the trailing window ending at i, a[i]
        included. NaN where a[i] is NaN, where k < 2, where the window is constant (s_i = 0), or
        where it holds an infinity.

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0 (checked before the layout of `a`).
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int ("argument 'window': ...").
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_zscore_np : Full-window scores of the oldest value.
    rolling_mean_nan_np, rolling_std_nan_np : The location and spread used here.

    Notes
    -----
    Same-length layout: entry i describes the trailing window a[max(0, i - window + 1)], ..., a[i];
    the first window - 1 windows are shorter than `window` (``min_periods=1`` in pandas terms).
    This equals ``(s - r.mean()) / r.std()`` with ``r = s.rolling(window, min_periods=2)``
    in pandas. Unlike ``rolling_zscore_np``, the newest value is scored and a constant window gives
    NaN.

    NaN policy: skip. NaN values are left out of each window (the window still spans `window`
    positions); infinities are counted like other values.

    The same shifted running sums as ``rolling_std_nan_np``: O(n) time whatever the window,
    bit-identical results from run to run.

    The running sums are re-anchored when they no longer resolve the window. With A and B the
    window's running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k its own sum
    of squared deviations over k values, m its mean and P the largest d^2 the sums have carried
    since they were last built, the sums are rebuilt from the window's values around its newest
    value when B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a
    window far from the origin (after a leading NaN, a first value far from the rest, a level
    shift) and the rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    Examples
    --------
    >>> np.round(ts.rolling_zscore_nan_np(np.array([1.0, np.nan, 3.0, 4.0, np.nan, 8.0]), 3), 4)
    array([   nan,    nan, 0.7071, 0.7071,    nan, 0.7071])
    """

def ewma_np(a: NDArray[np.float64], alpha: float) -> NDArray[np.float64]:
    """Exponentially weighted moving average with smoothing factor alpha.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    alpha : float
        The smoothing factor, 0 < alpha <= 1; larger values follow the series more closely.

    Returns
    -------
    ndarray of float64, 1-D
        n entries: y[0] = a[0] and y[i] = y[i - 1] * (1 - alpha) + a[i] * alpha. Empty for an empty
        `a`; a copy of `a` when ``alpha=1``.

    Raises
    ------
    ValueError
        "alpha must satisfy 0 < alpha <= 1" when `alpha` is outside (0, 1] or NaN.
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `alpha` is not a real number.

    See Also
    --------
    rolling_mean_np : The unweighted moving average.
    pandas.core.window.ewm.ExponentialMovingWindow.mean : The pandas counterpart.

    Notes
    -----
    The recursive form without bias adjustment: this equals
    ``pandas.Series.ewm(alpha=alpha, adjust=False).mean()`` on data without NaN.

    NaN policy: propagate. A NaN makes its own and every later entry NaN (pandas carries the last
    value over a NaN instead).

    One pass in index order, O(n) time; bit-identical results from run to run.

    Examples
    --------
    >>> ts.ewma_np(np.array([1.0, 2.0, 3.0, 4.0]), 0.5)
    array([1.   , 1.5  , 2.25 , 3.125])
    >>> ts.ewma_np(np.array([1.0, np.nan, 3.0]), 0.5)
    array([ 1., nan, nan])
    """

def rolling_multi_np(x: NDArray[np.float64], window: int, min_periods: int | None = ..., alignment: str = ..., nan_policy: str = ..., stats: Sequence[str] | None = ...) -> tuple[NDArray[np.float64], ...]:
    """Unified fused rolling statistics function (1D).

    stats: any of "mean", "std", "var", "count", "min", "max" (default ["mean"]); the result
    is a tuple with one array per entry, in the order given.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    window : int
        The window length, >= 1.
    min_periods : int or None, default None
        The least number of non-NaN values a window needs (1 <= min_periods <= window); None means
        the whole window (its truncated length near the ends when centred).
    alignment : {"trailing", "centered"}, default "trailing"
        "trailing": windows x[i], ..., x[i + window - 1], n - window + 1 of them (none when
        window > n), no padding. "centered": one window per position, spanning floor(window / 2)
        positions on each side (window + 1 positions for an even window), truncated at the ends.
        Compared case-insensitively.
    nan_policy : {"propagate", "ignore", "require_min_periods"}, default "propagate"
        "propagate": a trailing window holding a NaN gives NaN for every statistic. "ignore" and
        "require_min_periods" (identical): NaN values are skipped and a window is computed when it
        has at least `min_periods` non-NaN values. Compared case-insensitively.
    stats : sequence of str or None, default None
        Any of "mean", "std", "var", "count", "min", "max" (a list or tuple; a plain str is
        refused); None means ["mean"]. One result per entry, in the order given.

    Returns
    -------
    tuple of ndarray of float64, 1-D
        One array per entry of `stats`, in that order (a name listed twice gives two equal
        arrays); each has n - window + 1 entries when trailing and n when centred.

    Raises
    ------
    ValueError
        "Invalid alignment: '<value>'. Must be 'trailing' or 'centered'";
        "Invalid nan_policy: '<value>'. Must be 'propagate', 'ignore', or 'require_min_periods'";
        "window must be >= 1"; "min_periods must be >= 1 (or None)"; "min_periods (<m>) cannot
        exceed window (<w>)"; "Unknown stat: <name>"; "No valid statistics specified" (an empty
        `stats`). Checked in this order.
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be
        converted to 'ndarray[float64, 1-D]'"), is not contiguous ("The given
        array is not contiguous"), `stats` is a str ("argument 'stats': a str
        cannot be taken as a list of values"), or another argument has the wrong type.
    OverflowError
        If `window` or `min_periods` is negative.

    See Also
    --------
    rolling_multi_axis0_np : The same for every column of a 2-D array.
    rolling_mean_std_np : Trailing mean and standard deviation from running sums, O(n).
    rolling_min, rolling_max : O(n) extremes.
    pandas.core.window.rolling.Rolling.agg : The pandas counterpart.

    Notes
    -----
    Statistics: "mean"; "std" and "var" with divisor count - 1 (``ddof=1``), NaN below two values;
    "count", the number of values used, as a float; "min"; "max". With ``nan_policy="ignore"``,
    mean, min and max need `min_periods` values and std and var at least max(min_periods, 2).
    Like ``pandas.Series.rolling(window, min_periods, center=...)`` followed by ``.agg(stats)``,
    except that trailing windows are not NaN-padded at the start, the "propagate" policy makes a
    window holding a NaN NaN (count included) whatever `min_periods`, and a centred even window
    spans window + 1 positions. In centred mode "count" always reports the non-NaN values.

    Infinities are ordinary values (a window holding one has an infinite mean and a NaN spread).

    Every window is accumulated from scratch with Kahan-compensated sums of the values shifted by
    the window's first value, so a NaN affects only its own windows and results are bit-identical
    from run to run. Cost: O(n * window) per call, shared by all requested statistics.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, np.nan, 4.0, 5.0, 7.0])
    >>> ts.rolling_multi_np(x, 3, stats=["mean", "count"])
    (array([       nan,        nan,        nan, 5.33333333]), array([nan, nan, nan,  3.]))
    >>> mean, count = ts.rolling_multi_np(x, 3, min_periods=2, nan_policy="ignore",
    ...                                   stats=["mean", "count"])
    >>> mean
    array([1.5       , 3.        , 4.5       , 5.33333333])
    >>> count
    array([2., 2., 2., 3.])
    """

def rolling_multi_axis0_np(x: NDArray[np.float64], window: int, min_periods: int | None = ..., alignment: str = ..., nan_policy: str = ..., stats: Sequence[str] | None = ...) -> tuple[NDArray[np.float64], ...]:
    """Unified fused rolling statistics function (2D axis=0).

    Each column of a row-major 2-D array is rolled down its rows; one 2-D array per entry of stats.

    Parameters
    ----------
    x : ndarray of float64, 2-D
        Rows are time, columns are series; must be row-major (C) contiguous.
    window : int
        The window length, >= 1.
    min_periods : int or None, default None
        The least number of non-NaN values a window needs (1 <= min_periods <= window); None means
        the whole window (its truncated length near the ends when centred).
    alignment : {"trailing", "centered"}, default "trailing"
        "trailing": windows x[i], ..., x[i + window - 1], n - window + 1 of them (none when
        window > n), no padding. "centered": one window per position, spanning floor(window / 2)
        positions on each side (window + 1 positions for an even window), truncated at the ends.
        Compared case-insensitively.
    nan_policy : {"propagate", "ignore", "require_min_periods"}, default "propagate"
        "propagate": a trailing window holding a NaN gives NaN for every statistic. "ignore" and
        "require_min_periods" (identical): NaN values are skipped and a window is computed when it
        has at least `min_periods` non-NaN values. Compared case-insensitively.
    stats : sequence of str or None, default None
        Any of "mean", "std", "var", "count", "min", "max" (a list or tuple; a plain str is
        refused); None means ["mean"]. One result per entry, in the order given.

    Returns
    -------
    tuple of ndarray of float64, 2-D
        One array per entry of `stats`, in that order, each with one column per column of `x` and
        R - window + 1 rows when trailing, R rows when centred. When there is no full trailing
        window the arrays have shape (0, 0).

    Raises
    ------
    ValueError
        "Array must be contiguous" unless `x` is row-major contiguous;
        "Invalid alignment: '<value>'. Must be 'trailing' or 'centered'";
        "Invalid nan_policy: '<value>'. Must be 'propagate', 'ignore', or 'require_min_periods'";
        "window must be >= 1"; "min_periods must be >= 1 (or None)"; "min_periods (<m>) cannot
        exceed window (<w>)"; "Unknown stat: <name>"; "No valid statistics specified" (an empty
        `stats`). Checked in this order.
    TypeError
        If `x` is not a 2-D float64 ndarray ("argument 'x': '...' object cannot be
        converted to 'ndarray[float64, 2-D]'"), `stats` is a str ("argument 'stats': a str
        cannot be taken as a list of values"), or another argument has the wrong type.
    OverflowError
        If `window` or `min_periods` is negative.

    See Also
    --------
    rolling_multi_np : The same for one series.
    rolling_mean_std_axis0_np : Column-wise trailing mean and standard deviation, O(R * C).

    Notes
    -----
    Each column is rolled down its rows exactly as ``rolling_multi_np`` rolls a series.

    Statistics: "mean"; "std" and "var" with divisor count - 1 (``ddof=1``), NaN below two values;
    "count", the number of values used, as a float; "min"; "max". With ``nan_policy="ignore"``,
    mean, min and max need `min_periods` values and std and var at least max(min_periods, 2).
    Like ``pandas.Series.rolling(window, min_periods, center=...)`` followed by ``.agg(stats)``,
    except that trailing windows are not NaN-padded at the start, the "propagate" policy makes a
    window holding a NaN NaN (count included) whatever `min_periods`, and a centred even window
    spans window + 1 positions. In centred mode "count" always reports the non-NaN values.

    Infinities are ordinary values (a window holding one has an infinite mean and a NaN spread).

    Every window is accumulated from scratch with Kahan-compensated sums of the values shifted by
    the window's first value, so a NaN affects only its own windows and results are bit-identical
    from run to run. Cost: O(n * window) per call, shared by all requested statistics.

    Examples
    --------
    >>> m = np.array([[1.0, 10.0], [2.0, np.nan], [4.0, 30.0], [8.0, 40.0]])
    >>> ts.rolling_multi_axis0_np(m, 2, stats=["mean"])
    (array([[ 1.5,  nan],
           [ 3. ,  nan],
           [ 6. , 35. ]]),)
    >>> ts.rolling_multi_axis0_np(m, 2, nan_policy="ignore", min_periods=1, stats=["max"])
    (array([[ 2., 10.],
           [ 4., 30.],
           [ 8., 40.]]),)
    """

def iqr_outliers_np(a: NDArray[np.float64], k: float = ...) -> NDArray[np.bool_]:
    """Boolean mask of values below q1 - k*IQR or above q3 + k*IQR; all False if any NaN.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    k : float, default 1.5
        The fence distance in units of the inter-quartile range (``None`` is not accepted).

    Returns
    -------
    ndarray of bool, 1-D
        True where a[i] < q1 - k * iqr or a[i] > q3 + k * iqr (Tukey's fences); values exactly on a
        fence are not outliers. All False when `a` holds a NaN; empty for an empty `a`.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
        or `k` is not a real number.

    See Also
    --------
    zscore_outliers_np : Outliers by z-score.
    iqr_np : The quartiles used.

    Notes
    -----
    Quartiles by the linear rule of ``numpy.percentile`` (h = q * (n - 1) on the sorted values).
    NaN guard: a NaN anywhere gives an all-False mask (no value is flagged); infinities are
    ordinary values.

    One sort of a copy and one pass: O(n log n) time, O(n) scratch memory;
    bit-identical results from run to run.

    References
    ----------
    .. [1] Tukey, J. W., *Exploratory Data Analysis*, Addison-Wesley, 1977.

    Examples
    --------
    >>> ts.iqr_outliers_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]))
    array([False, False, False, False,  True])
    >>> ts.iqr_outliers_np(np.array([1.0, np.nan, 100.0]))
    array([False, False, False])
    """

def zscore_outliers_np(a: NDArray[np.float64], threshold: float = ...) -> NDArray[np.bool_]:
    """Boolean mask of values whose |z-score| (ddof=1) exceeds threshold.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    threshold : float, default 3.0
        The largest |z-score| that is not an outlier.

    Returns
    -------
    ndarray of bool, 1-D
        True where |a[i] - mean| / sd > threshold (strictly), with sd the sample standard deviation
        (divisor n - 1). All False when n < 2, when the variance is zero, or when `a` holds a NaN.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
        or `threshold` is not a real number.

    See Also
    --------
    iqr_outliers_np : Outliers by the quartile fences.
    zscore_np : The z-scores themselves.

    Notes
    -----
    The spread uses ``ddof=1``, so the scores are smaller than those of ``scipy.stats.zscore``
    (``ddof=0``) by a factor :math:`\\sqrt{(n - 1) / n}`. In a sample of n values no z-score can
    exceed :math:`(n - 1) / \\sqrt{n}` in absolute value, so the default threshold flags nothing below n = 11.

    NaN policy: a NaN makes the variance NaN and the mask all False.

    Two passes for the mean and the two-pass variance (one accumulator each in index order), one
    for the mask: O(n) time; bit-identical results from run to run.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 100.0])
    >>> ts.zscore_outliers_np(x, threshold=1.5)
    array([False, False, False, False,  True])
    >>> ts.zscore_outliers_np(x)
    array([False, False, False, False, False])
    """

def minmax_scale_np(a: NDArray[np.float64]) -> tuple[NDArray[np.float64], float, float]:
    """Scale to [0, 1] as (a - min) / (max - min); returns (scaled, min, max).

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    scaled : ndarray of float64, 1-D
        (a - min) / (max - min), element by element; all 0.0 when min equals max; NaN where a[i]
        is NaN, and everywhere when the bounds are NaN.
    min : float
        The smallest value (NaN for an empty `a`, or when a[0] is NaN).
    max : float
        The largest value (NaN for an empty `a`, or when a[0] is NaN).

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    robust_scale_np : Scaling by median and MAD.

    Notes
    -----
    NaN handling follows the scan: the bounds start at a[0] and are replaced only by strictly
    smaller or larger values, so a NaN after the first element is skipped for the bounds (and
    stays NaN in `scaled`), while a NaN first element makes both bounds and every scaled value NaN.
    Infinities are ordinary values (an infinite range gives NaN or 0.0 entries).

    Two passes: O(n) time; bit-identical results from run to run.

    Examples
    --------
    >>> ts.minmax_scale_np(np.array([1.0, np.nan, 3.0]))
    (array([ 0., nan,  1.]), 1.0, 3.0)
    >>> ts.minmax_scale_np(np.array([2.0, 2.0, 2.0]))
    (array([0., 0., 0.]), 2.0, 2.0)
    """

def robust_scale_np(a: NDArray[np.float64], scale_factor: float) -> tuple[NDArray[np.float64], float, float]:
    """Scale as (a - median) / (scale_factor * MAD); returns (scaled, median, MAD).

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    scale_factor : float
        The factor applied to the MAD, > 0, for example 1.4826 for a normal-consistent scale
        (required).

    Returns
    -------
    scaled : ndarray of float64, 1-D
        (a - median) / (scale_factor * MAD), element by element; when the MAD is 0 the divisor is
        1e-12 instead.
    median : float
        The median of `a`.
    mad : float
        The raw MAD, median(|a - median|), without `scale_factor`.

        For an empty `a`: (empty array, nan, nan); when `a` holds a NaN: (all-NaN array, nan, nan).

    Raises
    ------
    ValueError
        "scale_factor must be positive" when `scale_factor` is zero, negative or NaN (after the
        layout of `a`, before the empty and NaN cases).
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
        or `scale_factor` is not a real number.

    See Also
    --------
    robust_score : Robust z-scores with a choice of location and scale.
    minmax_scale_np : Scaling to [0, 1].

    Notes
    -----
    A zero MAD (more than half the values equal) does not give NaN or infinity: the divisor 1e-12
    is used, so values off the median become very large. The third result is the raw MAD, not the
    divisor.

    NaN guard: any NaN gives NaN everywhere; infinities are ordinary values.

    Two sorts of copies (median, then MAD): O(n log n) time, O(n) scratch memory;
    bit-identical results from run to run.

    Examples
    --------
    >>> s, med, mad = ts.robust_scale_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]), 1.4826)
    >>> np.round(s, 4)
    array([-1.349 , -0.6745,  0.    ,  0.6745, 65.4256])
    >>> (med, mad)
    (3.0, 1.0)
    >>> ts.robust_scale_np(np.array([1.0, 1.0, 1.0]), 1.4826)
    (array([0., 0., 0.]), 1.0, 0.0)
    """

def winsorize_np(a: NDArray[np.float64], lower_q: float, upper_q: float) -> NDArray[np.float64]:
    """Clip to the lower_q and upper_q quantiles (fractions in [0, 1]).

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    lower_q : float
        The lower quantile, as a fraction in [0, 1].
    upper_q : float
        The upper quantile, as a fraction in [0, 1], greater than `lower_q`.

    Returns
    -------
    ndarray of float64, 1-D
        `a` with values below the `lower_q` quantile raised to it and values above the `upper_q`
        quantile lowered to it. When `a` holds a NaN the bounds are NaN and `a` is returned
        unchanged (as a copy).

    Raises
    ------
    ValueError
        "winsorize quantiles must satisfy 0 <= lower_q < upper_q <= 1" (NaN fails too; checked
        before the layout of `a`).
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
        or a quantile is not a real number.

    See Also
    --------
    winsorize_clip_np : Clip to given bounds.
    winsorized_mean_np : The mean of the winsorized values.
    scipy.stats.mstats.winsorize : The SciPy counterpart.

    Notes
    -----
    The bounds are ``percentile_np(a, 100 * lower_q)`` and ``percentile_np(a, 100 * upper_q)`` (the
    linear rule of ``numpy.percentile``), so they need not be data values; this differs from
    ``scipy.stats.mstats.winsorize``, which replaces a count of values by their nearest kept
    neighbour.

    Two selections and one pass: O(n) expected time, O(n) scratch memory;
    bit-identical results from run to run.

    References
    ----------
    .. [1] Tukey, J. W. and McLaughlin, D. H., "Less vulnerable confidence and significance procedures
       for location based on a single sample: trimming/Winsorization 1", Sankhya A 25(3), 331-352, 1963.

    Examples
    --------
    >>> ts.winsorize_np(np.array([1.0, 2.0, 3.0, 4.0, 100.0]), 0.0, 0.75)
    array([1., 2., 3., 4., 4.])
    """

def winsorize_clip_np(a: NDArray[np.float64], lower: float, upper: float) -> NDArray[np.float64]:
    """Clip to the bounds lower and upper.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    lower : float
        One bound.
    upper : float
        The other bound; the two are put in order when ``upper < lower``.

    Returns
    -------
    ndarray of float64, 1-D
        `a` clipped to [min(lower, upper), max(lower, upper)]; NaN elements stay NaN.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
        or a bound is not a real number.

    See Also
    --------
    winsorize_np : Clip to quantiles of the data.
    numpy.clip : The NumPy counterpart.

    Notes
    -----
    Like ``numpy.clip`` but with swapped bounds put in order instead of giving the upper bound
    everywhere. No validation: a NaN bound is never applied, and then the other bound acts from
    the side it was not given for (``winsorize_clip_np(a, nan, 5.0)`` raises values below 5).

    One pass: O(n) time; bit-identical results from run to run.

    Examples
    --------
    >>> ts.winsorize_clip_np(np.array([0.0, 5.0, 10.0, np.nan]), 2.0, 8.0)
    array([ 2.,  5.,  8., nan])
    >>> ts.winsorize_clip_np(np.array([0.0, 5.0, 10.0]), 8.0, 2.0)
    array([2., 5., 8.])
    """

def diff_np(a: NDArray[np.float64], periods: int = ...) -> NDArray[np.float64]:
    """a[i] - a[i - periods], NaN where there is no earlier value; same length as a.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    periods : int, default 1
        The lag; negative values take the difference to a later element.

    Returns
    -------
    ndarray of float64, 1-D
        The same length as `a`: a[i] - a[i - periods] for periods > 0 (the first `periods`
        entries NaN), a[i] - a[i + |periods|] for periods < 0 (the last |periods| entries NaN).
        All NaN when |periods| >= n; all 0.0 when ``periods=0``, even where `a` is NaN or infinite.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
        or `periods` is not an int.

    See Also
    --------
    pct_change_np : Relative changes.
    numpy.diff : The NumPy counterpart.

    Notes
    -----
    Like ``pandas.Series.diff(periods)``, keeping the length with NaN padding (``numpy.diff``
    shortens the array instead), except that ``periods=0`` gives exactly 0.0 everywhere.

    NaN policy: propagate (a NaN gives NaN in the differences that use it).

    One pass: O(n) time; bit-identical results from run to run.

    Examples
    --------
    >>> ts.diff_np(np.array([1.0, 4.0, 9.0]))
    array([nan,  3.,  5.])
    >>> ts.diff_np(np.array([1.0, 4.0, 9.0]), -1)
    array([-3., -5., nan])
    """

def pct_change_np(a: NDArray[np.float64], periods: int) -> NDArray[np.float64]:
    """(a[i] - b) / b with b = a[i - periods]; NaN where b is missing or zero.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    periods : int
        The lag (required); negative values compare with a later element.

    Returns
    -------
    ndarray of float64, 1-D
        The same length as `a`: (a[i] - b) / b with b = a[i - periods] (periods > 0; the first
        `periods` entries NaN) or b = a[i + |periods|] (periods < 0; the last |periods| entries
        NaN). NaN where the base b is zero; all NaN when ``periods=0`` or |periods| >= n.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
        or `periods` is not an int.

    See Also
    --------
    diff_np : Absolute differences.
    pandas.Series.pct_change : The pandas counterpart.

    Notes
    -----
    Like ``pandas.Series.pct_change(periods)`` without its NaN filling, except that a zero base
    gives NaN instead of an infinity, and ``periods=0`` gives NaN everywhere (``diff_np`` gives
    0.0 there).

    NaN policy: propagate (a NaN value or base gives NaN).

    One pass: O(n) time; bit-identical results from run to run.

    Examples
    --------
    >>> ts.pct_change_np(np.array([0.0, 2.0, 3.0]), 1)
    array([nan, nan, 0.5])
    >>> ts.pct_change_np(np.array([1.0, 2.0, 4.0]), -1)
    array([-0.5, -0.5,  nan])
    """

def cumsum_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """Cumulative sum.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    ndarray of float64, 1-D
        out[i] = a[0] + ... + a[i]; the same length as `a`.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    cummean_np : The running mean.
    numpy.cumsum : The NumPy counterpart.

    Notes
    -----
    One accumulator from 0.0 in index order, the same order as ``numpy.cumsum``. NaN policy:
    propagate (a NaN makes its own and every later entry NaN, unlike ``pandas.Series.cumsum``,
    which skips it).

    One pass: O(n) time; bit-identical results from run to run.

    Examples
    --------
    >>> ts.cumsum_np(np.array([1.0, 2.0, np.nan, 4.0]))
    array([ 1.,  3., nan, nan])
    """

def cummean_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """Cumulative mean.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    ndarray of float64, 1-D
        out[i] = (a[0] + ... + a[i]) / (i + 1); the same length as `a`.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    cumsum_np : The running sum.
    mean_np : The mean of the whole array (the last entry, up to rounding).

    Notes
    -----
    The running sum is one accumulator from 0.0 in index order. NaN policy: propagate (a NaN makes
    its own and every later entry NaN, unlike ``pandas.Series.expanding().mean()``).

    One pass: O(n) time; bit-identical results from run to run.

    Examples
    --------
    >>> ts.cummean_np(np.array([1.0, 2.0, 3.0, 4.0]))
    array([1. , 1.5, 2. , 2.5])
    """

def ecdf_np(a: NDArray[np.float64]) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Empirical distribution function as (sorted values, (i + 1) / n).

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    x : ndarray of float64, 1-D
        The values of `a` sorted ascending (IEEE total order).
    y : ndarray of float64, 1-D
        The cumulative fractions (i + 1) / n, one per sorted value.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    percentile_np : The linear-rule quantiles.
    scipy.stats.ecdf : The SciPy counterpart.

    Notes
    -----
    Ties are not merged: each value keeps its own step, so tied values get increasing fractions
    (the last of them carries the ECDF value). There is no NaN guard: NaN values are sorted by the
    total order (after +inf, or before -inf when the sign bit is set) and counted in n.

    One sort of a copy: O(n log n) time; bit-identical results from run to run.

    Examples
    --------
    >>> x, y = ts.ecdf_np(np.array([3.0, 1.0, 2.0]))
    >>> x
    array([1., 2., 3.])
    >>> np.round(y, 4)
    array([0.3333, 0.6667, 1.    ])
    """

def quantile_bins_np(a: NDArray[np.float64], n_bins: int) -> NDArray[np.int64]:
    """Equal-count bin number (0 to n_bins - 1) of each value, as int64.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.
    n_bins : int
        The number of bins, >= 1.

    Returns
    -------
    ndarray of int64, 1-D
        The bin number (0 to n_bins - 1) of each element, at its own position: the sorted positions
        floor(n * k / n_bins) up to floor(n * (k + 1) / n_bins) - 1 form bin k.

    Raises
    ------
    ValueError
        "n_bins must be >= 1" when `n_bins` is 0 (checked before the layout of `a`).
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous"),
        or `n_bins` is not an int.
    OverflowError
        If `n_bins` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    percentile_np : Quantiles of the data.
    pandas.qcut : The pandas counterpart.

    Notes
    -----
    Bins are equal-count splits of the sorted order, not value intervals as in ``pandas.qcut``:
    equal values can fall into different bins (ties keep their index order, by a stable sort), and
    with n_bins > n some bin numbers do not occur. There is no NaN guard: NaN sorts after +inf and
    gets the highest bins.

    One stable sort of (value, index) pairs: O(n log n) time, O(n) scratch memory;
    bit-identical results from run to run.

    Examples
    --------
    >>> ts.quantile_bins_np(np.array([10.0, 30.0, 20.0, 40.0]), 2)
    array([0, 1, 0, 1])
    >>> ts.quantile_bins_np(np.array([5.0, 5.0, 5.0, 5.0]), 2)
    array([0, 0, 1, 1])
    """

def sign_mask_np(a: NDArray[np.float64]) -> NDArray[np.int8]:
    """Sign of each value (-1, 0, +1) as int8; NaN gives 0.

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    ndarray of int8, 1-D
        +1 where a[i] > 0, -1 where a[i] < 0, 0 elsewhere (+0.0, -0.0 and NaN).

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    demean_with_signs_np : Signs of the deviations from the mean.
    numpy.sign : The NumPy counterpart.

    Notes
    -----
    Like ``numpy.sign`` but as int8 and with 0 for NaN (``numpy.sign`` gives NaN).

    One pass: O(n) time, one byte per element.

    Examples
    --------
    >>> ts.sign_mask_np(np.array([-2.0, 0.0, np.nan, 3.0]))
    array([-1,  0,  0,  1], dtype=int8)
    """

def demean_with_signs_np(a: NDArray[np.float64]) -> tuple[NDArray[np.float64], NDArray[np.int8]]:
    """Deviations from the mean and their signs: (a - mean, int8 signs).

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    deviations : ndarray of float64, 1-D
        a - mean(a), element by element.
    signs : ndarray of int8, 1-D
        +1 where the deviation is positive, -1 where negative, 0 where zero or NaN.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    sign_mask_np : Signs of the values themselves.
    mean_np : The mean used.

    Notes
    -----
    The mean is one accumulator in index order, as ``mean_np``. NaN policy: propagate (a NaN makes
    every deviation NaN and every sign 0). An empty `a` gives two empty arrays.

    Two passes: O(n) time; bit-identical results from run to run.

    Examples
    --------
    >>> ts.demean_with_signs_np(np.array([1.0, 2.0, 6.0]))
    (array([-2., -1.,  3.]), array([-1, -1,  1], dtype=int8))
    """

def cov_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Sample covariance (ddof=1) of two series; NaN if either holds a NaN.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series, C- or F-contiguous.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`.

    Returns
    -------
    float
        The sample covariance sum((x - mean(x)) * (y - mean(y))) / (n - 1); NaN when n < 2 or when
        either series holds a NaN.

    Raises
    ------
    ValueError
        "x and y must have the same length" (also when one of them is empty).
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    cov_nan_np : The covariance over the pairs where neither value is NaN.
    corr_np : The Pearson correlation.
    cov_matrix_np : The covariance matrix of many columns.
    numpy.cov : The NumPy counterpart.

    Notes
    -----
    The divisor is n - 1, as ``numpy.cov(x, y)[0, 1]`` and ``pandas.Series.cov``; there is no ddof
    argument.

    NaN policy: propagate; the walk stops at the first NaN in either series and returns NaN.
    Infinities are used as values (and usually give NaN or an infinity).

    One pass of shifted sums: every value is shifted by the first finite value of its series, and
    :math:`\\mathrm{cov} = (s_{xy} - s_x s_y / n) / (n - 1)` with the sums :math:`s_x`, :math:`s_y`,
    :math:`s_{xy}` of the shifted values and their products taken left to right in index order. The
    shift keeps the sums well conditioned for data far from zero. O(n) time, no allocation;
    bit-identical results from run to run.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0])
    >>> ts.cov_np(x, np.array([2.0, 4.0, 5.0, 9.0]))
    3.6666666666666665
    >>> ts.cov_np(x, np.ones(4))
    0.0
    """

def corr_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Pearson correlation of two series; NaN if either holds a NaN.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series, C- or F-contiguous.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`.

    Returns
    -------
    float
        Pearson's r = cov / sqrt(var(x) * var(y)), clamped to [-1, 1]. NaN when n < 2, when either
        series holds a NaN, when either variance is zero (a constant series) or not finite, or when
        the covariance is not finite.

    Raises
    ------
    ValueError
        "x and y must have the same length" (also when one of them is empty).
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    corr_nan_np : The correlation over the pairs where neither value is NaN.
    cov_np : The sample covariance.
    pearson_corr_test_np : The correlation with its test and interval.
    scipy.stats.pearsonr : The SciPy counterpart.
    numpy.corrcoef : The NumPy counterpart.

    Notes
    -----
    The same value as ``numpy.corrcoef(x, y)[0, 1]`` or ``scipy.stats.pearsonr`` up to rounding, but
    a constant series gives NaN without a warning, and rounding never leaves the result outside
    [-1, 1].

    NaN policy: propagate; the walk stops at the first NaN in either series and returns NaN.

    One pass of shifted sums: every value is shifted by the first finite value of its series, and
    the covariance and variances are formed from sx, sy, sxx, syy, sxy summed left to right in
    index order (divisor n - 1, which cancels). O(n) time, no allocation; bit-identical results.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0])
    >>> round(ts.corr_np(x, np.array([2.0, 4.0, 5.0, 9.0])), 6)
    0.964764
    >>> ts.corr_np(x, np.array([4.0, 3.0, 2.0, 1.0]))
    -1.0
    >>> ts.corr_np(x, np.ones(4))
    nan
    """

def cov_matrix_np(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """Sample covariance matrix (ddof=1) of the columns of a 2-D array; NaN propagates.

    Parameters
    ----------
    x : ndarray of float64 or float32, 2-D
        Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
        array is copied once into a row-major float64 buffer (float32 widened exactly).

    Returns
    -------
    ndarray of float64, shape (C, C)
        cov[i, j] = sum((x[:, i] - m_i) (x[:, j] - m_j)) / (R - 1); all NaN when R < 2 (an empty
        0 x 0 array when C = 0).

    Raises
    ------
    TypeError
        "expected a 2D NumPy array of dtype float32 or float64".

    See Also
    --------
    cov_matrix_bias_np : Divisor R.
    cov_matrix_skipna_np : Pairwise-complete covariance ignoring NaN and +-inf.
    corr_matrix_np : Correlation matrix.
    numpy.cov : The NumPy counterpart.
    pandas.DataFrame.cov : The pandas counterpart.

    Notes
    -----
    NaN propagates: a NaN in a column makes that column's row and column of the result NaN. Two
    passes (column means, then centred products); the same values as ``np.cov(x, rowvar=False)`` up
    to rounding. The output rows are computed in parallel on the thread pool (only the upper
    triangle, then mirrored); each entry is one sequential sum in row order, so results are
    identical on any number of threads. Cost: O(R C^2) time, O(R C + C^2) memory.

    Examples
    --------
    >>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
    >>> np.round(ts.cov_matrix_np(X), 4)
    array([[ 1.6667,  3.4   , -0.2   ],
           [ 3.4   ,  6.95  , -0.4267],
           [-0.2   , -0.4267,  0.0567]])
    """

def cov_matrix_bias_np(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """Covariance matrix with divisor n (ddof=0) of the columns of a 2-D array.

    Parameters
    ----------
    x : ndarray of float64 or float32, 2-D
        Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
        array is copied once into a row-major float64 buffer (float32 widened exactly).

    Returns
    -------
    ndarray of float64, shape (C, C)
        The covariance with divisor R (ddof=0); zeros when R = 0 (and for a single row).

    Raises
    ------
    TypeError
        "expected a 2D NumPy array of dtype float32 or float64".

    See Also
    --------
    cov_matrix_np : Divisor R - 1.

    Notes
    -----
    NaN propagates. Equals ``np.cov(x, rowvar=False, bias=True)`` up to rounding. The output rows
    are computed in parallel on the thread pool (only the upper triangle, then mirrored); each
    entry is one sequential sum in row order, so results are identical on any number of threads.
    Cost: O(R C^2).

    Examples
    --------
    >>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
    >>> np.round(ts.cov_matrix_bias_np(X), 4)
    array([[ 1.25  ,  2.55  , -0.15  ],
           [ 2.55  ,  5.2125, -0.32  ],
           [-0.15  , -0.32  ,  0.0425]])
    """

def cov_matrix_centered_np(x_centered: NDArray[np.float64]) -> NDArray[np.float64]:
    """X^T X / (n - 1) of data whose columns are already centred.

    Parameters
    ----------
    x_centered : ndarray of float64 or float32, 2-D
        Observations in rows, variables in columns (R x C), already centred by the caller (each
        column with mean 0). Any memory layout is accepted (copied once into a row-major buffer).

    Returns
    -------
    ndarray of float64, shape (C, C)
        X^T X / (R - 1); no means are subtracted. Zeros when R < 2.

    Raises
    ------
    TypeError
        "expected a 2D NumPy array of dtype float32 or float64".

    See Also
    --------
    cov_matrix_np : Centres the columns itself.
    xtx_matrix_np : X^T X without the divisor.

    Notes
    -----
    NaN propagates. Useful when the centred data are already at hand; on uncentred data the result
    is not a covariance. The output rows are computed in parallel on the thread pool (only the
    upper triangle, then mirrored); each entry is one sequential sum in row order, so results are
    identical on any number of threads. Cost: O(R C^2).

    Examples
    --------
    >>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
    >>> Xc = X - X.mean(axis=0)
    >>> np.allclose(ts.cov_matrix_centered_np(Xc), ts.cov_matrix_np(X))
    True
    """

def cov_matrix_skipna_np(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """Sample covariance matrix over the rows where both values of a pair are finite.

    Parameters
    ----------
    x : ndarray of float64 or float32, 2-D
        Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
        array is copied once into a row-major float64 buffer (float32 widened exactly).

    Returns
    -------
    ndarray of float64, shape (C, C)
        Entry (i, j) is the sample covariance (divisor k - 1) of columns i and j over the k rows
        where both values are finite; NaN where k < 2. Zeros when R < 2.

    Raises
    ------
    TypeError
        "expected a 2D NumPy array of dtype float32 or float64".

    See Also
    --------
    cov_matrix_np : NaN propagates.
    corr_matrix_skipna_np : The matching correlation.
    pandas.DataFrame.cov : The pandas counterpart.

    Notes
    -----
    Both NaN and +-inf are skipped, pair by pair (pairwise-complete observations, as pandas'
    ``DataFrame.cov``, which however keeps infinities). Each column is shifted by its first finite
    value before the one-pass sums, which keeps the cancellation error small for data far from 0.
    The output rows are computed in parallel on the thread pool (only the upper triangle, then
    mirrored); each entry is one sequential sum in row order, so results are identical on any
    number of threads. Cost: O(R C^2).

    Examples
    --------
    >>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
    >>> X[1, 2] = np.nan
    >>> np.round(ts.cov_matrix_skipna_np(X), 4)
    array([[ 1.6667,  3.4   , -0.35  ],
           [ 3.4   ,  6.95  , -0.735 ],
           [-0.35  , -0.735 ,  0.07  ]])
    """

def xtx_matrix_np(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """The Gram matrix X^T X of the columns.

    Parameters
    ----------
    x : ndarray of float64 or float32, 2-D
        Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
        array is copied once into a row-major float64 buffer (float32 widened exactly).

    Returns
    -------
    ndarray of float64, shape (C, C)
        The Gram matrix of the columns, X^T X; zeros when R or C is 0.

    Raises
    ------
    TypeError
        "expected a 2D NumPy array of dtype float32 or float64".

    See Also
    --------
    xxt_matrix_np : Gram matrix of the rows.
    cov_matrix_centered_np : X^T X / (R - 1).

    Notes
    -----
    NaN propagates. Each entry is a plain sum in row order (no blocked BLAS kernel), so results can
    differ from ``X.T @ X`` in the last bits. The output rows are computed in parallel on the
    thread pool (only the upper triangle, then mirrored); each entry is one sequential sum in row
    order, so results are identical on any number of threads. Cost: O(R C^2).

    Examples
    --------
    >>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
    >>> ts.xtx_matrix_np(X[:, :2])
    array([[ 30.  ,  60.7 ],
           [ 60.7 , 122.86]])
    """

def xxt_matrix_np(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """The Gram matrix X X^T of the rows.

    Parameters
    ----------
    x : ndarray of float64 or float32, 2-D
        Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
        array is copied once into a row-major float64 buffer (float32 widened exactly).

    Returns
    -------
    ndarray of float64, shape (R, R)
        The Gram matrix of the rows, X X^T; zeros when R or C is 0.

    Raises
    ------
    TypeError
        "expected a 2D NumPy array of dtype float32 or float64".

    See Also
    --------
    xtx_matrix_np : Gram matrix of the columns.

    Notes
    -----
    NaN propagates. Each entry is a plain sum over the columns in order. The output rows are
    computed in parallel on the thread pool (upper triangle, then mirrored), so results are
    identical on any number of threads. Cost: O(R^2 C) time, O(R^2) memory.

    Examples
    --------
    >>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
    >>> ts.xxt_matrix_np(X[:2])
    array([[ 5.25, 10.25],
           [10.25, 20.82]])
    """

def pairwise_euclidean_cols_np(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """Euclidean distances between the columns of a 2-D array.

    Parameters
    ----------
    x : ndarray of float64 or float32, 2-D
        Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
        array is copied once into a row-major float64 buffer (float32 widened exactly).

    Returns
    -------
    ndarray of float64, shape (C, C)
        Entry (i, j) = sqrt(sum((x[:, i] - x[:, j])^2)); 0 on the diagonal (all zeros when
        R = 0).

    Raises
    ------
    TypeError
        "expected a 2D NumPy array of dtype float32 or float64".

    See Also
    --------
    pairwise_cosine_cols_np : Cosine distances.
    corr_distance_np : 1 - correlation.
    scipy.spatial.distance.cdist : The SciPy counterpart.

    Notes
    -----
    Distances between columns (variables), not rows: the same as
    ``scipy.spatial.distance.cdist(x.T, x.T)``. NaN propagates (the diagonal stays 0).
    The output rows are computed in parallel on the thread pool (only the upper triangle, then
    mirrored); each entry is one sequential sum in row order, so results are identical on any
    number of threads. Cost: O(R C^2).

    Examples
    --------
    >>> A = np.array([[1.0, 2.0], [2.0, 4.0], [3.0, 6.0]])
    >>> ts.pairwise_euclidean_cols_np(A)
    array([[0.        , 3.74165739],
           [3.74165739, 0.        ]])
    """

def pairwise_cosine_cols_np(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """Cosine distances (1 - cosine similarity) between the columns of a 2-D array.

    Parameters
    ----------
    x : ndarray of float64 or float32, 2-D
        Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
        array is copied once into a row-major float64 buffer (float32 widened exactly).

    Returns
    -------
    ndarray of float64, shape (C, C)
        Entry (i, j) = 1 - x_i . x_j / (|x_i| |x_j|) for the columns x_i, x_j. A column of zeros
        has NaN distances, including its own diagonal entry; other diagonal entries are 0.

    Raises
    ------
    TypeError
        "expected a 2D NumPy array of dtype float32 or float64".

    See Also
    --------
    pairwise_euclidean_cols_np : Euclidean distances.
    corr_distance_np : 1 - correlation (cosine distance of centred columns).
    scipy.spatial.distance.cdist : The SciPy counterpart.

    Notes
    -----
    NaN propagates. The columns are not centred. With R = 0 every entry is NaN.
    The output rows are computed in parallel on the thread pool (only the upper triangle, then
    mirrored); each entry is one sequential sum in row order, so results are identical on any
    number of threads. Cost: O(R C^2).

    Examples
    --------
    >>> A = np.array([[1.0, 0.0, 1.0], [0.0, 0.0, 1.0]])
    >>> np.round(ts.pairwise_cosine_cols_np(A), 4)
    array([[0.    ,    nan, 0.2929],
           [   nan,    nan,    nan],
           [0.2929,    nan, 0.    ]])
    """

def corr_matrix_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """Pearson correlation matrix of the columns of a 2-D array.

    Parameters
    ----------
    a : ndarray of float64 or float32, 2-D
        Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
        array is copied once into a row-major float64 buffer (float32 widened exactly).

    Returns
    -------
    ndarray of float64, shape (C, C)
        Pearson correlations cov(i, j) / (sd_i sd_j), clamped to [-1, 1], with 1.0 on the
        diagonal. A constant column (or one with a NaN) gives NaN in its row, its column and its
        diagonal entry. All zeros (not NaN) when R < 2.

    Raises
    ------
    TypeError
        "expected a 2D NumPy array of dtype float32 or float64".

    See Also
    --------
    corr_matrix_skipna_np : Ignoring NaN and +-inf.
    corr_distance_np : 1 - correlation.
    cov_matrix_np : The covariance it is built from.
    numpy.corrcoef : The NumPy counterpart.
    pandas.DataFrame.corr : The pandas counterpart.

    Notes
    -----
    NaN propagates. Equals ``np.corrcoef(a, rowvar=False)`` up to rounding, except that fewer than
    two rows give zeros and values are clamped to [-1, 1]. The output rows are computed in parallel
    on the thread pool (only the upper triangle, then mirrored); each entry is one sequential sum
    in row order, so results are identical on any number of threads. Cost: O(R C^2).

    Examples
    --------
    >>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
    >>> np.round(ts.corr_matrix_np(X), 4)
    array([[ 1.    ,  0.999 , -0.6508],
           [ 0.999 ,  1.    , -0.6799],
           [-0.6508, -0.6799,  1.    ]])
    """

def corr_matrix_skipna_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """Pearson correlation matrix over the rows where both values of a pair are finite.

    Parameters
    ----------
    a : ndarray of float64 or float32, 2-D
        Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
        array is copied once into a row-major float64 buffer (float32 widened exactly).

    Returns
    -------
    ndarray of float64, shape (C, C)
        cov_skipna(i, j) / (sd_i sd_j), clamped to [-1, 1], 1.0 on the diagonal; NaN for a
        column without positive finite variance. All zeros when R < 2.

    Raises
    ------
    TypeError
        "expected a 2D NumPy array of dtype float32 or float64".

    See Also
    --------
    cov_matrix_skipna_np : The covariance it is built from.
    corr_matrix_np : NaN propagates.
    pandas.DataFrame.corr : The pandas counterpart.

    Notes
    -----
    NaN and +-inf are skipped. The covariance of each pair uses the rows where both values are
    finite, but each standard deviation sd_i uses all finite values of column i (the diagonal of
    ``cov_matrix_skipna_np``). pandas' ``DataFrame.corr`` instead takes the standard deviations
    over the same pairwise-complete rows, so the two differ when values are missing, and the clamp
    to [-1, 1] can be reached here (see the example). The output rows are computed in parallel on
    the thread pool (only the upper triangle, then mirrored); each entry is one sequential sum in
    row order, so results are identical on any number of threads. Cost: O(R C^2).

    Examples
    --------
    >>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
    >>> X[1, 2] = np.nan
    >>> np.round(ts.corr_matrix_skipna_np(X), 4)
    array([[ 1.   ,  0.999, -1.   ],
           [ 0.999,  1.   , -1.   ],
           [-1.   , -1.   ,  1.   ]])
    """

def corr_distance_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """Correlation distance matrix 1 - corr of the columns.

    Parameters
    ----------
    a : ndarray of float64 or float32, 2-D
        Observations in rows, variables in columns (R x C). Any memory layout is accepted: the
        array is copied once into a row-major float64 buffer (float32 widened exactly).

    Returns
    -------
    ndarray of float64, shape (C, C)
        1 - corr(i, j), in [0, 2], with exactly 0.0 on the diagonal; NaN where the correlation
        is NaN (including the diagonal entry of a constant column). All zeros when R < 2.

    Raises
    ------
    TypeError
        "expected a 2D NumPy array of dtype float32 or float64".

    See Also
    --------
    corr_matrix_np : The correlation matrix.
    pairwise_cosine_cols_np : Cosine distance of uncentred columns.

    Notes
    -----
    NaN propagates. The correlation is that of ``corr_matrix_np`` (clamped to [-1, 1]).
    The output rows are computed in parallel on the thread pool (only the upper triangle, then
    mirrored); each entry is one sequential sum in row order, so results are identical on any
    number of threads. Cost: O(R C^2).

    Examples
    --------
    >>> X = np.array([[1.0, 2.0, 0.5], [2.0, 4.1, 0.1], [3.0, 5.9, 0.4], [4.0, 8.2, 0.0]])
    >>> np.round(ts.corr_distance_np(X[:, [0, 2]]), 4)
    array([[0.    , 1.6508],
           [1.6508, 0.    ]])
    """

def diag_np(a: NDArray[np.float64]) -> NDArray[np.float64]:
    """The diagonal of a square 2-D array.

    Parameters
    ----------
    a : ndarray of float64 or float32, 2-D, square
        Any memory layout (copied once into a row-major float64 buffer).

    Returns
    -------
    ndarray of float64
        [a[0, 0], a[1, 1], ...]; empty for a 0 x 0 array.

    Raises
    ------
    TypeError
        "expected a 2D NumPy array of dtype float32 or float64".
    ValueError
        "diag_np expects a square 2D array".

    See Also
    --------
    trace_np : Sum of the diagonal.
    numpy.diag : The NumPy counterpart.

    Notes
    -----
    Unlike ``np.diag``, a non-square array is an error and the result is a new float64 array,
    never a view. NaN is copied. Cost: O(R C) for the copy.

    Examples
    --------
    >>> ts.diag_np(np.array([[2.0, 1.0], [1.0, 3.0]]))
    array([2., 3.])
    """

def trace_np(a: NDArray[np.float64]) -> float:
    """The sum of the diagonal of a square 2-D array.

    Parameters
    ----------
    a : ndarray of float64 or float32, 2-D, square
        Any memory layout (copied once into a row-major float64 buffer).

    Returns
    -------
    float
        The sum of the diagonal, added in order from 0.0 (0.0 for a 0 x 0 array).

    Raises
    ------
    TypeError
        "expected a 2D NumPy array of dtype float32 or float64".
    ValueError
        "trace_np expects a square 2D array".

    See Also
    --------
    diag_np : The diagonal itself.
    numpy.trace : The NumPy counterpart.

    Notes
    -----
    Unlike ``np.trace``, a non-square array is an error. NaN propagates. Cost: O(R C) for the
    copy.

    Examples
    --------
    >>> ts.trace_np(np.array([[2.0, 1.0], [1.0, 3.0]]))
    5.0
    """

def is_symmetric_np(a: NDArray[np.float64], tol: float) -> bool:
    """Whether a 2-D array is square and symmetric within an absolute tolerance.

    Parameters
    ----------
    a : ndarray of float64 or float32, 2-D
        Any memory layout (copied once into a row-major float64 buffer).
    tol : float
        Absolute tolerance: the test fails when |a[i, j] - a[j, i]| > tol for some pair.

    Returns
    -------
    bool
        True when `a` is square and symmetric within `tol`; False for a non-square array (not an
        error).

    Raises
    ------
    TypeError
        "expected a 2D NumPy array of dtype float32 or float64"; a `tol` that is not a number
        (reported before the array is read).

    See Also
    --------
    diag_np, trace_np

    Notes
    -----
    A NaN difference never fails the test, and a NaN `tol` makes every square array symmetric.
    Stops at the first failing pair. Cost: O(R C).

    Examples
    --------
    >>> ts.is_symmetric_np(np.array([[2.0, 1.0], [1.0, 3.0]]), 0.0)
    True
    >>> ts.is_symmetric_np(np.array([[1.0, 2.0], [2.1, 1.0]]), 0.05)
    False
    >>> ts.is_symmetric_np(np.ones((2, 3)), 1.0)
    False
    """

def rolling_cov_np(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample covariance (ddof=1) of every full window; NaN for windows holding a NaN.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series (the regressor for beta and the line), C- or F-contiguous.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`.
    window : int
        The window length, >= 1. A window longer than the series gives an empty result.

    Returns
    -------
    ndarray of float64, 1-D
        The sample covariance (divisor window - 1) of every full window, n - window + 1 entries;
        NaN for every window holding a NaN or an infinity, and everywhere when ``window=1``.

    Raises
    ------
    ValueError
        "x and y must have the same length" when the lengths differ (checked first, even with
        ``window=0``); "window must be >= 1" when `window` is 0.
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_cov_nan_np : The covariance over windows of complete pairs.
    rolling_corr_np : The rolling correlation.
    cov_np : The covariance of whole series.
    pandas.core.window.rolling.Rolling.cov : The pandas counterpart.

    Notes
    -----
    Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
    n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
    window at position i + window - 1).
    The divisor is window - 1 (``ddof=1``), as ``pandas.Series.rolling(window).cov(other)``.

    NaN policy: a NaN or an infinity gives NaN for exactly the windows that hold it; the running
    sums are rebuilt after it leaves, so later windows are exact.

    Running sums of the values shifted by the first finite value of each series (which keeps the
    products small for data far from zero), updated from the entering and leaving pairs: O(n) time
    whatever the window; bit-identical results from run to run.

    The running sums of each series are re-anchored when they no longer resolve the window. With
    A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
    its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
    sums have carried since they were last built, the sums of both series are rebuilt from the
    window's pairs around its newest pair of finite values when, for either series,
    B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
    from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
    rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
    the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
    at or above 2^-400 once scaled; otherwise it is used as it is. The results are scaled back by the same power of two
    (a value beyond the double range then rounds to an infinity or to zero).

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
    >>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
    >>> ts.rolling_cov_np(x, y, 2)
    array([1. , 1.5, nan, nan, 0.5, 1.5])
    """

def rolling_corr_np(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Pearson correlation of every full window; NaN for windows holding a NaN.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series (the regressor for beta and the line), C- or F-contiguous.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`.
    window : int
        The window length, >= 1. A window longer than the series gives an empty result.

    Returns
    -------
    ndarray of float64, 1-D
        Pearson's r of every full window, clamped to [-1, 1], n - window + 1 entries. NaN where
        either series is constant within the window, for every window holding a NaN or an
        infinity, and everywhere when ``window=1``.

    Raises
    ------
    ValueError
        "x and y must have the same length" when the lengths differ (checked first, even with
        ``window=0``); "window must be >= 1" when `window` is 0.
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_corr_nan_np : The correlation over windows of complete pairs.
    rolling_cov_np : The rolling covariance.
    corr_np : The correlation of whole series.
    pandas.core.window.rolling.Rolling.corr : The pandas counterpart.

    Notes
    -----
    Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
    n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
    window at position i + window - 1).
    This equals ``pandas.Series.rolling(window).corr(other)`` up to rounding; rounding never leaves
    the result outside [-1, 1].

    NaN policy: a NaN or an infinity gives NaN for exactly the windows that hold it; the running
    sums are rebuilt after it leaves, so later windows are exact.

    Running sums of the values shifted by the first finite value of each series (which keeps the
    products small for data far from zero), updated from the entering and leaving pairs: O(n) time
    whatever the window; bit-identical results from run to run.

    The running sums of each series are re-anchored when they no longer resolve the window. With
    A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
    its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
    sums have carried since they were last built, the sums of both series are rebuilt from the
    window's pairs around its newest pair of finite values when, for either series,
    B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
    from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
    rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
    the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
    at or above 2^-400 once scaled; otherwise it is used as it is. A correlation is the same for the scaled data, so it keeps
    its value for data anywhere in the double range.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
    >>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
    >>> np.round(ts.rolling_corr_np(x, y, 2), 4)
    array([ 1.,  1., nan, nan,  1.,  1.])
    >>> z = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 6.0, 8.0])
    >>> np.round(ts.rolling_corr_np(x, z, 3), 4)
    array([0.5   , 0.6547, 0.6547, 0.5   , 1.    ])
    """

def welford_np(a: NDArray[np.float64]) -> tuple[float, float, int]:
    """One-pass mean and sample variance (ddof=1) of the values that are not NaN: (mean, var, count).

    Parameters
    ----------
    a : ndarray of float64, 1-D
        The data, C- or F-contiguous.

    Returns
    -------
    mean : float
        The mean of the non-NaN values; NaN when there is none.
    var : float
        Their sample variance (divisor count - 1); NaN when count < 2.
    count : int
        The number of non-NaN values used.

    Raises
    ------
    TypeError
        If `a` is not a 1-D float64 ndarray ("argument 'a': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    mean_skipna_np, var_skipna_np : The same statistics by two-pass sums.

    Notes
    -----
    NaN policy: skip. NaN values are dropped; infinities are kept (and make the variance NaN).

    Welford's one-pass update in index order: for each value v, with :math:`\\delta = v - \\bar x`,
    the count k grows by one, :math:`\\bar x \\mathrel{+}= \\delta / k` and
    :math:`M_2 \\mathrel{+}= (v - \\bar x)\\, \\delta` (with the updated mean); the variance is
    :math:`M_2 / (k - 1)`. The result can differ in the last bits from ``var_skipna_np``, which
    sums in two passes. O(n) time, no allocation.

    References
    ----------
    .. [1] Welford, B. P., "Note on a method for calculating corrected sums of squares and products",
       Technometrics 4(3), 419-420, 1962.

    Examples
    --------
    >>> ts.welford_np(np.array([1.0, np.nan, 2.0, 4.0]))
    (2.3333333333333335, 2.333333333333333, 3)
    >>> ts.welford_np(np.array([5.0]))
    (5.0, nan, 1)
    """

def cov_nan_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Sample covariance (ddof=1) over the pairs where neither value is NaN.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series, C- or F-contiguous; NaN marks a missing value.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`; NaN marks a missing value.

    Returns
    -------
    float
        The sample covariance (divisor k - 1) over the k positions where neither `x` nor `y` is
        NaN; NaN when k < 2.

    Raises
    ------
    ValueError
        "length mismatch" when the lengths differ (also when one of them is empty).
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    cov_skipna : The same computation under another name.
    cov_np : The covariance with NaN propagating.
    corr_nan_np : The correlation over the same pairs.
    pandas.Series.cov : The pandas counterpart.

    Notes
    -----
    Pairwise deletion: a position is dropped when either value is NaN, as ``pandas.Series.cov``
    does; infinities are used as values. The divisor is k - 1 (no ddof argument).
    ``cov_nan_np`` and ``cov_skipna`` give identical results.

    One pass of shifted sums: each series is shifted by its first finite value (taken over the whole
    series, dropped positions included), and
    :math:`\\mathrm{cov} = (s_{xy} - s_x s_y / k) / (k - 1)` over the k complete pairs, with the sums
    taken left to right in index order. O(n) time, no allocation; bit-identical results.

    Examples
    --------
    >>> x = np.array([1.0, np.nan, 3.0, 4.0])
    >>> y = np.array([1.0, 2.0, np.nan, 5.0])
    >>> ts.cov_nan_np(x, y)
    6.0
    """

def corr_nan_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Pearson correlation over the pairs where neither value is NaN.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series, C- or F-contiguous; NaN marks a missing value.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`; NaN marks a missing value.

    Returns
    -------
    float
        Pearson's r over the k positions where neither `x` nor `y` is NaN, clamped to [-1, 1]. NaN
        when k < 2, when either variance over those pairs is zero or not finite, or when the
        covariance is not finite.

    Raises
    ------
    ValueError
        "length mismatch" when the lengths differ (also when one of them is empty).
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    corr_skipna : The same computation under another name.
    corr_np : The correlation with NaN propagating.
    cov_nan_np : The covariance over the same pairs.
    pandas.Series.corr : The pandas counterpart.

    Notes
    -----
    Pairwise deletion: a position is dropped when either value is NaN, as ``pandas.Series.corr``
    does; infinities are used as values. Rounding never leaves the result outside [-1, 1].
    ``corr_nan_np`` and ``corr_skipna`` give identical results.

    One pass of shifted sums: each series is shifted by its first finite value (taken over the whole
    series, dropped positions included); sx, sy, sxx, syy, sxy are summed left to right in index
    order. O(n) time, no allocation; bit-identical results.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 5.0])
    >>> y = np.array([np.nan, 2.0, 3.0, 4.0])
    >>> round(ts.corr_nan_np(x, y), 6)
    0.981981
    >>> ts.corr_nan_np(np.array([1.0, np.nan]), np.array([1.0, 2.0]))
    nan
    """

def rolling_cov_nan_np(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample covariance (ddof=1) of every full window; NaN for windows that contain a NaN.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series (the regressor for beta and the line), C- or F-contiguous.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`.
    window : int
        The window length, >= 1. A window longer than the series gives an empty result.

    Returns
    -------
    ndarray of float64, 1-D
        The sample covariance (divisor window - 1) of every full window, n - window + 1 entries;
        NaN for every window holding a NaN or an infinity, and everywhere when ``window=1``.

    Raises
    ------
    ValueError
        "length mismatch" when the lengths differ (checked first, even with
        ``window=0``); "window must be >= 1" when `window` is 0.
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_cov_skipna : The same computation under another name.
    rolling_cov_np : The propagating form.
    rolling_beta_skipna : A slope that tolerates missing pairs.
    pandas.core.window.rolling.Rolling.cov : The pandas counterpart.

    Notes
    -----
    Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
    n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
    window at position i + window - 1).
    The divisor is window - 1 (``ddof=1``), as ``pandas.Series.rolling(window).cov(other)``.

    NaN handling: NaN marks a missing value and a window is computed only when all its pairs are
    complete, so a NaN gives NaN for exactly the windows that hold it and later windows recover.
    Infinities are used as values and give NaN for their windows.
    ``rolling_cov_nan_np`` and ``rolling_cov_skipna`` give identical results.

    Running sums of the values shifted by the first finite value of each series (which keeps the
    products small for data far from zero), updated from the entering and leaving pairs: O(n) time
    whatever the window; bit-identical results from run to run.

    The running sums of each series are re-anchored when they no longer resolve the window. With
    A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
    its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
    sums have carried since they were last built, the sums of both series are rebuilt from the
    window's pairs around its newest pair of finite values when, for either series,
    B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
    from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
    rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
    the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
    at or above 2^-400 once scaled; otherwise it is used as it is. The results are scaled back by the same power of two
    (a value beyond the double range then rounds to an infinity or to zero).

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
    >>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
    >>> ts.rolling_cov_nan_np(x, y, 2)
    array([1. , 1.5, nan, nan, 0.5, 1.5])
    """

def rolling_corr_nan_np(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Pearson correlation of every full window; NaN for windows that contain a NaN.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series (the regressor for beta and the line), C- or F-contiguous.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`.
    window : int
        The window length, >= 1. A window longer than the series gives an empty result.

    Returns
    -------
    ndarray of float64, 1-D
        Pearson's r of every full window, clamped to [-1, 1], n - window + 1 entries. NaN where
        either series is constant within the window, for every window holding a NaN or an
        infinity, and everywhere when ``window=1``.

    Raises
    ------
    ValueError
        "length mismatch" when the lengths differ (checked first, even with
        ``window=0``); "window must be >= 1" when `window` is 0.
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_corr_skipna : The same computation under another name.
    rolling_corr_np : The propagating form.
    pandas.core.window.rolling.Rolling.corr : The pandas counterpart.

    Notes
    -----
    Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
    n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
    window at position i + window - 1).
    This equals ``pandas.Series.rolling(window).corr(other)`` up to rounding; rounding never leaves
    the result outside [-1, 1].

    NaN handling: NaN marks a missing value and a window is computed only when all its pairs are
    complete, so a NaN gives NaN for exactly the windows that hold it and later windows recover.
    Infinities are used as values and give NaN for their windows.
    ``rolling_corr_nan_np`` and ``rolling_corr_skipna`` give identical results.

    Running sums of the values shifted by the first finite value of each series (which keeps the
    products small for data far from zero), updated from the entering and leaving pairs: O(n) time
    whatever the window; bit-identical results from run to run.

    The running sums of each series are re-anchored when they no longer resolve the window. With
    A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
    its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
    sums have carried since they were last built, the sums of both series are rebuilt from the
    window's pairs around its newest pair of finite values when, for either series,
    B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
    from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
    rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
    the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
    at or above 2^-400 once scaled; otherwise it is used as it is. A correlation is the same for the scaled data, so it keeps
    its value for data anywhere in the double range.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
    >>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
    >>> np.round(ts.rolling_corr_nan_np(x, y, 2), 4)
    array([ 1.,  1., nan, nan,  1.,  1.])
    >>> z = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 6.0, 8.0])
    >>> np.round(ts.rolling_corr_nan_np(x, z, 3), 4)
    array([0.5   , 0.6547, 0.6547, 0.5   , 1.    ])
    """

def cov_skipna(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Sample covariance (ddof=1) over the pairs where neither value is NaN.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series, C- or F-contiguous; NaN marks a missing value.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`; NaN marks a missing value.

    Returns
    -------
    float
        The sample covariance (divisor k - 1) over the k positions where neither `x` nor `y` is
        NaN; NaN when k < 2.

    Raises
    ------
    ValueError
        "length mismatch" when the lengths differ (also when one of them is empty).
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    cov_nan_np : The same computation under another name.
    cov_np : The covariance with NaN propagating.
    corr_nan_np : The correlation over the same pairs.
    pandas.Series.cov : The pandas counterpart.

    Notes
    -----
    Pairwise deletion: a position is dropped when either value is NaN, as ``pandas.Series.cov``
    does; infinities are used as values. The divisor is k - 1 (no ddof argument).
    ``cov_nan_np`` and ``cov_skipna`` give identical results.

    One pass of shifted sums: each series is shifted by its first finite value (taken over the whole
    series, dropped positions included), and
    :math:`\\mathrm{cov} = (s_{xy} - s_x s_y / k) / (k - 1)` over the k complete pairs, with the sums
    taken left to right in index order. O(n) time, no allocation; bit-identical results.

    Examples
    --------
    >>> x = np.array([1.0, np.nan, 3.0, 4.0])
    >>> y = np.array([1.0, 2.0, np.nan, 5.0])
    >>> ts.cov_skipna(x, y)
    6.0
    """

def corr_skipna(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Pearson correlation over the pairs where neither value is NaN.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series, C- or F-contiguous; NaN marks a missing value.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`; NaN marks a missing value.

    Returns
    -------
    float
        Pearson's r over the k positions where neither `x` nor `y` is NaN, clamped to [-1, 1]. NaN
        when k < 2, when either variance over those pairs is zero or not finite, or when the
        covariance is not finite.

    Raises
    ------
    ValueError
        "length mismatch" when the lengths differ (also when one of them is empty).
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), or is not contiguous ("The given array is not contiguous").

    See Also
    --------
    corr_nan_np : The same computation under another name.
    corr_np : The correlation with NaN propagating.
    cov_nan_np : The covariance over the same pairs.
    pandas.Series.corr : The pandas counterpart.

    Notes
    -----
    Pairwise deletion: a position is dropped when either value is NaN, as ``pandas.Series.corr``
    does; infinities are used as values. Rounding never leaves the result outside [-1, 1].
    ``corr_nan_np`` and ``corr_skipna`` give identical results.

    One pass of shifted sums: each series is shifted by its first finite value (taken over the whole
    series, dropped positions included); sx, sy, sxx, syy, sxy are summed left to right in index
    order. O(n) time, no allocation; bit-identical results.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 5.0])
    >>> y = np.array([np.nan, 2.0, 3.0, 4.0])
    >>> round(ts.corr_skipna(x, y), 6)
    0.981981
    >>> ts.corr_skipna(np.array([1.0, np.nan]), np.array([1.0, 2.0]))
    nan
    """

def rolling_cov_skipna(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample covariance (ddof=1) of every full window; NaN for windows that contain a NaN.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series (the regressor for beta and the line), C- or F-contiguous.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`.
    window : int
        The window length, >= 1. A window longer than the series gives an empty result.

    Returns
    -------
    ndarray of float64, 1-D
        The sample covariance (divisor window - 1) of every full window, n - window + 1 entries;
        NaN for every window holding a NaN or an infinity, and everywhere when ``window=1``.

    Raises
    ------
    ValueError
        "length mismatch" when the lengths differ (checked first, even with
        ``window=0``); "window must be >= 1" when `window` is 0.
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_cov_nan_np : The same computation under another name.
    rolling_cov_np : The propagating form.
    rolling_beta_skipna : A slope that tolerates missing pairs.
    pandas.core.window.rolling.Rolling.cov : The pandas counterpart.

    Notes
    -----
    Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
    n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
    window at position i + window - 1).
    The divisor is window - 1 (``ddof=1``), as ``pandas.Series.rolling(window).cov(other)``.

    NaN handling: NaN marks a missing value and a window is computed only when all its pairs are
    complete, so a NaN gives NaN for exactly the windows that hold it and later windows recover.
    Infinities are used as values and give NaN for their windows.
    ``rolling_cov_nan_np`` and ``rolling_cov_skipna`` give identical results.

    Running sums of the values shifted by the first finite value of each series (which keeps the
    products small for data far from zero), updated from the entering and leaving pairs: O(n) time
    whatever the window; bit-identical results from run to run.

    The running sums of each series are re-anchored when they no longer resolve the window. With
    A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
    its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
    sums have carried since they were last built, the sums of both series are rebuilt from the
    window's pairs around its newest pair of finite values when, for either series,
    B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
    from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
    rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
    the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
    at or above 2^-400 once scaled; otherwise it is used as it is. The results are scaled back by the same power of two
    (a value beyond the double range then rounds to an infinity or to zero).

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
    >>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
    >>> ts.rolling_cov_skipna(x, y, 2)
    array([1. , 1.5, nan, nan, 0.5, 1.5])
    """

def rolling_corr_skipna(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Pearson correlation of every full window; NaN for windows that contain a NaN.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series (the regressor for beta and the line), C- or F-contiguous.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`.
    window : int
        The window length, >= 1. A window longer than the series gives an empty result.

    Returns
    -------
    ndarray of float64, 1-D
        Pearson's r of every full window, clamped to [-1, 1], n - window + 1 entries. NaN where
        either series is constant within the window, for every window holding a NaN or an
        infinity, and everywhere when ``window=1``.

    Raises
    ------
    ValueError
        "length mismatch" when the lengths differ (checked first, even with
        ``window=0``); "window must be >= 1" when `window` is 0.
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_corr_nan_np : The same computation under another name.
    rolling_corr_np : The propagating form.
    pandas.core.window.rolling.Rolling.corr : The pandas counterpart.

    Notes
    -----
    Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
    n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
    window at position i + window - 1).
    This equals ``pandas.Series.rolling(window).corr(other)`` up to rounding; rounding never leaves
    the result outside [-1, 1].

    NaN handling: NaN marks a missing value and a window is computed only when all its pairs are
    complete, so a NaN gives NaN for exactly the windows that hold it and later windows recover.
    Infinities are used as values and give NaN for their windows.
    ``rolling_corr_nan_np`` and ``rolling_corr_skipna`` give identical results.

    Running sums of the values shifted by the first finite value of each series (which keeps the
    products small for data far from zero), updated from the entering and leaving pairs: O(n) time
    whatever the window; bit-identical results from run to run.

    The running sums of each series are re-anchored when they no longer resolve the window. With
    A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
    its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
    sums have carried since they were last built, the sums of both series are rebuilt from the
    window's pairs around its newest pair of finite values when, for either series,
    B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
    from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
    rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
    the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
    at or above 2^-400 once scaled; otherwise it is used as it is. A correlation is the same for the scaled data, so it keeps
    its value for data anywhere in the double range.

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
    >>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
    >>> np.round(ts.rolling_corr_skipna(x, y, 2), 4)
    array([ 1.,  1., nan, nan,  1.,  1.])
    >>> z = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 6.0, 8.0])
    >>> np.round(ts.rolling_corr_skipna(x, z, 3), 4)
    array([0.5   , 0.6547, 0.6547, 0.5   , 1.    ])
    """

def rolling_beta_skipna(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Regression slope cov(x, y) / var(x) over the pairs of each window without a NaN.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series (the regressor for beta and the line), C- or F-contiguous.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`.
    window : int
        The window length, >= 1. A window longer than the series gives an empty result.

    Returns
    -------
    ndarray of float64, 1-D
        The least-squares slope of y on x, cov(x, y) / var(x), over the complete pairs of every full
        window, n - window + 1 entries. NaN where fewer than two complete pairs remain, where x
        has no spread within the window, or where the window holds an infinity.

    Raises
    ------
    ValueError
        "length mismatch" when the lengths differ (checked first, even with
        ``window=0``); "window must be >= 1" when `window` is 0.
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_linreg_skipna : The slope with its intercept.
    rolling_cov_nan_np : The rolling covariance.

    Notes
    -----
    Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
    n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
    window at position i + window - 1).

    NaN handling: pairs where x or y is NaN are left out, and a window is computed while it keeps
    at least two complete pairs (it need not be complete). A window holding an infinity gives NaN.
    The variance and covariance use the divisor k - 1, k being the number of complete pairs.

    Running sums of the values shifted by the first finite value of each series (which keeps the
    products small for data far from zero), updated from the entering and leaving pairs: O(n) time
    whatever the window; bit-identical results from run to run.

    The running sums of each series are re-anchored when they no longer resolve the window. With
    A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
    its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
    sums have carried since they were last built, the sums of both series are rebuilt from the
    window's pairs around its newest pair of finite values when, for either series,
    B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
    from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
    rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
    the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
    at or above 2^-400 once scaled; otherwise it is used as it is. The results are scaled back by the same power of two
    (a value beyond the double range then rounds to an infinity or to zero).

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
    >>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
    >>> ts.rolling_beta_skipna(x, y, 2)
    array([ 2.,  3., nan, nan,  1.,  3.])
    >>> ts.rolling_beta_skipna(x, y, 3)
    array([2.5, 3. , 2. , 1. , 2. ])
    """

def rolling_linreg_skipna(x: NDArray[np.float64], y: NDArray[np.float64], window: int) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Least-squares line y = intercept + slope * x over the pairs of each window without a NaN: (slopes, intercepts).

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series (the regressor for beta and the line), C- or F-contiguous.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`.
    window : int
        The window length, >= 1. A window longer than the series gives an empty result.

    Returns
    -------
    slope : ndarray of float64, 1-D
        The least-squares slope of y on x over the complete pairs of every full window.
    intercept : ndarray of float64, 1-D
        mean(y) - slope * mean(x) over the same pairs.

        Both have n - window + 1 entries and are NaN where fewer than two complete pairs remain,
        where x has no spread within the window, or where the window holds an infinity.

    Raises
    ------
    ValueError
        "length mismatch" when the lengths differ (checked first, even with
        ``window=0``); "window must be >= 1" when `window` is 0.
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_beta_skipna : The slope alone.

    Notes
    -----
    Ordinary least squares of y = intercept + slope * x in each window, as ``numpy.polyfit(x, y,
    1)`` on the complete pairs.

    Full-window layout: entry i describes the pairs at positions i, ..., i + window - 1;
    n - window + 1 entries and no NaN padding (pandas' ``rolling(window)`` puts the result for that
    window at position i + window - 1).

    NaN handling: pairs where x or y is NaN are left out, and a window is computed while it keeps
    at least two complete pairs (it need not be complete). A window holding an infinity gives NaN.
    The variance and covariance use the divisor k - 1, k being the number of complete pairs.

    Running sums of the values shifted by the first finite value of each series (which keeps the
    products small for data far from zero), updated from the entering and leaving pairs: O(n) time
    whatever the window; bit-identical results from run to run.

    The running sums of each series are re-anchored when they no longer resolve the window. With
    A and B a series' running sums of d and d^2 (d = value minus the sums' origin), V = B - A^2/k
    its own sum of squared deviations over the k pairs used, m its mean and P the largest d^2 the
    sums have carried since they were last built, the sums of both series are rebuilt from the
    window's pairs around its newest pair of finite values when, for either series,
    B + P - 32*V > 0 and (B + P - 32*V)^2 > 32^2 * m^2 * V * (k - 1). This catches a window far
    from the origin (after a leading NaN, a first value far from the rest, a level shift) and the
    rounding a large value leaves behind once it has left the window.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
    the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
    at or above 2^-400 once scaled; otherwise it is used as it is. The results are scaled back by the same power of two
    (a value beyond the double range then rounds to an infinity or to zero).

    Examples
    --------
    >>> x = np.array([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0])
    >>> y = np.array([2.0, 4.0, 7.0, np.nan, 11.0, 12.0, 15.0])
    >>> slope, intercept = ts.rolling_linreg_skipna(x, y, 3)
    >>> slope
    array([2.5, 3. , 2. , 1. , 2. ])
    >>> intercept
    array([-0.66666667, -2.        ,  1.        ,  6.        ,  0.66666667])
    """

def kde_gaussian_np(x: NDArray[np.float64], points: int = ..., bandwidth: float | None = ...) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Gaussian kernel density estimate evaluated on a regular grid.

    The bandwidth defaults to Scott's rule, h = n^(-1/5) * std(x, ddof=1), and the grid
    spans [min - 3h, max + 3h] with `points` samples.

    Python signature: kde_gaussian(x, points=200, bandwidth=None) -> (grid, density)

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample, at least one value, all finite.
    points : int, default 200
        Number of grid points P, >= 1.
    bandwidth : float or None, default None
        Kernel standard deviation h, positive and finite. None selects Scott's rule, which needs
        at least two distinct values.

    Returns
    -------
    grid : ndarray of float64, shape (P,)
        Evenly spaced points from min(x) - 3h to max(x) + 3h (the single midpoint when P = 1).
    density : ndarray of float64, shape (P,)
        The density estimate sum(phi((g - x_i) / h)) / (n h) at each grid point.

    Raises
    ------
    ValueError
        "points must be >= 1"; "x must have at least 1 element"; "x contains NaN or Inf";
        "cannot infer a bandwidth from constant or singleton data; pass bandwidth explicitly";
        "bandwidth must be a positive finite number".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    ecdf_np : The empirical distribution function.
    scipy.stats.gaussian_kde : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError, also when a bandwidth is given. The bandwidth
    here is the kernel's standard deviation itself (not a factor multiplying the data's standard
    deviation as SciPy's ``gaussian_kde(bw_method=...)`` takes it); Scott's rule gives the same
    density as ``gaussian_kde(x)``. The kernel sum is evaluated directly, without binning or
    truncation: O(n P) exponentials, on the calling thread. Deterministic.

    References
    ----------
    .. [1] Rosenblatt, M., "Remarks on some nonparametric estimates of a density function", Annals of
       Mathematical Statistics 27(3), 832-837, 1956.
    .. [2] Parzen, E., "On estimation of a probability density function and mode", Annals of
       Mathematical Statistics 33(3), 1065-1076, 1962.
    .. [3] Scott, D. W., *Multivariate Density Estimation: Theory, Practice, and Visualization*, Wiley,
       1992.

    Examples
    --------
    >>> grid, dens = ts.kde_gaussian_np(np.array([0.0, 1.0]), points=3, bandwidth=1.0)
    >>> grid
    array([-3. ,  0.5,  4. ])
    >>> np.round(dens, 6)
    array([0.002283, 0.352065, 0.002283])
    >>> x = np.array([1.2, 1.9, 2.1, 2.4, 3.0, 3.3, 4.8])
    >>> grid, dens = ts.kde_gaussian_np(x, points=5)
    >>> np.round(grid, 4)
    array([-1.1756,  0.9122,  3.    ,  5.0878,  7.1756])
    >>> np.round(dens, 4)
    array([0.0009, 0.1391, 0.269 , 0.0755, 0.0008])
    """

def t_test_1samp_np(x: NDArray[np.float64], popmean: float, alternative: str = ...) -> TTest1sampNpResult:
    """One-sample t-test of mean(x) = popmean; dict of statistic, pvalue, df, mean.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample, at least two values.
    popmean : float
        The mean under the null hypothesis.
    alternative : {"two-sided", "less", "greater"}, default "two-sided"
        The alternative hypothesis; "two_sided" is accepted for "two-sided". "less" tests
        mean(x) < popmean, "greater" tests mean(x) > popmean. Matched case-sensitively.

    Returns
    -------
    dict
        ``statistic`` : float, the t statistic (mean(x) - popmean) / (s / sqrt(n)).
        ``pvalue`` : float, from the Student t distribution, clamped to [0, 1].
        ``df`` : float, n - 1.
        ``mean`` : float, mean(x).

    Raises
    ------
    ValueError
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
        "t_test_1samp requires n >= 2";
        "variance is not finite: var=..., mean=..., n=..." when the variance overflows;
        "alternative must be one of: 'two-sided', 'less', 'greater'".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    t_test_paired_np : t-test on paired differences.
    t_test_2samp_np : Two independent samples.
    mean_diff_ci_np : The matching t confidence interval.
    scipy.stats.ttest_1samp : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError (checked before the size of `x`); the data are
    checked and the statistic computed before `alternative` is parsed, so a data error wins.

    The sum of squared deviations uses Kahan compensated summation; the sample variance has
    divisor n - 1. Cost: O(n) time, no extra memory. Deterministic.

    Zero variance: when the sample is constant the statistic is 0 (p-value 1, two-sided) if the
    mean equals `popmean`, and +-inf otherwise (two-sided p-value 0; a one-sided p-value is 0 or 1
    by the direction), where SciPy's ``ttest_1samp`` returns NaN for the first case.

    References
    ----------
    .. [1] Student, "The probable error of a mean", Biometrika 6(1), 1-25, 1908.

    Examples
    --------
    >>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
    >>> r = ts.t_test_1samp_np(x, 5.0)
    >>> round(r["statistic"], 4), round(r["pvalue"], 4), r["df"], round(r["mean"], 4)
    (2.6053, 0.0479, 5.0, 5.45)
    >>> round(ts.t_test_1samp_np(x, 5.0, alternative="greater")["pvalue"], 4)
    0.024
    >>> ts.t_test_1samp_np(np.array([3.0, 3.0, 3.0]), 3.0)
    {'statistic': 0.0, 'pvalue': 1.0, 'df': 2.0, 'mean': 3.0}
    """

def t_test_2samp_np(x: NDArray[np.float64], y: NDArray[np.float64], equal_var: bool, alternative: str = ...) -> TTest2sampNpResult:
    """Two-sample t-test, pooled (equal_var=True) or Welch; dict of statistic, pvalue, df, mean_x, mean_y, equal_var.

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        The two independent samples, each with at least two values.
    equal_var : bool
        True: Student's pooled-variance test, df = nx + ny - 2. False: Welch's test with the
        Welch-Satterthwaite degrees of freedom.
    alternative : {"two-sided", "less", "greater"}, default "two-sided"
        The alternative hypothesis about mean(x) - mean(y); "two_sided" is accepted for
        "two-sided". Matched case-sensitively.

    Returns
    -------
    dict
        ``statistic`` : float, t = (mean(x) - mean(y)) / se.
        ``pvalue`` : float, from the Student t distribution, clamped to [0, 1].
        ``df`` : float, the degrees of freedom used.
        ``mean_x`` : float, mean(x).
        ``mean_y`` : float, mean(y).
        ``equal_var`` : bool, the flag passed in.

    Raises
    ------
    ValueError
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
        "t_test_2samp requires n >= 2 for both samples";
        "variance is not finite: v1=..., v2=..." when a variance overflows;
        "alternative must be one of: 'two-sided', 'less', 'greater'".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    t_test_1samp_np, t_test_paired_np
    mean_diff_ci_np : Confidence interval for mean(x) - mean(y).
    mann_whitney_u_np : Rank-based alternative.
    scipy.stats.ttest_ind : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError (`x` first, then `y`).

    The statistic is :math:`t = (\\bar x - \\bar y) / \\mathrm{se}` with

    .. math::

        \\text{pooled:}\\quad \\mathrm{se}^2 = \\Big(\\frac{1}{n_x} + \\frac{1}{n_y}\\Big)
        \\frac{(n_x - 1) s_x^2 + (n_y - 1) s_y^2}{n_x + n_y - 2},

    .. math::

        \\text{Welch:}\\quad \\mathrm{se}^2 = \\frac{s_x^2}{n_x} + \\frac{s_y^2}{n_y},\\qquad
        \\mathrm{df} = \\frac{\\mathrm{se}^4}{s_x^4 / (n_x^2 (n_x - 1)) + s_y^4 / (n_y^2 (n_y - 1))},

    the Welch df clamped to [1, nx + ny - 2] (left at nx + ny - 2 when the denominator is 0 or not
    finite). Sums of squares use Kahan summation. Cost: O(nx + ny) time, no extra memory. Deterministic.

    When se is 0 (both samples constant), the statistic is 0 if the means differ by less than
    1e-15 and +-inf otherwise; SciPy's ``ttest_ind`` returns NaN in the first case.

    References
    ----------
    .. [1] Student, "The probable error of a mean", Biometrika 6(1), 1-25, 1908.
    .. [2] Welch, B. L., "The generalization of 'Student's' problem when several different population
       variances are involved", Biometrika 34(1/2), 28-35, 1947.

    Examples
    --------
    >>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
    >>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
    >>> r = ts.t_test_2samp_np(x, y, False)
    >>> round(r["statistic"], 4), round(r["pvalue"], 5), round(r["df"], 3), r["equal_var"]
    (3.7436, 0.00448, 9.141, False)
    >>> r = ts.t_test_2samp_np(x, y, True, alternative="greater")
    >>> round(r["pvalue"], 5), r["df"]
    (0.00191, 10.0)
    """

def chi2_gof_np(observed: NDArray[np.float64], expected: NDArray[np.float64] | None = ..., *, sum_check: bool = ...) -> Chi2GofNpResult:
    """Chi-square goodness-of-fit test of observed counts against expected counts (equal by default).

    Parameters
    ----------
    observed : ndarray of float64, 1-D, contiguous
        Observed counts of k >= 2 categories, non-negative, with a positive sum (need not be
        whole numbers).
    expected : ndarray of float64, 1-D, contiguous, or None, default None
        Expected counts, strictly positive, of the same length. None means equal expected counts
        sum(observed) / k. They are used as given, never rescaled to the observed total.
    sum_check : bool, default True, keyword-only
        When True, the sums of `observed` and `expected` must agree to a relative tolerance of
        2**-26 (about 1.49e-8); False skips the check.

    Returns
    -------
    dict
        ``statistic`` : float, sum((o - e)^2 / e).
        ``pvalue`` : float, upper tail of the chi-square(k - 1) distribution, clamped to [0, 1].
        ``df`` : float, k - 1.

    Raises
    ------
    ValueError
        "observed contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
        "observed must be non-negative counts"; "chi2_gof requires at least 2 categories";
        "sum(observed) must be > 0";
        "expected contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
        "expected must have same length as observed"; "expected must be strictly positive";
        "sum(expected) must be > 0";
        "For each axis slice, the sum of the observed frequencies must agree with the sum of the
        expected frequencies to a relative tolerance of 0.000000014901161193847656, but the percent
        differences are:" followed by a line break and the relative difference.
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    chi2_independence_np : Test of independence in a contingency table.
    scipy.stats.chisquare : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError. The statistic is Kahan-summed in index order;
    no degrees of freedom are subtracted for estimated parameters. The relative difference of the
    sum check is |O - E| / min(O, E), as in SciPy's ``chisquare``. Cost: O(k). Deterministic.

    References
    ----------
    .. [1] Pearson, K., "On the criterion that a given system of deviations from the probable in the
       case of a correlated system of variables is such that it can be reasonably supposed to have
       arisen from random sampling", Philosophical Magazine, Series 5, 50(302), 157-175, 1900.

    Examples
    --------
    >>> obs = np.array([18.0, 22.0, 20.0, 40.0])
    >>> r = ts.chi2_gof_np(obs)
    >>> r["statistic"], round(r["pvalue"], 5), r["df"]
    (12.32, 0.00636, 3.0)
    >>> r = ts.chi2_gof_np(obs, np.array([20.0, 20.0, 20.0, 20.0]), sum_check=False)
    >>> r["statistic"], round(r["pvalue"], 6)
    (20.4, 0.00014)
    """

def chi2_independence_np(table: NDArray[np.float64]) -> Chi2IndependenceNpResult:
    """Chi-square test of independence of an r x c contingency table, without continuity correction.

    Parameters
    ----------
    table : ndarray of float64, 2-D, C-contiguous
        An r x c contingency table of non-negative counts, r >= 2 and c >= 2, with a positive
        total.

    Returns
    -------
    dict
        ``statistic`` : float, sum over cells of (o - e)^2 / e, e = row_sum * col_sum / total.
        ``pvalue`` : float, upper tail of the chi-square distribution, clamped to [0, 1].
        ``df`` : float, (r - 1)(c - 1).

    Raises
    ------
    ValueError
        "contingency table must be at least 2x2";
        "table must be C-contiguous float64" (a Fortran-ordered or strided table);
        "table contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
        "table must be non-negative counts"; "sum(table) must be > 0".

    See Also
    --------
    chi2_gof_np : Goodness of fit of one set of counts.
    odds_ratio_np : Effect size of a 2 x 2 table.
    scipy.stats.chi2_contingency : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError. No continuity correction is applied, also for a
    2 x 2 table, where SciPy's ``chi2_contingency`` applies Yates' correction by default (its
    ``correction=False`` gives this statistic). Cells with an expected count of 0 (an all-zero
    row or column) are skipped. Cost: O(r c). Deterministic.

    References
    ----------
    .. [1] Pearson, K., "On the criterion that a given system of deviations from the probable in the
       case of a correlated system of variables is such that it can be reasonably supposed to have
       arisen from random sampling", Philosophical Magazine, Series 5, 50(302), 157-175, 1900.
    .. [2] Agresti, A., *Categorical Data Analysis*, 3rd ed., Wiley, 2013.

    Examples
    --------
    >>> t = np.array([[12.0, 5.0], [7.0, 15.0]])
    >>> r = ts.chi2_independence_np(t)
    >>> round(r["statistic"], 4), round(r["pvalue"], 5), r["df"]
    (5.7696, 0.01631, 1.0)
    """

def mean_diff_ci_np(x: NDArray[np.float64], y: NDArray[np.float64] | None = ..., alpha: float = ..., equal_var: bool = ...) -> tuple[float, float]:
    """t interval (lower, upper) for mean(x), or for mean(x) - mean(y) (pooled or Welch).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The (first) sample, at least two values.
    y : ndarray of float64, 1-D, contiguous, or None, default None
        The second sample (at least two values). None gives the interval for mean(x).
    alpha : float, default 0.05
        One minus the confidence level; the interval is estimate -+ q * se with q the Student t
        quantile at 1 - alpha/2 (computed as the upper quantile of the tail alpha/2, so a tiny
        alpha keeps full precision). Must lie in [0, 2]; an alpha between 1 and 2 gives
        lower > upper.
    equal_var : bool, default True
        For two samples: pooled variance (df = nx + ny - 2) when True, Welch's standard error and
        degrees of freedom when False. Ignored for one sample.

    Returns
    -------
    tuple of float
        (lower, upper): the bounds of the two-sided interval.

    Raises
    ------
    ValueError
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
        "x must have n>=2"; "y must have n>=2";
        "alpha must be in [0, 2]" (also for a NaN alpha).
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    t_test_1samp_np, t_test_2samp_np : The matching tests.
    var_ci_np : Interval for the variance.

    Notes
    -----
    NaN and +-inf are rejected with ValueError. One sample: estimate mean(x), se = s / sqrt(n),
    df = n - 1. Two samples: estimate mean(x) - mean(y), with se and df as in
    :func:`t_test_2samp_np` (Welch df clamped to [1, nx + ny - 2]). No variance check is made:
    constant data give a zero-width interval. Cost: O(nx + ny). Deterministic.

    References
    ----------
    .. [1] Student, "The probable error of a mean", Biometrika 6(1), 1-25, 1908.
    .. [2] Welch, B. L., "The generalization of 'Student's' problem when several different population
       variances are involved", Biometrika 34(1/2), 28-35, 1947.

    Examples
    --------
    >>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
    >>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
    >>> [round(b, 4) for b in ts.mean_diff_ci_np(x)]
    [5.006, 5.894]
    >>> [round(b, 4) for b in ts.mean_diff_ci_np(x, y, alpha=0.1, equal_var=False)]
    [0.409, 1.191]
    """

def cohens_d_2samp_np(x: NDArray[np.float64], y: NDArray[np.float64], pooled: bool) -> float:
    """Cohen's d of two samples, with the pooled or the averaged variance.

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        The two samples, each with at least two values.
    pooled : bool
        Required. True: the standardiser is the pooled variance
        ((nx - 1) sx^2 + (ny - 1) sy^2) / (nx + ny - 2). False: the average (sx^2 + sy^2) / 2.

    Returns
    -------
    float
        d = (mean(x) - mean(y)) / sqrt(variance); 0.0 when that variance is 0.

    Raises
    ------
    ValueError
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
        "cohens_d requires n>=2 for both samples".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    hedges_g_2samp_np2 : d with the small-sample correction.
    cliffs_delta_np, rank_biserial_np : Rank-based effect sizes.
    t_test_2samp_np : The matching test.

    Notes
    -----
    NaN and +-inf are rejected with ValueError (before the size check). Sample variances have
    divisor n - 1 with Kahan-summed squares. Two constant samples give 0.0 even when their means
    differ (rather than +-inf). Cost: O(nx + ny). Deterministic.

    References
    ----------
    .. [1] Cohen, J., *Statistical Power Analysis for the Behavioral Sciences*, 2nd ed., Lawrence
       Erlbaum, 1988.

    Examples
    --------
    >>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
    >>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
    >>> round(ts.cohens_d_2samp_np(x, y, True), 4)
    2.1614
    """

def hedges_g_2samp_np2(x: NDArray[np.float64], y: NDArray[np.float64], pooled: bool) -> float:
    """Hedges' g: Cohen's d with the small-sample correction.

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        The two samples, each with at least two values.
    pooled : bool
        Required. The standardiser of the underlying Cohen's d: pooled variance (True) or the
        average of the two variances (False).

    Returns
    -------
    float
        g = (1 - 3 / (4 (nx + ny - 2) - 1)) * d.

    Raises
    ------
    ValueError
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
        "hedges_g requires n>=2 for both samples".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    cohens_d_2samp_np : The uncorrected d.

    Notes
    -----
    NaN and +-inf are rejected with ValueError. The correction factor depends only on the sample
    sizes, whatever `pooled` is. Constant samples give 0.0. Cost: O(nx + ny). Deterministic.

    References
    ----------
    .. [1] Hedges, L. V., "Distribution theory for Glass's estimator of effect size and related
       estimators", Journal of Educational Statistics 6(2), 107-128, 1981.

    Examples
    --------
    >>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
    >>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
    >>> round(ts.hedges_g_2samp_np2(x, y, True), 4)
    1.9951
    """

def mann_whitney_u_np(x: NDArray[np.float64], y: NDArray[np.float64], alternative: str = ...) -> MannWhitneyUNpResult:
    """Mann-Whitney U test, normal approximation with tie and continuity corrections.

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        The two independent samples, each non-empty.
    alternative : {"two-sided", "less", "greater"}, default "two-sided"
        "less": x tends to be smaller than y; "greater": larger. "two_sided" is accepted for
        "two-sided". Matched case-sensitively.

    Returns
    -------
    dict
        ``statistic`` : float, min(U1, U2) for the two-sided test, U1 for a one-sided test, where
        U1 = R1 - nx (nx + 1) / 2 is the U statistic of `x` and U2 = nx ny - U1.
        ``pvalue`` : float, normal approximation with tie and continuity corrections.

    Raises
    ------
    ValueError
        "x and y must be non-empty";
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
        "alternative must be one of: 'two-sided', 'less', 'greater'".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    t_test_2samp_np : The parametric two-sample test.
    ks_1samp_np : Kolmogorov-Smirnov test against a distribution.
    scipy.stats.mannwhitneyu : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError.

    Ties get average ranks; the variance of U is
    :math:`\\frac{n_x n_y}{12} \\big((N + 1) - \\frac{T}{N (N - 1)}\\big)` with
    :math:`T = \\sum (t^3 - t)` over runs of t tied values, and the continuity correction is 0.5. When all
    values are tied (variance 0) the p-value is 1 (two-sided) or 0.5 (one-sided). Cost:
    O(N log N) for one sort of the pooled N = nx + ny values, O(N) memory. Deterministic.

    Differences from SciPy's ``mannwhitneyu``: the two-sided statistic is min(U1, U2), not U1,
    and the p-value always comes from the normal approximation (SciPy uses the exact
    distribution for small samples without ties by default; its ``method="asymptotic"`` gives
    the p-values of this function).

    References
    ----------
    .. [1] Mann, H. B. and Whitney, D. R., "On a test of whether one of two random variables is
       stochastically larger than the other", Annals of Mathematical Statistics 18(1), 50-60, 1947.
    .. [2] Wilcoxon, F., "Individual comparisons by ranking methods", Biometrics Bulletin 1(6), 80-83,
       1945.

    Examples
    --------
    >>> r = ts.mann_whitney_u_np(np.array([1.0, 2.0]), np.array([3.0, 4.0]))
    >>> r["statistic"], round(r["pvalue"], 4)
    (0.0, 0.2453)
    >>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
    >>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
    >>> r = ts.mann_whitney_u_np(x, y, alternative="greater")
    >>> r["statistic"], round(r["pvalue"], 5)
    (34.5, 0.00514)
    """

def ks_1samp_np(x: NDArray[np.float64], cdf: str, params: Sequence[float], alternative: str = ...) -> Ks1sampNpResult:
    """One-sample Kolmogorov-Smirnov test against 'norm', 'uniform' or 'expon' with params=[loc, scale].

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample, at least one value.
    cdf : {"norm", "normal", "uniform", "expon", "exponential"}
        The reference distribution, matched case-sensitively.
    params : sequence of two floats
        [loc, scale]: the normal's mean and standard deviation, the uniform's lower end and
        width (upper end loc + scale), or the exponential's location and scale (1 / rate).
        Both must be finite and scale > 0.
    alternative : {"two-sided", "less", "greater"}, default "two-sided"
        "greater" uses D+ = max(i/n - F(x_(i))), "less" uses D- = max(F(x_(i)) - (i-1)/n), the
        two-sided test their maximum D. "two_sided" is accepted for "two-sided".

    Returns
    -------
    dict
        ``statistic`` : float, D, D+ or D- as selected by `alternative`.
        ``pvalue`` : float, exact for every n up to 10000 (see Notes), clamped to [0, 1].

    Raises
    ------
    ValueError
        "x must have at least 1 element";
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
        "alternative must be one of: 'two-sided', 'less', 'greater'";
        "cdf must be one of: 'norm', 'uniform', 'expon'";
        "cdf='norm' expects params=[loc, scale]" (likewise for 'uniform' and 'expon');
        "params must be finite"; "scale must be > 0".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    jarque_bera_np, anderson_darling_np : Normality tests.
    mann_whitney_u_np : Two-sample rank test.
    scipy.stats.ks_1samp : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError. The sample is sorted once (O(n log n)).

    One-sided p-values use Smirnov's exact formula (at most n + 1 terms). The two-sided p-value
    uses the Marsaglia-Tsang-Wang matrix method for n <= 10000, which costs O(m^3 log n) time
    and three m x m matrices with m = 2 floor(n D) + 1, so a large statistic near n = 10000 is
    slow; above n = 10000 the Kolmogorov series with the finite-n modification
    :math:`\\lambda = D (\\sqrt{n} + 0.12 + 0.11 / \\sqrt{n})` is used. Where the two-sided p-value is below
    1e-5 (for every n) it is twice the one-sided tail, summed with saddle-point binomial terms
    around its largest term: exact to about 1e-14 relative down to the smallest p-values, and
    continuous across n = 10000 (SciPy's ``kstwo.sf`` agrees). The parameters are taken as known, not
    estimated from `x` (no Lilliefors correction). Deterministic.

    References
    ----------
    .. [1] Kolmogorov, A. N., "Sulla determinazione empirica di una legge di distribuzione", Giornale
       dell'Istituto Italiano degli Attuari 4, 83-91, 1933.
    .. [2] Smirnov, N., "Table for estimating the goodness of fit of empirical distributions", Annals of
       Mathematical Statistics 19(2), 279-281, 1948.
    .. [3] Marsaglia, G.; Tsang, W. W. and Wang, J., "Evaluating Kolmogorov's distribution", Journal of
       Statistical Software 8(18), 1-4, 2003.

    Examples
    --------
    >>> z = np.array([-1.2, -0.4, 0.1, 0.3, 0.8, 1.5, 2.1])
    >>> r = ts.ks_1samp_np(z, "norm", [0.0, 1.0])
    >>> round(r["statistic"], 4), round(r["pvalue"], 4)
    (0.2541, 0.6693)
    >>> u = np.array([0.1, 0.35, 0.4, 0.8, 0.95])
    >>> r = ts.ks_1samp_np(u, "uniform", [0.0, 1.0])
    >>> round(r["statistic"], 4), round(r["pvalue"], 4)
    (0.2, 0.9616)
    """

def f_test_oneway_np(groups: Sequence[NDArray[np.float64]]) -> FTestOnewayNpResult:
    """One-way ANOVA F-test over a sequence of groups; dict of statistic, pvalue, df_between, df_within.

    Parameters
    ----------
    groups : sequence of ndarray of float64, 1-D, contiguous
        At least two groups (a list or tuple, not a str), each with at least two values.

    Returns
    -------
    dict
        ``statistic`` : float, F = (SS_between / (k - 1)) / (SS_within / (N - k)).
        ``pvalue`` : float, upper tail of the F(k - 1, N - k) distribution, clamped to [0, 1].
        ``df_between`` : float, k - 1.
        ``df_within`` : float, N - k.

    Raises
    ------
    ValueError
        "f_test_oneway requires at least 2 groups";
        "each group must have at least 2 observations";
        "group contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    anova_effect_sizes_np : Eta- and omega-squared of the same decomposition.
    levene_test_np, bartlett_test_np : Tests of equal variances.
    scipy.stats.f_oneway : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError; groups are checked one at a time in order, so the
    first offending group decides the message.

    Within-group sums of squares use Kahan summation. When SS_within is 0 the statistic is 0 (p-value
    1) if SS_between is also 0 and +inf (p-value 0) otherwise, where SciPy returns NaN or inf with a
    warning. Cost: O(N) time and a copy of the groups. Deterministic.

    References
    ----------
    .. [1] Fisher, R. A., *Statistical Methods for Research Workers*, Oliver and Boyd, 1925.

    Examples
    --------
    >>> g = [np.array([4.1, 5.0, 4.6, 5.2]), np.array([5.9, 6.3, 5.5, 6.1]),
    ...      np.array([4.8, 5.1, 5.4, 4.9])]
    >>> r = ts.f_test_oneway_np(g)
    >>> round(r["statistic"], 4), round(r["pvalue"], 5), r["df_between"], r["df_within"]
    (11.4379, 0.00338, 2.0, 9.0)
    """

def levene_test_np(groups: Sequence[NDArray[np.float64]]) -> LeveneTestNpResult:
    """Levene's test of equal variances, deviations from the group medians.

    Parameters
    ----------
    groups : sequence of ndarray of float64, 1-D, contiguous
        At least two groups (a list or tuple, not a str), each non-empty.

    Returns
    -------
    dict
        ``statistic`` : float, W, the one-way ANOVA F statistic of z = |x - median(group)|.
        ``pvalue`` : float, upper tail of the F(k - 1, N - k) distribution, clamped to [0, 1].
        ``df_between`` : float, k - 1.
        ``df_within`` : float, N - k.

    Raises
    ------
    ValueError
        "levene_test requires at least 2 groups"; "each group must be non-empty";
        "group contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
        "insufficient degrees of freedom" (every group has a single value).
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    bartlett_test_np : Test of equal variances under normality.
    f_test_var_np : Two-sample F-test of variances.
    scipy.stats.levene : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError; groups are checked in order.

    This is the Brown-Forsythe variant (deviations from the group medians, the same as SciPy's
    default ``center="median"``); a group may hold a single value. When all deviations equal
    their group means, W = 0 with p-value 1. Cost: one sort per group, O(N log N). Deterministic.

    References
    ----------
    .. [1] Levene, H., "Robust tests for equality of variances", in I. Olkin (ed.), *Contributions to
       Probability and Statistics*, Stanford University Press, 278-292, 1960.
    .. [2] Brown, M. B. and Forsythe, A. B., "Robust tests for the equality of variances", Journal of
       the American Statistical Association 69(346), 364-367, 1974.

    Examples
    --------
    >>> g = [np.array([4.1, 5.0, 4.6, 5.2]), np.array([5.9, 6.3, 5.5, 6.1]),
    ...      np.array([4.8, 5.1, 5.4, 4.9])]
    >>> r = ts.levene_test_np(g)
    >>> round(r["statistic"], 4), round(r["pvalue"], 4)
    (0.8667, 0.4527)
    """

def jarque_bera_np(x: NDArray[np.float64]) -> JarqueBeraNpResult:
    """Jarque-Bera normality test from the sample skewness and kurtosis.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample, at least four values, not constant.

    Returns
    -------
    dict
        ``statistic`` : float, JB = (n / 6) (g1^2 + (b2 - 3)^2 / 4).
        ``pvalue`` : float, upper tail of the chi-square(2) distribution, clamped to [0, 1].
        ``skewness`` : float, g1 = m3 / m2^1.5 (biased moments, divisor n).
        ``kurtosis`` : float, b2 = m4 / m2^2, Pearson's kurtosis (3 for a normal), not excess.

    Raises
    ------
    ValueError
        "jarque_bera requires n >= 4";
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'"; "variance is zero".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    anderson_darling_np : Anderson-Darling statistic.
    normality_summary_np : Both statistics from one pass of moments.
    ks_1samp_np : Kolmogorov-Smirnov test against a given normal.
    scipy.stats.jarque_bera : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError (after the size check). The statistic and p-value
    equal SciPy's ``jarque_bera``; note that ``kurtosis`` here is not excess kurtosis (SciPy's
    ``kurtosis`` defaults to excess). The asymptotic chi-square p-value is poor for small n.
    Cost: O(n). Deterministic.

    References
    ----------
    .. [1] Jarque, C. M. and Bera, A. K., "Efficient tests for normality, homoscedasticity and serial
       independence of regression residuals", Economics Letters 6(3), 255-259, 1980.
    .. [2] Jarque, C. M. and Bera, A. K., "A test for normality of observations and regression
       residuals", International Statistical Review 55(2), 163-172, 1987.

    Examples
    --------
    >>> z = np.array([2.1, 3.4, 1.9, 5.6, 2.8, 3.3, 9.7, 2.2, 3.1, 4.0])
    >>> r = ts.jarque_bera_np(z)
    >>> {k: round(v, 4) for k, v in r.items()}
    {'statistic': 7.1874, 'pvalue': 0.0275, 'skewness': 1.7707, 'kurtosis': 5.1699}
    """

def anderson_darling_np(x: NDArray[np.float64]) -> AndersonDarlingNpResult:
    """Anderson-Darling statistic against the normal, with the small-sample adjustment.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample, at least two values, not constant.

    Returns
    -------
    dict
        ``statistic`` : float, the Anderson-Darling A^2 against a normal with the sample mean and
        standard deviation (divisor n - 1), multiplied by the small-sample factor
        (1 + 4/n - 25/n^2).

    Raises
    ------
    ValueError
        "anderson_darling requires n >= 2";
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'"; "variance is zero".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    jarque_bera_np : Moment-based normality test with a p-value.
    normality_summary_np : Both statistics from one pass of moments.
    scipy.stats.anderson : The SciPy counterpart.
    statsmodels.stats.diagnostic.normal_ad : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError (after the size check).

    The definition differs from SciPy's ``anderson(x, "norm")``, which returns the unadjusted
    statistic :math:`A^2`: this statistic is :math:`A^2 (1 + 4/n - 25/n^2)`. No p-value and no critical values are
    returned. Normal probabilities are clipped to [1e-300, 1] before the logarithm, so extreme
    outliers give a large but finite statistic. Cost: one sort, O(n log n) time, O(n) memory.
    Deterministic.

    References
    ----------
    .. [1] Anderson, T. W. and Darling, D. A., "A test of goodness of fit", Journal of the American
       Statistical Association 49(268), 765-769, 1954.
    .. [2] Stephens, M. A., "EDF statistics for goodness of fit and some comparisons", Journal of the
       American Statistical Association 69(347), 730-737, 1974.

    Examples
    --------
    >>> z = np.array([2.1, 3.4, 1.9, 5.6, 2.8, 3.3, 9.7, 2.2, 3.1, 4.0])
    >>> round(ts.anderson_darling_np(z)["statistic"], 4)
    1.1188
    """

def pearson_corr_test_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> PearsonCorrTestNpResult:
    """Pearson correlation with its two-sided t test.

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        Paired observations, of the same length n >= 3, neither constant.

    Returns
    -------
    dict
        ``correlation`` : float, Pearson's r.
        ``statistic`` : float, t = r sqrt((n - 2) / (1 - r^2)); +-inf when |r| >= 1.
        ``pvalue`` : float, two-sided, from the Student t distribution; 0 for an infinite t.
        ``df`` : float, n - 2.

    Raises
    ------
    ValueError
        "x and y must have same length"; "pearson_corr_test requires n >= 3";
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
        "zero variance in x or y".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    spearman_corr_test_np : Rank correlation test.
    corr_ci_np : Fisher-z interval for the correlation.
    permutation_corr_test : Permutation p-value for the correlation.
    scipy.stats.pearsonr : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError. r is computed in two passes (means, then plain
    sums of centred products). The test is two-sided only. Results match SciPy's ``pearsonr``
    to rounding. Cost: O(n). Deterministic.

    References
    ----------
    .. [1] Pearson, K., "Note on regression and inheritance in the case of two parents", Proceedings of
       the Royal Society of London 58, 240-242, 1895.
    .. [2] Fisher, R. A., "Frequency distribution of the values of the correlation coefficient in
       samples from an indefinitely large population", Biometrika 10(4), 507-521, 1915.

    Examples
    --------
    >>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
    >>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
    >>> r = ts.pearson_corr_test_np(x, y)
    >>> round(r["correlation"], 4), round(r["statistic"], 4), round(r["pvalue"], 4), r["df"]
    (0.2837, 0.5918, 0.5858, 4.0)
    """

def spearman_corr_test_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> SpearmanCorrTestNpResult:
    """Spearman rank correlation with its two-sided t test.

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        Paired observations, of the same length n >= 3, neither with all ranks equal.

    Returns
    -------
    dict
        ``correlation`` : float, Spearman's rho, the Pearson r of the average ranks.
        ``statistic`` : float, t = rho sqrt((n - 2) / (1 - rho^2)); +-inf when |rho| >= 1.
        ``pvalue`` : float, two-sided, from the Student t distribution; 0 for an infinite t.
        ``df`` : float, n - 2.

    Raises
    ------
    ValueError
        "x and y must have same length"; "spearman_corr_test requires n >= 3";
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
        "zero variance in ranks".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    pearson_corr_test_np : Linear correlation test.
    corr_ci_np : Interval for the correlation, method="spearman".
    scipy.stats.spearmanr : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError. Ties get average ranks (a stable sort, O(n log n)
    time, O(n) memory). The p-value uses the t approximation, as SciPy's ``spearmanr`` does.
    Two-sided only. Deterministic.

    References
    ----------
    .. [1] Spearman, C., "The proof and measurement of association between two things", American Journal
       of Psychology 15(1), 72-101, 1904.

    Examples
    --------
    >>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
    >>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
    >>> r = ts.spearman_corr_test_np(x, y)
    >>> round(r["correlation"], 4), round(r["pvalue"], 4)
    (0.3143, 0.5441)
    """

def f_test_var_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> FTestVarNpResult:
    """Two-sided F-test of equal variances, larger variance on top; dict of statistic, pvalue, df1, df2.

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        The two samples, each with at least two values and positive variance.

    Returns
    -------
    dict
        ``statistic`` : float, the larger sample variance over the smaller (always >= 1).
        ``pvalue`` : float, two-sided, 2 * (1 - F_cdf(statistic; df1, df2)), clamped to [0, 1].
        ``df1`` : float, n - 1 of the sample with the larger variance (x on a tie).
        ``df2`` : float, n - 1 of the other sample.

    Raises
    ------
    ValueError
        "f_test_var requires n >= 2 for both samples";
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
        "variances must be positive".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    levene_test_np, bartlett_test_np : Tests of equal variances for several groups.

    Notes
    -----
    NaN and +-inf are rejected with ValueError. Variances have divisor n - 1 (Kahan-summed
    squares). Swapping `x` and `y` gives the same statistic and p-value. Cost: O(nx + ny).
    Deterministic.

    Examples
    --------
    >>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
    >>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
    >>> r = ts.f_test_var_np(x, y)
    >>> round(r["statistic"], 4), round(r["pvalue"], 4), r["df1"], r["df2"]
    (1.8842, 0.5037, 5.0, 5.0)
    """

def bartlett_test_np(groups: Sequence[NDArray[np.float64]]) -> BartlettTestNpResult:
    """Bartlett's test of equal variances; dict of statistic, pvalue, df.

    Parameters
    ----------
    groups : sequence of ndarray of float64, 1-D, contiguous
        At least two groups (a list or tuple, not a str), each with at least two values and a
        positive variance.

    Returns
    -------
    dict
        ``statistic`` : float, Bartlett's T (with its correction factor C).
        ``pvalue`` : float, upper tail of the chi-square(k - 1) distribution, clamped to [0, 1].
        ``df`` : float, k - 1.

    Raises
    ------
    ValueError
        "bartlett_test requires at least 2 groups";
        "each group must have at least 2 observations";
        "group contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
        "all group variances must be positive"; "pooled variance is zero".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    levene_test_np : A test of equal variances that is robust to non-normality.
    f_test_var_np : Two samples.
    scipy.stats.bartlett : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError; groups are checked in order.

    With k groups of sizes :math:`n_g` and variances :math:`s_g^2`, N values in all and the
    pooled variance :math:`s_p^2`:

    .. math::

        T = \\frac{(N - k) \\ln s_p^2 - \\sum_g (n_g - 1) \\ln s_g^2}{C},

    .. math::

        C = 1 + \\frac{\\sum_g 1 / (n_g - 1) - 1 / (N - k)}{3 (k - 1)},

    the same statistic as SciPy's ``bartlett``. Cost: O(N). Deterministic.

    References
    ----------
    .. [1] Bartlett, M. S., "Properties of sufficiency and statistical tests", Proceedings of the Royal
       Society of London A 160(901), 268-282, 1937.

    Examples
    --------
    >>> g = [np.array([4.1, 5.0, 4.6, 5.2]), np.array([5.9, 6.3, 5.5, 6.1]),
    ...      np.array([4.8, 5.1, 5.4, 4.9])]
    >>> r = ts.bartlett_test_np(g)
    >>> round(r["statistic"], 4), round(r["pvalue"], 4), r["df"]
    (0.9715, 0.6153, 2.0)
    """

def t_test_paired_np(x: NDArray[np.float64], y: NDArray[np.float64], alternative: str = ...) -> TTestPairedNpResult:
    """Paired t-test on x - y; dict of statistic, pvalue, df, mean.

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        The paired samples, of the same length n >= 2.
    alternative : {"two-sided", "less", "greater"}, default "two-sided"
        The alternative about the mean of x - y; "two_sided" is accepted for "two-sided".
        Matched case-sensitively.

    Returns
    -------
    dict
        ``statistic`` : float, t = mean(d) / (s_d / sqrt(n)) with d = x - y.
        ``pvalue`` : float, from the Student t distribution with n - 1 df, clamped to [0, 1].
        ``df`` : float, n - 1.
        ``mean`` : float, mean of the differences.

    Raises
    ------
    ValueError
        "x and y must have the same length"; "t_test_paired requires n >= 2";
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
        "alternative must be one of: 'two-sided', 'less', 'greater'".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    t_test_1samp_np : The same test on a single sample.
    mean_diff_ci_np : t confidence intervals.
    scipy.stats.ttest_rel : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are rejected with ValueError (after the length and size checks). The
    differences are stored in one temporary array; their squared deviations are Kahan-summed.
    Constant differences give a statistic of 0 (mean 0, p-value 1) or +-inf, where SciPy's
    ``ttest_rel`` returns NaN for the first case. Cost: O(n) time and memory. Deterministic.

    References
    ----------
    .. [1] Student, "The probable error of a mean", Biometrika 6(1), 1-25, 1908.

    Examples
    --------
    >>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
    >>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
    >>> r = ts.t_test_paired_np(x, y)
    >>> round(r["statistic"], 4), round(r["pvalue"], 5), r["df"], round(r["mean"], 4)
    (4.3818, 0.00714, 5.0, 0.8)
    """

def p_adjust_np(pvalues: NDArray[np.float64], method: str = ...) -> NDArray[np.float64]:
    """P-values adjusted for multiple testing: 'bonferroni', 'holm' or 'bh'.

    Parameters
    ----------
    pvalues : ndarray of float64, 1-D, contiguous
        The p-values, each in [0, 1].
    method : {"bh", "fdr_bh", "benjamini-hochberg", "holm", "bonferroni"}, default "bh"
        Matched after lower-casing: Benjamini-Hochberg (false discovery rate, step-up), Holm
        (family-wise error, step-down) or Bonferroni.

    Returns
    -------
    ndarray of float64
        The adjusted p-values, in the order of `pvalues`, each at most 1.

    Raises
    ------
    ValueError
        "pvalues contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
        "p-values must be in [0, 1]";
        "method must be one of: 'bonferroni', 'holm', 'bh'".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    pearson_corr_test_np, t_test_2samp_np : Tests whose p-values are often adjusted.
    statsmodels.stats.multitest.multipletests : The statsmodels counterpart.
    scipy.stats.false_discovery_control : The SciPy counterpart.

    Notes
    -----
    An empty array returns an empty array without looking at `method`. NaN and +-inf are
    rejected with ValueError. Bonferroni: min(n p, 1). Holm: running maximum of min((n - i) p, 1)
    over the p-values sorted ascending. BH: running minimum of min(p n / rank, 1) from the largest
    p-value down. Ties keep their input order (stable sort). The results match statsmodels'
    ``multipletests`` with "bonferroni", "holm" and "fdr_bh". Cost: O(n log n). Deterministic.

    References
    ----------
    .. [1] Holm, S., "A simple sequentially rejective multiple test procedure", Scandinavian Journal of
       Statistics 6(2), 65-70, 1979.
    .. [2] Benjamini, Y. and Hochberg, Y., "Controlling the false discovery rate: a practical and
       powerful approach to multiple testing", Journal of the Royal Statistical Society B 57(1),
       289-300, 1995.

    Examples
    --------
    >>> p = np.array([0.01, 0.04, 0.03])
    >>> ts.p_adjust_np(p, "holm")
    array([0.03, 0.06, 0.06])
    >>> ts.p_adjust_np(p)
    array([0.03, 0.04, 0.04])
    >>> ts.p_adjust_np(p, "bonferroni")
    array([0.03, 0.12, 0.09])
    """

def proportion_ztest_np(count: float, nobs: float, value: float = ..., alternative: str = ...) -> ProportionZtestNpResult:
    """One-sample z-test of a proportion; dict of statistic, pvalue, proportion.

    Parameters
    ----------
    count : float
        Number of successes, in [0, nobs] (need not be a whole number).
    nobs : float
        Number of observations, positive and finite.
    value : float, default 0.5
        The proportion under the null hypothesis, in (0, 1).
    alternative : {"two-sided", "less", "greater"}, default "two-sided"
        The alternative about the true proportion relative to `value`; "two_sided" is accepted
        for "two-sided".

    Returns
    -------
    dict
        ``statistic`` : float, z = (count/nobs - value) / sqrt(value (1 - value) / nobs).
        ``pvalue`` : float, from the standard normal distribution, clamped to [0, 1].
        ``proportion`` : float, count / nobs.

    Raises
    ------
    ValueError
        "nobs must be a positive finite number"; "count must be in [0, nobs]";
        "value must be in (0, 1)";
        "alternative must be one of: 'two-sided', 'less', 'greater'".

    See Also
    --------
    two_proportions_ztest_np : Compare two proportions.
    statsmodels.stats.proportion.proportions_ztest : The statsmodels counterpart.

    Notes
    -----
    The standard error is taken from the hypothesised `value` (the score test), not from the
    observed proportion as in statsmodels' ``proportions_ztest`` default, so the statistics
    differ. No continuity correction is applied. Constant time. Deterministic.

    References
    ----------
    .. [1] Agresti, A., *Categorical Data Analysis*, 3rd ed., Wiley, 2013.

    Examples
    --------
    >>> r = ts.proportion_ztest_np(62, 100)
    >>> round(r["statistic"], 4), round(r["pvalue"], 5), r["proportion"]
    (2.4, 0.0164, 0.62)
    >>> round(ts.proportion_ztest_np(62, 100, alternative="greater")["pvalue"], 5)
    0.0082
    """

def two_proportions_ztest_np(count1: float, nobs1: float, count2: float, nobs2: float, alternative: str = ...) -> TwoProportionsZtestNpResult:
    """Two-sample z-test of proportions, pooled; dict of statistic, pvalue, proportion1, proportion2, diff.

    Parameters
    ----------
    count1, nobs1 : float
        Successes and observations of the first sample; 0 <= count1 <= nobs1, nobs1 > 0, finite.
    count2, nobs2 : float
        Successes and observations of the second sample, likewise.
    alternative : {"two-sided", "less", "greater"}, default "two-sided"
        The alternative about proportion1 - proportion2; "two_sided" is accepted for
        "two-sided".

    Returns
    -------
    dict
        ``statistic`` : float, z = diff / sqrt(p (1 - p) (1/nobs1 + 1/nobs2)) with the pooled
        proportion p = (count1 + count2) / (nobs1 + nobs2).
        ``pvalue`` : float, from the standard normal distribution, clamped to [0, 1].
        ``proportion1`` : float, count1 / nobs1.
        ``proportion2`` : float, count2 / nobs2.
        ``diff`` : float, proportion1 - proportion2.

    Raises
    ------
    ValueError
        "nobs must be positive finite numbers"; "count1 must be in [0, nobs1]";
        "count2 must be in [0, nobs2]";
        "alternative must be one of: 'two-sided', 'less', 'greater'".

    See Also
    --------
    proportion_ztest_np : One proportion against a value.
    statsmodels.stats.proportion.proportions_ztest : The statsmodels counterpart.

    Notes
    -----
    When the pooled proportion is 0 or 1 (no successes or no failures at all) the result is
    statistic 0.0 and p-value 1.0 rather than NaN. No continuity correction. The statistic equals
    statsmodels' two-sample ``proportions_ztest`` with its default pooled variance. Constant time.
    Deterministic.

    References
    ----------
    .. [1] Agresti, A., *Categorical Data Analysis*, 3rd ed., Wiley, 2013.

    Examples
    --------
    >>> r = ts.two_proportions_ztest_np(45, 100, 30, 100)
    >>> round(r["statistic"], 4), round(r["pvalue"], 4), round(r["diff"], 4)
    (2.1909, 0.0285, 0.15)
    >>> ts.two_proportions_ztest_np(0, 10, 0, 20)["pvalue"]
    1.0
    """

def corr_ci_np(x: NDArray[np.float64], y: NDArray[np.float64], method: str = ..., confidence: float = ...) -> CorrCiNpResult:
    """Fisher-z confidence interval of a Pearson or Spearman correlation.

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        Paired observations, of the same length n >= 4, neither constant.
    method : {"pearson", "spearman"}, default "pearson"
        The correlation, matched after lower-casing; "spearman" uses average ranks.
    confidence : float, default 0.95
        Confidence level, in (0, 1).

    Returns
    -------
    dict
        ``correlation`` : float, the correlation r (not clamped).
        ``ci_lower`` : float, tanh(z - q se).
        ``ci_upper`` : float, tanh(z + q se).
        ``z`` : float, Fisher's z = atanh(r), with r clamped to [-0.9999999, 0.9999999].
        ``se`` : float, 1 / sqrt(n - 3).

    Raises
    ------
    ValueError
        "x and y must have the same length"; "corr_ci requires n >= 4 (n-3 > 0 for Fisher z)";
        "confidence must be in (0, 1)" (NaN included);
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...");
        "method must be 'pearson' or 'spearman'"; "zero variance in x or y".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    pearson_corr_test_np, spearman_corr_test_np : The matching tests.
    bootstrap_corr : Bootstrap distribution of the correlation.

    Notes
    -----
    NaN and +-inf are rejected with ValueError. The interval is
    :math:`\\tanh(\\operatorname{artanh}(r) \\pm q / \\sqrt{n - 3})`, with q the standard normal
    quantile at 1 - (1 - confidence) / 2, computed as the upper quantile of the tail
    (1 - confidence) / 2 so that it keeps full precision for confidence levels up to 1 - 1e-15.
    The same standard error :math:`1 / \\sqrt{n - 3}` is used for Spearman's rho
    (no Fieller or Bonett-Wright adjustment). A perfect correlation gives a finite z from the
    clamped value. Cost: O(n), O(n log n) for Spearman. Deterministic.

    References
    ----------
    .. [1] Fisher, R. A., "Frequency distribution of the values of the correlation coefficient in
       samples from an indefinitely large population", Biometrika 10(4), 507-521, 1915.
    .. [2] Fisher, R. A., "On the 'probable error' of a coefficient of correlation deduced from a small
       sample", Metron 1, 3-32, 1921.

    Examples
    --------
    >>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
    >>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
    >>> r = ts.corr_ci_np(x, y)
    >>> round(r["ci_lower"], 4), round(r["ci_upper"], 4), round(r["se"], 4)
    (-0.6857, 0.8903, 0.5774)
    >>> r = ts.corr_ci_np(x, y, method="Spearman", confidence=0.9)
    >>> round(r["correlation"], 4), round(r["ci_lower"], 4)
    (0.3143, -0.5542)
    """

def var_ci_np(x: NDArray[np.float64], confidence: float = ...) -> VarCiNpResult:
    """Chi-square confidence interval for the variance and the standard deviation.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample, at least two values, not constant.
    confidence : float, default 0.95
        Confidence level, in (0, 1).

    Returns
    -------
    dict
        ``variance`` : float, the sample variance s^2 (divisor n - 1).
        ``ci_lower`` : float, s^2 df / chi2_isf(a), a = (1 - confidence) / 2.
        ``ci_upper`` : float, s^2 df / chi2_ppf(a).
        ``df`` : float, n - 1.
        ``std`` : float, sqrt(variance).
        ``std_ci_lower`` : float, sqrt(ci_lower).
        ``std_ci_upper`` : float, sqrt(ci_upper).

    Raises
    ------
    ValueError
        "var_ci requires n >= 2"; "confidence must be in (0, 1)" (NaN included);
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'";
        "sample variance is zero".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    mean_diff_ci_np : Interval for a mean.
    f_test_var_np : Compare two variances.

    Notes
    -----
    NaN and +-inf are rejected with ValueError (after the size and `confidence` checks).

    The chi-square quantiles are exact to double precision: the lower one at a, the upper one
    as the quantile of the upper tail a (the complement, not the quantile at 1 - a), so both
    bounds keep their relative accuracy for confidence levels as close to 1 as 1 - 1e-15, like
    SciPy's ``chi2.ppf(a)`` and ``chi2.isf(a)``. Cost: O(n). Deterministic.

    Examples
    --------
    >>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
    >>> r = ts.var_ci_np(x)
    >>> round(r["variance"], 4), round(r["ci_lower"], 3), round(r["ci_upper"], 3), r["df"]
    (0.179, 0.07, 1.077, 5.0)
    """

def odds_ratio_np(table: NDArray[np.float64], confidence: float = ...) -> OddsRatioNpResult:
    """Odds ratio of a 2x2 table with its log-scale confidence interval.

    Parameters
    ----------
    table : ndarray of float64, 2 x 2, C-contiguous
        [[a, b], [c, d]], non-negative counts.
    confidence : float, default 0.95
        Confidence level, in (0, 1).

    Returns
    -------
    dict
        ``odds_ratio`` : float, a d / (b c).
        ``log_odds_ratio`` : float, ln of the odds ratio.
        ``ci_lower`` : float, exp(log_odds_ratio - q se).
        ``ci_upper`` : float, exp(log_odds_ratio + q se).
        ``se`` : float, sqrt(1/a + 1/b + 1/c + 1/d), Woolf's standard error of the log.

    Raises
    ------
    ValueError
        "table must be a 2x2 array"; "confidence must be in (0, 1)" (NaN included);
        "table must be C-contiguous"; "table entries must be non-negative".

    See Also
    --------
    chi2_independence_np : Test of independence of the same table.
    scipy.stats.contingency.odds_ratio : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are not rejected here: they flow into the results. When any cell is 0, 0.5 is
    added to all four cells (Haldane-Anscombe correction), so the odds ratio stays finite; SciPy's
    ``contingency.odds_ratio`` returns the conditional maximum-likelihood estimate by default and
    no correction, so its values differ. q is the standard normal quantile at
    1 - (1 - confidence) / 2, computed as the upper quantile of the tail (1 - confidence) / 2 so
    that it keeps full precision for confidence levels up to 1 - 1e-15. Constant time. Deterministic.

    References
    ----------
    .. [1] Woolf, B., "On estimating the relation between blood group and disease", Annals of Human
       Genetics 19(4), 251-253, 1955.
    .. [2] Haldane, J. B. S., "The estimation and significance of the logarithm of a ratio of
       frequencies", Annals of Human Genetics 20(4), 309-311, 1956.

    Examples
    --------
    >>> r = ts.odds_ratio_np(np.array([[12.0, 5.0], [7.0, 15.0]]))
    >>> round(r["odds_ratio"], 4), round(r["ci_lower"], 4), round(r["ci_upper"], 3)
    (5.1429, 1.2991, 20.36)
    >>> round(ts.odds_ratio_np(np.array([[0.0, 5.0], [5.0, 5.0]]))["odds_ratio"], 5)
    0.09091
    """

def rank_biserial_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> RankBiserialNpResult:
    """Rank-biserial correlation and the Mann-Whitney U of x.

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        The two samples, each non-empty.

    Returns
    -------
    dict
        ``rank_biserial`` : float, 1 - 2 U / (nx ny), signed: -1 when every x exceeds every y,
        +1 when every x is below every y.
        ``u_statistic`` : float, U of `x`, R1 - nx (nx + 1) / 2 (not the smaller of the two U).

    Raises
    ------
    ValueError
        "x and y must be non-empty";
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...").
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    mann_whitney_u_np : The test built on the same U.
    cliffs_delta_np : The dominance effect size (equal to -rank_biserial).

    Notes
    -----
    NaN and +-inf are rejected with ValueError. Ties get average ranks. The sign convention is
    1 - 2U/(nx ny), so a positive value means x tends to be smaller than y; many texts use
    2U/(nx ny) - 1, the opposite sign. Cost: O(N log N) for one sort of the pooled N values.
    Deterministic.

    References
    ----------
    .. [1] Glass, G. V., "Note on rank biserial correlation", Educational and Psychological Measurement
       26(3), 623-631, 1966.

    Examples
    --------
    >>> ts.rank_biserial_np(np.array([3.0, 4.0]), np.array([1.0, 2.0]))
    {'rank_biserial': -1.0, 'u_statistic': 4.0}
    >>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
    >>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
    >>> r = ts.rank_biserial_np(x, y)
    >>> round(r["rank_biserial"], 4), r["u_statistic"]
    (-0.9167, 34.5)
    """

def cliffs_delta_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> CliffsDeltaNpResult:
    """Cliff's delta with the dominance counts and a magnitude label.

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        The two samples, each non-empty.

    Returns
    -------
    dict
        ``delta`` : float, (G - L) / (nx ny).
        ``dominance_greater`` : int, G, the number of pairs with x_i > y_j.
        ``dominance_less`` : int, L, the number of pairs with x_i < y_j (ties count in neither).
        ``magnitude`` : str, from |delta|: "negligible" below 0.147, "small" below 0.33,
        "medium" below 0.474, else "large".

    Raises
    ------
    ValueError
        "x and y must be non-empty";
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'" (likewise "y ...").
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    rank_biserial_np : The rank-based counterpart.
    cohens_d_2samp_np : Standardised mean difference.

    Notes
    -----
    NaN and +-inf are rejected with ValueError. Every pair is compared: O(nx ny) time, no extra
    memory. Deterministic.

    References
    ----------
    .. [1] Cliff, N., "Dominance statistics: ordinal analyses to answer ordinal questions",
       Psychological Bulletin 114(3), 494-509, 1993.

    Examples
    --------
    >>> x = np.array([5.1, 4.9, 5.6, 5.8, 6.0, 5.3])
    >>> y = np.array([4.2, 4.8, 5.0, 4.4, 4.9, 4.6])
    >>> r = ts.cliffs_delta_np(x, y)
    >>> round(r["delta"], 4), r["dominance_greater"], r["dominance_less"], r["magnitude"]
    (0.9167, 34, 1, 'large')
    """

def anova_effect_sizes_np(groups: Sequence[NDArray[np.float64]]) -> AnovaEffectSizesNpResult:
    """Eta-squared and omega-squared of a one-way ANOVA with its sums of squares.

    Parameters
    ----------
    groups : sequence of ndarray of float64, 1-D, contiguous
        At least two groups (a list or tuple, not a str), each with at least two values.

    Returns
    -------
    dict
        ``eta_squared`` : float, SS_between / SS_total (0 when SS_total is 0).
        ``omega_squared`` : float, (SS_between - (k - 1) MS_within) / (SS_total + MS_within),
        never negative (0 replaces a negative or undefined value).
        ``ss_between`` : float, sum of n_g (mean_g - grand mean)^2.
        ``ss_within`` : float, sum of the within-group sums of squares.
        ``ss_total`` : float, ss_between + ss_within.

    Raises
    ------
    ValueError
        "requires at least 2 groups"; "each group must have at least 2 observations";
        "group contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    f_test_oneway_np : The F-test of the same decomposition.
    cohens_d_2samp_np : Effect size of two groups.

    Notes
    -----
    NaN and +-inf are rejected with ValueError; groups are checked in order.
    MS_within = SS_within / (N - k). Omega-squared is clipped at 0 where the textbook formula can
    be negative. Cost: O(N). Deterministic.

    References
    ----------
    .. [1] Cohen, J., *Statistical Power Analysis for the Behavioral Sciences*, 2nd ed., Lawrence
       Erlbaum, 1988.
    .. [2] Olejnik, S. and Algina, J., "Generalized eta and omega squared statistics: measures of effect
       size for some common research designs", Psychological Methods 8(4), 434-447, 2003.

    Examples
    --------
    >>> g = [np.array([4.1, 5.0, 4.6, 5.2]), np.array([5.9, 6.3, 5.5, 6.1]),
    ...      np.array([4.8, 5.1, 5.4, 4.9])]
    >>> r = ts.anova_effect_sizes_np(g)
    >>> {k: round(v, 4) for k, v in r.items()}
    {'eta_squared': 0.7177, 'omega_squared': 0.635, 'ss_between': 3.2217, 'ss_within': 1.2675,
     'ss_total': 4.4892}
    """

def normality_summary_np(x: NDArray[np.float64]) -> NormalitySummaryNpResult:
    """Skewness, kurtosis, Jarque-Bera and Anderson-Darling statistics from one set of moments.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample, at least four values, not constant.

    Returns
    -------
    dict
        ``skewness`` : float, g1 = m3 / m2^1.5 (biased moments, divisor n).
        ``kurtosis`` : float, b2 = m4 / m2^2, Pearson's kurtosis (3 for a normal).
        ``excess_kurtosis`` : float, b2 - 3.
        ``jb_statistic`` : float, the Jarque-Bera statistic.
        ``jb_pvalue`` : float, its chi-square(2) upper-tail p-value.
        ``ad_statistic`` : float, the Anderson-Darling A^2 with the factor (1 + 4/n - 25/n^2).
        ``n`` : int, the number of values.

    Raises
    ------
    ValueError
        "normality_summary requires n >= 4";
        "x contains NaN or Inf; tarnel-stats v0.3 nan_policy is 'reject'"; "variance is zero".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    jarque_bera_np, anderson_darling_np : The two tests on their own.

    Notes
    -----
    NaN and +-inf are rejected with ValueError. One pass of moments feeds both statistics;
    ``kurtosis`` is not excess kurtosis (SciPy's ``kurtosis`` defaults to excess, which is
    ``excess_kurtosis`` here). The Anderson-Darling statistic differs from SciPy's
    ``anderson``, which returns A^2 without the small-sample factor. Cost: O(n log n) (one sort).
    Deterministic.

    References
    ----------
    .. [1] Jarque, C. M. and Bera, A. K., "A test for normality of observations and regression
       residuals", International Statistical Review 55(2), 163-172, 1987.
    .. [2] Stephens, M. A., "EDF statistics for goodness of fit and some comparisons", Journal of the
       American Statistical Association 69(347), 730-737, 1974.

    Examples
    --------
    >>> z = np.array([2.1, 3.4, 1.9, 5.6, 2.8, 3.3, 9.7, 2.2, 3.1, 4.0])
    >>> r = ts.normality_summary_np(z)
    >>> round(r["excess_kurtosis"], 4), round(r["jb_pvalue"], 4), round(r["ad_statistic"], 4)
    (2.1699, 0.0275, 1.1188)
    >>> r["n"]
    10
    """

def bootstrap_mean(x: NDArray[np.float64], n_resamples: int, random_state: int | None = ...) -> float:
    """Mean of n_resamples bootstrap means (seeded; None means seed 0).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample.
    n_resamples : int
        Number of bootstrap resamples B (required), >= 0.
    random_state : int or None, default None
        Base seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    float
        The average of the B resample means; NaN when `x` is empty or B is 0.

    Raises
    ------
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `n_resamples` or `random_state`.

    See Also
    --------
    bootstrap_mean_ci : The same draws with a percentile interval.
    bootstrap_ci : Percentile intervals of the mean, median or std.

    Notes
    -----
    Reproducibility: resample b draws its n indices (with replacement) from its own PCG64
    generator seeded from (random_state, b), so the result is bit-identical for the same
    arguments on any number of threads; random_state=None and random_state=0 give the same
    result. It equals the estimate of ``bootstrap_mean_ci`` and ``bootstrap_ci(x, "mean")`` for
    the same x, B and seed.

    NaN and +-inf are not screened: they flow into the sums. Cost: O(B n) time on the thread
    pool, O(B) memory.

    References
    ----------
    .. [1] Efron, B., "Bootstrap methods: another look at the jackknife", Annals of Statistics 7(1),
       1-26, 1979.
    .. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

    Examples
    --------
    >>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
    >>> round(ts.bootstrap_mean(x, 200), 4)
    3.1093
    >>> ts.bootstrap_mean(x, 200) == ts.bootstrap_mean(x, 200, random_state=0)
    True
    """

def bootstrap_mean_ci(x: NDArray[np.float64], n_resamples: int, conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Percentile bootstrap interval of the mean as (estimate, lower, upper).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample.
    n_resamples : int
        Number of bootstrap resamples B (required), >= 0.
    conf : float, default 0.95
        Confidence level, 0 < conf < 1.
    random_state : int or None, default None
        Base seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    tuple of float
        (estimate, lower, upper): the average of the B resample means and the percentile bounds.
        (nan, nan, nan) when `x` is empty or B is 0.

    Raises
    ------
    ValueError
        "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
        checked once the sample needs draws (after the sizes).
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `n_resamples` or `random_state`.

    See Also
    --------
    bootstrap_ci : The same interval for the median or std.
    bootstrap_t_ci_mean, bootstrap_bca_ci : Intervals with better coverage.
    moving_block_bootstrap_mean_ci : For a dependent series.
    scipy.stats.bootstrap : The SciPy counterpart.

    Notes
    -----
    Percentile interval: with a = (1 - conf) / 2 and the draws sorted, lower = sorted[floor(a B)]
    and upper = sorted[floor((1 - a) B)] (indices clamped to [0, B - 1]); no interpolation
    between order statistics, unlike ``np.percentile`` or SciPy's ``bootstrap``. The estimate is
    the mean of the draws, not the sample mean.

    Reproducibility: resample b uses its own PCG64 generator seeded from (random_state, b):
    bit-identical results on any number of threads; None means seed 0.

    NaN and +-inf are not screened: a draw that touches a NaN is NaN and takes part in the sort,
    so the bounds are not meaningful; remove non-finite values first. Cost: O(B n) time on the
    thread pool plus one sort of the B draws.

    References
    ----------
    .. [1] Efron, B., "Bootstrap methods: another look at the jackknife", Annals of Statistics 7(1),
       1-26, 1979.
    .. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

    Examples
    --------
    >>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
    >>> tuple(round(v, 4) for v in ts.bootstrap_mean_ci(x, 200, random_state=1))
    (3.1137, 2.63, 3.71)
    """

def bootstrap_ci(x: NDArray[np.float64], stat: str = ..., n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Percentile bootstrap interval of 'mean', 'median' or 'std' as (estimate, lower, upper).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample.
    stat : {"mean", "median", "std"}, default "mean"
        The statistic, matched case-sensitively. "std" is the population standard deviation
        (divisor n) of each resample.
    n_resamples : int, default 1000
        Number of bootstrap resamples B, >= 0.
    conf : float, default 0.95
        Confidence level, 0 < conf < 1.
    random_state : int or None, default None
        Base seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    tuple of float
        (estimate, lower, upper): the mean of the B draws and the percentile bounds;
        (nan, nan, nan) when `x` is empty or B is 0 (`stat` is then not examined).

    Raises
    ------
    ValueError
        "Unsupported stat. Use 'mean', 'median', or 'std'."; then
        "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
        checked once the sample needs draws (after the sizes and `stat`).
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `n_resamples` or `random_state`.

    See Also
    --------
    bootstrap_ci_with_draws : The same result with the draws.
    bootstrap_bca_ci : Bias-corrected and accelerated interval.
    bayesian_bootstrap_ci : Bayesian bootstrap interval.
    bootstrap_se : Bootstrap standard error.
    scipy.stats.bootstrap : The SciPy counterpart.

    Notes
    -----
    Percentile interval: with a = (1 - conf) / 2 and the draws sorted, lower = sorted[floor(a B)]
    and upper = sorted[floor((1 - a) B)], clamped to [0, B - 1], without interpolation. The
    estimate is the mean of the draws (the bootstrap mean of the statistic), not the statistic
    of `x` (``bootstrap_bca_ci`` returns the statistic of `x`). "std" draws use the one-pass
    population formula (divisor n, clamped at 0), unlike ``bootstrap_bca_ci`` and ``bootstrap_se``,
    which use the sample standard deviation (divisor n - 1). The median of an even count is the
    mean of the two middle values.

    Reproducibility: resample b uses its own PCG64 generator seeded from (random_state, b):
    bit-identical results on any number of threads; None means seed 0.

    NaN and +-inf are not screened: they make draws NaN, and a NaN draw makes both bounds NaN.
    Cost: O(B n) on the thread pool; "median" ranks `x` once (O(n log n)) and then reads each
    draw off a count of the ranks, O(n) per resample.

    References
    ----------
    .. [1] Efron, B., "Bootstrap methods: another look at the jackknife", Annals of Statistics 7(1),
       1-26, 1979.
    .. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

    Examples
    --------
    >>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
    >>> tuple(round(v, 4) for v in ts.bootstrap_ci(x, "median", n_resamples=200, random_state=1))
    (2.9985, 2.3, 3.65)
    >>> tuple(round(v, 4) for v in ts.bootstrap_ci(x, "std", n_resamples=200, random_state=1))
    (0.8588, 0.4556, 1.2791)
    """

def bootstrap_ci_with_draws(x: NDArray[np.float64], stat: str = ..., n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float, NDArray[np.float64]]:
    """bootstrap_ci plus the array of draws in generation order.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample.
    stat : {"mean", "median", "std"}, default "mean"
        The statistic, matched case-sensitively; "std" is the population standard deviation
        (divisor n), as in ``bootstrap_ci``.
    n_resamples : int, default 1000
        Number of bootstrap resamples B, >= 0.
    conf : float, default 0.95
        Confidence level, 0 < conf < 1.
    random_state : int or None, default None
        Base seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    tuple
        (estimate, ci_lower, ci_upper, draws): three floats equal to the result of
        ``bootstrap_ci`` with the same arguments, and a new 1-D float64 array of the B draws in
        generation order (draw b from resample b). (nan, nan, nan, empty array) when `x` is
        empty or B is 0.

    Raises
    ------
    ValueError
        "Unsupported stat. Use 'mean', 'median', or 'std'."; then
        "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
        checked once the sample needs draws (after the sizes and `stat`).
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `n_resamples` or `random_state`.

    See Also
    --------
    bootstrap_ci : Without the draws.
    scipy.stats.bootstrap : The SciPy counterpart.

    Notes
    -----
    The interval is the percentile interval of ``bootstrap_ci`` (order statistics at
    floor(a B) and floor((1 - a) B), no interpolation) computed on a sorted copy; the estimate
    is the mean of the draws, not the statistic of `x`. Resample b is seeded from (random_state, b), so the draws are
    bit-identical on any number of threads and the first k draws do not depend on B. NaN and
    +-inf are not screened. Cost: as ``bootstrap_ci`` plus O(B) memory for the returned draws.

    References
    ----------
    .. [1] Efron, B., "Bootstrap methods: another look at the jackknife", Annals of Statistics 7(1),
       1-26, 1979.
    .. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

    Examples
    --------
    >>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
    >>> est, lo, hi, draws = ts.bootstrap_ci_with_draws(x, n_resamples=50, random_state=1)
    >>> round(est, 4), round(lo, 4), round(hi, 4), draws.shape
    (3.1052, 2.58, 3.61, (50,))
    >>> bool(draws.mean() == est)
    True
    """

def bootstrap_corr(x: NDArray[np.float64], y: NDArray[np.float64], n_resamples: int, conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Percentile interval of the correlation over resampled pairs (finite draws only).

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        Paired observations. Different lengths are not an error (see Returns).
    n_resamples : int
        Number of bootstrap resamples B (required), >= 0.
    conf : float, default 0.95
        Confidence level, 0 < conf < 1.
    random_state : int or None, default None
        Base seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    tuple of float
        (estimate, lower, upper): the mean of the finite correlation draws and their percentile
        bounds. (nan, nan, nan) when B is 0, `x` is empty, the lengths differ, or no draw is
        finite.

    Raises
    ------
    ValueError
        "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
        checked once the sample needs draws (after the sizes and lengths).
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `n_resamples` or `random_state`.

    See Also
    --------
    corr_ci_np : Fisher-z interval of the correlation.
    permutation_corr_test : Permutation test of the correlation.

    Notes
    -----
    Pairs are resampled together (one index draw per pair). A resample in which x or y has zero
    variance gives a NaN draw; non-finite draws are dropped before the percentile interval
    (order statistics at floor(a B') and floor((1 - a) B') of the B' kept draws, no
    interpolation). The correlation of a resample uses one-pass sums. Resample b is seeded from
    (random_state, b): bit-identical on any number of threads; None means seed 0. NaN and +-inf
    in the data are not screened (they produce dropped draws). Cost: O(B n) on the thread pool.

    References
    ----------
    .. [1] Efron, B., "Bootstrap methods: another look at the jackknife", Annals of Statistics 7(1),
       1-26, 1979.
    .. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

    Examples
    --------
    >>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
    >>> y = np.array([1.9, 2.8, 1.5, 3.9, 3.1, 3.0, 2.5, 4.4, 2.9, 2.1])
    >>> tuple(round(v, 4) for v in ts.bootstrap_corr(x, y, 200, random_state=3))
    (0.9309, 0.7573, 0.995)
    """

def jackknife_mean(x: NDArray[np.float64]) -> tuple[float, float, float]:
    """Jackknife of the mean as (estimate, bias, standard_error).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample.

    Returns
    -------
    tuple of float
        (jackknife_estimate, bias, standard_error), (nan, nan, nan) when n <= 1. The bias is
        mean(x) minus the jackknife estimate (about 0 for the mean); the standard error is
        sqrt((n - 1) / n * sum((loo_i - mean(loo))^2)) over the leave-one-out means loo_i.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    jackknife_mean_ci : Percentile bounds of the leave-one-out means.
    delete_d_jackknife_mean : Delete-a-block jackknife.
    influence_mean : The jackknife influence values.

    Notes
    -----
    Deterministic (no random numbers). For the mean, the jackknife standard error equals
    std(x, ddof=1) / sqrt(n) up to rounding. NaN and +-inf are not screened: they propagate.
    Cost: O(n) time and memory.

    References
    ----------
    .. [1] Quenouille, M. H., "Notes on bias in estimation", Biometrika 43(3/4), 353-360, 1956.
    .. [2] Tukey, J. W., "Bias and confidence in not-quite large samples" (abstract), Annals of
       Mathematical Statistics 29(2), 614, 1958.

    Examples
    --------
    >>> ts.jackknife_mean(np.array([1.0, 2.0, 3.0, 4.0]))
    (2.5, 0.0, 0.6454972243679028)
    """

def jackknife_mean_ci(x: NDArray[np.float64], conf: float = ...) -> tuple[float, float, float]:
    """Jackknife estimate of the mean with percentile bounds of the leave-one-out means.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample.
    conf : float, default 0.95
        Coverage of the percentile bounds, 0 < conf < 1.

    Returns
    -------
    tuple of float
        (jackknife_estimate, lower, upper), (nan, nan, nan) when n <= 1. The bounds are order
        statistics of the n leave-one-out means: with a = (1 - conf) / 2, sorted[floor(a n)] and
        sorted[floor((1 - a) n)], clamped to [0, n - 1].

    Raises
    ------
    ValueError
        "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
        checked when n >= 2.
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    jackknife_mean : Jackknife bias and standard error.
    bootstrap_mean_ci : Percentile bootstrap interval of the mean.

    Notes
    -----
    The bounds describe the spread of the leave-one-out means, which is about 1/(n - 1) of the
    spread of the data; they are much narrower than a confidence interval for the mean and are
    not the usual jackknife interval estimate +- t * se (build that from ``jackknife_mean``).
    Deterministic. NaN and +-inf are not screened. Cost: O(n log n).

    References
    ----------
    .. [1] Quenouille, M. H., "Notes on bias in estimation", Biometrika 43(3/4), 353-360, 1956.
    .. [2] Tukey, J. W., "Bias and confidence in not-quite large samples" (abstract), Annals of
       Mathematical Statistics 29(2), 614, 1958.

    Examples
    --------
    >>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
    >>> tuple(round(v, 4) for v in ts.jackknife_mean_ci(x))
    (3.12, 2.9, 3.2667)
    """

def bootstrap_se(x: NDArray[np.float64], stat: str = ..., n_resamples: int = ..., random_state: int | None = ...) -> float:
    """Bootstrap standard error of 'mean', 'median' or 'std' (sample std).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample.
    stat : {"mean", "median", "std"}, default "mean"
        The statistic, matched case-sensitively; "std" is the sample standard deviation
        (divisor n - 1) of each resample. Any other string gives NaN (no error).
    n_resamples : int, default 1000
        Number of bootstrap resamples B, >= 0.
    random_state : int or None, default None
        Base seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    float
        The standard deviation (divisor B - 1, or 1 when B = 1) of the B draws; NaN when `x` is
        empty or B is 0.

    Raises
    ------
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `n_resamples` or `random_state`.

    See Also
    --------
    bootstrap_var : Its square.
    jackknife_after_bootstrap_se_mean : How stable this standard error is.
    bootstrap_ci : Percentile intervals.

    Notes
    -----
    An unrecognised `stat` is not an error here (unlike ``bootstrap_ci``): every draw, and the
    result, is NaN. "std" draws use the two-pass sample standard deviation (divisor n - 1, NaN for
    n < 2), as ``bootstrap_bca_ci`` does; ``bootstrap_ci`` uses divisor n.
    Resample b is seeded from (random_state, b): bit-identical on any number of threads; None
    means seed 0. NaN and +-inf are not screened. Cost: O(B n) on the thread pool, after one
    O(n log n) ranking of `x` for "median".

    References
    ----------
    .. [1] Efron, B., "Bootstrap methods: another look at the jackknife", Annals of Statistics 7(1),
       1-26, 1979.
    .. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

    Examples
    --------
    >>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
    >>> round(ts.bootstrap_se(x, n_resamples=200), 4)
    0.3011
    >>> round(ts.bootstrap_se(x, "median", n_resamples=200), 4)
    0.3466
    """

def bootstrap_var(x: NDArray[np.float64], stat: str = ..., n_resamples: int = ..., random_state: int | None = ...) -> float:
    """Square of bootstrap_se.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample.
    stat : {"mean", "median", "std"}, default "mean"
        The statistic, matched case-sensitively; "std" is the sample standard deviation of each
        resample. Any other string gives NaN (no error).
    n_resamples : int, default 1000
        Number of bootstrap resamples B, >= 0.
    random_state : int or None, default None
        Base seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    float
        ``bootstrap_se(x, stat, n_resamples, random_state) ** 2``; NaN when `x` is empty or B is
        0.

    Raises
    ------
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `n_resamples` or `random_state`.

    See Also
    --------
    bootstrap_se : The standard error.

    Notes
    -----
    Computed as the square of the bootstrap standard error (divisor B - 1), so the two functions
    agree exactly for the same arguments. Reproducible as ``bootstrap_se``: identical on any
    number of threads; None means seed 0. NaN and +-inf are not screened. Cost: O(B n).

    References
    ----------
    .. [1] Efron, B., "Bootstrap methods: another look at the jackknife", Annals of Statistics 7(1),
       1-26, 1979.
    .. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

    Examples
    --------
    >>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
    >>> round(ts.bootstrap_var(x, n_resamples=200), 5)
    0.09065
    >>> ts.bootstrap_var(x, n_resamples=200) == ts.bootstrap_se(x, n_resamples=200) ** 2
    True
    """

def bootstrap_t_ci_mean(x: NDArray[np.float64], n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Studentized (bootstrap-t) interval of the mean as (mean, lower, upper).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample.
    n_resamples : int, default 1000
        Number of bootstrap resamples B, >= 0.
    conf : float, default 0.95
        Confidence level, 0 < conf < 1.
    random_state : int or None, default None
        Base seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    tuple of float
        (mean, lower, upper) with lower = mean - se t*(1 - a) and upper = mean - se t*(a),
        a = (1 - conf) / 2, se = std(x, ddof=1) / sqrt(n). (nan, nan, nan) when B is 0 or
        n <= 1; (mean, nan, nan) when no resample has a positive standard error.

    Raises
    ------
    ValueError
        "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
        checked once the sample needs draws (after the sizes).
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `n_resamples` or `random_state`.

    See Also
    --------
    bootstrap_bca_ci : Bias-corrected and accelerated interval.
    mean_diff_ci_np : Student t interval of the mean.

    Notes
    -----
    Studentized (bootstrap-t) interval: each resample gives t* = (m* - mean) / se*, with se* its
    own sample standard deviation over sqrt(n); resamples with se* = 0 (or a non-finite t*) are
    dropped. Quantiles t*(q) interpolate linearly between order statistics of the kept t*
    (q * (m - 1) positions). Resample b is seeded from (random_state, b): bit-identical on any
    number of threads; None means seed 0. NaN and +-inf are not screened. Cost: O(B n) on the
    thread pool.

    References
    ----------
    .. [1] Hall, P., "Theoretical comparison of bootstrap confidence intervals", Annals of Statistics
       16(3), 927-953, 1988.
    .. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

    Examples
    --------
    >>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
    >>> tuple(round(v, 4) for v in ts.bootstrap_t_ci_mean(x, 200, random_state=2))
    (3.12, 2.5828, 4.0816)
    """

def bootstrap_bca_ci(x: NDArray[np.float64], stat: str = ..., n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Bias-corrected and accelerated bootstrap interval as (estimate, lower, upper).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample.
    stat : {"mean", "median", "std"}, default "mean"
        The statistic, matched case-sensitively; "std" is the sample standard deviation
        (divisor n - 1).
    n_resamples : int, default 1000
        Number of bootstrap resamples B, >= 0.
    conf : float, default 0.95
        Confidence level, 0 < conf < 1.
    random_state : int or None, default None
        Base seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    tuple of float
        (estimate, lower, upper): the statistic of `x` and the BCa bounds; (nan, nan, nan) when
        B is 0 or n <= 2 (whatever `stat` is).

    Raises
    ------
    ValueError
        "Unsupported stat. Use 'mean', 'median', or 'std'." (only once n >= 3 and B >= 1); then
        "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
        checked once the sample needs draws (after the sizes and `stat`).
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `n_resamples` or `random_state`.

    See Also
    --------
    bootstrap_ci : Plain percentile interval.
    bootstrap_t_ci_mean : Studentized interval of the mean.
    bayesian_bootstrap_ci : Bayesian bootstrap.
    scipy.stats.bootstrap : The SciPy counterpart.

    Notes
    -----
    The estimate is the statistic of `x` itself, and "std" has divisor n - 1, unlike
    ``bootstrap_ci`` and ``bootstrap_ci_with_draws``, whose estimate is the mean of the draws and
    whose "std" has divisor n; the two functions' "std" intervals are therefore not comparable.

    Bias correction :math:`z_0 = \\Phi^{-1}(p_0)` with :math:`p_0` the share of draws strictly below
    the estimate (clamped to [1e-10, 1 - 1e-10]); acceleration
    :math:`a = \\sum d_i^3 / \\big(6 (\\sum d_i^2)^{3/2}\\big)` with
    :math:`d_i = \\bar\\theta - \\theta_{(i)}`, the mean of the leave-one-out values
    :math:`\\theta_{(i)}` less each of them. The adjusted levels
    :math:`\\Phi\\big(z_0 + (z_0 + z) / (1 - a (z_0 + z))\\big)`, z the normal quantile of each end,
    select the bounds by linear interpolation between order statistics of the sorted draws.
    :math:`\\Phi^{-1}` is Acklam's rational approximation (relative error about 1e-9) and
    :math:`\\Phi` the Abramowitz-Stegun 26.2.17 approximation (absolute error below 1e-7), so the levels differ
    slightly from SciPy's ``bootstrap(method="BCa")``, which also differs in its resampling.

    Reproducibility: resample b uses its own PCG64 generator seeded from (random_state, b):
    bit-identical on any number of threads; None means seed 0. NaN and +-inf are not screened.
    Cost: O(B n) on the thread pool ("median": after one O(n log n) ranking of `x`); all n
    leave-one-out medians come from one sort.

    References
    ----------
    .. [1] Efron, B., "Better bootstrap confidence intervals", Journal of the American Statistical
       Association 82(397), 171-185, 1987.
    .. [2] Efron, B. and Tibshirani, R. J., *An Introduction to the Bootstrap*, Chapman & Hall, 1993.

    Examples
    --------
    >>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
    >>> tuple(round(v, 4) for v in ts.bootstrap_bca_ci(x, "mean", 200, random_state=2))
    (3.12, 2.6011, 3.8231)
    >>> tuple(round(v, 4) for v in ts.bootstrap_bca_ci(x, "median", 200, random_state=2))
    (3.0, 2.25, 3.5297)
    """

def bayesian_bootstrap_ci(x: NDArray[np.float64], stat: str = ..., n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Bayesian bootstrap (Dirichlet weights) interval as (estimate, lower, upper).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample.
    stat : {"mean", "median", "std"}, default "mean"
        The weighted statistic, matched case-sensitively: weighted mean, weighted median, or
        weighted standard deviation sqrt(sum(w (x - m)^2)) (no small-sample correction).
    n_resamples : int, default 1000
        Number of Dirichlet weight vectors B, >= 0.
    conf : float, default 0.95
        Credibility level, in (0, 1); outside it (or NaN) the result is a NaN triple.
    random_state : int or None, default None
        Base seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    tuple of float
        (estimate, lower, upper): the statistic of `x` (std with divisor n - 1) and the
        interpolated a and 1 - a quantiles of the finite draws, a = (1 - conf) / 2.
        (nan, nan, nan) when conf is not in (0, 1) or is NaN, B is 0 or `x` is empty (and for
        "std" with n = 1); (estimate, nan, nan) when no draw is finite. A NaN in `x` makes the
        estimate and every draw NaN, so the result is (nan, nan, nan) for every `stat`.

    Raises
    ------
    ValueError
        "Unsupported stat. Use 'mean', 'median', or 'std'." (only after the size checks).
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `n_resamples` or `random_state`.

    See Also
    --------
    bootstrap_ci : Ordinary percentile bootstrap.
    bootstrap_bca_ci : BCa interval.

    Notes
    -----
    Rubin's Bayesian bootstrap: each draw weights the observations with Dirichlet(1, ..., 1)
    weights (normalised standard exponentials from the generator, -ln u with u >= 1e-15). The
    weighted median is the first value, in sorted order, at which the cumulative weight reaches
    0.5. Quantiles interpolate linearly between order statistics.

    Reproducibility: draw b uses its own PCG64 generator seeded from (random_state, b):
    bit-identical on any number of threads; None means seed 0. NaN and +-inf are not screened:
    a NaN value makes every draw NaN (the weighted median as the weighted mean), and non-finite
    draws are dropped. Cost: O(B n) on the thread pool ("median": after one O(n log n) sort of
    `x`).

    References
    ----------
    .. [1] Rubin, D. B., "The Bayesian bootstrap", Annals of Statistics 9(1), 130-134, 1981.

    Examples
    --------
    >>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
    >>> tuple(round(v, 4) for v in ts.bayesian_bootstrap_ci(x, n_resamples=200, random_state=4))
    (3.12, 2.6851, 3.8654)
    """

def moving_block_bootstrap_mean_ci(x: NDArray[np.float64], block_len: int, n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Moving-block bootstrap interval of a series mean as (mean, lower, upper).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    block_len : int
        Block length L, >= 1 (0 gives a NaN triple).
    n_resamples : int, default 1000
        Number of resamples B, >= 0.
    conf : float, default 0.95
        Confidence level, 0 < conf < 1.
    random_state : int or None, default None
        Seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    tuple of float
        (mean, lower, upper): the series mean and the interpolated a and 1 - a quantiles of the
        B resample means, a = (1 - conf) / 2. (nan, nan, nan) when L, B or n is 0.

    Raises
    ------
    ValueError
        "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
        checked once the sample needs draws (after the sizes).
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `block_len`, `n_resamples` or `random_state`.

    See Also
    --------
    circular_block_bootstrap_mean_ci : Blocks that wrap around the end.
    stationary_bootstrap_mean_ci : Blocks of random length.
    bootstrap_mean_ci : For independent observations.

    Notes
    -----
    Each resample concatenates blocks x[s : s + L] with uniformly drawn starts s in [0, n); a
    block that starts near the end is cut at the end of the series (no wrapping). Blocks are
    taken until the resample holds at least n values or ceil(n / L) blocks were taken, and the
    draw is the mean of all values taken, so a resample may hold more or fewer than n values.

    Reproducibility: one PCG64 generator seeded from random_state (None means 0) feeds all
    resamples in turn, on the calling thread: results are bit-identical for the same arguments,
    and the first draws do not depend on B. NaN and +-inf are not screened. Cost: O(B n).

    References
    ----------
    .. [1] Künsch, H. R., "The jackknife and the bootstrap for general stationary observations", Annals
       of Statistics 17(3), 1217-1241, 1989.

    Examples
    --------
    >>> s = np.arange(10.0)
    >>> ts.moving_block_bootstrap_mean_ci(s, 3, n_resamples=5, conf=0.9, random_state=0)
    (4.5, 3.55, 7.25)
    """

def circular_block_bootstrap_mean_ci(x: NDArray[np.float64], block_len: int, n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Circular-block bootstrap interval of a series mean as (mean, lower, upper).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    block_len : int
        Block length L, >= 1 (0 gives a NaN triple).
    n_resamples : int, default 1000
        Number of resamples B, >= 0.
    conf : float, default 0.95
        Confidence level, 0 < conf < 1.
    random_state : int or None, default None
        Seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    tuple of float
        (mean, lower, upper): the series mean and the interpolated a and 1 - a quantiles of the
        B resample means, a = (1 - conf) / 2. (nan, nan, nan) when L, B or n is 0.

    Raises
    ------
    ValueError
        "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
        checked once the sample needs draws (after the sizes).
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `block_len`, `n_resamples` or `random_state`.

    See Also
    --------
    moving_block_bootstrap_mean_ci : Blocks cut at the end of the series.
    stationary_bootstrap_mean_ci : Blocks of random length.

    Notes
    -----
    Each resample concatenates blocks x[(s + k) mod n], k = 0 ... L - 1, with uniformly drawn
    starts s, wrapping around the end of the series, until exactly n values are taken; the draw
    is their mean. With L >= n every draw is the series mean (up to rounding).

    Reproducibility: one PCG64 generator seeded from random_state (None means 0) feeds all
    resamples in turn, on the calling thread: bit-identical results for the same arguments.
    NaN and +-inf are not screened. Cost: O(B n).

    References
    ----------
    .. [1] Politis, D. N. and Romano, J. P., "A circular block-resampling procedure for stationary
       data", in R. LePage and L. Billard (eds.), *Exploring the Limits of Bootstrap*, Wiley, 263-270,
       1992.

    Examples
    --------
    >>> s = np.arange(10.0)
    >>> ts.circular_block_bootstrap_mean_ci(s, 3, n_resamples=5, conf=0.9, random_state=0)
    (4.5, 3.66, 6.04)
    """

def stationary_bootstrap_mean_ci(x: NDArray[np.float64], block_len: int, n_resamples: int = ..., conf: float = ..., random_state: int | None = ...) -> tuple[float, float, float]:
    """Stationary (random block length) bootstrap interval of a series mean.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    block_len : int
        Mean block length L, >= 1 (0 gives a NaN triple); a new block starts after each value
        with probability 1 / L.
    n_resamples : int, default 1000
        Number of resamples B, >= 0.
    conf : float, default 0.95
        Confidence level, 0 < conf < 1.
    random_state : int or None, default None
        Seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    tuple of float
        (mean, lower, upper): the series mean and the interpolated a and 1 - a quantiles of the
        B resample means, a = (1 - conf) / 2. (nan, nan, nan) when L, B or n is 0.

    Raises
    ------
    ValueError
        "conf must be in (0, 1)" when `conf` is not strictly between 0 and 1 (NaN included),
        checked once the sample needs draws (after the sizes).
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `block_len`, `n_resamples` or `random_state`.

    See Also
    --------
    moving_block_bootstrap_mean_ci, circular_block_bootstrap_mean_ci : Fixed block lengths.

    Notes
    -----
    Politis-Romano stationary bootstrap: each resample takes exactly n values, starting at a
    uniform random position and moving to the next position (wrapping at the end) or, with
    probability p = min(1, max(1e-12, 1/L)), jumping to a new uniform position; geometric block
    lengths with mean L.

    Reproducibility: one PCG64 generator seeded from random_state (None means 0) feeds all
    resamples in turn, on the calling thread: bit-identical results for the same arguments.
    NaN and +-inf are not screened. Cost: O(B n).

    References
    ----------
    .. [1] Politis, D. N. and Romano, J. P., "The stationary bootstrap", Journal of the American
       Statistical Association 89(428), 1303-1313, 1994.

    Examples
    --------
    >>> s = np.arange(10.0)
    >>> ts.stationary_bootstrap_mean_ci(s, 3, n_resamples=5, conf=0.9, random_state=0)
    (4.5, 4.64, 5.68)
    """

def permutation_corr_test(x: NDArray[np.float64], y: NDArray[np.float64], n_permutations: int = ..., alternative: str = ..., random_state: int | None = ...) -> tuple[float, float]:
    """Permutation test of the correlation as (observed_corr, p_value).

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        Paired observations of the same length.
    n_permutations : int, default 1000
        Number of random permutations P, >= 0.
    alternative : {"two-sided", "less", "greater"}, default "two-sided"
        Counted permutations: |r'| >= |r| (two-sided; "two_sided" is accepted too), r' >= r
        ("greater") or r' <= r ("less").
    random_state : int or None, default None
        Base seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    tuple of float
        (observed_corr, p_value) with p_value = (count + 1) / (P + 1), never below 1 / (P + 1).
        (nan, nan) when P is 0, `x` is empty or the lengths differ; (r, nan) when the observed
        correlation r is not finite (a constant series).

    Raises
    ------
    ValueError
        "alternative must be one of: 'two-sided', 'less', 'greater'" (after the checks that
        return NaN).
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `n_permutations` or `random_state`.

    See Also
    --------
    pearson_corr_test_np : t test of the correlation.
    bootstrap_corr : Bootstrap interval of the correlation.
    scipy.stats.permutation_test : The SciPy counterpart.

    Notes
    -----
    Monte-Carlo permutation test: permutation e shuffles a fresh copy of `y` (Fisher-Yates) with
    its own PCG64 generator seeded from (random_state, e) and recomputes Pearson's r against the
    fixed `x` (one-pass sums); non-finite permuted correlations are not counted. The +1 in
    numerator and denominator counts the observed arrangement, as in SciPy's
    ``permutation_test``. Bit-identical on any number of threads; None means seed 0. NaN and
    +-inf are not screened. Cost: O(P n) on the thread pool.

    References
    ----------
    .. [1] Pitman, E. J. G., "Significance tests which may be applied to samples from any populations",
       Supplement to the Journal of the Royal Statistical Society 4(1), 119-130, 1937.
    .. [2] Phipson, B. and Smyth, G. K., "Permutation p-values should never be zero: calculating exact
       p-values when permutations are randomly drawn", Statistical Applications in Genetics and
       Molecular Biology 9(1), article 39, 2010.

    Examples
    --------
    >>> a = np.array([1.0, 2.0, 3.0, 4.0, 5.0])
    >>> b = np.array([2.0, 1.0, 4.0, 3.0, 5.0])
    >>> r, p = ts.permutation_corr_test(a, b, 20, random_state=0)
    >>> round(r, 6), round(p * 21)
    (0.8, 3)
    >>> round(ts.permutation_corr_test(a, b, 20, "greater", 0)[1] * 21)
    1
    """

def permutation_mean_diff_test(x: NDArray[np.float64], y: NDArray[np.float64], n_permutations: int = ..., alternative: str = ..., random_state: int | None = ...) -> tuple[float, float]:
    """Permutation test of the difference of means as (observed_diff, p_value).

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        The two samples, each non-empty.
    n_permutations : int, default 1000
        Number of random permutations P, >= 0.
    alternative : {"two-sided", "less", "greater"}, default "two-sided"
        Counted permutations: |D'| >= |D| (two-sided; "two_sided" is accepted too), D' >= D
        ("greater") or D' <= D ("less").
    random_state : int or None, default None
        Base seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    tuple of float
        (observed_diff, p_value): D = mean(x) - mean(y) and (count + 1) / (P + 1).
        (nan, nan) when P is 0 or a sample is empty.

    Raises
    ------
    ValueError
        "alternative must be one of: 'two-sided', 'less', 'greater'" (after the checks that
        return NaN).
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `n_permutations` or `random_state`.

    See Also
    --------
    t_test_2samp_np : Parametric test of the same difference.
    mann_whitney_u_np : Rank test.
    scipy.stats.permutation_test : The SciPy counterpart.

    Notes
    -----
    Monte-Carlo permutation test: permutation e shuffles a fresh copy of the pooled values
    (x followed by y, Fisher-Yates) with its own PCG64 generator seeded from (random_state, e) and
    splits it into the first nx and the remaining ny values. Identical samples give D = 0 and a
    two-sided p-value of exactly 1. Bit-identical on any number of threads; None means seed 0.
    NaN and +-inf are not screened. Cost: O(P (nx + ny)) on the thread pool.

    References
    ----------
    .. [1] Pitman, E. J. G., "Significance tests which may be applied to samples from any populations",
       Supplement to the Journal of the Royal Statistical Society 4(1), 119-130, 1937.
    .. [2] Phipson, B. and Smyth, G. K., "Permutation p-values should never be zero: calculating exact
       p-values when permutations are randomly drawn", Statistical Applications in Genetics and
       Molecular Biology 9(1), article 39, 2010.

    Examples
    --------
    >>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
    >>> y = np.array([1.9, 2.8, 1.5, 3.9, 3.1, 3.0, 2.5, 4.4, 2.9, 2.1])
    >>> d, p = ts.permutation_mean_diff_test(x, y, 99, random_state=0)
    >>> round(d, 4), round(p, 4)
    (0.31, 0.53)
    """

def influence_mean(x: NDArray[np.float64]) -> NDArray[np.float64]:
    """Influence values (n - 1) * (mean - leave-one-out mean).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample.

    Returns
    -------
    ndarray of float64
        Element i is (n - 1) (mean(x) - mean of x without x[i]), which equals x[i] - mean(x) up
        to rounding; an empty array when n < 2.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    jackknife_mean : Jackknife estimate, bias and standard error.

    Notes
    -----
    The jackknife (empirical) influence values of the mean. Deterministic. NaN and +-inf are
    not screened: they propagate. Cost: O(n).

    References
    ----------
    .. [1] Hampel, F. R., "The influence curve and its role in robust estimation", Journal of the
       American Statistical Association 69(346), 383-393, 1974.

    Examples
    --------
    >>> ts.influence_mean(np.array([1.0, 2.0, 3.0, 4.0]))
    array([-1.5, -0.5,  0.5,  1.5])
    """

def delete_d_jackknife_mean(x: NDArray[np.float64], d: int) -> tuple[float, float, float]:
    """Delete-a-block jackknife of the mean over blocks of d as (estimate, bias, standard_error).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample or series.
    d : int
        Block size: the jackknife deletes blocks of d consecutive values; 1 <= d < n - 1.

    Returns
    -------
    tuple of float
        (jackknife_estimate, bias, standard_error) over the g = ceil(n / d) block-deleted means
        (the last block may be shorter): estimate = g mean(x) - (g - 1) mean(block estimates),
        bias = mean(x) - estimate, standard_error = sqrt((g - 1) / g * sum((est_j - mean)^2)).
        (nan, nan, nan) when d = 0, n <= 2 or d >= n - 1.

    Raises
    ------
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `d`.

    See Also
    --------
    jackknife_mean : The case d = 1.

    Notes
    -----
    A delete-a-group (block) jackknife over consecutive, non-overlapping blocks, suited to
    dependent series; it is not the delete-d jackknife over all subsets of size d. Only finite
    block estimates take part. With d = 1 it equals ``jackknife_mean``. Deterministic. NaN and
    +-inf are not screened. Cost: O(n).

    References
    ----------
    .. [1] Shao, J. and Wu, C. F. J., "A general theory for jackknife variance estimation", Annals of
       Statistics 17(3), 1176-1197, 1989.

    Examples
    --------
    >>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
    >>> tuple(round(v, 4) for v in ts.delete_d_jackknife_mean(x, 2))
    (3.12, 0.0, 0.1586)
    >>> ts.delete_d_jackknife_mean(x, 1) == ts.jackknife_mean(x)
    True
    """

def jackknife_after_bootstrap_se_mean(x: NDArray[np.float64], n_resamples: int = ..., random_state: int | None = ...) -> float:
    """Jackknife spread of the bootstrap standard error of the mean.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The sample, at least three values.
    n_resamples : int, default 200
        Bootstrap resamples B per deleted observation, >= 0.
    random_state : int or None, default None
        Base seed, an unsigned 64-bit integer; None means seed 0.

    Returns
    -------
    float
        The jackknife standard error of the bootstrap standard error of the mean:
        sqrt((n - 1) / n * sum((se_i - mean(se))^2)), where se_i is the bootstrap standard error
        (divisor B - 1) of the mean of x without x[i]. NaN when B is 0 or n <= 2.

    Raises
    ------
    TypeError
        "The given array is not contiguous".
    OverflowError
        A negative `n_resamples` or `random_state`.

    See Also
    --------
    bootstrap_se : The bootstrap standard error itself.
    jackknife_mean : Leave-one-out jackknife.

    Notes
    -----
    Each deleted index i uses one PCG64 generator seeded from (random_state, i) for its B
    resamples of the n - 1 remaining values (a fresh bootstrap per deleted point, not the reuse
    of the original resamples of Efron's jackknife-after-bootstrap). Bit-identical on any number
    of threads; None means seed 0. NaN and +-inf are not screened. Cost: O(n^2 B) index draws,
    parallel over the deleted indices.

    References
    ----------
    .. [1] Efron, B., "Jackknife-after-bootstrap standard errors and influence functions", Journal of
       the Royal Statistical Society B 54(1), 83-127, 1992.

    Examples
    --------
    >>> x = np.array([2.3, 3.1, 1.8, 4.2, 2.9, 3.6, 2.2, 5.1, 3.3, 2.7])
    >>> round(ts.jackknife_after_bootstrap_se_mean(x, 50), 4)
    0.1435
    """

def adf_test(x: NDArray[np.float64], regression: str = ..., max_lag: int | None = ...) -> tuple[float, float]:
    """Augmented Dickey-Fuller t statistic and MacKinnon p-value; regression 'c', 'ct' or 'n'.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series, in time order.
    regression : {"c", "ct", "n", "nc"}, default "c"
        Deterministic terms: constant, constant and linear trend, or none ("n" and "nc" are the
        same; the empty string means "c"). Matched case-sensitively.
    max_lag : int or None, default None
        The number p of lagged differences, used as given; None means 0 (the plain Dickey-Fuller
        regression).

    Returns
    -------
    tuple of float
        (t_stat, p_value); (nan, nan) when the series is too short for p (n <= p + 2 or no degrees
        of freedom left), the regression is singular (for example an all-zero series) or the
        coefficient variance is not positive.

    Raises
    ------
    ValueError
        "regression must be one of 'c', 'ct', 'n' (got '<regression>')".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    kpss_test : Test with stationarity as the null.
    pp_test : Phillips-Perron test.
    zivot_andrews_test : Unit root against a broken trend.
    integration_order_test : ADF of the level and the difference.
    statsmodels.tsa.stattools.adfuller : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
    values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
    non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
    thread.

    The Dickey-Fuller regression of the difference x[t] - x[t-1] on the deterministic terms
    (constant; constant and linear trend t, the 0-based position), the lagged level x[t-1] and p
    lagged differences is solved by least squares through the normal equations (LU with partial
    pivoting); the statistic is the t ratio of the lagged-level coefficient :math:`\\gamma` in

    .. math::

        \\Delta x_t = \\alpha + \\beta t + \\gamma x_{t-1} + \\sum_{i=1}^{p} \\delta_i \\Delta x_{t-i} + e_t

    (:math:`\\alpha` and :math:`\\beta t` as `regression` asks). Cost: O(n p^2 + p^3).

    The p-value is MacKinnon's (1994) response-surface approximation for one variable, the one
    statsmodels' ``mackinnonp`` uses: Phi of a polynomial in t, exactly 1 above and 0 below the
    ends of the table.

    Null hypothesis: a unit root. There is no automatic lag selection: statsmodels' ``adfuller``
    picks the lag by AIC by default, and equals this function only with ``adfuller(x, maxlag=p,
    autolag=None, regression=...)``.

    References
    ----------
    .. [1] Dickey, D. A. and Fuller, W. A., "Distribution of the estimators for autoregressive time
       series with a unit root", Journal of the American Statistical Association 74(366), 427-431, 1979.
    .. [2] Said, S. E. and Dickey, D. A., "Testing for unit roots in autoregressive-moving average
       models of unknown order", Biometrika 71(3), 599-607, 1984.
    .. [3] MacKinnon, J. G., "Approximate asymptotic distribution functions for unit-root and
       cointegration tests", Journal of Business & Economic Statistics 12(2), 167-176, 1994.

    Examples
    --------
    >>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
    >>> w = np.cumsum(e)                          # its random-walk-like sum
    >>> t, p = ts.adf_test(e)
    >>> round(t, 3), p < 0.001
    (-14.031, True)
    >>> t, p = ts.adf_test(w)
    >>> round(t, 3), round(p, 3)
    (-2.075, 0.255)
    >>> [round(v, 3) for v in ts.adf_test(w, "ct", 2)]
    [-1.386, 0.865]
    """

def kpss_test(x: NDArray[np.float64], regression: str = ..., max_lag: int | None = ...) -> tuple[float, float]:
    """KPSS level ('c') or trend ('ct') stationarity statistic and table p-value.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series, in time order.
    regression : {"c", "ct"}, default "c"
        Null hypothesis of level ('c') or trend ('ct') stationarity; matched exactly.
    max_lag : int or None, default None
        Lags of the long-run variance, capped at n - 1; None chooses them automatically (see
        Notes).

    Returns
    -------
    tuple of float
        (statistic, pvalue); (nan, nan) when n <= 2 (before `regression` is examined) or the
        long-run variance is not positive.

    Raises
    ------
    ValueError
        "regression must be 'c' or 'ct'"; "max_lag is too large: the long-run variance would need
        <L> autocovariances of <n> values" (more than 2**36 products).
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    trend_stationarity_test : KPSS with 'ct' and a verdict.
    adf_test : Test with a unit root as the null.
    statsmodels.tsa.stattools.kpss : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
    values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
    non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
    thread.

    KPSS statistic :math:`\\sum_j S_j^2 / (n^2 \\lambda)` of the partial sums :math:`S_j` of the
    residuals from the mean ('c') or a least-squares line ('ct'), with the long-run variance
    :math:`\\lambda` from Bartlett-weighted
    autocovariances up to the lag count. The automatic lag count is the data-dependent rule of
    Hobijn, Franses and Ooms (1998), as statsmodels' ``kpss(nlags='auto')``, whose statistics and
    p-values these equal. Cost: O(n L).

    The p-value is interpolated linearly in the KPSS table (level: 0.347, 0.463, 0.574, 0.739;
    trend: 0.119, 0.146, 0.176, 0.216 for 0.10, 0.05, 0.025, 0.01) and clipped to [0.01, 0.10]
    without a warning: 0.10 means 'at least 0.10' and 0.01 'at most 0.01'.

    Null hypothesis: stationarity (the reverse of ``adf_test``). Unlike the ADF functions, 'n' and
    the empty string are refused.

    References
    ----------
    .. [1] Kwiatkowski, D.; Phillips, P. C. B.; Schmidt, P. and Shin, Y., "Testing the null hypothesis
       of stationarity against the alternative of a unit root", Journal of Econometrics 54(1-3),
       159-178, 1992.
    .. [2] Hobijn, B.; Franses, P. H. and Ooms, M., "Generalizations of the KPSS-test for stationarity",
       Statistica Neerlandica 58(4), 483-502, 2004.

    Examples
    --------
    >>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
    >>> w = np.cumsum(e)                          # its random-walk-like sum
    >>> stat, p = ts.kpss_test(e)
    >>> round(stat, 4), p
    (0.3104, 0.1)
    >>> stat, p = ts.kpss_test(w, "ct", 4)
    >>> round(stat, 4), p
    (0.2749, 0.01)
    """

def pp_test(x: NDArray[np.float64], regression: str = ...) -> tuple[float, float]:
    """Phillips-Perron Z_t statistic and p-value.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series, in time order.
    regression : {"c", "ct", "n", "nc"}, default "c"
        Deterministic terms, as in ``adf_test`` (the empty string means "c").

    Returns
    -------
    tuple of float
        (statistic, pvalue): the Phillips-Perron Z_t statistic and its MacKinnon p-value; (nan,
        nan) when the Dickey-Fuller regression cannot be fitted or a variance is not positive.

    Raises
    ------
    ValueError
        "regression must be one of 'c', 'ct', 'n' (got '<regression>')".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    adf_test : Augmented Dickey-Fuller test.
    kpss_test

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
    values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
    non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
    thread.

    The Dickey-Fuller regression without lagged differences is fitted, and its t statistic is
    corrected for serial correlation:

    .. math::

        Z = t \\sqrt{\\gamma_0 / \\lambda^2} - \\frac{\\mathrm{se}\\,(\\lambda^2 - \\gamma_0)\\, n}
        {2 \\sigma \\sqrt{\\lambda^2}},

    with :math:`\\gamma_0 = e^\\top e / n` the residual variance, :math:`\\lambda^2` the Newey-West
    long-run variance with Bartlett weights over
    :math:`\\min(n - 1, \\max(1, \\lceil 12 (n / 100)^{1/4} \\rceil))` lags, n the number of
    observations in the regression, se the standard error of the lagged-level coefficient and
    :math:`\\sigma` the regression's residual standard deviation. Null hypothesis: a unit root. The
    p-value is MacKinnon's (1994) response-surface approximation for one variable, the one
    statsmodels' ``mackinnonp`` uses: Phi of a polynomial in t, exactly 1 above and 0 below the
    ends of the table. Cost: O(n l).

    References
    ----------
    .. [1] Phillips, P. C. B. and Perron, P., "Testing for a unit root in time series regression",
       Biometrika 75(2), 335-346, 1988.
    .. [2] Newey, W. K. and West, K. D., "A simple, positive semi-definite, heteroskedasticity and
       autocorrelation consistent covariance matrix", Econometrica 55(3), 703-708, 1987.
    .. [3] MacKinnon, J. G., "Approximate asymptotic distribution functions for unit-root and
       cointegration tests", Journal of Business & Economic Statistics 12(2), 167-176, 1994.

    Examples
    --------
    >>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
    >>> w = np.cumsum(e)                          # its random-walk-like sum
    >>> z, p = ts.pp_test(w)
    >>> round(z, 3), round(p, 3)
    (-2.31, 0.169)
    """

def variance_ratio_test(x: NDArray[np.float64], lags: int = ...) -> tuple[float, float, float]:
    """Lo-MacKinlay variance ratio of lags-period sums: (ratio, z, p-value).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        One-period returns (increments), not prices.
    lags : int, default 2
        The holding period q, >= 2.

    Returns
    -------
    tuple of float
        (vr, z_score, pvalue): the Lo-MacKinlay ratio of the variance of overlapping q-period sums
        to q times the one-period variance, its homoskedastic z statistic and the two-sided normal
        p-value. (nan, nan, nan) when q <= 1, n < q + 2 or the variance is not positive.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    ljung_box : Portmanteau test of the autocorrelations.
    adf_test

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
    values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
    non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
    thread.

    .. math::

        \\mathrm{VR} = \\frac{\\sum_i (u_i - q \\mu)^2}{(1 - q/n)(n - q + 1)\\, q\\, s^2},

    .. math::

        z = \\frac{\\mathrm{VR} - 1}{\\sqrt{2 (2q - 1)(q - 1) / (3 q n)}},

    over all overlapping sums :math:`u_i` of q consecutive values of `x`, with the mean
    :math:`\\mu` and the sample variance :math:`s^2` (divisor n - 1) of `x`. No
    heteroskedasticity-robust version. Under a random walk (uncorrelated increments) VR is near 1.
    Cost: O(n).

    References
    ----------
    .. [1] Lo, A. W. and MacKinlay, A. C., "Stock market prices do not follow random walks",
       Review of Financial Studies 1(1), 41-66, 1988.

    Examples
    --------
    >>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
    >>> w = np.cumsum(e)                          # its random-walk-like sum
    >>> vr, z, p = ts.variance_ratio_test(e, lags=4)
    >>> round(vr, 4), round(z, 4), round(p, 3)
    (0.9971, -0.0215, 0.983)
    """

def zivot_andrews_test(x: NDArray[np.float64], max_lag: int | None = ...) -> tuple[float, int, float]:
    """Zivot-Andrews unit-root test with one break in intercept and trend: (statistic, break, p-value).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series, in time order.
    max_lag : int or None, default None
        Number of lagged differences d; None means min(12, max(1, floor(sqrt(n)))).

    Returns
    -------
    tuple
        (min_stat, breakpoint, pvalue): the smallest break-date t statistic (float), the index of
        its break (int, the first one attaining the minimum) and a p-value from a coarse table
        (float). (nan, 0, nan) when n < 20 or the series is too short for d lags and the 15 %
        trimming; (inf, t0, 0.15) when no candidate regression could be fitted.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    adf_test : Without a break.
    kpss_test
    statsmodels.tsa.stattools.zivot_andrews : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
    values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
    non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
    thread.

    For every candidate break TB from t0 = floor(0.15 n) to n - t0 - 1 the regression of the
    difference on a constant, the trend t, the level shift DU = [t > TB], the trend shift DT = (t -
    TB) [t > TB], the lagged level and d lagged differences is fitted; the statistic is the
    smallest t ratio of the lagged level. Null hypothesis: a unit root without a break. Cost: O(n^2
    d^2) (one regression per candidate).

    The p-value is a step function of the statistic: below -5.57 it is 0.01, below -5.08 0.05,
    below -4.82 0.10, otherwise 0.15. statsmodels' ``zivot_andrews`` interpolates simulated
    critical values and chooses the lag by AIC by default, so its p-values differ.

    References
    ----------
    .. [1] Zivot, E. and Andrews, D. W. K., "Further evidence on the great crash, the oil-price shock,
       and the unit-root hypothesis", Journal of Business & Economic Statistics 10(3), 251-270, 1992.

    Examples
    --------
    >>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
    >>> w = np.cumsum(e)                          # its random-walk-like sum
    >>> shifted = np.concatenate([e[:100], e[100:] + 5.0])
    >>> stat, brk, p = ts.zivot_andrews_test(shifted)
    >>> round(stat, 3), brk, p
    (-10.975, 99, 0.01)
    """

def trend_stationarity_test(x: NDArray[np.float64]) -> tuple[float, float, bool]:
    """KPSS trend-stationarity test: (statistic, p-value, p > 0.05).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series, in time order.

    Returns
    -------
    tuple
        (stat, pvalue, is_stationary): the KPSS trend-stationarity statistic (float), its table
        p-value (float, within [0.01, 0.10]) and pvalue > 0.05 (bool; False for a NaN p-value).
        (nan, nan, False) when n <= 2 or the long-run variance is not positive.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    kpss_test : The same test with a choice of null and lags.
    statsmodels.tsa.stattools.kpss : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
    values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
    non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
    thread.

    Equals ``kpss_test(x, "ct")`` (automatic lag count) with the verdict at the 5 % level. The
    p-value is interpolated linearly in the KPSS table (level: 0.347, 0.463, 0.574, 0.739; trend:
    0.119, 0.146, 0.176, 0.216 for 0.10, 0.05, 0.025, 0.01) and clipped to [0.01, 0.10] without a
    warning: 0.10 means 'at least 0.10' and 0.01 'at most 0.01'.

    References
    ----------
    .. [1] Kwiatkowski, D.; Phillips, P. C. B.; Schmidt, P. and Shin, Y., "Testing the null hypothesis
       of stationarity against the alternative of a unit root", Journal of Econometrics 54(1-3),
       159-178, 1992.

    Examples
    --------
    >>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
    >>> w = np.cumsum(e)                          # its random-walk-like sum
    >>> stat, p, ok = ts.trend_stationarity_test(e)
    >>> round(stat, 4), p, ok
    (0.0578, 0.1, True)
    """

def integration_order_test(x: NDArray[np.float64]) -> tuple[bool, bool, float, float]:
    """ADF of the level and the first difference: (is_i0, is_i1, t level, t difference).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series, in time order.

    Returns
    -------
    tuple
        (is_i0, is_i1, adf_level, adf_diff1): is_i0 is True when the ADF p-value of the level is
        below 0.05; is_i1 is True when it is not but that of the first difference is; adf_level and
        adf_diff1 are the two ADF t statistics (not p-values). (False, False, nan, nan) when n <=
        2.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    adf_test : The test applied to both series.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
    values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
    non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
    thread.

    Both tests are ``adf_test(., "c", 0)``: a constant and no lagged differences, at the 5 % level.
    A series that is neither (is_i0 and is_i1 False) may be I(2) or the tests may have failed (NaN
    statistics).

    References
    ----------
    .. [1] Dickey, D. A. and Fuller, W. A., "Distribution of the estimators for autoregressive time
       series with a unit root", Journal of the American Statistical Association 74(366), 427-431, 1979.

    Examples
    --------
    >>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
    >>> w = np.cumsum(e)                          # its random-walk-like sum
    >>> i0, i1, t_level, t_diff = ts.integration_order_test(w)
    >>> i0, i1, round(t_level, 3), round(t_diff, 3)
    (False, True, -2.075, -14.028)
    """

def seasonal_diff_test(x: NDArray[np.float64], period: int = ...) -> tuple[float, float, bool]:
    """ADF of the period-differenced series: (statistic, p-value, p < 0.05).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series, in time order.
    period : int, default 12
        Seasonal lag s.

    Returns
    -------
    tuple
        (stat, pvalue, is_stationary): the ADF t statistic and p-value of the seasonally
        differenced series x[i + s] - x[i], and pvalue < 0.05. (nan, nan, False) when s >= n or the
        regression cannot be fitted.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    seasonal_unit_root_test : ADF at lags 1, s and 2s.
    adf_test

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
    values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
    non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
    thread.

    The ADF regression has a constant and no lagged differences. This is an ADF test of the
    seasonal difference, not a seasonal unit-root test such as HEGY or OCSB. A period of 0 gives an
    all-zero difference and (nan, nan, False).

    References
    ----------
    .. [1] Dickey, D. A. and Fuller, W. A., "Distribution of the estimators for autoregressive time
       series with a unit root", Journal of the American Statistical Association 74(366), 427-431, 1979.

    Examples
    --------
    >>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
    >>> w = np.cumsum(e)                          # its random-walk-like sum
    >>> s = np.tile([1.0, 3.0, 2.0, 5.0], 12) + 0.1 * e[:48]
    >>> stat, p, ok = ts.seasonal_diff_test(s, period=4)
    >>> round(stat, 3), ok
    (-5.369, True)
    """

def seasonal_unit_root_test(x: NDArray[np.float64], period: int = ...) -> list[tuple[int, float, float]]:
    """ADF at lags 1, period and twice the period: list of (lag, statistic, p-value).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series, in time order.
    period : int, default 12
        Seasonal lag s.

    Returns
    -------
    list of tuple
        (lag, stat, pvalue) entries: (1, ...) the ADF of the level; (s, ...) the ADF of x[i + s] -
        x[i] when s < n; (2s, ...) the ADF of x[i + 2s] - x[i] when 2s < n. lag is an int, stat and
        pvalue are floats (NaN when the regression cannot be fitted). An empty list when n < 2s.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    seasonal_diff_test : One seasonal lag with a verdict.
    adf_test

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them); NaN
    values end in NaN results. Degenerate inputs (too short a series, a singular regression, a
    non-positive variance) return NaN rather than raising. Deterministic; runs on the calling
    thread.

    Every entry is ``adf_test(., "c", 0)`` on the level or on a seasonal difference; it is not a
    HEGY-type seasonal unit-root test. With period 0 the second and third entries are (0, nan,
    nan).

    References
    ----------
    .. [1] Dickey, D. A. and Fuller, W. A., "Distribution of the estimators for autoregressive time
       series with a unit root", Journal of the American Statistical Association 74(366), 427-431, 1979.

    Examples
    --------
    >>> e = np.sin(0.7 * np.arange(200) ** 2)  # a deterministic, noise-like series
    >>> w = np.cumsum(e)                          # its random-walk-like sum
    >>> [(lag, round(t, 3), round(p, 3)) for lag, t, p in ts.seasonal_unit_root_test(w, 12)]
    [(1, -2.075, 0.255), (12, -2.668, 0.08), (24, -1.533, 0.517)]
    >>> ts.seasonal_unit_root_test(w[:23], 12)
    []
    """

def ljung_box(x: NDArray[np.float64], lags: int = ...) -> tuple[float, float]:
    """Ljung-Box portmanteau test over min(lags, n - 1) lags as (statistic, pvalue).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    lags : int, default 20
        Number of autocorrelations tested; h = min(lags, n - 1) are used.

    Returns
    -------
    tuple of float
        (statistic, pvalue): Q = n (n + 2) sum(r_k^2 / (n - k)), k = 1 ... h, and its chi-square(h)
        upper-tail p-value. (nan, nan) when lags = 0, n <= 1 or the series is constant.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    box_pierce : The unweighted portmanteau statistic.
    acf : The autocorrelations it sums.
    bg_test : Breusch-Godfrey LM test.
    statsmodels.stats.diagnostic.acorr_ljungbox : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    The autocorrelations use the full-series mean and sum of squares at every lag; the degrees of
    freedom are h, not `lags`, when the series is shorter than lags + 1. One statistic for the
    largest lag only, unlike statsmodels' ``acorr_ljungbox``, which returns a table for every lag;
    no model degrees of freedom are subtracted. Cost: O(n h). Deterministic.

    References
    ----------
    .. [1] Ljung, G. M. and Box, G. E. P., "On a measure of lack of fit in time series models",
       Biometrika 65(2), 297-303, 1978.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> q, p = ts.ljung_box(x, lags=4)
    >>> round(q, 4), round(p, 8)
    (25.9896, 3.18e-05)
    """

def durbin_watson(x: NDArray[np.float64]) -> float:
    """Durbin-Watson statistic of residuals.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        Regression residuals (no mean is removed).

    Returns
    -------
    float
        sum((x[t] - x[t-1])^2) / sum(x[t]^2); NaN when n < 2 or all values are 0.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    bg_test : LM test of serial correlation up to a given lag.
    ljung_box : Portmanteau test.
    statsmodels.stats.stattools.durbin_watson : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic. The value lies in [0, 4]; about 2 means no first-order
    autocorrelation. Same definition as statsmodels' ``durbin_watson``. Cost: O(n). Deterministic.

    References
    ----------
    .. [1] Durbin, J. and Watson, G. S., "Testing for serial correlation in least squares regression.
       I", Biometrika 37(3/4), 409-428, 1950.
    .. [2] Durbin, J. and Watson, G. S., "Testing for serial correlation in least squares regression.
       II", Biometrika 38(1/2), 159-178, 1951.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> round(ts.durbin_watson(x), 4)
    0.5666
    >>> ts.durbin_watson(np.array([1.0, -1.0, 1.0, -1.0]))
    3.0
    """

def bg_test(resid: NDArray[np.float64], max_lag: int = ..., exog: NDArray[np.float64] | None = ...) -> tuple[float, float]:
    """Breusch-Godfrey LM test for serial correlation up to max_lag as (statistic, pvalue).

    Parameters
    ----------
    resid : ndarray of float64, 1-D, contiguous
        Residuals e of a regression, length n.
    max_lag : int, default 5
        Number of lagged residuals p in the auxiliary regression, with p + 1 < n.
    exog : ndarray of float64, 2-D, or None, default None
        The regressors of the original model (n rows, any memory layout). None uses a constant
        only. When given, no intercept column is added: include one yourself.

    Returns
    -------
    tuple of float
        (statistic, pvalue): LM = n R^2 of the auxiliary regression of e on the regressors and
        e[t-1], ..., e[t-p], and its chi-square(p) upper-tail p-value. (nan, nan) when p = 0, p + 1
        >= n, the normal equations are singular or resid contains NaN.

    Raises
    ------
    ValueError
        "exog has <rows> rows but resid has <n> observations"; "max_lag too large: the auxiliary
        regression on <q> regressors would need more than 268435456 values".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    durbin_watson : First-order statistic.
    ljung_box, box_pierce : Portmanteau tests.
    statsmodels.stats.diagnostic.acorr_breusch_godfrey : The statsmodels counterpart.

    Notes
    -----
    NaN in `resid` gives (nan, nan); infinities are not screened.

    The auxiliary regression uses all n observations with zero-padded pre-sample lags; it is solved
    through the normal equations X^T X b = X^T e by LU with partial pivoting. R^2 is the centred
    one, 1 - SSR/SST (LM = 0 when SST = 0). The degrees of freedom are p, whatever the number of
    regressors. Cost: O(n q^2) with q regressors, plus one q x q solve. Deterministic.

    References
    ----------
    .. [1] Breusch, T. S., "Testing for autocorrelation in dynamic linear models", Australian Economic
       Papers 17(31), 334-355, 1978.
    .. [2] Godfrey, L. G., "Testing against general autoregressive and moving average error models when
       the regressors include lagged dependent variables", Econometrica 46(6), 1293-1301, 1978.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> lm, p = ts.bg_test(x, max_lag=2)
    >>> round(lm, 4), round(p, 6)
    (14.8857, 0.000586)
    >>> trend = np.column_stack([np.ones(16), np.arange(16.0)])
    >>> lm, p = ts.bg_test(x, 2, exog=trend)
    >>> round(lm, 4)
    15.1539
    """

def box_pierce(x: NDArray[np.float64], lags: int = ...) -> tuple[float, float]:
    """Box-Pierce portmanteau test over min(lags, n - 1) lags as (statistic, pvalue).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    lags : int, default 20
        Number of autocorrelations tested; h = min(lags, n - 1) are used.

    Returns
    -------
    tuple of float
        (statistic, pvalue): Q = n sum(r_k^2), k = 1 ... h, and its chi-square(h) upper-tail
        p-value. (nan, nan) when lags = 0, n <= 1 or the series is constant.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    ljung_box : The small-sample weighted version.
    statsmodels.stats.diagnostic.acorr_ljungbox : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    The autocorrelations use the full-series mean and sum of squares at every lag; the degrees of
    freedom are h. The value equals the ``bp_stat`` of statsmodels' ``acorr_ljungbox(x, lags=[h],
    boxpierce=True)``. Cost: O(n h). Deterministic.

    References
    ----------
    .. [1] Box, G. E. P. and Pierce, D. A., "Distribution of residual autocorrelations in
       autoregressive-integrated moving average time series models", Journal of the American Statistical
       Association 65(332), 1509-1526, 1970.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> q, p = ts.box_pierce(x, lags=4)
    >>> round(q, 4), round(p, 6)
    (19.2183, 0.000712)
    """

def runs_test(x: NDArray[np.float64]) -> tuple[int, float, float]:
    """Wald-Wolfowitz runs test about the median as (n_runs, z, pvalue).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.

    Returns
    -------
    tuple
        (n_runs, z_score, pvalue): the number of runs above and below the median (int), the
        normal-approximation z with continuity correction, and the two-sided p-value 2 (1 -
        Phi(|z|)). (0, nan, nan) when n < 2; (n_runs, nan, nan) when all values lie on one side of
        the median or the variance is 0.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    ljung_box : Autocorrelation-based test of randomness.
    statsmodels.sandbox.stats.runs.runstest_1samp : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    The series is split at its median (the mean of the two middle values for even n). Values equal
    to the median are dropped: they count on neither side and do not break a run. With R runs,
    :math:`n_+` values above and :math:`n_-` below the median, :math:`N = n_+ + n_-`:

    .. math::

        z = \\frac{R - \\mu \\mp 0.5}{\\sigma}, \\qquad \\mu = \\frac{2 n_+ n_-}{N} + 1,

    .. math::

        \\sigma^2 = \\frac{2 n_+ n_- (2 n_+ n_- - N)}{N^2 (N - 1)}.

    This differs from statsmodels' ``runstest_1samp(x, cutoff='median')``, which counts values
    equal to the cutoff as above it and applies the continuity correction (with slightly different
    rules near R = mu) only for n < 50. Cost: one sort, O(n log n). Deterministic.

    References
    ----------
    .. [1] Wald, A. and Wolfowitz, J., "On a test whether two samples are from the same population",
       Annals of Mathematical Statistics 11(2), 147-162, 1940.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> runs, z, p = ts.runs_test(x)
    >>> runs, round(z, 4), round(p, 4)
    (4, -2.329, 0.0199)
    >>> ts.runs_test(np.array([1.0, 3.0, 1.0, 5.0, 5.0]))[0]
    2
    """

def acf_zero_crossing(x: NDArray[np.float64], max_lag: int = ...) -> int | None:
    """First lag at which the autocorrelation falls to zero or below, or None.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    max_lag : int, default 100
        Largest lag examined (also limited to n - 1), >= 0.

    Returns
    -------
    int or None
        The first lag k >= 1 at which the autocorrelation is <= 0 while that of lag k - 1 was > 0;
        None when no lag up to min(max_lag, n - 1) qualifies, when n <= 1 or when the series has
        zero variance.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    acf : The autocorrelations themselves.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic; a NaN autocorrelation never qualifies and blocks the next lag.

    The autocorrelations are those of ``acf``, computed lag by lag and stopping at the first
    crossing: O(n k) for a crossing at lag k. Deterministic.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> ts.acf_zero_crossing(x)
    3
    >>> ts.acf_zero_crossing(np.array([1.0, -1.0, 1.0, -1.0]))
    1
    >>> ts.acf_zero_crossing(np.arange(5.0), max_lag=1) is None
    True
    """

def acf(x: NDArray[np.float64], nlags: int = ...) -> NDArray[np.float64]:
    """Autocorrelation at lags 0 ... min(nlags, n - 1).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    nlags : int, default 40
        Largest lag; clipped to n - 1. Must be >= 0 (a negative value raises OverflowError).

    Returns
    -------
    ndarray of float64
        The autocorrelations at lags 0 ... L, L = min(nlags, n - 1); r[0] = 1. Empty for an empty
        series.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    acovf : Autocovariances.
    acf_with_ci : With Bartlett confidence bands.
    pacf : Partial autocorrelations.
    ccf : Cross-correlations.
    statsmodels.tsa.stattools.acf : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic. A constant series (all elements equal) gives NaN at every lag >=
    1; so does a series containing NaN.

    The autocorrelation at lag k is
    :math:`r_k = \\sum_t (x_t - m)(x_{t+k} - m) / \\sum_t (x_t - m)^2` with the full-series mean m and the same denominator at every lag (the usual biased estimator, as
    statsmodels' ``acf`` with its default adjusted=False), computed by direct O(n L) lag sums, not
    by FFT. Deterministic.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> np.round(ts.acf(x, nlags=4), 4)
    array([ 1.    ,  0.7005,  0.0555, -0.5056, -0.6721])
    >>> ts.acf(np.array([1.0, 2.0, 3.0, 4.0, 5.0]), nlags=10).size
    5
    """

def pacf(x: NDArray[np.float64], nlags: int = ...) -> NDArray[np.float64]:
    """Partial autocorrelation by the Durbin-Levinson recursion.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    nlags : int, default 40
        Largest lag; clipped to n - 1. Must be >= 0 (a negative value raises OverflowError).

    Returns
    -------
    ndarray of float64
        The partial autocorrelations at lags 0 ... L, L = min(nlags, n - 1); entry 0 is 1. After a
        breakdown of the recursion (a non-positive prediction-error variance or a non-finite
        coefficient) the remaining entries are NaN.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    pacf_yw : The same values by one Yule-Walker solve per lag.
    pacf_burg : Burg's estimates.
    acf : Autocorrelations.
    statsmodels.tsa.stattools.pacf : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic. A constant series (all elements equal) gives NaN at every lag >=
    1; so does a series containing NaN.

    Durbin-Levinson recursion on the biased autocorrelations of ``acf``: the Yule-Walker partial
    autocorrelations with divisor n, equal to statsmodels' ``pacf(x, nlags, method='ldb')`` (and
    'ywm'), not its default 'ywadjusted'. Cost: O(n L) for the autocorrelations plus O(L^2).
    Deterministic.

    References
    ----------
    .. [1] Levinson, N., "The Wiener RMS (root mean square) error criterion in filter design and
       prediction", Journal of Mathematics and Physics 25(1-4), 261-278, 1947.
    .. [2] Durbin, J., "The fitting of time-series models", Revue de l'Institut International de
       Statistique 28(3), 233-244, 1960.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> np.round(ts.pacf(x, nlags=4), 4)
    array([ 1.    ,  0.7005, -0.8544,  0.1509,  0.0185])
    """

def pacf_yw(x: NDArray[np.float64], nlags: int = ...) -> NDArray[np.float64]:
    """Partial autocorrelation by Yule-Walker solves, one per lag.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    nlags : int, default 40
        Largest lag; clipped to n - 1. Must be >= 0 (a negative value raises OverflowError).

    Returns
    -------
    ndarray of float64
        The partial autocorrelations at lags 0 ... L, L = min(nlags, n - 1); entry 0 is 1. A lag
        whose Toeplitz system is singular gives NaN, and the next lags are still computed.

    Raises
    ------
    ValueError
        "nlags too large: the Yule-Walker system of order <L> would need more than 268435456
        values".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    pacf : The same values by the O(L^2) recursion.
    statsmodels.tsa.stattools.pacf_yw : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic. A constant series (all elements equal) gives NaN at every lag >=
    1; so does a series containing NaN.

    For each k = 1 ... L the k x k Toeplitz system R phi = (r_1, ..., r_k) of the biased
    autocorrelations is solved by LU with partial pivoting and phi_k is kept. The values equal
    those of ``pacf`` up to rounding (statsmodels' method 'ywm'). Cost: O(n L + L^4); prefer
    ``pacf`` for many lags. Deterministic.

    References
    ----------
    .. [1] Brockwell, P. J. and Davis, R. A., *Time Series: Theory and Methods*, 2nd ed., Springer,
       1991.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> np.round(ts.pacf_yw(x, nlags=4), 4)
    array([ 1.    ,  0.7005, -0.8544,  0.1509,  0.0185])
    """

def acovf(x: NDArray[np.float64], nlags: int = ...) -> NDArray[np.float64]:
    """Autocovariance (divisor n) at lags 0 ... min(nlags, n - 1).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    nlags : int, default 40
        Largest lag; clipped to n - 1. Must be >= 0 (a negative value raises OverflowError).

    Returns
    -------
    ndarray of float64
        sum((x[t] - m)(x[t+k] - m)) / n at lags k = 0 ... L, L = min(nlags, n - 1). Empty for an
        empty series.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    acf : Autocorrelations (acovf / acovf[0]).
    statsmodels.tsa.stattools.acovf : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    The divisor is n at every lag (the biased estimator, statsmodels' ``acovf`` default); a
    constant series gives zeros (no NaN). Direct O(n L) lag sums. Deterministic.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> np.round(ts.acovf(x, nlags=3), 4)
    array([ 0.6319,  0.4426,  0.0351, -0.3195])
    """

def acf_with_ci(x: NDArray[np.float64], nlags: int = ..., alpha: float = ...) -> tuple[NDArray[np.float64], NDArray[np.float64], NDArray[np.float64]]:
    """Autocorrelation with Bartlett bands as (acf, lower, upper).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    nlags : int, default 40
        Largest lag; clipped to n - 1. Must be >= 0 (a negative value raises OverflowError).
    alpha : float, default 0.05
        Significance level; it only selects the multiplier z: 2.576 when alpha <= 0.01, 1.96 when
        alpha <= 0.05, otherwise 1.645 (also for NaN).

    Returns
    -------
    acf : ndarray of float64
        The autocorrelations at lags 0 ... L, as ``acf``.
    lower : ndarray of float64
        acf - z sqrt((1 + 2 sum_{i<k} r_i^2) / n) (Bartlett's formula); 1.0 at lag 0.
    upper : ndarray of float64
        acf + the same half-width; 1.0 at lag 0.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    acf : Without the bands.
    ljung_box : Joint test of the first lags.
    statsmodels.tsa.stattools.acf : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic. A constant series (all elements equal) gives NaN at every lag >=
    1; so does a series containing NaN.

    The bands are centred on the estimates, as statsmodels' ``acf(x, alpha=...)`` returns them, but
    z takes only the three values 2.576, 1.96 and 1.645 instead of the exact normal quantile at 1 -
    alpha/2: an alpha between the levels 0.01, 0.05 and 0.1 gets the multiplier of the next larger
    level (alpha = 0.03 gets 1.96), and every alpha above 0.05 gets 1.645. Cost: O(n L).
    Deterministic.

    References
    ----------
    .. [1] Bartlett, M. S., on the sampling properties of autocorrelated time series, Supplement to the
       Journal of the Royal Statistical Society 8(1), 27-41, 1946.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> r, lo, hi = ts.acf_with_ci(x, nlags=3)
    >>> np.round(lo, 4)
    array([ 1.    ,  0.2105, -0.6342, -1.1964])
    >>> np.round(hi, 4)
    array([1.    , 1.1905, 0.7452, 0.1852])
    """

def ccf(x: NDArray[np.float64], y: NDArray[np.float64], nlags: int = ...) -> NDArray[np.float64]:
    """Cross-correlation at lags -L ... L; positive lags take x ahead of y.

    Parameters
    ----------
    x, y : ndarray of float64, 1-D, contiguous
        The two series, of the same length n.
    nlags : int, default 40
        Largest lag L in each direction; clipped to n - 1.

    Returns
    -------
    ndarray of float64
        2L + 1 cross-correlations for the lags -L ... L; entry L + h is sum((x[s+h] - mx)(y[s] -
        my)) / (n sx sy) over the valid s, with divisor-n standard deviations sx, sy, so positive
        lags take x ahead of y. Empty when n = 0 or the lengths differ (no error); all NaN when x
        or y is constant.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    acf : Autocorrelation of one series.
    rolling_correlation : Correlation in moving windows.
    statsmodels.tsa.stattools.ccf : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    The entries for lags 0 ... L equal statsmodels' ``ccf(x, y, adjusted=False)[:L + 1]``, and
    those for lags -L ... 0 are ``ccf(y, x, adjusted=False)`` reversed. Direct O(n L) sums.
    Deterministic.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> y = np.roll(x, 2)
    >>> np.round(ts.ccf(x, y, nlags=3), 4)
    array([ 0.5248,  0.8337,  0.6458,  0.0138, -0.6531, -0.8676, -0.517 ])
    """

def pacf_innovations(x: NDArray[np.float64], nlags: int = ...) -> NDArray[np.float64]:
    """Partial autocorrelation from the innovations recursion.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    nlags : int, default 40
        Largest lag; clipped to n - 1. Must be >= 0 (a negative value raises OverflowError).

    Returns
    -------
    ndarray of float64
        Entries for lags 0 ... L, L = min(nlags, n - 1): 1.0, then the last coefficient theta_{j,j}
        of the order-j innovations predictor for j = 1 ... L, NaN where its absolute value exceeds
        1 and after a breakdown (a non-positive or non-finite innovation variance).

    Raises
    ------
    ValueError
        "nlags too large: the innovations recursion over <L> lags would need more than 268435456
        values".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    pacf, pacf_burg : Partial autocorrelation estimates.
    statsmodels.tsa.stattools.pacf : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic. A constant series (all elements equal) gives NaN at every lag >=
    1; so does a series containing NaN.

    The innovations algorithm runs on the biased autocorrelations of ``acf``. Entry 1 equals the
    lag-1 autocorrelation (and the partial autocorrelation there), but from lag 2 on theta_{j,j} is
    a moving-average coefficient of the innovations representation, not a partial autocorrelation:
    on persistent series it soon exceeds 1 in absolute value and the entries become NaN (as in the
    example). Use ``pacf`` or ``pacf_burg`` to estimate the partial autocorrelation function. Cost:
    O(n L + L^3). Deterministic.

    References
    ----------
    .. [1] Brockwell, P. J. and Davis, R. A., *Time Series: Theory and Methods*, 2nd ed., Springer,
       1991.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> np.round(ts.pacf_innovations(x, nlags=4), 4)
    array([1.    , 0.7005,    nan,    nan,    nan])
    """

def pacf_burg(x: NDArray[np.float64], nlags: int = ...) -> NDArray[np.float64]:
    """Partial autocorrelation by Burg's method.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    nlags : int, default 40
        Largest lag; clipped to n - 1. Must be >= 0 (a negative value raises OverflowError).

    Returns
    -------
    ndarray of float64
        Burg's reflection coefficients at lags 0 ... L, L = min(nlags, n - 1), entry 0 being 1; NaN
        from the lag at which the denominator becomes 0 or non-finite.

    Raises
    ------
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    pacf : Yule-Walker partial autocorrelations.
    pacf_yw, pacf_innovations
    statsmodels.tsa.stattools.pacf_burg : The statsmodels counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic. A constant series (all elements equal) gives NaN at every lag >=
    1; so does a series containing NaN.

    Burg's method on the demeaned series:
    :math:`\\kappa_j = 2 \\sum_t f_t b_{t-1} / \\sum_t (f_t^2 + b_{t-1}^2)` from the forward and backward prediction errors, which are updated after each lag. The values
    equal statsmodels' ``pacf(x, nlags, method='burg')``. Burg estimates are always in [-1, 1] and
    are less biased than Yule-Walker ones for short series. Cost: O(n L). Deterministic.

    References
    ----------
    .. [1] Burg, J. P., *Maximum Entropy Spectral Analysis*, PhD thesis, Stanford University, 1975.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> np.round(ts.pacf_burg(x, nlags=4), 4)
    array([ 1.    ,  0.707 , -0.9447, -0.4174, -0.004 ])
    """

def rolling_autocorr(x: NDArray[np.float64], lag: int = ..., window: int = ...) -> NDArray[np.float64]:
    """Rolling autocorrelation over a sliding window.

    Each window is centred on its own mean; the lagged products over the sum of squares.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    lag : int, default 1
        The lag, 0 <= lag < window.
    window : int, default 50
        The window length, >= 1. A window longer than the series gives an empty result (so does
        the default 50 for a series shorter than 50).

    Returns
    -------
    ndarray of float64, 1-D
        The lag-`lag` autocorrelation of every full window, n - window + 1 entries; NaN for a
        constant window and for every window holding a NaN or an infinity.

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0; "lag must be smaller than window" when
        ``lag >= window``.
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `lag` or `window` is not an int.
    OverflowError
        If `lag` or `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_autocorr_multi : Several lags at once.
    acf : The autocorrelation function of a whole series.

    Notes
    -----
    Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries and
    no NaN padding.

    Each window v of w = `window` values is centred on its own mean m, and the entry is
    :math:`\\sum_{k=0}^{w - \\ell - 1} (v_k - m)(v_{k+\\ell} - m) / \\sum_{k=0}^{w-1} (v_k - m)^2` for the
    lag :math:`\\ell`: the window - lag pairs inside the window over the sum of squares of all w values.
    This is the biased estimator of ``statsmodels.tsa.stattools.acf`` applied to each window; it
    differs from ``pandas.Series.rolling(window).apply(lambda w: w.autocorr(lag))``, which
    correlates the two overlapping segments with their own means. A constant window gives NaN;
    ``lag=0`` gives 1.0 for any other window.

    Each window is recomputed from its own values (mean first, then the deviations, each summed in
    index order), so a NaN or an infinity affects only the windows that hold it, and results are
    bit-identical from run to run. Cost: O(n * window).

    Examples
    --------
    >>> ts.rolling_autocorr(np.array([1.0, 2.0, 3.0, 4.0]), 1, 4)
    array([0.25])
    >>> x = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 6.0, 8.0, 7.0])
    >>> np.round(ts.rolling_autocorr(x, lag=2, window=5), 4)
    array([ 0.1,  0.1,  0. , -0.4])
    """

def rolling_correlation(x: NDArray[np.float64], y: NDArray[np.float64], window: int = ...) -> NDArray[np.float64]:
    """Rolling correlation between two series

    Each window evaluated from its own values (not clamped).

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The first series, C- or F-contiguous.
    y : ndarray of float64, 1-D
        The second series, the same length as `x`.
    window : int, default 50
        The window length, >= 1. A window longer than the series gives an empty result (so does
        the default 50 for a series shorter than 50).

    Returns
    -------
    ndarray of float64, 1-D
        Pearson's r of every full window, n - window + 1 entries, not clamped (rounding can
        take it slightly beyond +-1); NaN where either series is constant within the window and
        for every window holding a NaN or an infinity.

    Raises
    ------
    ValueError
        "x and y must have same length" when the lengths differ; "window must be >= 1" when
        `window` is 0.
    TypeError
        If `x` or `y` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted
        to 'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_corr_np : The same correlation from running sums, clamped to [-1, 1], O(n).
    corr_np : The correlation of whole series.

    Notes
    -----
    Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries and
    no NaN padding.

    :math:`r = s_{xy} / \\sqrt{s_{xx} s_{yy}}` with the sums of the deviations from each window's own
    means; it
    equals ``pandas.Series.rolling(window).corr(other)`` up to rounding. Deviations beyond about
    1e154 overflow the sums of squares, and such windows give 0.0 or NaN.

    Each window is recomputed from its own values (mean first, then the deviations, each summed in
    index order), so a NaN or an infinity affects only the windows that hold it, and results are
    bit-identical from run to run. Cost: O(n * window).

    A series whose largest finite magnitude lies outside [2^-400, 2^400] is first multiplied by
    the power of two that brings it to [1, 2) (exact), provided its least nonzero magnitude stays
    at or above 2^-400 once scaled; otherwise it is used as it is. A correlation is the same for the scaled data, so it keeps
    its value for data anywhere in the double range.

    Examples
    --------
    >>> x = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 6.0, 8.0, 7.0])
    >>> y = np.array([2.0, 1.0, 4.0, 3.0, 6.0, 5.0, 8.0, 9.0])
    >>> np.round(ts.rolling_correlation(x, y, 4), 4)
    array([0.0756, 0.124 , 0.0756, 0.6094, 0.6414])
    """

def rolling_autocorr_multi(x: NDArray[np.float64], lags: Sequence[int], window: int = ...) -> NDArray[np.float64]:
    """Rolling autocorrelation at multiple lags

    One column per lag, in the order given.

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    lags : sequence of int
        The lags (a list or tuple; a str is refused), each 0 <= lag < window; the caller's order
        is kept, duplicates included.
    window : int, default 50
        The window length, >= 1. A window longer than the series gives an empty result (so does
        the default 50 for a series shorter than 50).

    Returns
    -------
    ndarray of float64, 2-D
        Shape (n - window + 1, len(lags)): column k holds the rolling autocorrelation at lags[k].
        A constant window gives a row of NaN; shape (0, len(lags)) when window > n.

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0; "all lags must be smaller than window, got
        lag=<lag>" for the first lag >= window.
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"),
        `lags` is a str ("argument 'lags': a str cannot be taken as a list of values") or not a
        sequence of ints, or `window` is not an int.
    OverflowError
        If a lag or `window` is negative.

    See Also
    --------
    rolling_autocorr : One lag.

    Notes
    -----
    Column k equals ``rolling_autocorr(x, lags[k], window)``; the window mean and the sum of
    squares are computed once per window and shared by all lags.

    Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries and
    no NaN padding.

    Each window v of w = `window` values is centred on its own mean m, and the entry is
    :math:`\\sum_{k=0}^{w - \\ell - 1} (v_k - m)(v_{k+\\ell} - m) / \\sum_{k=0}^{w-1} (v_k - m)^2` for the
    lag :math:`\\ell`: the window - lag pairs inside the window over the sum of squares of all w values.
    This is the biased estimator of ``statsmodels.tsa.stattools.acf`` applied to each window; it
    differs from ``pandas.Series.rolling(window).apply(lambda w: w.autocorr(lag))``, which
    correlates the two overlapping segments with their own means. A constant window gives NaN;
    ``lag=0`` gives 1.0 for any other window.

    Each window is recomputed from its own values (mean first, then the deviations, each summed in
    index order), so a NaN or an infinity affects only the windows that hold it, and results are
    bit-identical from run to run. Cost: O(n * window). per lag.

    Examples
    --------
    >>> x = np.array([1.0, 3.0, 2.0, 5.0, 4.0, 6.0, 8.0, 7.0])
    >>> np.round(ts.rolling_autocorr_multi(x, [1, 2], 4), 4)
    array([[-0.2643,  0.2143],
           [-0.15  , -0.3   ],
           [-0.2643,  0.2143],
           [ 0.1643, -0.4714],
           [ 0.1643, -0.4714]])
    """

def rolling_min(x: NDArray[np.float64], window: int = ...) -> NDArray[np.float64]:
    """Rolling minimum using monotonic deque (O(1) amortized)

    Python signature:
        rolling_min(x, window=20)

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    window : int, default 20
        The window length, >= 1. A window longer than the series gives an empty result (so does
        the default 20 for a series shorter than 20).

    Returns
    -------
    ndarray of float64, 1-D
        The minimum of every full window, n - window + 1 entries.

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0 (checked after the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_max, rolling_range : The maximum and the range.
    rolling_multi_np : Rolling min and max with a NaN policy and centred windows.
    pandas.core.window.rolling.Rolling.min : The pandas counterpart.

    Notes
    -----
    Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries
    and no NaN padding (pandas' ``rolling(window)`` puts its result for that window at position
    i + window - 1).

    NaN is not skipped consistently: a NaN is never compared away, so the result is NaN while
    the NaN is the window's current candidate, but a window holding a NaN can also return the
    extreme of its other values (``rolling_min([1, nan, 0], 2)`` gives ``[1, nan]``), where
    pandas' ``rolling(window).min()`` and bottleneck's ``move_min`` give NaN for every window holding
    a NaN. Remove NaN first, or use ``rolling_multi_np`` with a NaN policy. Infinities are ordinary
    values.

    A monotonic deque of candidate indices (each index enters and leaves once; without NaN the
    extremes come from block prefix and suffix minima with the same results): O(n) time whatever
    the window; bit-identical results from run to run.

    Examples
    --------
    >>> ts.rolling_min(np.array([3.0, 1.0, 2.0, 5.0, 4.0]), 3)
    array([1., 1., 2.])
    >>> ts.rolling_min(np.array([np.nan, 1.0, 2.0]), 2)
    array([nan,  1.])
    """

def rolling_max(x: NDArray[np.float64], window: int = ...) -> NDArray[np.float64]:
    """Rolling maximum using monotonic deque (O(1) amortized)

    Python signature:
        rolling_max(x, window=20)

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    window : int, default 20
        The window length, >= 1. A window longer than the series gives an empty result (so does
        the default 20 for a series shorter than 20).

    Returns
    -------
    ndarray of float64, 1-D
        The maximum of every full window, n - window + 1 entries.

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0 (checked after the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_min, rolling_range : The minimum and the range.
    rolling_multi_np : Rolling min and max with a NaN policy and centred windows.
    pandas.core.window.rolling.Rolling.max : The pandas counterpart.

    Notes
    -----
    Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries
    and no NaN padding (pandas' ``rolling(window)`` puts its result for that window at position
    i + window - 1).

    NaN is not skipped consistently: a NaN is never compared away, so the result is NaN while
    the NaN is the window's current candidate, but a window holding a NaN can also return the
    extreme of its other values (``rolling_max([1, nan, 0], 2)`` gives ``[1, nan]``), where
    pandas' ``rolling(window).max()`` and bottleneck's ``move_max`` give NaN for every window holding
    a NaN. Remove NaN first, or use ``rolling_multi_np`` with a NaN policy. Infinities are ordinary
    values.

    A monotonic deque of candidate indices (each index enters and leaves once; without NaN the
    extremes come from block prefix and suffix maxima with the same results): O(n) time whatever
    the window; bit-identical results from run to run.

    Examples
    --------
    >>> ts.rolling_max(np.array([3.0, 1.0, 2.0, 5.0, 4.0]), 3)
    array([3., 5., 5.])
    """

def rolling_range(x: NDArray[np.float64], window: int = ...) -> NDArray[np.float64]:
    """Rolling range (max - min) using two monotonic deques

    Python signature:
        rolling_range(x, window=20)

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    window : int, default 20
        The window length, >= 1. A window longer than the series gives an empty result (so does
        the default 20 for a series shorter than 20).

    Returns
    -------
    ndarray of float64, 1-D
        max - min of every full window, n - window + 1 entries; zeros for ``window=1``.

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0 (checked after the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_min, rolling_max : The two extremes.

    Notes
    -----
    Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries
    and no NaN padding (pandas' ``rolling(window)`` puts its result for that window at position
    i + window - 1).

    NaN is not skipped consistently: a NaN is never compared away, so the result is NaN while
    the NaN is the window's current candidate, but a window holding a NaN can also return the
    extreme of its other values (``rolling_range([1, nan, 0], 2)`` gives ``[0, nan]``). Remove NaN
    first, or use ``rolling_multi_np`` with a NaN policy. Infinities are ordinary values.

    Two monotonic deques side by side: O(n) time whatever the window; bit-identical results.

    Examples
    --------
    >>> ts.rolling_range(np.array([3.0, 1.0, 2.0, 5.0, 4.0]), 3)
    array([2., 4., 3.])
    """

def rolling_cv(x: NDArray[np.float64], window: int = ...) -> NDArray[np.float64]:
    """Rolling coefficient of variation (std / mean) using Welford

    Python signature:
        rolling_cv(x, window=20)

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    window : int, default 20
        The window length, >= 1. A window longer than the series gives an empty result (so does
        the default 20 for a series shorter than 20).

    Returns
    -------
    ndarray of float64, 1-D
        std / |mean| of every full window, n - window + 1 entries, with the sample standard
        deviation (divisor window - 1). NaN where |mean| <= 1e-10, for ``window=1``, and for
        every window holding a NaN or an infinity.

    Raises
    ------
    ValueError
        "window must be >= 1" when `window` is 0 (checked after the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_mean_std_np : The rolling mean and standard deviation.

    Notes
    -----
    Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries
    and no NaN padding (pandas' ``rolling(window)`` puts its result for that window at position
    i + window - 1).

    The mean's absolute value is used, so a negative mean gives a positive coefficient. A window
    holding a value that is not finite gives NaN, and the running moments are rebuilt at the next
    window without one, so later windows are unaffected. No clamp is applied to the running sum of
    squares: one that rounding takes below zero gives NaN.

    Welford-style running mean and sum of squared deviations, updated from the entering and
    leaving values: O(n) time whatever the window; bit-identical results from run to run.

    The running mean and sum of squared deviations M2 are rebuilt from the window's values when
    P - 32*M2 > 0 and (P - 32*M2)^2 > 32^2 * m^2 * M2 * (window - 1), with m the mean and P the
    largest M2 carried since they were last built: a large value that has left the window leaves
    its rounding behind.

    Re-summing is limited to j + 4*window values up to window j, so the time stays O(n);
    data that never meet the rule get the plain sliding arithmetic, bit for bit.

    Examples
    --------
    >>> np.round(ts.rolling_cv(np.array([1.0, 2.0, 3.0, -4.0, -5.0, -6.0]), 3), 4)
    array([ 0.5   , 11.3578,  2.1794,  0.2   ])
    >>> ts.rolling_cv(np.array([1.0, -1.0, 3.0]), 2)
    array([       nan, 2.82842712])
    """

def rolling_count_above(x: NDArray[np.float64], threshold: float = ..., window: int = ...) -> NDArray[np.float64]:
    """Rolling count of values above threshold (O(1) updates)

    Python signature:
        rolling_count_above(x, threshold=0.0, window=20)

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    threshold : float, default 0.0
        Values strictly greater than this are counted; not NaN (+-inf are accepted).
    window : int, default 20
        The window length, >= 1. A window longer than the series gives an empty result (so does
        the default 20 for a series shorter than 20).

    Returns
    -------
    ndarray of float64, 1-D
        The number of values > threshold in every full window, as floats, n - window + 1 entries.

    Raises
    ------
    ValueError
        "threshold must not be NaN" when `threshold` is NaN, then "window must be >= 1" when
        `window` is 0 (both checked after the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int, or `threshold` is not a real number.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_pct_above : The same count as a fraction of the window.

    Notes
    -----
    Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries
    and no NaN padding (pandas' ``rolling(window)`` puts its result for that window at position
    i + window - 1).

    The comparison is strict: values equal to the threshold are not counted, and a NaN in the data
    never counts.

    A running counter updated from the entering and leaving values: O(n) time whatever the window;
    bit-identical results from run to run.

    Examples
    --------
    >>> ts.rolling_count_above(np.array([1.0, -1.0, 2.0, 0.0]), 0.0, 2)
    array([1., 1., 1.])
    """

def rolling_pct_above(x: NDArray[np.float64], threshold: float = ..., window: int = ...) -> NDArray[np.float64]:
    """Rolling percent above threshold (O(1) updates)

    Python signature:
        rolling_pct_above(x, threshold=0.0, window=20)

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The series, C- or F-contiguous.
    threshold : float, default 0.0
        Values strictly greater than this are counted; not NaN (+-inf are accepted).
    window : int, default 20
        The window length, >= 1. A window longer than the series gives an empty result (so does
        the default 20 for a series shorter than 20).

    Returns
    -------
    ndarray of float64, 1-D
        The fraction (0 to 1, not a percentage) of values > threshold in every full window,
        n - window + 1 entries.

    Raises
    ------
    ValueError
        "threshold must not be NaN" when `threshold` is NaN, then "window must be >= 1" when
        `window` is 0 (both checked after the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `window` is not an int, or `threshold` is not a real number.
    OverflowError
        If `window` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    rolling_count_above : The count itself.

    Notes
    -----
    Full-window layout: entry i describes x[i], ..., x[i + window - 1]; n - window + 1 entries
    and no NaN padding (pandas' ``rolling(window)`` puts its result for that window at position
    i + window - 1).

    Despite the name the result is a fraction, count / window. The comparison is strict: values
    equal to the threshold are not counted, and NaN never counts (but still occupies its place in
    the window's length).

    A running counter updated from the entering and leaving values: O(n) time whatever the window;
    bit-identical results from run to run.

    Examples
    --------
    >>> ts.rolling_pct_above(np.array([1.0, -1.0, 2.0, 0.0]), 0.0, 2)
    array([0.5, 0.5, 0.5])
    """

def periodogram(x: NDArray[np.float64]) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Raw one-sided periodogram as (freqs, power).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.

    Returns
    -------
    freqs : ndarray of float64
        j / n for j = 0 ... floor(n/2), in cycles per sample.
    power : ndarray of float64
        The one-sided periodogram at those frequencies (see Notes). Both arrays are empty for an
        empty series.

    Raises
    ------
    ValueError
        "x is too long for the Fourier transform (at most 268435456 values)".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    welch_psd, bartlett_psd : Averaged (smoothed) spectral estimates.
    cumulative_periodogram, dominant_frequency, spectral_peaks
    scipy.signal.periodogram : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    The raw one-sided periodogram is :math:`P_j = |X_j|^2 / n^2` at the frequencies
    :math:`f_j = j / n`, :math:`j = 0, \\dots, \\lfloor n/2 \\rfloor`, in cycles per sample, doubled
    except at f = 0 and (for even n) at 0.5, so that :math:`\\sum_j P_j = \\overline{x^2}`. No mean is removed and no window is applied: the mean shows up as the power
    at f = 0. This is the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False,
    scaling='spectrum')``, not its default (a density with the mean removed), and there is no
    sampling-rate parameter.

    Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
    length n, O(n log n). Deterministic.

    References
    ----------
    .. [1] Schuster, A., "On the investigation of hidden periodicities with application to a supposed 26
       day period of meteorological phenomena", Terrestrial Magnetism 3(1), 13-41, 1898.

    Examples
    --------
    >>> t = np.arange(16)
    >>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
    >>> freqs, power = ts.periodogram(c)
    >>> freqs[:4]
    array([0.    , 0.0625, 0.125 , 0.1875])
    >>> np.round(power, 6)
    array([0.25, 0.  , 0.  , 2.  , 0.  , 0.  , 0.  , 0.  , 0.  ])
    """

def welch_psd(x: NDArray[np.float64], nperseg: int = ..., noverlap: int | None = ...) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Welch power spectral density with a Hann window as (freqs, psd).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    nperseg : int, default 256
        Segment length L.
    noverlap : int or None, default None
        Overlap V between segments; None means floor(L / 2).

    Returns
    -------
    freqs : ndarray of float64
        j / L for j = 0 ... floor(L/2), in cycles per sample.
    psd : ndarray of float64
        The averaged power spectral density at those frequencies.

    Raises
    ------
    ValueError
        "x is too long for the Fourier transform (at most 268435456 values)".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    bartlett_psd : Non-overlapping segments.
    periodogram : The raw periodogram.
    scipy.signal.welch : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    Each segment has its mean removed and is multiplied by a periodic Hann window w; its power
    |FFT|^2 / sum(w^2) is averaged over the segments and doubled except at 0 and (for even nperseg)
    at 0.5. This is a density with unit sampling rate, equal to SciPy's ``welch(x, nperseg=nperseg,
    noverlap=noverlap)`` with its defaults (Hann window, constant detrend, density scaling, fs =
    1). Segments start at 0, L - V, 2 (L - V), ...; the K = floor((n - V) / (L - V)) segments lie
    wholly inside x.

    When the series is shorter than `nperseg`, or V >= L, the result is the raw ``periodogram`` of
    the whole series (frequencies j / n, no window, no mean removal, power rather than density
    scaling) with no error or warning, where SciPy shortens the segment instead. Cost: O(K L log
    L). Deterministic.

    References
    ----------
    .. [1] Welch, P. D., "The use of fast Fourier transform for the estimation of power spectra: a
       method based on time averaging over short, modified periodograms", IEEE Transactions on Audio and
       Electroacoustics 15(2), 70-73, 1967.

    Examples
    --------
    >>> s = np.sin(2 * np.pi * 0.125 * np.arange(64)) + 0.1 * np.cos(np.arange(64))
    >>> freqs, psd = ts.welch_psd(s, nperseg=16)
    >>> freqs[np.argmax(psd)]
    np.float64(0.125)
    >>> freqs.size
    9
    """

def cumulative_periodogram(x: NDArray[np.float64]) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Normalised cumulative periodogram as (freqs, cumulative_power).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.

    Returns
    -------
    freqs : ndarray of float64
        The periodogram frequencies j / n.
    cumulative_power : ndarray of float64
        Running sums of the periodogram divided by its total (ending at 1); undivided (all zeros)
        when the total power is 0. Both arrays are empty for an empty series.

    Raises
    ------
    ValueError
        "x is too long for the Fourier transform (at most 268435456 values)".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    periodogram : The raw periodogram.
    spectral_rolloff : Frequency where the cumulative share reaches a level.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    The raw one-sided periodogram is :math:`P_j = |X_j|^2 / n^2` at the frequencies
    :math:`f_j = j / n`, :math:`j = 0, \\dots, \\lfloor n/2 \\rfloor`, in cycles per sample, doubled
    except at f = 0 and (for even n) at 0.5, so that :math:`\\sum_j P_j = \\overline{x^2}`. No mean is removed and no window is applied: the mean shows up as the power
    at f = 0. This is the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False,
    scaling='spectrum')``, not its default (a density with the mean removed), and there is no
    sampling-rate parameter. Because the mean is not removed, the bin at f = 0 carries mean(x)^2;
    demean the series first for Bartlett's white-noise test.

    Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
    length n, O(n log n). Deterministic.

    Examples
    --------
    >>> t = np.arange(16)
    >>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
    >>> freqs, cum = ts.cumulative_periodogram(c)
    >>> np.round(cum, 4)
    array([0.1111, 0.1111, 0.1111, 1.    , 1.    , 1.    , 1.    , 1.    , 1.    ])
    """

def dominant_frequency(x: NDArray[np.float64]) -> float:
    """Frequency of the largest non-zero periodogram bin.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.

    Returns
    -------
    float
        The frequency (cycles per sample) of the largest periodogram bin other than f = 0; among
        equal maxima the highest frequency. NaN when n < 2.

    Raises
    ------
    ValueError
        "x is too long for the Fourier transform (at most 268435456 values)".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    periodogram, spectral_peaks

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    The raw one-sided periodogram is :math:`P_j = |X_j|^2 / n^2` at the frequencies
    :math:`f_j = j / n`, :math:`j = 0, \\dots, \\lfloor n/2 \\rfloor`, in cycles per sample, doubled
    except at f = 0 and (for even n) at 0.5, so that :math:`\\sum_j P_j = \\overline{x^2}`. No mean is removed and no window is applied: the mean shows up as the power
    at f = 0. This is the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False,
    scaling='spectrum')``, not its default (a density with the mean removed), and there is no
    sampling-rate parameter. The period in samples is 1 / frequency.

    Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
    length n, O(n log n). Deterministic.

    Examples
    --------
    >>> t = np.arange(16)
    >>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
    >>> ts.dominant_frequency(c)
    0.1875
    >>> ts.dominant_frequency(np.array([1.0, 2.0]))
    0.5
    """

def spectral_entropy(x: NDArray[np.float64]) -> float:
    """Shannon entropy (nats) of the normalised periodogram.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.

    Returns
    -------
    float
        -sum(p_j ln p_j) over the bins with positive power, p_j = P_j / sum(P), in nats; NaN for an
        empty series or zero total power.

    Raises
    ------
    ValueError
        "x is too long for the Fourier transform (at most 268435456 values)".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    spectral_flatness : Another measure of how flat the spectrum is.
    periodogram

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    The raw one-sided periodogram is :math:`P_j = |X_j|^2 / n^2` at the frequencies
    :math:`f_j = j / n`, :math:`j = 0, \\dots, \\lfloor n/2 \\rfloor`, in cycles per sample, doubled
    except at f = 0 and (for even n) at 0.5, so that :math:`\\sum_j P_j = \\overline{x^2}`. No mean is removed and no window is applied: the mean shows up as the power
    at f = 0. This is the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False,
    scaling='spectrum')``, not its default (a density with the mean removed), and there is no
    sampling-rate parameter. The entropy is not normalised by ln(number of bins); the bin at f = 0
    (the mean) takes part.

    Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
    length n, O(n log n). Deterministic.

    Examples
    --------
    >>> t = np.arange(16)
    >>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
    >>> round(ts.spectral_entropy(c), 4)
    0.3488
    """

def bartlett_psd(x: NDArray[np.float64], nperseg: int = ...) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Bartlett power spectral density (non-overlapping Hann segments) as (freqs, psd).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    nperseg : int, default 256
        Segment length L.

    Returns
    -------
    freqs : ndarray of float64
        j / L for j = 0 ... floor(L/2), in cycles per sample.
    psd : ndarray of float64
        The averaged power spectral density at those frequencies.

    Raises
    ------
    ValueError
        "x is too long for the Fourier transform (at most 268435456 values)".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    welch_psd : Overlapping segments.
    periodogram : The raw periodogram.
    scipy.signal.welch : The SciPy counterpart.

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    Each segment has its mean removed and is multiplied by a periodic Hann window w; its power
    |FFT|^2 / sum(w^2) is averaged over the segments and doubled except at 0 and (for even nperseg)
    at 0.5. This is a density with unit sampling rate, equal to SciPy's ``welch(x, nperseg=nperseg,
    noverlap=0)`` with its defaults (Hann window, constant detrend, density scaling, fs = 1), over
    the floor(n / L) non-overlapping segments. Unlike the classical Bartlett method, the segments
    are Hann-windowed.

    When the series is shorter than `nperseg`, the result is the raw ``periodogram`` of the whole
    series (frequencies j / n, no window, no mean removal) with no error or warning. Cost: O(n log
    L). Deterministic.

    References
    ----------
    .. [1] Bartlett, M. S., "Periodogram analysis and continuous spectra", Biometrika 37(1/2), 1-16,
       1950.
    .. [2] Welch, P. D., "The use of fast Fourier transform for the estimation of power spectra: a
       method based on time averaging over short, modified periodograms", IEEE Transactions on Audio and
       Electroacoustics 15(2), 70-73, 1967.

    Examples
    --------
    >>> s = np.sin(2 * np.pi * 0.125 * np.arange(64)) + 0.1 * np.cos(np.arange(64))
    >>> freqs, psd = ts.bartlett_psd(s, nperseg=16)
    >>> freqs[np.argmax(psd)]
    np.float64(0.125)
    """

def spectral_peaks(x: NDArray[np.float64], n_peaks: int = ..., min_height: float = ...) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """The largest local maxima of the periodogram as (freqs, powers).

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    n_peaks : int, default 5
        Largest number of peaks returned, >= 0.
    min_height : float, default 0.0
        Smallest power a peak may have.

    Returns
    -------
    freqs : ndarray of float64
        The frequencies of the peaks, largest power first.
    powers : ndarray of float64
        Their periodogram powers, in non-increasing order. Both arrays are empty when there is no
        peak or n < 2.

    Raises
    ------
    ValueError
        "x is too long for the Fourier transform (at most 268435456 values)".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    dominant_frequency : The single largest bin.
    periodogram

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    A bin j is a peak when 2 <= j <= floor(n/2) - 1, its power is at least `min_height` and
    strictly greater than both neighbours: plateaus are not peaks, and the bins at 0, 1/n and the
    last frequency never are. Equal powers keep ascending frequency order. Tiny rounding-level
    bumps count as peaks unless `min_height` excludes them. The raw one-sided periodogram is P_j =
    |X_j|^2 / n^2 at the frequencies f_j = j / n, j = 0 ... floor(n/2), in cycles per sample,
    doubled except at f = 0 and (for even n) at 0.5, so that sum(P) = mean(x^2). No mean is removed
    and no window is applied: the mean shows up as the power at f = 0. This is the 'spectrum'
    scaling of SciPy's ``periodogram(x, detrend=False, scaling='spectrum')``, not its default (a
    density with the mean removed), and there is no sampling-rate parameter.

    Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
    length n, O(n log n). Deterministic.

    Examples
    --------
    >>> x = np.array([0.2, 0.9, 1.4, 1.1, 0.3, -0.4, -1.0, -0.7, 0.1, 0.8, 1.2, 0.6, -0.2, -0.9,
    ...               -1.1, -0.3])
    >>> freqs, powers = ts.spectral_peaks(x, n_peaks=3)
    >>> freqs, np.round(powers, 4)
    (array([0.125, 0.375]), array([0.5968, 0.0035]))
    """

def spectral_flatness(x: NDArray[np.float64]) -> float:
    """Geometric over arithmetic mean of the periodogram bins above 1e-10.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.

    Returns
    -------
    float
        The geometric mean over the arithmetic mean of the periodogram bins with power > 1e-10, in
        (0, 1]; NaN when no bin exceeds 1e-10.

    Raises
    ------
    ValueError
        "x is too long for the Fourier transform (at most 268435456 values)".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    spectral_entropy
    periodogram

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    Bins at or below 1e-10 are left out (an absolute threshold, so the result depends on the scale
    of x), which keeps exact zeros from sending the geometric mean to 0. The raw one-sided
    periodogram is P_j = |X_j|^2 / n^2 at the frequencies f_j = j / n, j = 0 ... floor(n/2), in
    cycles per sample, doubled except at f = 0 and (for even n) at 0.5, so that sum(P) = mean(x^2).
    No mean is removed and no window is applied: the mean shows up as the power at f = 0. This is
    the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False, scaling='spectrum')``, not
    its default (a density with the mean removed), and there is no sampling-rate parameter.

    Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
    length n, O(n log n). Deterministic.

    Examples
    --------
    >>> t = np.arange(16)
    >>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
    >>> round(ts.spectral_flatness(c), 4)
    0.6285
    """

def band_power(x: NDArray[np.float64], freq_low: float = ..., freq_high: float = ...) -> float:
    """Summed periodogram power over freq_low <= f <= freq_high.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    freq_low : float, default 0.0
        Lower end of the band, in cycles per sample (inclusive).
    freq_high : float, default 0.5
        Upper end of the band (inclusive), >= `freq_low`. Edges beyond [0, 0.5] are accepted.

    Returns
    -------
    float
        The sum of the periodogram bins with freq_low <= f <= freq_high; 0.0 when no bin lies in
        the band, NaN for an empty series.

    Raises
    ------
    ValueError
        "x is too long for the Fourier transform (at most 268435456 values)"; then "freq_low
        must be <= freq_high" when `freq_low` > `freq_high` or either is NaN.
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    periodogram
    spectral_centroid

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    The power is summed, not integrated (no multiplication by the bin width 1/n); with the default
    band it is the total power mean(x^2). The raw one-sided
    periodogram is P_j = |X_j|^2 / n^2 at the frequencies f_j = j / n, j = 0 ... floor(n/2), in
    cycles per sample, doubled except at f = 0 and (for even n) at 0.5, so that sum(P) = mean(x^2).
    No mean is removed and no window is applied: the mean shows up as the power at f = 0. This is
    the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False, scaling='spectrum')``, not
    its default (a density with the mean removed), and there is no sampling-rate parameter.

    Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
    length n, O(n log n). Deterministic.

    Examples
    --------
    >>> t = np.arange(16)
    >>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
    >>> round(ts.band_power(c), 6)
    2.25
    >>> round(ts.band_power(c, 0.1, 0.25), 6)
    2.0
    """

def spectral_centroid(x: NDArray[np.float64]) -> float:
    """Power-weighted mean frequency.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.

    Returns
    -------
    float
        sum(f_j P_j) / sum(P_j), the power-weighted mean frequency in cycles per sample; NaN for an
        empty series or zero total power.

    Raises
    ------
    ValueError
        "x is too long for the Fourier transform (at most 268435456 values)".
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    spectral_rolloff
    band_power
    periodogram

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    The raw one-sided periodogram is :math:`P_j = |X_j|^2 / n^2` at the frequencies
    :math:`f_j = j / n`, :math:`j = 0, \\dots, \\lfloor n/2 \\rfloor`, in cycles per sample, doubled
    except at f = 0 and (for even n) at 0.5, so that :math:`\\sum_j P_j = \\overline{x^2}`. No mean is removed and no window is applied: the mean shows up as the power
    at f = 0. This is the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False,
    scaling='spectrum')``, not its default (a density with the mean removed), and there is no
    sampling-rate parameter. The power of the mean at f = 0 pulls the centroid towards 0; demean
    first if that is not wanted.

    Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
    length n, O(n log n). Deterministic.

    Examples
    --------
    >>> t = np.arange(16)
    >>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
    >>> round(ts.spectral_centroid(c), 4)
    0.1667
    """

def spectral_rolloff(x: NDArray[np.float64], percentile: float = ...) -> float:
    """Lowest frequency below which the given share of the power lies.

    Parameters
    ----------
    x : ndarray of float64, 1-D, contiguous
        The series.
    percentile : float, default 0.85
        Share of the total power, as a fraction in [0, 1] (0.85, not 85).

    Returns
    -------
    float
        The lowest periodogram frequency at which the cumulative power reaches percentile * total;
        the last frequency when rounding keeps the cumulative sum below it. NaN for an empty
        series or zero total power.

    Raises
    ------
    ValueError
        "x is too long for the Fourier transform (at most 268435456 values)"; then "percentile
        must be in [0, 1]" when `percentile` is outside [0, 1] or NaN.
    TypeError
        "The given array is not contiguous".

    See Also
    --------
    cumulative_periodogram
    spectral_centroid

    Notes
    -----
    NaN and +-inf are not screened (unlike the inference functions, nothing raises for them): they
    flow through the arithmetic.

    The raw one-sided periodogram is :math:`P_j = |X_j|^2 / n^2` at the frequencies
    :math:`f_j = j / n`, :math:`j = 0, \\dots, \\lfloor n/2 \\rfloor`, in cycles per sample, doubled
    except at f = 0 and (for even n) at 0.5, so that :math:`\\sum_j P_j = \\overline{x^2}`. No mean is removed and no window is applied: the mean shows up as the power
    at f = 0. This is the 'spectrum' scaling of SciPy's ``periodogram(x, detrend=False,
    scaling='spectrum')``, not its default (a density with the mean removed), and there is no
    sampling-rate parameter.

    Below 64 values the transform is a direct O(n^2) sum over the needed bins; from 64 on an FFT of
    length n, O(n log n). Deterministic.

    Examples
    --------
    >>> t = np.arange(16)
    >>> c = 2.0 * np.cos(2 * np.pi * 3 * t / 16) + 0.5
    >>> ts.spectral_rolloff(c)
    0.1875
    >>> ts.spectral_rolloff(c, 0.05)
    0.0
    """

def norm_pdf(x: NDArray[np.float64], mu: float = ..., sigma: float = ...) -> NDArray[np.float64]:
    """Normal PDF: 1D x -> 1D pdf(x)

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    mu : float, default 0.0
        The mean.
    sigma : float, default 1.0
        The standard deviation, > 0.

    Returns
    -------
    ndarray of float64, 1-D
        exp(-z**2 / 2) / (sigma * sqrt(2 pi)) with z = (x - mu) / sigma, element by element;
        NaN where x is NaN, 0.0 at +-inf.

    Raises
    ------
    ValueError
        "sigma must be positive" when ``sigma <= 0`` (checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `mu` or `sigma` is not a real number.

    See Also
    --------
    norm_logpdf : The log-density.
    norm_cdf : The distribution function.
    scipy.stats.norm : The SciPy counterpart.

    Notes
    -----
    The normal functions are built on the C library's complementary error function (accurate to
    about one unit in the last place), so the tails stay accurate far out: ``norm_cdf`` at -30 is
    about 4.9e-198, not 0. A NaN `mu` or `sigma` is not refused here and gives NaN entries.

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> np.round(ts.norm_pdf(np.array([-1.0, 0.0, 1.0, np.nan])), 6)
    array([0.241971, 0.398942, 0.241971,      nan])
    >>> np.round(ts.norm_pdf(np.array([10.0]), mu=10.0, sigma=2.0), 6)
    array([0.199471])
    """

def norm_logpdf(x: NDArray[np.float64], mu: float = ..., sigma: float = ...) -> NDArray[np.float64]:
    """Normal log-PDF: 1D x -> 1D logpdf(x)

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    mu : float, default 0.0
        The mean.
    sigma : float, default 1.0
        The standard deviation, > 0.

    Returns
    -------
    ndarray of float64, 1-D
        -ln(sigma * sqrt(2 pi)) - z**2 / 2 with z = (x - mu) / sigma, element by element;
        NaN where x is NaN.

    Raises
    ------
    ValueError
        "sigma must be positive" when ``sigma <= 0`` (checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `mu` or `sigma` is not a real number.

    See Also
    --------
    norm_pdf : The density.
    norm_logsf : The log-survival function.
    scipy.stats.norm : The SciPy counterpart.

    Notes
    -----
    The logarithm is formed directly, so it stays finite where ``norm_pdf`` underflows to 0.

    The normal functions are built on the C library's complementary error function (accurate to
    about one unit in the last place), so the tails stay accurate far out: ``norm_cdf`` at -30 is
    about 4.9e-198, not 0. A NaN `mu` or `sigma` is not refused here and gives NaN entries.

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> np.round(ts.norm_logpdf(np.array([-1.0, 0.0, 1.0, np.nan])), 6)
    array([-1.418939, -0.918939, -1.418939,       nan])
    """

def norm_cdf(x: NDArray[np.float64], mu: float = ..., sigma: float = ...) -> NDArray[np.float64]:
    """Normal CDF: 1D x -> 1D cdf(x)

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    mu : float, default 0.0
        The mean.
    sigma : float, default 1.0
        The standard deviation, > 0.

    Returns
    -------
    ndarray of float64, 1-D
        P(X <= x) = erfc(-(x - mu) / (sigma * sqrt(2))) / 2, element by element; NaN where x
        is NaN, 0.0 at -inf and 1.0 at +inf.

    Raises
    ------
    ValueError
        "sigma must be positive" when ``sigma <= 0`` (checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `mu` or `sigma` is not a real number.

    See Also
    --------
    norm_sf : The survival function 1 - cdf, accurate in the upper tail.
    norm_ppf : The inverse.
    scipy.stats.norm : The SciPy counterpart.

    Notes
    -----
    The normal functions are built on the C library's complementary error function (accurate to
    about one unit in the last place), so the tails stay accurate far out: ``norm_cdf`` at -30 is
    about 4.9e-198, not 0. A NaN `mu` or `sigma` is not refused here and gives NaN entries.

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> np.round(ts.norm_cdf(np.array([-1.0, 0.0, 1.0, np.nan])), 6)
    array([0.158655, 0.5     , 0.841345,      nan])
    >>> ts.norm_cdf(np.array([-30.0]))
    array([4.90671393e-198])
    """

def norm_sf(x: NDArray[np.float64], mu: float = ..., sigma: float = ...) -> NDArray[np.float64]:
    """Normal SF (survival function): 1D x -> 1D sf(x)

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    mu : float, default 0.0
        The mean.
    sigma : float, default 1.0
        The standard deviation, > 0.

    Returns
    -------
    ndarray of float64, 1-D
        P(X > x) = erfc((x - mu) / (sigma * sqrt(2))) / 2, element by element; NaN where x
        is NaN.

    Raises
    ------
    ValueError
        "sigma must be positive" when ``sigma <= 0`` (checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `mu` or `sigma` is not a real number.

    See Also
    --------
    norm_cdf : The distribution function.
    norm_logsf, norm_cumhazard : Its logarithm and minus its logarithm.
    scipy.stats.norm : The SciPy counterpart.

    Notes
    -----
    Computed directly, not as 1 - cdf, so small upper-tail probabilities keep their precision.

    The normal functions are built on the C library's complementary error function (accurate to
    about one unit in the last place), so the tails stay accurate far out: ``norm_cdf`` at -30 is
    about 4.9e-198, not 0. A NaN `mu` or `sigma` is not refused here and gives NaN entries.

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> np.round(ts.norm_sf(np.array([-1.0, 0.0, 1.0, np.nan])), 6)
    array([0.841345, 0.5     , 0.158655,      nan])
    >>> ts.norm_sf(np.array([30.0]))
    array([4.90671393e-198])
    """

def norm_logsf(x: NDArray[np.float64], mu: float = ..., sigma: float = ...) -> NDArray[np.float64]:
    """Normal log-SF: 1D x -> 1D log(sf(x))

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    mu : float, default 0.0
        The mean.
    sigma : float, default 1.0
        The standard deviation, > 0.

    Returns
    -------
    ndarray of float64, 1-D
        ln P(X > x), element by element; finite for every finite x whose square does not
        overflow (-inf only beyond about 1.9e154 standard deviations, and at +inf); NaN where x
        is NaN.

    Raises
    ------
    ValueError
        "sigma must be positive" when ``sigma <= 0`` (checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `mu` or `sigma` is not a real number.

    See Also
    --------
    norm_sf : The survival function.
    norm_cumhazard : Minus this.
    scipy.stats.norm : The SciPy counterpart.

    Notes
    -----
    Above the mean the logarithm is taken from the tail's own exponent, -z^2/2 - ln z - ..., not
    from the survival value, so it stays finite and accurate long after that value underflows
    (``norm_logsf`` at 40 is about -804.6); below the mean it is log1p(-P(X < x)), so values
    near 0 keep their digits (about -7.6e-24 at -10). Relative error within a few units in the
    last place over the whole double range.

    The normal functions are built on the C library's complementary error function (accurate to
    about one unit in the last place), so the tails stay accurate far out: ``norm_cdf`` at -30 is
    about 4.9e-198, not 0. A NaN `mu` or `sigma` is not refused here and gives NaN entries.

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> np.round(ts.norm_logsf(np.array([-1.0, 0.0, 1.0, np.nan])), 6)
    array([-0.172754, -0.693147, -1.841022,       nan])
    >>> ts.norm_logsf(np.array([30.0, 40.0]))
    array([-454.32124396, -804.60844201])
    """

def norm_cumhazard(x: NDArray[np.float64], mu: float = ..., sigma: float = ...) -> NDArray[np.float64]:
    """Normal cumulative hazard: 1D x -> 1D H(x) = -ln(sf(x))

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    mu : float, default 0.0
        The mean.
    sigma : float, default 1.0
        The standard deviation, > 0.

    Returns
    -------
    ndarray of float64, 1-D
        H(x) = -ln P(X > x), element by element, exactly minus ``norm_logsf``: finite for every
        finite x whose square does not overflow (+inf beyond about 1.9e154 standard deviations,
        and at +inf); NaN where x is NaN.

    Raises
    ------
    ValueError
        "sigma must be positive" when ``sigma <= 0`` (checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `mu` or `sigma` is not a real number.

    See Also
    --------
    norm_logsf : Minus this.
    norm_sf : The survival function.
    scipy.stats.norm : The SciPy counterpart.

    Notes
    -----
    The normal functions are built on the C library's complementary error function (accurate to
    about one unit in the last place), so the tails stay accurate far out: ``norm_cdf`` at -30 is
    about 4.9e-198, not 0. A NaN `mu` or `sigma` is not refused here and gives NaN entries.

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> np.round(ts.norm_cumhazard(np.array([-1.0, 0.0, 1.0, np.nan])), 6)
    array([0.172754, 0.693147, 1.841022,      nan])
    >>> ts.norm_cumhazard(np.array([40.0]))
    array([804.60844201])
    """

def norm_ppf(q: NDArray[np.float64], mu: float = ..., sigma: float = ...) -> NDArray[np.float64]:
    """Normal PPF (inverse CDF): 1D q -> 1D ppf(q)

    Parameters
    ----------
    q : ndarray of float64, 1-D
        The probabilities, each in [0, 1] or NaN; C- or F-contiguous.
    mu : float, default 0.0
        The mean.
    sigma : float, default 1.0
        The standard deviation, > 0.

    Returns
    -------
    ndarray of float64, 1-D
        The quantiles mu - sigma * sqrt(2) * erfcinv(2 q), element by element: -inf at q = 0, +inf
        at q = 1, NaN where q is NaN.

    Raises
    ------
    ValueError
        "sigma must be positive" when ``sigma <= 0`` (checked before the layout of `q`); "q values
        must be in [0, 1]" when any element of `q` is outside [0, 1] (nothing is computed); then
        "Invalid normal params: Bad distribution parameters" when `mu` or `sigma` is NaN.
    TypeError
        If `q` is not a 1-D float64 ndarray ("argument 'q': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `mu` or `sigma` is not a real number.

    See Also
    --------
    norm_cdf : The distribution function it inverts.
    scipy.stats.norm : The SciPy counterpart.

    Notes
    -----
    Unlike the other normal functions, a NaN `mu` or `sigma` raises here. Out-of-range
    probabilities raise instead of giving NaN as ``scipy.stats.norm.ppf`` does.

    The inverse complementary error function is accurate to about double precision. Element i
    depends on q[i] alone; one pass, O(n) time, one output allocation, bit-identical results from
    run to run. An empty `q` gives an empty array.

    Examples
    --------
    >>> q = np.array([0.0, 0.025, 0.5, 1.0, np.nan])
    >>> np.round(ts.norm_ppf(q, mu=10.0, sigma=2.0), 6)
    array([     -inf,  6.080072, 10.      ,       inf,       nan])
    """

def exp_pdf(x: NDArray[np.float64], lam: float = ...) -> NDArray[np.float64]:
    """Exponential PDF: pdf(x) = lam*exp(-lam*x) for x>=0, else 0

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    lam : float, default 1.0
        The rate lambda, > 0 and finite (the mean is 1 / lam).

    Returns
    -------
    ndarray of float64, 1-D
        lam * exp(-lam * x) for x >= 0 and 0.0 for x < 0, element by element; NaN where x is
        NaN.

    Raises
    ------
    ValueError
        "lam must be positive" when ``lam <= 0``, "lam must be finite" when `lam` is +inf (both
        checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `lam` is not a real number.

    See Also
    --------
    exp_logpdf : The log-density.
    exp_cdf : The distribution function.
    scipy.stats.expon : The SciPy counterpart.

    Notes
    -----
    The distribution is parametrised by its rate: ``exp_*(x, lam)`` matches
    ``scipy.stats.expon.*(x, scale=1/lam)``. A NaN `lam` is not refused and gives NaN entries
    (for x >= 0).

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> x = np.array([-1.0, 0.0, 0.5, np.nan])
    >>> ts.exp_pdf(x, lam=2.0)
    array([0.        , 2.        , 0.73575888,        nan])
    """

def exp_logpdf(x: NDArray[np.float64], lam: float = ...) -> NDArray[np.float64]:
    """Exponential log-PDF: logpdf(x) = log(lam) - lam*x for x>=0, else -inf

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    lam : float, default 1.0
        The rate lambda, > 0 and finite (the mean is 1 / lam).

    Returns
    -------
    ndarray of float64, 1-D
        ln(lam) - lam * x for x >= 0 and -inf for x < 0, element by element; NaN where x is
        NaN.

    Raises
    ------
    ValueError
        "lam must be positive" when ``lam <= 0``, "lam must be finite" when `lam` is +inf (both
        checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `lam` is not a real number.

    See Also
    --------
    exp_pdf : The density.
    scipy.stats.expon : The SciPy counterpart.

    Notes
    -----
    The distribution is parametrised by its rate: ``exp_*(x, lam)`` matches
    ``scipy.stats.expon.*(x, scale=1/lam)``. A NaN `lam` is not refused and gives NaN entries
    (for x >= 0).

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> x = np.array([-1.0, 0.0, 0.5, np.nan])
    >>> ts.exp_logpdf(x, lam=2.0)
    array([       -inf,  0.69314718, -0.30685282,         nan])
    """

def exp_cdf(x: NDArray[np.float64], lam: float = ...) -> NDArray[np.float64]:
    """Exponential CDF: cdf(x) = 1 - exp(-lam*x) for x>=0, else 0

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    lam : float, default 1.0
        The rate lambda, > 0 and finite (the mean is 1 / lam).

    Returns
    -------
    ndarray of float64, 1-D
        1 - exp(-lam * x) for x >= 0 and 0.0 for x < 0, element by element; NaN where x is NaN.

    Raises
    ------
    ValueError
        "lam must be positive" when ``lam <= 0``, "lam must be finite" when `lam` is +inf (both
        checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `lam` is not a real number.

    See Also
    --------
    exp_sf : The survival function.
    exp_ppf : The inverse.
    scipy.stats.expon : The SciPy counterpart.

    Notes
    -----
    Computed as ``-expm1(-lam * x)``, so small probabilities near 0 keep their precision.

    The distribution is parametrised by its rate: ``exp_*(x, lam)`` matches
    ``scipy.stats.expon.*(x, scale=1/lam)``. A NaN `lam` is not refused and gives NaN entries
    (for x >= 0).

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> x = np.array([-1.0, 0.0, 0.5, np.nan])
    >>> np.round(ts.exp_cdf(x, lam=2.0), 6)
    array([0.      , 0.      , 0.632121,      nan])
    """

def exp_sf(x: NDArray[np.float64], lam: float = ...) -> NDArray[np.float64]:
    """Exponential SF (survival function): sf(x) = exp(-lam*x) for x>=0, else 1

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    lam : float, default 1.0
        The rate lambda, > 0 and finite (the mean is 1 / lam).

    Returns
    -------
    ndarray of float64, 1-D
        exp(-lam * x) for x >= 0 and 1.0 for x < 0, element by element; NaN where x is NaN.

    Raises
    ------
    ValueError
        "lam must be positive" when ``lam <= 0``, "lam must be finite" when `lam` is +inf (both
        checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `lam` is not a real number.

    See Also
    --------
    exp_cdf : The distribution function.
    exp_logsf, exp_cumhazard : Its logarithm and minus its logarithm.
    scipy.stats.expon : The SciPy counterpart.

    Notes
    -----
    The distribution is parametrised by its rate: ``exp_*(x, lam)`` matches
    ``scipy.stats.expon.*(x, scale=1/lam)``. A NaN `lam` is not refused and gives NaN entries
    (for x >= 0).

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> x = np.array([-1.0, 0.0, 0.5, np.nan])
    >>> np.round(ts.exp_sf(x, lam=2.0), 6)
    array([1.      , 1.      , 0.367879,      nan])
    """

def exp_logsf(x: NDArray[np.float64], lam: float = ...) -> NDArray[np.float64]:
    """Exponential log-SF: log(sf(x)) = -lam*x for x>=0, else 0

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    lam : float, default 1.0
        The rate lambda, > 0 and finite (the mean is 1 / lam).

    Returns
    -------
    ndarray of float64, 1-D
        -lam * x for x >= 0 (-0.0 at x = 0) and 0.0 for x < 0, element by element; NaN where x
        is NaN.

    Raises
    ------
    ValueError
        "lam must be positive" when ``lam <= 0``, "lam must be finite" when `lam` is +inf (both
        checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `lam` is not a real number.

    See Also
    --------
    exp_sf : The survival function.
    exp_cumhazard : Minus this.
    scipy.stats.expon : The SciPy counterpart.

    Notes
    -----
    The distribution is parametrised by its rate: ``exp_*(x, lam)`` matches
    ``scipy.stats.expon.*(x, scale=1/lam)``. A NaN `lam` is not refused and gives NaN entries
    (for x >= 0).

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> x = np.array([-1.0, 0.0, 0.5, np.nan])
    >>> ts.exp_logsf(x, lam=2.0)
    array([ 0., -0., -1., nan])
    """

def exp_cumhazard(x: NDArray[np.float64], lam: float = ...) -> NDArray[np.float64]:
    """Exponential cumulative hazard: H(x) = lam*x for x>=0, else 0

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    lam : float, default 1.0
        The rate lambda, > 0 and finite (the mean is 1 / lam).

    Returns
    -------
    ndarray of float64, 1-D
        H(x) = lam * x for x >= 0 and 0.0 for x < 0, element by element; NaN where x is NaN.

    Raises
    ------
    ValueError
        "lam must be positive" when ``lam <= 0``, "lam must be finite" when `lam` is +inf (both
        checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `lam` is not a real number.

    See Also
    --------
    exp_logsf : Minus this.
    exp_sf : The survival function.
    scipy.stats.expon : The SciPy counterpart.

    Notes
    -----
    The hazard rate of the exponential distribution is the constant lam.

    The distribution is parametrised by its rate: ``exp_*(x, lam)`` matches
    ``scipy.stats.expon.*(x, scale=1/lam)``. A NaN `lam` is not refused and gives NaN entries
    (for x >= 0).

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> x = np.array([-1.0, 0.0, 0.5, np.nan])
    >>> ts.exp_cumhazard(x, lam=2.0)
    array([ 0.,  0.,  1., nan])
    """

def exp_ppf(q: NDArray[np.float64], lam: float = ...) -> NDArray[np.float64]:
    """Exponential PPF (inverse CDF): ppf(q) = -log(1-q)/lam

    Parameters
    ----------
    q : ndarray of float64, 1-D
        The probabilities, each in [0, 1] or NaN; C- or F-contiguous.
    lam : float, default 1.0
        The rate lambda, > 0 and finite (the mean is 1 / lam).

    Returns
    -------
    ndarray of float64, 1-D
        The quantiles -log1p(-q) / lam, element by element: 0.0 at q = 0, +inf at q = 1, NaN where
        q is NaN.

    Raises
    ------
    ValueError
        "lam must be positive" when ``lam <= 0``, "lam must be finite" when `lam` is +inf (both
        checked before the layout of `q`); "q values must be in [0, 1]" when any element of `q` is
        outside [0, 1] (nothing is computed).
    TypeError
        If `q` is not a 1-D float64 ndarray ("argument 'q': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `lam` is not a real number.

    See Also
    --------
    exp_cdf : The distribution function it inverts.
    scipy.stats.expon : The SciPy counterpart.

    Notes
    -----
    Out-of-range probabilities raise instead of giving NaN as ``scipy.stats.expon.ppf`` does.

    The distribution is parametrised by its rate: ``exp_*(x, lam)`` matches
    ``scipy.stats.expon.*(x, scale=1/lam)``. A NaN `lam` is not refused and gives NaN
    entries.

    Element i depends on q[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `q` gives an empty array.

    Examples
    --------
    >>> np.round(ts.exp_ppf(np.array([0.0, 0.5, 1.0, np.nan]), lam=2.0), 6)
    array([0.      , 0.346574,      inf,      nan])
    """

def unif_pdf(x: NDArray[np.float64], a: float = ..., b: float = ...) -> NDArray[np.float64]:
    """Uniform PDF: 1D x -> 1D pdf(x) = 1/(b-a) on [a, b], else 0

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    a : float, default 0.0
        The lower bound of the support.
    b : float, default 1.0
        The upper bound of the support, > a.

    Returns
    -------
    ndarray of float64, 1-D
        1 / (b - a) for a <= x <= b and 0.0 outside, element by element; NaN where x is NaN.

    Raises
    ------
    ValueError
        "b must be greater than a" when ``b <= a`` (checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `a` or `b` is not a real number.

    See Also
    --------
    unif_logpdf : The log-density.
    unif_cdf : The distribution function.
    scipy.stats.uniform : The SciPy counterpart.

    Notes
    -----
    The support is the closed interval [a, b], parametrised by its bounds: ``unif_*(x, a, b)``
    matches ``scipy.stats.uniform.*(x, loc=a, scale=b - a)``. A NaN bound is not refused and gives
    NaN entries where the comparisons cannot decide.

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> x = np.array([-1.0, 0.0, 0.5, 2.0, 4.0, np.nan])
    >>> ts.unif_pdf(x, a=0.0, b=2.0)
    array([0. , 0.5, 0.5, 0.5, 0. , nan])
    """

def unif_logpdf(x: NDArray[np.float64], a: float = ..., b: float = ...) -> NDArray[np.float64]:
    """Uniform log-PDF: 1D x -> 1D logpdf(x)

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    a : float, default 0.0
        The lower bound of the support.
    b : float, default 1.0
        The upper bound of the support, > a.

    Returns
    -------
    ndarray of float64, 1-D
        -ln(b - a) for a <= x <= b and -inf outside, element by element; NaN where x is NaN.

    Raises
    ------
    ValueError
        "b must be greater than a" when ``b <= a`` (checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `a` or `b` is not a real number.

    See Also
    --------
    unif_pdf : The density.
    scipy.stats.uniform : The SciPy counterpart.

    Notes
    -----
    The support is the closed interval [a, b], parametrised by its bounds: ``unif_*(x, a, b)``
    matches ``scipy.stats.uniform.*(x, loc=a, scale=b - a)``. A NaN bound is not refused and gives
    NaN entries where the comparisons cannot decide.

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> x = np.array([-1.0, 0.0, 0.5, 2.0, 4.0, np.nan])
    >>> ts.unif_logpdf(x, a=0.0, b=2.0)
    array([       -inf, -0.69314718, -0.69314718, -0.69314718,        -inf,
                   nan])
    """

def unif_cdf(x: NDArray[np.float64], a: float = ..., b: float = ...) -> NDArray[np.float64]:
    """Uniform CDF: 1D x -> 1D cdf(x)

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    a : float, default 0.0
        The lower bound of the support.
    b : float, default 1.0
        The upper bound of the support, > a.

    Returns
    -------
    ndarray of float64, 1-D
        0.0 for x <= a, (x - a) / (b - a) inside, 1.0 for x >= b, element by element; NaN where
        x is NaN.

    Raises
    ------
    ValueError
        "b must be greater than a" when ``b <= a`` (checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `a` or `b` is not a real number.

    See Also
    --------
    unif_sf : The survival function.
    unif_ppf : The inverse.
    scipy.stats.uniform : The SciPy counterpart.

    Notes
    -----
    The support is the closed interval [a, b], parametrised by its bounds: ``unif_*(x, a, b)``
    matches ``scipy.stats.uniform.*(x, loc=a, scale=b - a)``. A NaN bound is not refused and gives
    NaN entries where the comparisons cannot decide.

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> x = np.array([-1.0, 0.0, 0.5, 2.0, 4.0, np.nan])
    >>> ts.unif_cdf(x, a=0.0, b=2.0)
    array([0.  , 0.  , 0.25, 1.  , 1.  ,  nan])
    """

def unif_sf(x: NDArray[np.float64], a: float = ..., b: float = ...) -> NDArray[np.float64]:
    """Uniform SF (survival function): 1D x -> 1D sf(x)

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    a : float, default 0.0
        The lower bound of the support.
    b : float, default 1.0
        The upper bound of the support, > a.

    Returns
    -------
    ndarray of float64, 1-D
        1.0 for x <= a, (b - x) / (b - a) inside, 0.0 for x >= b, element by element; NaN where
        x is NaN.

    Raises
    ------
    ValueError
        "b must be greater than a" when ``b <= a`` (checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `a` or `b` is not a real number.

    See Also
    --------
    unif_cdf : The distribution function.
    unif_logsf, unif_cumhazard : Its logarithm and minus its logarithm.
    scipy.stats.uniform : The SciPy counterpart.

    Notes
    -----
    The support is the closed interval [a, b], parametrised by its bounds: ``unif_*(x, a, b)``
    matches ``scipy.stats.uniform.*(x, loc=a, scale=b - a)``. A NaN bound is not refused and gives
    NaN entries where the comparisons cannot decide.

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> x = np.array([-1.0, 0.0, 0.5, 2.0, 4.0, np.nan])
    >>> ts.unif_sf(x, a=0.0, b=2.0)
    array([1.  , 1.  , 0.75, 0.  , 0.  ,  nan])
    """

def unif_logsf(x: NDArray[np.float64], a: float = ..., b: float = ...) -> NDArray[np.float64]:
    """Uniform log-SF: 1D x -> 1D log(sf(x))

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    a : float, default 0.0
        The lower bound of the support, finite.
    b : float, default 1.0
        The upper bound of the support, finite and > a.

    Returns
    -------
    ndarray of float64, 1-D
        0.0 for x <= a, ln((b - x) / (b - a)) inside, -inf for x >= b, element by element; NaN
        where x is NaN. In the lower half of the support the value is log1p(-(x - a) / (b - a)),
        so points just above a keep their digits.

    Raises
    ------
    ValueError
        "a and b must be finite" when `a` or `b` is infinite or NaN (tested first), then "b must be
        greater than a" when ``b <= a``; both before the layout of `x`.
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `a` or `b` is not a real number.

    See Also
    --------
    unif_sf : The survival function.
    unif_cumhazard : The cumulative hazard.
    scipy.stats.uniform : The SciPy counterpart.

    Notes
    -----
    Unlike the other uniform functions, infinite or NaN bounds are refused here.

    The support is the closed interval [a, b], parametrised by its bounds: ``unif_*(x, a, b)``
    matches ``scipy.stats.uniform.*(x, loc=a, scale=b - a)``.

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> x = np.array([-1.0, 0.0, 0.5, 2.0, 4.0, np.nan])
    >>> ts.unif_logsf(x, a=0.0, b=2.0)
    array([ 0.        ,  0.        , -0.28768207,        -inf,        -inf,
                   nan])
    """

def unif_cumhazard(x: NDArray[np.float64], a: float, b: float) -> NDArray[np.float64]:
    """Uniform cumulative hazard: 1D x -> 1D H(x) = -ln(sf(x)); +inf from b on

    Parameters
    ----------
    x : ndarray of float64, 1-D
        The points, C- or F-contiguous.
    a : float
        The lower bound of the support, finite (required).
    b : float
        The upper bound of the support, finite and > a (required).

    Returns
    -------
    ndarray of float64, 1-D
        H(x) = -ln((b - x) / (b - a)): 0.0 for x < a (-0.0 at x = a), finite inside, +inf for
        x >= b; NaN where x is NaN.

    Raises
    ------
    ValueError
        "Uniform parameters require finite a,b with b > a" unless `a` and `b` are finite and
        ``a < b`` (checked before the layout of `x`).
    TypeError
        If `x` is not a 1-D float64 ndarray ("argument 'x': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `a` or `b` is not a real number.

    See Also
    --------
    unif_logsf : The log-survival function.
    unif_sf : The survival function.
    scipy.stats.uniform : The SciPy counterpart.

    Notes
    -----
    Unlike the other uniform functions, `a` and `b` have no defaults and must be finite.

    The support is the closed interval [a, b], parametrised by its bounds: ``unif_*(x, a, b)``
    matches ``scipy.stats.uniform.*(x, loc=a, scale=b - a)``.

    Element i depends on x[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `x` gives an empty array.

    Examples
    --------
    >>> x = np.array([-1.0, 0.0, 0.5, 2.0, 4.0, np.nan])
    >>> ts.unif_cumhazard(x, 0.0, 2.0)
    array([ 0.        , -0.        ,  0.28768207,         inf,         inf,
                   nan])
    """

def unif_ppf(q: NDArray[np.float64], a: float = ..., b: float = ...) -> NDArray[np.float64]:
    """Uniform PPF (inverse CDF): ppf(q) = a + q*(b-a)

    Parameters
    ----------
    q : ndarray of float64, 1-D
        The probabilities, each in [0, 1] or NaN; C- or F-contiguous.
    a : float, default 0.0
        The lower bound of the support.
    b : float, default 1.0
        The upper bound of the support, > a.

    Returns
    -------
    ndarray of float64, 1-D
        The quantiles a + q * (b - a), element by element; NaN where q is NaN.

    Raises
    ------
    ValueError
        "b must be greater than a" when ``b <= a`` (checked before the layout of `q`); "q values
        must be in [0, 1]" when any element of `q` is outside [0, 1] (nothing is computed).
    TypeError
        If `q` is not a 1-D float64 ndarray ("argument 'q': '...' object cannot be converted to
        'ndarray[float64, 1-D]'"), is not contiguous ("The given array is not contiguous"), or
        `a` or `b` is not a real number.

    See Also
    --------
    unif_cdf : The distribution function it inverts.
    scipy.stats.uniform : The SciPy counterpart.

    Notes
    -----
    Out-of-range probabilities raise instead of giving NaN as ``scipy.stats.uniform.ppf`` does.

    The support is the closed interval [a, b], parametrised by its bounds: ``unif_*(x, a, b)``
    matches ``scipy.stats.uniform.*(x, loc=a, scale=b - a)``. A NaN bound is not refused and gives
    NaN entries where the comparisons cannot decide.

    Element i depends on q[i] alone; one pass, O(n) time, one output allocation, bit-identical
    results from run to run. An empty `q` gives an empty array.

    Examples
    --------
    >>> ts.unif_ppf(np.array([0.0, 0.25, 1.0, np.nan]), a=0.0, b=2.0)
    array([0. , 0.5, 2. , nan])
    """

def pad_nan_np(n: int) -> NDArray[np.float64]:
    """Array of n NaN values.

    Parameters
    ----------
    n : int
        The length, >= 0.

    Returns
    -------
    ndarray of float64, 1-D
        A new array of `n` NaN values (empty for 0).

    Raises
    ------
    ValueError
        "n is too large for an array of float64 values" when the array could not be held.
    TypeError
        If `n` is not an int.
    OverflowError
        If `n` is negative ("can't convert negative int to unsigned").

    See Also
    --------
    diff_np : NaN-padded differences.

    Notes
    -----
    The same as ``numpy.full(n, numpy.nan)``. O(n) time.

    Examples
    --------
    >>> ts.pad_nan_np(3)
    array([nan, nan, nan])
    """

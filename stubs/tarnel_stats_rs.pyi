"""Type stubs of tarnel_stats_rs, written by tools/gen_stubs.py from the built module; do not edit."""
from typing import Any, Sequence, TypedDict, final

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
    "mean_axis_np",
    "mean_over_last_axis_dyn_np",
    "rolling_mean_np",
    "rolling_var_np",
    "rolling_std_np",
    "rolling_mean_std_np",
    "rolling_zscore_np",
    "rolling_mean_nan_np",
    "rolling_std_nan_np",
    "rolling_zscore_nan_np",
    "ewma_np",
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
    "welford_np",
    "cov_nan_np",
    "corr_nan_np",
    "cov_skipna",
    "corr_skipna",
    "kde_gaussian_np",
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
]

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

def rolling_mean_nan_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Mean of the non-NaN values of the trailing window at each position (length n)."""

def rolling_std_nan_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Sample standard deviation (ddof=1) of the non-NaN values of the trailing window at each position."""

def rolling_zscore_nan_np(a: NDArray[np.float64], window: int) -> NDArray[np.float64]:
    """Z-score of each value against the non-NaN values of its trailing window (ddof=1)."""

def ewma_np(a: NDArray[np.float64], alpha: float) -> NDArray[np.float64]:
    """Exponentially weighted moving average with smoothing factor alpha."""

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

def welford_np(a: NDArray[np.float64]) -> tuple[float, float, int]:
    """One-pass mean and sample variance (ddof=1) of the values that are not NaN: (mean, var, count)."""

def cov_nan_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Sample covariance (ddof=1) over the pairs where neither value is NaN."""

def corr_nan_np(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Pearson correlation over the pairs where neither value is NaN."""

def cov_skipna(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Sample covariance (ddof=1) over the pairs where neither value is NaN."""

def corr_skipna(x: NDArray[np.float64], y: NDArray[np.float64]) -> float:
    """Pearson correlation over the pairs where neither value is NaN."""

def kde_gaussian_np(x: NDArray[np.float64], points: int = ..., bandwidth: float | None = ...) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """Gaussian kernel density estimate evaluated on a regular grid.

The bandwidth defaults to Scott's rule, h = n^(-1/5) * std(x, ddof=1), and the grid
spans [min - 3h, max + 3h] with `points` samples.

Python signature: kde_gaussian(x, points=200, bandwidth=None) -> (grid, density)"""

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

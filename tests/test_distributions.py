"""Normal, exponential and uniform distribution functions."""
import inspect
import math
import subprocess
from fractions import Fraction

import numpy as np
import pytest
import scipy.special
import scipy.stats
from numpy.testing import assert_allclose, assert_array_equal

import tarnel_stats_rs as ts

INF = math.inf
NAN = math.nan

NORMAL = ["norm_pdf", "norm_logpdf", "norm_cdf", "norm_sf", "norm_logsf", "norm_cumhazard", "norm_ppf"]
EXPONENTIAL = ["exp_pdf", "exp_logpdf", "exp_cdf", "exp_sf", "exp_logsf", "exp_cumhazard", "exp_ppf"]
UNIFORM = ["unif_pdf", "unif_logpdf", "unif_cdf", "unif_sf", "unif_logsf", "unif_cumhazard", "unif_ppf"]
ALL = NORMAL + EXPONENTIAL + UNIFORM
QUANTILES = ["norm_ppf", "exp_ppf", "unif_ppf"]


def arr(*values):
    return np.array(values, dtype=np.float64)


def strided(values):
    """A non-contiguous view holding `values`."""
    backing = np.zeros(2 * len(values))
    backing[::2] = values
    return backing[::2]


def call(name, x, *params):
    # unif_cumhazard has no defaults; everything else is called with defaults
    # unless parameters are given.
    if name == "unif_cumhazard" and not params:
        params = (0.0, 1.0)
    return getattr(ts, name)(x, *params)


# ---------------------------------------------------------------------------
# Agreement with SciPy, tails and support edges included

# |z| up to 37: the last whole numbers where every normal result is still a
# normal double.
Z = np.concatenate([np.linspace(-37, 37, 2001), [-1e-300, 0.0, 1e-300, -0.5, 0.5, 8.3, -8.3]])


def accurate_normal_sf(z):
    """sf(z) = erfcx(x) exp(-z^2/2) / 2 with x = z * 0.7071067811865476, taking
    exp(-z^2/2) as exp(-hi^2/2) exp(-(2 hi lo + lo^2)/2) with hi the leading 26
    bits of z, so that hi^2 is exact and nothing magnifies a rounding of z^2 or
    of z / sqrt 2 (erfcx itself hardly varies with the rounding of x)."""
    x = z * 0.7071067811865476
    m, e = np.frexp(z)
    hi = np.ldexp(np.floor(np.ldexp(m, 26)), e - 26)
    lo = z - hi
    with np.errstate(over="ignore", invalid="ignore"):
        return 0.5 * scipy.special.erfcx(x) * np.exp(-hi * hi / 2) * np.exp(-(2 * hi * lo + lo * lo) / 2)


@pytest.mark.parametrize("mu, sigma", [(0.0, 1.0), (3.0, 2.0), (-1.5, 0.25)])
def test_normal_cdf_and_sf_accurate_out_to_37_sigma(mu, sigma):
    x = mu + sigma * Z
    z = (x - mu) / sigma  # the standardised value the functions see
    upper = z > 0
    sf, cdf = ts.norm_sf(x, mu, sigma), ts.norm_cdf(x, mu, sigma)
    assert_allclose(sf[upper], accurate_normal_sf(z[upper]), rtol=2e-15, atol=0)
    assert_allclose(cdf[~upper], accurate_normal_sf(-z[~upper]), rtol=2e-15, atol=0)
    # SciPy's ndtr rounds x^2 before its exponential, so its own error grows
    # like z^2 ulp (5.7e-14 at z = 34).
    scipy_error_bound = 2.5e-16 * np.maximum(np.abs(z), 2) ** 2
    assert np.all(np.abs(sf / scipy.stats.norm.sf(x, mu, sigma) - 1) <= scipy_error_bound)


@pytest.mark.parametrize("mu, sigma", [(0.0, 1.0), (3.0, 2.0), (-1.5, 0.25)])
def test_normal_pdf_matches_scipy_to_1e14_out_to_37_sigma(mu, sigma):
    # sigma is a power of two so that (x - mu) / sigma and (x - mu) * (1/sigma)
    # round alike: the tails magnify any difference in z by z**2 (1e-13 at
    # z = 37), which would measure the argument, not the function.
    x = mu + sigma * Z
    assert_allclose(ts.norm_pdf(x, mu, sigma), scipy.stats.norm.pdf(x, mu, sigma), rtol=1e-14, atol=0)


@pytest.mark.parametrize("mu, sigma", [(0.0, 1.0), (3.0, 2.0)])
def test_normal_logpdf_matches_scipy(mu, sigma):
    x = mu + sigma * Z
    # logpdf passes through zero near |z| = 1.36, where only an absolute
    # comparison means anything; 1e-15 is a few ulp of the terms that cancel.
    assert_allclose(ts.norm_logpdf(x, mu, sigma), scipy.stats.norm.logpdf(x, mu, sigma), rtol=1e-14, atol=1e-15)


@pytest.mark.parametrize("name, sign", [("norm_logsf", 1.0), ("norm_cumhazard", -1.0)])
def test_normal_log_survival_matches_scipy(name, sign):
    ours = getattr(ts, name)(Z)
    theirs = sign * scipy.stats.norm.logsf(Z)
    upper = Z >= 0
    # Upper tail: ln of a small, accurately known survival value.
    assert_allclose(ours[upper], theirs[upper], rtol=1e-14, atol=0)
    # Lower tail: ln s with s within an ulp of 1 is accurate only absolutely
    # (SciPy switches to -ndtr(z) there); 2.3e-16 is two ulp of 1.
    assert_allclose(ours[~upper], theirs[~upper], rtol=0, atol=2.3e-16)


def test_norm_ppf_matches_ndtri_from_1e300_to_1_minus_1e16():
    q = np.concatenate([
        np.logspace(-300, -1, 1500),
        np.linspace(0.01, 0.99, 981),
        1.0 - np.logspace(-16, -1, 500),
        [0.5, np.nextafter(0.5, 1), np.nextafter(0.5, 0), 5e-324, 2.5e-308],
    ])
    assert_allclose(ts.norm_ppf(q), scipy.special.ndtri(q), rtol=1e-14, atol=0)
    mu, sigma = 2.0, 4.0
    assert_allclose(ts.norm_ppf(q, mu, sigma), scipy.stats.norm.ppf(q, mu, sigma), rtol=1e-14, atol=1e-15)


def test_normal_with_general_parameters():
    mu, sigma = 1.7, 3.3
    x = mu + sigma * np.linspace(-8, 8, 801)
    # (x - mu) * (1/sigma) and SciPy's (x - mu) / sigma may differ by an ulp,
    # which exp(-z**2/2) magnifies by up to z**2 = 64.
    assert_allclose(ts.norm_pdf(x, mu, sigma), scipy.stats.norm.pdf(x, mu, sigma), rtol=3e-14)
    # SciPy's ndtr rounds z**2/2 before its exponential: its own error reaches
    # about z**2/4 ulps (1.6e-14 at z = 8).
    assert_allclose(ts.norm_cdf(x, mu, sigma), scipy.stats.norm.cdf(x, mu, sigma), rtol=2e-14)
    assert_allclose(ts.norm_sf(x, mu, sigma), scipy.stats.norm.sf(x, mu, sigma), rtol=2e-14)


EXP_X = np.concatenate([np.linspace(0, 700, 3501), np.logspace(-300, 0, 301), [-1e-300, -1.0, -np.inf, np.inf]])


@pytest.mark.parametrize("lam", [1.0, 2.0, 0.25])
@pytest.mark.parametrize(
    "name, reference",
    [
        ("exp_pdf", scipy.stats.expon.pdf),
        ("exp_logpdf", scipy.stats.expon.logpdf),
        ("exp_cdf", scipy.stats.expon.cdf),
        ("exp_sf", scipy.stats.expon.sf),
        ("exp_logsf", scipy.stats.expon.logsf),
        ("exp_cumhazard", lambda x, scale: -scipy.stats.expon.logsf(x, scale=scale)),
    ],
)
def test_exponential_matches_scipy(name, reference, lam):
    # lam is a power of two so that x * lam equals SciPy's x / (1/lam); the
    # comparison then measures exp, expm1 and the branches, not the argument.
    x = EXP_X / lam
    with np.errstate(divide="ignore", invalid="ignore"):
        theirs = reference(x, scale=1 / lam)
    assert_allclose(getattr(ts, name)(x, lam), theirs, rtol=1e-14, atol=0)


@pytest.mark.parametrize("lam", [1.0, 2.0, 0.25])
def test_exp_ppf_matches_scipy(lam):
    q = np.concatenate([np.logspace(-300, -1, 300), np.linspace(0, 1, 1001), 1 - np.logspace(-16, -1, 100)])
    assert_allclose(ts.exp_ppf(q, lam), scipy.stats.expon.ppf(q, scale=1 / lam), rtol=1e-14, atol=0)


UNIF_PARAMS = [(0.0, 1.0), (-1.0, 3.0), (2.5, 2.75), (-1e3, 1e5)]


@pytest.mark.parametrize("a, b", UNIF_PARAMS)
@pytest.mark.parametrize(
    "name, reference",
    [
        ("unif_pdf", scipy.stats.uniform.pdf),
        ("unif_logpdf", scipy.stats.uniform.logpdf),
        ("unif_cdf", scipy.stats.uniform.cdf),
        ("unif_sf", scipy.stats.uniform.sf),
    ],
)
def test_uniform_matches_scipy(name, reference, a, b):
    w = b - a
    x = np.concatenate([a + w * np.linspace(-0.5, 1.5, 2001), [a, b]])
    # SciPy forms 1 - (x - a)/w for sf, which cancels to an absolute error of
    # an ulp of 1; ours is (b - x) / w.
    atol = 2.3e-16 if name == "unif_sf" else 0
    assert_allclose(getattr(ts, name)(x, a, b), reference(x, loc=a, scale=w), rtol=1e-14, atol=atol)


def test_uniform_support_edges_are_decided_on_x_itself():
    # SciPy rounds (x - a)/w to 1 just beyond b; the comparisons here are on x.
    a, b = -1.0, 3.0
    x = arr(np.nextafter(a, -INF), a, b, np.nextafter(b, INF))
    assert_array_equal(ts.unif_pdf(x, a, b), arr(0, 0.25, 0.25, 0))
    assert_array_equal(ts.unif_logpdf(x, a, b), arr(-INF, -math.log(4), -math.log(4), -INF))
    assert_array_equal(ts.unif_cdf(x, a, b), arr(0, 0, 1, 1))
    assert_array_equal(ts.unif_sf(x, a, b), arr(1, 1, 0, 0))


@pytest.mark.parametrize("a, b", UNIF_PARAMS)
def test_uniform_log_survival_and_hazard_against_exact_ratio(a, b):
    # SciPy's uniform.logsf is ln(1 - cdf), which cancels near b; the reference
    # is ln of the survival ratio evaluated exactly, then rounded once.
    x = a + (b - a) * np.concatenate([np.linspace(0.001, 0.999, 999), [1 - 2**-40, 2**-40]])
    exact = np.array([math.log(float((Fraction(b) - Fraction(v)) / (Fraction(b) - Fraction(a)))) for v in x])
    # ln of a ratio within an ulp of 1 is accurate only absolutely: 2.3e-16 is
    # two ulp of 1.
    assert_allclose(ts.unif_logsf(x, a, b), exact, rtol=2.4e-15, atol=2.3e-16)
    assert_allclose(ts.unif_cumhazard(x, a, b), -exact, rtol=2.4e-15, atol=2.3e-16)


@pytest.mark.parametrize("a, b", UNIF_PARAMS)
def test_unif_ppf_matches_scipy(a, b):
    q = np.linspace(0, 1, 1001)
    assert_allclose(ts.unif_ppf(q, a, b), scipy.stats.uniform.ppf(q, loc=a, scale=b - a), rtol=1e-14, atol=1e-12)


# ---------------------------------------------------------------------------
# Values at the edges, exactly as specified

@pytest.mark.parametrize(
    "name, x, params, expected",
    [
        ("norm_cdf", arr(0.0), (), arr(0.5)),
        ("norm_ppf", arr(0, 0.5, 1, NAN), (2.5, 3.0), arr(-INF, 2.5, INF, NAN)),
        ("norm_ppf", arr(0, 1), (INF, 1.0), arr(-INF, INF)),
        ("norm_logsf", arr(INF, -INF, NAN), (), arr(-INF, 0.0, NAN)),
        ("norm_cumhazard", arr(INF, -INF, NAN), (), arr(INF, 0.0, NAN)),
        ("norm_cdf", arr(-INF, INF), (), arr(0.0, 1.0)),
        ("norm_sf", arr(-INF, INF), (), arr(1.0, 0.0)),
        ("norm_pdf", arr(-INF, INF), (), arr(0.0, 0.0)),
        ("exp_pdf", arr(-1, 0, NAN), (2.0,), arr(0.0, 2.0, NAN)),
        ("exp_logpdf", arr(-1, 0, NAN), (2.0,), arr(-INF, math.log(2.0), NAN)),
        ("exp_cdf", arr(-1, 0, INF, NAN), (), arr(0.0, 0.0, 1.0, NAN)),
        ("exp_sf", arr(-1, 0, INF, NAN), (), arr(1.0, 1.0, 0.0, NAN)),
        ("exp_logsf", arr(-1, 2, NAN), (3.0,), arr(0.0, -6.0, NAN)),
        ("exp_cumhazard", arr(-1, 2, NAN), (3.0,), arr(0.0, 6.0, NAN)),
        ("exp_ppf", arr(0, 1, NAN), (), arr(0.0, INF, NAN)),
        ("unif_pdf", arr(-0.1, 0, 0.5, 1, 1.1), (), arr(0, 1, 1, 1, 0)),
        ("unif_logpdf", arr(NAN, -0.1, 0, 2, 4, 4.5), (0.0, 4.0), arr(NAN, -INF, -math.log(4), -math.log(4), -math.log(4), -INF)),
        ("unif_cdf", arr(0.25, -1, 0, 1, 2, NAN), (), arr(0.25, 0, 0, 1, 1, NAN)),
        ("unif_sf", arr(0.25, -1, 0, 1, 2, NAN), (), arr(0.75, 1, 1, 0, 0, NAN)),
        ("unif_logsf", arr(1.0, -1, 0, 2, NAN), (), arr(-INF, 0, 0, -INF, NAN)),
        ("unif_cumhazard", arr(-1, 0, NAN), (0.0, 1.0), arr(0.0, 0.0, NAN)),
        ("unif_ppf", arr(0, 0.5, 1, NAN), (2.0, 6.0), arr(2.0, 4.0, 6.0, NAN)),
    ],
)
def test_boundary_values(name, x, params, expected):
    assert_array_equal(getattr(ts, name)(x, *params), expected)


def test_normal_tails_go_through_erfc_not_one_minus():
    # 1 - cdf would give 0 long before these points
    assert_allclose(ts.norm_cdf(arr(-30.0)), accurate_normal_sf(arr(30.0)), rtol=2e-15)
    assert_allclose(ts.norm_sf(arr(30.0)), accurate_normal_sf(arr(30.0)), rtol=2e-15)
    assert_allclose(ts.norm_logsf(arr(30.0)), np.log(accurate_normal_sf(arr(30.0))), rtol=1e-15)


def test_normal_cdf_and_sf_are_mirror_images_bit_for_bit():
    x = np.linspace(-38, 38, 7601)
    assert_array_equal(ts.norm_cdf(x), ts.norm_sf(-x))
    assert_array_equal(ts.norm_cdf(x, 0.0, 3.0), ts.norm_sf(-x, 0.0, 3.0))


def test_normal_survival_underflows_gracefully():
    x = np.linspace(37, 40, 301)
    sf = ts.norm_sf(x)
    assert np.all(np.diff(sf) <= 0) and sf[-1] == 0.0
    # the log-survival function outlives the survival function itself
    logsf = ts.norm_logsf(x)
    assert np.all(np.isfinite(logsf)) and np.all(np.diff(logsf) < 0)
    normal = sf > 2.3e-308
    assert_allclose(logsf[normal], np.log(sf[normal]), rtol=1e-15, atol=0)
    h = ts.norm_cumhazard(x)
    assert_array_equal(h, -logsf)


def test_unif_pdf_of_nan_is_nan():
    # A NaN fails both support comparisons; it must not be given the density.
    assert_array_equal(ts.unif_pdf(arr(NAN, 0.5, NAN)), arr(NAN, 1.0, NAN))
    assert_array_equal(ts.unif_pdf(arr(NAN), -2.0, 2.0), arr(NAN))


def test_unif_cumhazard_is_infinite_from_b_on_and_never_decreases():
    assert_array_equal(ts.unif_cumhazard(arr(0.5, 1.0, 2.0), 0, 1), arr(math.log(2), INF, INF))
    a, b = -3.0, 5.0
    x = np.concatenate([np.linspace(-4, 6, 1001), [np.nextafter(b, -INF), b, np.nextafter(b, INF), INF]])
    x.sort()
    h = ts.unif_cumhazard(x, a, b)
    assert np.all(h[1:] >= h[:-1])
    assert np.all(h[x >= b] == INF) and np.all(np.isfinite(h[x < b]))


def test_nan_parameters_propagate_except_in_norm_ppf():
    x = arr(0.0, 0.25, 0.5, 0.75)  # inside every support: no boundary rule applies
    for name, params in [("norm_cdf", (NAN, 1.0)), ("norm_pdf", (0.0, NAN)), ("norm_logsf", (NAN, 1.0)),
                         ("exp_sf", (NAN,)), ("exp_cdf", (NAN,)), ("unif_cdf", (NAN, 1.0)),
                         ("unif_pdf", (0.0, NAN)), ("unif_ppf", (NAN, 1.0))]:
        out = getattr(ts, name)(x if "ppf" not in name else x.clip(0, 1), *params)
        assert np.isnan(out).all(), name
    with pytest.raises(ValueError, match=r"^Invalid normal params: Bad distribution parameters$"):
        ts.norm_ppf(arr(0.5), mu=NAN)
    with pytest.raises(ValueError, match=r"^Invalid normal params: Bad distribution parameters$"):
        ts.norm_ppf(arr(), sigma=NAN)


def test_element_results_do_not_depend_on_position():
    # The loops run in vector blocks plus a scalar remainder; every element
    # must come out the same whichever part of the loop computed it.
    rng = np.random.default_rng(5)
    x = np.concatenate([rng.normal(0, 12, 61), [-37.5, 0.9, 1.3, 3.0, 27.0]])
    q = np.concatenate([rng.random(61), [1e-300, 1e-5, 0.25, 0.75, 1 - 1e-12]])
    for name, v in [("norm_cdf", x), ("norm_logsf", x), ("norm_pdf", x), ("exp_cdf", np.abs(x)),
                    ("exp_sf", np.abs(x)), ("norm_ppf", q), ("exp_ppf", q), ("unif_logsf", q)]:
        whole = getattr(ts, name)(v)
        single = np.array([getattr(ts, name)(v[i:i + 1])[0] for i in range(len(v))])
        assert_array_equal(whole, single, err_msg=name)


def test_results_do_not_depend_on_the_regions_around_an_element():
    # erfc and its inverse are evaluated region by region over chunks of a few
    # hundred elements, the strategy following the mix of regions met: long
    # runs of central values, of tail values and of a mix, with the special
    # values scattered through them, must each come out as they do alone.
    rng = np.random.default_rng(11)
    x = np.concatenate([rng.normal(0, 1, 1500), rng.uniform(-40, 40, 1500), rng.normal(0, 3, 1100)])
    x[rng.choice(x.size, 6, replace=False)] = [NAN, INF, -INF, 0.0, 28.0, -1.25 / 0.7071067811865476]
    q = np.concatenate([rng.random(1500), np.exp2(-rng.uniform(13, 1074, 1500)), 1 - np.exp2(-rng.uniform(1, 53, 500)),
                        rng.uniform(0.24, 0.26, 600)])
    q[rng.choice(q.size, 4, replace=False)] = [NAN, 0.0, 1.0, 0.5]
    for name, v in [("norm_cdf", x), ("norm_logsf", x), ("norm_ppf", q)]:
        whole = getattr(ts, name)(v)
        single = np.array([getattr(ts, name)(v[i:i + 1])[0] for i in range(len(v))])
        assert_array_equal(whole, single, err_msg=name)


# ---------------------------------------------------------------------------
# Validation: messages and the order of the checks

NON_CONTIGUOUS = "The given array is not contiguous"


@pytest.mark.parametrize(
    "name, params, message",
    [(n, (0.0, 0.0), "sigma must be positive") for n in NORMAL]
    + [(n, (0.0, -1.0), "sigma must be positive") for n in NORMAL]
    + [(n, (0.0,), "lam must be positive") for n in EXPONENTIAL]
    + [(n, (-2.0,), "lam must be positive") for n in EXPONENTIAL]
    + [(n, (1.0, 1.0), "b must be greater than a") for n in ["unif_pdf", "unif_logpdf", "unif_cdf", "unif_sf", "unif_logsf", "unif_ppf"]]
    + [(n, (2.0, 1.0), "b must be greater than a") for n in ["unif_pdf", "unif_logpdf", "unif_cdf", "unif_sf", "unif_logsf", "unif_ppf"]]
    + [
        ("unif_logsf", (0.0, INF), "a and b must be finite"),
        ("unif_logsf", (-INF, 0.0), "a and b must be finite"),
        ("unif_logsf", (NAN, 1.0), "a and b must be finite"),
        ("unif_logsf", (INF, 0.0), "a and b must be finite"),  # finiteness is tested before order
        ("unif_cumhazard", (0.0, INF), "Uniform parameters require finite a,b with b > a"),
        ("unif_cumhazard", (NAN, 1.0), "Uniform parameters require finite a,b with b > a"),
        ("unif_cumhazard", (1.0, 1.0), "Uniform parameters require finite a,b with b > a"),
        ("unif_cumhazard", (2.0, 1.0), "Uniform parameters require finite a,b with b > a"),
    ],
)
def test_bad_parameters_are_reported_before_the_layout_and_for_empty_input(name, params, message):
    pattern = "^" + message.replace("[", r"\[").replace("]", r"\]") + "$"
    for x in (strided([0.5, 0.25, 0.75]), arr()):
        with pytest.raises(ValueError, match=pattern):
            getattr(ts, name)(x, *params)


@pytest.mark.parametrize("name", ALL)
def test_non_contiguous_array_is_refused_after_the_parameters(name):
    with pytest.raises(TypeError, match=f"^{NON_CONTIGUOUS}$"):
        call(name, strided([0.5, 0.25, 0.75]))


@pytest.mark.parametrize("name", QUANTILES)
@pytest.mark.parametrize("bad", [-1e-300, 1.0000000000000002, 1.5, -INF, INF])
def test_quantile_scan_rejects_any_value_outside_unit_interval(name, bad):
    q = np.full(1000, 0.5)
    q[777] = bad
    with pytest.raises(ValueError, match=r"^q values must be in \[0, 1\]$"):
        getattr(ts, name)(q)


def test_quantile_scan_accepts_nan_and_signed_zero():
    q = arr(NAN, -0.0, 0.0, 1.0)
    assert_array_equal(ts.exp_ppf(q), arr(NAN, 0.0, 0.0, INF))
    assert_array_equal(ts.unif_ppf(q), arr(NAN, 0.0, 0.0, 1.0))
    assert_array_equal(ts.norm_ppf(q), arr(NAN, -INF, -INF, INF))


def test_norm_ppf_check_order():
    # sigma, then layout, then the scan, then the NaN parameters
    with pytest.raises(ValueError, match="^sigma must be positive$"):
        ts.norm_ppf(strided([1.5, 0.2]), NAN, -1.0)
    with pytest.raises(TypeError, match=f"^{NON_CONTIGUOUS}$"):
        ts.norm_ppf(strided([1.5, 0.2]), NAN, 1.0)
    with pytest.raises(ValueError, match=r"^q values must be in \[0, 1\]$"):
        ts.norm_ppf(arr(0.2, 1.5), NAN, 1.0)


def test_quantile_scan_follows_the_layout_check():
    for name in QUANTILES:
        with pytest.raises(TypeError, match=f"^{NON_CONTIGUOUS}$"):
            getattr(ts, name)(strided([1.5, -1.0]))


# ---------------------------------------------------------------------------
# Calling conventions

SIGNATURES = {
    **{n: "(x, mu=0.0, sigma=1.0)" for n in NORMAL[:-1]},
    "norm_ppf": "(q, mu=0.0, sigma=1.0)",
    **{n: "(x, lam=1.0)" for n in EXPONENTIAL[:-1]},
    "exp_ppf": "(q, lam=1.0)",
    **{n: "(x, a=0.0, b=1.0)" for n in UNIFORM},
    "unif_cumhazard": "(x, a, b)",
    "unif_ppf": "(q, a=0.0, b=1.0)",
}


@pytest.mark.parametrize("name", ALL)
def test_signature(name):
    assert str(inspect.signature(getattr(ts, name))) == SIGNATURES[name]


def test_registration_order():
    start = ts.__all__.index("norm_pdf")
    assert ts.__all__[start:start + len(ALL)] == ALL


@pytest.mark.parametrize(
    "name, doc",
    [
        ("exp_sf", "Exponential SF (survival function): sf(x) = exp(-lam*x) for x>=0, else 1"),
        ("exp_logsf", "Exponential log-SF: log(sf(x)) = -lam*x for x>=0, else 0"),
        ("exp_cumhazard", "Exponential cumulative hazard: H(x) = lam*x for x>=0, else 0"),
        ("norm_cumhazard", "Normal cumulative hazard: 1D x -> 1D H(x) = -ln(sf(x))"),
        ("norm_pdf", "Normal PDF: 1D x -> 1D pdf(x)"),
    ],
)
def test_documented_descriptions(name, doc):
    # the description opens the docstring; the numpydoc sections follow after a blank line
    assert getattr(ts, name).__doc__.split("\n\n")[0] == doc


def test_unif_cumhazard_requires_its_bounds():
    with pytest.raises(TypeError):
        ts.unif_cumhazard(arr(0.5))
    with pytest.raises(TypeError):
        ts.unif_cumhazard(arr(0.5), 0.0)
    assert_array_equal(ts.unif_cumhazard(arr(0.5), b=1.0, a=0.0), arr(math.log(2)))


@pytest.mark.parametrize("name", ALL)
def test_results_are_new_arrays_and_inputs_are_untouched(name):
    x = np.linspace(0.1, 0.9, 9)
    before = x.copy()
    out = call(name, x)
    assert out.dtype == np.float64 and out.shape == x.shape and out.flags.c_contiguous and out.flags.writeable
    assert not np.shares_memory(out, x)
    assert_array_equal(x, before)
    assert call(name, arr()).shape == (0,)


def test_misaligned_contiguous_input_is_read_correctly():
    raw = np.zeros(8 * 101 + 1, dtype=np.uint8)
    x = raw[1:].view(np.float64)
    x[:] = np.linspace(-5, 5, 101)
    assert not x.flags.aligned
    assert_array_equal(ts.norm_cdf(x), ts.norm_cdf(x.copy()))


# ---------------------------------------------------------------------------
# The special-function layer that later families build on

@pytest.fixture(scope="module")
def math_check(native_driver):
    exe = native_driver("math_check")

    def run(lines):
        out = subprocess.run([str(exe)], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
        return np.array([float(v) for v in out.stdout.split()])

    return run


def test_special_functions_match_scipy(math_check):
    sc = scipy.special
    cases = []  # (line, expected, rtol)
    for x in np.concatenate([np.linspace(-6, 26, 65), [0.0, 0.5, 1.0]]):  # SciPy flushes erfc to 0 past 26.5
        cases += [(f"erfc {float(x)!r}", sc.erfc(x), 1e-14), (f"erf {float(x)!r}", sc.erf(x), 1e-15)]
    for z in np.concatenate([np.logspace(-300, 0, 61), 2 - np.logspace(-15, -1, 15)]):
        cases.append((f"erfc_inv {float(z)!r}", sc.erfcinv(z), 1e-14))
    for p in [1e-300, 1e-10, 0.025, 0.5, 0.975, 1 - 1e-12]:
        cases.append((f"normal_quantile {float(p)!r}", sc.ndtri(p), 1e-14))
    for x in [0.1, 0.5, 2.5, 10.0, 171.5, 1e5, -2.5]:
        cases.append((f"lgamma {float(x)!r}", sc.gammaln(x), 1e-13))
    for a, x in [(0.5, 0.1), (3.0, 2.0), (10.0, 12.0), (100.0, 90.0)]:
        cases += [(f"gamma_p {float(a)!r} {float(x)!r}", sc.gammainc(a, x), 1e-12), (f"gamma_q {float(a)!r} {float(x)!r}", sc.gammaincc(a, x), 1e-12)]
    for a, b, x in [(0.5, 0.5, 0.3), (2.0, 5.0, 0.1), (50.0, 40.0, 0.6), (1.0, 1.0, 0.25)]:
        cases += [(f"ibeta {float(a)!r} {float(b)!r} {float(x)!r}", sc.betainc(a, b, x), 1e-12),
                  (f"ibetac {float(a)!r} {float(b)!r} {float(x)!r}", sc.betaincc(a, b, x), 1e-12)]
    for df, t in [(1.0, 2.0), (5.0, -1.5), (30.0, 3.2), (2.5, 0.0), (200.0, -8.0)]:
        cases += [(f"t_cdf {float(df)!r} {float(t)!r}", scipy.stats.t.cdf(t, df), 1e-12),
                  (f"t_sf {float(df)!r} {float(t)!r}", scipy.stats.t.sf(t, df), 1e-12)]
    for df, p in [(1.0, 0.975), (5.0, 0.025), (30.0, 0.995), (3.0, 1e-8)]:
        cases.append((f"t_quantile {float(df)!r} {float(p)!r}", scipy.stats.t.ppf(p, df), 1e-12))
    for k, x in [(1.0, 3.84), (10.0, 5.0), (50.0, 80.0)]:
        cases += [(f"chi2_cdf {float(k)!r} {float(x)!r}", scipy.stats.chi2.cdf(x, k), 1e-12),
                  (f"chi2_sf {float(k)!r} {float(x)!r}", scipy.stats.chi2.sf(x, k), 1e-12)]
    for d1, d2, x in [(3.0, 20.0, 2.5), (1.0, 1.0, 0.5), (10.0, 40.0, 8.0)]:
        cases += [(f"f_cdf {float(d1)!r} {float(d2)!r} {float(x)!r}", scipy.stats.f.cdf(x, d1, d2), 1e-12),
                  (f"f_sf {float(d1)!r} {float(d2)!r} {float(x)!r}", scipy.stats.f.sf(x, d1, d2), 1e-12)]
    got = math_check([c[0] for c in cases])
    for (line, expected, rtol), value in zip(cases, got):
        assert_allclose(value, expected, rtol=rtol, atol=0, err_msg=line)


def test_scalar_and_elementwise_error_functions_agree_bit_for_bit(math_check):
    # The library's own scalar erfc and normal quantile, and the element-wise
    # kernels built on the same formulas, must give the same bits.
    rng = np.random.default_rng(2)
    z = np.concatenate([np.linspace(-39, 39, 781), rng.normal(0, 2, 200), [NAN, INF, -INF]])
    # norm_sf(z) is erfc(z / sqrt 2) / 2 with the tail's exponent formed from z
    scalar = math_check([f"normal_erfc {float(v)!r}" for v in z])
    assert_array_equal(scalar * 0.5, ts.norm_sf(z))
    assert_array_equal(scalar * 0.5, ts.norm_cdf(-z))
    p = np.concatenate([rng.random(300), np.exp2(-rng.uniform(0, 1074, 300)), 1 - np.exp2(-rng.uniform(1, 53, 100)),
                        [0.0, 1.0, 0.25, 0.75, NAN]])
    scalar = math_check([f"normal_quantile {float(v)!r}" for v in p])
    assert_array_equal(scalar, ts.norm_ppf(p))


def test_special_functions_domain_edges_give_nan_or_limits(math_check):
    lines = {
        "erfc_inv 0": INF, "erfc_inv 2": -INF, "erfc_inv -0.5": NAN, "erfc_inv 2.5": NAN, "erfc_inv nan": NAN,
        "erfc inf": 0.0, "erfc -inf": 2.0, "erfc nan": NAN,
        "normal_quantile 0": -INF, "normal_quantile 1": INF, "normal_quantile 1.5": NAN,
        "lgamma 0": INF, "lgamma -3": INF, "lgamma nan": NAN,
        "gamma_p -1 1": NAN, "gamma_q 2 -1": NAN, "gamma_p 2 inf": 1.0, "gamma_q 2 inf": 0.0,
        "ibeta 0 1 0.5": NAN, "ibeta 1 1 1.5": NAN, "ibetac 2 3 nan": NAN,
        "t_cdf 0 1": NAN, "t_cdf 5 inf": 1.0, "t_sf 5 -inf": 1.0, "t_quantile 5 0": -INF, "t_quantile 5 1": INF,
        "t_quantile 5 1.5": NAN, "t_cdf nan 1": NAN,
        "chi2_cdf 3 -1": 0.0, "chi2_sf 3 0": 1.0, "chi2_cdf -1 2": NAN, "chi2_sf 3 inf": 0.0,
        "f_cdf 3 4 0": 0.0, "f_sf 3 4 inf": 0.0, "f_cdf 0 4 1": NAN,
    }
    got = math_check(list(lines))
    assert_array_equal(got, np.array(list(lines.values())))


# --- log tails against mpmath ---------------------------------------------------

mpmath = pytest.importorskip("mpmath")
DENORMAL = 2.2250738585072014e-308


def mp_norm_logsf(z):
    """ln S(z) at 60 digits: log1p of the lower tail where S is near 1, the
    asymptotic series of ln erfc beyond mpmath's own erfc range."""
    with mpmath.workdps(60):
        z = mpmath.mpf(z)
        if z < -1e6:
            return -mpmath.exp(-z * z / 2) / (-z * mpmath.sqrt(2 * mpmath.pi))  # far below the subnormals
        if z < 0:
            return mpmath.log1p(-mpmath.erfc(-z / mpmath.sqrt(2)) / 2)
        if z < 1e6:
            return mpmath.log(mpmath.erfc(z / mpmath.sqrt(2)) / 2)
        s = 1 / z ** 2
        return -z * z / 2 - mpmath.log(z * mpmath.sqrt(2 * mpmath.pi)) + mpmath.log1p(-s + 3 * s ** 2 - 15 * s ** 3)


def max_rel_error(got, exact):
    """Largest relative error against mpmath values where the reference is a
    normal double (an infinity must match exactly)."""
    worst = 0.0
    for g, e in zip(got, exact):
        ef = float(e) if abs(e) < 1.7e308 else math.copysign(INF, e)
        if math.isinf(ef) or abs(ef) < DENORMAL:
            assert g == ef or abs(ef) < DENORMAL and abs(g) < DENORMAL, (g, e)
            continue
        worst = max(worst, float(abs((mpmath.mpf(g) - e) / e)))
    return worst


LOG_TAIL_Z = np.concatenate([-np.logspace(-300, 300, 241), np.logspace(-300, 300, 241), np.linspace(-45, 45, 721),
                             [0.0, -0.0, 1.7677669529663689, -1.7677669529663689, 38.5, 39.6, 40.0, 1.8e154, 2e154]])


@pytest.mark.parametrize("mu, sigma", [(0.0, 1.0), (-3.0, 0.5), (1e3, 2.0**-20)])
def test_normal_log_tails_accurate_from_minus_to_plus_1e300(mu, sigma):
    # sigma a power of two: x - mu and the division are exact here, so the
    # functions see exactly the z of the reference.
    x = mu + sigma * LOG_TAIL_Z
    z = (x - mu) / sigma
    exact = [mp_norm_logsf(v) for v in z]
    logsf, cumhazard = ts.norm_logsf(x, mu, sigma), ts.norm_cumhazard(x, mu, sigma)
    assert max_rel_error(logsf, exact) <= 1e-14
    assert_array_equal(cumhazard, -logsf)


@pytest.mark.parametrize("x, expected", [(40.0, -804.6084420137538), (-10.0, -7.619853024160525e-24),
                                         (100.0, -5005.524208694205), (-1e300, -0.0)])
def test_normal_log_tail_points(x, expected):
    assert_allclose(ts.norm_logsf(arr(x)), [expected], rtol=1e-15, atol=0)
    assert_allclose(ts.norm_cumhazard(arr(x)), [-expected], rtol=1e-15, atol=0)


def test_normal_cdf_and_sf_within_1e15_where_normal():
    z = np.concatenate([np.linspace(-38.5, 38.5, 1541), [-37.5, 37.5, 8.3, -8.3, 1.7677669529663689]])
    with mpmath.workdps(50):
        sf = [mpmath.erfc(mpmath.mpf(v) / mpmath.sqrt(2)) / 2 for v in z]
        cdf = [mpmath.erfc(-mpmath.mpf(v) / mpmath.sqrt(2)) / 2 for v in z]
        assert max_rel_error(ts.norm_sf(z), sf) <= 1e-15
        assert max_rel_error(ts.norm_cdf(z), cdf) <= 1e-15


UNIF_LOG_CASES = [
    (np.array([1e-20, 1e-300, 5e-324, 1e-8, 0.5, 1.0, 1.5, 2.999999, 3 - 2**-51]), 0.0, 3.0),
    (np.array([-1e300 + 1e285, -1e299, 0.0, 9e299]), -1e300, 1e300),
    (np.array([1.0 + 2**-52, 1.25, 1.5, 1.75, 2 - 2**-52]), 1.0, 2.0),
    (np.array([-5.0 + 1e-14, -2.5, -1e-300, 1e-300, 4.999999999]), -5.0, 5.0),
]


@pytest.mark.parametrize("x, a, b", UNIF_LOG_CASES)
def test_uniform_log_tails_match_mpmath(x, a, b):
    with mpmath.workdps(50):
        exact = [mpmath.log1p(-(mpmath.mpf(v) - a) / (mpmath.mpf(b) - a)) for v in x]
    assert max_rel_error(ts.unif_logsf(x, a, b), exact) <= 1e-14
    assert max_rel_error(ts.unif_cumhazard(x, a, b), [-e for e in exact]) <= 1e-14


@pytest.mark.parametrize("lam", [1.0, 0.3, 1e-300, 1e10])
def test_exponential_log_tails_match_mpmath(lam):
    x = np.concatenate([np.logspace(-300, 300, 121), [5e-324, 0.5, 700.0, 1e308]])
    with mpmath.workdps(50):
        exact = [-mpmath.mpf(v) * mpmath.mpf(lam) for v in x]
    assert max_rel_error(ts.exp_logsf(x, lam), exact) <= 1e-14
    assert max_rel_error(ts.exp_cumhazard(x, lam), [-e for e in exact]) <= 1e-14

"""Distribution functions at n = 1e6 against SciPy and plain NumPy expressions.

Accuracy against SciPy (tails and support edges) is checked by
tests/test_distributions.py, not here.
"""
import numpy as np
import scipy.special
import scipy.stats

import tarnel_stats_rs as ts
from bench import Case

N = 1_000_000


def cases():
    rng = np.random.default_rng(0)
    z = rng.standard_normal(N)
    q = rng.random(N)
    xe = rng.exponential(1.0, N) - 0.1  # about 10 % below the support
    xu = rng.uniform(-0.1, 1.1, N)
    lam = 1.5
    a, b = 0.0, 1.0
    width = b - a
    log_lam = np.log(lam)
    rows = [
        Case("norm_cdf n=1e6", lambda: ts.norm_cdf(z), "scipy.stats.norm.cdf", lambda: scipy.stats.norm.cdf(z), 5),
        Case("norm_cdf n=1e6 (bare ufunc)", lambda: ts.norm_cdf(z), "scipy.special.ndtr",
             lambda: scipy.special.ndtr(z), 1),
        Case("norm_ppf n=1e6", lambda: ts.norm_ppf(q), "scipy.stats.norm.ppf", lambda: scipy.stats.norm.ppf(q), 5),
        Case("norm_ppf n=1e6 (bare ufunc)", lambda: ts.norm_ppf(q), "scipy.special.ndtri",
             lambda: scipy.special.ndtri(q), 1),
        Case("norm_pdf n=1e6", lambda: ts.norm_pdf(z), "scipy.stats.norm.pdf", lambda: scipy.stats.norm.pdf(z)),
        Case("norm_logpdf n=1e6", lambda: ts.norm_logpdf(z), "scipy.stats.norm.logpdf",
             lambda: scipy.stats.norm.logpdf(z)),
        Case("norm_sf n=1e6", lambda: ts.norm_sf(z), "scipy.stats.norm.sf", lambda: scipy.stats.norm.sf(z)),
        Case("norm_logsf n=1e6", lambda: ts.norm_logsf(z), "scipy.stats.norm.logsf",
             lambda: scipy.stats.norm.logsf(z)),
        Case("norm_cumhazard n=1e6", lambda: ts.norm_cumhazard(z), "-scipy.stats.norm.logsf",
             lambda: -scipy.stats.norm.logsf(z)),
    ]
    exp_numpy = {
        "exp_pdf": lambda: np.where(xe < 0, 0.0, np.exp(xe * -lam) * lam),
        "exp_logpdf": lambda: np.where(xe < 0, -np.inf, log_lam - xe * lam),
        "exp_cdf": lambda: np.where(xe < 0, 0.0, -np.expm1(xe * -lam)),
        "exp_sf": lambda: np.where(xe < 0, 1.0, np.exp(xe * -lam)),
        "exp_logsf": lambda: np.where(xe < 0, 0.0, xe * -lam),
        "exp_cumhazard": lambda: np.where(xe < 0, 0.0, xe * lam),
    }
    for name, theirs in exp_numpy.items():
        fn = getattr(ts, name)
        rows.append(Case(f"{name} n=1e6", lambda fn=fn: fn(xe, lam), "numpy expression", theirs, 1 / 1.5))
    rows.append(Case("exp_ppf n=1e6", lambda: ts.exp_ppf(q, lam), "numpy expression",
                     lambda: -np.log1p(-q) / lam, 1 / 1.5))
    unif_numpy = {
        "unif_pdf": lambda: np.where((xu < a) | (xu > b), 0.0, 1.0 / width),
        "unif_logpdf": lambda: np.where((xu < a) | (xu > b), -np.inf, -np.log(width)),
        "unif_cdf": lambda: np.clip((xu - a) / width, 0.0, 1.0),
        "unif_sf": lambda: np.clip((b - xu) / width, 0.0, 1.0),
        "unif_logsf": lambda: np.log(np.clip((b - xu) / width, 0.0, 1.0)),
        "unif_cumhazard": lambda: -np.log(np.clip((b - xu) / width, 0.0, 1.0)),
    }
    with np.errstate(divide="ignore"):
        for name, theirs in unif_numpy.items():
            fn = getattr(ts, name)

            def quiet(theirs=theirs):
                with np.errstate(divide="ignore"):
                    return theirs()

            rows.append(Case(f"{name} n=1e6", lambda fn=fn: fn(xu, a, b), "numpy expression", quiet, 1 / 1.5))
    rows.append(Case("unif_ppf n=1e6", lambda: ts.unif_ppf(q, a, b), "numpy expression",
                     lambda: q * width + a, 1 / 1.5))
    return rows

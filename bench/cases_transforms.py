import numpy as np
import pandas as pd
import scipy.stats.mstats as mstats

import tarnel_stats_rs as ts
from bench import Case


def cases():
    rng = np.random.default_rng(0)
    big = rng.standard_normal(1_000_000)
    return [
        Case("diff_np n=1e6", lambda: ts.diff_np(big), "numpy.diff", lambda: np.diff(big), 1),
        # ecdf_np is the module's sort of doubles plus one pass: the row of the
        # sorting service against NumPy's vectorised sort.
        Case("ecdf_np n=1e6", lambda: ts.ecdf_np(big), "numpy.sort", lambda: np.sort(big), 1),
        Case("ecdf_np n=1e6 (numpy ECDF)", lambda: ts.ecdf_np(big), "numpy sort + searchsorted",
             lambda: (lambda s: (s, np.searchsorted(s, s, side="right") / s.size))(np.sort(big)), 1),
        Case("winsorize_np n=1e6 (5%, 95%)", lambda: ts.winsorize_np(big, 0.05, 0.95),
             "scipy.stats.mstats.winsorize", lambda: mstats.winsorize(big, (0.05, 0.05)), 2),
        Case("minmax_scale_np n=1e6", lambda: ts.minmax_scale_np(big), "(a - a.min()) / (a.max() - a.min())",
             lambda: (big - big.min()) / (big.max() - big.min()), 2),
        Case("quantile_bins_np n=1e6 10 bins", lambda: ts.quantile_bins_np(big, 10),
             "pandas.qcut(labels=False)", lambda: pd.qcut(big, 10, labels=False), 2),
        Case("cumsum_np n=1e6", lambda: ts.cumsum_np(big), "numpy.cumsum", lambda: np.cumsum(big)),
        Case("pct_change_np n=1e6", lambda: ts.pct_change_np(big, 1), "numpy expression",
             lambda: np.diff(big) / big[:-1]),
        Case("iqr_outliers_np n=1e6", lambda: ts.iqr_outliers_np(big), "numpy percentile + mask",
             lambda: (lambda q: (big < q[0] - 1.5 * (q[1] - q[0])) | (big > q[1] + 1.5 * (q[1] - q[0])))(
                 np.percentile(big, [25, 75]))),
        Case("sign_mask_np n=1e6", lambda: ts.sign_mask_np(big), "numpy.sign(a).astype(int8)",
             lambda: np.sign(big).astype(np.int8)),
    ]

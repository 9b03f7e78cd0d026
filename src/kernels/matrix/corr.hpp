// Correlation matrices, the correlation distance, and the small square-matrix
// utilities (diagonal, trace, symmetry test).
#pragma once

#include <vector>

#include "core/outcome.hpp"

namespace tarnel::matrix {

// Pearson correlation from the sample covariance; zeros when R < 2.
Outcome<Matrix> corr_matrix(Matrix a);
// The same from the NaN-skipping covariance.
Outcome<Matrix> corr_matrix_skipna(Matrix a);
// 1 − correlation, the diagonal exactly 0.0 (NaN for a column without a
// standard deviation); zeros when R < 2.
Outcome<Matrix> corr_distance(Matrix a);

Outcome<std::vector<double>> diag(Matrix a);
Outcome<double> trace(Matrix a);
// False for a non-square matrix; otherwise whether every |a[i, j] − a[j, i]|
// is at most `tol` (a NaN difference never fails the test).
bool is_symmetric(Matrix a, double tol);

}  // namespace tarnel::matrix

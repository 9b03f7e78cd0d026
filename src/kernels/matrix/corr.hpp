// Correlation matrices, the correlation distance, and the small square-matrix
// utilities (diagonal, trace, symmetry test).
#pragma once

#include <vector>

#include "core/outcome.hpp"
#include "core/owned_matrix.hpp"

namespace tarnel::matrix {

// Pearson correlation from the sample covariance; zeros when R < 2.
Outcome<Matrix> corr_matrix(OwnedMatrix a);
// The same from the NaN-skipping covariance.
Outcome<Matrix> corr_matrix_skipna(OwnedMatrix a);
// 1 − correlation, the diagonal exactly 0.0 (NaN for a column without a
// standard deviation); zeros when R < 2.
Outcome<Matrix> corr_distance(OwnedMatrix a);

Outcome<std::vector<double>> diag(OwnedMatrix a);
Outcome<double> trace(OwnedMatrix a);
// False for a non-square matrix; otherwise whether every |a[i, j] − a[j, i]|
// is at most `tol` (a NaN difference never fails the test).
bool is_symmetric(OwnedMatrix a, double tol);

namespace detail {

// The correlations of a covariance matrix whose upper triangle, diagonal
// included, holds the covariances: in place, mirrored onto the lower one.
void covariance_to_correlation(Matrix& m);

}  // namespace detail

}  // namespace tarnel::matrix

// Covariance, Gram and column-distance matrices of a data matrix whose rows
// are observations and whose columns are variables.
//
// Every kernel takes the call's own row-major copy of the data and may work
// in it (centring or shifting it in place).  Symmetric results are summed
// over the upper triangle, diagonal included, and mirrored.
#pragma once

#include <string_view>

#include "core/outcome.hpp"
#include "core/owned_matrix.hpp"

namespace tarnel::matrix {

// Sample covariance (divisor R − 1); all NaN when R < 2.
Outcome<Matrix> cov_matrix(OwnedMatrix x);
// Covariance with divisor R; zeros when R = 0.
Outcome<Matrix> cov_matrix_bias(OwnedMatrix x);
// XᵀX / (R − 1) of data the caller has centred; zeros when R < 2.
Outcome<Matrix> cov_matrix_centered(OwnedMatrix x);
// Sample covariance of each pair of columns over the rows where both values
// are finite, from sums shifted by each column's first finite value; zeros
// when R < 2, NaN for a pair with fewer than two such rows.
Outcome<Matrix> cov_matrix_skipna(OwnedMatrix x);
// XᵀX (C × C) and XXᵀ (R × R).
Outcome<Matrix> xtx_matrix(OwnedMatrix x);
Outcome<Matrix> xxt_matrix(OwnedMatrix x);
// Euclidean distances and cosine distances (1 − cosine similarity) between
// columns.
Outcome<Matrix> pairwise_euclidean_cols(OwnedMatrix x);
Outcome<Matrix> pairwise_cosine_cols(OwnedMatrix x);

// Shared with the correlation kernels.
namespace detail {

// An n × n matrix filled with `fill`, or the ValueError of a result that
// cannot fit in memory (`copies` is the number of n × n buffers the function
// holds at once).
Outcome<Matrix> square(std::size_t n, double fill, std::string_view function, std::size_t copies = 1);
// The sample-covariance sums of a matrix with R ≥ 2 and C ≥ 1 (centred in
// place), divided by `divisor`, upper triangle only.
void centred_products(OwnedMatrix& x, double divisor, Matrix& out);
// The products of centred_products over columns centred already.
void products_of_centred(const OwnedMatrix& x, double divisor, Matrix& out);
// The upper triangle of the NaN-skipping covariance (R ≥ 2, C ≥ 1); the
// columns are left shifted by their first finite value, with NaN in place of
// every value that is not finite.
void skipna_covariance(OwnedMatrix& x, Matrix& out);
// The covariances of skipna_covariance over columns shifted already.
void pair_covariances(const OwnedMatrix& x, Matrix& out);

}  // namespace detail

}  // namespace tarnel::matrix

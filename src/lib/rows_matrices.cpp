// Covariance, correlation, Gram and distance matrices, and the Gaussian kernel density estimate.
#include "kernels/matrix/corr.hpp"
#include "kernels/matrix/cov.hpp"
#include "lib/kde.hpp"
#include "lib/table.hpp"

namespace tarnel::rows {

using frame::row;
namespace m = matrix;

std::span<const FunctionRow> matrices() {
    static const FunctionRow table[] = {
        row<"cov_matrix_np(x)", m::cov_matrix>(
            66, "Sample covariance matrix (ddof=1) of the columns of a 2-D array; NaN propagates."),
        row<"cov_matrix_bias_np(x)", m::cov_matrix_bias>(
            67, "Covariance matrix with divisor n (ddof=0) of the columns of a 2-D array."),
        row<"cov_matrix_centered_np(x_centered)", m::cov_matrix_centered>(
            68, "X^T X / (n - 1) of data whose columns are already centred."),
        row<"cov_matrix_skipna_np(x)", m::cov_matrix_skipna>(
            69, "Sample covariance matrix over the rows where both values of a pair are finite."),
        row<"xtx_matrix_np(x)", m::xtx_matrix>(70, "The Gram matrix X^T X of the columns."),
        row<"xxt_matrix_np(x)", m::xxt_matrix>(71, "The Gram matrix X X^T of the rows."),
        row<"pairwise_euclidean_cols_np(x)", m::pairwise_euclidean_cols>(
            72, "Euclidean distances between the columns of a 2-D array."),
        row<"pairwise_cosine_cols_np(x)", m::pairwise_cosine_cols>(
            73, "Cosine distances (1 - cosine similarity) between the columns of a 2-D array."),
        row<"corr_matrix_np(a)", m::corr_matrix>(74, "Pearson correlation matrix of the columns of a 2-D array."),
        row<"corr_matrix_skipna_np(a)", m::corr_matrix_skipna>(
            75, "Pearson correlation matrix over the rows where both values of a pair are finite."),
        row<"corr_distance_np(a)", m::corr_distance>(76, "Correlation distance matrix 1 - corr of the columns."),
        row<"diag_np(a)", m::diag>(77, "The diagonal of a square 2-D array."),
        row<"trace_np(a)", m::trace>(78, "The sum of the diagonal of a square 2-D array."),
        row<"is_symmetric_np(a, tol)", m::is_symmetric>(
            79, "Whether a 2-D array is square and symmetric within an absolute tolerance."),
        row<"kde_gaussian_np(x, points=200, bandwidth=None)", kde::gaussian>(
            93,
            "Gaussian kernel density estimate evaluated on a regular grid.\n"
            "\n"
            "The bandwidth defaults to Scott's rule, h = n^(-1/5) * std(x, ddof=1), and the grid\n"
            "spans [min - 3h, max + 3h] with `points` samples.\n"
            "\n"
            "Python signature: kde_gaussian(x, points=200, bandwidth=None) -> (grid, density)"),
    };
    return table;
}

}  // namespace tarnel::rows

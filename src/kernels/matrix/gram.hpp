// Sums over the rows of a data matrix for every pair of its columns: the
// engine under the covariance, Gram, distance and correlation matrices.
//
// Entry (i, j) is one accumulator that starts at +0.0 and adds its term for
// row 0, row 1, ... in order, so every entry has the bits of the plain
// sequential loop.  How entries are grouped is free: an output row i and a
// run of columns j are computed together, the j in vector lanes (each lane
// its own sum) and several i sharing each load of a data row; the rows are
// walked in chunks that stay in cache, each entry carried over from one chunk
// to the next.  Chunks follow each other on the calling thread; within a
// chunk the output rows are spread over the pool, each item writing only its
// own output rows.  Nothing is contracted into fused multiply-adds, so all
// vector widths give the same bits.
#pragma once

#include <cstddef>
#include <vector>

#include "core/outcome.hpp"

namespace tarnel::matrix {

// The term that entry (i, j) adds for row r.
enum class Term {
    product,             // a[r, i] · a[r, j]
    squared_difference,  // (a[r, i] − a[r, j])²
};

// out (cols × cols, row-major, zero on entry): for j ≥ i,
// out[i, j] = Σ_r term(a[r, i], a[r, j]); entries below the diagonal are
// left with partial values.  `a` is rows × cols, row-major.
void upper_sums(const double* a, std::size_t rows, std::size_t cols, Term term, double* out);

// The sums of the NaN-skipping covariance.  `a` holds the shifted data with
// NaN wherever the original value was not finite (a shifted finite value is
// never NaN).  For j ≥ i, over the rows where neither a[r, i] nor a[r, j] is
// NaN: count (as a double), Σ a[r, i], Σ a[r, j] and Σ a[r, i]·a[r, j].  Each
// of the four cols × cols arrays must be zero on entry.
struct PairSums {
    std::vector<double> count;
    std::vector<double> sum_i;
    std::vector<double> sum_j;
    std::vector<double> product;
};
void upper_pair_sums(const double* a, std::size_t rows, std::size_t cols, PairSums& out);

// Copies the upper triangle of an n × n row-major matrix onto the lower one.
void mirror_upper(double* m, std::size_t n);

// The row-major transpose of a rows × cols row-major matrix.
std::vector<double> transpose(const double* a, std::size_t rows, std::size_t cols);

}  // namespace tarnel::matrix

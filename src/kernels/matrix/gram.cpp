#include "kernels/matrix/gram.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/pool.hpp"
#include "core/simd.hpp"

namespace tarnel::matrix {

namespace {

// The helpers taking and returning vectors are always inlined, so the note
// that a 512-bit vector is passed differently without AVX-512 concerns no call.
#pragma GCC diagnostic ignored "-Wpsabi"

// Eight doubles.  Each clone below lowers it to what its target has (one
// 512-bit register, two 256-bit or four 128-bit ones); the lanes never mix.
using V = double __attribute__((vector_size(64)));
using M = std::int64_t __attribute__((vector_size(64)));
constexpr std::size_t lanes = 8;

[[gnu::always_inline]] inline V load(const double* p) noexcept {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
[[gnu::always_inline]] inline void store(double* p, V v) noexcept { std::memcpy(p, &v, sizeof v); }
// Integer 0 + b folds away, leaving a plain broadcast of the bits of x (the
// floating-point 0.0 + x would not fold: it turns −0.0 into +0.0).
[[gnu::always_inline]] inline V splat(double x) noexcept {
    return reinterpret_cast<V>(M{} + std::bit_cast<std::int64_t>(x));
}
[[gnu::always_inline]] inline V keep(V v, M mask) noexcept {
    return reinterpret_cast<V>(reinterpret_cast<M>(v) & mask);
}

template <Term T>
[[gnu::always_inline]] inline V term(V x, V y) noexcept {
    if constexpr (T == Term::product) {
        return x * y;
    } else {
        const V d = y - x;  // the square of (x − y), bit for bit
        return d * d;
    }
}
template <Term T>
[[gnu::always_inline]] inline double term(double x, double y) noexcept {
    if constexpr (T == Term::product) {
        return x * y;
    } else {
        const double d = y - x;
        return d * d;
    }
}

// What a tile needs: the data, the rows of the current chunk, the output.
struct Job {
    const double* a;
    std::size_t cols;
    std::size_t r0, r1;
    double* out;
};

// Stores lanes skip .. 7 of v at p[skip] ...
[[gnu::always_inline]] inline void store_from(double* p, V v, int skip) noexcept {
    if (skip == 0) {
        store(p, v);
        return;
    }
    for (int l = skip; l < static_cast<int>(lanes); ++l) p[l] = v[l];
}

// Output rows i[0..MI) (i[p] repeats the last real row past `mi`, computed
// and dropped) against columns j0 .. j0 + 8·NV.  The first `skip` columns
// are computed but not stored: the last run of a row ends at the last column
// and overlaps the run before it, whose entries it must not overwrite.
template <Term T, int MI, int NV>
[[gnu::always_inline]] inline void vector_tile(const Job& job, const std::size_t (&i)[MI], int mi, std::size_t j0,
                                               int skip = 0) {
    const std::size_t n = job.cols;
    V acc[MI][NV];
    for (int p = 0; p < MI; ++p)
        for (int q = 0; q < NV; ++q) acc[p][q] = load(job.out + i[p] * n + j0 + lanes * q);
    for (std::size_t r = job.r0; r < job.r1; ++r) {
        const double* row = job.a + r * n;
        V y[NV];
        for (int q = 0; q < NV; ++q) y[q] = load(row + j0 + lanes * q);
        for (int p = 0; p < MI; ++p) {
            const V x = splat(row[i[p]]);
            for (int q = 0; q < NV; ++q) acc[p][q] += term<T>(x, y[q]);
        }
    }
    for (int p = 0; p < mi; ++p)
        for (int q = 0; q < NV; ++q) store_from(job.out + i[p] * n + j0 + lanes * q, acc[p][q], q == 0 ? skip : 0);
}

// The same for the last W < 8 columns of a matrix narrower than 8.
template <Term T, int MI, int W>
[[gnu::always_inline]] inline void scalar_tile(const Job& job, const std::size_t (&i)[MI], int mi, std::size_t j0) {
    const std::size_t n = job.cols;
    double acc[MI][W];
    for (int p = 0; p < MI; ++p)
        for (int q = 0; q < W; ++q) acc[p][q] = job.out[i[p] * n + j0 + q];
    for (std::size_t r = job.r0; r < job.r1; ++r) {
        const double* row = job.a + r * n;
        for (int p = 0; p < MI; ++p) {
            const double x = row[i[p]];
            for (int q = 0; q < W; ++q) acc[p][q] += term<T>(x, row[j0 + q]);
        }
    }
    for (int p = 0; p < mi; ++p)
        for (int q = 0; q < W; ++q) job.out[i[p] * n + j0 + q] = acc[p][q];
}

// Output rows first .. first + MI (fewer at the end), every column j ≥ first.
// The column runs start at a multiple of 8 so that only the last run of the
// matrix is narrower than a vector; the few entries left of the diagonal
// that this adds are computed and never used.
template <Term T, int MI, int NV>
[[gnu::always_inline]] inline void block_row(const Job& job, std::size_t first) {
    const std::size_t n = job.cols;
    const int mi = static_cast<int>(std::min<std::size_t>(MI, n - first));
    std::size_t i[MI];
    for (int p = 0; p < MI; ++p) i[p] = first + static_cast<std::size_t>(std::min(p, mi - 1));
    std::size_t j = first - first % lanes;
    for (; n - j >= lanes * NV; j += lanes * NV) vector_tile<T, MI, NV>(job, i, mi, j);
    if constexpr (NV > 2) {
        if (n - j >= 2 * lanes) {
            vector_tile<T, MI, 2>(job, i, mi, j);
            j += 2 * lanes;
        }
    }
    if constexpr (NV > 1) {
        if (n - j >= lanes) {
            vector_tile<T, MI, 1>(job, i, mi, j);
            j += lanes;
        }
    }
    if (n > j && n >= lanes) {
        vector_tile<T, MI, 1>(job, i, mi, n - lanes, static_cast<int>(lanes - (n - j)));
        return;
    }
    switch (n - j) {
        case 1: scalar_tile<T, MI, 1>(job, i, mi, j); break;
        case 2: scalar_tile<T, MI, 2>(job, i, mi, j); break;
        case 3: scalar_tile<T, MI, 3>(job, i, mi, j); break;
        case 4: scalar_tile<T, MI, 4>(job, i, mi, j); break;
        case 5: scalar_tile<T, MI, 5>(job, i, mi, j); break;
        case 6: scalar_tile<T, MI, 6>(job, i, mi, j); break;
        case 7: scalar_tile<T, MI, 7>(job, i, mi, j); break;
        default: break;
    }
}

// Tile shapes keep the accumulators in registers: 4 × 24 on 32 × 512-bit
// registers, 3 × 16 on 16 × 256-bit, 2 × 8 on 16 × 128-bit.
constexpr std::size_t rows_per_block = 8;  // the block height used to number the items

template <Term T, std::size_t Rows, std::size_t Vectors>
[[gnu::always_inline]] inline void pair_rows(const Job& job, std::size_t block_begin, std::size_t block_end) {
    for (std::size_t b = block_begin; b < block_end; ++b) {
        const std::size_t first = b * rows_per_block, last = std::min(first + rows_per_block, job.cols);
        for (std::size_t i = first; i < last; i += 2) block_row<T, Rows, Vectors>(job, i);
    }
}
template <Term T>
[[gnu::target("avx512f")]] void blocks_avx512(const Job& job, std::size_t block_begin, std::size_t block_end) {
    for (std::size_t b = block_begin; b < block_end; ++b) block_row<T, 8, 3>(job, b * rows_per_block);
}
template <Term T>
[[gnu::target("avx2")]] void blocks_avx2(const Job& job, std::size_t block_begin, std::size_t block_end) {
    pair_rows<T, 2, 2>(job, block_begin, block_end);
}
template <Term T>
void blocks_baseline(const Job& job, std::size_t block_begin, std::size_t block_end) {
    pair_rows<T, 2, 1>(job, block_begin, block_end);
}
// The tile shape of the path core::simd_level() names; every shape gives the
// same bits.
template <Term T>
void blocks(const Job& job, std::size_t block_begin, std::size_t block_end) {
    switch (core::simd_level()) {
        case core::SimdLevel::avx512: return blocks_avx512<T>(job, block_begin, block_end);
        case core::SimdLevel::avx2: return blocks_avx2<T>(job, block_begin, block_end);
        case core::SimdLevel::baseline: return blocks_baseline<T>(job, block_begin, block_end);
    }
}

// Rows per chunk: about 256 KiB of data, which stays in the second-level
// cache while every output row of the chunk passes over it.
std::size_t chunk_rows(std::size_t cols) {
    constexpr std::size_t chunk_values = std::size_t{1} << 15;
    return std::max<std::size_t>(16, chunk_values / std::max<std::size_t>(cols, 1));
}

// Runs body(block, r0, r1) for every block of output rows and every chunk of
// data rows, the chunks of one block in row order.  Block b (longest row) and
// block nblocks − 1 − b (shortest) form a pair, so all pairs cost about the
// same; a work item takes a run of pairs and walks the chunks, each chunk
// serving all of the item's blocks while it is in cache.  There are a few
// items per thread, so that a slow thread's work can be taken over.
template <class Body>
void over_blocks(std::size_t nblocks, std::size_t rows, std::size_t cols, Body&& body) {
    const std::size_t pairs = (nblocks + 1) / 2;
    const std::size_t items =
        std::min(pairs, 2 * static_cast<std::size_t>(std::max(1, pool::concurrency())));
    const std::size_t step = chunk_rows(cols);
    pool::for_each_index(items, [&](std::size_t item) {
        const std::size_t p0 = item * pairs / items, p1 = (item + 1) * pairs / items;
        for (std::size_t r0 = 0; r0 < rows; r0 += step) {
            const std::size_t r1 = std::min(rows, r0 + step);
            for (std::size_t p = p0; p < p1; ++p) {
                body(p, r0, r1);
                if (nblocks - 1 - p != p) body(nblocks - 1 - p, r0, r1);
            }
        }
    });
}

template <Term T>
void upper_sums_of(const double* a, std::size_t rows, std::size_t cols, double* out) {
    const std::size_t nblocks = (cols + rows_per_block - 1) / rows_per_block;
    over_blocks(nblocks, rows, cols, [&](std::size_t b, std::size_t r0, std::size_t r1) {
        const Job job{a, cols, r0, r1, out};
        blocks<T>(job, b, b + 1);
    });
}

// ---------------------------------------------------------------------------
// NaN-skipping pair sums

struct PairJob {
    const double* a;
    std::size_t cols;
    std::size_t r0, r1;
    PairSums* out;
};

template <int MI, int NV>
[[gnu::always_inline]] inline void pair_vector_tile(const PairJob& job, const std::size_t (&i)[MI], int mi,
                                                    std::size_t j0, int skip = 0) {
    const std::size_t n = job.cols;
    double* const targets[4] = {job.out->count.data(), job.out->sum_i.data(), job.out->sum_j.data(),
                                job.out->product.data()};
    V acc[4][MI][NV];
    for (int s = 0; s < 4; ++s)
        for (int p = 0; p < MI; ++p)
            for (int q = 0; q < NV; ++q) acc[s][p][q] = load(targets[s] + i[p] * n + j0 + lanes * q);
    const V one = splat(1.0);
    for (std::size_t r = job.r0; r < job.r1; ++r) {
        const double* row = job.a + r * n;
        V y[NV];
        M y_used[NV];
        for (int q = 0; q < NV; ++q) {
            y[q] = load(row + j0 + lanes * q);
            y_used[q] = y[q] == y[q];
        }
        for (int p = 0; p < MI; ++p) {
            const double xs = row[i[p]];
            const V x = splat(xs);
            const M x_used = M{} - static_cast<std::int64_t>(xs == xs);  // all ones where x is not NaN
            for (int q = 0; q < NV; ++q) {
                // A skipped row adds +0.0, which leaves every sum unchanged
                // (a sum that starts at +0.0 never becomes −0.0).
                const M used = x_used & y_used[q];
                acc[0][p][q] += keep(one, used);
                acc[1][p][q] += keep(x, used);
                acc[2][p][q] += keep(y[q], used);
                acc[3][p][q] += keep(x * y[q], used);
            }
        }
    }
    for (int s = 0; s < 4; ++s)
        for (int p = 0; p < mi; ++p)
            for (int q = 0; q < NV; ++q)
                store_from(targets[s] + i[p] * n + j0 + lanes * q, acc[s][p][q], q == 0 ? skip : 0);
}

template <int MI>
[[gnu::always_inline]] inline void pair_scalar_tile(const PairJob& job, const std::size_t (&i)[MI], int mi,
                                                    std::size_t j0, std::size_t w) {
    const std::size_t n = job.cols;
    PairSums& o = *job.out;
    for (int p = 0; p < mi; ++p) {
        for (std::size_t q = 0; q < w; ++q) {
            const std::size_t at = i[p] * n + j0 + q;
            double k = o.count[at], si = o.sum_i[at], sj = o.sum_j[at], sp = o.product[at];
            for (std::size_t r = job.r0; r < job.r1; ++r) {
                const double* row = job.a + r * n;
                const double x = row[i[p]], y = row[j0 + q];
                if (x != x || y != y) continue;
                k += 1.0;
                si += x;
                sj += y;
                sp += x * y;
            }
            o.count[at] = k;
            o.sum_i[at] = si;
            o.sum_j[at] = sj;
            o.product[at] = sp;
        }
    }
}

template <int MI, int NV>
[[gnu::always_inline]] inline void pair_block_row(const PairJob& job, std::size_t first) {
    const std::size_t n = job.cols;
    const int mi = static_cast<int>(std::min<std::size_t>(MI, n - first));
    std::size_t i[MI];
    for (int p = 0; p < MI; ++p) i[p] = first + static_cast<std::size_t>(std::min(p, mi - 1));
    std::size_t j = first - first % lanes;
    for (; n - j >= lanes * NV; j += lanes * NV) pair_vector_tile<MI, NV>(job, i, mi, j);
    if constexpr (NV > 1) {
        if (n - j >= lanes) {
            pair_vector_tile<MI, 1>(job, i, mi, j);
            j += lanes;
        }
    }
    if (n > j && n >= lanes) pair_vector_tile<MI, 1>(job, i, mi, n - lanes, static_cast<int>(lanes - (n - j)));
    else if (n > j) pair_scalar_tile<MI>(job, i, mi, j, n - j);
}

template <std::size_t Rows, std::size_t Vectors, std::size_t Step>
[[gnu::always_inline]] inline void pair_block_rows(const PairJob& job, std::size_t block_begin,
                                                   std::size_t block_end) {
    for (std::size_t b = block_begin; b < block_end; ++b) {
        const std::size_t first = b * rows_per_block, last = std::min(first + rows_per_block, job.cols);
        for (std::size_t i = first; i < last; i += Step) pair_block_row<Rows, Vectors>(job, i);
    }
}
[[gnu::target("avx512f")]] void pair_blocks_avx512(const PairJob& job, std::size_t block_begin,
                                                   std::size_t block_end) {
    pair_block_rows<2, 2, 2>(job, block_begin, block_end);
}
[[gnu::target("avx2")]] void pair_blocks_avx2(const PairJob& job, std::size_t block_begin, std::size_t block_end) {
    pair_block_rows<1, 1, 1>(job, block_begin, block_end);
}
void pair_blocks_baseline(const PairJob& job, std::size_t block_begin, std::size_t block_end) {
    pair_block_rows<1, 1, 1>(job, block_begin, block_end);
}
// The path core::simd_level() names; every path gives the same bits.
void pair_blocks(const PairJob& job, std::size_t block_begin, std::size_t block_end) {
    switch (core::simd_level()) {
        case core::SimdLevel::avx512: return pair_blocks_avx512(job, block_begin, block_end);
        case core::SimdLevel::avx2: return pair_blocks_avx2(job, block_begin, block_end);
        case core::SimdLevel::baseline: return pair_blocks_baseline(job, block_begin, block_end);
    }
}

}  // namespace

void upper_sums(const double* a, std::size_t rows, std::size_t cols, Term term, double* out) {
    if (rows == 0 || cols == 0) return;
    if (term == Term::product) upper_sums_of<Term::product>(a, rows, cols, out);
    else upper_sums_of<Term::squared_difference>(a, rows, cols, out);
}

void upper_pair_sums(const double* a, std::size_t rows, std::size_t cols, PairSums& out) {
    if (rows == 0 || cols == 0) return;
    const std::size_t nblocks = (cols + rows_per_block - 1) / rows_per_block;
    over_blocks(nblocks, rows, cols, [&](std::size_t b, std::size_t r0, std::size_t r1) {
        const PairJob job{a, cols, r0, r1, &out};
        pair_blocks(job, b, b + 1);
    });
}

void mirror_upper(double* m, std::size_t n) {
    // In square blocks, so that the column-wise writes stay in cache.
    constexpr std::size_t block = 64;
    const std::size_t nblocks = (n + block - 1) / block;
    pool::for_each_index(nblocks, [&](std::size_t bi) {
        const std::size_t i0 = bi * block, i1 = std::min(n, i0 + block);
        for (std::size_t j0 = i0; j0 < n; j0 += block) {
            const std::size_t j1 = std::min(n, j0 + block);
            for (std::size_t i = i0; i < i1; ++i)
                for (std::size_t j = std::max(j0, i + 1); j < j1; ++j) m[j * n + i] = m[i * n + j];
        }
    });
}

std::vector<double> transpose(const double* a, std::size_t rows, std::size_t cols) {
    std::vector<double> t(rows * cols);
    constexpr std::size_t block = 64;
    const std::size_t nblocks = (rows + block - 1) / block;
    pool::for_each_index(nblocks, [&](std::size_t bi) {
        const std::size_t r0 = bi * block, r1 = std::min(rows, r0 + block);
        for (std::size_t c0 = 0; c0 < cols; c0 += block) {
            const std::size_t c1 = std::min(cols, c0 + block);
            for (std::size_t r = r0; r < r1; ++r)
                for (std::size_t c = c0; c < c1; ++c) t[c * rows + r] = a[r * cols + c];
        }
    });
    return t;
}

}  // namespace tarnel::matrix

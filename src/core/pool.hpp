// The process-wide data-parallel pool.
//
// One task arena, created on first use and kept for the process, with one
// worker slot per processor the process may run on (its affinity mask).  The
// calling thread joins the work and blocks until every item is done; the
// interpreter lock stays with it, and the workers touch only native buffers.
//
// Determinism: an item writes only its own output slot or scratch buffer, and
// any reduction over the items runs afterwards, on the caller, in index
// order.  Results therefore never depend on the number of workers or on how
// the items were scheduled.
//
// An exception thrown by an item (std::bad_alloc included) cancels the rest
// and is rethrown on the calling thread, where the binding layer turns it
// into the fault exception.
#pragma once

#include <cstddef>
#include <utility>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/enumerable_thread_specific.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

namespace tarnel::pool {

inline oneapi::tbb::task_arena& arena() {
    static oneapi::tbb::task_arena shared;  // default concurrency: the processors this process may use
    return shared;
}

// Number of threads that work on one call (the caller included).
inline int concurrency() { return arena().max_concurrency(); }

// Calls body(begin, end) over consecutive chunks of [0, n); chunks run
// concurrently.  `grain` is the smallest chunk worth a task.
template <class Body>
void for_ranges(std::size_t n, std::size_t grain, Body&& body) {
    if (n == 0) return;
    if (grain == 0) grain = 1;
    if (n <= grain) {
        body(std::size_t{0}, n);
        return;
    }
    arena().execute([&] {
        oneapi::tbb::parallel_for(oneapi::tbb::blocked_range<std::size_t>(0, n, grain),
                                  [&](const oneapi::tbb::blocked_range<std::size_t>& r) { body(r.begin(), r.end()); });
    });
}

// Calls body(i) for every i in [0, n).
template <class Body>
void for_each_index(std::size_t n, Body&& body, std::size_t grain = 1) {
    for_ranges(n, grain, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) body(i);
    });
}

// Calls body(i, scratch) for every i in [0, n), where `scratch` is a buffer
// reused by the items that run on one thread (made by make_scratch() the first
// time a thread needs one).  Items must not rely on what an earlier item left
// in it.
template <class MakeScratch, class Body>
void for_each_index_with_scratch(std::size_t n, MakeScratch&& make_scratch, Body&& body, std::size_t grain = 1) {
    using Scratch = decltype(make_scratch());
    oneapi::tbb::enumerable_thread_specific<Scratch> scratch([&] { return make_scratch(); });
    for_ranges(n, grain, [&](std::size_t begin, std::size_t end) {
        Scratch& local = scratch.local();
        for (std::size_t i = begin; i < end; ++i) body(i, local);
    });
}

}  // namespace tarnel::pool

// Large blocks on transparent huge pages.
//
// A result of a million doubles is 8 MB of fresh memory, and the first write
// to each 4 KiB page costs a page fault in which the system clears the page:
// for a fast kernel that is a large share of the call.  A block of 4 MiB or
// more is therefore aligned to 2 MiB and marked for transparent huge pages
// before anything touches it, so it faults in 2 MiB at a time (NumPy asks the
// same for its own large arrays).  Where the system offers no huge pages the
// mark is ignored.  Smaller blocks come from malloc as before.
//
// These replace operator new and delete inside this module only: the
// module's symbol map (tarnel_stats_rs.map) exports nothing but its
// initialisation function, so the module's own calls bind here and no other
// library in the process sees these definitions.  Every block, large or
// small, is released by free().
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t huge_page = std::size_t{2} << 20;
// Below this size rounding up to whole huge pages would waste too much.
constexpr std::size_t huge_threshold = std::size_t{4} << 20;

void* allocate(std::size_t size) noexcept {
    if (size >= huge_threshold && size <= SIZE_MAX - huge_page) {
        const std::size_t rounded = (size + huge_page - 1) & ~(huge_page - 1);
        void* p = std::aligned_alloc(huge_page, rounded);
        if (p) madvise(p, rounded, MADV_HUGEPAGE);
        return p;
    }
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

#include "support/AllocationWatch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int> s_iWatches{0};
std::atomic<size_t> s_uiLargest{0};

void* Allocate(size_t uiBytes) {
    if (s_iWatches.load(std::memory_order_relaxed) > 0) {
        size_t uiLargest = s_uiLargest.load(std::memory_order_relaxed);
        while (uiBytes > uiLargest && !s_uiLargest.compare_exchange_weak(uiLargest, uiBytes)) {
        }
    }
    return std::malloc(uiBytes > 0 ? uiBytes : 1);
}

void* AllocateOrAbort(size_t uiBytes) {
    void* p = Allocate(uiBytes);
    if (p == nullptr) {
        std::abort();  // test programs do not run out of memory
    }
    return p;
}

}  // namespace

namespace testsupport {

AllocationWatch::AllocationWatch() {
    s_uiLargest = 0;
    ++s_iWatches;
}

AllocationWatch::~AllocationWatch() { --s_iWatches; }

size_t AllocationWatch::Largest() { return s_uiLargest.load(); }

}  // namespace testsupport

// Every form that allocates through the plain heap is replaced with its
// release, so that blocks never pass between this heap and another.
void* operator new(size_t uiBytes) { return AllocateOrAbort(uiBytes); }
void* operator new[](size_t uiBytes) { return AllocateOrAbort(uiBytes); }
void* operator new(size_t uiBytes, const std::nothrow_t&) noexcept { return Allocate(uiBytes); }
void* operator new[](size_t uiBytes, const std::nothrow_t&) noexcept { return Allocate(uiBytes); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

/*
 * Replaces the global operator new and delete with malloc and free wrappers whose atomic counters
 * the two classes set and read. While any AllocationWatch lives, each request raises the largest
 * size seen. While an AllocationRefusal lives, requests at or above its threshold use up its pass
 * count and are then refused. A null result is empty for the nothrow forms; the throwing forms
 * raise std::bad_alloc if a refusal is in force and abort otherwise.
 */
#include "support/AllocationWatch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int> s_iWatches{0};
std::atomic<size_t> s_uiLargest{0};
// 0: nothing refused.
std::atomic<size_t> s_uiRefuseFrom{0};
std::atomic<int> s_iPass{0};
std::atomic<int> s_iRefused{0};

bool IsRefused(size_t uiBytes) {
    const size_t uiFrom = s_uiRefuseFrom.load(std::memory_order_relaxed);
    // Each block at or above the threshold takes one from the pass count. With iPass 2, fetch_sub
    // returns 2 and then 1, so those blocks pass; the third returns 0 and is refused, as is every
    // later one while the count goes negative.
    if (uiFrom == 0 || uiBytes < uiFrom || s_iPass.fetch_sub(1) > 0) {
        return false;
    }
    ++s_iRefused;
    return true;
}

void* Allocate(size_t uiBytes) {
    if (s_iWatches.load(std::memory_order_relaxed) > 0) {
        size_t uiLargest = s_uiLargest.load(std::memory_order_relaxed);
        // On failure compare_exchange_weak reloads uiLargest, so the loop ends once this thread
        // stored uiBytes or another stored a size at least as large.
        while (uiBytes > uiLargest && !s_uiLargest.compare_exchange_weak(uiLargest, uiBytes)) {
        }
    }
    // A zero-byte request still gets a block of one byte, so a null result reads only as a refusal
    // or a failed malloc.
    return IsRefused(uiBytes) ? nullptr : std::malloc(uiBytes > 0 ? uiBytes : 1);
}

void* AllocateOrThrow(size_t uiBytes) {
    void* p = Allocate(uiBytes);
    if (p == nullptr) {
        // Null with no refusal in force means malloc itself failed.
        if (s_uiRefuseFrom.load() == 0) {
            std::abort();  // test programs do not run out of memory
        }
        throw std::bad_alloc();
    }
    return p;
}

}  // namespace

namespace testsupport {

AllocationWatch::AllocationWatch() {
    // A new watch resets the largest for every watch still alive.
    s_uiLargest = 0;
    ++s_iWatches;
}

AllocationWatch::~AllocationWatch() { --s_iWatches; }

size_t AllocationWatch::Largest() { return s_uiLargest.load(); }

AllocationRefusal::AllocationRefusal(size_t uiBytes, int iPass) {
    s_iRefused = 0;
    s_iPass = iPass;
    // A threshold of 0 means nothing is refused, so 0 becomes 1: every block of at least one byte
    // counts.
    s_uiRefuseFrom = uiBytes > 0 ? uiBytes : 1;
}

AllocationRefusal::~AllocationRefusal() { s_uiRefuseFrom = 0; }

int AllocationRefusal::Refused() { return s_iRefused.load(); }

}  // namespace testsupport

// Every form that allocates through the plain heap is replaced with its
// release, so that blocks never pass between this heap and another.
void* operator new(size_t uiBytes) { return AllocateOrThrow(uiBytes); }
void* operator new[](size_t uiBytes) { return AllocateOrThrow(uiBytes); }
void* operator new(size_t uiBytes, const std::nothrow_t&) noexcept { return Allocate(uiBytes); }
void* operator new[](size_t uiBytes, const std::nothrow_t&) noexcept { return Allocate(uiBytes); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

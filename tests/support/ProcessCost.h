// What a piece of work cost the test process, measured without a clock: the
// bytes it read from files (the kernel's count, holes of sparse files
// included) and the heap it holds.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's count of the heap (its header does not come with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace testsupport {

// Bytes the process has read so far ("rchar" of /proc/self/io); false where
// the host does not count them.
inline bool BytesReadSoFar(uint64_t& ruiBytes) {
    std::ifstream in("/proc/self/io");
    std::string sKey;
    uint64_t uiValue = 0;
    while (in >> sKey >> uiValue) {
        if (sKey == "rchar:") {
            ruiBytes = uiValue;
            return true;
        }
    }
    return false;
}

// Marks the running test skipped: a bound on bytes read tests nothing on this host.
inline void SkipUncountedReads() {
    GTEST_SKIP() << "this host does not count the bytes a process reads (/proc/self/io)";
}

// Heap bytes in use.
inline size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Counts from its construction: the bytes read and the heap grown since.
class ProcessCost {
public:
    ProcessCost() : m_bCounted(BytesReadSoFar(m_uiRead)), m_uiHeap(HeapInUse()) {}

    // Bytes read since the start; false where the host does not count them.
    bool BytesRead(uint64_t& ruiBytes) const {
        uint64_t uiNow = 0;
        if (!m_bCounted || !BytesReadSoFar(uiNow)) {
            return false;
        }
        ruiBytes = uiNow - m_uiRead;
        return true;
    }
    // Fewer than uiLimit bytes read since the start. Where the host does not count them, the
    // running test is marked skipped (its other checks still run) and this is true.
    bool BytesReadBelow(uint64_t uiLimit) const {
        uint64_t uiRead = 0;
        if (!BytesRead(uiRead)) {
            SkipUncountedReads();
            return true;
        }
        return uiRead < uiLimit;
    }
    // Heap bytes held now beyond those at the start (0 when fewer).
    size_t HeapGrown() const {
        const size_t uiNow = HeapInUse();
        return uiNow > m_uiHeap ? uiNow - m_uiHeap : 0;
    }

private:
    uint64_t m_uiRead = 0;
    bool m_bCounted;
    size_t m_uiHeap;
};

}  // namespace testsupport

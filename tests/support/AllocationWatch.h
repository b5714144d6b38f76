// The largest block asked of the global operator new while a watch is on: a
// test tells work that allocates in proportion to its input from work that
// does not. Only a program built with AllocationWatch.cpp, which replaces the
// global operator new and delete, watches.
#pragma once

#include <cstddef>

namespace testsupport {

class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    // Bytes of the largest block asked for since the watch began.
    static size_t Largest();
};

}  // namespace testsupport

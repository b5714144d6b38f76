// The largest block asked of the global operator new while a watch is on: a
// test tells work that allocates in proportion to its input from work that
// does not. And blocks refused, as by a system out of memory. Only a program
// built with AllocationWatch.cpp, which replaces the global operator new and
// delete, watches and refuses.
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

// While it lives, the global operator new lets uiPass blocks of at least
// uiBytes through and refuses every later one: the nothrow forms give null,
// the others throw std::bad_alloc, as the standard ones do when the system has
// no memory to give.
class AllocationRefusal {
public:
    AllocationRefusal(size_t uiBytes, int iPass);
    ~AllocationRefusal();
    AllocationRefusal(const AllocationRefusal&) = delete;
    AllocationRefusal& operator=(const AllocationRefusal&) = delete;

    // Blocks refused since the refusal began.
    static int Refused();
};

}  // namespace testsupport

// The program's seconds clock (common::GetTime) on seconds of the test's own while a holder
// lives: it stands still until the test moves it on, so what reads it gives the same on any
// host, however fast. Holders may nest: the first starts the clock at 0, and the host's clock
// is back when the last one goes.
#pragma once

#include <cstdint>

#include "Common/MathEx.h"

namespace testsupport {

class TestClock {
public:
    TestClock() {
        if (s_iHolders++ == 0) {
            s_iSeconds = 0;
            common::SetSecondsSource(&Seconds);
        }
    }
    ~TestClock() {
        if (--s_iHolders == 0) {
            common::SetSecondsSource(nullptr);
        }
    }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    // Moves the clock on by iSeconds.
    static void Advance(int64_t iSeconds) { s_iSeconds += iSeconds; }

private:
    static int64_t Seconds() { return s_iSeconds; }

    static inline int s_iHolders = 0;
    static inline int64_t s_iSeconds = 0;
};

}  // namespace testsupport

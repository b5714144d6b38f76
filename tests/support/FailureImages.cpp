/*
 * Appends one gtest listener during static initialization. The listener keeps the write callbacks
 * given for the running test, runs them in order when that test ends failed, and then drops them
 * either way.
 */
#include "support/FailureImages.h"

#include <gtest/gtest.h>

#include <cassert>
#include <utility>
#include <vector>

namespace testsupport {

namespace {

class FailureImages : public ::testing::EmptyTestEventListener {
public:
    void Keep(std::function<void()> write) { m_writes.push_back(std::move(write)); }

    void OnTestEnd(const ::testing::TestInfo& rInfo) override {
        if (rInfo.result()->Failed()) {
            for (const std::function<void()>& write : m_writes) {
                write();
            }
        }
        // Cleared after every test, passed or failed, so callbacks never carry over into the next
        // test.
        m_writes.clear();
    }

private:
    std::vector<std::function<void()>> m_writes;
};

// Owned by the listener list of the test program.
FailureImages* g_pImages = nullptr;

struct Registration {
    Registration() {
        g_pImages = new FailureImages;
        ::testing::UnitTest::GetInstance()->listeners().Append(g_pImages);
    }
} registration;

}  // namespace

void WriteIfTestFails(std::function<void()> write) {
    // Asserts that the static registration has already run.
    assert(g_pImages != nullptr);
    g_pImages->Keep(std::move(write));
}

}  // namespace testsupport

// Images a test keeps for looking at when it fails: written at the end of the running test
// if it failed, forgotten otherwise.
#pragma once

#include <functional>

namespace testsupport {

// Runs write at the end of the running test if the test failed.
void WriteIfTestFails(std::function<void()> write);

}  // namespace testsupport

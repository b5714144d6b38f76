// The fixture of the front-end tests: the device model on the ground, at rest, every page on,
// menu mode off, before and after each test.
#pragma once

#include <gtest/gtest.h>

#include "gui/support/FrontEndHarness.h"

namespace frontendtest {

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device().ResetFlight();
        Device().SetPages(true, true, true, true);
        Device().SetMenuMode(false);
    }
    void TearDown() override {
        Device().ResetFlight();
        Device().SetMenuMode(false);
    }
};

}  // namespace frontendtest

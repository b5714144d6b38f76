// The fixture of the front-end tests: fresh application objects with every page on.
#pragma once

#include <gtest/gtest.h>

#include "gui/support/FrontEndHarness.h"

namespace frontendtest {

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override { Device().SetPages(true, true, true, true); }
};

}  // namespace frontendtest

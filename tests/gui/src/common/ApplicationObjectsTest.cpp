/*
 * Checks that the application-object registry hands out one instance whose model, dialog and FLARM
 * warning stay the same on each call, with the model being the test hub, and that a process which
 * used it exits with code 0.
 */
#include "gui/src/common/ApplicationObjects.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "Common/Gui/widget/support/WidgetTestSupport.h"

namespace {

TEST(ApplicationObjectsTest, OneInstanceWithFixedObjects) {
    widgettest::Hub();
    core::ApplicationObjects& a = core::ApplicationObjects::GetInstance();
    core::ApplicationObjects& b = core::ApplicationObjects::GetInstance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(&widgettest::Hub(), a.GetModel());
    EXPECT_EQ(a.GetModel(), b.GetModel());
    EXPECT_EQ(a.GetDialog(), b.GetDialog());
    EXPECT_EQ(a.GetFlarmWarning(), b.GetFlarmWarning());
}

// A process that used the registry ends normally: its static teardown makes no fault.
TEST(ApplicationObjectsDeathTest, ProcessExitsCleanlyAfterUse) {
    // The block runs in a child process; the test passes only if that process exits with code 0,
    // whatever it writes to stderr.
    EXPECT_EXIT(
        {
            widgettest::Hub();
            core::ApplicationObjects::GetInstance().GetModel()->SetVario(1.0f);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

#include "gui/src/common/FrontendHeap.h"

#include <gtest/gtest.h>

#include "Common/Gui/dialog/AbstractDialog.h"
#include "gui/src/common/ApplicationObjects.h"
#include "gui/src/widget/WidgetFlarmWarning.h"
#include "gui/support/FrontEndHarness.h"
#include "support/Keys.h"

namespace {

using frontendtest::FrontEndHarness;

TEST(FrontendHeapTest, ScreenStorageFitsEveryScreenType) {
    FrontEndHarness h;
    FrontendHeap& rHeap = h.Heap();
    EXPECT_EQ(1, rHeap.views.capacity());
    EXPECT_EQ(1, rHeap.presenters.capacity());
    EXPECT_EQ(1, rHeap.transitions.capacity());
    const size_t auiSizes[] = {sizeof(MiniPageInitView),     sizeof(MiniPageMainView),
                               sizeof(MiniPageThermalAssistantView), sizeof(MiniPageFlarmView),
                               sizeof(MiniPageTpNavigationView), sizeof(MiniPageGPSInfoView),
                               sizeof(MiniPageLogbookView),  sizeof(MiniPageStatisticsView),
                               sizeof(MiniPageSetupView)};
    for (size_t uiSize : auiSizes) {
        EXPECT_LE(uiSize, rHeap.views.element_size());
    }
    EXPECT_LE(sizeof(MiniPagePresenter), rHeap.presenters.element_size());
}

TEST(FrontendHeapTest, BuildingTheHeapSchedulesTheStartUpScreenAfterTheObjects) {
    FrontEndHarness h;
    // The application objects exist before the first frame; the screen does not.
    core::ApplicationObjects& rObjects = core::ApplicationObjects::GetInstance();
    EXPECT_NE(nullptr, rObjects.GetModel());
    EXPECT_NE(nullptr, rObjects.GetDialog());
    EXPECT_NE(nullptr, rObjects.GetFlarmWarning());
    EXPECT_FALSE(rObjects.GetFlarmWarning()->isVisible());
    EXPECT_FALSE(h.HasView());
    EXPECT_NE(nullptr, h.App().pendingScreenTransitionCallback);
    EXPECT_EQ(&h.App(), touchgfx::Application::getInstance());

    // The first frame builds the screen before its key and tick: the key reaches the screen.
    h.Queue('1');
    h.Step(1);
    EXPECT_TRUE(h.Shows<MiniPageInitView>());
    EXPECT_EQ(3, frontendtest::Device().GetFlarmWarning().m_iAlarmLevel);
    EXPECT_TRUE(h.View().IsFlarmWarningVisable());
    frontendtest::Device().ResetFlight();
    ASSERT_TRUE(h.RunUntilMain());
    h.Step(1);
    EXPECT_FALSE(h.View().IsFlarmWarningVisable());
}

TEST(FrontendHeapTest, EndOfRunReleasesTheScreenAndTheSharedObjects) {
    {
        FrontEndHarness h;
        dialog::AbstractDialog& rDialog = frontendtest::SharedDialog();
        widget::WidgetFlarmWarning& rWarning = frontendtest::SharedFlarmWarning();
        ASSERT_TRUE(h.RunUntilMain());
        h.Press('1');
        ASSERT_TRUE(h.View().IsFlarmWarningVisable());
        ASSERT_NE(nullptr, rDialog.getParent());

        // The loop ends (here after a few frames): the live screen is torn down.
        h.Hal().setFrameLimit(3);
        h.Hal().taskEntry();
        EXPECT_FALSE(h.HasView());
        EXPECT_EQ(nullptr, rWarning.getParent());
        EXPECT_EQ(nullptr, rDialog.getParent());
        EXPECT_EQ(nullptr, h.App().getCurrentScreen());
    }
    // A heap destroyed with a live screen releases it too (the objects of the run stay until
    // the next one).
    const dialog::AbstractDialog* pDialog = nullptr;
    const widget::WidgetFlarmWarning* pWarning = nullptr;
    {
        FrontEndHarness h;
        pDialog = &frontendtest::SharedDialog();
        pWarning = &frontendtest::SharedFlarmWarning();
        ASSERT_TRUE(h.RunUntilMain());
        ASSERT_NE(nullptr, pWarning->getParent());
    }
    EXPECT_EQ(nullptr, pWarning->getParent());
    EXPECT_EQ(nullptr, pDialog->getParent());
}

// Every run of the front end starts on objects of its own: what one run left in the device
// model, the dialog frame or the FLARM warning does not reach the next.
TEST(FrontendHeapTest, EveryRunStartsOnFreshObjects) {
    {
        FrontEndHarness h;
        ASSERT_TRUE(h.RunUntilMain());
        h.Press('1');
        h.Press(testsupport::KEY_LONG_OK);
        ASSERT_TRUE(frontendtest::SharedDialog().isVisible());
        ASSERT_EQ(3, frontendtest::Device().GetFlarmWarning().m_iAlarmLevel);
        ASSERT_TRUE(frontendtest::Device().IsMenuMode());
    }
    // A test prepares the objects of the next run before it starts.
    frontendtest::Device().SetPages(true, true, true, true);
    const frontendtest::TestDeviceModel* pPrepared = &frontendtest::Device();
    FrontEndHarness h;
    EXPECT_EQ(pPrepared, &frontendtest::Device());
    EXPECT_EQ(0, frontendtest::Device().GetFlarmWarning().m_iAlarmLevel);
    EXPECT_FALSE(frontendtest::Device().IsMenuMode());
    EXPECT_EQ(0, frontendtest::Device().GetUpdateCount());
    EXPECT_EQ(nullptr, frontendtest::SharedDialog().GetDialog());
    EXPECT_FALSE(frontendtest::SharedFlarmWarning().isVisible());
}

}  // namespace

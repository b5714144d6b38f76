/*
 * Checks the default behaviour of AbstractMiniPage through a subclass that only counts calls to
 * its two update hooks. Each test first calls the shared device model. The tests cover the default
 * answers to knob and button input, that Update runs hooks only while the page is active and
 * throttles the UI hook, and that menu mode follows the shared dialog's visibility.
 */
#include "gui/src/page/AbstractMiniPage.h"

#include <gtest/gtest.h>

#include "Common/Gui/dialog/AbstractDialog.h"
#include "gui/support/FrontEndHarness.h"

namespace {

// Counts each call of the two update hooks, so a test can see which ones Update ran.
class CountingPage : public page::AbstractMiniPage {
public:
    void UpdateUI() override { ++m_iUI; }
    void UpdateCritical() override { ++m_iCritical; }

    bool HasBackgroundChild() const { return contains(m_background); }

    int m_iUI = 0;
    int m_iCritical = 0;
};

class AbstractMiniPageTest : public ::testing::Test {
protected:
    // Called before every test for its effect on the shared device model; the result is not kept.
    void SetUp() override { frontendtest::Device(); }
};

TEST_F(AbstractMiniPageTest, DefaultAnswersAndHooks) {
    CountingPage page;
    EXPECT_FALSE(page.HandleKnob1(true));  // the application turns the page
    EXPECT_FALSE(page.HandleKnob1(false));
    EXPECT_TRUE(page.HandleKnob2(true));  // swallowed
    EXPECT_TRUE(page.HandleKnob2(false));
    EXPECT_FALSE(page.HandleOk());
    EXPECT_FALSE(page.HandleLongPressOk());
    EXPECT_FALSE(page.HandleCancel());
    EXPECT_TRUE(page.HandleF1());
    EXPECT_TRUE(page.HandleF2());
    EXPECT_TRUE(page.IsFullscreen());
    EXPECT_FALSE(page.IsScArcVisible());
    EXPECT_EQ(0, page.GetPreferredWidth());
    EXPECT_EQ(10u, page.GetRefreshInterval());
    EXPECT_FALSE(page.IsActive());
    // The screen's background shows through a page.
    EXPECT_FALSE(page.HasBackgroundChild());
    EXPECT_EQ(nullptr, page.getFirstChild());
}

TEST_F(AbstractMiniPageTest, OnlyAnActivePageIsUpdated) {
    CountingPage page;
    page.SetSize(320, 340);
    page.Update(0);
    page.Update(5000);
    EXPECT_EQ(0, page.m_iCritical);
    EXPECT_EQ(0, page.m_iUI);

    page.SetActive(true);
    page.Update(0);
    EXPECT_EQ(1, page.m_iCritical);
    EXPECT_EQ(1, page.m_iUI);
    // This comes 5000 ms after the last UI refresh, so both hooks run and both counts become 2. At
    // 5005 only 5 ms have passed, less than the 10 ms interval, so only the critical count rises,
    // to 3.
    page.Update(5000);
    page.Update(5005);  // within the 10 ms interval: critical only
    EXPECT_EQ(3, page.m_iCritical);
    EXPECT_EQ(2, page.m_iUI);

    page.SetActive(false);
    page.Update(0);
    page.Update(9000);
    EXPECT_EQ(3, page.m_iCritical);
    EXPECT_EQ(2, page.m_iUI);
}

TEST_F(AbstractMiniPageTest, MenuModeFollowsTheSharedDialogFrame) {
    dialog::AbstractDialog& rDialog = frontendtest::SharedDialog();
    // The dialog is shared with other tests, so its visibility is saved here and put back at the
    // end.
    const bool bWasVisible = rDialog.isVisible();
    CountingPage page;
    rDialog.setVisible(true);
    EXPECT_TRUE(page.IsMenuMode());
    rDialog.setVisible(false);
    EXPECT_FALSE(page.IsMenuMode());
    rDialog.setVisible(bWasVisible);
}

}  // namespace

/*
 * Tests the setup page by calling its key handlers directly, without the full front end. The
 * fixture adds the shared dialog frame to a fresh page, hidden and with its handlers cleared, and
 * puts the page on a quicktest display. Teardown hides the frame, clears its handlers and its
 * dialog, and detaches the page before freeing it. The tests check the title card and that OK
 * opens the setup menu at row 2. They also check that the knob drives the menu while it is open,
 * and that each way of leaving counts one save in Settings().m_iSaves.
 */
#include "gui/src/page/MiniPageSetup.h"

#include <memory>

#include <gtest/gtest.h>

#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "gui/src/dialog/support/QuickDialogTestSupport.h"

namespace {

using page::MiniPageSetup;
using quicktest::Hub;
using quicktest::Settings;
using quicktest::SharedDialog;

// Test-only subclass that reads the title text's visibility and the logo image, which the
// title-card assertions inspect.
class SetupPage : public MiniPageSetup {
public:
    bool TitleShown() const { return m_txtTitle.isVisible(); }
    const touchgfx::Image& Logo() const { return m_imgLogo; }
};

class MiniPageSetupTest : public ::testing::Test {
protected:
    // Placed as the screen host places a page: the frame inside it, handlers cleared.
    void SetUp() override {
        quicktest::Reset();
        m_pPage.reset(new SetupPage());
        dialog::AbstractDialog& rFrame = SharedDialog();
        // The frame is shared between tests, so handlers set by an earlier page are cleared before
        // this page adopts it.
        rFrame.SetExitHandler(nullptr);
        rFrame.SetSelectHandler(nullptr);
        m_pPage->add(rFrame);
        rFrame.setVisible(false);
        m_pPage->SetSize(320, 340);
        m_pPage->setXY(0, 0);
        m_pPage->SetActive(true);
        m_display.Add(*m_pPage);
    }
    // Taken down as the screen host takes a page down.
    void TearDown() override {
        dialog::AbstractDialog& rFrame = SharedDialog();
        rFrame.setVisible(false);
        rFrame.SetExitHandler(nullptr);
        rFrame.SetSelectHandler(nullptr);
        // Clearing the dialog keeps the shared frame from pointing at a menu of the page freed two
        // lines below.
        rFrame.ClearDialog();
        m_display.Remove(*m_pPage);
        // Detaches the shared frame from the page before the page is destroyed, so the frame
        // outlives it unparented.
        m_pPage->removeAll();
        m_pPage.reset();
    }

    quicktest::Display m_display;
    std::unique_ptr<SetupPage> m_pPage;
};

TEST_F(MiniPageSetupTest, TitleCardOpensTheSetupMenu) {
    dialog::AbstractDialog& rFrame = SharedDialog();
    EXPECT_EQ(&m_pPage->GetSetupMenu(), rFrame.GetDialog());
    EXPECT_FALSE(m_pPage->IsMenuMode());
    EXPECT_TRUE(m_pPage->TitleShown());
    EXPECT_EQ(-45, m_pPage->Logo().getX());
    EXPECT_EQ(150, m_pPage->Logo().getAlpha());
    EXPECT_EQ(150, m_pPage->GetZoneX());
    EXPECT_EQ(160, m_pPage->GetZoneY());
    m_pPage->Update(1000);
    m_display.Redraw();
    m_display.Save("setup-title-alone");
    EXPECT_GT(m_display.Count(63, 128, 200, 60, quicktest::IsGreen), 100);

    // On the title card the knob changes the page, the second knob is swallowed.
    EXPECT_FALSE(m_pPage->HandleKnob1(true));
    // On the title card the first knob is left unhandled so the host can change page. The second
    // knob and a long OK are consumed without opening the menu.
    EXPECT_TRUE(m_pPage->HandleKnob2(true));
    EXPECT_TRUE(m_pPage->HandleLongPressOk());
    EXPECT_FALSE(m_pPage->IsMenuMode());

    EXPECT_TRUE(m_pPage->HandleOk());
    EXPECT_TRUE(m_pPage->IsMenuMode());
    EXPECT_TRUE(Hub().IsMenuMode());
    EXPECT_FALSE(m_pPage->TitleShown());
    // The menu opens on row 2, the pilot row; the knob steps from there (2 to 3 and back in the
    // next test).
    EXPECT_EQ(2, m_pPage->GetSetupMenu().GetCurrentIndex());
    m_display.Redraw();
    m_display.Save("setup-menu-alone");
    // The green centre row ("Pilot") on the highlight band.
    EXPECT_GT(m_display.Count(60, 125, 200, 70, quicktest::IsGreen), 50);
    // Opening the menu by itself writes nothing.
    EXPECT_EQ(0, Settings().m_iSaves);
}

TEST_F(MiniPageSetupTest, KeysGoToTheMenuWhileItIsOpen) {
    dialog::AbstractDialog& rFrame = SharedDialog();
    m_pPage->HandleOk();
    EXPECT_TRUE(m_pPage->HandleKnob1(true));
    EXPECT_EQ(3, m_pPage->GetSetupMenu().GetCurrentIndex());
    EXPECT_TRUE(m_pPage->HandleKnob1(false));
    EXPECT_EQ(2, m_pPage->GetSetupMenu().GetCurrentIndex());
    // OK on the pilot row opens its menu; Cancel returns to the setup menu.
    EXPECT_TRUE(m_pPage->HandleOk());
    EXPECT_NE(&m_pPage->GetSetupMenu(), rFrame.GetDialog());
    EXPECT_TRUE(m_pPage->HandleCancel());
    EXPECT_EQ(&m_pPage->GetSetupMenu(), rFrame.GetDialog());
    EXPECT_TRUE(m_pPage->IsMenuMode());
    EXPECT_EQ(0, Settings().m_iSaves);
}

TEST_F(MiniPageSetupTest, LeavingTheMenuSavesOnce) {
    struct Case {
        const char* pcName;
        int iSubLevels;  // menus opened below the setup menu before leaving
        bool bLongPress;
    };
    const Case aCases[] = {
        {"exit row", 0, false},
        {"long OK at the top", 0, true},
        {"long OK in a sub-menu", 1, true},
    };
    dialog::AbstractDialog& rFrame = SharedDialog();
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pcName);
        // The counter is reset per case, so the save made by the long OK that closes the previous
        // case is not counted.
        Settings().m_iSaves = 0;
        m_pPage->HandleOk();
        ASSERT_TRUE(m_pPage->IsMenuMode());
        for (int i = 0; i < c.iSubLevels; ++i) {
            m_pPage->HandleOk();
        }
        if (c.bLongPress) {
            EXPECT_TRUE(m_pPage->HandleLongPressOk());
        } else {
            // Twenty presses are taken to exceed the rows below index 2; the assertion after the
            // loop fails if the exit row was not reached.
            for (int i = 0; i < 20; ++i) {
                m_pPage->HandleKnob1(true);  // down to the exit row, where it stops
            }
            ASSERT_TRUE(m_pPage->GetSetupMenu().GetCurrentItem()->IsExit());
            m_pPage->HandleOk();
        }
        EXPECT_FALSE(m_pPage->IsMenuMode());
        EXPECT_FALSE(Hub().IsMenuMode());
        EXPECT_TRUE(m_pPage->TitleShown());
        EXPECT_EQ(1, Settings().m_iSaves);
        // The next OK opens the setup menu afresh.
        m_pPage->HandleOk();
        EXPECT_EQ(&m_pPage->GetSetupMenu(), rFrame.GetDialog());
        EXPECT_EQ(2, m_pPage->GetSetupMenu().GetCurrentIndex());
        // Closes the freshly opened menu so the next case starts again on the title card.
        m_pPage->HandleLongPressOk();
    }
}

TEST_F(MiniPageSetupTest, CancelOnTheTitleCardSaves) {
    // Cancel on the title card saves every time, with nothing changed, and leaves the page out of
    // menu mode.
    EXPECT_TRUE(m_pPage->HandleCancel());
    EXPECT_EQ(1, Settings().m_iSaves);
    EXPECT_FALSE(m_pPage->IsMenuMode());
    EXPECT_TRUE(m_pPage->HandleCancel());
    EXPECT_EQ(2, Settings().m_iSaves);
}

}  // namespace

/*
 * Tests dialog::DialogFlarm through the setup test fixture: which item carries the details
 * submenu, and which row the menu opens on. The fixture routes the frame's select handler into
 * OnSelect, which records the menu and index that OK selected.
 */
#include "gui/src/dialog/DialogFlarm.h"

#include <gtest/gtest.h>

#include <texts/TextKeysAndLanguages.hpp>

#include "gui/src/dialog/support/SetupTestSupport.h"

namespace {

using dialog::DialogFlarm;
using setuptest::Frame;

class DialogFlarmTest : public setuptest::SetupTest {
protected:
    // Binds the select callback to this fixture's OnSelect; tests install it with SetSelectHandler
    // only when they need it.
    DialogFlarmTest() : m_callbackSelect(this, &DialogFlarmTest::OnSelect) {}
    void OnSelect(menu::AbstractMenu* pMenu, int iCur) {
        m_pSelected = pMenu;
        m_iSelected = iCur;
    }
    void TearDown() override {
        // The handler is cleared before the base teardown because the callback points into this
        // fixture, which is destroyed after the test.
        Frame().SetSelectHandler(nullptr);
        SetupTest::TearDown();
    }

    DialogFlarm m_flarm;
    touchgfx::Callback<DialogFlarmTest, menu::AbstractMenu*, int> m_callbackSelect;
    menu::AbstractMenu* m_pSelected = nullptr;
    int m_iSelected = -1;
};

// Seven items in all. GetItem attaches the details menu only while the details row is the one
// asked for.
TEST_F(DialogFlarmTest, OnlyTheDetailsRowCarriesItsMenu) {
    EXPECT_EQ(7, m_flarm.GetCount());
    EXPECT_NE(nullptr, m_flarm.GetItem(DialogFlarm::itDetails)->GetMenu());
    menu::AbstractItem* pZoom = m_flarm.GetItem(DialogFlarm::itZoom);
    EXPECT_EQ(nullptr, pZoom->GetMenu());
    // Asking for another row takes the details menu off its item again.
    menu::AbstractItem* pDetails = m_flarm.GetItem(DialogFlarm::itDetails);
    m_flarm.GetItem(DialogFlarm::itExit);
    EXPECT_EQ(nullptr, pDetails->GetMenu());
}

// OK on the zoom row reports the menu and index through the select handler; leaving from the
// details row still reopens on zoom, not on the remembered row.
TEST_F(DialogFlarmTest, OpensOnZoomAgainAfterLeavingFromDetails) {
    Frame().SetSelectHandler(&m_callbackSelect);
    Open(m_flarm);
    EXPECT_EQ(DialogFlarm::itZoom, m_flarm.GetCurrentIndex());
    Save("flarm_menu");
    Keys("C");
    EXPECT_EQ(&m_flarm, m_pSelected);
    EXPECT_EQ(DialogFlarm::itZoom, m_iSelected);

    Keys("S");
    EXPECT_EQ(DialogFlarm::itDetails, m_flarm.GetCurrentIndex());
    Keys("X");
    EXPECT_EQ(1, ExitCount());
    Open(m_flarm);
    EXPECT_EQ(DialogFlarm::itZoom, m_flarm.GetCurrentIndex());

    // Row 0 of the opened submenu shows the info title; X returns to m_flarm itself, not to an
    // exit.
    Keys("SC");  // the details menu, and back
    EXPECT_EQ(T_D_FLARM_TITLE_INFO, Frame().GetDialog()->GetItem(0)->GetTextID());
    Keys("X");
    EXPECT_EQ(&m_flarm, Frame().GetDialog());
}

}  // namespace

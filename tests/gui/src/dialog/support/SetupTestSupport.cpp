/*
 * Implements the setup menu fixture and its navigation helpers. Each test gets a fresh working
 * folder, and the real settings store writes factory defaults and one named pilot there, then
 * reads them back, so menus start from stored files. Key letters sent through the dialog host
 * drive the shown menu: GoTo steps the highlight, OpenFromSetup enters a sub-menu, and
 * LeaveToSetupAndExit finds the sub-menu's exit row, returns and then leaves the setup menu.
 * Leaving the top menu saves unforced through OnExit, and StoredSettings reads the written files
 * with a separate store.
 */
#include "gui/src/dialog/support/SetupTestSupport.h"

#include <cctype>
#include <cstdlib>

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Texts.hpp>

#include "Common/Gui/editor/AbstractLineEditor.h"
#include "gui/src/common/ApplicationObjects.h"
#include "gui/src/menu/WidgetItem.h"
#include "support/KitResources.h"

namespace setuptest {

void RegisterResources() {
    testsupport::RegisterKitResources();
    touchgfx::Texts::setLanguage(ENG);
}

// A second store reads the system file and the active user's file from the same working folder. A
// test can then compare what reached the disk with the shared store in memory.
StoredSettings::StoredSettings() : m_pStore(new set::Settings()) {
    EXPECT_TRUE(m_pStore->ReadSystem(true));
    EXPECT_TRUE(m_pStore->ReadUser(m_pStore->GetSystem().GetActiveUserIndex(), false, nullptr, true));
}

SetupTest::SetupTest() : ::testing::Test(), WorkDir(), testsupport::DialogHost(setuptest::Frame()) {
    RegisterResources();
    set::Settings& rStore = Store();
    // Called only for its effect, so that the hub object exists before the store is set up.
    Hub();
    // A fresh store in the new folder: the defaults are written, then one named pilot.
    EXPECT_TRUE(rStore.InitToFactory());
    EXPECT_TRUE(rStore.ReadSystem(true));
    EXPECT_TRUE(rStore.ReadUser(0, false, nullptr, true));
    rStore.GetUser().GetPilot().SetName("JOHN");
    rStore.GetUser().GetPilot().SetSurname("DOE");
    rStore.GetSystem().GetUnits() = settings::Units();
    // Saving and reading back puts the pilot name and the units into the files, so memory matches
    // what a fresh read gives.
    WriteAndReload();
    Hub().m_bSecondary = false;
    Hub().SetDemoMode(false);
    Hub().SetDemoFlarmWarning(false);
    Hub().SetAudioTestMode(model::atmIdle);
}

void SetupTest::TearDown() {
    Frame().ClearDialog();
    m_keyboard.setVisible(false);
}

SetupTest::~SetupTest() {
    // Texts are global, so English is restored after any test that switched the language.
    touchgfx::Texts::setLanguage(ENG);
}

void SetupTest::WriteAndReload() {
    set::Settings& rStore = Store();
    rStore.GetUser().GetPilot();
    EXPECT_TRUE(rStore.SaveSettings(true, false));
    EXPECT_TRUE(rStore.ReadSystem(true));
    // Reloads the active user rather than user 0, so a test that changed the active profile keeps
    // it after the reload.
    EXPECT_TRUE(rStore.ReadUser(rStore.GetSystem().GetActiveUserIndex(), false, nullptr, true));
}

void SetupTest::Open(menu::AbstractMenu& rMenu) {
    Frame().SetDialog(&rMenu);
    Redraw();
}

void SetupTest::GoTo(int iRow) {
    menu::AbstractMenu* pMenu = Frame().GetDialog();
    ASSERT_NE(nullptr, pMenu);
    // Sends S while the highlight is above iRow and W otherwise, one row per key. The 60-press cap
    // ends the loop if the highlight never lands on iRow, and the assertion after it then fails.
    for (int i = 0; i < 60 && pMenu->GetCurrentIndex() != iRow; ++i) {
        Keys(pMenu->GetCurrentIndex() < iRow ? "S" : "W");
    }
    ASSERT_EQ(iRow, pMenu->GetCurrentIndex());
}

void SetupTest::OpenFromSetup(menu::AbstractMenu& rSetup, int iRow) {
    Open(rSetup);
    GoTo(iRow);
    // C confirms the highlighted row. The frame must then show a menu other than the setup menu,
    // which is the sub-menu that was opened.
    Keys("C");
    ASSERT_NE(&rSetup, Frame().GetDialog());
}

void SetupTest::LeaveToSetupAndExit(menu::AbstractMenu& rSetup) {
    menu::AbstractMenu* pMenu = Frame().GetDialog();
    ASSERT_NE(nullptr, pMenu);
    int iExit = -1;
    // The search starts at row 2, so rows 0 and 1 are never taken as the exit. The first item
    // reporting IsExit is used.
    for (int16_t i = 2; i < pMenu->GetCount() && iExit < 0; ++i) {
        menu::AbstractItem* pItem = pMenu->GetItem(i);
        if (pItem != nullptr && pItem->IsExit()) {
            iExit = i;
        }
    }
    ASSERT_GE(iExit, 2);
    GoTo(iExit);
    Keys("C");
    ASSERT_EQ(&rSetup, Frame().GetDialog());
    const int iExits = m_iExits;
    // The setup menu's own exit is taken as its third row from the end. Confirming it must record
    // exactly one more exit.
    GoTo(rSetup.GetCount() - 3);
    Keys("C");
    ASSERT_EQ(iExits + 1, m_iExits);
}

void SetupTest::OnExit() {
    // The host's exit handling runs first, and then the store saves unforced.
    DialogHost::OnExit();
    Store().SaveSettings(false, false);
}

std::string SetupTest::RowValue(int r) {
    // Narrow turns the row's Unicode text into a std::string, so tests can compare it with string
    // literals.
    return Narrow(Frame().GetRow(r).GetValueAch());
}

std::string SetupTest::RowTitle(int r) {
    return Narrow(Frame().GetRow(r).GetTitleAch());
}

}  // namespace setuptest

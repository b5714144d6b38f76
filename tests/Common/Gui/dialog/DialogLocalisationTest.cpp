/*
 * Opens the localisation menu from the setup menu and drives it with keys. The tests check row
 * titles and values, the language touchgfx shows, the locale in memory, and the settings stored
 * once the menus are left. WriteAndReload puts the chosen settings into storage before the menu
 * opens, and StoredSettings reads back what leaving wrote.
 */
#include "Common/Gui/dialog/DialogLocalisation.h"

#include <gtest/gtest.h>

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Texts.hpp>
#include <touchgfx/TypedText.hpp>

#include "gui/src/dialog/DialogSetup.h"
#include "gui/src/dialog/support/SetupTestSupport.h"

namespace {

using dialog::DialogLocalisation;
using setuptest::Frame;
using setuptest::Narrow;
using setuptest::Store;

// The row of the setup menu that opens this dialog.
const int c_iSetupRow = dialog::DialogSetup::itLocalisation;

class DialogLocalisationTest : public setuptest::SetupTest {
protected:
    settings::Locale& Locale() { return Store().GetSystem().GetLocale(); }
    dialog::DialogSetup m_setup;
};

TEST_F(DialogLocalisationTest, GermanSwitchesEveryTextAtOnceAndEnglishBack) {
    Locale().SetLanguage(settings::Locale::English);
    WriteAndReload();
    OpenFromSetup(m_setup, c_iSetupRow);
    EXPECT_EQ(7, Frame().GetDialog()->GetCount());
    EXPECT_EQ("Language", RowTitle(2));
    EXPECT_EQ("English", RowValue(2));

    Keys("CSC");  // German
    // German is touchgfx language 1 and English is language 0. The switch changes every text at
    // once, including the texts of other menus.
    EXPECT_EQ(1, touchgfx::Texts::getLanguage());
    EXPECT_EQ(settings::Locale::German, Locale().GetLanguage());
    EXPECT_EQ("Sprache", RowTitle(2));
    EXPECT_EQ("German", RowValue(2));
    EXPECT_EQ("Zeitzone", RowTitle(3));
    EXPECT_EQ("Verlassen", Narrow(touchgfx::TypedText(T_D_SETUP_EXIT).getText()));
    Save("localisation_german");

    // The setup menu's own rows are German too.
    Keys("X");
    // Back in the setup menu, its own rows are drawn in German.
    Save("setup_menu_german");
    EXPECT_EQ("Lokalisierung", Narrow(touchgfx::TypedText(T_D_SETUP_LOCALISATION).getText()));
    Keys("C");

    Keys("CWC");  // English
    EXPECT_EQ(0, touchgfx::Texts::getLanguage());
    EXPECT_EQ("Language", RowTitle(2));
    Save("localisation_english");
    Keys("CSC");  // German again, kept
    LeaveToSetupAndExit(m_setup);
    setuptest::StoredSettings stored;
    EXPECT_EQ(settings::Locale::German, stored->GetSystem().GetLocale().GetLanguage());
}

TEST_F(DialogLocalisationTest, TimeZoneInWholeHoursAndKeptWhenUntouched) {
    Store().GetSystem().SetUtcOffset(-5400);
    WriteAndReload();
    OpenFromSetup(m_setup, c_iSetupRow);
    GoTo(DialogLocalisation::itTimeZone);
    // -5400 s is -1.5 h; the row shows whole hours, here "-1".
    EXPECT_EQ("-1", RowValue(2));
    Keys("CC");  // into the row and out again without a step
    LeaveToSetupAndExit(m_setup);
    {
        setuptest::StoredSettings stored;
        // Entering the row and leaving without a step keeps the stored -5400, not -3600.
        EXPECT_EQ(-5400, stored->GetSystem().GetUtcOffset());
    }
    OpenFromSetup(m_setup, c_iSetupRow);
    GoTo(DialogLocalisation::itTimeZone);
    Keys("C3SC");  // -1 -> +2 h
    EXPECT_EQ("+2", RowValue(2));
    // Each step is 3600 s and reaches memory at once: -1 + 3 gives +2 h, which is 7200 s.
    EXPECT_EQ(7200, Store().GetSystem().GetUtcOffset());
    LeaveToSetupAndExit(m_setup);
    setuptest::StoredSettings stored;
    EXPECT_EQ(7200, stored->GetSystem().GetUtcOffset());
}

TEST_F(DialogLocalisationTest, AnUnknownLanguageShowsBlankAndIsKept) {
    Locale().SetLanguage(static_cast<settings::Locale::TranslationLanguage>(77));
    WriteAndReload();
    OpenFromSetup(m_setup, c_iSetupRow);
    // Language 77 has no entry in the list, so the value is blank.
    EXPECT_EQ("", RowValue(2));
    Keys("CX");  // the list, and back without a choice
    GoTo(DialogLocalisation::itTimeZone);
    Keys("CSC");
    LeaveToSetupAndExit(m_setup);
    setuptest::StoredSettings stored;
    // Leaving stores 77 unchanged, and touchgfx stays on language 0.
    EXPECT_EQ(77, stored->GetSystem().GetLocale().GetLanguage());
    EXPECT_EQ(0, touchgfx::Texts::getLanguage());
}

}  // namespace

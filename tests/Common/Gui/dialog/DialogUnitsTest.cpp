/*
 * Drives the units menu opened from setup. "C" is OK, "S" and "W" move down and up, "X" escapes,
 * and a number repeats the key after it. Each category row opens its own list, and the choice
 * appears on the row at once. Memory and the settings file change only when setup is left. After
 * that, the navbox manager reports the new unit. Values outside a list show blank and survive
 * untouched.
 */
#include "Common/Gui/dialog/DialogUnits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Gui/common/NavBoxManager.h"
#include "Common/Gui/widget/WidgetNavBox.h"
#include "gui/src/dialog/DialogSetup.h"
#include "gui/src/dialog/support/SetupTestSupport.h"

namespace {

using dialog::DialogUnits;
using setuptest::Frame;
using setuptest::Narrow;
using setuptest::Store;

class DialogUnitsTest : public setuptest::SetupTest {
protected:
    // The live units settings that the menu writes and the navbox code reads.
    settings::Units& Units() { return Store().GetSystem().GetUnits(); }
    // Asks the navbox manager for the altitude value and unit text, and returns only the unit,
    // narrowed to a std::string.
    std::string AltitudeUnitShown() {
        touchgfx::Unicode::UnicodeChar achValue[8] = {};
        touchgfx::Unicode::UnicodeChar achUnit[5] = {};
        core::NavBoxManager::GetInstance().GetData(data::indAltitude, achValue, achUnit);
        return Narrow(achUnit);
    }
    dialog::DialogSetup m_setup;
};

TEST_F(DialogUnitsTest, EachRowOpensItsCategoryAndTheChoiceIsStoredWhenLeft) {
    OpenFromSetup(m_setup, dialog::DialogSetup::itUnits);
    // Expected list titles, one per category row. The index k - 2 assumes itAltitude is row 2.
    const touchgfx::TypedTextId auiTitle[] = {T_S_UNITS_ALTITUDE, T_S_UNITS_CLIMB_RATE, T_S_UNITS_DISTANCE,
                                              T_S_UNITS_SPEED,    T_S_UNITS_WIND_SPEED, T_S_UNITS_PRESSURE,
                                              T_S_UNITS_TEMPERATURE, T_S_UNITS_MASS};
    // Rows in each list, title included; for example distance and speed have 7 and wind speed has
    // 8.
    const int aiRows[] = {6, 6, 7, 7, 8, 6, 6, 6};
    menu::AbstractMenu& rUnits = *Frame().GetDialog();
    for (int k = DialogUnits::itAltitude; k <= DialogUnits::itMass; ++k) {
        GoTo(k);
        Keys("C");
        // OK on a category row puts a new dialog in the frame, and escaping must return to the
        // very same units menu object.
        ASSERT_NE(&rUnits, Frame().GetDialog());
        EXPECT_EQ(auiTitle[k - 2], Frame().GetDialog()->GetItem(0)->GetTextID()) << k;
        EXPECT_EQ(aiRows[k - 2], Frame().GetDialog()->GetCount()) << k;
        if (k == DialogUnits::itTemperature) {
            Save("units_temperature");
        }
        Keys("X");
        ASSERT_EQ(&rUnits, Frame().GetDialog());
    }

    EXPECT_EQ("m", AltitudeUnitShown());
    GoTo(DialogUnits::itAltitude);
    // The row already shows ft, but memory still holds 0 (m) until the menu is left.
    Keys("CSC");  // ft
    EXPECT_EQ("ft", RowValue(2));
    EXPECT_EQ(0, Units().GetAltitude());
    GoTo(DialogUnits::itWindSpeed);
    Keys("C3SC");  // m/s
    // Leaving commits both choices, so the navbox manager now gives ft for altitude.
    LeaveToSetupAndExit(m_setup);
    EXPECT_EQ("ft", AltitudeUnitShown());

    // What a page shows after the switch: an altitude navbox in feet.
    Frame().ClearDialog();
    Frame().setVisible(false);
    widget::WidgetNavBox navbox;
    navbox.SetGeometry(widget::nbsBig);
    navbox.SetType(data::indAltitude);
    navbox.setXY(65, 110);
    m_screen.add(navbox);
    navbox.Update(0);
    Redraw();
    Save("units_navbox_feet");
    m_screen.remove(navbox);
    Frame().setVisible(true);

    // Reads the file back: altitude 1 is ft, and wind speed 3 is the m/s entry picked above.
    setuptest::StoredSettings stored;
    EXPECT_EQ(1, stored->GetSystem().GetUnits().GetAltitude());
    EXPECT_EQ(3, stored->GetSystem().GetUnits().GetWindSpeed());
}

// One entry chosen on one row, other than the one it shows, is stored for that row's
// category when the menu is left; every other category, area included, keeps its unit.
TEST_F(DialogUnitsTest, TheEntryChosenOnEachRowIsStoredForItsCategoryOnly) {
    using Get = uint8_t (settings::Units::*)() const;
    using Set = void (settings::Units::*)(uint8_t);
    // One entry per category: its name for traces, member pointers to its getter and setter, and
    // the value set before each case.
    const struct {
        const char* pcName;
        Get pfnGet;
        Set pfnSet;
        uint8_t uiBefore;  // not all the first option: a row stored into another category shows
    } aCategories[] = {
        {"altitude", &settings::Units::GetAltitude, &settings::Units::SetAltitude, 1},
        {"climb rate", &settings::Units::GetVario, &settings::Units::SetVario, 0},
        {"distance", &settings::Units::GetDistance, &settings::Units::SetDistance, 2},
        {"speed", &settings::Units::GetSpeed, &settings::Units::SetSpeed, 1},
        {"wind speed", &settings::Units::GetWindSpeed, &settings::Units::SetWindSpeed, 3},
        {"pressure", &settings::Units::GetPressure, &settings::Units::SetPressure, 0},
        {"temperature", &settings::Units::GetTemperature, &settings::Units::SetTemperature, 1},
        {"mass", &settings::Units::GetWeight, &settings::Units::SetWeight, 0},
        {"area", &settings::Units::GetArea, &settings::Units::SetArea, 0},
    };
    // One case per row: keys that pick an entry other than the one shown, the text the row should
    // then show, and the index that should be stored.
    const struct {
        int iRow;
        const char* pcKeys;  // on the row: the list, another entry, OK
        const char* pcShown;
        uint8_t uiChosen;
    } aCases[] = {
        {DialogUnits::itAltitude, "CWC", "m", 0},
        {DialogUnits::itVario, "CSC", "kts", 1},
        {DialogUnits::itDistance, "CWC", "nm", 1},
        {DialogUnits::itSpeed, "CSC", "kts", 2},
        {DialogUnits::itWindSpeed, "C2WC", "mph", 1},
        {DialogUnits::itPressure, "CSC", "inHg", 1},
        {DialogUnits::itTemperature, "CWC", "\xB0" "C", 0},
        {DialogUnits::itMass, "CSC", "lb", 1},
    };
    for (const auto& c : aCases) {
        // The row minus itAltitude indexes aCategories, so the rows must run in table order; for
        // example itDistance gives 2, "distance". Area has no row here, so no case changes it.
        const size_t uiChosen = size_t(c.iRow - DialogUnits::itAltitude);
        SCOPED_TRACE(aCategories[uiChosen].pcName);
        // Every case starts from the same values, written and reloaded, so one case's change
        // cannot leak into the next.
        for (const auto& cat : aCategories) {
            (Units().*cat.pfnSet)(cat.uiBefore);
        }
        WriteAndReload();
        OpenFromSetup(m_setup, dialog::DialogSetup::itUnits);
        GoTo(c.iRow);
        Keys(c.pcKeys);
        EXPECT_EQ(c.pcShown, RowValue(2));
        LeaveToSetupAndExit(m_setup);
        setuptest::StoredSettings stored;
        for (size_t ui = 0; ui < std::size(aCategories); ++ui) {
            const auto& cat = aCategories[ui];
            // For the distance case, distance expects 1 while all eight other categories, area
            // included, expect their uiBefore. This is checked both in memory and in the file.
            const uint8_t uiExpected = ui == uiChosen ? c.uiChosen : cat.uiBefore;
            EXPECT_EQ(uiExpected, (Units().*cat.pfnGet)()) << cat.pcName << " in memory";
            EXPECT_EQ(uiExpected, (stored->GetSystem().GetUnits().*cat.pfnGet)()) << cat.pcName << " stored";
        }
    }
}

TEST_F(DialogUnitsTest, TheDegreeSignIsShownAsOneCharacter) {
    Units().SetTemperature(1);
    OpenFromSetup(m_setup, dialog::DialogSetup::itUnits);
    GoTo(DialogUnits::itTemperature);
    // Compared as UTF-16, so the degree sign must be the single code unit U+00B0 followed by F.
    const std::u16string expected = u"\u00B0F";
    EXPECT_EQ(expected, std::u16string(reinterpret_cast<const char16_t*>(Frame().GetRow(2).GetValueAch())));
}

// The third vario unit has no text: it shows blank and is kept. A distance outside its list
// (in memory; one read from a file is repaired) shows blank too and is left as it is; the
// next load reads the default.
TEST_F(DialogUnitsTest, OptionsOutsideTheirListsShowBlankAndAreKept) {
    // Vario 2 goes through the file and reload, but distance 9 is set only in memory after the
    // reload.
    Units().SetVario(2);
    WriteAndReload();
    Units().SetDistance(9);
    OpenFromSetup(m_setup, dialog::DialogSetup::itUnits);
    GoTo(DialogUnits::itVario);
    EXPECT_EQ("", RowValue(2));
    Save("units_blank");
    // Opening the vario list and escaping chooses nothing, so the blank value stays.
    Keys("CX");
    LeaveToSetupAndExit(m_setup);
    // Memory keeps distance 9, while the file read back holds 0 for distance and still 2 for
    // vario.
    EXPECT_EQ(9, Units().GetDistance());
    setuptest::StoredSettings stored;
    EXPECT_EQ(2, stored->GetSystem().GetUnits().GetVario());
    EXPECT_EQ(0, stored->GetSystem().GetUnits().GetDistance());
}

}  // namespace

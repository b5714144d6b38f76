#include "Common/Gui/dialog/DialogUserPort.h"

#include <gtest/gtest.h>

#include "gui/src/dialog/DialogSetup.h"
#include "gui/src/dialog/support/SetupTestSupport.h"

namespace {

using setuptest::Frame;
using setuptest::Store;

class DialogUserPortTest : public setuptest::SetupTest {
protected:
    settings::Nmea& Nmea() { return Store().GetSystem().GetNmea(); }
    dialog::DialogSetup m_setup;
};

TEST_F(DialogUserPortTest, TheChosenBaudRateIsStoredWhenLeft) {
    Nmea().SetUserBaudrate(9600);
    WriteAndReload();
    OpenFromSetup(m_setup, dialog::DialogSetup::itDataPort);
    EXPECT_EQ(6, Frame().GetDialog()->GetCount());
    EXPECT_EQ("BR9600", RowValue(2));
    Keys("C2SC");  // BR38400
    EXPECT_EQ("BR38400", RowValue(2));
    EXPECT_EQ(9600u, Nmea().GetUserBaudrate());
    Save("data_port");
    LeaveToSetupAndExit(m_setup);
    setuptest::StoredSettings stored;
    EXPECT_EQ(38400u, stored->GetSystem().GetNmea().GetUserBaudrate());
}

// Shown as the first rate and kept until a rate is chosen: leaving the list by Escape
// chooses none, OK on the rate it shows chooses that rate, in force and stored.
TEST_F(DialogUserPortTest, AnUnknownBaudRateShowsTheFirstAndIsKeptUntilOneIsChosen) {
    const struct {
        const char* pcKeys;  // on the rate row
        uint32_t uiStored;
    } aCases[] = {
        {"CSWX", 12345u},  // the list, down and back up, Escape
        {"CSWC", 4800u},   // the list, down and back up, OK on the rate shown
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcKeys);
        Nmea().SetUserBaudrate(12345);
        WriteAndReload();
        OpenFromSetup(m_setup, dialog::DialogSetup::itDataPort);
        EXPECT_EQ("BR4800", RowValue(2));
        Keys(c.pcKeys);
        EXPECT_EQ("BR4800", RowValue(2));
        LeaveToSetupAndExit(m_setup);
        m_iExits = 0;
        EXPECT_EQ(c.uiStored, Nmea().GetUserBaudrate());
        setuptest::StoredSettings stored;
        EXPECT_EQ(c.uiStored, stored->GetSystem().GetNmea().GetUserBaudrate());
    }
}

TEST(BaudRateTable, IndicesAndValues) {
    EXPECT_EQ(5, data::GetBaudrateIndexFromBaudrateValue(115200));
    EXPECT_EQ(0, data::GetBaudrateIndexFromBaudrateValue(1));
    EXPECT_EQ(19200u, data::GetBaudrateValueFromBaudrateIndex(2));
    EXPECT_EQ(4800u, data::GetBaudrateValueFromBaudrateIndex(6));
    EXPECT_EQ(4800u, data::GetBaudrateValueFromBaudrateIndex(-1));
}

TEST(SelectBoxRadio, ListsOnlyTheFirstTwoTypes) {
    dialog::SelectBoxRadio radio;
    EXPECT_EQ(6, radio.GetCount());
    EXPECT_STREQ("None", radio.GetItemText(2));
    EXPECT_STREQ("KRT2", radio.GetItemText(3));
    EXPECT_STREQ("", radio.GetItemText(4));
    EXPECT_EQ(nullptr, radio.GetItem(4));
}

}  // namespace

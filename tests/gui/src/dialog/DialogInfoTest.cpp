/*
 * Opens the info menu from the setup menu and reads the serial number, firmware and hardware
 * version from the centre row, RowValue(2), while GoTo moves between them. The values come from
 * the hub, so changing the hub and reopening shows the new ones.
 */
#include "gui/src/dialog/DialogInfo.h"

#include <gtest/gtest.h>

#include "gui/src/dialog/DialogSetup.h"
#include "gui/src/dialog/support/SetupTestSupport.h"

namespace {

using dialog::DialogInfo;
using setuptest::Frame;
using setuptest::Hub;

class DialogInfoTest : public setuptest::SetupTest {
protected:
    dialog::DialogSetup m_setup;
};

TEST_F(DialogInfoTest, SerialFirmwareAndHardware) {
    Hub().SetHwVersion(1.0f);
    OpenFromSetup(m_setup, dialog::DialogSetup::itInfo);
    EXPECT_EQ(8, Frame().GetDialog()->GetCount());
    EXPECT_EQ("4000123", RowValue(2));
    Save("info");
    GoTo(DialogInfo::itFw);
    EXPECT_EQ("1.0.B6", RowValue(2));
    GoTo(DialogInfo::itHw);
    EXPECT_EQ("1.0", RowValue(2));
    Keys("X");

    Hub().SetHwVersion(2.5f);
    // The largest 32-bit serial prints in full, as all ten digits.
    Hub().m_uiSerial = 4294967295u;
    OpenFromSetup(m_setup, dialog::DialogSetup::itInfo);
    EXPECT_EQ("4294967295", RowValue(2));
    GoTo(DialogInfo::itHw);
    EXPECT_EQ("2.5", RowValue(2));
    // Restores the serial the other tests expect in the shared hub.
    Hub().m_uiSerial = 4000123u;
}

}  // namespace

/*
 * Builds the logbook page over the device's simple logbook array and checks its rows. SetUp zeroes
 * every entry of the array, and Flights(n) gives the first n entries a nonzero takeoff date. Build
 * makes a new menu each time, since the row count is fixed when the menu is made. The rows are a
 * title, an empty row, one row per flight, the exit row and two empty rows.
 */
#include "Common/Gui/dialog/DialogLogbookPage.h"

#include <memory>

#include <gtest/gtest.h>

#include "Common/Gui/dialog/AbstractDialog.h"
#include "gui/src/page/support/PageMainTestSupport.h"
#include "simulator/SimpleLogger.h"

namespace pagemaintest {
namespace {

class DialogLogbookPageTest : public MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        m_pItems = frontendtest::Device().GetSimpleLogbookItem();
        // The array belongs to the device, so the tests change what the page reads.
        ASSERT_NE(nullptr, m_pItems);
        for (size_t i = 0; i < model::SimpleLogger::c_uiItems; ++i) {
            m_pItems[i] = SimpleLogbookItem{0, 0, 0, 0};
        }
    }
    void TearDown() override {
        MainPageTest::TearDown();
        m_pMenu.reset();
    }
    void Flights(int n) {
        for (int i = 0; i < n; ++i) {
            // Each flight's date, 2460000 + i, is nonzero.
            m_pItems[i] = SimpleLogbookItem{0, 2460000 + i, 36000u + 60u * unsigned(i), 3600u};
        }
    }
    dialog::DialogLogbookPage& Build() {
        m_pMenu.reset(new dialog::DialogLogbookPage());
        return *m_pMenu;
    }

    SimpleLogbookItem* m_pItems = nullptr;
    std::unique_ptr<dialog::DialogLogbookPage> m_pMenu;
};

TEST_F(DialogLogbookPageTest, FlightsEndAtTheFirstEntryWithoutDate) {
    Flights(5);
    // A zero date ends the flights at index 2, though five entries are filled.
    m_pItems[2].iTakeoffDate = 0;
    dialog::DialogLogbookPage& rMenu = Build();
    EXPECT_EQ(2, rMenu.GetNrOfFlights());
    // Two flights give 2 + 5 = 7 rows.
    EXPECT_EQ(7, rMenu.GetCount());
    EXPECT_TRUE(rMenu.GetItem(0)->IsTitle());
    ASSERT_EQ(menu::mitFlight, rMenu.GetItem(2)->GetType());
    EXPECT_EQ(0, static_cast<menu::FlightItem*>(rMenu.GetItem(2))->GetFlightIndex());
    ASSERT_EQ(menu::mitFlight, rMenu.GetItem(3)->GetType());
    EXPECT_EQ(1, static_cast<menu::FlightItem*>(rMenu.GetItem(3))->GetFlightIndex());
    EXPECT_TRUE(rMenu.GetItem(4)->IsExit());
    EXPECT_EQ(menu::mitEmpty, rMenu.GetItem(5)->GetType());
    EXPECT_EQ(menu::mitEmpty, rMenu.GetItem(6)->GetType());

    // The count was fixed when the menu was built.
    m_pItems[2].iTakeoffDate = 2460002;
    EXPECT_EQ(7, rMenu.GetCount());

    // Driven in the frame: the knob stops on the exit row; OK on a flight changes nothing.
    OpenInFrame(rMenu);
    Save("logbook-two-flights");
    Press(KEY_OK);
    EXPECT_TRUE(Frame().isVisible());
    // The highlight starts on the first flight, row 2, and OK there keeps the frame open.
    EXPECT_EQ(2, rMenu.GetCurrentIndex());
    Keys("SSS");
    // Three steps down from row 2 stop on the exit row, row 4.
    EXPECT_EQ(4, rMenu.GetCurrentIndex());
    Press(KEY_OK);
    EXPECT_FALSE(Frame().isVisible());
}

TEST_F(DialogLogbookPageTest, EmptyAndFullLogbook) {
    dialog::DialogLogbookPage& rEmpty = Build();
    EXPECT_EQ(0, rEmpty.GetNrOfFlights());
    // No flights give 5 rows, with the exit at row 2.
    ASSERT_EQ(5, rEmpty.GetCount());
    EXPECT_TRUE(rEmpty.GetItem(0)->IsTitle());
    EXPECT_EQ(menu::mitEmpty, rEmpty.GetItem(1)->GetType());
    EXPECT_TRUE(rEmpty.GetItem(2)->IsExit());
    EXPECT_EQ(menu::mitEmpty, rEmpty.GetItem(3)->GetType());
    EXPECT_EQ(menu::mitEmpty, rEmpty.GetItem(4)->GetType());

    Flights(static_cast<int>(model::SimpleLogger::c_uiItems));
    dialog::DialogLogbookPage& rFull = Build();
    EXPECT_EQ(50, rFull.GetNrOfFlights());
    EXPECT_EQ(55, rFull.GetCount());
    // Flight 49 is at row 2 + 49 = 51, with the exit right after it.
    EXPECT_EQ(49, static_cast<menu::FlightItem*>(rFull.GetItem(51))->GetFlightIndex());
    EXPECT_TRUE(rFull.GetItem(52)->IsExit());
}

}  // namespace
}  // namespace pagemaintest

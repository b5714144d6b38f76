#include "gui/src/page/MiniPageLogbook.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Texts.hpp>

#include "Common/Format.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/JulianDay.h"
#include "gui/src/menu/WidgetItem.h"
#include "gui/src/page/support/PageTestSupport.h"
#include "gui/support/TextInk.h"
#include "simulator/SimpleLogger.h"

namespace {

namespace fs = std::filesystem;
using pagetest::Device;
using pagetest::Narrow;
using pagetest::PageScreen;

class LogbookPage : public page::MiniPageLogbook {
public:
    using MiniPageLogbook::m_imgIcon;
    using MiniPageLogbook::m_imgSlider;
    using MiniPageLogbook::m_txtTitle;
};

typedef PageScreen<LogbookPage> LogbookScreen;

dialog::AbstractDialog& Frame() {
    return frontendtest::SharedDialog();
}

// Clears the flights of the device model's logbook (in memory).
void ClearLogbook() {
    SimpleLogbookItem* pItems = Device().GetSimpleLogbookItem();
    ASSERT_NE(nullptr, pItems);
    std::memset(pItems, 0, sizeof(SimpleLogbookItem) * model::SimpleLogger::c_uiItems);
}

// Runs the device model as the front end does: eleven updates make a simulated second.
void FlySeconds(int iSeconds) {
    for (int i = 0; i < iSeconds * 11; ++i) {
        Device().Update();
    }
}

// Every file below the working folder with its contents.
std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> m;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(fs::current_path())) {
        if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            m[e.path().string()] = std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
    }
    return m;
}

class MiniPageLogbookTest : public ::testing::Test {
protected:
    void SetUp() override {
        pagetest::ResetModel();
        ClearLogbook();
    }

    // Every screen of a test on the same objects, fresh for the test.
    frontendtest::ObjectsRun m_run;
};

TEST_F(MiniPageLogbookTest, AHeadlessFlightOfTheDeviceModelIsListedAfterOk) {
    // Take off at 10:00:00 UTC, fly two minutes, land (noticed at the start of the next second).
    Device().SetTimeUTC(35999.0f);
    const uint32_t uiDate = Device().GetDate();
    FlySeconds(1);
    for (int i = 0; i < 20; ++i) {
        Device().HandleSimulatorSpeed(true);
    }
    FlySeconds(1);
    ASSERT_TRUE(Device().IsFlying());
    FlySeconds(120);
    for (int i = 0; i < 20; ++i) {
        Device().HandleSimulatorSpeed(false);
    }
    FlySeconds(1);
    ASSERT_FALSE(Device().IsFlying());
    const SimpleLogbookItem& flight = Device().GetSimpleLogbookItem()[0];
    ASSERT_EQ(static_cast<int32_t>(uiDate), flight.iTakeoffDate);
    ASSERT_EQ(36000u, flight.uiTakeoffTime);
    ASSERT_EQ(121u, flight.uiDuration);

    // A frame no other page has given a size yet.
    Frame().setWidth(0);
    Frame().setHeight(0);
    LogbookScreen s;
    s.Run();
    LogbookPage& p = s.Page();
    EXPECT_EQ(1, p.GetFlights().GetNrOfFlights());
    EXPECT_EQ(6, p.GetFlights().GetCount());
    // The title card: green "Logbook", no list.
    EXPECT_FALSE(p.IsMenuMode());
    EXPECT_TRUE(p.m_txtTitle.isVisible());
    EXPECT_GT(s.Count(63, 128, 200, 60, pagetest::IsGreen), 50);
    s.Save("logbook-title");

    // OK opens the list in the dialog frame; the flight is the row in the centre.
    EXPECT_TRUE(s.Key('C'));
    EXPECT_TRUE(p.IsMenuMode());
    EXPECT_TRUE(Device().IsMenuMode());
    EXPECT_FALSE(p.m_txtTitle.isVisible());
    EXPECT_EQ(&p.GetFlights(), Frame().GetDialog());
    s.Redraw();
    const menu::WidgetItem& row = Frame().GetRow(2);
    EXPECT_EQ(common::FormatDate(common::JulianDay(uiDate), common::dfDDMMYYYY), Narrow(row.GetTitleAch()));
    EXPECT_EQ("10:00 - 10:02", Narrow(row.GetValueAch()));
    EXPECT_EQ("00:02", Narrow(row.GetValue3Ach()));
    EXPECT_GT(s.Count(30, 125, 260, 70, pagetest::IsWhitish), 50);
    s.Save("logbook-list-one-flight");

    // The knob moves in the list (the page does not change).
    EXPECT_TRUE(s.Key('S'));
    EXPECT_TRUE(p.IsMenuMode());
    // A long OK leaves the list.
    EXPECT_TRUE(s.Key('V'));
    EXPECT_FALSE(p.IsMenuMode());
    EXPECT_FALSE(Device().IsMenuMode());
    EXPECT_TRUE(p.m_txtTitle.isVisible());
    // Back on the title card the knob turns the page again.
    EXPECT_FALSE(s.Key('S'));
}

TEST_F(MiniPageLogbookTest, EmptyLogbookOpensAListWithTitleAndExitOnly) {
    LogbookScreen s;
    s.Run();
    LogbookPage& p = s.Page();
    EXPECT_EQ(0, p.GetFlights().GetNrOfFlights());
    EXPECT_EQ(5, p.GetFlights().GetCount());
    EXPECT_TRUE(s.Key('C'));
    EXPECT_TRUE(p.IsMenuMode());
    s.Redraw();
    s.Save("logbook-list-empty");
    // Knob steps stay on the exit row; OK on it leaves the list.
    EXPECT_TRUE(s.Key('S'));
    EXPECT_TRUE(s.Key('W'));
    EXPECT_TRUE(s.Key('C'));
    EXPECT_FALSE(p.IsMenuMode());
    EXPECT_TRUE(p.m_txtTitle.isVisible());
}

// A logbook that stands on the volume but cannot be read says so in the list, in both
// languages; once it reads again the list shows its flights.
TEST_F(MiniPageLogbookTest, ALogbookThatCannotBeReadIsToldUntilItReads) {
    model::SimpleLogger stored;
    ASSERT_TRUE(stored.AddNewFlightToLogbook(2460000, 36000u, 600u));
    ASSERT_TRUE(stored.AddNewFlightToLogbook(2460001, 40000u, 900u));
    const fs::path file = "internal/logData.dat";
    fs::rename(file, "aside.dat");
    fs::create_directory(file);
    ASSERT_FALSE(Device().Logbook().ReadData());
    FlySeconds(1);  // the model tries again: still a folder

    LogbookScreen s;
    s.Run();
    LogbookPage& p = s.Page();
    EXPECT_TRUE(p.GetFlights().IsUnreadable());
    EXPECT_EQ(0, p.GetFlights().GetNrOfFlights());
    ASSERT_EQ(6, p.GetFlights().GetCount());
    EXPECT_TRUE(s.Key('C'));
    menu::AbstractMenu& rList = *Frame().GetDialog();
    ASSERT_EQ(&p.GetFlights(), &rList);
    ASSERT_EQ(menu::mitText, rList.GetItem(2)->GetType());
    EXPECT_EQ(T_D_LIST_UNREADABLE, rList.GetItem(2)->GetTextID());
    EXPECT_TRUE(rList.GetItem(3)->IsExit());
    for (touchgfx::LanguageId lang : {DE, ENG}) {
        touchgfx::Texts::setLanguage(lang);
        Frame().invalidate();
        s.Redraw();
        EXPECT_EQ(std::vector<std::string>(), testsupport::CutTexts(Frame())) << lang;
        EXPECT_GT(s.Count(80, 125, 200, 70, pagetest::IsGreen), 100) << lang;  // the row in the centre
    }
    s.Save("logbook-list-unreadable");

    // Readable again: the model reads it within a second, the open list follows.
    fs::remove(file);
    fs::rename("aside.dat", file);
    FlySeconds(1);
    s.Run();
    EXPECT_FALSE(p.GetFlights().IsUnreadable());
    EXPECT_EQ(2, p.GetFlights().GetNrOfFlights());
    EXPECT_TRUE(p.IsMenuMode());
    s.Redraw();
    EXPECT_EQ(common::FormatDate(common::JulianDay(2460001u), common::dfDDMMYYYY), Narrow(Frame().GetRow(2).GetTitleAch()));
    s.Save("logbook-list-read-again");
}

TEST_F(MiniPageLogbookTest, EveryTextOfTitleCardAndListIsWholeInEnglishAndGerman) {
    // Flights with the widest dates and times, so every row of the list holds one.
    SimpleLogbookItem* pItems = Device().GetSimpleLogbookItem();
    for (int i = 0; i < 5; ++i) {
        pItems[i] = SimpleLogbookItem{0, 2460000 + 31 * i, 86399u - 60u * i, 86399u};
    }
    for (touchgfx::LanguageId lang : {ENG, DE}) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        touchgfx::Texts::setLanguage(lang);
        LogbookScreen s;
        s.Run();
        EXPECT_EQ(std::vector<std::string>(), testsupport::CutTexts(s.Page()));
        ASSERT_TRUE(s.Key('C'));
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            s.Redraw();
            EXPECT_EQ(std::vector<std::string>(), testsupport::CutTexts(Frame()));
            s.Key('S');
        }
        if (lang == DE) {
            s.Save("logbook-list-de");
        }
        s.Key('V');
    }
    touchgfx::Texts::setLanguage(ENG);
}

TEST_F(MiniPageLogbookTest, EntriesCountUpToTheFirstWithoutDate) {
    SimpleLogbookItem* pItems = Device().GetSimpleLogbookItem();
    for (int i = 0; i < 5; ++i) {
        pItems[i] = SimpleLogbookItem{0, 2460000 + i, 36000u, 600u};
    }
    pItems[2].iTakeoffDate = 0;
    LogbookScreen s;
    s.Run();
    EXPECT_EQ(2, s.Page().GetFlights().GetNrOfFlights());
}

TEST_F(MiniPageLogbookTest, CancelLeavesTheListOrResetsTheTitleCardWithoutSaving) {
    LogbookScreen s;
    s.Run();
    LogbookPage& p = s.Page();
    const std::map<std::string, std::string> before = Files();

    // Cancel on the title card: consumed, nothing changes, nothing is written.
    EXPECT_TRUE(p.HandleCancel());
    EXPECT_FALSE(p.IsMenuMode());
    EXPECT_TRUE(p.m_txtTitle.isVisible());
    EXPECT_EQ(before, Files());

    // Cancel in the list closes it.
    EXPECT_TRUE(s.Key('C'));
    ASSERT_TRUE(p.IsMenuMode());
    EXPECT_TRUE(p.HandleCancel());
    EXPECT_FALSE(p.IsMenuMode());
    EXPECT_FALSE(Device().IsMenuMode());
    EXPECT_TRUE(p.m_txtTitle.isVisible());
    EXPECT_EQ(before, Files());
}

TEST_F(MiniPageLogbookTest, KnobTwoIsConsumedAndTheDialName) {
    LogbookScreen s;
    s.Run();
    EXPECT_TRUE(s.Page().HandleKnob2(true));
    EXPECT_FALSE(s.View().IsWindVisible());
    // Slider and icon are not drawn: only logo and title are children besides the frame.
    EXPECT_EQ(nullptr, s.Page().m_imgSlider.getParent());
    EXPECT_EQ(nullptr, s.Page().m_imgIcon.getParent());
}

}  // namespace

#include "gui/src/page/MiniPageStatistics.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Texts.hpp>

#include "Common/Gui/dialog/AbstractDialog.h"
#include "gui/src/menu/WidgetItem.h"
#include "gui/src/page/MiniPageLogbook.h"
#include "gui/src/page/support/PageTestSupport.h"
#include "gui/support/TextInk.h"
#include "simulator/SimpleLogger.h"

namespace {

using frontendtest::FrontEndHarness;
using pagetest::Device;
using pagetest::Narrow;
using pagetest::PageScreen;

class StatisticsPage : public page::MiniPageStatistics {
public:
    using MiniPageStatistics::m_achDurValue;
    using MiniPageStatistics::m_achTOValue;
};

typedef PageScreen<StatisticsPage> StatisticsScreen;

class MiniPageStatisticsTest : public ::testing::Test {
protected:
    void SetUp() override { pagetest::ResetModel(); }

    // Every screen of a test on the same objects, fresh for the test.
    frontendtest::ObjectsRun m_run;
};

struct DurationCase {
    int32_t iFlightTime;
    const char* pcDuration;
};

TEST_F(MiniPageStatisticsTest, DurationInHoursAndMinutesAndTheTakeoffTime) {
    const DurationCase aCases[] = {
        {3725, "01:02"}, {59, "00:00"}, {60, "00:01"}, {36000, "10:00"}, {359999, "99:59"}, {-5, "00:00"},
    };
    Device().SetFlying(true);
    Device().SetTakeOff(45296);
    for (const DurationCase& c : aCases) {
        SCOPED_TRACE(c.iFlightTime);
        Device().SetFlightTime(c.iFlightTime);
        StatisticsScreen s;
        // Dashes until the first refresh.
        EXPECT_EQ("--:--:--", Narrow(s.Page().m_achDurValue));
        EXPECT_EQ("--:--:--", Narrow(s.Page().m_achTOValue));
        s.Run();
        EXPECT_EQ(c.pcDuration, Narrow(s.Page().m_achDurValue));
        EXPECT_EQ("12:34", Narrow(s.Page().m_achTOValue));
        if (c.iFlightTime == 3725) {
            // Green labels, white values ending at x 260.
            EXPECT_GT(s.Count(60, 83, 80, 30, pagetest::IsGreen), 20);
            EXPECT_GT(s.Count(60, 163, 80, 30, pagetest::IsGreen), 20);
            EXPECT_GT(s.Count(130, 95, 130, 60, pagetest::IsWhitish), 100);
            EXPECT_GT(s.Count(130, 175, 130, 60, pagetest::IsWhitish), 100);
            EXPECT_EQ(0, s.Count(262, 100, 10, 50, pagetest::IsWhitish));
            s.Save("statistics-3725s");
        }
    }
}

TEST_F(MiniPageStatisticsTest, EveryTextIsWholeInEnglishAndGerman) {
    // The widest values: the longest duration shown and a take-off late in the day.
    Device().SetFlying(true);
    Device().SetTakeOff(86399);
    Device().SetFlightTime(359999);
    for (touchgfx::LanguageId lang : {ENG, DE}) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        touchgfx::Texts::setLanguage(lang);
        StatisticsScreen s;
        s.Run();
        EXPECT_EQ(std::vector<std::string>(), testsupport::CutTexts(s.Page()));
    }
    touchgfx::Texts::setLanguage(ENG);
}

TEST_F(MiniPageStatisticsTest, OkAndTheKnobAreLeftToTheApplication) {
    Device().SetFlying(true);
    StatisticsScreen s;
    s.Run();
    EXPECT_FALSE(s.Key('C'));
    EXPECT_FALSE(s.Key('S'));
    EXPECT_FALSE(s.Key('V'));
    EXPECT_FALSE(s.View().IsWindVisible());
}

// ---------------------------------------------------------------------------
// The whole front end: the logbook position follows the flying state.

// Frames until pred holds, at most iMax; -1 when it never did.
template <typename Pred>
int FramesUntil(FrontEndHarness& h, int iMax, Pred pred) {
    for (int i = 0; i <= iMax; ++i) {
        if (pred()) {
            return i;
        }
        h.Step(1);
    }
    return -1;
}

TEST_F(MiniPageStatisticsTest, TakeoffTurnsTheLogbookIntoStatisticsAndLandingBackWithinASecond) {
    std::memset(Device().GetSimpleLogbookItem(), 0, sizeof(SimpleLogbookItem) * model::SimpleLogger::c_uiItems);
    // No start-up dialog: the start-up page hands over on its own.
    const bool bSetupDone = Device().IsInitialSetupFinished();
    Device().SetInitialSetupFinished(true);
    FrontEndHarness h;
    ASSERT_TRUE(h.RunUntilMain());
    Device().SetInitialSetupFinished(bSetupDone);
    h.Press('W');
    h.Press('W');
    ASSERT_TRUE(h.Shows<MiniPageLogbookView>());
    const int32_t iLogbook = h.App().GetViewIndex();
    EXPECT_EQ(Device().GetPageCount() - 2, iLogbook);
    h.Step(2);
    h.Save("frontend-logbook");

    // 40 km/h: airborne within a simulated second.
    for (int i = 0; i < 8; ++i) {
        h.Press('+');
    }
    ASSERT_GE(FramesUntil(h, 80, [] { return Device().IsFlying(); }), 0);
    // The logbook page notices at its next refresh (once a second) and the statistics follow.
    const int iToStatistics = FramesUntil(h, 80, [&h] { return h.Shows<MiniPageStatisticsView>(); });
    ASSERT_GE(iToStatistics, 0);
    EXPECT_LE(iToStatistics, 1000 / 18 + 2);
    EXPECT_EQ(iLogbook, h.App().GetViewIndex());

    // An hour, a minute and five seconds later.
    Device().SetTimeUTC(Device().GetTimeUTC() + 3725.0f);
    h.Step(140);
    ASSERT_NE(nullptr, dynamic_cast<page::MiniPageStatistics*>(h.Page()));
    EXPECT_GE(Device().GetFlightTime(), 3725);
    EXPECT_LE(Device().GetFlightTime(), 3730);
    h.Save("frontend-statistics");

    // Slow down to a stop: landed within a simulated second, the logbook within a second after.
    for (int i = 0; i < 8; ++i) {
        h.Press('-');
    }
    ASSERT_GE(FramesUntil(h, 80, [] { return !Device().IsFlying(); }), 0);
    const int iToLogbook = FramesUntil(h, 80, [&h] { return h.Shows<MiniPageLogbookView>(); });
    ASSERT_GE(iToLogbook, 0);
    EXPECT_LE(iToLogbook, 1000 / 18 + 2);
    EXPECT_EQ(iLogbook, h.App().GetViewIndex());

    // The flight is in the list.
    h.Press('C');
    page::MiniPageLogbook* pLog = dynamic_cast<page::MiniPageLogbook*>(h.Page());
    ASSERT_NE(nullptr, pLog);
    EXPECT_TRUE(pLog->IsMenuMode());
    EXPECT_EQ(1, pLog->GetFlights().GetNrOfFlights());
    h.Step(2);
    EXPECT_EQ("01:02", Narrow(frontendtest::SharedDialog().GetRow(2).GetValue3Ach()));
    h.Save("frontend-logbook-list");
    h.Press('V');
    EXPECT_FALSE(pLog->IsMenuMode());
}

}  // namespace

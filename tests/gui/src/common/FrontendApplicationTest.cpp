#include "gui/src/common/FrontendApplication.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Texts.hpp>

#include "Common/Application/AbstractVoiceAnnouncement.h"
#include "Common/Application/Settings.h"
#include "Common/Fat/FaultHook.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/MathEx.h"
#include "Common/Gui/dialog/DialogPages.h"
#include "Common/Gui/dialog/DialogPilot.h"
#include "Common/Gui/dialog/DialogPolar.h"
#include "Common/Gui/dialog/DialogUnits.h"
#include "Common/Gui/dialog/DialogUserPort.h"
#include "gui/src/dialog/DialogSetup.h"
#include "gui/src/widget/WidgetFlarmWarning.h"
#include "gui/src/page/MiniPageMain.h"
#include "gui/support/FrontEndHarness.h"
#include "gui/support/LateRead.h"
#include "support/Keys.h"

namespace {

using frontendtest::Device;
using frontendtest::FrontEndHarness;

class EmptyMenu : public menu::AbstractMenu {
public:
    menu::AbstractItem* GetItem(int16_t) override { return nullptr; }
};

class FrontendApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device().ResetFlight();
        Device().SetPages(true, true, true, true);
        Device().ClearUpdates();
    }
    void TearDown() override {
        Device().ResetFlight();
        frontendtest::SharedFlarmWarning().Hide();
    }
    // Runs the start-up to the main page, then chooses the pages (the start-up dialog loads
    // the pilot's profile with its own page choice).
    static bool Start(FrontEndHarness& h, bool bAllPages = true) {
        const bool bMain = h.RunUntilMain();
        Device().SetPages(bAllPages, bAllPages, bAllPages, bAllPages);
        return bMain;
    }
};

// The screen type shown, by name, for messages and sequences.
std::string Shown(FrontEndHarness& h) {
    if (h.Shows<MiniPageInitView>()) return "Init";
    if (h.Shows<MiniPageMainView>()) return "Main";
    if (h.Shows<MiniPageThermalAssistantView>()) return "TA";
    if (h.Shows<MiniPageFlarmView>()) return "Flarm";
    if (h.Shows<MiniPageTpNavigationView>()) return "TP";
    if (h.Shows<MiniPageGPSInfoView>()) return "GPS";
    if (h.Shows<MiniPageLogbookView>()) return "Logbook";
    if (h.Shows<MiniPageStatisticsView>()) return "Statistics";
    if (h.Shows<MiniPageSetupView>()) return "Setup";
    return "none";
}

TEST_F(FrontendApplicationTest, StartUpHandsOverToMainWithoutClockStepOrModelUpdate) {
    FrontEndHarness h;
    EXPECT_FALSE(h.HasView());
    EXPECT_EQ(-1, h.App().GetViewIndex());
    h.Step(1);  // builds the start-up screen
    EXPECT_EQ("Init", Shown(h));

    bool bHandedOver = false;
    for (uint32_t i = 0; i < 1200 && !bHandedOver; ++i) {
        // The start-up dialog waits for OK on each of its steps.
        if (i % FrontEndHarness::c_uiStartUpKeyFrames == 0 && !h.Hal().hasPendingKeys()) {
            h.Queue(FrontEndHarness::c_uiStartUpKey);
        }
        const int32_t iMs = h.App().GetTimeMS();
        const int iUpdates = Device().GetUpdateCount();
        h.Step(1);
        if (h.App().GetViewIndex() == 0) {
            bHandedOver = true;
            EXPECT_EQ(iMs, h.App().GetTimeMS());
            EXPECT_EQ(iUpdates, Device().GetUpdateCount());
            EXPECT_EQ("Init", Shown(h));  // built at the start of the next frame
        }
    }
    ASSERT_TRUE(bHandedOver);
    h.Step(1);
    EXPECT_EQ("Main", Shown(h));
    h.Save("startup-to-main");
}

TEST_F(FrontendApplicationTest, ModelUpdatesOnEverySixthTickAlsoDuringAnAlarm) {
    FrontEndHarness h;
    ASSERT_TRUE(Start(h));
    h.Step(120);
    h.Press('1');  // the demo aircraft alarm
    ASSERT_TRUE(h.View().IsFlarmWarningVisable());
    h.Step(120);
    EXPECT_TRUE(h.View().IsFlarmWarningVisable());
    h.Save("alarm-over-main");

    const std::vector<int32_t>& times = Device().GetUpdateTimes();
    ASSERT_GE(times.size(), 40u);
    for (size_t i = 0; i < times.size(); ++i) {
        EXPECT_EQ(static_cast<int32_t>(108 * (i + 1)), times[i]) << "update " << i;
    }
    EXPECT_EQ(h.App().GetTimeMS() / 108, static_cast<int32_t>(times.size()));

    // Level 0 hides the overlay on the next tick.
    Device().Alarm().m_iAlarmLevel = 0;
    h.Step(1);
    EXPECT_FALSE(h.View().IsFlarmWarningVisable());
}

struct PageOrderCase {
    bool bAllPages;
    std::vector<std::string> clockwise;  // from Main, n steps
};

TEST_F(FrontendApplicationTest, KnobTurnsThroughThePageOrderWithWrapAround) {
    const PageOrderCase aCases[] = {
        {true, {"TA", "Flarm", "TP", "GPS", "Logbook", "Setup", "Main"}},
        {false, {"Logbook", "Setup", "Main"}},
    };
    for (const PageOrderCase& c : aCases) {
        FrontEndHarness h;
        ASSERT_TRUE(Start(h, c.bAllPages));
        EXPECT_EQ(static_cast<int>(c.clockwise.size()), Device().GetPageCount());
        for (size_t i = 0; i < c.clockwise.size(); ++i) {
            h.Press('s');
            EXPECT_EQ(c.clockwise[i], Shown(h)) << "step " << i + 1;
            EXPECT_EQ(static_cast<int32_t>((i + 1) % c.clockwise.size()), h.App().GetViewIndex());
            if (c.bAllPages) {
                h.Save("page-" + c.clockwise[i]);
            }
        }
        // And back: counter-clockwise from Main shows Setup first.
        for (size_t i = c.clockwise.size(); i-- > 0;) {
            h.Press('W');
            const std::string expected = i == 0 ? "Main" : c.clockwise[i - 1];
            EXPECT_EQ(expected, Shown(h)) << "back step to " << i;
        }
        EXPECT_EQ("Main", Shown(h));
        EXPECT_FALSE(h.App().IsSetupPage());
    }
}

TEST_F(FrontendApplicationTest, CursorKeysAndKeypadTurnTheKnobToo) {
    FrontEndHarness h;
    ASSERT_TRUE(Start(h));
    h.Press(11);  // cursor down
    EXPECT_EQ("TA", Shown(h));
    h.Press(12);  // cursor up
    EXPECT_EQ("Main", Shown(h));
    h.Press(27);  // Escape pressed (keypad 9): nothing
    h.Press(99);  // unknown byte
    EXPECT_EQ("Main", Shown(h));
}

TEST_F(FrontendApplicationTest, SetupContinuesFromTheNewLastPosition) {
    FrontEndHarness h;
    ASSERT_TRUE(Start(h));
    h.Press('W');
    ASSERT_EQ("Setup", Shown(h));
    EXPECT_TRUE(h.App().IsSetupPage());
    EXPECT_EQ(6, h.App().GetViewIndex());

    // The page count shrinks inside setup: the knob goes on from the new last position.
    Device().SetPages(false, false, false, false);
    h.Press('W');
    EXPECT_EQ("Logbook", Shown(h));
    EXPECT_EQ(1, h.App().GetViewIndex());
    h.Press('S');
    EXPECT_EQ("Setup", Shown(h));
    Device().SetPages(true, true, true, true);
    h.Press('S');
    EXPECT_EQ("Main", Shown(h));
}

TEST_F(FrontendApplicationTest, LogbookPositionShowsStatisticsWhileFlying) {
    FrontEndHarness h;
    ASSERT_TRUE(Start(h, false));
    Device().SetFlying(true);
    h.Press('S');
    EXPECT_EQ("Statistics", Shown(h));
    h.Press('W');
    Device().SetFlying(false);
    h.Press('S');
    EXPECT_EQ("Logbook", Shown(h));
}

TEST_F(FrontendApplicationTest, LastPageRequestOfAFrameWins) {
    FrontEndHarness h;
    ASSERT_TRUE(Start(h));
    h.App().Navigate(1);
    h.App().Navigate(1);
    h.Step(1);
    EXPECT_EQ("Flarm", Shown(h));
    EXPECT_EQ(2, h.App().GetViewIndex());
}

TEST_F(FrontendApplicationTest, KeysBeforeTheFirstScreenAreIgnored) {
    FrontEndHarness h;
    h.App().handleKeyEvent('S');
    h.App().handleKeyEvent('1');
    h.App().ActivateKeyboard(nullptr);
    h.App().DeactivateKeyboard();
    EXPECT_EQ(-1, h.App().GetViewIndex());
    EXPECT_EQ(0, Device().GetFlarmWarning().m_iAlarmLevel);
    h.Step(1);
    EXPECT_EQ("Init", Shown(h));
}

TEST_F(FrontendApplicationTest, SimulatorKeysReachTheDeviceModel) {
    FrontEndHarness h;
    ASSERT_TRUE(Start(h));
    for (int i = 0; i < 10; ++i) {
        h.Press('8');  // nose up
    }
    h.Press('6');  // bank right
    h.Press(17);   // keypad +: 5 km/h faster
    h.Press('+');
    ASSERT_TRUE(h.StepUntilModelUpdate());
    EXPECT_NEAR(common::Rad(10.0f), Device().GetPitch(true), 1e-4f);
    EXPECT_NEAR(common::Rad(1.0f), Device().GetRoll(true), 1e-4f);
    EXPECT_NEAR(10.0f / 3.6f, Device().GetIAS(true), 0.01f);

    h.Press('5');  // level
    h.Press('-');
    ASSERT_TRUE(h.StepUntilModelUpdate());
    EXPECT_NEAR(0.0f, Device().GetPitch(true), 1e-6f);
    EXPECT_NEAR(0.0f, Device().GetRoll(true), 1e-6f);
    EXPECT_NEAR(5.0f / 3.6f, Device().GetIAS(true), 0.01f);
    EXPECT_EQ("Main", Shown(h));
}

TEST_F(FrontendApplicationTest, ClockPositionOfTheRelativeBearing) {
    const int aaCases[][2] = {{0, 12},   {14, 12},  {15, 1},    {44, 1},    {45, 2},   {180, 6},  {344, 11},
                              {345, 12}, {359, 12}, {-15, 12},  {-16, 11},  {-90, 9},  {-180, 6}, {-345, 1}};
    for (const auto& c : aaCases) {
        EXPECT_EQ(c[1], FrontendApplication::GetClockPosition(static_cast<int16_t>(c[0]))) << "bearing " << c[0];
    }
}

// Runs until the model has handed its queue to the player; the first list played.
std::vector<uint8_t> AnnouncementAfter(FrontEndHarness& h) {
    h.StepUntilModelUpdate();
    return frontendtest::Announcements().empty() ? std::vector<uint8_t>() : frontendtest::Announcements().front();
}

TEST_F(FrontendApplicationTest, NewAlarmsAreAnnouncedOnceAndShown) {
    FrontEndHarness h;
    ASSERT_TRUE(Start(h));
    settings::Voice::sVoiceFlags& rFlags = Device().GetSettings()->GetUser().GetVoice().GetVoiceFlags();
    const uint32_t uiOldFlags = rFlags.GetWord();
    rFlags.Set(settings::Voice::sVoiceFlags::bFlWarning, true);
    rFlags.Set(settings::Voice::sVoiceFlags::bFlObstacle, true);
    rFlags.Set(settings::Voice::sVoiceFlags::bFlHDist, false);
    rFlags.Set(settings::Voice::sVoiceFlags::bFlVDist, false);
    model::AbstractModel::PFLAU& rAlarm = Device().Alarm();

    struct AlarmCase {
        int8_t iType;
        int16_t iBearing;
        bool bAnnounced;
        int iClock;  // expected clock clip; 0 = none
    };
    const AlarmCase aCases[] = {
        {2, -15, true, 12},
        {2, 100, true, 3},
        {2, 999, true, 0},     // no direction: no clock position
        {0x45, 30, false, 0},  // alert zone: shown only
        {4, 30, false, 0},
    };
    for (const AlarmCase& c : aCases) {
        // Set right after a model update, so the alarm does not turn before it is shown.
        ASSERT_TRUE(h.StepUntilModelUpdate());
        frontendtest::ClearAnnouncements();
        rAlarm.m_iAlarmLevel = 2;
        rAlarm.m_iAlarmType = c.iType;
        rAlarm.m_iBearingRel = c.iBearing;
        rAlarm.m_iDistanceRel = 245;
        h.Step(1);
        EXPECT_TRUE(h.View().IsFlarmWarningVisable()) << "type " << int(c.iType);
        const std::vector<uint8_t> clips = AnnouncementAfter(h);
        if (!c.bAnnounced) {
            EXPECT_TRUE(clips.empty()) << "type " << int(c.iType);
        } else {
            ASSERT_GE(clips.size(), 1u);
            EXPECT_EQ(AbstractVoiceAnnouncement::cWarning, clips[0]);
            if (c.iClock != 0) {
                ASSERT_GE(clips.size(), 3u);
                EXPECT_EQ(c.iClock, clips[1]) << "bearing " << c.iBearing;
                EXPECT_EQ(AbstractVoiceAnnouncement::cOClock, clips[2]);
            } else {
                // No hour of the clock is named.
                EXPECT_TRUE(clips.size() < 2 || clips[1] < 1 || clips[1] > 12) << "bearing " << c.iBearing;
            }
        }
        // Shown once: nothing more while it stays.
        frontendtest::ClearAnnouncements();
        h.Step(30);
        EXPECT_TRUE(frontendtest::Announcements().empty());
        rAlarm.m_iAlarmLevel = 0;
        h.Step(1);
        EXPECT_FALSE(h.View().IsFlarmWarningVisable());
    }
    rFlags.SetWord(uiOldFlags);
}

TEST_F(FrontendApplicationTest, ManyPageChangesMoveTheSharedObjectsCleanly) {
    dialog::AbstractDialog& rDialog = frontendtest::SharedDialog();
    widget::WidgetFlarmWarning& rWarning = frontendtest::SharedFlarmWarning();
    FrontEndHarness h;
    ASSERT_TRUE(Start(h));
    std::unique_ptr<EmptyMenu> pMenu;
    for (int i = 0; i < 240; ++i) {
        // A menu owned by the page: open in the frame when the page goes.
        pMenu.reset(new EmptyMenu());
        rDialog.SetDialog(pMenu.get());
        rDialog.setVisible(i % 3 == 0);
        Device().Alarm().m_iAlarmLevel = (i / 5) % 2 == 0 ? 0 : 3;
        Device().Alarm().m_iAlarmType = 2;
        Device().SetFlying(i % 7 == 0);

        h.App().Navigate(i % 4 == 3 ? -1 : 1);
        h.Step(1);  // the new screen, then its tick
        // The frame no longer knows the old page's menu (a new page may have set its own).
        EXPECT_NE(pMenu.get(), rDialog.GetDialog()) << "change " << i;
        pMenu.reset();

        ASSERT_EQ(&h.View().getRootContainer(), rWarning.getParent()) << "change " << i;
        ASSERT_EQ(h.Page(), rDialog.getParent()) << "change " << i;
        // The overlay lies just under the mask, the last child.
        const touchgfx::Drawable* pLast = rWarning.getNextSibling();
        ASSERT_NE(nullptr, pLast);
        EXPECT_EQ(nullptr, pLast->getNextSibling());
        EXPECT_EQ(Device().GetFlarmWarning().m_iAlarmLevel != 0, h.View().IsFlarmWarningVisable()) << "change " << i;
        if (i % 60 == 0) {
            h.Save("change-" + std::to_string(i));
        }
    }
}

// Steps frame by frame while a notice is in view (up, and no FLARM warning over it); the
// frames it was in view, at most iMax.
int FramesInView(FrontEndHarness& h, int iMax) {
    int iFrames = 0;
    for (int i = 0; i < iMax; ++i) {
        h.Step(1);
        if (!h.View().IsWarningVisible() || h.View().IsFlarmWarningVisable()) {
            break;
        }
        ++iFrames;
    }
    return iFrames;
}

// Frames a notice stays in view.
constexpr int c_iNoticeFrames =
    (FrontendApplication::c_iNoticeMs + FrontendApplication::c_iMsPerTick - 1) / FrontendApplication::c_iMsPerTick;

// A notice told half a second before a FLARM warning shows its remaining time after it.
TEST_F(FrontendApplicationTest, ANoticeCountsOnlyTheTimeInView) {
    FrontEndHarness h;
    ASSERT_TRUE(Start(h));
    Device().Tell(model::AbstractModel::nNotSaved);
    const int iBefore = 28;  // about half a second
    h.Step(iBefore);
    ASSERT_TRUE(h.View().IsWarningVisible());

    model::AbstractModel::PFLAU& rAlarm = Device().Alarm();
    rAlarm.m_iAlarmLevel = 2;
    rAlarm.m_iAlarmType = 2;
    rAlarm.m_iBearingRel = 30;
    h.Step(1);
    ASSERT_TRUE(h.View().IsFlarmWarningVisable());
    h.Step(c_iNoticeFrames);  // three seconds of warning
    EXPECT_TRUE(h.App().IsWarningVisible());
    rAlarm.m_iAlarmLevel = 0;

    EXPECT_EQ(c_iNoticeFrames - iBefore, FramesInView(h, 2 * c_iNoticeFrames));
    EXPECT_FALSE(h.View().IsWarningVisible());
}

// A notice told while the start-up runs (the logbook cannot be read when the model is built)
// waits for the first page: the start-up screen and its dialog stay in view, and the notice
// comes in the pilot's language.
TEST_F(FrontendApplicationTest, ANoticeOfTheStartUpWaitsForTheFirstPage) {
    Device().GetSettings()->GetSystem().GetLocale().SetLanguage(settings::Locale::German);
    Device().Tell(model::AbstractModel::nLogbookNotSaved);
    FrontEndHarness h;
    h.Step(1);
    for (uint32_t i = 0; i < 1200 && h.App().GetViewIndex() < 0; ++i) {
        if (i % FrontEndHarness::c_uiStartUpKeyFrames == 0 && !h.Hal().hasPendingKeys()) {
            h.Queue(FrontEndHarness::c_uiStartUpKey);
        }
        h.Step(1);
        ASSERT_FALSE(h.App().IsWarningVisible()) << "frame " << i << " on " << Shown(h);
    }
    ASSERT_EQ(0, h.App().GetViewIndex());
    h.Step(2);
    EXPECT_EQ("Main", Shown(h));
    ASSERT_TRUE(h.View().IsWarningVisible());
    EXPECT_EQ(T_W_LOGBOOK_NOT_SAVED, h.View().GetNotice(0));
    EXPECT_EQ(DE, touchgfx::Texts::getLanguage());
    touchgfx::Texts::setLanguage(ENG);
}

// At take-off on a volume that refuses writes the logbook entry and the take-off turnpoint
// both fail: one box tells both for three seconds, and nothing follows it.
TEST_F(FrontendApplicationTest, NoticesToldTogetherShowAsOne) {
    FrontEndHarness h;
    ASSERT_TRUE(Start(h));
    std::filesystem::remove("internal/logData.dat");
    std::filesystem::create_directories("internal/logData.dat");
    std::filesystem::create_directories("internal/SYSTEM/nav.set.tmp");
    for (int i = 0; i < 10; ++i) {
        Device().HandleSimulatorSpeed(true);  // 50 km/h
    }
    for (int i = 0; i < 200 && !Device().IsFlying(); ++i) {
        h.Step(1);
    }
    ASSERT_TRUE(Device().IsFlying());
    ASSERT_TRUE(h.View().IsWarningVisible());
    ASSERT_EQ(2, h.View().GetNoticeCount());
    EXPECT_EQ(T_W_NOT_SAVED, h.View().GetNotice(0));
    EXPECT_EQ(T_W_LOGBOOK_NOT_SAVED, h.View().GetNotice(1));
    h.Save("notices-at-take-off");

    EXPECT_EQ(c_iNoticeFrames - 1, FramesInView(h, 3 * c_iNoticeFrames));
    for (int i = 0; i < c_iNoticeFrames; ++i) {
        h.Step(1);
        ASSERT_FALSE(h.App().IsWarningVisible()) << "frame " << i;
    }
}

// A notice hides the page, the wind and the dial's navbox column while it shows; a turn of
// the knob brings them back and acts on the page.
TEST_F(FrontendApplicationTest, ANoticeHidesWhatItLiesOverUntilTheKnobTurns) {
    const uint16_t uiBackground = frontendtest::Rgb(31, 51, 62);
    const auto pageInk = [&](FrontEndHarness& h) {
        // Above the box, inside the dial.
        return h.CountIf(100, 80, 120, 40, [&](uint16_t p) { return p != uiBackground; });
    };
    FrontEndHarness h;
    ASSERT_TRUE(Start(h));
    ASSERT_TRUE(h.View().IsWindVisible());
    ASSERT_GT(pageInk(h), 0);
    h.App().ShowWarning(T_W_NOT_SAVED);
    h.Step(70);  // past the page's refresh, which asks for the wind
    EXPECT_FALSE(h.View().IsWindVisible());
    EXPECT_EQ(0, pageInk(h)) << h.Save("notice-over-main");
    FramesInView(h, 2 * c_iNoticeFrames);
    EXPECT_TRUE(h.View().IsWindVisible());
    EXPECT_GT(pageInk(h), 0);

    while (Shown(h) != "TP") {
        h.Press('S');
    }
    h.Step(70);
    const widget::WidgetVario& rVario = h.View().GetVario();
    ASSERT_TRUE(rVario.GetNavboxPanel().isVisible());
    h.App().ShowWarning(T_W_NOT_SAVED);
    h.Step(70);  // past the page's and the dial's refresh
    EXPECT_TRUE(h.View().IsWarningVisible());
    EXPECT_FALSE(rVario.GetNavboxPanel().isVisible());
    EXPECT_EQ(0, pageInk(h)) << h.Save("notice-over-tp");

    h.Press('S');
    EXPECT_FALSE(h.App().IsWarningVisible());
    EXPECT_FALSE(h.View().IsWarningVisible());
    EXPECT_NE("TP", Shown(h));
}

// Only the instrument's controls end a notice: the knob either way, OK and long OK. The
// simulator's keys (flight, speed, alarms) and keys that do nothing leave it in view for all
// of its time; an alarm such a key raises lies over it while it lasts, and the notice's time
// waits. On the setup title card the knob leaves and comes back, OK opens the menu and long
// OK closes it.
TEST_F(FrontendApplicationTest, OnlyTheKnobAndOkEndANotice) {
    struct Case {
        const char* pcName;
        uint8_t uiKey;
        bool bEnds;
        bool bAlarm;  // raises an alarm, which the same key ends again
    };
    const Case aCases[] = {
        {"8", '8', false, false},
        {"keypad 8", 26, false, false},
        {"2", '2', false, false},
        {"keypad 2", 20, false, false},
        {"4", '4', false, false},
        {"keypad 4", 22, false, false},
        {"6", '6', false, false},
        {"keypad 6", 24, false, false},
        {"5", '5', false, false},
        {"keypad 5", 23, false, false},
        {"keypad +", 17, false, false},
        {"keypad -", 16, false, false},
        {"main-row +", '+', false, false},
        {"main-row -", '-', false, false},
        {"1", '1', false, true},
        {"keypad 1", 19, false, true},
        {"3", '3', false, true},
        {"keypad 3", 21, false, true},
        {"A", 'A', false, false},
        {"x", 'x', false, false},
        {"0", '0', false, false},
        {"cursor right", 9, false, false},
        {"keypad Enter", 18, false, false},
        {"keypad 0", 28, false, false},
        {"W", 'W', true, false},
        {"S", 'S', true, false},
        {"C", 'C', true, false},
        {"V", 'V', true, false},
        {"cursor up", 12, true, false},
        {"cursor down", 11, true, false},
        {"Return", 13, true, false},
        {"right Shift", 159, true, false},
    };
    const int iKeyFrame = 10;
    const int iAlarmEndFrame = 40;
    FrontEndHarness h;
    ASSERT_TRUE(Start(h));
    h.Press(testsupport::KEY_CCW);
    ASSERT_TRUE(h.Shows<MiniPageSetupView>());
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pcName);
        Device().ResetFlight();
        Device().Tell(model::AbstractModel::nNotSaved);
        int iInView = 0;
        for (int i = 0; i < c_iNoticeFrames + 2 * iAlarmEndFrame; ++i) {
            if (i == iKeyFrame || (c.bAlarm && i == iAlarmEndFrame)) {
                h.Queue(c.uiKey);
            }
            h.Step(1);
            if (i == iKeyFrame) {
                EXPECT_EQ(c.bAlarm, h.View().IsFlarmWarningVisable());
            }
            if (h.View().IsWarningVisible() && !h.View().IsFlarmWarningVisable()) {
                ++iInView;
            }
        }
        EXPECT_EQ(c.bEnds ? iKeyFrame : c_iNoticeFrames, iInView);
        EXPECT_FALSE(h.App().IsWarningVisible());
    }
    EXPECT_TRUE(h.Shows<MiniPageSetupView>());
    EXPECT_FALSE(Device().IsMenuMode());
}

}  // namespace

// The zoom number sits in a notch of the navbox column's mask; the outer range ring passes
// behind both, and no piece of it may show in the corner between them. The rows just above
// the zoom number, left of the mask, hold only the radar's background (at every range).
TEST_F(FrontendApplicationTest, RangeRingStaysOutOfTheZoomNumberNotch) {
    const uint16_t uiBackground = frontendtest::Rgb(31, 51, 62);
    FrontEndHarness h;
    ASSERT_TRUE(Start(h));
    for (const char* pcPage : {"Flarm", "TP"}) {
        while (Shown(h) != pcPage) {
            h.Press('S');
        }
        h.Step(60);
        EXPECT_EQ(0, h.CountIf(217, 235, 36, 2, [&](uint16_t p) { return p != uiBackground; }))
            << pcPage << ": " << h.Save(std::string("notch-") + pcPage);
    }
}

namespace {

// The vario volume as the next start finds it.
int StoredVarioVolume() {
    set::Settings stored;
    EXPECT_TRUE(stored.ReadSystem(true));
    return stored.GetVarioVolume();
}

// The zero-lift tone of the active profile as the next start finds it (Hz).
uint16_t StoredZeroFrequency() {
    set::Settings stored;
    EXPECT_TRUE(stored.ReadSystem(true));
    EXPECT_TRUE(stored.ReadUser(stored.GetSystem().GetActiveUserIndex(), false, nullptr, true));
    return stored.GetUser().GetVarioSc().GetZeroVarioFrequency();
}

// Files by path, with their bytes.
using Files = std::map<std::string, std::string>;

// Every file in the settings folders of both volumes.
Files SettingsFiles() {
    Files files;
    for (const char* pcFolder : {"internal/SYSTEM", "internal/USERS", "external/SYSTEM", "external/USERS"}) {
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(pcFolder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file()) {
                std::ifstream in(it->path(), std::ios::binary);
                files[it->path().string()] =
                    std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
    }
    return files;
}

// The paths of the files made, changed or removed from before to after.
std::vector<std::string> Changed(const Files& before, const Files& after) {
    std::vector<std::string> paths;
    for (const auto& file : after) {
        const auto it = before.find(file.first);
        if (it == before.end() || it->second != file.second) {
            paths.push_back(file.first);
        }
    }
    for (const auto& file : before) {
        if (after.count(file.first) == 0) {
            paths.push_back(file.first);
        }
    }
    return paths;
}

}  // namespace

// The loop ends (Escape released, the window closed, a close request): the instrument is
// switched off, and what the pilot set is found at the next start, also with the quick
// dialog still open; a save that fails then is said in one line.
TEST_F(FrontendApplicationTest, WhatThePilotSetIsKeptWhenTheRunEnds) {
    struct Case {
        const char* pcName;
        bool bSaveFails;
        int iStoredAfter;
        const char* pcSaid;
    };
    const Case aCases[] = {
        {"saved", false, 20, ""},
        {"save fails", true, 5, "The settings could not be saved\n"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pcName);
        FrontEndHarness h;
        ASSERT_TRUE(Start(h));
        Device().SetSCMode(false);
        Device().GetSettings()->SetVarioVolume(5);
        ASSERT_TRUE(Device().SaveSettings(false));
        h.Step(2);

        // OK opens the quick dialog on the main page; three knob steps set 20.
        const dialog::QuickDialogVolume& rDialog =
            static_cast<MiniPageMainView&>(h.View()).GetHostedPage().GetQuickDialog();
        h.Press(testsupport::KEY_OK);
        ASSERT_TRUE(rDialog.isVisible());
        for (int i = 0; i < 3; ++i) {
            h.Press(testsupport::KEY_CW);
        }
        ASSERT_EQ(20, Device().GetVarioVolume());
        ASSERT_EQ(5, StoredVarioVolume());

        // The loop ends at once, the dialog still open.
        if (c.bSaveFails) {
            fat::fault::Arm(1);
        }
        testing::internal::CaptureStderr();
        h.Hal().setFrameLimit(1);
        h.Hal().taskEntry();
        const std::string said = testing::internal::GetCapturedStderr();
        fat::fault::Disarm();
        EXPECT_FALSE(h.HasView());
        EXPECT_EQ(c.pcSaid, said);
        EXPECT_EQ(c.iStoredAfter, StoredVarioVolume());
    }
}

// A value a setup dialog took while the setup menu is still open (the menu saves when it is
// left) is kept when the run ends there: the knob and OK open the vario menu and raise the
// zero-lift tone by three steps, and the run ends with that menu open.
TEST_F(FrontendApplicationTest, ASetupValueTakenInTheOpenMenuIsKeptWhenTheRunEnds) {
    FrontEndHarness h;
    ASSERT_TRUE(Start(h));
    const uint16_t uiStored = StoredZeroFrequency();
    h.Press(testsupport::KEY_CCW);
    ASSERT_TRUE(h.Shows<MiniPageSetupView>());
    for (uint8_t uiKey : {testsupport::KEY_OK, testsupport::KEY_CW, testsupport::KEY_CW, testsupport::KEY_OK}) {
        h.Press(uiKey);  // the setup menu, its vario row, the vario menu
    }
    menu::AbstractMenu* pMenu = frontendtest::SharedDialog().GetDialog();
    ASSERT_NE(nullptr, pMenu);
    ASSERT_EQ(T_D_SETUP_VARIO_SC, pMenu->GetItem(0)->GetTextID());
    for (uint8_t uiKey : {testsupport::KEY_CW, testsupport::KEY_OK, testsupport::KEY_CW, testsupport::KEY_CW,
                          testsupport::KEY_CW, testsupport::KEY_OK}) {
        h.Press(uiKey);  // the zero-lift tone row, three steps of 10 Hz up, taken
    }
    const uint16_t uiTaken = Device().GetSettings()->GetUser().GetVarioSc().GetZeroVarioFrequency();
    ASSERT_EQ(uiStored + 30, uiTaken);
    ASSERT_TRUE(Device().IsMenuMode());
    ASSERT_EQ(uiStored, StoredZeroFrequency());

    testing::internal::CaptureStderr();
    h.Hal().setFrameLimit(1);
    h.Hal().taskEntry();
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_EQ(uiTaken, StoredZeroFrequency());
}

// A run that ends before the settings were read (Escape in the first frames) saves nothing
// and says nothing: memory holds no setting of the pilot's yet. On a first start the
// volumes get no settings files; files an earlier run stored stay as they were.
TEST_F(FrontendApplicationTest, ARunEndedBeforeTheSettingsWereReadSavesNothing) {
    for (const bool bStored : {false, true}) {
        SCOPED_TRACE(bStored ? "files of an earlier run" : "first start");
        frontendtest::LeaveSettingsUnread();
        ASSERT_FALSE(Device().GetSettings()->IsRead());
        if (bStored) {
            set::Settings earlier;
            ASSERT_TRUE(earlier.ReadSystem(true));
            ASSERT_TRUE(earlier.ReadUser(earlier.GetSystem().GetActiveUserIndex(), false, nullptr, true));
            earlier.SetVarioVolume(12);
            earlier.GetUser().SetReserve(321.0f);
            ASSERT_TRUE(earlier.SaveSettings(false, false));
        }
        const Files before = SettingsFiles();
        ASSERT_EQ(bStored, !before.empty());

        FrontEndHarness h;
        testing::internal::CaptureStderr();
        h.Hal().setFrameLimit(2);
        h.Hal().taskEntry();
        EXPECT_EQ("", testing::internal::GetCapturedStderr());
        EXPECT_FALSE(h.HasView());
        ASSERT_FALSE(Device().GetSettings()->IsRead());
        EXPECT_EQ(std::vector<std::string>(), Changed(before, SettingsFiles()));
    }
}

using frontendtest::ClockAndLanguage;
using frontendtest::g_iSeconds;
using frontendtest::MakeUnreadable;
using frontendtest::PutBack;

// The system record and the profile cannot be read through the start; once they can, on
// the main page, what they hold is in force at once as if read at start: the texts in the
// pilot's language, the dial on his range, the main page with his navboxes.
TEST_F(FrontendApplicationTest, WhatALateReadBringsIsInForceAtOnce) {
    const char* const pcSystem = "internal/SYSTEM/system.set";
    const char* const pcProfile = "internal/USERS/0.user";
    frontendtest::LeaveSettingsUnread();
    ASSERT_FALSE(Device().GetSettings()->IsRead());  // in the working folder of the run
    {
        set::Settings stored;
        ASSERT_TRUE(stored.ReadSystem(true));
        ASSERT_TRUE(stored.ReadUser(0, false, nullptr, true));
        stored.GetSystem().GetLocale().SetLanguage(settings::Locale::German);
        stored.GetUser().GetVarioSc().SetRange(10.0f);
        stored.GetUser().GetNavboxes().SetNavBoxItem(settings::ptMain, data::indFlightLevel, 0, false);
        ASSERT_TRUE(stored.SaveSettings(false, false));
    }
    const std::string sSystem = MakeUnreadable(pcSystem);
    const std::string sProfile = MakeUnreadable(pcProfile);
    ClockAndLanguage restore;
    touchgfx::Texts::setLanguage(ENG);

    FrontEndHarness h;
    ASSERT_TRUE(Start(h));
    Device().SetSCMode(false);
    ASSERT_FALSE(Device().GetSettings()->IsRead());
    EXPECT_EQ(ENG, touchgfx::Texts::getLanguage());
    const page::MiniPageMain* pMain = &static_cast<MiniPageMainView&>(h.View()).GetHostedPage();
    EXPECT_NE(data::indFlightLevel, pMain->GetNavBox(0).GetType());

    PutBack(pcSystem, sSystem);
    PutBack(pcProfile, sProfile);
    for (int i = 0; i < 3 && !Device().GetSettings()->IsRead(); ++i) {
        g_iSeconds += 2;  // a service pass at the next update
        ASSERT_TRUE(h.StepUntilModelUpdate());
    }
    ASSERT_TRUE(Device().GetSettings()->IsRead());
    h.Step(2);
    EXPECT_EQ(DE, touchgfx::Texts::getLanguage());
    EXPECT_FLOAT_EQ(10.0f, Device().GetMaximalVario(true));
    ASSERT_TRUE(h.Shows<MiniPageMainView>());
    EXPECT_EQ(data::indFlightLevel, static_cast<MiniPageMainView&>(h.View()).GetHostedPage().GetNavBox(0).GetType());
}

namespace {

const char* const c_pcProfile0 = "internal/USERS/0.user";
const char* const c_pcUserList = "internal/USERS/users.list";

using frontendtest::GoTo;
using frontendtest::LeaveMenu;

}  // namespace

// Setup -> Pilot opened while the pilot's profile (97 kg) cannot be read shows the defaults;
// the profile reads while the menu is open and the pilot leaves without an edit: his 97 kg
// are stored. With the pilots list unreadable too, neither placeholder names nor the list
// are written: once it reads again, both pilots are listed as before.
TEST_F(FrontendApplicationTest, ThePilotMenuLeftUntouchedAcrossALateReadWritesNothingItShowed) {
    for (const bool bList : {false, true}) {
        SCOPED_TRACE(bList ? "pilots list unreadable too" : "profile unreadable");
        frontendtest::LeaveSettingsUnread();
        ASSERT_FALSE(Device().GetSettings()->IsRead());
        {
            set::Settings stored;
            ASSERT_TRUE(stored.ReadSystem(true));
            for (uint8_t ui = 0; ui < 2; ++ui) {
                ASSERT_TRUE(stored.ReadUser(ui, false, nullptr, true));
                stored.GetUser().GetPilot().SetName(ui == 0 ? "CARL" : "EVA");
                stored.GetUser().GetPilot().SetSurname(ui == 0 ? "DORN" : "FINK");
                stored.GetUser().GetPilot().GetMass().SetPilot(ui == 0 ? 97.0f : 70.0f);
                ASSERT_TRUE(stored.WriteUser(ui, false, false));
            }
            stored.RefreshUserList();  // with the free slot 2
            stored.GetSystem().SetActiveUserIndex(0);
            ASSERT_TRUE(stored.WriteSystem(false, false));
        }
        const std::string sList = bList ? MakeUnreadable(c_pcUserList) : std::string();
        const std::string sProfile = MakeUnreadable(c_pcProfile0);
        ClockAndLanguage restore;

        {
            FrontEndHarness h;
            ASSERT_TRUE(Start(h, false));
            h.Press(testsupport::KEY_CCW);
            ASSERT_TRUE(h.Shows<MiniPageSetupView>());
            h.Press(testsupport::KEY_OK);  // the setup menu, on Pilot
            h.Press(testsupport::KEY_OK);
            menu::AbstractMenu* pMenu = frontendtest::SharedDialog().GetDialog();
            ASSERT_NE(nullptr, pMenu);
            ASSERT_EQ(T_D_SETUP_PILOT, pMenu->GetItem(0)->GetTextID());
            ASSERT_FALSE(Device().GetSettings()->IsRead());

            PutBack(c_pcProfile0, sProfile);
            for (int i = 0; i < 3 && !Device().GetSettings()->IsRead(); ++i) {
                g_iSeconds += 2;
                ASSERT_TRUE(h.StepUntilModelUpdate());
            }
            ASSERT_TRUE(Device().GetSettings()->IsRead());
            ASSERT_EQ(pMenu, frontendtest::SharedDialog().GetDialog());
            LeaveMenu(h);  // the pilot menu
            LeaveMenu(h);  // the setup menu, which saves
            EXPECT_FALSE(Device().IsMenuMode());
        }

        set::Settings stored;
        ASSERT_TRUE(stored.ReadSystem(true));
        stored.ReadUser(0, false, nullptr, true);
        EXPECT_FLOAT_EQ(97.0f, stored.GetUser().GetPilot().GetMass().GetPilot());
        EXPECT_STREQ("CARL", stored.GetUser().GetPilot().GetName());
        EXPECT_STREQ("DORN", stored.GetUser().GetPilot().GetSurname());
        if (bList) {
            EXPECT_TRUE(std::filesystem::is_fifo(c_pcUserList));
            PutBack(c_pcUserList, sList);
        }
        // The list as the next start builds it.
        stored.RefreshUserList();
        ASSERT_EQ(3, stored.GetUsersCount());
        EXPECT_STREQ("CARL", stored.GetMorlaUser(0)->GetName());
        EXPECT_STREQ("EVA", stored.GetMorlaUser(1)->GetName());
    }
}

// Every menu that stores when it is left, opened while its record cannot be read: the pilot
// changes a row and changes it back to what it showed, memory's value, and leaves. The
// value is one he set: the record read after keeps it, not the file's.
TEST_F(FrontendApplicationTest, ARowChangedBackToWhatMemoryHeldIsKeptAtALateRead) {
    const struct {
        const char* pcWhat;
        int iSetupRow;
        const char* pcFile;
        int iRow;            // of the menu
        const char* pcKeys;  // on it: the change and the change back
        void (*pfnStore)(set::Settings&);
        bool (*pfnKept)(const set::AbstractSettings&);  // the value shown, not the file's
    } aCases[] = {
        {"pilot: weight", dialog::DialogSetup::itPilot, c_pcProfile0, dialog::DialogPilot::itWeight, "CSCCWC",
         [](set::Settings& s) { s.GetUser().GetPilot().GetMass().SetPilot(97.0f); },
         [](const set::AbstractSettings& s) { return s.GetUser().GetPilot().GetMass().GetPilot() == 85.0f; }},
        {"units: altitude", dialog::DialogSetup::itUnits, "internal/SYSTEM/system.set", dialog::DialogUnits::itAltitude, "CSCCWC",
         [](set::Settings& s) { s.GetSystem().GetUnits().SetAltitude(1); },
         [](const set::AbstractSettings& s) { return s.GetSystem().GetUnits().GetAltitude() == 0; }},
        {"data port: baud rate", dialog::DialogSetup::itDataPort, "internal/SYSTEM/system.set", dialog::DialogUserPort::itUserBaud,
         "CSCCWC",
         [](set::Settings& s) { s.GetSystem().GetNmea().SetUserBaudrate(19200); },
         [](const set::AbstractSettings& s) {
             set::System defaults;
             defaults.Initialize();
             return s.GetSystem().GetNmea().GetUserBaudrate() == defaults.GetNmea().GetUserBaudrate();
         }},
        {"glider: empty mass", dialog::DialogSetup::itGlider, "internal/SYSTEM/glider.set", dialog::DialogPolar::itEmpty, "CSCCWC",
         [](set::Settings& s) {
             s.GetGlider().SetPolarIndex(5);
             s.GetGlider().SetUserEmpty(350.0f);
         },
         [](const set::AbstractSettings& s) {
             settings::Glider defaults;
             defaults.Initialize();
             return s.GetGlider().GetUserEmpty() == defaults.GetUserEmpty();
         }},
        {"pages: nearest", dialog::DialogSetup::itPages, c_pcProfile0, dialog::DialogPages::itNearest, "CC",
         [](set::Settings& s) { s.GetUser().GetPages().SetNRST(0); },
         [](const set::AbstractSettings& s) { return s.GetUser().GetPages().IsNRST(); }},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcWhat);
        frontendtest::LeaveSettingsUnread();
        ASSERT_FALSE(Device().GetSettings()->IsRead());  // in the working folder of the run
        frontendtest::StoreWith(c.pfnStore);
        if (HasFatalFailure()) {
            return;
        }
        const std::string sFile = MakeUnreadable(c.pcFile);
        ClockAndLanguage restore;
        {
            FrontEndHarness h;
            ASSERT_TRUE(Start(h, false));
            h.Press(testsupport::KEY_CCW);
            ASSERT_TRUE(h.Shows<MiniPageSetupView>());
            h.Press(testsupport::KEY_OK);  // the setup menu
            menu::AbstractMenu* pSetup = frontendtest::SharedDialog().GetDialog();
            ASSERT_NE(nullptr, pSetup);
            GoTo(h, *pSetup, c.iSetupRow);
            h.Press(testsupport::KEY_OK);
            menu::AbstractMenu* pMenu = frontendtest::SharedDialog().GetDialog();
            ASSERT_NE(pSetup, pMenu);
            GoTo(h, *pMenu, c.iRow);
            ASSERT_TRUE(c.pfnKept(*Device().GetSettings()));
            for (const char* pc = c.pcKeys; *pc != '\0'; ++pc) {
                h.Press(static_cast<uint8_t>(*pc));
            }
            ASSERT_TRUE(c.pfnKept(*Device().GetSettings()));
            LeaveMenu(h);  // the menu
            LeaveMenu(h);  // the setup menu
            ASSERT_FALSE(Device().GetSettings()->IsRead());

            PutBack(c.pcFile, sFile);
            for (int i = 0; i < 3 && !Device().GetSettings()->IsRead(); ++i) {
                g_iSeconds += 2;
                ASSERT_TRUE(h.StepUntilModelUpdate());
            }
            ASSERT_TRUE(Device().GetSettings()->IsRead());
            EXPECT_TRUE(c.pfnKept(*Device().GetSettings()));
            EXPECT_TRUE(Device().GetSettings()->SaveSettings(false, false));
        }
        set::Settings stored;
        ASSERT_TRUE(stored.ReadSystem(true));
        stored.ReadUser(0, false, nullptr, true);
        EXPECT_TRUE(c.pfnKept(stored));
    }
}

// Every screen a pilot can reach, drawn from a fixed demo state with a fixed clock, compared
// with its reference image in tests/screens/images and checked for cut and overlapping texts
// and icons. scripts/update-screens.sh rewrites the references.
#include <gtest/gtest.h>

#include <fnmatch.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Application.hpp>
#include <touchgfx/Screen.hpp>
#include <touchgfx/hal/HALHeadless.hpp>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/Application/Turnpoint.h"
#include "Common/Map/FlatEarth.h"
#include "Common/JulianDay.h"
#include "Common/MathEx.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Gui/dialog/DialogPilot.h"
#include "gui/src/page/MiniPageInit.h"
#include "gui/support/FrontEndHarness.h"
#include "screens/LayoutCheck.h"
#include "screens/ReferenceImage.h"
#include "support/Keys.h"

#ifndef FS_TEST_OUTPUT_DIR
#define FS_TEST_OUTPUT_DIR "."
#endif

namespace {

using frontendtest::Device;
using frontendtest::FrontEndHarness;

using testsupport::KEY_CCW;
using testsupport::KEY_CW;
using testsupport::KEY_LONG_OK;
using testsupport::KEY_OK;
using testsupport::KEY_TRAFFIC_ALARM;
const uint8_t KEY_OBSTACLE = '3';
const uint8_t KEY_FASTER = '+';
const uint8_t KEY_LEFT = '4';

// Frames after which a page has refreshed at least once (1000 ms at 16 ms a frame).
const uint32_t c_uiSettle = 70;

int64_t HeadlessSeconds() {
    return touchgfx::HALHeadless::currentTimeSeconds();
}

// The demo model's calendar clock, set once so that dates and times on the screens stay put.
struct ClockAccess : model::AbstractModel {
    static void Fix(model::AbstractModel& rModel) {
        float model::AbstractModel::*pTime = &ClockAccess::m_fTimeUTC;
        uint32_t model::AbstractModel::*pDate = &ClockAccess::m_uiGpsDate;
        rModel.*pTime = 12.0f * 3600.0f + 34.0f * 60.0f;
        rModel.*pDate = common::JulianDay(2026, 6, 15).GetInternal();
    }
};

// One rule of a findings list: a finding of the kind on a screen matching the pattern (shell
// wildcards), whose two parties match the two regular expressions.
struct Rule {
    std::string m_screen;
    std::string m_kind;
    std::regex m_first;
    std::regex m_second;
    std::string m_reason;

    bool Matches(const std::string& screen, const screens::Finding& f) const {
        return fnmatch(m_screen.c_str(), screen.c_str(), 0) == 0 && m_kind == f.m_kind &&
               std::regex_search(f.m_first, m_first) && std::regex_search(f.m_second, m_second);
    }
};

// Tab-separated rules: screen pattern, kind, first, second, then the reason; # starts a comment.
// A rule file that cannot be read gives no rules.
std::vector<Rule> ReadRules(const std::string& path) {
    std::vector<Rule> rules;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t')) {
            cells.push_back(cell);
        }
        if (cells.size() >= 5) {
            rules.push_back({cells[0], cells[1], std::regex(cells[2]), std::regex(cells[3]), cells[4]});
        }
    }
    return rules;
}

const std::string c_screensDir = FS_SOURCE_DIR "/tests/screens";

enum class Language { English, German };

// A walk through the screens on the whole front end in one language.
class ScreenTour {
public:
    explicit ScreenTour(Language eLanguage)
        : m_prefix(eLanguage == Language::German ? "de-" : "en-"),
          m_images(c_screensDir + "/images", FS_TEST_OUTPUT_DIR),
          m_allowed(ReadRules(c_screensDir + "/allowed-overlaps.tsv")) {
        common::SetSecondsSource(&HeadlessSeconds);
        frontendtest::TestDeviceModel& rDevice = Device();
        rDevice.GetSettings()->GetSystem().GetLocale().SetLanguage(
            eLanguage == Language::German ? settings::Locale::German : settings::Locale::English);
        rDevice.SetPages(true, true, true, true);
        rDevice.SetMenuMode(false);
        ClockAccess::Fix(rDevice);
        m_pHarness.reset(new FrontEndHarness());
    }
    ~ScreenTour() {
        m_pHarness.reset();
        common::SetSecondsSource(nullptr);
    }

    FrontEndHarness& H() { return *m_pHarness; }

    // Compares the display with the reference and checks its layout.
    void Shot(const std::string& name) {
        const std::string screen = m_prefix + name;
        const std::string image = m_images.Check(screen, H().Hal().framebuffer(), 320, 320);
        EXPECT_TRUE(image.empty()) << image;
        const touchgfx::Screen* pScreen = touchgfx::Application::getInstance()->getCurrentScreen();
        ASSERT_NE(pScreen, nullptr) << screen;
        for (const screens::Finding& f : screens::CheckLayout(pScreen->getRootContainer())) {
            if (std::getenv("FS_LAYOUT_REPORT") != nullptr) {
                std::printf("FINDING %s %s\n", screen.c_str(), f.ToString().c_str());
            }
            if (Listed(m_allowed, screen, f)) {
                continue;
            }
            ADD_FAILURE() << screen << ": " << f.ToString();
        }
    }

    // Through the start-up page and its dialog to the main page.
    void ToMain() {
        ASSERT_TRUE(H().RunUntilMain());
        H().Step(c_uiSettle);
    }

    // n detents of the knob, one frame apart, then time to redraw.
    void Turn(int n, uint32_t uiSettle = c_uiSettle) {
        for (int i = 0; i < (n < 0 ? -n : n); ++i) {
            H().Press(n < 0 ? KEY_CCW : KEY_CW);
        }
        H().Step(uiSettle);
    }
    void Press(uint8_t uiKey, uint32_t uiSettle = c_uiSettle) {
        H().Press(uiKey);
        H().Step(uiSettle);
    }

private:
    static bool Listed(const std::vector<Rule>& rules, const std::string& screen, const screens::Finding& f) {
        for (const Rule& r : rules) {
            if (r.Matches(screen, f)) {
                return true;
            }
        }
        return false;
    }

    std::string m_prefix;
    screens::ReferenceImages m_images;
    std::vector<Rule> m_allowed;
    std::unique_ptr<FrontEndHarness> m_pHarness;
};

// Screens with texts of the catalogue, in both languages.
class ScreenReferenceTest : public ::testing::TestWithParam<Language> {};
// Screens whose texts are the same in both languages (the German compass letter is shot
// with the pages at rest).
class ScreenReferenceEnglishTest : public ::testing::Test {};

// The start-up page and each step of the start-up dialog (pilot, glider, ballast ...).
TEST_P(ScreenReferenceTest, StartUp) {
    ScreenTour tour(GetParam());
    tour.H().Step(12);
    tour.Shot("startup");
    int iStep = 0;
    for (int i = 0; i < 600 && !tour.H().Shows<MiniPageMainView>(); ++i) {
        if (tour.H().Shows<MiniPageInitView>()) {
            const page::MiniPageInit& rInit = static_cast<MiniPageInitView&>(tour.H().View()).GetHostedPage();
            if (rInit.GetDialogInit().isVisible() && !rInit.IsFinished()) {
                tour.H().Step(4);
                tour.Shot("startup-dialog-" + std::to_string(iStep++));
                tour.H().Press(KEY_OK);
                continue;
            }
        }
        tour.H().Step(1);
    }
    EXPECT_TRUE(tour.H().Shows<MiniPageMainView>());
    EXPECT_GT(iStep, 0);
}

// The name of the page shown.
std::string PageName(FrontEndHarness& h) {
    if (h.Shows<MiniPageMainView>()) {
        return "main";
    }
    if (h.Shows<MiniPageThermalAssistantView>()) {
        return "ta";
    }
    if (h.Shows<MiniPageFlarmView>()) {
        return "flarm";
    }
    if (h.Shows<MiniPageTpNavigationView>()) {
        return "tp";
    }
    if (h.Shows<MiniPageGPSInfoView>()) {
        return "gps";
    }
    if (h.Shows<MiniPageLogbookView>()) {
        return "logbook";
    }
    if (h.Shows<MiniPageStatisticsView>()) {
        return "statistics";
    }
    if (h.Shows<MiniPageSetupView>()) {
        return "setup";
    }
    return "other";
}

// Shoots every page of the cycle once, from the main page round to it.
void ShootCycle(ScreenTour& tour, const std::string& prefix) {
    for (int i = 0; i < 10; ++i) {
        tour.Shot(prefix + PageName(tour.H()));
        tour.Turn(1);
        if (tour.H().Shows<MiniPageMainView>()) {
            return;
        }
    }
    ADD_FAILURE() << "the page cycle does not return to the main page";
}

// Each page of the cycle on the ground, then after take-off while circling left.
TEST_P(ScreenReferenceTest, PagesAtRestAndInFlight) {
    ScreenTour tour(GetParam());
    tour.ToMain();
    ShootCycle(tour, "rest-");
    for (int i = 0; i < 12; ++i) {
        tour.H().Press(KEY_FASTER);
    }
    for (int i = 0; i < 20; ++i) {
        tour.H().Press(KEY_LEFT);
    }
    for (int i = 0; i < 60 * 11 && !Device().IsFlying(); ++i) {
        tour.H().Step(6);
    }
    ASSERT_TRUE(Device().IsFlying());
    tour.H().Step(400);
    ShootCycle(tour, "flight-");
}

// The compass letters of a radar page, iTurns knob steps after the main page, at every
// track: each a whole letter or none, cut by neither the header, the navbox column nor the
// foot of the rose, and on no other text.
void CheckLettersAtEveryTrack(int iTurns, const std::string& page) {
    ScreenTour tour(Language::English);
    tour.ToMain();
    tour.Turn(iTurns);
    ASSERT_EQ(PageName(tour.H()), page);
    const std::regex letter("^text \"[NESWO]\" \\(");
    for (int iTrack = 0; iTrack < 360; iTrack += 10) {
        Device().SetGpsTrack(common::Rad(static_cast<float>(iTrack)));
        tour.H().Page()->Update(0);
        const touchgfx::Screen* pScreen = touchgfx::Application::getInstance()->getCurrentScreen();
        ASSERT_NE(pScreen, nullptr);
        for (const screens::Finding& f : screens::CheckLayout(pScreen->getRootContainer())) {
            EXPECT_FALSE(std::regex_search(f.m_first, letter) || std::regex_search(f.m_second, letter))
                << page << " at track " << iTrack << ": " << f.ToString();
        }
    }
    Device().SetGpsTrack(0.0f);
}

TEST_F(ScreenReferenceEnglishTest, RadarLettersAtEveryTrack) {
    CheckLettersAtEveryTrack(2, "flarm");
}

TEST_F(ScreenReferenceEnglishTest, TurnpointLettersAtEveryTrack) {
    CheckLettersAtEveryTrack(3, "tp");
}

// The radar in select mode, its options menu, and zoom mode at the smallest, the factory and
// the largest range; the warning and obstacle overlays.
TEST_F(ScreenReferenceEnglishTest, FlarmRadar) {
    ScreenTour tour(Language::English);
    tour.ToMain();
    tour.Press(KEY_TRAFFIC_ALARM);
    tour.Shot("flarm-warning");
    tour.Press(KEY_TRAFFIC_ALARM);
    tour.Press(KEY_OBSTACLE);
    tour.Shot("flarm-obstacle");
    tour.Press(KEY_OBSTACLE);
    tour.Turn(2);
    ASSERT_TRUE(tour.H().Shows<MiniPageFlarmView>());
    tour.Press(KEY_OK);
    tour.Shot("flarm-select");
    tour.Press(KEY_OK);
    tour.Press(KEY_LONG_OK);
    tour.Shot("flarm-menu");
    tour.Press(KEY_OK);
    tour.Shot("flarm-zoom-3");
    tour.Turn(2);
    tour.Shot("flarm-zoom-1");
    tour.Turn(-8);
    tour.Shot("flarm-zoom-9");
    tour.Press(KEY_OK);
    tour.Shot("flarm-range-9");
}

// The turnpoint page toward a turnpoint 4 km away: the factory range, zoom mode at 1, 9 and
// 30, and a range left as 30.
TEST_F(ScreenReferenceEnglishTest, TurnpointPage) {
    ScreenTour tour(Language::English);
    tour.ToMain();
    frontendtest::TestDeviceModel& m = Device();
    float fLon = 0.0f;
    float fLat = 0.0f;
    common::FlatEarth(m.GetGpsLongitude(), m.GetGpsLatitude()).GetWGSFromFlat(2400.0f, 3200.0f, fLon, fLat);
    data::Turnpoint& rTp = m.GetSettings()->GetNavigation().GetActiveTp();
    rTp.Reset();
    rTp.Set("Hahnweide", fLon, fLat, 350.0f);
    m.CalculateTPNavigation();
    tour.Turn(3);
    ASSERT_TRUE(tour.H().Shows<MiniPageTpNavigationView>());
    tour.Shot("tp-range-20");
    tour.Press(KEY_OK);
    tour.Shot("tp-zoom-20");
    tour.Turn(19);
    tour.Shot("tp-zoom-1");
    tour.Turn(-8);
    tour.Shot("tp-zoom-9");
    tour.Turn(-21);
    tour.Shot("tp-zoom-30");
    tour.Press(KEY_OK);
    tour.Shot("tp-range-30");
}

// Opens the setup menu's dialogs from row iFirst on, each from the setup page's title card.
void ShootSetupDialogs(ScreenTour& tour, int iFirst, const std::vector<std::string>& names) {
    tour.ToMain();
    tour.Turn(-1);
    ASSERT_TRUE(tour.H().Shows<MiniPageSetupView>());
    int iRow = iFirst;
    for (const std::string& name : names) {
        tour.Press(KEY_OK);
        if (iRow == 0) {
            tour.Shot("setup-menu");
        }
        tour.Turn(iRow, 4);
        tour.Press(KEY_OK);
        tour.Shot("setup-" + name);
        tour.Press(KEY_LONG_OK);
        ++iRow;
    }
}

// The setup menu and the first half of its dialogs.
TEST_P(ScreenReferenceTest, SetupMenuAndDialogs) {
    ScreenTour tour(GetParam());
    ShootSetupDialogs(tour, 0, {"pilot", "polar", "vario", "voice", "pages"});
}

// The other half of the setup dialogs and the menu's last rows.
TEST_P(ScreenReferenceTest, MoreSetupDialogs) {
    ScreenTour tour(GetParam());
    ShootSetupDialogs(tour, 5, {"dataport", "units", "localisation", "info", "password"});
    tour.Press(KEY_OK);
    tour.Turn(10);
    tour.Shot("setup-menu-end");
}

// The value editor of the pilot's weight: opened, closed, opened again and turned.
TEST_P(ScreenReferenceTest, ValueEditor) {
    ScreenTour tour(GetParam());
    tour.ToMain();
    tour.Turn(-1);
    tour.Press(KEY_OK);
    tour.Press(KEY_OK);
    tour.Press(KEY_OK);
    tour.Shot("value-editor");
    tour.Press(KEY_OK);
    tour.Turn(-6, 4);
    tour.H().Step(c_uiSettle);
    tour.Shot("setup-pilot-top");
    tour.Press(KEY_OK);
    tour.Shot("value-editor-reopened");
    tour.Turn(3);
    tour.Shot("value-editor-turned");
}

// The text editor with the character wheel: the callsign of a FLARM object's details, a custom
// "Tix" ("Ti" is a pair the smaller fonts kern; the row below shows "Tiger Moth"), with the
// cursor moved to its third character and the wheel turned to "X" there.
TEST_P(ScreenReferenceTest, TextEditorAndCharacterWheel) {
    ScreenTour tour(GetParam());
    tour.ToMain();
    tour.Turn(2);
    ASSERT_TRUE(tour.H().Shows<MiniPageFlarmView>());
    tour.Press(KEY_OK);
    tour.Press(KEY_OK);
    tour.Press(KEY_LONG_OK);
    tour.Turn(1);
    const uint32_t uiId = Device().GetSelectedFlarmId();
    ASSERT_NE(0u, uiId);
    // Id, pilot, callsign, registration, type, frequency.
    sFlarmNet rec = {uiId, "", "Tix", "D-EMTX", "Tiger Moth", 123.5f};
    ASSERT_TRUE(Device().UpdateFlarmCustomInfo(uiId, rec));
    tour.Press(KEY_OK);
    tour.Turn(1);
    tour.Press(KEY_OK);
    ASSERT_TRUE(tour.H().View().IsKeyboardActive());
    tour.Press(KEY_OK, 4);
    tour.Press(KEY_OK, 4);
    // From the wheel's first character, "A", to "X".
    tour.Turn(23);
    tour.Shot("flarm-callsign-editor");
}

// The quick settings of the main page, value by value, and the main page's menus.
TEST_P(ScreenReferenceTest, QuickDialogsAndMainMenus) {
    ScreenTour tour(GetParam());
    tour.ToMain();
    tour.Press(KEY_OK, 8);
    for (int i = 0; i < 6; ++i) {
        tour.Shot("quick-" + std::to_string(i));
        tour.Press(KEY_OK, 8);
    }
    tour.H().Step(200);
    tour.Press(KEY_LONG_OK);
    tour.Shot("main-menu");
    tour.Turn(1);
    tour.Press(KEY_OK);
    tour.Shot("main-navbox-edit");
    tour.Press(KEY_OK);
    tour.Shot("main-navbox-kinds");
}

// The page menus of the thermal assistant, the logbook and the statistics.
TEST_P(ScreenReferenceTest, PageMenus) {
    ScreenTour tour(GetParam());
    tour.ToMain();
    tour.Turn(1);
    tour.Press(KEY_OK);
    tour.Shot("ta-menu");
    tour.Turn(12, 4);
    tour.Press(KEY_OK);
    tour.Turn(4);
    ASSERT_TRUE(tour.H().Shows<MiniPageLogbookView>());
    tour.Press(KEY_OK);
    tour.Shot("logbook-menu");
}

// The pilot step of the start-up dialog while the pilot list cannot be read, and the logbook
// list while the logbook cannot be read (a folder stands at each name).
TEST_P(ScreenReferenceTest, ListsThatCannotBeRead) {
    ScreenTour tour(GetParam());
    const std::filesystem::path list = "internal/USERS/users.list";
    const std::filesystem::path aside = "users.list.aside";
    std::filesystem::rename(list, aside);
    std::filesystem::create_directory(list);
    for (int i = 0; i < 600; ++i) {
        if (tour.H().Shows<MiniPageInitView>() &&
            static_cast<MiniPageInitView&>(tour.H().View()).GetHostedPage().GetDialogInit().isVisible()) {
            break;
        }
        tour.H().Step(1);
    }
    tour.H().Step(4);
    tour.Shot("startup-pilot-list-unreadable");
    std::filesystem::remove(list);
    std::filesystem::rename(aside, list);

    tour.ToMain();
    const std::filesystem::path logbook = "internal/logData.dat";
    std::filesystem::remove(logbook);
    std::filesystem::create_directory(logbook);
    ASSERT_FALSE(Device().Logbook().ReadData());
    tour.Turn(-2);
    ASSERT_TRUE(tour.H().Shows<MiniPageLogbookView>());
    tour.Press(KEY_OK);
    tour.Shot("logbook-menu-unreadable");
}

// The pilots list of a second-seat unit's pilot menu while the pilot list cannot be read (a
// folder stands at its name); once it reads again the open list shows the pilots.
TEST_P(ScreenReferenceTest, PilotsListThatCannotBeRead) {
    ScreenTour tour(GetParam());
    tour.ToMain();
    Device().SetSecondary(true);
    const std::filesystem::path list = "internal/USERS/users.list";
    const std::filesystem::path aside = "users.list.aside";
    std::filesystem::rename(list, aside);
    std::filesystem::create_directory(list);
    tour.Turn(-1);
    ASSERT_TRUE(tour.H().Shows<MiniPageSetupView>());
    tour.Press(KEY_OK);  // the setup menu
    tour.Press(KEY_OK);  // the pilot menu, on the active pilot
    tour.Press(KEY_OK);  // the pilots list
    const dialog::SelectBoxPilots* pList = dynamic_cast<const dialog::SelectBoxPilots*>(frontendtest::SharedDialog().GetDialog());
    ASSERT_NE(nullptr, pList);
    EXPECT_TRUE(pList->IsUnreadable());
    tour.Shot("setup-pilot-list-unreadable");

    std::filesystem::remove(list);
    std::filesystem::rename(aside, list);
    tour.H().Step(2 * c_uiSettle);
    EXPECT_FALSE(pList->IsUnreadable());
    EXPECT_LT(4, pList->GetCount());
    Device().SetSecondary(false);
}

// The messages of a failed save and of a failed logbook entry over the main page, each
// until it goes, then both told together; a failed save over the setup page.
TEST_P(ScreenReferenceTest, FailedSaveMessages) {
    ScreenTour tour(GetParam());
    tour.ToMain();
    const std::vector<std::pair<std::vector<touchgfx::TypedTextId>, std::string>> notices = {
        {{T_W_NOT_SAVED}, "notice-not-saved"},
        {{T_W_LOGBOOK_NOT_SAVED}, "notice-logbook-not-saved"},
        {{T_W_NOT_SAVED, T_W_LOGBOOK_NOT_SAVED}, "notice-both"},
    };
    for (const auto& notice : notices) {
        for (touchgfx::TypedTextId id : notice.first) {
            tour.H().App().ShowWarning(id);
        }
        tour.H().Step(c_uiSettle);
        tour.Shot(notice.second);
        tour.H().Step(FrontendApplication::c_iNoticeMs / FrontendApplication::c_iMsPerTick);
        EXPECT_FALSE(tour.H().View().IsWarningVisible());
    }
    tour.Turn(-1);
    ASSERT_TRUE(tour.H().Shows<MiniPageSetupView>());
    tour.H().App().ShowWarning(T_W_NOT_SAVED);
    tour.H().Step(c_uiSettle);
    tour.Shot("notice-setup");
}

// A knob step of the user polar that would leave it unable to fly, refused and told over the
// glider menu.
TEST_P(ScreenReferenceTest, RefusedPolarStep) {
    ScreenTour tour(GetParam());
    tour.ToMain();
    Device().GetSettings()->GetGlider().SetPolarIndex(-1);
    tour.Turn(-1);
    ASSERT_TRUE(tour.H().Shows<MiniPageSetupView>());
    tour.Press(KEY_OK);
    tour.Turn(1, 4);
    tour.Press(KEY_OK);  // the glider menu, on its list row
    tour.Turn(1, 4);     // row A, 1.71
    tour.Press(KEY_OK, 4);
    tour.Turn(-1);  // 0.71: the glider would climb
    EXPECT_TRUE(tour.H().View().IsWarningVisible());
    tour.Shot("notice-polar-cannot-fly");
    tour.H().Step(FrontendApplication::c_iNoticeMs / FrontendApplication::c_iMsPerTick);
    EXPECT_FALSE(tour.H().View().IsWarningVisible());
}

// The main page with one to four navboxes.
TEST_F(ScreenReferenceEnglishTest, NavboxLayouts) {
    ScreenTour tour(Language::English);
    tour.ToMain();
    for (int n = 1; n <= 4; ++n) {
        Device().GetSettings()->GetUser().GetIndicators(0).SetNumberOfNavBox(static_cast<uint8_t>(n), false);
        tour.Turn(1);
        tour.Turn(-1);
        tour.Shot("navboxes-" + std::to_string(n));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenReferenceTest, ::testing::Values(Language::English, Language::German),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return info.param == Language::German ? std::string("German") : std::string("English");
                         });

}  // namespace

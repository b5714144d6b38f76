// Support for the tests of the main page and the page option menus: the whole front end on
// the headless display (the test harness of the front end), moved straight to the main page,
// with the user settings the tests change put back before each test.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/CommonSettings.h"
#include "gui/src/page/MiniPageMain.h"
#include "gui/support/FrontEndHarness.h"
#include "support/Keys.h"

namespace menu {
class AbstractMenu;
}

namespace pagemaintest {

using testsupport::KEY_CCW;
using testsupport::KEY_CW;
using testsupport::KEY_LONG_OK;
using testsupport::KEY_OK;

// Frames of one refresh of the main page (500 ms of the front end's clock, 18 ms a frame).
const uint32_t c_uiRefreshFrames = 500 / 18 + 1;

set::AbstractSettings& Settings();
settings::Indicators& Indicators0();
settings::NavBoxes& NavBoxes();

// The user's profile file as it is on the internal volume now (empty when there is none).
std::vector<uint8_t> ReadUserFile();
// The profile decoded from that file; false when there is none.
bool ReadUserFile(set::User& rUser);

// One line of the FlarmNet file.
struct FlarmNetLine {
    uint32_t uiId;
    const char* pcPilot;
    const char* pcType;
    const char* pcRegistration;
    const char* pcCallsign;
    const char* pcFrequency;
};
// Writes "0:/FLARM/FLARM.FLN" with the lines (sorted by id).
void WriteFlarmNet(const std::vector<FlarmNetLine>& lines);

// A traffic object with the id in the model's table.
void AddTraffic(uint32_t uiId);
// Empties the model's traffic table.
void ClearTraffic();

// Runs the whole front end with the main page shown. Before that, the state the tests
// change is put back: two boxes in vario and SC mode with their default kinds, vario mode,
// no navbox editing, menu mode off.
class MainPageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    frontendtest::FrontEndHarness& H() { return *m_pHarness; }
    page::MiniPageMain& Page();
    MiniPageView& View() { return m_pHarness->View(); }
    dialog::AbstractDialog& Frame();

    // Delivers the key and runs one more frame.
    void Press(uint8_t uiKey);
    // Delivers the keys one after the other.
    void Keys(const char* pcKeys);
    // Runs the frames of one refresh of the page.
    void Refresh() { m_pHarness->Step(c_uiRefreshFrames); }
    // Opens a menu in the shared dialog frame of the main page's screen.
    void OpenInFrame(menu::AbstractMenu& rMenu);
    // Saves the display as PNG; returns the path.
    std::string Save(const std::string& name) { return m_pHarness->Save(name); }

    // Pixels inside (x, y, w, h) whose colour is near (r, g, b) (each channel within tol).
    int CountNear(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, int tol = 24) const;

    std::unique_ptr<frontendtest::FrontEndHarness> m_pHarness;
};

}  // namespace pagemaintest

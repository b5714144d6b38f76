// The first frame of a page shows what the page shows a second later while nothing changes:
// no part of a page or of the dial under it waits for its first timed refresh. The device
// model is held (its clock, the glider, the traffic and every value stand still), so any
// pixel that differs is one the first frame drew wrong.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/support/FrontEndTest.h"
#include "support/Keys.h"

namespace {

using frontendtest::Device;
using frontendtest::FrontEndHarness;
using testsupport::KEY_CCW;
using testsupport::KEY_CW;

// About one second of frames: every page and widget has refreshed at least once after it.
const uint32_t c_uiSecond = 63;

std::string PageName(model::PageIndex e) {
    switch (e) {
        case model::piMain:
            return "main";
        case model::piTA:
            return "thermal assistant";
        case model::piFlarm:
            return "FLARM radar";
        case model::piTP:
            return "turnpoint";
        case model::piGPSInfo:
            return "GPS information";
        case model::piLogbook:
            return Device().IsFlying() ? "statistics" : "logbook";
        case model::piSetup:
            return "setup";
        default:
            return "page " + std::to_string(static_cast<int>(e));
    }
}

class FirstFrameTest : public frontendtest::FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        Device().ResetFlight();
    }
    void TearDown() override {
        Device().Hold(false);
        Device().ResetFlight();
    }

    static std::vector<uint16_t> Frame(FrontEndHarness& h) {
        const touchgfx::HALHeadless& hal = h.Hal();
        return std::vector<uint16_t>(hal.framebuffer(),
                                     hal.framebuffer() + static_cast<size_t>(hal.getDisplayWidth()) * hal.getDisplayHeight());
    }

    // Turns the knob one step (the new page's first frame is drawn by the frame after the
    // key's), then compares that frame with the one a second later.
    void TurnAndCompare(FrontEndHarness& h, uint8_t uiKey) {
        h.Press(uiKey);
        const std::string name = PageName(Device().GetPageIndex(static_cast<short>(h.App().GetViewIndex())));
        const std::vector<uint16_t> first = Frame(h);
        std::string file = name;
        std::replace(file.begin(), file.end(), ' ', '-');
        const std::string firstPng = h.Save("first-frame-" + file);
        h.Step(c_uiSecond);
        const std::vector<uint16_t> later = Frame(h);
        const int w = h.Hal().getDisplayWidth();
        int differing = 0;
        int x1 = w, y1 = w, x2 = -1, y2 = -1;
        for (size_t i = 0; i < first.size(); ++i) {
            if (first[i] != later[i]) {
                ++differing;
                const int x = static_cast<int>(i % static_cast<size_t>(w));
                const int y = static_cast<int>(i / static_cast<size_t>(w));
                x1 = std::min(x1, x);
                y1 = std::min(y1, y);
                x2 = std::max(x2, x);
                y2 = std::max(y2, y);
            }
        }
        if (differing > 0) {
            ADD_FAILURE() << "the " << name << " page's first frame differs from its frame a second later in "
                          << differing << " pixels within (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2
                          << "); the frames are " << firstPng << " and " << h.Save("settled-frame-" + file);
        }
    }
};

TEST_F(FirstFrameTest, EveryPageShowsInItsFirstFrameWhatItShowsASecondLater) {
    FrontEndHarness h;
    ASSERT_TRUE(h.RunUntilMain());
    Device().ResetFlight();
    Device().Hold(true);
    h.Step(c_uiSecond);
    // Every position in knob order, on the ground, and round to the main page again.
    const int pages = Device().GetPageCount();
    for (int p = 1; p <= pages; ++p) {
        TurnAndCompare(h, KEY_CW);
        ASSERT_EQ(p % pages, h.App().GetViewIndex());
    }
    // In flight the logbook position shows the statistics; reached back through setup.
    Device().SetFlying(true);
    TurnAndCompare(h, KEY_CCW);
    TurnAndCompare(h, KEY_CCW);
    ASSERT_TRUE(h.Shows<MiniPageStatisticsView>());
}

}  // namespace

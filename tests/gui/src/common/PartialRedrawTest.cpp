// Frames redraw only the invalidated region; drawing the whole screen afresh after each of
// them must give the same pixels, on every page at rest and in flight, with the FLARM
// warning overlay, the menus and the dialogs open, and the dial's marks moving.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/support/FrontEndHarness.h"

namespace {

using frontendtest::Device;
using frontendtest::FrontEndHarness;

class PartialRedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device().ResetFlight();
        Device().SetPages(true, true, true, true);
    }
    void TearDown() override { Device().ResetFlight(); }

    // One frame, then the same screen drawn whole: both must agree pixel for pixel.
    void Frame(FrontEndHarness& h, const std::string& step) {
        h.Step(1);
        touchgfx::HALHeadless& hal = h.Hal();
        const size_t n = static_cast<size_t>(hal.getDisplayWidth()) * hal.getDisplayHeight();
        const std::vector<uint16_t> partial(hal.getFrameBuffer(), hal.getFrameBuffer() + n);
        const touchgfx::Rect redrawn = hal.getLastRedrawnRegion();
        hal.redraw();
        int differing = 0;
        size_t first = 0;
        for (size_t i = 0; i < n; ++i) {
            if (partial[i] != hal.getFrameBuffer()[i]) {
                first = differing++ == 0 ? i : first;
            }
        }
        ++m_frames;
        if (differing > 0 && m_failures++ < 5) {
            const int w = hal.getDisplayWidth();
            ADD_FAILURE() << step << " (frame " << m_frames << ", view " << h.App().GetViewIndex() << "): " << differing
                          << " pixels differ, first at (" << first % w << ", " << first / w << "); the frame redrew ("
                          << redrawn.x << ", " << redrawn.y << ", " << redrawn.width << " x " << redrawn.height << ")";
            h.Save("partial-redraw-full-" + std::to_string(m_frames));
        }
    }
    void Frames(FrontEndHarness& h, int n, const std::string& step) {
        for (int i = 0; i < n; ++i) {
            Frame(h, step);
        }
    }
    // A key, delivered in the next frame, and a few frames after it.
    void Keys(FrontEndHarness& h, const std::string& keys, const std::string& step, int framesAfter = 3) {
        for (char c : keys) {
            h.Queue(static_cast<uint8_t>(c));
            Frames(h, 1 + framesAfter, step + " '" + std::string(1, c) + "'");
        }
    }
    // The start-up page with its dialog, confirmed with OK until the main page shows.
    void StartUp(FrontEndHarness& h) {
        for (int i = 0; i < 1200 && !(h.App().GetViewIndex() == 0 && h.Shows<MiniPageMainView>()); ++i) {
            if (i % 16 == 15 && h.App().GetViewIndex() < 0 && h.HasView() && !h.Hal().hasPendingKeys()) {
                h.Queue('C');
            }
            Frame(h, "start-up");
        }
        ASSERT_TRUE(h.Shows<MiniPageMainView>());
        Device().SetPages(true, true, true, true);
    }
    // Every page in knob order back to the main page: at rest on it, its menu or dialog
    // (OK, long OK, the knob inside, and out again), and the FLARM alarms over it.
    void Walk(FrontEndHarness& h, const std::string& phase) {
        const int pages = Device().GetPageCount();
        for (int p = 0; p < pages; ++p) {
            const std::string where = phase + ", page " + std::to_string(h.App().GetViewIndex());
            Frames(h, 40, where + " at rest");
            Keys(h, "V", where + " long OK", 6);
            Keys(h, "SSW", where + " knob in the menu");
            Keys(h, "C", where + " OK", 6);
            Keys(h, "S", where + " knob");
            Keys(h, "VV", where + " long OK", 6);
            Keys(h, "1", where + " traffic alarm", 30);
            Keys(h, "1", where + " traffic alarm off", 10);
            Keys(h, "3", where + " obstacle alarm", 30);
            Keys(h, "3", where + " obstacle alarm off", 10);
            // Back to this page if a key moved away, then on to the next.
            for (int i = 0; i < 4 && h.App().GetViewIndex() != p; ++i) {
                Keys(h, "V", where + " leave the menu", 4);
            }
            Keys(h, "S", where + " next page", 6);
        }
    }

    // The main page's quick dialog at its MacCready step, the knob turned each way with the
    // frames of the dial's next refresh between the steps: its mark moves beneath the pop-up,
    // and shows where it went once the pop-up has closed itself.
    void QuickMacCready(FrontEndHarness& h, const std::string& phase) {
        ASSERT_EQ(0, h.App().GetViewIndex());
        Keys(h, "CC", phase + ", quick dialog", 6);
        Keys(h, "SSSS", phase + ", MacCready up", 40);
        Keys(h, "WW", phase + ", MacCready down", 40);
        Frames(h, 240, phase + ", quick dialog closing");
    }

    int m_frames = 0;
    int m_failures = 0;
};

TEST_F(PartialRedrawTest, EveryPageMenuDialogAndOverlayAtRestAndInFlight) {
    FrontEndHarness h;
    StartUp(h);
    Walk(h, "at rest");
    // Fast, nose up, banked right: climbing in circles.
    Keys(h, std::string(20, '+') + std::string(8, '8') + std::string(15, '6'), "take off", 0);
    Frames(h, 120, "in flight");
    Walk(h, "in flight");
    QuickMacCready(h, "in flight");
    EXPECT_EQ(0, m_failures) << "of " << m_frames << " frames";
}

}  // namespace

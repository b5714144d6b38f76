#include <touchgfx/hal/HALSDL2.hpp>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

using namespace touchgfx;

namespace
{
TEST(HALSDL2Test, WithoutAWindowSystemInitFailsAndTheSkinIsReportedMissing)
{
    // No X server and no Wayland compositor to talk to.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    NoDMA dma;
    LCD16bpp lcd;
    SDL2TouchController tc;
    HALSDL2 hal(dma, lcd, tc, 320, 320);
    hal.setWindowTitle("MorlaS");
    hal.setVsyncInterval(16.0f);
    EXPECT_STREQ("MorlaS", hal.getWindowTitle());
    EXPECT_EQ(16.0f, hal.getVsyncInterval());
    char arg0[] = "/opt/instrument/simulator";
    char* argv[] = {arg0, nullptr};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(hal.sdl_init(1, argv));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, err.find("SDL_Init failed"));
    EXPECT_EQ("/opt/instrument", hal.getProgramFolder());

    testing::internal::CaptureStdout();
    EXPECT_FALSE(hal.loadSkin(ORIENTATION_LANDSCAPE, 25, 24));
    EXPECT_EQ("Unable to load skin image from /opt/instrument/l.dat\n", testing::internal::GetCapturedStdout());
    unsetenv("SDL_VIDEODRIVER");
}
} // namespace

#include <touchgfx/hal/HALSDL2.hpp>
#include <touchgfx/hal/HALHeadless.hpp>

#include <SDL.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <string>

#include "support/AllocationWatch.h"
#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Fat/VolumeFiles.h"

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

TEST(HALSDL2Test, WithoutADisplayTheOffscreenDriverIsTakenOnlyWhenAskedFor)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // SDL falls back to its offscreen driver after x11; named alone, it is the user's choice.
    const struct
    {
        const char* drivers;
        bool opens;
    } cases[] = {{"x11,offscreen", false}, {"offscreen", true}};
    for (const auto& c : cases)
    {
        setenv("SDL_VIDEODRIVER", c.drivers, 1);
        NoDMA dma;
        LCD16bpp lcd;
        SDL2TouchController tc;
        HALSDL2 hal(dma, lcd, tc, 320, 320);
        char arg0[] = "/opt/instrument/simulator";
        char* argv[] = {arg0, nullptr};
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.opens, hal.sdl_init(1, argv)) << c.drivers;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.opens, err.find("SDL_Init failed") == std::string::npos) << c.drivers << ": " << err;
        EXPECT_EQ(c.opens, hal.getWindow() != nullptr) << c.drivers;
    }
    unsetenv("SDL_VIDEODRIVER");
}

TEST(HALSDL2Test, OnlyTheInstrumentKeysGiveKeyBytes)
{
    const SDL_Keycode read[] = {
        SDLK_w,    SDLK_s,    SDLK_c,    SDLK_v,    SDLK_UP,   SDLK_DOWN, SDLK_RETURN,   SDLK_RSHIFT, SDLK_1,
        SDLK_2,    SDLK_3,    SDLK_4,    SDLK_5,    SDLK_6,    SDLK_8,    SDLK_KP_1,     SDLK_KP_2,   SDLK_KP_3,
        SDLK_KP_4, SDLK_KP_5, SDLK_KP_6, SDLK_KP_8, SDLK_PLUS, SDLK_MINUS, SDLK_KP_PLUS, SDLK_KP_MINUS,
    };
    for (SDL_Keycode key : read)
    {
        EXPECT_TRUE(HALSDL2::isInstrumentKey(key)) << SDL_GetKeyName(key);
    }
    // NumLock's byte is Return's (13); keypad 0 (28) and Escape (27) fall next to keypad keys.
    const SDL_Keycode ignored[] = {
        SDLK_NUMLOCKCLEAR, SDLK_CAPSLOCK, SDLK_SCROLLLOCK, SDLK_KP_ENTER, SDLK_KP_0, SDLK_KP_7,     SDLK_KP_9,
        SDLK_KP_PERIOD,    SDLK_LEFT,     SDLK_RIGHT,      SDLK_ESCAPE,   SDLK_F3,   SDLK_LSHIFT,   SDLK_RCTRL,
        SDLK_TAB,          SDLK_SPACE,    SDLK_0,          SDLK_7,        SDLK_9,    SDLK_x,        SDLK_a,
        SDLK_EQUALS,       SDLK_KP_MULTIPLY, SDLK_UNKNOWN,
    };
    for (SDL_Keycode key : ignored)
    {
        EXPECT_FALSE(HALSDL2::isInstrumentKey(key)) << SDL_GetKeyName(key);
    }
}

// The driver of a 320 x 320 display with no window opened.
struct WindowlessDriver
{
    NoDMA dma;
    LCD16bpp lcd;
    SDL2TouchController tc;
    HALSDL2 hal{dma, lcd, tc, 320, 320};
};

// What a test puts at the first screenshot name at the moment of its open.
enum PutAtName
{
    putFifo,
    putLinkToOutside,
    putFile
};
PutAtName g_put = putFifo;

void PutAtFirstName(const char* name)
{
    if (std::string(name) != "screenshots/img_0001.png")
    {
        return;
    }
    switch (g_put)
    {
    case putFifo:
        mkfifo(name, 0644);
        break;
    case putLinkToOutside:
        symlink("../outside.png", name);
        break;
    case putFile:
        volumetest::WriteHost(name, "an earlier screenshot");
        break;
    }
}

// A FIFO, a link to a file outside or a file put at the free name just as it is opened: the
// screenshot neither waits for a reader nor writes through the link or over the file; it takes
// the next number.
TEST(HALSDL2Test, TheScreenshotIsMadeOnlyWhereNothingStandsAtItsOpen)
{
    for (PutAtName put : {putFifo, putLinkToOutside, putFile})
    {
        SCOPED_TRACE(put);
        const testsupport::TempWorkDir dir;
        volumetest::WriteHost(dir.Path() / "outside.png", "outside");
        WindowlessDriver driver;
        HALSDL2& hal = driver.hal;
        g_put = put;
        HALSDL2::setScreenshotSeam(PutAtFirstName);
        std::future<std::string> saved = std::async(std::launch::async, [&hal] { return std::string(hal.saveScreenshot()); });
        const bool waited = saved.wait_for(std::chrono::seconds(20)) == std::future_status::timeout;
        if (waited)
        {
            // Lets a writer that waits for a reader of the FIFO go on, so the test ends.
            const int reader = open("screenshots/img_0001.png", O_RDONLY | O_NONBLOCK);
            saved.wait();
            close(reader);
        }
        const std::string path = saved.get();
        HALSDL2::setScreenshotSeam(nullptr);
        EXPECT_FALSE(waited) << "the screenshot waited at its open";
        EXPECT_EQ("screenshots/img_0002.png", path);
        struct stat st;
        ASSERT_EQ(0, lstat("screenshots/img_0001.png", &st));
        EXPECT_TRUE(put != putFifo || S_ISFIFO(st.st_mode));
        EXPECT_TRUE(put != putLinkToOutside || S_ISLNK(st.st_mode));
        EXPECT_EQ("outside", volumetest::ReadHost("outside.png"));
        if (put == putFile)
        {
            EXPECT_EQ("an earlier screenshot", volumetest::ReadHost("screenshots/img_0001.png"));
        }
        EXPECT_EQ("\x89PNG", volumetest::ReadHost("screenshots/img_0002.png").substr(0, 4));
    }
}

// A screenshot that cannot be made is told, as the driver tells its other failures.
TEST(HALSDL2Test, AScreenshotThatCannotBeMadeIsTold)
{
    const testsupport::TempWorkDir dir;
    volumetest::WriteHost(dir.Path() / "screenshots", "a file where the folder would be");
    WindowlessDriver driver;
    testing::internal::CaptureStderr();
    EXPECT_STREQ("", driver.hal.saveScreenshot());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, err.find("Unable to write screenshots/img_0001.png")) << err;
    EXPECT_EQ("a file where the folder would be", volumetest::ReadHost("screenshots"));
}

// The system refuses the screenshot's writes past its first bytes (a file size limit, as a
// full disk would): the failure is told with the system's reason, and no part is left behind.
// The next screenshot takes the same name.
TEST(HALSDL2Test, AScreenshotFailingMidWriteLeavesNoPart)
{
    const testsupport::TempWorkDir dir;
    WindowlessDriver driver;
    // Noise, which does not compress: the image is far larger than the limit and any buffer.
    uint32_t seed = 1;
    for (size_t i = 0; i < 320u * 320u; ++i)
    {
        seed = seed * 1103515245u + 12345u;
        driver.hal.getFrameBuffer()[i] = static_cast<uint16_t>(seed >> 12);
    }
    std::string path;
    testing::internal::CaptureStderr();
    {
        const testsupport::FileSizeLimit limit(10000);
        path = driver.hal.saveScreenshot();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ("", path);
    EXPECT_NE(std::string::npos, err.find(std::string("Unable to write screenshots/img_0001.png: ") + strerror(EFBIG)))
        << err;
    struct stat st;
    EXPECT_NE(0, lstat("screenshots/img_0001.png", &st)) << "a part of " << st.st_size << " bytes is left";

    EXPECT_STREQ("screenshots/img_0001.png", driver.hal.saveScreenshot());
    const std::string png = volumetest::ReadHost("screenshots/img_0001.png");
    EXPECT_GT(png.size(), 10000u);
    EXPECT_EQ("\x89PNG", png.substr(0, 4));
}

// The memory of an image buffer cannot be had (the screenshot's 8-bit rows or its encoded
// image, or the rows of an image written by name): the image is refused and told with its
// reason, as a write the system refuses is, no part is left, and nothing is thrown. The next
// screenshot takes the same name.
TEST(HALSDL2Test, AnImageWhoseBufferCannotBeHadIsRefusedAndTold)
{
    const size_t rows = 320u * 320u * 3u;
    const std::string reason = std::string(": ") + strerror(ENOMEM);
    for (int pass : {0, 1})
    {
        SCOPED_TRACE(pass == 0 ? "the rows" : "the encoded image");
        const testsupport::TempWorkDir dir;
        WindowlessDriver driver;
        std::string path = "none returned";
        int refused = 0;
        testing::internal::CaptureStderr();
        {
            const testsupport::AllocationRefusal refusal(rows, pass);
            EXPECT_NO_THROW(path = driver.hal.saveScreenshot());
            refused = testsupport::AllocationRefusal::Refused();
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(1, refused);
        EXPECT_EQ("", path);
        EXPECT_NE(std::string::npos, err.find("Unable to write screenshots/img_0001.png" + reason)) << err;
        struct stat st;
        EXPECT_NE(0, lstat("screenshots/img_0001.png", &st)) << "a part of " << st.st_size << " bytes is left";
        EXPECT_STREQ("screenshots/img_0001.png", driver.hal.saveScreenshot());
    }

    const testsupport::TempWorkDir dir;
    WindowlessDriver driver;
    bool written = true;
    testing::internal::CaptureStderr();
    {
        const testsupport::AllocationRefusal refusal(rows, 0);
        EXPECT_NO_THROW(written = writePngRGB565("image.png", driver.hal.getFrameBuffer(), 320, 320));
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(written);
    EXPECT_NE(std::string::npos, err.find("Unable to write image.png" + reason)) << err;
    struct stat st;
    EXPECT_NE(0, lstat("image.png", &st));
}
} // namespace

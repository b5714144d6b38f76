// Runs under a virtual X server (tests/support/with-own-display.sh): the window driver end to end.
#include <touchgfx/Application.hpp>
#include <touchgfx/Screen.hpp>
#include <touchgfx/hal/HALHeadless.hpp>
#include <touchgfx/hal/HALSDL2.hpp>
#include <touchgfx/widgets/Box.hpp>

#include <SDL.h>
#include <gtest/gtest.h>
#ifdef FS_WINDOW_X11
// Xlib names a type Screen as the kit does: the kit's is named in full here.
#include <SDL_syswm.h>
#endif
#include <png.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <string>
#include <vector>

using namespace touchgfx;

namespace
{
void PushKey(Uint32 type, SDL_Keycode key)
{
    SDL_Event e = {};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// An application showing a screen of the test's.
class ShowingApp : public Application
{
public:
    void show(touchgfx::Screen* s) { currentScreen = s; }
};

// Scripted user: keys at chosen ticks, F3, then Escape pressed and (later) released.
class ScriptedApp : public ShowingApp
{
public:
    void handleKeyEvent(uint8_t key) override { keys.push_back(key); }
    void handleTickEvent() override
    {
        ++ticks;
        if (ticks == 2)
        {
            firstTickMs = SDL_GetTicks();
            SDL_Window* w = static_cast<HALSDL2*>(HAL::getInstance())->getWindow();
            title = SDL_GetWindowTitle(w);
            SDL_GetWindowSize(w, &windowW, &windowH);
        }
        if (ticks == 12)
        {
            tenFramesMs = SDL_GetTicks() - firstTickMs;
        }
        if (ticks == 10)
        {
            // What the window shows: the skin, and the display at (25, 24) inside it.
            SDL_Surface* shown = SDL_GetWindowSurface(static_cast<HALSDL2*>(HAL::getInstance())->getWindow());
            windowPixels = {WindowPixel(shown, 5, 5), WindowPixel(shown, 25 + 15, 24 + 15),
                            WindowPixel(shown, 25 + 100, 24 + 100), WindowPixel(shown, 25 + 319, 24 + 319)};
        }
        if (ticks == 3)
        {
            PushKey(SDL_KEYDOWN, SDLK_w);
            PushKey(SDL_KEYUP, SDLK_w);
            PushKey(SDL_KEYDOWN, SDLK_RIGHT);
            PushKey(SDL_KEYDOWN, SDLK_NUMLOCKCLEAR);
            PushKey(SDL_KEYDOWN, SDLK_RSHIFT);
        }
        if (ticks == 8)
        {
            PushKey(SDL_KEYDOWN, SDLK_F3);
            PushKey(SDL_KEYUP, SDLK_F3);
        }
        if (ticks == 14)
        {
            PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        }
        if (ticks == 18)
        {
            escapeReleasedAtTick = ticks;
            PushKey(SDL_KEYUP, SDLK_ESCAPE);
        }
        Application::handleTickEvent();
    }
    void endOfRun() override { ended = true; }

    static uint32_t WindowPixel(SDL_Surface* s, int x, int y)
    {
        if (!s || x >= s->w || y >= s->h)
        {
            return 0xFFFFFFFF;
        }
        SDL_LockSurface(s);
        const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
        uint32_t v = 0;
        memcpy(&v, p, s->format->BytesPerPixel);
        SDL_UnlockSurface(s);
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        SDL_GetRGB(v, s->format, &r, &g, &b);
        return (static_cast<uint32_t>(r) << 16) | (g << 8) | b;
    }

    std::vector<uint8_t> keys;
    int ticks = 0;
    Uint32 firstTickMs = 0;
    Uint32 tenFramesMs = 0;
    std::string title;
    int windowW = 0;
    int windowH = 0;
    int escapeReleasedAtTick = 0;
    bool ended = false;
    std::vector<uint32_t> windowPixels;
};

std::vector<std::string> Files(const std::string& dir)
{
    std::vector<std::string> out;
    DIR* d = opendir(dir.c_str());
    if (!d)
    {
        return out;
    }
    while (dirent* e = readdir(d))
    {
        if (e->d_name[0] != '.')
        {
            out.push_back(e->d_name);
        }
    }
    closedir(d);
    return out;
}

// A fresh folder as working directory, holding the program's path for argv[0]; removed with
// what the test wrote into it (skin, screenshots) at its end.
struct ProgramFolder
{
    ProgramFolder()
    {
        char dirTemplate[] = "/tmp/kit-sdl-XXXXXX";
        if (mkdtemp(dirTemplate) && chdir(dirTemplate) == 0)
        {
            path = dirTemplate;
        }
    }
    ~ProgramFolder()
    {
        if (!path.empty())
        {
            [[maybe_unused]] const int left = chdir("/");
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    std::string path;
};

// Opens the window with the skin "l.dat" of dir (display at (25, 24)) over a screen of a dark
// box with a red marker, and runs the loop until it ends (the scripted Escape, say).
void RunWindow(const std::string& dir, ShowingApp& app)
{
    NoDMA dma;
    LCD16bpp lcd;
    SDL2TouchController tc;
    HALSDL2 hal(dma, lcd, tc, 320, 320);
    hal.setListener(&app);
    touchgfx::Screen screen;
    Box box;
    box.setPosition(0, 0, 320, 320);
    box.setColor(0x1F333E);
    Box marker;
    marker.setPosition(10, 10, 20, 20);
    marker.setColor(0xFF0000);
    screen.add(box);
    screen.add(marker);
    app.show(&screen);
    screen.getRootContainer().invalidate();

    hal.setWindowTitle("MorlaS");
    hal.setVsyncInterval(16.0f);
    const std::string program = dir + "/simulator";
    std::vector<char> arg0(program.begin(), program.end());
    arg0.push_back(0);
    char* argv[] = {arg0.data(), nullptr};
    ASSERT_TRUE(hal.sdl_init(1, argv));
    ASSERT_TRUE(hal.loadSkin(ORIENTATION_LANDSCAPE, 25, 24));

    hal.taskEntry();
    screen.getRootContainer().removeAll();
}

TEST(HALSDL2WindowTest, WindowWithSkinFramesKeysScreenshotAndEscape)
{
    const ProgramFolder folder;
    const std::string& dir = folder.path;
    ASSERT_FALSE(dir.empty());

    // A 370 x 368 skin (PNG content under the driver's file name).
    std::vector<uint16_t> skin(370 * 368, 0x4208);
    ASSERT_TRUE(writePngRGB565((dir + "/l.dat").c_str(), skin.data(), 370, 368));

    // The first screenshot name holds a link that leads nowhere: it is passed over, never written through.
    ASSERT_EQ(0, mkdir((dir + "/screenshots").c_str(), 0755));
    ASSERT_EQ(0, symlink("../outside.png", (dir + "/screenshots/img_0001.png").c_str()));

    ScriptedApp app;
    RunWindow(dir, app);

    EXPECT_TRUE(app.ended);
    EXPECT_EQ("MorlaS", app.title);
    EXPECT_EQ(370, app.windowW);
    EXPECT_EQ(368, app.windowH);
    EXPECT_GE(app.ticks, 18); // Escape pressed at 14 did not end the loop
    EXPECT_LE(app.ticks, 20);
    EXPECT_GE(app.tenFramesMs, 150u); // frames paced by the 16 ms interval
    // Only the instrument's keys give bytes: not cursor right, NumLock (13, Return's byte), F3 or Escape.
    EXPECT_EQ((std::vector<uint8_t>{'w', 159}), app.keys);

    // The window shows the RGB565 pixels widened by bit replication, as the screenshot does:
    // skin 0x4208, the red marker, the background box (0x1F333E as RGB565) twice.
    const std::vector<uint32_t> expectedWindow = {0x424142, 0xFF0000, 0x183039, 0x183039};
    EXPECT_EQ(expectedWindow, app.windowPixels);

    // One screenshot, showing the display, beside the link.
    std::vector<std::string> shots = Files(dir + "/screenshots");
    std::sort(shots.begin(), shots.end());
    ASSERT_EQ((std::vector<std::string>{"img_0001.png", "img_0002.png"}), shots);
    struct stat st;
    EXPECT_NE(0, lstat((dir + "/outside.png").c_str(), &st));
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, (dir + "/screenshots/img_0002.png").c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    EXPECT_EQ(320u, image.width);
    EXPECT_EQ(320u, image.height);
    const size_t marked = (15 * 320 + 15) * 3;
    EXPECT_GT(rgb[marked], 240);
    EXPECT_LT(rgb[marked + 1], 10);
    const size_t background = (100 * 320 + 100) * 3;
    EXPECT_NEAR(31, rgb[background], 8);
    EXPECT_EQ(0, chdir("/"));
}

TEST(HALSDL2WindowTest, ASkinWithAlphaIsShownOverBlack)
{
    const ProgramFolder folder;
    const std::string& dir = folder.path;
    ASSERT_FALSE(dir.empty());
    // Half-transparent red everywhere.
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = 370;
    image.height = 368;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 370 * 368; ++i)
    {
        rgba.insert(rgba.end(), {255, 0, 0, 128});
    }
    ASSERT_TRUE(png_image_write_to_file(&image, (dir + "/l.dat").c_str(), 0, rgba.data(), 370 * 4, nullptr));

    ScriptedApp app;
    RunWindow(dir, app);

    EXPECT_EQ(370, app.windowW);
    EXPECT_EQ(368, app.windowH);
    // The skin blended over black (to within SDL's rounding); the display covers it.
    ASSERT_EQ(4u, app.windowPixels.size());
    EXPECT_NEAR(0x80, static_cast<int>(app.windowPixels[0] >> 16), 1);
    EXPECT_EQ(0u, app.windowPixels[0] & 0xFFFF);
    const std::vector<uint32_t> display = {0xFF0000, 0x183039, 0x183039};
    EXPECT_EQ(display, std::vector<uint32_t>(app.windowPixels.begin() + 1, app.windowPixels.end()));
    EXPECT_EQ(0, chdir("/"));
}

#ifdef FS_WINDOW_X11
// Another client of the display; the window's X display and id.
struct OtherClient
{
    OtherClient() : display(XOpenDisplay(nullptr)) {}
    ~OtherClient()
    {
        if (display)
        {
            XCloseDisplay(display);
        }
    }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    static bool windowOf(SDL_Window* window, SDL_SysWMinfo& info)
    {
        SDL_VERSION(&info.version);
        return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
    }

    Display* display;
};

// Has its window destroyed by another client at a chosen tick, the screen staying as drawn.
// Before that the input focus and the pointer leave the window, so that nothing the driver does
// about losing them (SDL lets go of its touch grab) is a request about the window once it is
// gone. Asks the loop to end itself (a close request) when the driver has not ended it many
// frames after the destroy.
class DestroyedWindowApp : public ShowingApp
{
public:
    static constexpr int leaveAt = 5;
    static constexpr int destroyAt = 10;
    static constexpr int giveUpAfter = 600;

    void handleTickEvent() override
    {
        ++ticks;
        if (ticks == leaveAt || ticks == destroyAt)
        {
            actFromOutside();
        }
        if (ticks == destroyAt + giveUpAfter)
        {
            SDL_Event quit = {};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        Application::handleTickEvent();
    }
    void endOfRun() override { endedAt = ticks; }

    int ticks = 0;
    int endedAt = 0;
    bool destroyed = false;

private:
    void actFromOutside()
    {
        SDL_SysWMinfo info;
        const OtherClient other;
        if (!other.display || !OtherClient::windowOf(static_cast<HALSDL2*>(HAL::getInstance())->getWindow(), info))
        {
            return;
        }
        if (ticks == leaveAt)
        {
            const ::Window root = DefaultRootWindow(other.display);
            XSetInputFocus(other.display, root, RevertToNone, CurrentTime);
            XWarpPointer(other.display, None, root, 0, 0, 0, 0, 0, 0);
        }
        else
        {
            // What the driver asked before has been done.
            XSync(info.info.x11.display, False);
            XDestroyWindow(other.display, info.info.x11.window);
            destroyed = true;
        }
        XSync(other.display, False);
    }
};

// The window's DestroyNotify alone ends the run, as a close does, and nothing is said: no
// request of the driver's fails to tell it, and the closing's errors about the window that is
// gone are nothing to tell.
TEST(HALSDL2WindowTest, AWindowDestroyedByAnotherProgramEndsTheRunThroughItsDestroyNotify)
{
    const ProgramFolder folder;
    ASSERT_FALSE(folder.path.empty());
    std::vector<uint16_t> skin(370 * 368, 0x4208);
    ASSERT_TRUE(writePngRGB565((folder.path + "/l.dat").c_str(), skin.data(), 370, 368));

    DestroyedWindowApp app;
    testing::internal::CaptureStderr();
    RunWindow(folder.path, app);
    const std::string said = testing::internal::GetCapturedStderr();

    ASSERT_TRUE(app.destroyed);
    EXPECT_GE(app.endedAt, DestroyedWindowApp::destroyAt);
    EXPECT_LT(app.endedAt, DestroyedWindowApp::destroyAt + DestroyedWindowApp::giveUpAfter);
    EXPECT_EQ("", said);
    EXPECT_EQ(0, chdir("/"));
}
#endif
} // namespace

#include <touchgfx/hal/HALSDL2.hpp>
#include <touchgfx/hal/HALHeadless.hpp>

#include <SDL.h>
#include <assert.h>
#include <math.h>
#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <algorithm>
#include <iterator>

#ifdef FS_WINDOW_X11
#include <X11/Xlib.h>
#endif

namespace touchgfx
{
namespace
{
// What SDL video would start at its own start and the window never uses; each is left as it
// is when the user's environment names it.
void skipUnusedServices()
{
    // Keys are read, never composed text: an empty compose table spares the X input method
    // parsing the locale's.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    // Without a session bus, D-Bus would try to start one for the X display (a fork and an
    // exec of dbus-launch); an address of an unknown type makes it give up at once.
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    struct stat bus;
    if (!getenv("DBUS_SESSION_BUS_ADDRESS") && (!runtime || stat((std::string(runtime) + "/bus").c_str(), &bus) != 0))
    {
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    }
}

const char* const c_noDisplay = "SDL_Init failed: no display to show the window on";

bool isSet(const char* name)
{
    const char* value = getenv(name);
    return value && *value;
}

// Whether a Wayland socket may be reachable (a relative socket name lies in XDG_RUNTIME_DIR).
// When it is not, the Wayland library prints its own complaint about XDG_RUNTIME_DIR.
bool mayReachWayland()
{
    const char* wayland = getenv("WAYLAND_DISPLAY");
    return (wayland && wayland[0] == '/') || isSet("XDG_RUNTIME_DIR");
}

// Whether a window system may be reachable: an X display or a Wayland socket. When neither is,
// SDL would still try each driver. A driver the user names in SDL_VIDEODRIVER is always tried.
bool mayReachDisplay()
{
    return isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || mayReachWayland();
}

#ifdef FS_WINDOW_X11
// Xlib's error handler is one for the whole process. SDL chains its own to the one in place
// when video starts and puts that one back before it closes its connections, so ours is set
// first. Outside the window's teardown every error goes to the handler before ours (Xlib's
// default prints it and exits with 1); while the window closes, an error can only concern
// what is being released: it is told in one line and the program ends as it was asked to.
XErrorHandler g_previousXErrorHandler = nullptr;
bool g_closingWindow = false;
bool g_closingErrorTold = false;
bool g_endingOnXError = false;

int onXError(Display* display, XErrorEvent* error)
{
    if (g_closingWindow)
    {
        if (!g_closingErrorTold)
        {
            g_closingErrorTold = true;
            char text[160] = "";
            XGetErrorText(display, error->error_code, text, sizeof(text));
            fprintf(stderr, "X error while closing the window (ignored): %s, request %d\n", text,
                    static_cast<int>(error->request_code));
        }
        return 0;
    }
    g_endingOnXError = true;
    const int result = g_previousXErrorHandler(display, error);
    g_endingOnXError = false;
    return result;
}

void installXErrorHandler()
{
    if (!g_previousXErrorHandler)
    {
        g_previousXErrorHandler = XSetErrorHandler(onXError);
        assert(g_previousXErrorHandler && g_previousXErrorHandler != onXError);
    }
}

// An exit from inside the X error handler (Xlib's default exits) runs the destructors with an
// X call still on the stack: the window system is not called again then.
bool endingOnXError()
{
    return g_endingOnXError;
}

// X errors reported while the window and SDL close are told once and ignored.
struct ClosingWindow
{
    ClosingWindow()
    {
        g_closingWindow = true;
        g_closingErrorTold = false;
    }
    ~ClosingWindow() { g_closingWindow = false; }
};
#else
void installXErrorHandler() {}
bool endingOnXError()
{
    return false;
}
struct ClosingWindow
{
    ClosingWindow() {}
};
#endif

// Without a display SDL falls back to its offscreen or dummy driver, which shows nothing:
// taken only when SDL_VIDEODRIVER names exactly that driver.
bool showsWindows()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (strcmp(driver, "offscreen") != 0 && strcmp(driver, "dummy") != 0))
    {
        return true;
    }
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && strcmp(asked, driver) == 0;
}
} // namespace

HALSDL2::HALSDL2(NoDMA&, LCD16bpp&, SDL2TouchController&, int16_t width, int16_t height)
    : HAL(width, height), windowTitle("TouchGFX simulator"), frameInterval(16.0f), programFolder("."), window(nullptr),
      displaySurface(nullptr), skinSurface(nullptr), skinX(0), skinY(0), windowWidth(width),
      windowHeight(height), sdlStarted(false)
{
}

HALSDL2::~HALSDL2()
{
    shutdown();
}

bool HALSDL2::sdl_init(int argc, char** argv)
{
    if (argc > 0 && argv && argv[0])
    {
        const std::string program(argv[0]);
        const std::string::size_type slash = program.find_last_of('/');
        if (slash != std::string::npos)
        {
            programFolder = slash == 0 ? "/" : program.substr(0, slash);
        }
        else
        {
            programFolder.clear();
        }
    }
    // The window's own surface, never a texture or OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    skipUnusedServices();
    if (!mayReachDisplay())
    {
        fprintf(stderr, "%s\n", c_noDisplay);
        return false;
    }
    const bool driverNamed = isSet("SDL_VIDEODRIVER");
    // An X display named where no Wayland socket can be: only the X driver is tried, so a
    // display that does not answer ends here, before the Wayland library complains.
    if (!driverNamed && isSet("DISPLAY") && !mayReachWayland())
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    installXErrorHandler();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        if (driverNamed)
        {
            fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
        }
        else
        {
            fprintf(stderr, "%s\n", c_noDisplay);
        }
        return false;
    }
    sdlStarted = true;
    if (!showsWindows())
    {
        fprintf(stderr, "%s\n", c_noDisplay);
        shutdown();
        return false;
    }
    if (programFolder.empty())
    {
        char* base = SDL_GetBasePath();
        programFolder = base ? base : ".";
        SDL_free(base);
    }
    // Shown by the loop with its first frame, at the skin's size.
    window = SDL_CreateWindow(windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                              SDL_WINDOW_HIDDEN);
    if (!window)
    {
        fprintf(stderr, "SDL_CreateWindow failed: %s\n", SDL_GetError());
        shutdown();
        return false;
    }
    displaySurface = SDL_CreateRGBSurfaceWithFormatFrom(getFrameBuffer(), getDisplayWidth(), getDisplayHeight(), 16,
                                                        getDisplayWidth() * static_cast<int>(sizeof(uint16_t)),
                                                        SDL_PIXELFORMAT_RGB565);
    if (!displaySurface || !SDL_GetWindowSurface(window))
    {
        fprintf(stderr, "SDL window surface failed: %s\n", SDL_GetError());
        shutdown();
        return false;
    }
    return true;
}

bool HALSDL2::loadSkin(DisplayOrientation orientation, int x, int y)
{
    const std::string path = programFolder + (programFolder.empty() || programFolder.back() == '/' ? "" : "/") +
                             (orientation == ORIENTATION_PORTRAIT ? "p.dat" : "l.dat");
    SDL_Surface* surface = window ? readSkin(path.c_str()) : nullptr;
    if (!surface)
    {
        printf("Unable to load skin image from %s\n", path.c_str());
        fflush(stdout);
        return false;
    }
    if (skinSurface)
    {
        SDL_FreeSurface(skinSurface);
    }
    skinSurface = surface;
    skinX = x;
    skinY = y;
    windowWidth = surface->w;
    windowHeight = surface->h;
    SDL_SetWindowSize(window, windowWidth, windowHeight);
    return true;
}

SDL_Surface* HALSDL2::readSkin(const char* path) const
{
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path))
    {
        return nullptr;
    }
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    SDL_Surface* decoded = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height),
                                                          alpha ? 32 : 24,
                                                          alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!decoded)
    {
        png_image_free(&image);
        return nullptr;
    }
    if (!png_image_finish_read(&image, nullptr, decoded->pixels, decoded->pitch, nullptr))
    {
        SDL_FreeSurface(decoded);
        return nullptr;
    }
    // Drawn once over black in the window's pixel format, the skin is a plain copy at every present.
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    SDL_Surface* composed = SDL_CreateRGBSurfaceWithFormat(
        0, decoded->w, decoded->h, 0, format == SDL_PIXELFORMAT_UNKNOWN ? static_cast<Uint32>(SDL_PIXELFORMAT_RGB888) : format);
    if (composed)
    {
        SDL_FillRect(composed, nullptr, SDL_MapRGB(composed->format, 0, 0, 0));
        SDL_BlitSurface(decoded, nullptr, composed, nullptr);
    }
    SDL_FreeSurface(decoded);
    return composed;
}

bool HALSDL2::isInstrumentKey(int32_t keyCode)
{
    static const SDL_Keycode keys[] = {
        SDLK_w,    SDLK_s,    SDLK_c,    SDLK_v,    SDLK_UP,   SDLK_DOWN, SDLK_RETURN, SDLK_RSHIFT,
        SDLK_1,    SDLK_2,    SDLK_3,    SDLK_4,    SDLK_5,    SDLK_6,    SDLK_8,      SDLK_KP_1,
        SDLK_KP_2, SDLK_KP_3, SDLK_KP_4, SDLK_KP_5, SDLK_KP_6, SDLK_KP_8, SDLK_PLUS,   SDLK_MINUS,
        SDLK_KP_PLUS, SDLK_KP_MINUS,
    };
    return std::find(std::begin(keys), std::end(keys), keyCode) != std::end(keys);
}

void HALSDL2::taskEntry()
{
    if (!window)
    {
        endOfRun();
        return;
    }
    // The first frame is drawn before the window is shown and appears with it.
    uint64_t lastFrame = SDL_GetPerformanceCounter();
    frame();
    SDL_ShowWindow(window);
    presentAll();
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    bool running = true;
    while (running)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
            switch (event.type)
            {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_KEYDOWN:
                if (isInstrumentKey(event.key.keysym.sym))
                {
                    queueKey(keyByte(event.key.keysym.sym));
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
                {
                    presentAll();
                }
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE)
                {
                    running = false;
                }
                else if (event.key.keysym.sym == SDLK_F3)
                {
                    saveScreenshot();
                }
                break;
            default:
                break;
            }
        }
        if (!running)
        {
            break;
        }
        const uint64_t now = SDL_GetPerformanceCounter();
        const double elapsedMs = static_cast<double>(now - lastFrame) * 1000.0 / static_cast<double>(frequency);
        if (elapsedMs >= frameInterval)
        {
            lastFrame = now;
            frame();
        }
        waitForFrame(lastFrame);
    }
    endOfRun();
    shutdown();
}

void HALSDL2::waitForFrame(uint64_t lastFrame) const
{
    const double elapsedMs = static_cast<double>(SDL_GetPerformanceCounter() - lastFrame) * 1000.0 /
                             static_cast<double>(SDL_GetPerformanceFrequency());
    const double waitMs = frameInterval - elapsedMs;
    if (waitMs > 0.0)
    {
        // A plain sleep, not SDL's wait for an event: for each event that wait takes, SDL's X
        // driver sends a wake-up message to the window over a second connection, and one still
        // on its way when the window is destroyed fails (BadWindow) as SDL closes the display.
        // Events that come meanwhile are taken before the frame, where keys act.
        SDL_Delay(static_cast<Uint32>(ceil(waitMs)));
    }
}

void HALSDL2::present()
{
    // Before the window is shown, the whole first frame is presented with it.
    SDL_Surface* target =
        window && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0 ? SDL_GetWindowSurface(window) : nullptr;
    const Rect& area = getLastRedrawnRegion();
    if (!target || !displaySurface || area.isEmpty())
    {
        return;
    }
    SDL_Rect src = {area.x, area.y, area.width, area.height};
    SDL_Rect dst = {(skinSurface ? skinX : 0) + area.x, (skinSurface ? skinY : 0) + area.y, area.width, area.height};
    SDL_BlitSurface(displaySurface, &src, target, &dst);
    SDL_UpdateWindowSurfaceRects(window, &dst, 1);
}

void HALSDL2::presentAll()
{
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!target || !displaySurface)
    {
        return;
    }
    if (skinSurface)
    {
        SDL_BlitSurface(skinSurface, nullptr, target, nullptr);
    }
    else
    {
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    }
    SDL_Rect dst = {skinSurface ? skinX : 0, skinSurface ? skinY : 0, getDisplayWidth(), getDisplayHeight()};
    SDL_BlitSurface(displaySurface, nullptr, target, &dst);
    SDL_UpdateWindowSurface(window);
}

std::string HALSDL2::saveScreenshot()
{
    mkdir("screenshots", 0755);
    std::string path;
    for (int n = 1; n < 100000; ++n)
    {
        char name[64];
        snprintf(name, sizeof(name), "screenshots/img_%04d.png", n);
        struct stat st;
        if (stat(name, &st) != 0)
        {
            path = name;
            break;
        }
    }
    if (path.empty())
    {
        return path;
    }
    return writePngRGB565(path.c_str(), getFrameBuffer(), getDisplayWidth(), getDisplayHeight()) ? path : std::string();
}

void HALSDL2::shutdown()
{
    if (skinSurface)
    {
        SDL_FreeSurface(skinSurface);
        skinSurface = nullptr;
    }
    if (displaySurface)
    {
        SDL_FreeSurface(displaySurface);
        displaySurface = nullptr;
    }
    // Marked closed before SDL is called: a second call (the destructor, or an exit from inside
    // this one) finds nothing to do.
    SDL_Window* const closing = window;
    const bool started = sdlStarted;
    window = nullptr;
    sdlStarted = false;
    if (endingOnXError())
    {
        return;
    }
    ClosingWindow scope;
    // The window first, with its input context, while SDL's connection and input method are
    // whole; then SDL, which closes the input method and its connections.
    if (closing)
    {
        SDL_DestroyWindow(closing);
    }
    if (started)
    {
        SDL_Quit();
    }
}
} // namespace touchgfx

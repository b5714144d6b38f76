#include <touchgfx/hal/HALSDL2.hpp>
#include <touchgfx/Application.hpp>
#include <touchgfx/hal/HALHeadless.hpp>

#include <SDL.h>
#include <assert.h>
#include <errno.h>
#include <fcntl.h>
#include <math.h>
#include <png.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

#include "DisplayProbe.hpp"

#ifdef FS_WINDOW_X11
#include <SDL_syswm.h>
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

HALSDL2::ScreenshotSeam screenshotSeam = nullptr;

// A hang-up (the terminal that started the program closed) ends the loop as a close request
// does; SDL takes SIGINT and SIGTERM so, not SIGHUP. Taken only where the default stands, as
// SDL does (a hang-up ignored by the caller stays ignored).
volatile sig_atomic_t g_hungUp = 0;
bool g_hangUpTaken = false;

void onHangUp(int)
{
    g_hungUp = 1;
}

void takeHangUp()
{
    g_hungUp = 0;
    struct sigaction action = {};
    if (sigaction(SIGHUP, nullptr, &action) == 0 && action.sa_handler == SIG_DFL)
    {
        action.sa_handler = onHangUp;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        g_hangUpTaken = sigaction(SIGHUP, &action, nullptr) == 0;
    }
}

void releaseHangUp()
{
    if (g_hangUpTaken)
    {
        signal(SIGHUP, SIG_DFL);
        g_hangUpTaken = false;
    }
}

const char* const c_noDisplay = "SDL_Init failed: no display to show the window on";

#ifdef FS_WINDOW_X11
// The window's standing with its X server. Xlib's error handlers are one for the whole process:
// ours are set before SDL starts (SDL chains its own to them and puts them back before it
// closes its connections). What each state lets through:
//
//   state             error about the window   any other error         connection lost
//   running           -> windowGone, silent    held: -> errorHeld      Xlib's report, status 1
//   errorHeld         -> windowGone, silent    silent                  Xlib's report, status 1
//   windowGone        silent                   silent                  Xlib's report, status 1
//   closing           first error: one line    first error: one line   one line, end status
//   closed            as closing (SDL has closed its connections)
//   exitingInHandler  silent                   silent                  end status, silent
//
// The window destroyed by another program (its DestroyNotify, or an error naming it) ends the
// loop as when it is closed; SDL's requests about it fail then, some naming other ids. So an
// error of the run is held until the events read before it are taken (after the loop's event
// pass, or at the end of the run): it then gives Xlib's report and status 1 unless the window
// turned out destroyed. The run's requests are synced before the closing, so their errors are
// the run's; later ones concern what is being released. exitingInHandler: the program is
// ending from inside a handler (Xlib's report exits; a lost connection may not be used again),
// and nothing calls the window system after that, not even the exit's destructors, nor is
// saved what the end of the loop saves.
// The end status is what the run came to once the end of the loop has saved (the application's
// endStatus); until then 1, the window system failed. From then on a lost connection ends the
// program as while closing, also in the states of the run (the closing syncs first).
enum class XState
{
    running,
    errorHeld,
    windowGone,
    closing,
    closed,
    exitingInHandler
};

struct XConnection
{
    XState state = XState::closed;
    Display* display = nullptr;
    ::Window window = 0;
    XErrorEvent heldError = {};
    bool closingTold = false;
    bool runEnded = false;
    int endStatus = 1;
    XErrorHandler previousError = nullptr;
    XIOErrorHandler previousIOError = nullptr;
};
XConnection g_x;

bool aboutTheWindow(const XErrorEvent& error)
{
    return g_x.window != 0 && error.resourceid == g_x.window &&
           (error.error_code == BadWindow || error.error_code == BadDrawable);
}

// The loop runs, with or without an error held.
bool stillRunning()
{
    return g_x.state == XState::running || g_x.state == XState::errorHeld;
}

int onXError(Display* display, XErrorEvent* error)
{
    switch (g_x.state)
    {
    case XState::running:
    case XState::errorHeld:
        if (aboutTheWindow(*error))
        {
            g_x.state = XState::windowGone;
        }
        else if (g_x.state == XState::running)
        {
            g_x.heldError = *error;
            g_x.state = XState::errorHeld;
        }
        return 0;
    case XState::closing:
    case XState::closed:
        if (!g_x.closingTold)
        {
            g_x.closingTold = true;
            char text[160] = "";
            XGetErrorText(display, error->error_code, text, sizeof(text));
            fprintf(stderr, "X error while closing the window (ignored): %s, request %d\n", text,
                    static_cast<int>(error->request_code));
        }
        return 0;
    case XState::windowGone:
    case XState::exitingInHandler:
        return 0;
    }
    return 0;
}

// Xlib may not use a lost connection again and ends the program when this returns: it ends
// here, without closing the window, with the end status when the run has ended anyway.
int onXIOError(Display* display)
{
    const XState was = g_x.state;
    g_x.state = XState::exitingInHandler;
    switch (was)
    {
    case XState::running:
    case XState::errorHeld:
    case XState::windowGone:
        if (!g_x.runEnded)
        {
            g_x.previousIOError(display);
            exit(1);
        }
        [[fallthrough]];
    case XState::closing:
    case XState::closed:
        if (!g_x.closingTold)
        {
            fprintf(stderr, "X connection lost while closing the window (ignored)\n");
        }
        exit(g_x.endStatus);
    case XState::exitingInHandler:
        break;
    }
    // Lost again on the way out of an exit from one of these handlers.
    _exit(g_x.endStatus);
}

void installXErrorHandlers()
{
    if (!g_x.previousError)
    {
        g_x.previousError = XSetErrorHandler(onXError);
        g_x.previousIOError = XSetIOErrorHandler(onXIOError);
        assert(g_x.previousError && g_x.previousError != onXError);
        assert(g_x.previousIOError && g_x.previousIOError != onXIOError);
    }
    g_x.state = XState::running;
    g_x.closingTold = false;
    g_x.runEnded = false;
    g_x.endStatus = 1;
}

// The end of the loop has saved: what the run came to.
void noteRunEnded(int status)
{
    g_x.runEnded = true;
    g_x.endStatus = status;
}

// The X connection and window of an SDL window under X, for the handlers; an SDL window of
// another video driver leaves them unknown.
void noteXWindow(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
    {
        g_x.display = info.info.x11.display;
        g_x.window = info.info.x11.window;
        // The window's own events reach the loop, to see it destroyed by another program.
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
}

// Takes one event of the loop: true when it tells that another program destroyed the window.
bool windowGoneEvent(const SDL_Event& event)
{
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11)
    {
        return false;
    }
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && g_x.window != 0 && x.xdestroywindow.window == g_x.window && stillRunning())
    {
        g_x.state = XState::windowGone;
    }
    return g_x.state == XState::windowGone;
}

// Once the events read so far are taken: an error held is the run's own when the window stands
// (Xlib's report, which ends the program with 1).
void settleHeldError()
{
    if (g_x.state == XState::errorHeld)
    {
        g_x.state = XState::exitingInHandler;
        g_x.previousError(g_x.heldError.display, &g_x.heldError);
    }
}

// Whether the loop may go on: the window is there and no X handler ended the run.
bool windowStands()
{
    settleHeldError();
    return g_x.state == XState::running;
}

// Lets the errors of the requests made so far reach the handler while they count as the run's
// (Xlib reads errors late), and settles them.
void fetchRunErrors()
{
    if (g_x.display && (stillRunning() || g_x.state == XState::windowGone))
    {
        XSync(g_x.display, False);
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_SYSWMEVENT, SDL_SYSWMEVENT) == 1)
        {
            windowGoneEvent(event);
        }
        settleHeldError();
    }
}

// Starts the closing: false when nothing may call the window system any more.
bool beginClosing()
{
    fetchRunErrors();
    if (g_x.state == XState::exitingInHandler)
    {
        return false;
    }
    // Errors about a window another program destroyed are nothing to tell.
    g_x.closingTold = g_x.state == XState::windowGone;
    g_x.state = XState::closing;
    return true;
}

void endClosing()
{
    g_x.state = XState::closed;
    g_x.display = nullptr;
    g_x.window = 0;
}

#else
void installXErrorHandlers() {}
void noteRunEnded(int) {}
void fetchRunErrors() {}
void noteXWindow(SDL_Window*) {}
bool windowGoneEvent(const SDL_Event&)
{
    return false;
}
bool windowStands()
{
    return true;
}
bool beginClosing()
{
    return true;
}
void endClosing() {}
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
      windowHeight(height), sdlStarted(false), screenshotPath()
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
    if (!displayprobe::mayReachDisplay())
    {
        fprintf(stderr, "%s\n", c_noDisplay);
        return false;
    }
    const bool driverNamed = displayprobe::isSet("SDL_VIDEODRIVER");
    // An X display named where no Wayland socket can be: only the X driver is tried, so a
    // display that does not answer ends here, before the Wayland library complains.
    if (!driverNamed && displayprobe::isSet("DISPLAY") && !displayprobe::mayReachWayland())
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    installXErrorHandlers();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        // SDL's reason where a display answered (and refused the client, say, or lacks what
        // SDL needs); where none answers, the plain line.
        if (driverNamed || displayprobe::displayAnswers())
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
    takeHangUp();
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
    noteXWindow(window);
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
            case SDL_SYSWMEVENT:
                // Destroyed by another program: the run ends as when the window is closed.
                if (windowGoneEvent(event))
                {
                    running = false;
                }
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
        if (g_hungUp)
        {
            running = false;
        }
        if (!running || !windowStands())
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
    // The run ends here: an error of its last requests still ends it as such.
    fetchRunErrors();
    endOfRun();
    const Application* app = getListener();
    noteRunEnded(app ? app->endStatus() : 0);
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

void HALSDL2::setScreenshotSeam(ScreenshotSeam seam)
{
    screenshotSeam = seam;
}

const char* HALSDL2::saveScreenshot()
{
    screenshotPath[0] = '\0';
    mkdir("screenshots", 0755);
    for (int n = 1; n < 100000; ++n)
    {
        char name[sizeof(screenshotPath)];
        snprintf(name, sizeof(name), "screenshots/img_%04d.png", n);
        if (screenshotSeam)
        {
            screenshotSeam(name);
        }
        // Made here or not at all: whatever stands at the name (a file, a link, a FIFO) is
        // passed over, never opened, followed or waited for.
        const int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        if (fd >= 0)
        {
            if (writeScreenshot(fd, name))
            {
                memcpy(screenshotPath, name, sizeof(screenshotPath));
            }
            return screenshotPath;
        }
        if (errno != EEXIST)
        {
            fprintf(stderr, "Unable to write %s: %s\n", name, strerror(errno));
            return screenshotPath;
        }
    }
    fprintf(stderr, "Unable to write a screenshot: every name is taken\n");
    return screenshotPath;
}

bool HALSDL2::writeScreenshot(int fd, const char* name) const
{
    struct stat made;
    const bool statted = fstat(fd, &made) == 0;
    FILE* file = fdopen(fd, "wb");
    if (!file)
    {
        fprintf(stderr, "Unable to write %s: %s\n", name, strerror(errno));
        close(fd);
    }
    bool written = file && writePngRGB565(file, name, getFrameBuffer(), getDisplayWidth(), getDisplayHeight());
    if (file && fclose(file) != 0 && written)
    {
        fprintf(stderr, "Unable to write %s: %s\n", name, strerror(errno));
        written = false;
    }
    // A part written is no screenshot: removed while the name still holds the file made here.
    struct stat there;
    if (!written && statted && lstat(name, &there) == 0 && there.st_dev == made.st_dev && there.st_ino == made.st_ino)
    {
        unlink(name);
    }
    return written;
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
    if (!started)
    {
        return;
    }
    releaseHangUp();
    if (!beginClosing())
    {
        return;
    }
    // The window first, with its input context, while SDL's connection and input method are
    // whole; then SDL, which closes the input method and its connections.
    if (closing)
    {
        SDL_DestroyWindow(closing);
    }
    SDL_Quit();
    endClosing();
}
} // namespace touchgfx
